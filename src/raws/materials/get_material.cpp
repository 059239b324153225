// The material a material reference names. Types 1-18 and 619-658 are slots of
// the built-in table; 0 is an inorganic, 19-218 a creature's material by race,
// 219-418 one by historical figure, 419-618 a plant's. A creature, figure or
// plant reference that fails gives the built-in stand-in of its family.
//
// The lookup runs for every tile and item drawn or described, with the
// families mixed, so a family switch would mispredict on most calls. Once the
// raws are finished every answer but a figure's race is read from the lookup
// table (material_lookup_tablest), filled by asking the walk below for each
// reference; before that, and after any change to a list owning materials
// has forgotten the table, the walk answers itself.

#include <algorithm>
#include <array>
#include <memory>

#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "raws/raw_reference_lookups.h"
#include "world/world.h"
#include "world/world_lookups.h"

int32_t (*material_figure_race_resolver)(int32_t figure_id) = find_histfig_race_by_id;

namespace {

constexpr int32_t get_material_builtin_slots = 659;
static_assert(material_lookup_row_count == get_material_builtin_slots + 2);

enum get_material_family : uint8_t {
    get_material_none,
    get_material_inorganic,
    get_material_builtin_slot,
    get_material_creature,
    get_material_figure,
    get_material_plant,
};

// By type + 1, so that -1 (none) is entry 0.
constexpr std::array<uint8_t, get_material_builtin_slots + 1> get_material_families = [] {
    std::array<uint8_t, get_material_builtin_slots + 1> families{};
    for (int32_t type = 0; type < get_material_builtin_slots; ++type) {
        uint8_t family = get_material_builtin_slot;
        if (type == 0)
            family = get_material_inorganic;
        else if (type >= 19 && type <= 218)
            family = get_material_creature;
        else if (type >= 219 && type <= 418)
            family = get_material_figure;
        else if (type >= 419 && type <= 618)
            family = get_material_plant;
        families[static_cast<size_t>(type + 1)] = family;
    }
    return families;
}();

inline materialst *get_material_builtin(const raw_storest &raws, int32_t slot) {
    const auto &builtin = raws.material_tables.builtin_materials;
    return static_cast<size_t>(slot) < builtin.size() ? builtin[static_cast<size_t>(slot)].get() : nullptr;
}

inline materialst *get_material_of_race(const raw_storest &raws, int32_t race, int32_t number) {
    const auto &creatures = raws.creatures.all;
    if (static_cast<size_t>(race) < creatures.size()) {
        if (const creature_rawst *creature = creatures[static_cast<size_t>(race)].get()) {
            const auto &materials = creature->materials;
            if (static_cast<size_t>(number) < materials.size())
                return materials[static_cast<size_t>(number)].get();
        }
    }
    return get_material_builtin(raws, 19);
}

// A figure's race, or -1 when the figure is none or cannot be told.
int32_t get_material_figure_race(int32_t figure) {
    if (figure == -1 || !material_figure_race_resolver)
        return -1;
    return static_cast<int16_t>(material_figure_race_resolver(figure));
}

// The answer from the raws themselves: the family by type, then a single
// bounds test per vector read.
materialst *get_material_walk(const raw_storest &raws, int16_t material_type, int32_t material_index) {
    const uint32_t entry = static_cast<uint32_t>(int32_t{material_type} + 1);
    if (entry >= get_material_families.size())
        return nullptr;
    switch (get_material_families[entry]) {
    case get_material_inorganic: {
        const auto &inorganics = raws.inorganics;
        if (static_cast<size_t>(static_cast<uint32_t>(material_index)) < inorganics.size())
            if (inorganic_rawst *inorganic = inorganics[static_cast<size_t>(material_index)].get())
                return &inorganic->material;
        return get_material_builtin(raws, 0);
    }
    case get_material_builtin_slot:
        return get_material_builtin(raws, material_type);
    case get_material_creature:
        return get_material_of_race(raws, material_index, material_type - 19);
    case get_material_figure:
        return get_material_of_race(raws, get_material_figure_race(material_index), material_type - 219);
    case get_material_plant: {
        const auto &plants = raws.plants;
        if (static_cast<size_t>(static_cast<uint32_t>(material_index)) < plants.size()) {
            if (const plant_rawst *plant = plants[static_cast<size_t>(material_index)].get()) {
                const size_t local = static_cast<size_t>(material_type - 419);
                if (local < plant->materials.size())
                    if (materialst *found = plant->materials[local].get())
                        return found;
            }
        }
        return get_material_builtin(raws, 419);
    }
    default:
        return nullptr;
    }
}

// How many indices of a type have answers of their own; every other index
// gives what index -1 gives.
uint32_t get_material_row_size(const raw_storest &raws, int32_t type, size_t creature_numbers, size_t plant_numbers) {
    switch (get_material_families[static_cast<size_t>(type + 1)]) {
    case get_material_inorganic:
        return static_cast<uint32_t>(raws.inorganics.size());
    case get_material_creature:
        return static_cast<size_t>(type - 19) < creature_numbers ? static_cast<uint32_t>(raws.creatures.all.size())
                                                                 : 0;
    case get_material_plant:
        return static_cast<size_t>(type - 419) < plant_numbers ? static_cast<uint32_t>(raws.plants.size()) : 0;
    default:
        return 0;
    }
}

} // namespace

