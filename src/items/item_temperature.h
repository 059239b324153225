#pragma once
// Item temperature: heat exchange of a (temperature, fraction) pair, items
// warming and cooling toward their squares and their contents, catching fire,
// burning, heat and cold damage, melting, boiling and freezing.
//
// Temperatures run 0-60000; 60001 is none. Nothing changes while the
// TEMPERATURE option is off.

#include <cstdint>

#include "units/heat_change.h"

struct itemst;
struct local_blockst;

// Whether temperature is simulated (the TEMPERATURE option of d_init).
bool item_temperature_simulated();

// Adds heat to the pair: specific heat 60001 holds still, 0 or 1 adds the heat
// plainly (clamped, fraction 0); otherwise the total heat content is shared
// out again, the remainder kept as the fraction. Sums are 64-bit.
inline void temperature_add_heat(uint16_t &temperature, uint16_t &fraction, int32_t heat, uint16_t specific_heat) {
    heat_change(temperature, fraction, heat, specific_heat);
}
// One step toward the target: heat (target - temperature) x rate; false when
// within 1 of the target or no heat flows. Inline: the per-item steps return
// here for most items, at their target.
inline bool temperature_move_toward(uint16_t &temperature, uint16_t &fraction, uint16_t target, uint16_t specific_heat,
                                    int32_t rate) {
    const int32_t difference = int32_t{target} - int32_t{temperature};
    if (difference >= -1 && difference <= 1)
        return false;
    const int64_t heat = int64_t{difference} * rate;
    if (heat == 0)
        return false;
    heat_change(temperature, fraction,
                static_cast<int32_t>(heat < INT32_MIN   ? INT32_MIN
                                     : heat > INT32_MAX ? INT32_MAX
                                                        : heat),
                specific_heat);
    return true;
}

// Each operation below does nothing (false) for an item without the actual
// layer. "Changed" results are ORed together by callers to keep blocks active.

// One step toward the target unless the item has a fixed temperature.
bool item_adjust_temperature(itemst &item, uint16_t target, int32_t rate);
// Sets the item (self) and everything it holds (contents: items, and units
// through their own operation) to the value, or to the item's fixed
// temperature; 60001 sets nothing. A set item's once-per-tick mark is cleared.
void item_set_temperature(itemst &item, uint16_t value, bool self, bool contents);
void item_set_temperature_from_square(itemst &item, int16_t x, int16_t y, int16_t z, bool self, bool contents);
void item_set_temperature_from_surroundings(itemst &item, bool self, bool contents);
// Moves the contents of a container toward the target and, once per tick,
// toward their average; then the item itself (self), at most once per tick
// with once_per_tick, which also runs the heat effects.
bool item_update_temperature(itemst &item, uint16_t target, bool self, bool contents, bool once_per_tick,
                             int32_t rate);
// The same with the temperature of the item's square (10050 off the map).
bool item_update_temperature_from_surroundings(itemst &item, bool self, bool contents, bool once_per_tick,
                                              int32_t rate);
// A heat source at this temperature sets a dry item alight; its own
// temperature does not change.
void item_ignite_if_hot_enough(itemst &item, uint16_t temperature);
// Damage, ignition, burning, melting and boiling after a temperature change;
// true when anything happened (the item may be gone: check `removed`).
bool item_update_heat_effects(itemst &item);
// Heat and cold damage as wear; true when damaged or destroyed.
bool item_apply_temperature_damage(itemst &item);
// Boiling away, melting into a liquid (onto the holder's body part when worn)
// or, for liquids, freezing into a glob; true when the item was replaced or
// removed.
bool item_update_melting_and_boiling(itemst &item);

// The per-tick step of one item of a temperature-active block: weather,
// contaminants, then temperature toward the square (once per tick, rate 1).
// True when anything changed, so the block stays active.
bool item_temperature_block_step(itemst &item);
// item_temperature_block_step for every item of the block's list, last to
// first; true when any of them changed.
bool item_temperature_block_pass(local_blockst &block);

// Finds the items of a block's id list walked last to first. The list is
// sorted, so each id lies a little below the one found before it in
// worldst::items; the walk starts there. Any id order gives the right answer.
struct item_block_id_walkst {
    int64_t at = -1; // the slot in worldst::items of the item found last, or -1
    itemst *find(int32_t id);
};
