#pragma once
// Least forms of what item temperature and contaminants call but other code
// owns. Each names the operation that replaces it; the hooks let a test watch
// the calls (an empty hook gives the behaviour written beside it).

#include <cstdint>
#include <functional>

struct itemst;
struct unitst;

// Stand-in: the world tick's frame counter replaces this; it counts ticks and
// goes back to 0 past 1,999,999,999, when every item's temperature tick is reset
// (item_temperature_reset_frame_counter).
extern int32_t world_frame_counter;
void item_temperature_reset_frame_counter();
// One tick on: past 1,999,999,999 the counter starts again at 0.
void world_frame_counter_advance();

struct item_physics_hooksst {
    // worldst::heat_squares_around; empty: the square and its eight neighbours
    // go a quarter of the way (plus 1) toward the temperature when colder.
    std::function<void(int16_t x, int16_t y, int16_t z, uint16_t centre, uint16_t neighbour)> heat_squares_around;
    // worldst::add_smoke_at; empty: nothing.
    std::function<void(int16_t x, int16_t y, int16_t z, int32_t density)> add_smoke_at;
    // worldst::add_material_vapor_at; empty: nothing.
    std::function<void(int16_t mat_type, int32_t mat_index, int16_t x, int16_t y, int16_t z, int32_t density)>
        add_material_vapor_at;
    // unitst::set_temperature (value, true, true, true); empty: every body part
    // temperature takes the value.
    std::function<void(unitst &, uint16_t value)> unit_set_temperature;
    // unitst::add_contaminant_to_body_part; empty: unitst::add_contaminant on the part.
    std::function<void(unitst &, int16_t mat_type, int32_t mat_index, int16_t state, uint16_t temperature,
                       int32_t amount, int16_t body_part)>
        unit_add_contaminant_to_body_part;
    // unitst::add_spatter; empty: unitst::add_contaminant with the layer flags.
    std::function<void(unitst &, int16_t mat_type, int32_t mat_index, int16_t state, uint16_t temperature,
                       int32_t amount, int16_t body_part, int16_t layer_flags, int32_t source)>
        unit_add_spatter;
};
extern item_physics_hooksst item_physics_hooks;

void heat_squares_around_standin(int16_t x, int16_t y, int16_t z, uint16_t centre, uint16_t neighbour);
void add_smoke_at_standin(int16_t x, int16_t y, int16_t z, int32_t density);
void add_material_vapor_at_standin(int16_t mat_type, int32_t mat_index, int16_t x, int16_t y, int16_t z,
                                   int32_t density);
void unit_set_temperature_standin(unitst &unit, uint16_t value);
void unit_add_contaminant_to_body_part_standin(unitst &unit, int16_t mat_type, int32_t mat_index, int16_t state,
                                               uint16_t temperature, int32_t amount, int16_t body_part);
void unit_add_spatter_standin(unitst &unit, int16_t mat_type, int32_t mat_index, int16_t state, uint16_t temperature,
                              int32_t amount, int16_t body_part, int16_t layer_flags, int32_t source);
