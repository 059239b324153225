#pragma once
// The per-tick step of an item's contaminant records. Inline, so that the
// temperature pass, which takes it for every coated item, makes no call for
// it; everyone else calls item_update_contaminants.

#include <vector>

#include "combat/contaminant.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_contaminants.h"
#include "items/item_physics_standins.h"
#include "items/item_temperature.h"
#include "raws/materials/material.h"
#include "world/world.h"

// Each record, last to first: evaporation, its temperature and the item's
// toward each other, then its state at that temperature; a record that burns,
// is damaged or boils off its surface goes. True when anything changed.
[[gnu::always_inline]] inline bool item_contaminant_records_step(itemst &item, item_actualst &actual) {
    if (!actual.contaminants)
        return false;
    std::vector<contaminantst> &list = *actual.contaminants;
    // Only this loop takes records out, each at its own place: the ones
    // still to come keep theirs, and a vector that shrinks keeps its store.
    contaminantst *const first = list.data();
    // The walk starts at the last record: fetch the first at the same time.
    __builtin_prefetch(first);
    bool changed = false;
    for (contaminantst *at = first + list.size(); at-- != first;) {
        contaminantst &c = *at;
        if (c.flags & contaminant_flag_evaporates) [[unlikely]] {
            --c.size;
            changed = true;
            if (c.size <= 0) {
                list.erase(list.begin() + (at - first));
                continue;
            }
        }
        const materialst *material = world.get_material(c.mat_type, c.mat_index);
        if (material == nullptr || c.temperature == item_temperature_none) [[unlikely]]
            continue;
        if (material->mat_fixed_temp != item_temperature_none) [[unlikely]] {
            c.temperature = material->mat_fixed_temp;
            continue;
        }
        temperature_move_toward(c.temperature, c.temperature_fraction, actual.temperature, material->spec_heat, 1);
        if (c.temperature != actual.temperature && (c.size >= 100 || static_cast<int32_t>(random_below(100)) < c.size))
            temperature_move_toward(actual.temperature, actual.temperature_fraction, c.temperature,
                                    item.get_specific_heat(), 10);
        const uint16_t t = c.temperature;
        // Resting records pass every point at its first comparison.
        const auto reached = [t](uint16_t point) { return t >= point && point != item_temperature_none; };
        if (reached(material->heatdam_point) || reached(material->ignite_point) ||
            (t <= material->colddam_point && material->colddam_point != item_temperature_none)) [[unlikely]] {
            list.erase(list.begin() + (at - first));
            continue;
        }
        int16_t state = material_state_solid;
        if (reached(material->melting_point))
            state = material_state_liquid;
        if (reached(material->boiling_point))
            state = material_state_gas;
        switch (c.mat_state) {
        case material_state_solid:
        case material_state_powder:
        case material_state_paste:
        case material_state_pressed:
            if (state == material_state_liquid)
                c.mat_state = material_state_liquid;
            break;
        case material_state_liquid:
            if (state == material_state_solid)
                c.mat_state = material_state_solid;
            break;
        case material_state_gas: c.mat_state = state; break;
        default: break;
        }
        if (state == material_state_gas && c.mat_state != material_state_gas) [[unlikely]] {
            if (c.unit_flags & contaminant_layer_on_surface) {
                // The place is asked for only when a coating boils away.
                int16_t x = 0, y = 0, z = 0;
                item_get_position(item, x, y, z);
                if (x != coord_unset)
                    add_material_vapor_at_standin(c.mat_type, c.mat_index, x, y, z, c.size);
                list.erase(list.begin() + (at - first));
            } else {
                c.mat_state = material_state_gas;
            }
        }
    }
    return changed;
}
