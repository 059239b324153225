#pragma once
// Announcements: the lines of text that tell the player what happened. Every
// part of the game posts through add_announcement, which decides by the type's
// display flags (data/init/announcements.txt) and the game mode whether the
// player learns of it, opens a box, pauses and recentres, splits the text into
// report lines, merges an exact repeat, files the lines in the announcement
// list and the units' report lists, and copies the text to the game log.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/announcement_type.h"

class compressed_filest;
struct unitst;

// ---------------------------------------------------------------- display flags

// Bits of a type's flag word.
inline constexpr int32_t announcement_flag_box = 0x1;                 // BOX, DO_MEGA
inline constexpr int32_t announcement_flag_pause = 0x2;               // PAUSE, P
inline constexpr int32_t announcement_flag_recenter = 0x4;            // RECENTER, R
inline constexpr int32_t announcement_flag_adventure = 0x8;           // A_DISPLAY, A_D
inline constexpr int32_t announcement_flag_colony = 0x10;             // D_DISPLAY, D_D
inline constexpr int32_t announcement_flag_unit_report = 0x20;        // UNIT_COMBAT_REPORT, UCR
inline constexpr int32_t announcement_flag_unit_report_active = 0x40; // UNIT_COMBAT_REPORT_ALL_ACTIVE, UCR_A

// One word per type; all zero unless announcements.txt sets bits.
extern std::array<int32_t, announcement_type_count> announcement_flags;
// Set while a game is loaded or started; nothing is posted otherwise.
extern uint8_t announcements_enabled;

// The bit of a flag word ("BOX", "P", ...), or 0 for a word that is no flag.
int32_t announcement_flag_from_word(const std::string &word);
// ORs the flags of every "[TOKEN:FLAG:FLAG]" entry of one line into flags.
// An unknown type token is logged by the token parser and its entry skipped;
// an unknown flag ends its entry. Bits are only ever added.
void announcement_flags_parse_line(std::array<int32_t, announcement_type_count> &flags, const std::string &line);
// Reads a whole file into flags; a missing file changes nothing (false).
bool announcement_flags_read_file(std::array<int32_t, announcement_type_count> &flags, const std::string &path);
// The start-up read of data/init/announcements.txt into announcement_flags.
void announcement_flags_load();

// Whether a caller should compose a text of this type at all: the adventure
// flag outside colony mode, any of the colony, unit report and active unit
// report flags in colony mode.
bool announcement_type_enabled(const std::array<int32_t, announcement_type_count> &flags, int32_t type);

// ---------------------------------------------------------------- records

// What a caller passes besides the text.
struct announcement_paramsst {
    int16_t type = -1;
    int16_t color = 7; // foreground 0-7
    bool bright = false;
    int16_t pos_x = -30000; // -30000: the announcement is about no place
    int16_t pos_y = -30000;
    int16_t pos_z = -30000;
    int16_t duration = 0; // ticks the colony's announcement line shows it
    unitst *unit1 = nullptr;
    unitst *unit2 = nullptr;
    std::array<int32_t, 2> id_pair{-1, -1}; // the exchange the adventure screens gather lines by
    int32_t unit_id = -1;                   // a glyph drawn before each line; lines are indented
    int32_t flags = 0;                      // announcement_param_sparring
};
inline constexpr int32_t announcement_param_sparring = 0x1;

announcement_paramsst &announcement_params_init(announcement_paramsst &params);

// Bits of reportst::flags.
inline constexpr uint8_t report_flag_continuation = 0x1; // second or later line of one text
inline constexpr uint8_t report_flag_unconscious = 0x2;  // posted while the adventurer was out
inline constexpr uint8_t report_flag_announcement = 0x4; // in the announcement list

