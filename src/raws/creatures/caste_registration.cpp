#include "raws/creatures/caste_registration.h"

#include <algorithm>
#include <string>

#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/syndrome_effects.h"
#include "raws/materials/world_material_tables.h"

namespace {

// Route bit of the syndrome flags for each of a caste's four route lists.
constexpr uint32_t caste_registration_route_bits[4] = {0x1, 0x2, 0x4, 0x10};
// Creature materials are types 19 + position up to 218.
constexpr int32_t caste_registration_creature_mat_first = 19;
constexpr int32_t caste_registration_creature_mat_count = 200;

bool caste_registration_has_class(const caste_rawst &caste, const std::vector<std::string> &classes) {
    for (size_t i = classes.size(); i-- > 0;) {
        if (std::find(caste.creature_classes.begin(), caste.creature_classes.end(), classes[i]) !=
            caste.creature_classes.end())
            return true;
    }
    return false;
}

// A creature entry names the caste when its creature token is the creature's
// and its parallel caste token is the caste's or "ALL".
bool caste_registration_named(const creature_rawst &creature, const caste_rawst &caste,
                              const std::vector<std::string> &creature_tokens,
                              const std::vector<std::string> &caste_tokens) {
    for (size_t i = creature_tokens.size(); i-- > 0;) {
        if (creature_tokens[i] != creature.creature_id || i >= caste_tokens.size())
            continue;
        if (caste_tokens[i] == caste.caste_id || caste_tokens[i] == "ALL")
            return true;
    }
    return false;
}

bool caste_registration_already_listed(const world_syndrome_tablest &table, const syndromest &syndrome) {
    return syndrome.id >= 0 && static_cast<size_t>(syndrome.id) < table.syndromes.size() &&
           table.syndromes[static_cast<size_t>(syndrome.id)] == &syndrome;
}

// Whether a caste already stands at position in a category of castes.
bool caste_registration_caste_listed(const world_material_tablesst &tables, int32_t category, int32_t position,
                                     int16_t race, int16_t caste) {
    const auto &types = tables.category_types[static_cast<size_t>(category)];
    const auto &indices = tables.category_indices[static_cast<size_t>(category)];
    return position >= 0 && static_cast<size_t>(position) < types.size() &&
           static_cast<size_t>(position) < indices.size() && types[static_cast<size_t>(position)] == race &&
           indices[static_cast<size_t>(position)] == caste;
}

void caste_registration_append(world_material_tablesst &tables, int32_t category, int16_t race, int16_t caste) {
    tables.category_types[static_cast<size_t>(category)].push_back(race);
    tables.category_indices[static_cast<size_t>(category)].push_back(caste);
    tables.category_marks[static_cast<size_t>(category)].push_back(0);
}

} // namespace

bool syndrome_affects_caste(const creature_raw_listst &creatures, const syndromest &syndrome, int16_t race,
                            int16_t caste) {
    if (race < 0 || static_cast<size_t>(race) >= creatures.all.size() || !creatures.all[static_cast<size_t>(race)])
        return false;
    const creature_rawst &creature = *creatures.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size() || !creature.caste[static_cast<size_t>(caste)])
        return false;
    const caste_rawst &c = *creature.caste[static_cast<size_t>(caste)];

    bool affected = syndrome.affected_class.empty() && syndrome.affected_creature.empty();
    if (caste_registration_has_class(c, syndrome.affected_class))
        affected = true;
    // An immune class undoes an affected class, but an affected creature entry
    // can still name the caste.
    if (affected && caste_registration_has_class(c, syndrome.immune_class))
        affected = false;
    if (!affected) {
        if (!caste_registration_named(creature, c, syndrome.affected_creature, syndrome.affected_caste))
            return false;
        affected = true;
    }
    if (caste_registration_named(creature, c, syndrome.immune_creature, syndrome.immune_caste))
        return false;
    return affected;
}

