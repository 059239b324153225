#pragma once
// The labour that trains a skill.

#include <cstdint>

// Labour number 0-93, or -1 when the skill has none.
int32_t skill_to_labor(int16_t skill);
