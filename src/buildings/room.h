#pragma once
// Rooms: furniture that owns an area of the map, the links between a room and
// the buildings inside it, and the values units and nobles read.

#include <cstdint>
#include <vector>

struct buildingst;
struct building_actualst;
struct unitst;

// Room-area bytes: edge tiles are on the box border or beside a tile outside.
namespace room_tile {
inline constexpr uint8_t inner_blocked = 1;
inline constexpr uint8_t edge_blocked = 2;
inline constexpr uint8_t inner_open = 3;
inline constexpr uint8_t edge_open = 4;
} // namespace room_tile

// The number of nonzero bytes of the room area (0 without one).
int32_t room_tile_count(const buildingst &building);

// Makes the building a room over the colony's pending room tiles.
void make_room(building_actualst &building);
// Takes the room away; keep_links leaves the building out of other rooms.
void unmake_room(building_actualst &building, bool keep_links);

// Links between rooms and the furniture in them, kept symmetric.
void unlink_from_rooms(buildingst &building);
void unlink_children(buildingst &room);
void building_link_children(buildingst &room);
void building_link_to_rooms(buildingst &building);

// Values; a unit, when given, adds what it likes.
int32_t get_base_value(const buildingst &building);
int32_t get_value(const buildingst &building, const unitst *unit);
// At least 1.
int32_t get_room_value(const buildingst &building, const unitst *unit);

// Cages (of metal) and chains in a room marked for justice, or inside one.
bool is_marked_room(const buildingst &building);
