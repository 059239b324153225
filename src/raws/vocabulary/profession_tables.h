#pragma once
// What each of the 129 professions stands for: the labors it switches on and
// the skills a new unit of it starts with (a primary and a secondary list).

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int32_t profession_table_count = 129;
inline constexpr int32_t profession_labor_flag_count = 94;

// The world's copy of the skill lists, one pair per profession, filled once at
// start-up and read when a new unit's mind is made.
struct profession_skill_tablest {
    std::array<std::vector<int16_t>, profession_table_count> primary;
    std::array<std::vector<int16_t>, profession_table_count> secondary;
};

// Sets the profession's labor flags and touches no other; nothing outside 0-127.
void profession_labors(int16_t profession, uint8_t (&labors)[profession_labor_flag_count]);
// Appends (never empties) the profession's primary and secondary skills.
void profession_skill_lists(int16_t profession, std::vector<int16_t> &primary, std::vector<int16_t> &secondary);
// Fills both tables from empty, professions 0-128 in order.
void profession_skill_tables_fill(profession_skill_tablest &tables);
