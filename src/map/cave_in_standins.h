#pragma once
// Least forms of the services that tile temperatures, cave-ins and thrown
// square contents call but other code owns. Each carries the name the owner
// will give it; a seam left null does nothing, so a test can watch the calls.

#include <cstdint>
#include <string>

struct unitst;
struct itemst;
struct buildingst;

// worldst::square_support_class of the loaded world: -1 nothing to carry, 0
// carries weight upward, 1 a floor that holds only itself.
int32_t square_support_class(int16_t x, int16_t y, int16_t z);
// Stand-in: worldst::square_base_is_firm of the legends code replaces this:
// false for tile types 35, 260 and 263, looking under ice at the stored type
// and under a construction at the type it replaced.
bool square_material_holds(int16_t x, int16_t y, int16_t z);
// worldst::check_construction_square of the loaded world: 0 fine, 6 blocked,
// 12 a building there, 14 too close to the edge.
int32_t check_construction_square(int16_t x, int16_t y, int16_t z, bool hidden_ok);

// worldst::crush_square_contents of the loaded world; a test may watch the
// crushing through the seam instead.
extern void (*crush_square_contents_seam)(int16_t x, int16_t y, int16_t z, int32_t death_cause);
void crush_square_contents(int16_t x, int16_t y, int16_t z, int32_t death_cause);
// Stand-in: the world tick's item_new_by_type replaces this seam (a construction
// handing back what it was built of).
extern void (*item_new_by_type_seam)(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index,
                                     int16_t x, int16_t y, int16_t z);
// Stand-in: worldst::get_wetness_at of the world tick replaces this seam
// (1 wet, 2 rained on, 3 dry); null answers 3.
extern int32_t (*square_wetness_seam)(int16_t x, int16_t y, int16_t z);
// Stand-in: worldst::add_mist_at of the world tick replaces this seam.
extern void (*add_mist_seam)(int16_t x, int16_t y, int16_t z, int16_t kind, int16_t density);
// Stand-in: the world tick's reveal flood (kind 1, radius 60) replaces this seam.
extern void (*reveal_flood_seam)(int16_t x, int16_t y, int16_t z);
// The item step of the block item pass: the item code's own by default (the
// pass then takes each block whole); tests may put theirs. True when the item
// changed. Null: items never change.
extern bool (*item_temperature_step_seam)(itemst &item);
// Stand-in: the item code's release of an item enclosed in ice (operations 99,
// 98, 97 and flag 0x800) replaces this seam.
extern void (*item_release_from_ice_seam)(itemst &item, int16_t x, int16_t y, int16_t z);
// Stand-in: the flow code's water and magma mists, dust and density resets
// replace this seam: kind 1 water mist, 4 magma mist (density added, at most
// 100), -1 every flow on the square to density 0.
extern void (*square_flow_seam)(int16_t x, int16_t y, int16_t z, int16_t kind, int16_t density);
// Stand-in: the colony's job list replaces this seam: deletes the jobs of
// types 2, 10 and 227 at the square.
extern void (*delete_dig_jobs_at_seam)(int16_t x, int16_t y, int16_t z);
// Stand-in: the world tick's flood update (1, 60) from a square replaces this seam.
extern void (*flood_update_seam)(int16_t x, int16_t y, int16_t z);
// Stand-in: the world tick's map-changed mark replaces this seam.
extern void (*map_changed_seam)();

// Stand-in: the connectivity removal notice of the liquid code replaces this;
// it asks for a full recomputation.
void map_connectivity_note_removed(int16_t x, int16_t y, int16_t z);

