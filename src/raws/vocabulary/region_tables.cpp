#include "raws/vocabulary/region_tables.h"

#include <algorithm>

#include "raws/vocabulary/token_table.h"

namespace {

constexpr vocab_tokenst region_tables_type_tokens[] = {
    {"SWAMP", 0}, {"DESERT", 1},  {"FOREST", 2}, {"MOUNTAINS", 3}, {"OCEAN", 4},
    {"LAKE", 5},  {"GLACIER", 6}, {"TUNDRA", 7}, {"GRASSLAND", 8}, {"HILLS", 9},
};
constexpr vocab_tablest region_tables_type_table{region_tables_type_tokens, "Region Type"};

constexpr const char *region_tables_type_names[region_type_count] = {
    "Wetland", "Desert", "Forest", "Mountains", "Ocean", "Lake", "Glacier", "Tundra", "Grassland", "Hills",
};

constexpr const char *region_tables_month_names[month_count] = {
    "Granite",   "Slate",     "Felsite", "Hematite",  "Malachite", "Galena",
    "Limestone", "Sandstone", "Timber",  "Moonstone", "Opal",      "Obsidian",
};

} // namespace

int32_t token_to_region_type(const std::string &token) {
    return vocab_parse(region_tables_type_table, token);
}

void region_type_name(std::string &out, int32_t region_type) {
    if (region_type < 0 || region_type >= region_type_count)
        return;
    out = region_tables_type_names[region_type];
}

int16_t preview_biome(int32_t /*row*/, int32_t /*world_height*/, int16_t elevation, int16_t rainfall,
                      int16_t temperature, int16_t drainage) {
    const bool hot = temperature >= 75;
    const bool very_hot = temperature >= 85;
    if (elevation >= 300)
        return 0;
    if (elevation < 100) {
        if (hot)
            return 27;
        return temperature <= -5 ? 29 : 28;
    }
    if (temperature <= -5)
        return drainage < 75 ? 2 : 1;
    if (rainfall >= 66) {
        if (drainage < 33)
            return very_hot ? 7 : 3;
        if (very_hot)
            return rainfall >= 75 ? 17 : 15;
        if (rainfall >= 75 && temperature >= 65)
            return 14;
        return temperature >= 10 ? 13 : 12;
    }
    if (rainfall >= 33) {
        if (drainage < 33)
            return very_hot ? 10 : 5;
        return very_hot ? 23 : 20;
    }
    if (rainfall >= 20)
        return very_hot ? 22 : 19;
    if (rainfall >= 10)
        return very_hot ? 21 : 18;
    if (drainage >= 66)
        return 24;
    return drainage >= 33 ? 25 : 26;
}

int16_t latitude_rain_percent(int16_t world_height, int16_t row, int16_t pole_setting, int16_t rainfall) {
    if (world_height <= 65 || pole_setting == -1)
        return 100;
    const int32_t height = world_height;
    int32_t lat = row;
    if (pole_setting == 1) {
        lat = height - row - 1;
    } else if (pole_setting == 2) {
        lat = row < height / 2 ? row * 2 : height + 2 * (height / 2 - row) - 1;
        lat = std::clamp(lat, 0, height - 1);
    }
    // Every world is measured on the scale of 257 rows.
    if (height == 129)
        lat *= 2;
    if (lat < 171 || lat > 220)
        return 100;
    int32_t v = 0;
    if (lat <= 190)
        v = (184 - lat) * 16 - rainfall;
    else if (lat >= 201)
        v = (lat - 207) * 16 + rainfall;
    // Clamped in full width: a wild rainfall must not wrap into range.
    return static_cast<int16_t>(std::clamp(v, 0, 100));
}

void month_name(int32_t month, std::string &out) {
    if (month < 0 || month >= month_count)
        return;
    out += region_tables_month_names[month];
}

int16_t tile_type_material_state(int16_t tile_type) {
    const int32_t t = tile_type;
    if ((t >= 39 && t <= 41) || t == 237 || t == 257 || (t >= 261 && t <= 263) || (t >= 348 && t <= 355))
        return 3;
    if (t == 259 || t == 260)
        return 1;
    return 0;
}

void append_weight_text(int32_t weight, std::string &out) {
    if (weight > 0)
        out += std::to_string(weight);
    else
        out += "<1";
    out += weight_sign_char;
}
