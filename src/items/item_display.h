#pragma once
// How an item is drawn: its code page 437 character and the screen colours
// (foreground, background, brightness) the next character drawn takes.

#include <cstdint>

struct itemst;

// The character of an item of that kind; 63 for a type outside 0-90.
uint8_t item_type_display_tile(int16_t item_type, int16_t subtype, int16_t mat_type, int32_t mat_index,
                               uint32_t item_flags);
// The character of this item: corpses and plant growths by their creature or
// growth, everything else by its kind.
uint8_t item_get_display_tile(const itemst &item);

// Sets the screen's current colours for the item drawn on the background.
void item_set_display_color(const itemst &item, uint8_t background);
// The colour of a glaze or a dyed thread among a made item's improvements
// (the first in the list wins); false, colours untouched, when none gives one.
bool item_set_color_from_improvement(const itemst &item, uint8_t background);

// Stand-in: the front end's colour of a material in a matter state replaces
// this; until then the material's display colour on the background.
void get_material_state_color(int16_t mat_type, int32_t mat_index, int16_t state, uint8_t background);
