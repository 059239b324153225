#pragma once
// Where an idle unit spends its time: candidate places gathered in stages,
// one idle option code picked at random, and the station set on a tile of a
// place of that kind.

#include <cstdint>
#include <vector>

struct buildingst;
struct unitst;

// Idle option codes.
inline constexpr int16_t idle_option_wagon = 0;
inline constexpr int16_t idle_option_random_tile = 1;
inline constexpr int16_t idle_option_bed = 2;
inline constexpr int16_t idle_option_common_place = 3;
inline constexpr int16_t idle_option_statue = 4;
inline constexpr int16_t idle_option_chain_cage = 5;
inline constexpr int16_t idle_option_zone = 6;
inline constexpr int16_t idle_option_location = 7;
inline constexpr int16_t idle_option_material_tile = 8;

// Station kinds the movement code reads.
inline constexpr int16_t idle_station_random_tile = 24;
inline constexpr int16_t idle_station_wagon = 25;
inline constexpr int16_t idle_station_building = 26;

inline constexpr int16_t idle_counter_location_stage = 69;

// The candidates gathered so far: parallel lists (a null building for codes
// 0, 1 and 8, which name no place).
struct idle_candidatesst {
    std::vector<buildingst *> places;
    std::vector<int16_t> codes;
    void add(buildingst *place, int16_t code) {
        places.push_back(place);
        codes.push_back(code);
    }
};

// Gathers the candidates without picking (stages 1-8); false when the unit
// keeps its station (no decision).
bool unit_gather_idle_candidates(unitst &unit, idle_candidatesst &out);
// Decides and sets the unit's station; the result means nothing.
int32_t unit_choose_idle_destination(unitst &unit, void *context);

// The burrows a building must lie in for the unit; null for no filter.
const std::vector<int32_t> *unit_idle_burrow_filter(const unitst &unit);

// Stand-ins of services the colony and unit code give later.
// The burrows of the colony's current alert (empty: none).
extern std::vector<int32_t> colony_alert_burrows;
// A citizen's other idle choice when no place suited it; null does nothing.
extern void (*unit_choose_other_idle_goal_hook)(unitst &unit);
