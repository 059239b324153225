#include "items/item_contaminants.h"

#include <algorithm>

#include "buildings/building_tile_queries.h"
#include "combat/contaminant.h"
#include "core/item_destruction.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_contaminant_step.h"
#include "items/item_kinds.h"
#include "items/item_physics_standins.h"
#include "items/item_temperature.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/world.h"

namespace {
constexpr int16_t contaminants_water = 6;
constexpr uint32_t contaminants_designation_open_sky = 0x10000;
constexpr int8_t contaminants_weather_rain = 1;

using contaminant_listst = std::vector<contaminantst>;

// How many records the item holds; none without a list.
size_t contaminants_listed(const item_actualst &actual) {
    return actual.contaminants ? actual.contaminants->size() : 0;
}

int32_t contaminants_share(int32_t amount) {
    return amount / 4 + 1;
}

// Takes share off a record; a record used up leaves the list (the list itself
// goes when it is left empty).
void contaminants_take(itemst &item, item_actualst &actual, size_t index, int32_t share) {
    contaminantst &c = (*actual.contaminants)[index];
    if (c.size - share <= 0)
        item_reduce_contaminant(item, static_cast<int32_t>(index), share);
    else
        c.size -= share;
}
} // namespace

void item_add_contaminant(itemst &item, int16_t mat_type, int32_t mat_index, int16_t mat_state, uint16_t temperature,
                          int32_t amount, int16_t body_part, int16_t layer_flags) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || mat_type == -1 || amount <= 0)
        return;
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    const bool surface = (layer_flags & contaminant_layer_on_surface) != 0;
    // Records below the match may be deleted during the scan: each deletion
    // moves the match down one place.
    constexpr size_t no_match = SIZE_MAX;
    size_t match = no_match;
    bool blocked = false;
    for (size_t i = contaminants_listed(*actual); i-- > 0;) {
        if (!actual->contaminants || i >= actual->contaminants->size())
            continue;
        const contaminantst &c = (*actual->contaminants)[i];
        if (c.body_part != body_part || c.unit_flags != layer_flags)
            continue;
        if (c.mat_type == mat_type && c.mat_index == mat_index) {
            match = i;
            continue;
        }
        if (!surface)
            continue;
        if (mat_type == contaminants_water && c.mat_type != contaminants_water) {
            // Water washes the coating off onto the ground.
            if (!(c.flags & contaminant_flag_evaporates) && x != coord_unset)
                world.add_spatter_at(x, y, z, c.mat_type, c.mat_index, c.mat_state, std::min(amount, c.size), true);
        } else if (c.size > amount) {
            blocked = true;
            continue;
        }
        const size_t before = contaminants_listed(*actual);
        item_reduce_contaminant(item, static_cast<int32_t>(i), amount);
        if (match != no_match && match > i && contaminants_listed(*actual) < before)
            --match;
    }
    if (blocked)
        return;
    if (!actual->contaminants)
        actual->contaminants.emplace();
    contaminant_listst &list = *actual->contaminants;
    if (match == no_match || match >= list.size()) {
        contaminantst fresh;
        fresh.mat_type = mat_type;
        fresh.mat_index = mat_index;
        fresh.temperature = 10050;
        fresh.temperature_fraction = 0;
        fresh.size = 0;
        const materialst *material = world.get_material(mat_type, mat_index);
        if (material != nullptr && flagarray_is_set(material->flags, material_flag_evaporates))
            fresh.flags |= contaminant_flag_evaporates;
        fresh.body_part = body_part;
        fresh.unit_flags = layer_flags;
        match = list.size();
        list.push_back(fresh);
    }
    contaminantst &record = list[match];
    record.mat_state = mat_state;
    record.temperature = temperature;
    record.size = static_cast<int32_t>(std::min<int64_t>(int64_t{record.size} + amount, contaminant_amount_max));
}

