#pragma once
// Carrying out interaction effects on a unit on the map and on a figure off
// it: the effect classes' apply_to_unit and apply_to_histfig live in
// interaction_apply.cpp; these are the pieces they share.

#include <cstdint>

struct historical_figurest;
struct interaction_effect_syndromesst;
struct interactionst;
struct unitst;

// Gives the effect's syndromes that can affect the unit's race and caste.
void interaction_apply_give_syndromes(unitst &unit, const interaction_effect_syndromesst &effect);
// Records (interaction, effect) on the figure once and writes the lasting
// effects of its syndromes into the figure; nothing when already recorded.
void interaction_apply_record_on_figure(historical_figurest &figure, interactionst *interaction,
                                        interaction_effect_syndromesst &effect);
