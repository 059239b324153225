#pragma once
// Drawing buildings into the map view, and the view state it reads.

#include <cstdint>

struct buildingst;
struct building_bridgest;
struct map_viewportst;

// Stand-in: the colony side menu's state (its mode, the selected building and
// zone); the colony interface's side-menu record replaces it.
struct colony_side_menu_statest {
    int32_t mode = 0;
    const buildingst *selected_building = nullptr;
    const buildingst *selected_zone = nullptr;
};
extern colony_side_menu_statest colony_side_menu_state;

// Stand-in: the view code's test that a map square is on screen replaces this;
// the view's level, and columns and rows from its origin within its screen
// bounds.
bool map_viewport_contains(const map_viewportst &view, int32_t x, int32_t y, int32_t z);

// Paints the building's tiles for the view's level onto the screen grid.
void building_draw_into_view(const buildingst &building, const map_viewportst &view);

// Sets bridge flag 0x10 when a square of the ring around the bridge (corners
// left out) holds anything but open space, a ramp top or a floor-like tile
// (types 1, 32, 35, 42); clears it otherwise. Squares off the map count as open.
void bridge_check_support(building_bridgest &bridge);
