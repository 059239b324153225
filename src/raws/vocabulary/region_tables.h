#pragma once
// Small fixed tables of the world map and the calendar: region types, the
// biome of the parameter preview, the rain a row keeps at its latitude, month
// names, the state a tile's material is named in, and weight text.

#include <cstdint>
#include <string>

constexpr int16_t region_type_count = 10; // SWAMP 0 ... HILLS 9
constexpr int32_t month_count = 12;
constexpr int32_t ticks_per_month = 33600;

// The region type of a token, or -1 after "Unrecognized Region Type Token: ".
int32_t token_to_region_type(const std::string &token);
// Replaces out with the display name; a type outside 0-9 leaves it as it was.
void region_type_name(std::string &out, int32_t region_type);

// The biome the parameter preview paints for these square values. The preview
// has no poles, so row and world height do not matter.
int16_t preview_biome(int32_t row, int32_t world_height, int16_t elevation, int16_t rainfall, int16_t temperature,
                      int16_t drainage);

// Percent (0-100) of a square's rainfall that its row keeps at its latitude.
// pole_setting: -1 none, 0 rows as they are, 1 counted from the other edge,
// 2 mirrored at the middle row.
int16_t latitude_rain_percent(int16_t world_height, int16_t row, int16_t pole_setting, int16_t rainfall);

// Appends the name of month 0-11; anything else appends nothing.
void month_name(int32_t month, std::string &out);

// The material state the tile's material is named in: 3 powder, 1 liquid, 0 solid.
int16_t tile_type_material_state(int16_t tile_type);

// The display font's weight sign (code page 437).
constexpr char weight_sign_char = static_cast<char>(0xE2);
// Appends the weight ("<1" unless above 0) and the weight sign.
void append_weight_text(int32_t weight, std::string &out);
