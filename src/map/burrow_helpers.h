#pragma once
// Picking a square of a burrow, and the small colony-view helpers that
// announcements, invasions and the status key call.

#include <cstdint>

#include "platform/viewscreen.h"

struct burrowst;
struct unitst;

// A random square of the burrow that the unit can reach and stand on; the
// outputs are written only on success. At most 10 tries.
bool pick_random_burrow_tile(const burrowst &burrow, const unitst &unit, int16_t &out_x, int16_t &out_y,
                             int16_t &out_z);

// 0 to 5.
int32_t random_below_six();

// Stand-in: the colony screen's menu, selection, cursor, view and pause
// state, until the colony screen brings its own record.
struct colony_view_statest {
    int16_t side_menu_mode = 0; // 0: the plain map view
    int32_t selection[2] = {-1, -1};
    int32_t mark_x[2] = {-30000, -30000}; // pending selection marks; -30000 none
    int32_t mark_y[2] = {-30000, -30000};
    int32_t mark_z[2] = {-30000, -30000};
    int32_t cursor_x = -30000; // -30000 hidden
    int32_t cursor_y = -30000;
    int32_t cursor_z = -30000;
    int32_t view_x = 0, view_y = 0, view_z = 0; // north-west corner of the view and its level
    int32_t view_width = 80, view_height = 25;  // in squares
    uint8_t paused = 0;
};
extern colony_view_statest colony_view_state;

// Stand-in: the interface's hold-back after a recentre, until the interface
// record brings these two fields.
struct interface_recenter_statest {
    uint32_t last_recenter_tick = 0;
    int32_t hold_back_ms = 0;
};
extern interface_recenter_statest interface_recenter_state;

// Stand-in: the colony screen's view clamp (mode 1 follows the cursor);
// the colony screen replaces it. Moves the view in steps of 10 until the
// cursor lies inside, takes the cursor's level and keeps the view on the map.
void clamp_map_view(int32_t mode);

// Back to the plain colony map, optionally paused, with (x, y, z) in view (x
// -30000: no position). Nothing outside colony play.
void recenter_colony_view(int16_t x, int16_t y, int16_t z, uint8_t pause);

// Stand-in: the colony's overall status screen, until the status screens
// bring it; it shows and takes nothing yet.
class viewscreen_overallstatusst : public viewscreenst {};

// Opens the overall status screen at the top of the stack and returns it.
viewscreen_overallstatusst *open_overall_status_screen();
