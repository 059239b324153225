#pragma once
// One movement step of a unit along its path: breaking what it was sent to
// break, jumping off a ridden item, gait momentum, noise, trampling, spatter,
// webs; when the next square cannot be entered it re-plans the next steps,
// pushes or swaps with a blocker, crawls past, and at last gives up with
// "Path blocked".
//
// Push and swap find the units on a square through an index by square that
// lists them in the order of the world's active units.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct unitst;

inline constexpr int32_t unit_cancel_path_blocked = 46; // "Path blocked"
inline constexpr int32_t unit_replan_expansions = 400;

// First flag word bits read by the step.
inline constexpr uint32_t unit_flag1_may_act = 0x1;
inline constexpr uint32_t unit_flag1_may_be_displaced = 0x4000;
inline constexpr uint32_t unit_flag1_lying = 0x8000;
inline constexpr uint32_t unit_flag1_sneaking = 0x40000;
inline constexpr uint32_t unit_flag1_no_displacing = 0x2018202; // units left out of pushing and swapping
// Third flag word.
inline constexpr uint32_t unit_flag3_crutch = 0x40;
inline constexpr uint32_t unit_flag3_wagon = 0x400;
inline constexpr uint32_t unit_flag3_swimming = 0x40000;
inline constexpr uint32_t unit_flag3_riding = 0x180000;

// Step direction bits.
inline constexpr uint8_t unit_dir_north = 1, unit_dir_south = 2, unit_dir_east = 4, unit_dir_west = 8;
inline constexpr uint8_t unit_dir_up = 0x10, unit_dir_down = 0x20;

void unit_movement_step(unitst &unit, int32_t pace);

// The units of the active list by square, in active-list order. Rebuilt from
// the active list whenever that list changed size or storage; moves made
// through unitst::move_to_tile keep it current.
class unit_square_indexst {
public:
    // The units on the square (active-list order); null when none.
    const std::vector<unitst *> *at(int16_t x, int16_t y, int16_t z);
    // The unit moved from (x, y, z) to its current position.
    void moved(unitst &unit, int16_t old_x, int16_t old_y, int16_t old_z);
    void invalidate() { built_ = false; }

private:
    static uint64_t key(int16_t x, int16_t y, int16_t z) {
        return (uint64_t{static_cast<uint16_t>(x)} << 32) | (uint64_t{static_cast<uint16_t>(y)} << 16) |
               uint64_t{static_cast<uint16_t>(z)};
    }
    void ensure();
    void insert(unitst *unit, int32_t order);
    void erase(unitst *unit, uint64_t k);

    bool built_ = false;
    const void *built_data_ = nullptr;
    size_t built_size_ = 0;
    std::unordered_map<uint64_t, std::vector<unitst *>> by_square_;
    std::unordered_map<const unitst *, int32_t> order_;
};
unit_square_indexst &unit_square_index();

// Stand-in: services the step hands its values to, until the unit, job and
// map event code bring their own.
// The job code's cancellation; called with the reason before the job is dropped.
extern void (*unit_cancel_job_standin_hook)(unitst &unit, int32_t reason);
// The walking-spreads-spatter options of colony and adventure play.
extern bool unit_walking_spreads_spatter[2];
struct map_event_ring_entryst {
    int32_t kind;
    int16_t x, y, z;
    int32_t value;
};
// The ring of map events (the last 64 kept).
void map_event_ring_add(int32_t kind, int16_t x, int16_t y, int16_t z, int32_t value);
const std::vector<map_event_ring_entryst> &map_event_ring_entries();
void map_event_ring_clear();

// Stand-in: what the unit code's deed report (call 0, kind, value) and curse
// decision (call 1, site, site building) receive from a broken building; a
// curse hook answers whether the unit is cursed, and without one it is not.
extern bool (*unit_building_break_hook)(unitst &unit, int32_t call, int32_t a, int32_t b);
