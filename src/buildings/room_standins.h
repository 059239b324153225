#pragma once
// What the room code needs from the colony, units, items and map tiles that
// is not built yet. Each entry says what replaces it.

#include <cstdint>
#include <vector>

struct buildingst;
struct itemst;
struct unitst;

// Stand-in: the colony state's room records (room-assignment switch, room
// groups, pending room tiles, the colony flag word, parties and activity
// records) until the colony code brings them into colony_statest.
struct colony_room_groupst {
    std::vector<buildingst *> rooms; // borrowed
    int32_t value = 0;
};
struct colony_partyst {
    buildingst *building = nullptr; // borrowed
};
struct colony_activity_recordst {
    int32_t id = -1;
    uint16_t flags = 0;
    buildingst *building = nullptr; // borrowed
};
struct colony_room_statest {
    uint8_t room_assignment = 0;
    std::vector<colony_room_groupst> groups;
    std::vector<int16_t> pending_x, pending_y;
    int32_t flags = 0; // 0x1000: room links changed
    std::vector<colony_partyst> parties;
    std::vector<colony_activity_recordst> activities;
    std::vector<int32_t> building_ids; // the colony's own list of building ids
};
extern colony_room_statest colony_rooms;

int32_t colony_room_group_of(const buildingst &building);
void colony_room_group_recompute(colony_room_groupst &group);
void colony_remove_room_group(int32_t index);
// Stand-in: adds a group holding the room with its value; the colony code
// also unassigns the owner and clears a barracks bed's squad links.
void colony_add_room_group(buildingst &building);
void colony_remove_party(int32_t index);
// Stand-in: the colony's location lists are not built yet; nothing to rebuild.
void colony_rebuild_location_lists();

// Stand-in: the item code's value (no entity, no buyer) replaces it; here
// the value of the item's material.
int32_t item_value(const itemst &item);
// Stand-in: units keep no preference records the room code can read yet;
// the unit code replaces both (they answer 0 and false).
int32_t unit_preference_value_of_item(const unitst &unit, const itemst &item);
bool unit_has_matching_preference(const unitst &unit, int16_t mat_type, int32_t mat_index);
// Stand-in: the tile finish class of the map code (1: a finished floor or
// wall) replaces it; every tile reads unfinished.
int32_t tile_finish_class(int16_t x, int16_t y, int16_t z);
// Stand-in: the map code's tile material replaces it; no tile has a
// material record yet (false).
bool describe_tile_material(int16_t x, int16_t y, int16_t z, int16_t &mat_type, int32_t &mat_index);
// Takes the building off the unit's owned list.
void unit_remove_owned_building(unitst &unit, const buildingst &building);
