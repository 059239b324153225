#include "buildings/building_update.h"

#include <algorithm>

#include "buildings/build_req.h"
#include "buildings/building.h"
#include "buildings/building_finish.h"
#include "buildings/building_handler.h"
#include "buildings/building_tile_queries.h"
#include "buildings/building_zone.h"
#include "buildings/buildings_fwd.h"
#include "colony/hauling.h"
#include "items/item.h"
#include "items/item_contaminants.h"
#include "items/item_containment.h"
#include "items/item_temperature.h"
#include "items/item_wear.h"
#include "map/map_block.h"
#include "raws/materials/material.h"
#include "map/tile_lookups.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "world/world.h"

std::vector<itemst *> items_new_on_ground;
std::vector<colony_locationst> colony_locations;
int32_t location_recount_calls = 0;
bool building_unpowered_check_flag = false;
bool building_map_recheck_flag = false;

namespace {

constexpr uint32_t building_update_age_limit = 200000000u;
constexpr int16_t building_update_water = 6; // the built-in WATER material
constexpr int32_t building_update_no_temperature = 60001;

bool building_update_temperature_on() {
    return (dinit_options.game_flags[0] & 1u) != 0;
}

int16_t building_update_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp(v, static_cast<int32_t>(INT16_MIN), static_cast<int32_t>(INT16_MAX)));
}

// The step of the active list after the building with this id: the next
// lower id. The list is sorted by id, so removals around it cannot make a
// building run twice or be skipped.
size_t building_update_next_index(const std::vector<buildingst *> &list, int32_t id) {
    auto at = std::lower_bound(list.begin(), list.end(), id,
                               [](const buildingst *b, int32_t i) { return b->id < i; });
    return static_cast<size_t>(at - list.begin());
}

void building_update_wear_refuse() {
    static constexpr int16_t clothing[] = {25, 59, 28, 29, 26}; // armor, pants, helms, gloves, shoes
    std::vector<itemst *> worn;
    for (buildingst *b : world.buildings->lists[building_list::all_stockpiles]) {
        if (b->get_type() != building_type::stockpile)
            continue;
        auto &pile = static_cast<building_stockpilest &>(*b);
        if (!(pile.settings.category_word & (1 << stockpile_category_refuse)) || pile.room_extents.empty())
            continue;
        worn.clear();
        for (int16_t type : clothing) {
            for (const auto &item : world.items) {
                if (item->get_type() != type)
                    continue;
                int16_t x = 0, y = 0, z = 0;
                item_get_position(*item, x, y, z);
                if (z != pile.z || pile.footprint_mask_at(x, y) == 0)
                    continue;
                const bool in_container = (item->flags & 0x8u) && item_find_outermost_holder(*item) != 1;
                if (in_container || (item->flags & 0x1u))
                    worn.push_back(item.get());
            }
        }
        for (itemst *item : worn)
            item_add_wear(*item, item_wear_step, false);
    }
}

} // namespace

void wet_contents_in_rain(buildingst &building) {
    auto *actual = dynamic_cast<building_actualst *>(&building);
    if (!actual)
        return;
    const int16_t x = building_update_i16(building.centre_x), y = building_update_i16(building.centre_y),
                  z = building_update_i16(building.z);
    if (!(static_cast<uint32_t>(get_tile_designation(x, y, z)) & 0x10000u) || world.get_weather_at(x, y, z) != 1)
        return;
    const int32_t temperature = get_tile_ambient_temperature(x, y, z);
    for (size_t i = actual->contained_items.size(); i-- > 0;) {
        if (i >= actual->contained_items.size())
            continue;
        const building_contained_item &entry = actual->contained_items[i];
        if (entry.use_code != building_use_built_in || !entry.item)
            continue;
        itemst &item = *entry.item;
        const int16_t type = item.get_type();
        if (type == 68 || type == 69 || type == 72 || (type == 56 && (item.flags & 0x200u)))
            item_relocate_with_contents(item, -30000, -30000, -30000);
        else
            item_douse(item, building_update_water, -1, material_state_liquid, static_cast<uint16_t>(temperature));
    }
}

void update_contents(buildingst &building) {
    auto *actual = dynamic_cast<building_actualst *>(&building);
    if (!actual)
        return;
    for (size_t i = 0; i < actual->contained_items.size(); ++i)
        if (itemst *item = actual->contained_items[i].item)
            item_update_contaminants(*item);
}

void equalize_contents_temperature(buildingst &building) {
    auto *actual = dynamic_cast<building_actualst *>(&building);
    if (!actual || !building_update_temperature_on())
        return;
    int64_t sum = 0;
    int32_t counted = 0;
    for (const building_contained_item &entry : actual->contained_items) {
        auto *item = dynamic_cast<item_actualst *>(entry.item);
        if (!item || item->temperature == building_update_no_temperature)
            continue;
        sum += item->temperature;
        ++counted;
    }
    if (counted > 0) {
        const int32_t average = static_cast<int32_t>(sum / counted);
        for (const building_contained_item &entry : actual->contained_items)
            if (entry.item)
                item_set_temperature(*entry.item, average);
    }
    heat_contents(building,
                  get_tile_ambient_temperature(building_update_i16(building.centre_x),
                                               building_update_i16(building.centre_y), building_update_i16(building.z)),
                  0, 0);
}

