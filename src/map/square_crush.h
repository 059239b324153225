#pragma once
// Crushing what stands or lies on a square that is suddenly filled (stone
// from lava, an ice wall, cave-in debris), and whether a map column lies in a
// frozen or water-covered part of the world (members of worldst).
//
// A unit's death runs far-reaching code (sight lines of the witnesses, the
// corpse, item drops) that must not run inside a liquid spread, which holds
// the shared fill scratch: while a crush_death_deferral is alive, crushed
// units are marked dead at once and their deaths run when the last deferral
// ends.

#include <cstdint>
#include <vector>

// Death causes of the filled square.
inline constexpr int32_t death_cause_debris = 15;
inline constexpr int32_t death_cause_lava_stone = 28;
inline constexpr int32_t death_cause_magma_stone = 29;
inline constexpr int32_t death_cause_ice = 30;

class crush_death_deferral {
public:
    crush_death_deferral();
    ~crush_death_deferral();
    crush_death_deferral(const crush_death_deferral &) = delete;
    crush_death_deferral &operator=(const crush_death_deferral &) = delete;
};

// The deaths waiting for the last deferral to end: unit ids and causes.
struct crush_pending_deathst {
    int32_t unit_id = -1;
    int32_t cause = 0;
};
const std::vector<crush_pending_deathst> &crush_pending_deaths();
