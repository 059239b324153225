#include "map/tile_class.h"

#include <cstdlib>

#include "core/random.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/creatures/body.h"
#include "raws/loader/raw_store.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

bool tiletype_is_pillar(int16_t tiletype) {
    return (tiletype >= 79 && tiletype <= 83) || tiletype == 491;
}

bool tiletype_is_boulder(int16_t tiletype) {
    return tiletype == 398 || tiletype == 399 || tiletype == 400 || tiletype == 441;
}

bool tiletype_is_smooth_floor(int16_t tiletype) {
    return (tiletype >= 43 && tiletype <= 47) || tiletype == 489;
}

bool tiletype_is_soil_floor(int16_t tiletype) {
    return tiletype >= 348 && tiletype <= 355;
}

int32_t plant_growth_print_index(const plant_growthst &growth, int32_t time) {
    const int32_t count = static_cast<int32_t>(growth.prints.size());
    for (int32_t i = 0; i < count; ++i) {
        const plant_growth_printst *print = growth.prints[static_cast<size_t>(i)].get();
        if (print == nullptr)
            continue;
        const int32_t start = print->timing_start;
        const int32_t end = print->timing_end;
        if (start == -1)
            return i;
        if (start <= end ? (start <= time && time <= end) : (time >= start || time <= end))
            return i;
    }
    return count - 1;
}

int32_t food_level_nearest_index(const std::vector<int16_t> &levels, int16_t level) {
    std::vector<int32_t> nearest;
    int32_t best = 0;
    for (size_t n = levels.size(); n-- > 0;) {
        const int32_t difference = std::abs(int32_t{levels[n]} - int32_t{level});
        if (nearest.empty() || difference < best) {
            nearest.clear();
            best = difference;
        }
        if (difference == best)
            nearest.push_back(static_cast<int32_t>(n));
    }
    if (nearest.empty())
        return -1;
    if (nearest.size() == 1)
        return nearest.front();
    return nearest[random_below(static_cast<uint32_t>(nearest.size()))];
}

itemdef_foodst *food_definition_nearest_level(int16_t level) {
    const auto &foods = world.raws.itemdefs->by_kind.lists[itemdef_kind_food];
    std::vector<int16_t> levels;
    levels.reserve(foods.size());
    for (const itemdefst *food : foods)
        levels.push_back(static_cast<const itemdef_foodst *>(food)->level);
    const int32_t at = food_level_nearest_index(levels, level);
    return at < 0 ? nullptr : static_cast<itemdef_foodst *>(foods[static_cast<size_t>(at)]);
}

int16_t body_part_get_link(const std::vector<std::unique_ptr<body_part_rawst>> &parts, int16_t index) {
    if (index < 0 || static_cast<size_t>(index) >= parts.size() || parts[static_cast<size_t>(index)] == nullptr)
        return -1;
    return parts[static_cast<size_t>(index)]->con_part_id;
}
