#pragma once
// Hand-built creature lists for tests of the creature queries.

#include <memory>
#include <string>

#include "raws/creatures/creature_raw.h"

// Appends a creature with this token and that many default castes.
inline creature_rawst &test_add_creature(creature_raw_listst &list, const std::string &id, int castes = 1) {
    auto creature = std::make_unique<creature_rawst>();
    creature->creature_id = id;
    for (int i = 0; i < castes; ++i)
        creature->caste.push_back(std::make_unique<caste_rawst>());
    list.all.push_back(std::move(creature));
    return *list.all.back();
}
