#include "raws/materials/world_material_tables.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "core/save_helpers.h"
#include "raws/creatures/caste_registration.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

world_material_tablesst::world_material_tablesst() = default;
world_material_tablesst::~world_material_tablesst() = default;

namespace {

// A category selected by one material flag, or by two that must both be set.
struct material_tables_rulest {
    int16_t category;
    int16_t flag;
    int16_t second_flag; // -1 for none
};

// Tested in this order, so that a material's positions follow it.
constexpr material_tables_rulest material_tables_rules[] = {
    {5, 13, -1},  {6, 14, -1},  {7, 15, -1},  {8, 16, -1},  {11, 17, -1}, {12, 18, -1}, {13, 19, -1},
    {14, 20, -1}, {15, 21, -1}, {16, 22, -1}, {17, 29, -1}, {18, 30, -1}, {19, 24, -1}, {20, 0, -1},
    {21, 28, -1}, {22, 23, -1}, {23, 26, -1}, {24, 27, -1}, {10, 38, -1}, {25, 25, -1}, {26, 39, 3},
    {27, 5, -1},  {28, 36, 3},  {29, 35, 4},  {30, 34, 4},  {31, 37, 4},  {32, 38, 4},  {0, 1, -1},
    {4, 73, -1},  {9, 37, -1},  {33, 63, -1}, {34, 64, -1}, {35, 62, -1}, {36, 68, -1},
};

constexpr int16_t material_tables_lye_type = 11;
constexpr int32_t material_tables_creature_first = 19;
constexpr int32_t material_tables_creature_last = 218;
constexpr int32_t material_tables_figure_last = 418;
constexpr int32_t material_tables_plant_first = 419;
constexpr int32_t material_tables_plant_last = 618;
constexpr int32_t material_tables_caste_first_slot = 16;  // categories 1 and 2
constexpr int32_t material_tables_caste_second_slot = 17; // category 3

// A creature whose materials a random pick leaves out: fanciful, not existing
// in the world, or one of the other kinds that are not ordinary stock.
constexpr int32_t material_tables_excluded_creature_flags[] = {creature_flag_fanciful,       71, 78, 90, 92,
                                                               creature_flag_does_not_exist, 98, 99};

bool material_tables_is_creature_type(int32_t type) {
    return type >= material_tables_creature_first && type <= material_tables_creature_last;
}

bool material_tables_valid_category(int32_t category) {
    return category >= 0 && category < organic_category_count;
}

void material_tables_append(world_material_tablesst &tables, materialst &material, int32_t category, int16_t type,
                            int32_t index) {
    const size_t c = static_cast<size_t>(category);
    material.category_index[c] = static_cast<int32_t>(tables.category_types[c].size());
    tables.category_types[c].push_back(type);
    tables.category_indices[c].push_back(index);
    tables.category_marks[c].push_back(0);
}

const caste_rawst *material_tables_caste(const creature_raw_listst &creatures, int32_t race, int32_t caste) {
    if (race < 0 || static_cast<size_t>(race) >= creatures.all.size() || !creatures.all[static_cast<size_t>(race)])
        return nullptr;
    const creature_rawst &creature = *creatures.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return nullptr;
    return creature.caste[static_cast<size_t>(caste)].get();
}

// The material a creature, figure or plant reference names, without the
// built-in stand-by that a failed lookup would give.
const materialst *material_tables_organic_material(int16_t type, int32_t index) {
    const materialst *found = world.get_material(type, index);
    const auto &builtin = world.raws.material_tables.builtin_materials;
    const size_t standby =
        type >= material_tables_plant_first ? material_tables_plant_first : material_tables_creature_first;
    if (found && standby < builtin.size() && found == builtin[standby].get())
        return nullptr;
    return found;
}

// Removes, from the last entry to the first, every entry the test picks out
// of parallel lists (lists of unequal length are cut to the shortest first).
template <class Stale, class A, class B, class C, class D>
void material_tables_erase_if(std::vector<A> &a, std::vector<B> &b, std::vector<C> &c, std::vector<D> &d, Stale stale) {
    const size_t n = std::min({a.size(), b.size(), c.size(), d.size()});
    a.resize(n);
    b.resize(n);
    c.resize(n);
    d.resize(n);
    for (size_t i = n; i-- > 0;) {
        if (!stale(i))
            continue;
        a.erase(a.begin() + static_cast<std::ptrdiff_t>(i));
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(i));
        c.erase(c.begin() + static_cast<std::ptrdiff_t>(i));
        d.erase(d.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

template <class A, class B, class C, class Stale>
void material_tables_erase_category_if(std::vector<A> &a, std::vector<B> &b, std::vector<C> &c, Stale stale) {
    std::vector<char> unused(std::min({a.size(), b.size(), c.size()}));
    material_tables_erase_if(a, b, c, unused, stale);
}

// Whether the stone, plant or creature a material reference names is gone.
// Other types (built-ins, figures) are not tied to a raw list.
bool material_tables_source_gone(int32_t type, int32_t index, int32_t creature_count, int32_t inorganic_count,
                                 int32_t plant_count) {
    if (type == 0)
        return index >= inorganic_count;
    if (material_tables_is_creature_type(type))
        return index >= creature_count;
    if (type >= material_tables_plant_first && type <= material_tables_plant_last)
        return index >= plant_count;
    return false;
}

} // namespace

void material_register_categories(world_material_tablesst &tables, creature_raw_listst &creatures, materialst &material,
                                  int16_t material_type, int32_t material_index) {
    syndromes_register(tables, creatures, material.syndromes, material_type, material_index, -1);
    material.category_index.fill(-1);
    for (const material_tables_rulest &rule : material_tables_rules) {
        if (!flagarray_is_set(material.flags, rule.flag))
            continue;
        if (rule.second_flag >= 0 && !flagarray_is_set(material.flags, rule.second_flag))
            continue;
        material_tables_append(tables, material, rule.category, material_type, material_index);
    }
    bool paper = false;
    bool parchment = false;
    for (const std::string &reaction_class : material.reaction_class) {
        if (reaction_class == "PAPER_SLURRY" || reaction_class == "PAPER_PLANT")
            paper = true;
        else if (reaction_class == "PARCHMENT")
            parchment = true;
    }
    if (paper)
        material_tables_append(tables, material, organic_category_paper, material_type, material_index);
    if (parchment)
        material_tables_append(tables, material, organic_category_parchment, material_type, material_index);
}

void material_register_categories(materialst &material, int16_t material_type, int32_t material_index) {
    material_register_categories(world.raws.material_tables, world.raws.creatures, material, material_type,
                                 material_index);
}

void world_materials_finish() {
    raw_storest &raws = world.raws;
    world_material_tablesst &tables = raws.material_tables;
    builtin_materials_create();
    for (size_t c = 0; c < static_cast<size_t>(organic_category_count); ++c) {
        tables.category_types[c].clear();
        tables.category_indices[c].clear();
        tables.category_marks[c].clear();
    }
    tables.category_types[organic_category_liquid_misc_other].push_back(material_tables_lye_type);
    tables.category_indices[organic_category_liquid_misc_other].push_back(-1);
    tables.category_marks[organic_category_liquid_misc_other].push_back(0);
    tables.syndrome_table = world_syndrome_tablest{};

    for (size_t i = 0; i < raws.inorganics.size(); ++i)
        if (inorganic_rawst *stone = raws.inorganics[i].get())
            material_register_categories(tables, raws.creatures, stone->material, 0, static_cast<int32_t>(i));
    for (const auto &plant : raws.plants)
        if (plant)
            plant->register_materials();
    // Item definitions have a registration step of their own here, but no
    // kind of item definition registers anything.
    creature_raws_register_materials_and_castes(tables, raws.creatures, 0,
                                                static_cast<int32_t>(raws.creatures.all.size()));
    interaction_register_syndromes();
    material_lookup_build();
}

int32_t material_get_int_property(int16_t category, int16_t material_type, int32_t material_index) {
    if (!material_tables_valid_category(category))
        return -1;
    if (category == organic_category_fish || category == organic_category_fish_second ||
        category == organic_category_egg) {
        const caste_rawst *caste = material_tables_caste(world.raws.creatures, material_type, material_index);
        if (!caste)
            return -1;
        return caste->int_values[category == organic_category_egg ? material_tables_caste_second_slot
                                                                  : material_tables_caste_first_slot];
    }
    if (category == organic_category_liquid_misc_other && material_type == material_tables_lye_type)
        return 0;
    const size_t c = static_cast<size_t>(category);
    if (material_type >= material_tables_creature_first && material_type <= material_tables_plant_last) {
        const materialst *material = material_tables_organic_material(material_type, material_index);
        return material ? material->category_index[c] : -1;
    }
    const auto &stones = world.raws.inorganics;
    if (material_type == 0 && material_index >= 0 && static_cast<size_t>(material_index) < stones.size() &&
        stones[static_cast<size_t>(material_index)])
        return stones[static_cast<size_t>(material_index)]->material.category_index[c];
    return -1;
}

void material_category_entry(int16_t category, int32_t position, int16_t &material_type, int32_t &material_index) {
    material_type = -1;
    material_index = -1;
    if (!material_tables_valid_category(category) || position < 0)
        return;
    const world_material_tablesst &tables = world.raws.material_tables;
    const auto &types = tables.category_types[static_cast<size_t>(category)];
    const auto &indices = tables.category_indices[static_cast<size_t>(category)];
    if (static_cast<size_t>(position) >= types.size() || static_cast<size_t>(position) >= indices.size())
        return;
    material_type = types[static_cast<size_t>(position)];
    material_index = indices[static_cast<size_t>(position)];
}

void material_category_random_entry(int16_t category, int16_t &material_type, int32_t &material_index) {
    material_type = -1;
    material_index = -1;
    if (!material_tables_valid_category(category))
        return;
    world_material_tablesst &tables = world.raws.material_tables;
    const auto &creatures = world.raws.creatures.all;
    const auto &types = tables.category_types[static_cast<size_t>(category)];
    const auto &indices = tables.category_indices[static_cast<size_t>(category)];
    auto &marks = tables.category_marks[static_cast<size_t>(category)];
    const size_t count = std::min(types.size(), indices.size());
    marks.assign(std::max(marks.size(), count), 0);

    for (size_t i = count; i-- > 0;) {
        bool eligible = true;
        if (material_tables_is_creature_type(types[i])) {
            const int16_t race = static_cast<int16_t>(indices[i] & 0xFFFF);
            if (race >= 0 && static_cast<size_t>(race) < creatures.size() && creatures[static_cast<size_t>(race)]) {
                const creature_rawst &creature = *creatures[static_cast<size_t>(race)];
                for (int32_t flag : material_tables_excluded_creature_flags)
                    if (flagarray_is_set(creature.flags, flag))
                        eligible = false;
            }
        }
        if (eligible)
            marks[i] = 1;
    }
    std::vector<size_t> candidates;
    for (size_t i = count; i-- > 0;)
        if (marks[i] == 1)
            candidates.push_back(i);
    if (candidates.empty())
        return;
    const size_t pick =
        candidates.size() == 1 ? candidates[0] : candidates[random_below(static_cast<uint32_t>(candidates.size()))];
    material_type = types[pick];
    material_index = indices[pick];
}

void world_material_tables_drop_stale(world_material_tablesst &tables, int32_t creature_count, int32_t inorganic_count,
                                      int32_t plant_count, int32_t interaction_count) {
    for (size_t c = 0; c < static_cast<size_t>(organic_category_count); ++c) {
        auto &types = tables.category_types[c];
        auto &indices = tables.category_indices[c];
        const bool castes =
            c == organic_category_fish || c == organic_category_fish_second || c == organic_category_egg;
        material_tables_erase_category_if(types, indices, tables.category_marks[c], [&](size_t i) {
            if (castes)
                return types[i] >= creature_count;
            return material_tables_source_gone(types[i], indices[i], creature_count, inorganic_count, plant_count);
        });
    }
    // A syndrome or effect goes with its material's owner or its interaction
    // (a material's own carry interaction -1 and stay for that part).
    world_syndrome_tablest &t = tables.syndrome_table;
    material_tables_erase_if(t.syndrome_mat_types, t.syndrome_mat_indices, t.syndrome_interactions, t.syndromes,
                             [&](size_t i) {
                                 return material_tables_source_gone(t.syndrome_mat_types[i], t.syndrome_mat_indices[i],
                                                                    creature_count, inorganic_count, plant_count) ||
                                        t.syndrome_interactions[i] >= interaction_count;
                             });
    material_tables_erase_if(t.effect_mat_types, t.effect_mat_indices, t.effect_interactions, t.effects, [&](size_t i) {
        return material_tables_source_gone(t.effect_mat_types[i], t.effect_mat_indices[i], creature_count,
                                           inorganic_count, plant_count) ||
               t.effect_interactions[i] >= interaction_count;
    });
}

void world_material_tables_drop_stale() {
    const raw_storest &raws = world.raws;
    world_material_tables_drop_stale(world.raws.material_tables, static_cast<int32_t>(raws.creatures.all.size()),
                                     static_cast<int32_t>(raws.inorganics.size()),
                                     static_cast<int32_t>(raws.plants.size()),
                                     static_cast<int32_t>(raws.interactions.size()));
}
