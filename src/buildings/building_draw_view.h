#pragma once
// Drawing buildings into the map view, and the view state it reads.

#include <cstdint>
#include <vector>

struct buildingst;
struct building_bridgest;
struct map_viewportst;

// Stand-in: the colony side menu's state (its mode, the selected building and
// zone); the colony interface's side-menu record replaces it.
struct colony_side_menu_statest {
    int32_t mode = 0;
    const buildingst *selected_building = nullptr;
    const buildingst *selected_zone = nullptr;
    // A lever's choice of the building to link: its state letter, the
    // candidates and the one under the cursor.
    bool link_choice_active = false;
    char link_choice_state = 0;
    std::vector<const buildingst *> link_candidates; // borrowed
    int32_t link_candidate_index = 0;
    uint8_t selection_lost = 0; // the selected building went away
};
extern colony_side_menu_statest colony_side_menu_state;

// Stand-in: the view code's test that a map square is on screen replaces this;
// the view's level, and columns and rows from its origin within its screen
// bounds.
bool map_viewport_contains(const map_viewportst &view, int32_t x, int32_t y, int32_t z);

// Stand-in: the view code's clip test replaces this; whether the box x1..x2,
// y1..y2 on levels z1..z2 shares a square with the view's screen rectangle on
// its level.
bool map_viewport_clip(const map_viewportst &view, int32_t x1, int32_t x2, int32_t y1, int32_t y2, int32_t z1,
                       int32_t z2);

// Stand-in: the adventure interface's mode word replaces it; while it is 46
// buildings drawn are not remembered in the map.
extern int32_t adventure_mode_word;
// Stand-in: worldst::spatter_colour_at of the map code replaces it: sets the
// screen's foreground to the square's spatter colour; finds none yet.
bool spatter_colour_at(int32_t x, int32_t y, int32_t z);

// Paints the building's tiles for the view's level onto the screen grid.
void building_draw_into_view(const buildingst &building, const map_viewportst &view);

// Sets bridge flag 0x10 when a square of the ring around the bridge (corners
// left out) holds anything but open space, a ramp top or a floor-like tile
// (types 1, 32, 35, 42); clears it otherwise. Squares off the map count as open.
void bridge_check_support(building_bridgest &bridge);

// Floods out from the building's footprint through the squares a walker can
// reach, writing each square's flood mark as the base plus its step distance
// (0 on the footprint). Returns the base. Stops adding squares beyond a
// frontier of 120,000 and logs the overflow once.
int32_t building_level_map(const buildingst &building);
