#pragma once
// Taking a building out of the world: its tiles, rooms, jobs, links, units
// and contents, then the world lists; creature damage; buildings left off
// the map.

#include <cstdint>

struct buildingst;
struct stockpile_linksst;
struct unitst;

// Clears the building's tiles on the map (occupancy code 0 when cleared, 1
// when not), then refreshes the area.
void clear_footprint(buildingst &building, bool cleared);
// The class steps of a removal.
void building_clean_up_on_removal(buildingst &building, bool quiet, bool announce);
void building_drop_contents(buildingst &building, bool quiet, bool announce);
void building_refresh_area(buildingst &building);
// Building types whose removal changes which squares connect.
bool building_blocks_connectivity(int32_t type);
// Takes the building out of the link lists of its peers, then empties its own.
void stockpile_links_unlink(stockpile_linksst &links, const buildingst &building);
// A creature strikes the building; true when the building went.
bool building_take_damage(buildingst &building, unitst &unit);
// Deletes the buildings whose centre lies outside the loaded map.
void prune_buildings_off_map();

// Set when a door, bridge, floodgate, hatch, grate or bars leave: reachability
// and depot access start over.
extern bool reach_restart_flag;
