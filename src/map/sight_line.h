#pragma once
// Sight lines of the adventure view: worldst::mark_sight_line walks one
// straight line from the viewer, marks what it reaches and the sight-blocking
// squares beside it, and notes animal spoor the viewer's tracking reveals.
// worldst::is_square_see_through is the square test the lines stop at.

#include <array>
#include <cstdint>
#include <functional>

// Designation bits the sight lines write.
inline constexpr uint32_t designation_seen_by_line = 0x10;
inline constexpr uint32_t designation_in_sight_range = 0x8;

// Vision options: magma at depth 7 blocks sight; no spoor and no marks
// beside the line (the see-through test then stops every line at once).
inline constexpr int32_t vision_magma_blocks = 0x1;
inline constexpr int32_t vision_line_only = 0x2;

// Where noticed spoor lies, in world squares (local x + map origin x * 48, the
// same for y, local z + the map's z origin): a ring of 1000 positions.
inline constexpr int32_t noticed_spoor_capacity = 1000;
struct noticed_spoorst {
    std::array<int32_t, noticed_spoor_capacity> x;
    std::array<int32_t, noticed_spoor_capacity> y;
    std::array<int32_t, noticed_spoor_capacity> z;
    int32_t next = 0;

    noticed_spoorst() { clear(); }
    void clear();
    bool contains(int32_t wx, int32_t wy, int32_t wz) const;
    // Stores the position at the next index, overwriting the oldest once full.
    void add(int32_t wx, int32_t wy, int32_t wz);
};
extern noticed_spoorst noticed_spoor;

// Stand-in: worldst::announce_discovery (the world tick's notice that a
// hidden square was first seen) comes with the world tick code; until then
// the call goes to this hook when one is set.
extern std::function<void(int16_t x, int16_t y, int16_t z, int32_t kind)> sight_line_discovery_hook;
