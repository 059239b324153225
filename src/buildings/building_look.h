#pragma once
// How buildings look: type and building names, the colours they are drawn
// in, and the tile grid they paint themselves into for the map view.

#include <array>
#include <cstdint>
#include <string>

struct buildingst;
struct itemst;
struct unitst;

// ---- Names (building_names.cpp)

// The generic name of a building type; empty for a type outside 0-52. race is
// read by the craftsman's workshop, custom_id by custom workshops and furnaces.
void building_type_name(std::string &out, int32_t type, int32_t subtype, int32_t race, int32_t custom_id);
// The owner of the body (a figure's "Name's "), the material's prefix and its
// solid adjective; "unknown material" when the material does not exist.
void building_material_phrase(std::string &out, int16_t mat_type, int32_t mat_index);
// Prints the clutter tag of a workshop or furnace at the screen cursor.
void draw_clutter_marker(int32_t level);

// ---- Material colours (building_colours.cpp)

// Stand-in: worldst::get_material_basic_color replaces this; the material's
// BASIC_COLOR (foreground, bright), (7, 0) for a material not found.
std::array<int16_t, 2> get_material_basic_color(int16_t mat_type, int32_t mat_index);
// The basic colour over the background, bright forced on when the background
// equals the foreground.
void material_set_draw_color(int16_t mat_type, int32_t mat_index, uint8_t background);
// BUILD_COLOR of inorganic, creature, figure and plant materials; the basic
// colour over black (bright forced on for black) for the rest.
void material_set_build_color(int16_t mat_type, int32_t mat_index);

// ---- The drawing grid (building_draw.cpp)

struct building_drawbufferst {
    // Indexed [x][y] from the rectangle's top-left corner; 32 shows nothing.
    uint8_t tile[31][31]{};
    uint8_t fore[31][31]{};
    uint8_t back[31][31]{};
    uint8_t bright[31][31]{};
    int16_t x1 = 0;
    int16_t x2 = 0;
    int16_t y1 = 0;
    int16_t y2 = 0;
};

// Stand-in: the map view record's two clocks, set at the start of each frame;
// the view code replaces them. The millisecond clock, and the animation step
// 0-10,079.
extern uint32_t viewport_frame_ms;
extern int32_t viewport_anim_step;

// The code page 437 character showing the same line, corner or arrow turned:
// kind 0 a quarter turn clockwise, 2 counter-clockwise, 3 a half turn.
// Anything without a turned form comes back unchanged.
uint8_t rotate_glyph(uint8_t c, int32_t kind);

// The animation phase 0-5 of the building's power network; 0 without one.
int32_t building_machine_phase(const buildingst &building);

// ---- Services of other areas

// Stand-in: the item classes' tile, colour and water answers
// (`itemst::get_tile`, `itemst::set_draw_color`, `item_holds_water`) and the
// unit's look (`unitst::get_display_char`, `unit_display_tile`,
// `unitst::recompute_body_part_flags`) replace these hooks. Until then an item
// draws as character 7 in its material's colour and holds no water; a unit
// is '@' in white.
struct building_look_hooksst {
    uint8_t (*item_get_tile)(const itemst &item) = nullptr;
    // Sets the screen's current colours.
    void (*item_set_draw_color)(const itemst &item, uint8_t background) = nullptr;
    bool (*item_holds_water)(const itemst &item) = nullptr;
    uint8_t (*unit_get_display_char)(const unitst &unit) = nullptr;
    // Sets the screen's current colours.
    void (*unit_display_tile)(const unitst &unit) = nullptr;
    void (*unit_recompute_body_part_flags)(unitst &unit) = nullptr;
    // The millisecond clock the gem window reads.
    uint32_t (*tick_count)() = nullptr;
};
extern building_look_hooksst building_look_hooks;
// The hooks as the program starts (tests restore them).
void building_look_hooks_reset();