void item_reduce_contaminant(itemst &item, int32_t index, int32_t amount) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || !actual->contaminants || index < 0 ||
        static_cast<size_t>(index) >= actual->contaminants->size())
        return;
    contaminant_listst &list = *actual->contaminants;
    contaminantst &c = list[static_cast<size_t>(index)];
    c.size = static_cast<int32_t>(std::max<int64_t>(int64_t{c.size} - amount, INT32_MIN));
    if (c.size > 0)
        return;
    list.erase(list.begin() + index);
    if (list.empty())
        actual->contaminants.reset();
}

void item_reduce_contaminant_by_material(itemst &item, int16_t mat_type, int32_t mat_index, int32_t amount) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || !actual->contaminants)
        return;
    for (size_t i = actual->contaminants->size(); i-- > 0;) {
        const contaminantst &c = (*actual->contaminants)[i];
        if (c.mat_type == mat_type && c.mat_index == mat_index) {
            item_reduce_contaminant(item, static_cast<int32_t>(i), amount);
            return;
        }
    }
}

void item_exchange_contaminants_with_body_part(itemst &item, unitst &unit, int16_t body_part) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr)
        return;
    for (size_t i = unit.contaminants.size(); i-- > 0;) {
        if (i >= unit.contaminants.size() || !unit.contaminants[i])
            continue;
        contaminantst &c = *unit.contaminants[i];
        if (c.body_part != body_part || c.size <= 1)
            continue;
        const int32_t share = contaminants_share(c.size);
        c.size -= share;
        item_add_contaminant(item, c.mat_type, c.mat_index, c.mat_state, c.temperature, share, -1,
                        contaminant_layer_on_surface);
    }
    for (size_t i = contaminants_listed(*actual); i-- > 0;) {
        if (!actual->contaminants || i >= actual->contaminants->size())
            continue;
        contaminantst &c = (*actual->contaminants)[i];
        if (c.size <= 1)
            continue;
        const int32_t share = contaminants_share(c.size);
        c.size -= share;
        // The unit may hand part of it to what it wears, this item too.
        const contaminantst given = c;
        unit_add_contaminant_to_body_part_standin(unit, given.mat_type, given.mat_index, given.mat_state,
                                                  given.temperature, share, body_part);
    }
}

void item_exchange_contaminants_with_item(itemst &item, itemst &other) {
    item_share_contaminants_with(other, item);
}

namespace {
// Each record of from above 1 gives its share to the surface of to.
void contaminants_give_shares(item_actualst &from, itemst &to) {
    for (size_t i = contaminants_listed(from); i-- > 0;) {
        if (!from.contaminants || i >= from.contaminants->size())
            continue;
        contaminantst &c = (*from.contaminants)[i];
        if (c.size <= 1)
            continue;
        const int32_t share = contaminants_share(c.size);
        c.size -= share;
        item_add_contaminant(to, c.mat_type, c.mat_index, c.mat_state, c.temperature, share, -1,
                             contaminant_layer_on_surface);
    }
}
} // namespace

itemst *item_share_contaminants_with(itemst &item, itemst &other) {
    item_actualst *actual = item.as_actual();
    item_actualst *other_actual = other.as_actual();
    if (actual == nullptr || &other == &item)
        return &other;
    contaminants_give_shares(*actual, other);
    if (other_actual != nullptr)
        contaminants_give_shares(*other_actual, item);
    return &other;
}

