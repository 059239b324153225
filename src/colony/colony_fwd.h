#pragma once
// Forward declarations of the colony records (military, trade, diplomacy), for
// headers that only pass them around.

#include <cstdint>

struct colony_statest;
struct squadst;
struct squad_positionst;
struct squad_orderst;
struct squad_uniform_specst;
struct squad_ammo_specst;
struct squad_ammunitionst;
struct squad_roomst;
struct squad_schedule_entryst;
struct squad_schedule_orderst;

// Uniform categories of a squad place.
inline constexpr int32_t squad_uniform_category_count = 7;
// Months of an alert's schedule.
inline constexpr int32_t squad_schedule_months = 12;
