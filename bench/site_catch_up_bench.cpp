// Catch-up of an abandoned site of 3 x 3 region tiles (144 x 144 squares, 20
// levels of the deterministic bench map) after 500 years away, with 1,000
// loose valuables to scatter by depth, against one full walkable-group
// recomputation of the same map (within 2x).
// The top level lies under the sky with an entrance on the west border of
// every row of rooms, so the depth flood reaches the whole network of rooms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "../tests/support/bench_map.h"
#include "../tests/support/valuable_item.h"
#include "core/game_kind.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "map/map_connectivity.h"
#include "map/square_update.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/world.h"

namespace {

constexpr int32_t catch_up_bench_side = 144;
constexpr int32_t catch_up_bench_levels = 20;
constexpr int32_t catch_up_bench_items = 1000;
constexpr int32_t catch_up_bench_from_year = 100;
constexpr int32_t catch_up_bench_years = 500;

struct catch_up_bench_world {
    std::unique_ptr<bench_map> map;
    world_sitest site;
    std::vector<itemst *> items;
    int32_t saved_kind = 0, saved_mode = 0, saved_year = 0, saved_tick = 0;

    catch_up_bench_world() {
        world.clear();
        next_id_table_reset();
        saved_kind = game_kind;
        saved_mode = game_mode;
        saved_year = calendar_year;
        saved_tick = calendar_year_tick;
        game_kind = 0;
        game_mode = 1;
        map = std::make_unique<bench_map>(catch_up_bench_side, catch_up_bench_side, catch_up_bench_levels, 0);
        const int32_t top = catch_up_bench_levels - 1;
        for (int32_t x = 0; x < catch_up_bench_side; ++x)
            for (int32_t y = 0; y < catch_up_bench_side; ++y)
                if (local_blockst *b = get_map_block(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                                     static_cast<int16_t>(top)))
                    b->designation[map_tile_index(x, y)] |= designation_outside | designation_lit;
        for (int32_t cy = 0; cy < catch_up_bench_side / bench_map::cell; ++cy)
            bench_map::set_tile(0, cy * bench_map::cell + 5, top, 332, designation_outside | designation_lit);
        map_connectivity_recompute();
        site.x1 = site.y1 = 0;
        site.x2 = site.y2 = 2;
        site.type = 0; // no owner: abandoned
    }
    ~catch_up_bench_world() {
        remove_items();
        map.reset();
        world.clear();
        next_id_table_reset();
        game_kind = saved_kind;
        game_mode = saved_mode;
        calendar_year = saved_year;
        calendar_year_tick = saved_tick;
    }

    // The site as last seen 500 years ago, its valuables lying one to a
    // room square, spread over every level.
    void reset() {
        remove_items();
        site.last_catch_up_year = catch_up_bench_from_year;
        site.last_catch_up_tick = 0;
        site.moss_accumulator = site.erosion_accumulator = 0;
        calendar_year = catch_up_bench_from_year + catch_up_bench_years;
        calendar_year_tick = 0;
        const int32_t cells = catch_up_bench_side / bench_map::cell;
        for (int32_t i = 0; i < catch_up_bench_items; ++i) {
            const int32_t room = i / catch_up_bench_levels;
            const auto x = static_cast<int16_t>((room % cells) * bench_map::cell + 3 + i % 5);
            const auto y = static_cast<int16_t>((room / cells % cells) * bench_map::cell + 4 + i % 3);
            const auto z = static_cast<int16_t>(i % catch_up_bench_levels);
            auto owned = std::make_unique<valuable_itemst>(false);
            valuable_itemst *item = owned.get();
            item_register(std::move(owned));
            item->x = x;
            item->y = y;
            item->z = z;
            item->flags |= 0x1 | item_flag_weight_valid; // on the ground
            item->set_worth(static_cast<int16_t>(1 + i * 7919 % 997));
            local_blockst *b = get_map_block(x, y, z);
            b->item_ids.push_back(item->id);
            b->occupancy[map_tile_index(x, y)] |= 0x20;
            items.push_back(item);
        }
    }
    void remove_items() {
        for (itemst *item : items)
            item_delete(item, false);
        items.clear();
    }
};

void BM_SiteCatchUpAbandoned500Years(benchmark::State &state) {
    catch_up_bench_world bench;
    int64_t placed = 0, moved = 0, labelled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.reset();
        random_push_seed(4242);
        state.ResumeTiming();
        world.catch_up_site(&bench.site, false);
        state.PauseTiming();
        random_pop();
        placed = moved = 0;
        for (size_t i = 0; i < bench.items.size(); ++i) {
            const itemst &item = *bench.items[i];
            placed += (item.flags & 0x10) == 0;
            moved += item.z != static_cast<int32_t>(i) % catch_up_bench_levels ||
                     item.x % bench_map::cell != 3 + static_cast<int32_t>(i) % 5;
        }
        state.ResumeTiming();
    }
    for (const auto &b : world.blocks)
        for (int32_t k = 0; k < map_block_tiles; ++k)
            labelled += b->flood_label[k] > 0;
    state.counters["placed"] = static_cast<double>(placed);
    state.counters["moved"] = static_cast<double>(moved);
    state.counters["labelled"] = static_cast<double>(labelled);
}
BENCHMARK(BM_SiteCatchUpAbandoned500Years)->Unit(benchmark::kMillisecond);

void BM_SiteCatchUpSameMapConnectivity(benchmark::State &state) {
    catch_up_bench_world bench;
    for (auto _ : state)
        map_connectivity_recompute();
}
BENCHMARK(BM_SiteCatchUpSameMapConnectivity)->Unit(benchmark::kMillisecond);

} // namespace