void item_transfer_contaminants_by_strike(itemst &item, unitst &unit, const item_strike_recordst &strike, int32_t shift,
                                          int16_t body_part) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr)
        return;
    shift = std::clamp(shift, 0, 30);
    if (actual->contaminants && !actual->contaminants->empty()) {
        std::vector<int16_t> parts;
        bool penetrated = false;
        for (size_t i = strike.layers.size(); i-- > 0;) {
            const item_strike_layerst &layer = strike.layers[i];
            if (layer.body_part != -1 && std::find(parts.begin(), parts.end(), layer.body_part) == parts.end())
                parts.push_back(layer.body_part);
            if (layer.penetration > 0)
                penetrated = true;
        }
        for (size_t i = parts.empty() ? 0 : actual->contaminants->size(); i-- > 0;) {
            if (!actual->contaminants || i >= actual->contaminants->size())
                continue;
            const contaminantst c = (*actual->contaminants)[i];
            if (c.size <= 1)
                continue;
            const int32_t share = (c.size >> shift) + 1;
            int32_t given = share;
            const materialst *material = world.get_material(c.mat_type, c.mat_index);
            if (penetrated && material != nullptr && flagarray_is_set(material->flags, material_flag_enters_blood)) {
                given = share - share / 2 - 1;
                unit_add_spatter_standin(unit, c.mat_type, c.mat_index, c.mat_state, c.temperature, given, -1, 0,
                                         strike.first_value);
            }
            const int16_t part = parts.size() > 1 ? parts[random_below(static_cast<uint32_t>(parts.size()))] : parts[0];
            unit_add_spatter_standin(unit, c.mat_type, c.mat_index, c.mat_state, c.temperature, given, part, 0,
                                     strike.first_value);
            // A share of (amount >> 1) + 1 uses up a record of 2: it goes rather than stay empty.
            contaminants_take(item, *actual, i, share);
        }
    }
    if (body_part == -1)
        return;
    for (size_t i = unit.contaminants.size(); i-- > 0;) {
        if (i >= unit.contaminants.size() || !unit.contaminants[i])
            continue;
        contaminantst &c = *unit.contaminants[i];
        if (c.body_part != body_part || c.size <= 1)
            continue;
        const int32_t share = (c.size >> shift) + 1;
        const contaminantst given = c;
        c.size -= share;
        if (c.size <= 0)
            unit.contaminants.erase(unit.contaminants.begin() + static_cast<std::ptrdiff_t>(i));
        item_add_contaminant(item, given.mat_type, given.mat_index, given.mat_state, given.temperature, share, -1,
                        contaminant_layer_on_surface);
    }
}

bool item_update_contaminants(itemst &item) {
    item_actualst *actual = item.as_actual();
    return actual != nullptr && item_update_contaminants(item, *actual);
}

bool item_update_contaminants(itemst &item, item_actualst &actual) {
    return item_contaminant_records_step(item, actual);
}

bool item_update_weather_exposure(itemst &item) {
    if (item.as_actual() == nullptr)
        return false;
    const int16_t x = item.x, y = item.y, z = item.z;
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr || !(block->designation[map_tile_index(x, y)] & contaminants_designation_open_sky) ||
        world.get_weather_at(x, y, z) != contaminants_weather_rain)
        return false;
    const int16_t type = item.get_type();
    if (type == item_type_drink || type == item_type_powder_misc || type == item_type_liquid_misc ||
        (type == item_type_thread && (item.flags & item_flag_bit9))) {
        item_destroy_with_contents(item, true, coord_unset, coord_unset, coord_unset, true);
        return true;
    }
    item_douse(item, contaminants_water, -1, material_state_liquid, get_tile_ambient_temperature(x, y, z));
    return true;
}

void item_douse(itemst &item, int16_t mat_type, int32_t mat_index, int16_t mat_state, uint16_t temperature) {
    item.flags &= ~item_flag_on_fire;
    if (mat_type != -1)
        item_add_contaminant(item, mat_type, mat_index, mat_state, temperature, contaminant_amount_max, -1,
                        contaminant_layer_on_surface);
}

bool item_has_water_contaminant(const itemst &item) {
    const item_actualst *actual = item.as_actual();
    if (actual == nullptr || !actual->contaminants)
        return false;
    return std::any_of(actual->contaminants->begin(), actual->contaminants->end(),
                       [](const contaminantst &c) { return c.mat_type == contaminants_water; });
}
