#pragma once
// Whether a unit can get to where a building's job is done, and which
// buildings a lever may still be linked to.

#include <cstdint>
#include <vector>

struct buildingst;
struct jobst;
struct unitst;

bool building_job_reachable(const buildingst &building, const unitst &unit, const jobst &job);

// Stand-in: the colony screen's lever link-target choice keeps this list;
// until it does, the candidates are kept here.
extern std::vector<buildingst *> lever_link_candidates;

// Fills lever_link_candidates with the complete, working buildings of the
// type that the lever does not drive yet and no pending link job names.
void building_list_link_targets(buildingst &lever, int32_t building_type);
// A part in the building names the lever as its trigger, or one of the
// lever's link jobs already targets the building.
bool building_is_linked_to(const buildingst &building, const buildingst &lever);
// The building's first part is blocked (flag 0x20000, or its tile hidden).
bool building_first_part_blocked(const buildingst &building);
