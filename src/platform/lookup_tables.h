#pragma once
// Distance and angle tables filled once at start-up and read by the game code.

#include <array>
#include <cstdint>

// Whole-tile distance from the centre (26, 26) of a 53 x 53 square: each
// coordinate off the centre is pushed a quarter tile further out first.
inline constexpr int32_t centre_distance_size = 53;
inline constexpr int32_t centre_distance_mid = 26;
extern std::array<std::array<int16_t, centre_distance_size>, centre_distance_size> centre_distance_table;

// 40 points on a circle of radius 10, a step of 0.157 radians apart (x cosine, y sine).
struct circle_offsetst {
    int32_t x = 0;
    int32_t y = 0;
};
inline constexpr int32_t circle_offset_count = 40;
extern std::array<circle_offsetst, circle_offset_count> circle_offset_table;

// 100 x the cosine of each whole degree 0-180.
extern std::array<double, 181> degree_cosine_table;

// Length of the hypotenuse for legs 0-10.
extern std::array<std::array<double, 11>, 11> hypotenuse_table;

// Fills all four tables (in the order above).
void lookup_tables_build();
