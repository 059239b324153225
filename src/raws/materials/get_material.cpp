// The material a material reference names. Types 1-18 and 619-658 are slots of
// the built-in table; 0 is an inorganic, 19-218 a creature's material by race,
// 219-418 one by historical figure, 419-618 a plant's. A creature, figure or
// plant reference that fails gives the built-in stand-in of its family.
//
// The lookup runs for every tile and item drawn or described, so the family is
// read from one small table by type and each family does a single bounds test
// per vector it reads.

#include <array>

#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "raws/raw_reference_lookups.h"
#include "world/world.h"
#include "world/world_lookups.h"

int32_t (*material_figure_race_resolver)(int32_t figure_id) = find_histfig_race_by_id;

namespace {

constexpr int32_t get_material_builtin_slots = 659;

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

} // namespace

materialst *worldst::get_material(int16_t material_type, int32_t material_index) const {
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
    case get_material_figure: {
        int32_t race = -1;
        if (material_index != -1 && material_figure_race_resolver)
            race = static_cast<int16_t>(material_figure_race_resolver(material_index));
        return get_material_of_race(raws, race, material_type - 219);
    }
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
