// Cave-ins and tile temperatures:
// - a 48x48x10 cave-in (a whole floor slab dropping three levels) with 100,000
//   items elsewhere on the map, against the same cave-in with none (within 1.5x);
// - a map-wide thaw step, per dirty block, at 192x192x150 against 48x48x20
//   (within 1.25x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "../tests/support/bench_map.h"
#include "items/item.h"
#include "map/cave_in.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_temperature.h"
#include "map/tile_values.h"
#include "world/world.h"

namespace {

constexpr int32_t cave_bench_size = 48;
constexpr int32_t cave_bench_depth = 10;
constexpr int32_t cave_bench_slab = 5;

void cave_bench_release() {
    world.items.clear();
    loaded_map.free_grids();
    world.blocks.clear();
    world.columns.clear();
}

// Rock at z 0, open space up to the slab, a floor slab at z 5, open above.
void cave_bench_lay() {
    for (auto &b : world.blocks) {
        int16_t t = 32;
        if (b->z == 0)
            t = 215;
        else if (b->z == cave_bench_slab)
            t = 332;
        std::fill(std::begin(b->tiletype), std::end(b->tiletype), t);
        std::fill(std::begin(b->designation), std::end(b->designation), 0u);
        std::fill(std::begin(b->occupancy), std::end(b->occupancy), 0u);
    }
    world.mark_columns_changed(0, 100, 0, 100);
}

void cave_bench_collapse(benchmark::State &state) {
    const int32_t item_count = static_cast<int32_t>(state.range(0));
    cave_bench_release();
    loaded_map.allocate_grids(cave_bench_size, cave_bench_size, cave_bench_depth);
    world.allocate_map_blocks(0, cave_bench_size / 16 - 1, 0, cave_bench_size / 16 - 1, 0, cave_bench_depth - 1);
    // The items lie on the top level, out of the fall's way.
    for (int32_t i = 0; i < item_count; ++i) {
        auto item = std::make_unique<item_actualst>();
        item->x = static_cast<int16_t>(i % cave_bench_size);
        item->y = static_cast<int16_t>((i / cave_bench_size) % cave_bench_size);
        item->z = cave_bench_depth - 1;
        item->flags = 0x1;
        get_map_block(item->x, item->y, item->z)->item_ids.push_back(item->id);
        world.items.insert(std::move(item));
    }
    for (auto _ : state) {
        state.PauseTiming();
        cave_bench_lay();
        state.ResumeTiming();
        cave_in_check();
        benchmark::DoNotOptimize(get_tiletype_at(0, 0, 1));
    }
    state.SetItemsProcessed(state.iterations() * cave_bench_size * cave_bench_size);
    cave_bench_release();
}

void cave_bench_thaw(benchmark::State &state) {
    const int32_t side = static_cast<int32_t>(state.range(0));
    const int32_t depth = static_cast<int32_t>(state.range(1));
    cave_bench_release();
    {
        bench_map map(side, side, depth, 0);
        for (auto &b : world.blocks)
            std::fill(std::begin(b->temperature_target), std::end(b->temperature_target), uint16_t{10100});
        const int64_t blocks = static_cast<int64_t>(world.blocks.size());
        for (auto _ : state) {
            state.PauseTiming();
            for (auto &b : world.blocks) {
                std::fill(std::begin(b->temperature), std::end(b->temperature), uint16_t{10001});
                b->flags |= block_flag_update_temperature;
            }
            state.ResumeTiming();
            map_update_temperatures();
        }
        state.SetItemsProcessed(state.iterations() * blocks);
    }
    cave_bench_release();
}

} // namespace

BENCHMARK(cave_bench_collapse)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(cave_bench_thaw)->Args({48, 20})->Args({192, 150})->Unit(benchmark::kMillisecond);
