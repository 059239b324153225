#pragma once
// The one way a unit on the local map dies, whatever killed it.

#include <cstdint>

struct unitst;
struct itemst;

// Options bit 0: the colony's forbid orders do not apply to this death.
inline constexpr int32_t unit_die_option_no_forbid = 0x1;

// Kills the unit with the death cause and answers the corpse it left, or
// null. destroy_body 1 destroys the corpse at once where that is allowed.
itemst *unit_die(unitst &unit, uint8_t destroy_body, int16_t cause, int32_t options);
