// Liquids on the local map:
// - pouring water until 10,000 dry squares are flooded, with 100,000 items lying elsewhere on
//   the map, against the same flood with none (within 1.5x: arriving water reads only the
//   items of its block);
// - spread_water through a full body of about 120,000 squares to the one square with room,
//   per square, against a plain 4-neighbour BFS over the same squares with the same entry
//   test (within 2x);
// - short_path_flood over the same body, per square, against a plain 8-neighbour BFS
//   (within 2x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "items/item.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/tile_lookups.h"
#include "world/world.h"

namespace {

struct liquid_bench_itemst : item_actualst {
    using item_actualst::item_actualst;
    int16_t get_type() const override { return 5; }
};

// A width x height level of rock floor walled at its border; everything else cleared.
void liquid_bench_map(int32_t width, int32_t height) {
    world.items.clear();
    loaded_map.free_grids();
    world.blocks.clear();
    world.columns.clear();
    loaded_map.allocate_grids(width, height, 1);
    world.allocate_map_blocks(0, width / 16 - 1, 0, height / 16 - 1, 0, 0);
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) {
            local_blockst *b = map_block_at_tile(x, y, 0);
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            b->tiletype[map_tile_index(x, y)] = border ? int16_t{215} : int16_t{332};
        }
}

void liquid_bench_fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t depth) {
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y) {
            uint32_t &d = map_block_at_tile(x, y, 0)->designation[map_tile_index(x, y)];
            d = (d & ~0xC000007u) | depth | (depth >= 4 ? 0x4000000u : 0u);
        }
}

// Water poured 255 at a time into a 100 x 100 walled room of a 224 x 224 level.
void BM_LiquidFloodRoom(benchmark::State &state) {
    const bool with_items = state.range(0) != 0;
    liquid_bench_map(224, 224);
    for (int32_t y = 0; y < 224; ++y)
        map_block_at_tile(101, y, 0)->tiletype[map_tile_index(101, y)] = 215;
    for (int32_t x = 0; x <= 101; ++x)
        map_block_at_tile(x, 101, 0)->tiletype[map_tile_index(x, 101)] = 215;
    if (with_items)
        for (int32_t i = 0; i < 100000; ++i) {
            auto item = std::make_unique<liquid_bench_itemst>(true);
            item->id = i;
            item->flags |= 0x1;
            item->x = static_cast<int16_t>(112 + i % 100);
            item->y = static_cast<int16_t>(10 + (i / 100) % 200);
            item->z = 0;
            local_blockst *b = map_block_at_tile(item->x, item->y, 0);
            b->item_ids.push_back(i);
            b->occupancy[map_tile_index(item->x, item->y)] |= 0x20;
            world.items.insert(std::move(item));
        }
    for (auto _ : state) {
        state.PauseTiming();
        liquid_bench_fill(1, 1, 100, 100, 0);
        state.ResumeTiming();
        while (world.pour_liquid_at(0, 1, 1, 0, 255) == 0) {
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    world.items.clear();
}
BENCHMARK(BM_LiquidFloodRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr int32_t liquid_bench_side = 352; // 350 x 350 = 122,500 squares inside the walls

void liquid_bench_body() {
    liquid_bench_map(liquid_bench_side, liquid_bench_side);
    liquid_bench_fill(1, 1, liquid_bench_side - 2, liquid_bench_side - 2, 7);
}

void BM_LiquidSpreadWaterFullBody(benchmark::State &state) {
    liquid_bench_body();
    const int32_t far = liquid_bench_side - 2;
    for (auto _ : state) {
        liquid_bench_fill(far, far, far, far, 6);
        benchmark::DoNotOptimize(world.pour_liquid_at(0, 1, 1, 0, 1));
    }
    state.SetItemsProcessed(state.iterations() * int64_t{far} * far);
}
BENCHMARK(BM_LiquidSpreadWaterFullBody)->Unit(benchmark::kMillisecond);

// The plain breadth-first walk the spreads are measured against.
int64_t liquid_bench_plain_bfs(bool diagonal) {
    const int32_t stamp = map_take_stamp(map_stamp_step_fill, 1);
    map_scratchst &scratch = map_scratch_get();
    map_coordst *current = scratch.slot(0), *next = scratch.slot(1);
    int32_t count = 0;
    int64_t reached = 1;
    current[count++] = {1, 1, 0};
    map_block_at_tile(1, 1, 0)->flood_mark[map_tile_index(1, 1)] = stamp;
    while (count > 0) {
        int32_t n = 0;
        for (int32_t i = 0; i < count; ++i) {
            const map_coordst e = current[i];
            for (int32_t dx = -1; dx <= 1; ++dx)
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0))
                        continue;
                    local_blockst *b = map_block_at_tile(e.x + dx, e.y + dy, 0);
                    const int32_t k = map_tile_index(e.x + dx, e.y + dy);
                    // The square test of liquid entry: an open tile without a wall-like building.
                    if (!b || b->flood_mark[k] >= stamp || !tiletype_is_open(b->tiletype[k]) ||
                        (b->occupancy[k] & 7) == 6 || n >= map_flood_slot_entries)
                        continue;
                    b->flood_mark[k] = stamp;
                    next[n++] = {static_cast<int16_t>(e.x + dx), static_cast<int16_t>(e.y + dy), 0};
                    ++reached;
                }
        }
        std::swap(current, next);
        count = n;
    }
    return reached;
}

void BM_LiquidPlainBfs4(benchmark::State &state) {
    liquid_bench_body();
    int64_t reached = 0;
    for (auto _ : state)
        reached = liquid_bench_plain_bfs(false);
    state.SetItemsProcessed(state.iterations() * reached);
}
BENCHMARK(BM_LiquidPlainBfs4)->Unit(benchmark::kMillisecond);

void BM_LiquidShortPathFlood(benchmark::State &state) {
    liquid_bench_body();
    for (auto _ : state) {
        world.recent_flood_x.clear();
        world.recent_flood_y.clear();
        world.recent_flood_z.clear();
        world.recent_flood_ticks.clear();
        world.short_path_flood(1, 1, 0);
    }
    const int32_t inside = liquid_bench_side - 2;
    state.SetItemsProcessed(state.iterations() * int64_t{inside} * inside);
}
BENCHMARK(BM_LiquidShortPathFlood)->Unit(benchmark::kMillisecond);

void BM_LiquidPlainBfs8(benchmark::State &state) {
    liquid_bench_body();
    int64_t reached = 0;
    for (auto _ : state)
        reached = liquid_bench_plain_bfs(true);
    state.SetItemsProcessed(state.iterations() * reached);
}
BENCHMARK(BM_LiquidPlainBfs8)->Unit(benchmark::kMillisecond);

} // namespace
