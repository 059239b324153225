#pragma once
// What the buildings that keep or catch creatures do each tick: hives, nest
// boxes, cages, chains and animal traps.

#include <cstdint>

struct buildingst;
struct itemst;
struct unitst;

// The trap's redraws of a vermin candidate whose frequency fails its roll
// stop here; the last drawn candidate stands.
inline constexpr int32_t animal_trap_redraw_cap = 1000;

// A nine-square patch around the hive's centre is open and lit.
bool hive_site_is_lit(const buildingst &hive);
// The hives of the world holding a live colony of the race.
int32_t hive_count_with_race(int32_t race);

// Stand-in: job_item_search_first of the job code replaces this seam: a free
// item of the type (a liquid container tool when tool_use is not -1) near
// the building, with the search flag word; null finds nothing.
extern itemst *(*job_item_search_first_seam)(const buildingst &building, int16_t item_type, int16_t tool_use,
                                             int32_t search_flags);
// Stand-in: unitst::has_matching_preference of the unit code replaces this
// seam (kind 1 likes, 3 dislikes the race); by default it reads the current
// mind's preferences of that type naming the race.
extern bool (*unit_has_matching_preference_seam)(const unitst &unit, int32_t kind, int32_t race);
// Stand-in: the unit code's birth steps (appearance genes from the parents,
// the lifespan, a name, the historical figure and its family links) replace
// this seam; null leaves the hatchling without them.
extern void (*hatchling_birth_records_seam)(unitst &hatchling, itemst &egg, unitst *mother);
