#pragma once
// The shared scratch of every flood fill and path search of the local map,
// owned by the world: four frontier slots of 120,000 squares, the path
// search's open set, and the flood-mark stamps.
//
// Stamps: a fill takes a new stamp and writes marks at or above
// stamp - below (below is the lowest offset the fill writes under its stamp).
// Fills that add distances to their stamp write far above it, so the
// allocator remembers the highest mark any fill reported and starts every new
// stamp above it; when it would pass 2,000,000,000 every block's marks are
// cleared and the stamp restarts at the fill's restart value.
//
// Guard: a running fill holds its slots and, when it took one, its stamp. A
// fill may not take a slot or a new stamp that a running fill holds; the
// debug build asserts it. The allowed nesting (a local connectivity update on
// slots 2 and 3, which takes no stamp, inside a liquid spread on slots 0 and
// 1; the full recomputation inside a local update) passes.

#include <array>
#include <cstdint>
#include <memory>

struct map_coordst {
    int16_t x = 0;
    int16_t y = 0;
    int16_t z = 0;
};

struct map_open_entryst {
    int32_t f = 0; // cost so far plus estimate
    int32_t h = 0; // the estimate alone
    int16_t x = 0;
    int16_t y = 0;
    int16_t z = 0;
};

inline constexpr int32_t map_flood_slot_entries = 120000;
inline constexpr int32_t map_flood_slot_count = 4;
inline constexpr int32_t map_open_set_entries = 80000;
inline constexpr int32_t map_flood_mark_limit = 2000000000;

// Steps and restart values of the fills.
inline constexpr int32_t map_stamp_step_connectivity = 300000;
inline constexpr int32_t map_stamp_restart_connectivity = 5;
inline constexpr int32_t map_stamp_step_path = 2500000;
inline constexpr int32_t map_stamp_step_wagon = 125000;
inline constexpr int32_t map_stamp_step_fill = 1250000;

struct map_scratchst {
    map_scratchst();

    std::array<std::unique_ptr<map_coordst[]>, map_flood_slot_count> slots;
    std::unique_ptr<map_open_entryst[]> open_set;
    int32_t open_count = 0;

    // The highest flood mark written since the marks were last cleared.
    int32_t highest_mark = 0;
    uint8_t slots_held = 0;  // bit n: slot n belongs to a running fill
    int32_t stamps_held = 0; // running fills holding a stamp

    map_coordst *slot(int32_t n) { return slots[static_cast<size_t>(n)].get(); }
    void note_mark(int32_t mark) {
        if (mark > highest_mark)
            highest_mark = mark;
    }
    // Whether a fill on these slots (bit mask) that takes a stamp or not may start now.
    bool may_start(uint8_t slot_mask, bool takes_stamp) const {
        return (slots_held & slot_mask) == 0 && !(takes_stamp && stamps_held > 0);
    }
};

// The world's scratch, made on first use.
map_scratchst &map_scratch_get();

// Advances world.flood_counter for a new fill (see above) and returns the
// new stamp; clears every block's marks first when they are stale or the
// counter would pass the limit.
int32_t map_take_stamp(int32_t step, int32_t restart, int32_t below = 0);

// Holds slots (and a stamp) for the life of one fill.
class map_fill_guard {
public:
    map_fill_guard(uint8_t slot_mask, bool takes_stamp);
    ~map_fill_guard();
    map_fill_guard(const map_fill_guard &) = delete;
    map_fill_guard &operator=(const map_fill_guard &) = delete;

private:
    uint8_t slot_mask_;
    bool takes_stamp_;
};
