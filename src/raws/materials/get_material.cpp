// The material a material reference names. Types 1-18 and 619-658 are slots of
// the built-in table; 0 is an inorganic, 19-218 a creature's material by race,
// 219-418 one by historical figure, 419-618 a plant's. A creature, figure or
// plant reference that fails gives the built-in stand-in of its family.

#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/raw_reference_lookups.h"
#include "world/world.h"
#include "world/world_lookups.h"

int32_t (*material_figure_race_resolver)(int32_t figure_id) = find_histfig_race_by_id;

namespace {

constexpr int32_t get_material_builtin_slots = 659;

materialst *get_material_builtin(const raw_storest &raws, int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= raws.material_tables.builtin_materials.size())
        return nullptr;
    return raws.material_tables.builtin_materials[static_cast<size_t>(slot)].get();
}

} // namespace

materialst *worldst::get_material(int16_t material_type, int32_t material_index) const {
    const int32_t type = material_type;
    if (type >= 419 && type <= 618) {
        if (materialst *found = plant_material_from_reference(raws.plants, material_type, material_index))
            return found;
        return get_material_builtin(raws, 419);
    }
    if (type >= 19 && type <= 418) {
        int32_t race = material_index;
        int32_t number = type - 19;
        if (type >= 219) {
            number = type - 219;
            race = -1;
            if (material_index != -1 && material_figure_race_resolver)
                race = static_cast<int16_t>(material_figure_race_resolver(material_index));
        }
        const auto &creatures = raws.creatures.all;
        if (race >= 0 && static_cast<size_t>(race) < creatures.size() && creatures[static_cast<size_t>(race)] &&
            static_cast<size_t>(number) < creatures[static_cast<size_t>(race)]->materials.size())
            return creatures[static_cast<size_t>(race)]->materials[static_cast<size_t>(number)].get();
        return get_material_builtin(raws, 19);
    }
    if (type == 0) {
        if (material_index >= 0 && static_cast<size_t>(material_index) < raws.inorganics.size() &&
            raws.inorganics[static_cast<size_t>(material_index)])
            return &raws.inorganics[static_cast<size_t>(material_index)]->material;
        return get_material_builtin(raws, 0);
    }
    if (type >= 1 && type < get_material_builtin_slots)
        return get_material_builtin(raws, type);
    return nullptr;
}
