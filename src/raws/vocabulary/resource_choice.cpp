#include "raws/vocabulary/resource_choice.h"

#include <algorithm>

#include "core/random.h"
#include "core/save_helpers.h"
#include "core/vector_helpers.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "raws/vocabulary/biome_tokens.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_square_biome.h"

namespace {

// Walks the candidates from the last to the first, keeping the positions of the
// lowest value (so in descending order), and draws only on a tie.
template <class ValueOf> int32_t resource_choice_pick_cheapest(size_t count, ValueOf value_of) {
    if (count == 0)
        return -1;
    std::vector<int32_t> ties;
    int32_t lowest = 0;
    for (size_t i = count; i-- > 0;) {
        const int32_t value = value_of(i);
        if (ties.empty() || value < lowest) {
            ties.clear();
            lowest = value;
            ties.push_back(static_cast<int32_t>(i));
        } else if (value == lowest) {
            ties.push_back(static_cast<int32_t>(i));
        }
    }
    if (ties.size() == 1)
        return ties[0];
    const uint32_t pick = random_below(static_cast<uint32_t>(ties.size()));
    return ties[pick];
}

// Only creature flags 0-135 exist.
constexpr int32_t resource_choice_last_creature_flag = 135;

// clang-format off
constexpr int8_t resource_choice_ethic_agreement[16][16] = {
    {  1,   1,   1,   0,   0,   0,   0,  -1,  -2,  -2,  -2,  -3,  -5,  -5,  -2,   1}, // 1
    {  1,   1,   1,   0,   0,   0,   0,  -1,  -2,  -2,  -2,  -3,  -5,  -5,  -2,   1}, // 2
    {  1,   1,   1,   0,   0,   0,   0,  -1,  -2,  -2,  -2,  -3,  -5,  -5,  -2,   1}, // 3
    {  0,   0,   0,   2,   1,   0,   0,   0,  -1,  -1,  -1,  -1,  -1,  -1,  -1,   0}, // 4
    { -1,  -1,   0,   1,   2,   0,   0,   0,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1}, // 5
    { -2,  -2,  -1,   0,   1,   2,   0,   0,   0,  -1,  -1,  -1,  -1,  -1,  -1,  -2}, // 6
    { -2,  -2,  -1,   0,   1,   0,   2,   0,   0,  -1,  -1,  -1,  -1,  -1,  -1,  -2}, // 7
    { -1,  -1,   0,   0,   0,   0,   0,   2,   1,   1,   1,   0,   0,  -1,   1,  -1}, // 8
    { -1,  -1,   0,   0,   0,   0,   0,   1,   2,   1,   1,   0,   0,  -1,   1,  -1}, // 9
    { -5,  -5,  -3,  -2,  -1,  -1,  -2,   1,   1,   2,   1,   1,   1,   0,   1,  -5}, // 10
    { -5,  -5,  -3,  -2,  -1,  -1,  -2,   1,   1,   1,   2,   1,   1,   0,   1,  -5}, // 11
    {-10, -10,  -7,  -3,  -2,  -2,  -3,   0,   1,   1,   0,   2,   1,   1,   1, -10}, // 12
    {-10, -10,  -7,  -3,  -2,  -2,  -3,   0,   1,   1,   0,   1,   2,   1,   1, -10}, // 13
    {-15, -15, -10,  -5,  -3,  -3,  -5,   0,   0,   1,   0,   1,   1,   2,   1, -15}, // 14
    {-15, -15, -10,  -5,  -3,  -3,  -5,   0,   1,   1,   0,   1,   1,   1,   2, -15}, // 15
    {  1,   1,   1,   0,   0,   0,   0,  -1,  -2,  -2,  -2,  -3,  -5,  -5,  -2,   1}, // 16
};
// clang-format on

} // namespace

int32_t material_value_of(int16_t material_type, int32_t material_index) {
    const materialst *material = world.get_material(material_type, material_index);
    return material ? material->material_value : 1;
}

void pick_cheapest_material(int32_t &out_position, const std::vector<int16_t> &material_types,
                            const std::vector<int32_t> &material_indexes) {
    const size_t count = std::min(material_types.size(), material_indexes.size());
    out_position = resource_choice_pick_cheapest(
        count, [&](size_t i) { return material_value_of(material_types[i], material_indexes[i]); });
}

void pick_cheapest_material_of_type(int32_t &out_position, int16_t material_type,
                                    const std::vector<int32_t> &material_indexes) {
    out_position = resource_choice_pick_cheapest(
        material_indexes.size(), [&](size_t i) { return material_value_of(material_type, material_indexes[i]); });
}

void filter_creatures_for_site(std::vector<int32_t> &out_races, std::vector<int16_t> &out_castes,
                               const std::vector<int32_t> &races, const std::vector<int16_t> &castes,
                               uint16_t temperature_1, uint16_t temperature_2, int32_t site_x, int32_t site_y) {
    out_races.clear();
    out_castes.clear();

    std::vector<int32_t> biomes;
    if (site_x != -1 && world.region) {
        const int32_t width = world.region->width;
        const int32_t height = world.region->height;
        for (int32_t x = site_x - 1; x <= site_x + 1; ++x)
            for (int32_t y = site_y - 1; y <= site_y + 1; ++y)
                if (x >= 0 && y >= 0 && x < width && y < height)
                    vector_push_unique_int(biomes, world_get_square_biome(x, y));
    }

    const auto &creatures = world.raws.creatures.all;
    bool taken_fitting = false;
    for (size_t i = std::min(races.size(), castes.size()); i-- > 0;) {
        const int32_t race = races[i];
        const int16_t caste = castes[i];
        const creature_rawst *creature = race >= 0 && static_cast<size_t>(race) < creatures.size()
                                             ? creatures[static_cast<size_t>(race)].get()
                                             : nullptr;
        if (creature && caste >= 0 && static_cast<size_t>(caste) < creature->caste.size() &&
            creature->caste[static_cast<size_t>(caste)]) {
            const caste_rawst &c = *creature->caste[static_cast<size_t>(caste)];
            if (caste_temperature_check(c, temperature_2) != 0 || caste_temperature_check(c, temperature_1) != 0)
                continue;
        }

        bool fits = false;
        if (creature) {
            for (int32_t biome : biomes) {
                const int32_t flag = biome_type_to_creature_flag(biome);
                if (flag >= 0 && flag <= resource_choice_last_creature_flag &&
                    flagarray_is_set(creature->flags, flag)) {
                    fits = true;
                    break;
                }
            }
        }

        if (taken_fitting && !fits)
            continue;
        if (fits && !taken_fitting) {
            out_races.clear();
            out_castes.clear();
            taken_fitting = true;
        }
        out_races.push_back(race);
        out_castes.push_back(caste);
    }
}

int32_t ethic_response_agreement(int32_t own_response, int32_t other_response) {
    if (own_response < 1 || own_response > 16 || other_response < 1 || other_response > 16)
        return 0;
    return resource_choice_ethic_agreement[own_response - 1][other_response - 1];
}

bool ethic_response_disapproves(int32_t response) {
    return response >= 8 && response <= 15;
}
