#pragma once
// Every stockpile category and entry on, for the small worlds of the
// stockpile tests (one creature, four stones unless told, one plant, one of
// each food).

#include "buildings/stockpile_settings.h"

inline void stockpile_all_on(stockpile_settingst &s, int32_t inorganics = 4) {
    stockpile_world_countsst counts;
    counts.creatures = 1;
    counts.inorganics = inorganics;
    counts.plants = 1;
    counts.food_kinds.fill(1);
    s.enable_categories((1 << stockpile_category_count) - 1, counts);
}