void material_lookup_forget() {
    material_lookup_tablest &table = world.raws.material_tables.lookup;
    // Every change to a material list lands here, most while the table is
    // not built (raw parsing); a built table always has cells.
    if (table.cells.empty())
        return;
    table.rows.fill({});
    table.cells.clear();
}

void material_lookup_build() {
    material_lookup_forget();
    const raw_storest &raws = world.raws;
    material_lookup_tablest &table = world.raws.material_tables.lookup;
    // The table is sized by the most materials any creature or plant has.
    size_t creature_numbers = 0, plant_numbers = 0;
    for (const auto &creature : raws.creatures.all)
        if (creature)
            creature_numbers = std::max(creature_numbers, creature->materials.size());
    for (const auto &plant : raws.plants)
        if (plant)
            plant_numbers = std::max(plant_numbers, plant->materials.size());
    // Sizes are 32-bit; raws that large keep to the walk.
    const uint64_t cells = 2 * uint64_t{get_material_builtin_slots} + raws.inorganics.size() +
                           uint64_t{creature_numbers} * raws.creatures.all.size() +
                           uint64_t{plant_numbers} * raws.plants.size();
    if (cells >= UINT32_MAX)
        return;

    // Columns by their first cell until the cells stop growing.
    std::array<size_t, material_lookup_row_count> firsts{};
    std::vector<materialst *> &column = table.cells;
    column.reserve(static_cast<size_t>(cells));
    for (int32_t type = -1; type < get_material_builtin_slots; ++type) {
        const size_t entry = static_cast<size_t>(type + 1);
        if (get_material_families[entry] == get_material_figure)
            continue;
        const int16_t t = static_cast<int16_t>(type);
        firsts[entry] = column.size();
        table.rows[entry].size = get_material_row_size(raws, type, creature_numbers, plant_numbers);
        for (uint32_t index = 0; index < table.rows[entry].size; ++index)
            column.push_back(get_material_walk(raws, t, static_cast<int32_t>(index)));
        column.push_back(get_material_walk(raws, t, -1));
    }
    firsts.back() = column.size(); // every type past the built-in slots
    column.push_back(nullptr);
    for (size_t entry = 0; entry < material_lookup_row_count; ++entry)
        if (entry == material_lookup_row_count - 1 || get_material_families[entry] != get_material_figure)
            table.rows[entry].column = column.data() + firsts[entry];
}

materialst *material_lookup_off_table(const raw_storest &raws, int16_t material_type, int32_t material_index) {
    const material_lookup_tablest &table = raws.material_tables.lookup;
    // A figure's material is its race's, from the creature row of the same number.
    if (material_type >= 219 && material_type <= 418 && !table.cells.empty()) {
        const material_lookup_tablest::rowst &row = table.rows[static_cast<size_t>(material_type - 200 + 1)];
        const uint32_t race = static_cast<uint32_t>(get_material_figure_race(material_index));
        return row.column[std::min(race, row.size)];
    }
    return get_material_walk(raws, material_type, material_index);
}

bool material_lookup_agrees(const raw_storest &raws, int16_t material_type, int32_t material_index,
                            const materialst *answer) {
    return answer == get_material_walk(raws, material_type, material_index);
}
