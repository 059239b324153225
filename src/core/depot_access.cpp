#include "core/depot_access.h"

#include <utility>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_workshop.h"
#include "core/logs.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/tile_lookups.h"
#include "map/wagon_access.h"
#include "world/world.h"

namespace {

bool depot_in_use(const buildingst &depot) {
    return !depot.is_disabled() && depot.get_build_stage() == depot.get_max_build_stage();
}

int32_t *depot_centre_mark(const buildingst &depot) {
    local_blockst *block = map_block_at_tile(depot.centre_x, depot.centre_y, depot.z);
    return block ? &block->flood_mark[map_tile_index(depot.centre_x, depot.centre_y)] : nullptr;
}

// Expands wave after wave from the squares in slot 0 until a wave takes
// nothing; returns the highest mark written and whether a taken square lay
// on the edge ring.
std::pair<int32_t, bool> depot_fill_run(int32_t counter, int32_t count, const char *overflow_line) {
    map_scratchst &scratch = map_scratch_get();
    map_coordst *current = scratch.slot(0);
    map_coordst *next = scratch.slot(1);
    int32_t wave = counter + 1;
    int32_t highest = counter;
    bool reached_edge = false;
    while (count > 0) {
        int32_t next_count = 0;
        for (int32_t n = 0; n < count && next_count < map_flood_slot_entries; ++n) {
            wagon_fill_expand(current[n], counter, wave, next, next_count, reached_edge);
            if (next_count == map_flood_slot_entries)
                errorlog(overflow_line);
        }
        if (next_count > 0)
            highest = wave;
        ++wave;
        std::swap(current, next);
        count = next_count;
    }
    scratch.note_mark(highest);
    return {highest, reached_edge};
}

struct depot_fill_resultst {
    int32_t lowest = 0; // the fill's stamp
    int32_t highest = 0;
    bool reached_edge = false;
};

} // namespace

void depot_access_evaluate() {
    map_fill_guard guard(0x3, true);
    std::vector<depot_fill_resultst> fills;
    for (buildingst *building : world.buildings->lists[building_list::trade_depots]) {
        auto *depot = dynamic_cast<building_tradedepotst *>(building);
        if (depot == nullptr)
            continue;
        depot->accessible = 0;
        if (!depot_in_use(*depot))
            continue;
        // An earlier fill of this run reached the centre: its answer holds
        // here too. Each fill has a stamp of its own, so the mark says which.
        if (const int32_t *mark = depot_centre_mark(*depot)) {
            bool known = false;
            for (const depot_fill_resultst &fill : fills) {
                if (*mark >= fill.lowest && *mark <= fill.highest) {
                    depot->accessible = fill.reached_edge ? 1 : 0;
                    known = true;
                    break;
                }
            }
            if (known)
                continue;
        }
        const int32_t counter = map_take_stamp(map_stamp_step_fill, 1);
        if (!fills.empty() && counter <= fills.back().highest)
            fills.clear(); // the marks were cleared under the new stamp
        int32_t *mark = depot_centre_mark(*depot);
        if (mark == nullptr)
            continue; // no block holds the centre: nothing to fill from
        *mark = counter;
        map_coordst *seeds = map_scratch_get().slot(0);
        seeds[0] = map_coordst{static_cast<int16_t>(depot->centre_x), static_cast<int16_t>(depot->centre_y),
                               static_cast<int16_t>(depot->z)};
        const auto [highest, reached_edge] = depot_fill_run(counter, 1, "Evaluate Depot Access Overflow");
        depot->accessible = reached_edge ? 1 : 0;
        fills.push_back(depot_fill_resultst{counter, highest, reached_edge});
    }
}

void depot_caravan_access_evaluate() {
    map_fill_guard guard(0x3, true);
    const int32_t counter = map_take_stamp(map_stamp_step_fill, 1);
    map_coordst *seeds = map_scratch_get().slot(0);
    int32_t count = 0;
    for (buildingst *depot : world.buildings->lists[building_list::trade_depots]) {
        if (depot == nullptr || !depot_in_use(*depot) || count >= map_flood_slot_entries)
            continue;
        int32_t *mark = depot_centre_mark(*depot);
        if (mark == nullptr)
            continue;
        *mark = counter;
        seeds[count++] = map_coordst{static_cast<int16_t>(depot->centre_x), static_cast<int16_t>(depot->centre_y),
                                     static_cast<int16_t>(depot->z)};
    }
    if (count > 0)
        depot_fill_run(counter, count, "Evaluate Depot Caravan Access Overflow");
}
