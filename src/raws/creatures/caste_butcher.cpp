#include "raws/creatures/caste_butcher.h"

#include <algorithm>
#include <cmath>

#include "items/item_kinds.h"
#include "raws/creatures/body.h"
#include "raws/creatures/appearance_rolls.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"

namespace {
constexpr int32_t caste_butcher_age_slot = 5; // the lowest MAXAGE
constexpr int32_t caste_butcher_median_point = 3;
constexpr int32_t caste_butcher_piece_amount = 50000;

// factor x base^exponent, truncated; sizes of 0 and below give 0.
int32_t caste_butcher_size_power(double factor, double base, double exponent) {
    return base > 0 ? static_cast<int32_t>(factor * std::pow(base, exponent)) : 0;
}
} // namespace

void caste_make_butcher_pieces(const creature_raw_listst &list, int16_t race, int16_t caste,
                               std::vector<std::unique_ptr<itemst>> &out) {
    if (race < 0 || static_cast<size_t>(race) >= list.all.size() || !list.all[static_cast<size_t>(race)])
        return;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return;
    const caste_rawst &c = *creature.caste[static_cast<size_t>(caste)];
    const caste_bodyst &body = c.body_info;

    const size_t mats = std::min(c.butcher_mat_types.size(), c.butcher_mat_indices.size());
    for (size_t m = mats; m-- > 0;) {
        const materialst *material = caste_body_material_lookup(list, c.butcher_mat_types[m], c.butcher_mat_indices[m]);
        if (!material || !flagarray_is_set(material->flags, material_flag_meat))
            continue;
        auto meat = std::make_unique<item_meatst>();
        meat->mat_type = c.butcher_mat_types[m];
        meat->mat_index = c.butcher_mat_indices[m];
        meat->stack_size = 1;
        out.push_back(std::move(meat));
    }

    int32_t age = c.int_values[caste_butcher_age_slot];
    if (age > 1)
        --age;
    std::vector<int32_t> body_values, part_values, colors;
    caste_roll_appearance(list, race, caste, body_values, part_values, colors, nullptr, age, nullptr);

    const int32_t adult_size = c.body_size_sizes.empty() ? 0 : c.body_size_sizes.back();
    const int32_t size_root = caste_butcher_size_power(10.0, 10.0 * adult_size, 0.333);
    const int32_t size_area = caste_butcher_size_power(1.0, adult_size, 0.666);
    const size_t layer_count = body.layer_parts.size();
    const size_t styleable_count = c.styleable_layer_parts.size();

    for (size_t p = body.body_parts.size(); p-- > 0;) {
        if (!flagarray_is_set(body.body_parts[p]->flags, caste_body_flag_vermin_butcher_item))
            continue;
        auto piece = std::make_unique<item_corpsepiecest>();
        piece->race = piece->race_2 = race;
        piece->caste = piece->caste_2 = caste;
        piece->sex = c.sex;
        piece->part_states.assign(body.body_parts.size(), body_part_state_missing);
        piece->part_states[p] = 0;
        piece->layer_states.resize(layer_count);
        for (size_t g = 0; g < layer_count; ++g)
            piece->layer_states[g] = body.layer_parts[g] == static_cast<int16_t>(p) ? 0 : 1;
        piece->layer_values = body.layer_nonsolid_index;
        piece->layer_percents.assign(layer_count, 100);
        piece->part_relsizes.reserve(body.body_parts.size());
        for (const auto &part : body.body_parts)
            piece->part_relsizes.push_back(part->relsize);
        piece->appearance_body_values = body_values;
        piece->appearance_part_values = part_values;
        piece->appearance_colors = colors;
        piece->appearance_weight = 100;
        for (std::vector<int32_t> &values : piece->styleable_layer_values)
            values.assign(styleable_count, -1);
        for (size_t a = 0; a < piece->physical_attributes.size(); ++a) {
            piece->physical_attributes[a] = c.phys_att_range[a][caste_butcher_median_point];
            piece->physical_attribute_companions[a] = 0;
        }
        piece->size_values = {adult_size, adult_size, size_root, size_root, size_area, size_area};
        piece->body_amount = caste_butcher_piece_amount;
        piece->body_amount_extra_1 = 0;
        piece->body_amount_extra_2 = 0;
        out.push_back(std::move(piece));
    }
}
