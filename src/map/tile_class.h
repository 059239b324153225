#pragma once
// Tile-type classes the movement and job code test by number, and small
// operations on records that the path, job and plant code share.

#include <cstdint>
#include <memory>
#include <vector>

struct itemdef_foodst;
struct plant_growthst;
struct body_part_rawst;

bool tiletype_is_pillar(int16_t tiletype);
bool tiletype_is_boulder(int16_t tiletype);
bool tiletype_is_smooth_floor(int16_t tiletype);
bool tiletype_is_soil_floor(int16_t tiletype);

// The print of the growth to show at the tick of the year: the first that is
// always valid or whose range (wrapping over the year's end when its end lies
// before its start) holds the time; else the last; -1 without prints.
int32_t plant_growth_print_index(const plant_growthst &growth, int32_t time);

// Which of the prepared-food levels (in definition order) lies nearest the
// level: among the nearest, gathered from the last to the first, one at random
// when there are several. -1 for an empty list.
int32_t food_level_nearest_index(const std::vector<int16_t> &levels, int16_t level);
// The prepared-food definition whose LEVEL lies nearest the level (the same
// choice over the world's food definitions); null without any.
itemdef_foodst *food_definition_nearest_level(int16_t level);

// The link of part index; -1 for an index outside the list.
int16_t body_part_get_link(const std::vector<std::unique_ptr<body_part_rawst>> &parts, int16_t index);
