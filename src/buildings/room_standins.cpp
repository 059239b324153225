#include "buildings/room_standins.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/room.h"
#include "items/item.h"
#include "platform/dinit_options.h"
#include "raws/vocabulary/resource_choice.h"
#include "units/unit.h"

colony_room_statest colony_rooms;

int32_t colony_room_group_of(const buildingst &building) {
    for (size_t i = 0; i < colony_rooms.groups.size(); ++i) {
        const auto &rooms = colony_rooms.groups[i].rooms;
        if (std::find(rooms.begin(), rooms.end(), &building) != rooms.end())
            return static_cast<int32_t>(i);
    }
    return -1;
}

void colony_room_group_recompute(colony_room_groupst &group) {
    group.value = 0;
    const int32_t bit = DINIT_GAME_FLAG_ZERO_RENT;
    if (dinit_options.game_flags[bit / 8] & (1u << (bit % 8)))
        return;
    for (const buildingst *room : group.rooms)
        if (room)
            group.value += get_room_value(*room, nullptr);
}

void colony_remove_room_group(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(colony_rooms.groups.size()))
        colony_rooms.groups.erase(colony_rooms.groups.begin() + index);
}

void colony_add_room_group(buildingst &building) {
    colony_room_groupst group;
    group.rooms.push_back(&building);
    colony_room_group_recompute(group);
    colony_rooms.groups.push_back(std::move(group));
}

void colony_remove_party(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(colony_rooms.parties.size()))
        colony_rooms.parties.erase(colony_rooms.parties.begin() + index);
}

void colony_rebuild_location_lists() {}

int32_t item_value(const itemst &item) {
    return material_value_of(item.get_material_type(), item.get_material_index());
}

int32_t unit_preference_value_of_item(const unitst &, const itemst &) {
    return 0;
}

bool unit_has_matching_preference(const unitst &, int16_t, int32_t) {
    return false;
}

int32_t tile_finish_class(int16_t, int16_t, int16_t) {
    return 0;
}

bool describe_tile_material(int16_t, int16_t, int16_t, int16_t &, int32_t &) {
    return false;
}

void unit_remove_owned_building(unitst &unit, const buildingst &building) {
    std::erase(unit.owned_buildings, &building);
}
