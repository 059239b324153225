#pragma once
// A hold between two units in a fight: an entry on each side, links on the
// items involved, spoiled attacks of the held part and shared coatings.

#include <cstddef>
#include <cstdint>
#include <vector>

struct itemst;
struct unitst;

inline constexpr int16_t unit_grip_kind_grab = 1;
inline constexpr int32_t unit_grip_item_link = 14;
inline constexpr int32_t unit_grip_text_attacks_spoiled = 34;
inline constexpr std::size_t unit_grip_text_limit = 100;

// Records the hold on both units; either item may be null. Nothing happens
// when either unit is missing.
void unit_make_grip(unitst *holder, int16_t holder_part, itemst *holder_item, unitst *held, int16_t held_part,
                    itemst *held_item, int16_t kind);

// Stand-in: the strike's combat report buffer of the combat code replaces
// this list of event kinds (at most unit_grip_text_limit per strike).
std::vector<int32_t> &combat_report_buffer_standin();