void heat_contents(buildingst &building, int32_t temperature, int32_t a, int32_t b) {
    auto *actual = dynamic_cast<building_actualst *>(&building);
    if (!actual || !building_update_temperature_on())
        return;
    const auto target = static_cast<uint16_t>(std::clamp(temperature, 0, 60000));
    for (size_t i = actual->contained_items.size(); i-- > 0;) {
        if (building.flags & building_flag_removed)
            return;
        if (i < actual->contained_items.size() && actual->contained_items[i].item)
            item_update_temperature(*actual->contained_items[i].item, target, true, true, a != 0, b);
    }
}

void buildings_update_all() {
    building_handlerst &handler = *world.buildings;
    const bool colony = game_mode == 0;

    if (colony) {
        for (itemst *item : items_new_on_ground)
            if (item) {
                item->haul_request_delay = 0;
                item->haul_request_backoff = 0;
                item_request_hauling(*item);
            }
        items_new_on_ground.clear();
    }

    // The map re-checks of what a removed building may have held up.
    if (handler.bridge_flag) {
        handler.bridge_flag = false;
        world.check_bridge_support();
    }
    if (handler.machine_flag) {
        handler.machine_flag = false;
        world.check_machine_support();
    }

    const auto &active = handler.lists[building_list::active_buildings];
    const bool unit_tick = calendar_year_tick % 100 == 0;
    size_t index = active.size();
    while (index > 0) {
        buildingst *b = active[index - 1];
        const int32_t id = b->id;
        if (colony) {
            if (static_cast<uint32_t>(b->age) < building_update_age_limit &&
                b->get_build_stage() == b->get_max_build_stage())
                ++b->age;
            if (unit_tick)
                for (size_t e = b->unit_entries.size(); e-- > 0;)
                    if (--b->unit_entries[e].countdown <= 0)
                        b->unit_entries.erase(b->unit_entries.begin() + static_cast<std::ptrdiff_t>(e));
        }
        b->flags |= building_flag_updating;
        if (!(b->flags & building_flag_removed)) {
            wet_contents_in_rain(*b);
            if (!(b->flags & building_flag_removed))
                update_contents(*b);
            if (!(b->flags & building_flag_removed))
                equalize_contents_temperature(*b);
            if (!(b->flags & building_flag_removed))
                b->update_tick();
        }
        b->flags &= ~building_flag_updating;
        if (b->flags & building_flag_removed) {
            const auto &all = handler.all_buildings;
            for (size_t i = all.size(); i-- > 0;)
                if (all[i].get() == b) {
                    handler.delete_building(b);
                    buildings_changed_flag = true;
                    building_unpowered_check_flag = true;
                    building_map_recheck_flag = true;
                    break;
                }
        }
        // Usually nothing moved: the building is still where it was.
        if (index - 1 < active.size() && active[index - 1] == b)
            --index;
        else
            index = building_update_next_index(active, id);
    }

    // 4. The machines' own tick comes with the machine code.

    if (calendar_year_tick % 8400 == 0)
        building_update_wear_refuse();

    if (colony)
        for (colony_locationst &location : colony_locations) {
            if (!location.flags.empty() && (location.flags[0] & 0x0Bu))
                continue;
            if (!location.stock)
                continue;
            if (--location.stock->countdown <= 0) {
                location_recount(*location.stock, location.id);
                location.stock->countdown = 100;
            }
        }
}

void item_set_temperature(itemst &item, int32_t temperature) {
    // 60001 (none) sets nothing; anything else out of range is held to the scale.
    const auto value = static_cast<uint16_t>(
        temperature == building_update_no_temperature ? temperature : std::clamp(temperature, 0, 60000));
    item_set_temperature(item, value, true, true);
}

void item_relocate_with_contents(itemst &item, int16_t x, int16_t y, int16_t z) {
    item.x = x;
    item.y = y;
    item.z = z;
}

int32_t item_find_outermost_holder(const itemst &item) {
    const itemst *at = &item;
    for (int32_t depth = 0; at && depth < 100; ++depth) {
        const itemst *up = nullptr;
        for (const auto &ref : at->general_refs) {
            if (!ref)
                continue;
            if (ref->get_type() == 18) // held by a unit
                return 1;
            if (ref->get_type() == 11) // inside another item
                up = world.items.find(ref->get_id());
        }
        at = up;
    }
    return 0;
}

void location_recount(location_stockst &, int32_t) {
    ++location_recount_calls;
}