// One displayed line.
struct reportst {
    int16_t type = -1;
    std::string text;
    int16_t color = 7;
    bool bright = false;
    int32_t display_time = 0; // 100 when posted or repeated
    uint8_t flags = 0;
    int32_t repeat_count = 0;
    int16_t pos_x = -30000;
    int16_t pos_y = -30000;
    int16_t pos_z = -30000;
    int32_t id = -1; // saved apart from the record, in the store's id list
    int32_t year = 0;
    int32_t year_tick = 0;
    std::array<int32_t, 2> id_pair{-1, -1};
    int32_t unit_id = -1;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// One announcement box waiting to be read.
struct popup_announcementst {
    std::string text;
    int16_t color = 7;
    bool bright = false;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// Bits of announcement_storest::new_report_flags.
inline constexpr int32_t new_report_combat = 0x1;
inline constexpr int32_t new_report_hunting = 0x2;
inline constexpr int32_t new_report_sparring = 0x4;

inline constexpr int32_t announcement_report_cap = 3000;
inline constexpr int32_t announcement_popup_cap = 3000;
inline constexpr int32_t report_display_time = 100;
// Report ids stay below this, so the next id can always be taken without overflow.
inline constexpr int32_t announcement_report_id_limit = INT32_MAX;

// The reports, the announcement list and the pending boxes of one world.
struct announcement_storest {
    std::vector<std::unique_ptr<reportst>> reports;            // in the order posted (ascending ids)
    std::vector<reportst *> announcements;                     // sorted by id; borrowed from reports
    std::vector<std::unique_ptr<popup_announcementst>> popups; // oldest first
    int32_t next_report_id = 0;
    int32_t new_report_flags = 0;
    std::array<int32_t, 9> adventure_display{-1, -1, -1, -1, -1, -1, -1, -1, -1}; // the adventure screens' own
    int32_t display_countdown = 0; // the colony's announcement line counts it down

    announcement_storest() = default;
    announcement_storest(const announcement_storest &) = delete;
    announcement_storest &operator=(const announcement_storest &) = delete;

    // A new report at the end of the list with the next id.
    reportst *new_report();
    // Deletes reports[index], taking it off the announcement list first.
    void delete_report(size_t index);
    // Deletes the oldest reports and boxes beyond the caps.
    void trim();
    void clear();

    // The report ids, the announcement list's ids, the reports, the boxes and
    // the counters. The reader empties the store first; an announcement-list id
    // that names no report is dropped with "NULL displayed announcement".
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// Every report's display_time and the announcement line's countdown become 0,
// so lines posted before a screen change are not shown as new afterwards.
void announcement_display_reset(announcement_storest &store);

// ---------------------------------------------------------------- posting

// Splits text into lines of at most width characters, appended to out, breaking
// at the last blank. "&&" is one "&", "&r" ends the line (a blank is added when
// it fits), "&" and any other character are dropped. No empty line is made.
void wrap_text_escaped(std::vector<std::string> &out, const std::string &text, int32_t width);

inline constexpr int32_t announcement_wrap_width = 73;
inline constexpr int32_t announcement_wrap_width_glyph = 70; // lines indented for a unit's glyph

// Pauses the colony game and moves its view to (x, y, z) (no move for x
// -30000); the colony screen installs it. Nothing happens outside colony play.
extern void (*announcement_pause_recenter_handler)(int16_t x, int16_t y, int16_t z, bool pause);
void announcement_pause_recenter(int16_t x, int16_t y, int16_t z, bool pause);

// Report lists of a unit are recent while their last entry is at most this
// many ticks old in the current year.
inline constexpr int32_t unit_report_recent_ticks = 500;

// Posts text (it may hold "&r" and "&&") by the rules above.
void add_announcement(announcement_storest &store, const std::string &text, const announcement_paramsst &params);

// Draws the oldest pending box over the screen; nothing when none is pending.
void announcement_window_prompt(const announcement_storest &store);
// Closes the oldest pending box (CLOSE_MEGA_ANNOUNCEMENT).
void announcement_close_oldest_popup(announcement_storest &store);
