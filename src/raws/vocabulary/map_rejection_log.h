#pragma once
// Small services shared by the world generator, the image writers and
// conversation: the log of rejected worlds, appending a line to a text file,
// a site's rectangle, and the subject kinds that replies expand on.

#include <cstdint>
#include <string>

#include "core/save_helpers.h"

struct world_sitest;

constexpr int32_t map_rejection_reason_count = 53;

// Rejections per reason since program start, and the latest reason; the world
// creation screen reads them to advise about a reason that keeps coming back.
extern int32_t map_rejection_counts[map_rejection_reason_count];
extern int16_t map_rejection_last_reason;

// Counts the reason (0-52; any other leaves the counters alone) and, with the
// d_init option LOG_MAP_REJECTS on, appends "<world name>, <save folder>:
// <message>" to map_rejection_log.txt (the world's name translated, empty
// without a region). An empty message is counted only.
void map_rejection_log_write(const std::string &message, int16_t reason);

// Appends text and a line break to the file (created when missing); an empty
// text does not touch the file. A file that cannot be opened is skipped.
void text_file_append_line(const std::string &file_name, const std::string &text);

// rect: x low, x high, y low, y high. In region tiles, or with local set in
// local-map tiles covering the whole of each region tile. Without a site every
// value is -1 (region) or -30000 (local).
void site_bounds_rect(int32_t (&rect)[4], const world_sitest *site, bool local);

// The subject kinds (0-4, 9, 10, 13, 14, 18-25) on which a conversation reply
// says more.
bool subject_kind_in_reply_set(int32_t kind);
