#pragma once
// The colony's running: the periodic pass that keeps building jobs linked and
// drops buildings that cannot be finished, the count of every item the colony
// makes (with the nobles' make-mandates it fulfils), soldiers' professions and
// their ranks, and the hand-over of a group when its leader goes.

#include <cstdint>

struct itemst;
struct mandatest;
struct unitst;

// The colony screen runs it every 100 ticks and whenever the request flag
// (colony_statest::job_upkeep_requested) is set; it clears that flag first.
void building_job_upkeep();

// Counts one made item; with count_for_mandates the make-mandates it fits
// count down, and a mandate done pleases its noble and ends.
void note_item_made(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index,
                    bool count_for_mandates);

// HAMMERMAN (75) to RECRUIT (97).
bool profession_is_military(int16_t profession);

// 0-3: masters 2, recruits 0, everybody else by the best of its fighting skills.
int32_t unit_military_rank(const unitst &unit);

// The unit's followers get the best-ranked of them as their new leader; the
// unit leaves its own group and drops its group lists.
void unit_pick_top_ranked_in_group(unitst &unit);

// The mandate's goods kind covers the item or anything it holds.
bool mandate_matches_item(const mandatest &mandate, const itemst &item);