void syndrome_register_with_castes(creature_raw_listst &creatures, const syndromest &syndrome) {
    if (syndrome.id < 0)
        return;
    for (size_t r = creatures.all.size(); r-- > 0;) {
        creature_rawst *creature = creatures.all[r].get();
        if (!creature)
            continue;
        for (size_t k = creature->caste.size(); k-- > 0;) {
            caste_rawst *caste = creature->caste[k].get();
            if (!caste ||
                !syndrome_affects_caste(creatures, syndrome, static_cast<int16_t>(r), static_cast<int16_t>(k)))
                continue;
            for (size_t route = 0; route < 4; ++route) {
                if (syndrome.flags & caste_registration_route_bits[route])
                    sorted_vector_insert_int(caste->syndromes_by_route[route], syndrome.id);
            }
        }
    }
}

void syndromes_register(world_material_tablesst &tables, creature_raw_listst &creatures,
                        const std::vector<std::unique_ptr<syndromest>> &syndromes, int16_t mat_type, int32_t mat_index,
                        int32_t interaction) {
    world_syndrome_tablest &table = tables.syndrome_table;
    for (const auto &owned : syndromes) {
        syndromest *syndrome = owned.get();
        // A material finalised twice must not give its syndromes a second number.
        if (!syndrome || caste_registration_already_listed(table, *syndrome))
            continue;
        syndrome->id = static_cast<int32_t>(table.syndromes.size());
        table.syndrome_mat_types.push_back(mat_type);
        table.syndrome_mat_indices.push_back(mat_index);
        table.syndrome_interactions.push_back(interaction);
        table.syndromes.push_back(syndrome);
        syndrome_register_with_castes(creatures, *syndrome);
        for (const auto &effect : syndrome->effects) {
            effect->syndrome_id = syndrome->id;
            effect->effect_id = static_cast<int32_t>(table.effects.size());
            table.effect_mat_types.push_back(mat_type);
            table.effect_mat_indices.push_back(mat_index);
            table.effect_interactions.push_back(interaction);
            table.effects.push_back(effect.get());
        }
    }
}

void creature_raws_register_materials_and_castes(world_material_tablesst &tables, creature_raw_listst &creatures,
                                                 int32_t first, int32_t end) {
    const int32_t count = static_cast<int32_t>(std::min<size_t>(creatures.all.size(), 32768));
    first = std::max(first, 0);
    end = std::min(end, count);
    for (int32_t race = first; race < end; ++race) {
        creature_rawst *creature = creatures.all[static_cast<size_t>(race)].get();
        if (!creature)
            continue;
        // Materials past the last creature material type cannot be referred
        // to, so they enter no category and their syndromes get no number.
        const size_t materials =
            std::min(creature->materials.size(), static_cast<size_t>(caste_registration_creature_mat_count));
        for (size_t j = 0; j < materials; ++j) {
            if (materialst *material = creature->materials[j].get())
                material_register_categories(tables, creatures, *material,
                                             static_cast<int16_t>(caste_registration_creature_mat_first + j), race);
        }
        for (size_t k = 0; k < creature->caste.size() && k < 32768; ++k) {
            caste_rawst *caste = creature->caste[k].get();
            if (!caste)
                continue;
            const int16_t r = static_cast<int16_t>(race);
            const int16_t c = static_cast<int16_t>(k);
            // A caste entered before keeps its place instead of a second entry.
            if (flagarray_is_set(caste->flags, caste_flag_fishitem) &&
                !caste_registration_caste_listed(tables, organic_category_fish, caste->int_values[16], r, c)) {
                caste->int_values[16] = static_cast<int32_t>(tables.category_types[organic_category_fish].size());
                caste_registration_append(tables, organic_category_fish, r, c);
                caste_registration_append(tables, organic_category_fish_second, r, c);
            }
            if (flagarray_is_set(caste->flags, caste_flag_lays_eggs) &&
                !caste_registration_caste_listed(tables, organic_category_egg, caste->int_values[17], r, c)) {
                caste->int_values[17] = static_cast<int32_t>(tables.category_types[organic_category_egg].size());
                caste_registration_append(tables, organic_category_egg, r, c);
            }
        }
    }
}
