#include "raws/vocabulary/map_rejection_log.h"

#include "core/language_name_text.h"
#include "core/logs.h"
#include "map/tile_lookups.h"
#include "platform/dinit_options.h"
#include "world/region.h"
#include "world/world.h"

#include <cstdio>

int32_t map_rejection_counts[map_rejection_reason_count] = {};
int16_t map_rejection_last_reason = 0;

void map_rejection_log_write(const std::string &message, int16_t reason) {
    const uint16_t index = static_cast<uint16_t>(reason);
    if (index < map_rejection_reason_count) {
        ++map_rejection_counts[index];
        map_rejection_last_reason = reason;
    }
    if (!dinit_options.has_game_flag(DINIT_GAME_FLAG_LOG_MAP_REJECTS) || message.empty())
        return;
    std::string line;
    if (world.region)
        language_name_translated_string(world.region->name, line, 1);
    line += ", ";
    line += world.save_folder;
    line += ": ";
    line += message;
    text_file_append_line("map_rejection_log.txt", line);
}

void text_file_append_line(const std::string &file_name, const std::string &text) {
    if (text.empty())
        return;
    std::FILE *file = std::fopen(file_name.c_str(), "ab");
    if (!file)
        return;
    write_text_mode(file, text + "\n");
    std::fclose(file);
}

void site_bounds_rect(int32_t (&rect)[4], const world_sitest *site, bool local) {
    if (!site) {
        const int32_t none = local ? -30000 : -1;
        for (int32_t &v : rect)
            v = none;
        return;
    }
    rect[0] = site->x1;
    rect[1] = site->x2;
    rect[2] = site->y1;
    rect[3] = site->y2;
    if (local) {
        const int32_t ox = loaded_map.map_origin[0], oy = loaded_map.map_origin[1];
        // The high edge takes the last of the region tile's 48 local tiles.
        rect[0] = 48 * (rect[0] - ox);
        rect[1] = 48 * (rect[1] - ox) + 47;
        rect[2] = 48 * (rect[2] - oy);
        rect[3] = 48 * (rect[3] - oy) + 47;
    }
}

bool subject_kind_in_reply_set(int32_t kind) {
    switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 9:
    case 10:
    case 13:
    case 14:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
        return true;
    default:
        return false;
    }
}
