#pragma once
// Linked mechanisms: what a lever or pressure plate does to the buildings it
// drives, the opening and closing of doors, hatches, floodgates, grates and
// bars with their map changes, and what the adventurer sees or hears of it.
// The trigger_link and open/close members are declared with their classes.

#include <cstdint>
#include <vector>

struct buildingst;
struct unitst;

// The announcement type of mechanism noises and its 16-bit context value.
inline constexpr int16_t building_link_announcement_type = 177;
inline constexpr int16_t building_link_announcement_context = 2000;
// Map event kind and strength of a building at work.
inline constexpr int32_t building_link_event_kind = 3;
inline constexpr int32_t building_link_event_strength = 100;

// Tells the adventurer (first unit in play) of the building opening or
// closing: "The <name><verb>" when its square is in view, else a grinding
// heard nearby, at a distance or neither. Adventure play only, type 177
// enabled for adventure, within 26 squares in x and y. verb: " opens." ...
void building_link_announce(const buildingst &building, const char *verb);

// Records the building's noise at its centre in the map event ring.
void building_link_record_event(const buildingst &building);

// Game-mode split of a limit: the colony value, or the adventure value in
// adventure play.
int32_t building_link_limit(int32_t colony, int32_t adventure);

// Stand-in: the adventure screen's redraw request replaces this flag.
extern bool adventure_redraw_flag;

// Stand-in: the flow code's block flow list replaces this seam. mode 0: the
// flows at the square not already marked are deleted (a floodgate closing);
// mode 1: every flow there is marked ended and its block noted. Null does
// nothing.
extern void (*building_link_flows_at_seam)(int16_t x, int16_t y, int16_t z, int32_t mode);
// Stand-in: the vermin code's crushing (remains item and blood of each group
// on the square, its carried item dropped, the group unregistered and deleted)
// replaces this seam; null does nothing.
extern void (*building_link_crush_vermin_seam)(int16_t x, int16_t y, int16_t z);

// The units in play standing or lying on the square (big units reach over
// from the next square), in the order of the units in play. The index by
// square finds them; should it know nobody there, the list is walked.
void building_link_units_on(std::vector<unitst *> &out, int16_t x, int16_t y, int16_t z);

// Takes a building out of the world from inside its own update: while the
// per-tick pass runs it, the building is only marked removed and the pass
// deletes it afterwards; otherwise it goes at once.
// The building removes itself; during its own update the delete waits for
// the tick driver.
void building_link_remove(buildingst &building);
