// The plant pass of the world tick: per-plant cost of updating every plant
// once (ten colony passes, one per update phase) with 50,000 plants, against
// 5,000 on the same map (within 1.5x). One plant in ten is a grown tree with
// a shape and a growth that drops off; the rest are shrubs. The counter
// connectivity_marks counts the updates that asked for a walkable-group
// recomputation, kept apart from the per-plant time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "map/map_block.h"
#include "map/plant.h"
#include "map/tile_lookups.h"
#include "map/tree_shape.h"
#include "platform/screen_stack.h"
#include "raws/plants/plant_raw.h"
#include "simulation/calendar.h"
#include "world/world.h"

namespace {

constexpr int32_t plant_bench_side = 336; // 7 x 7 region tiles
constexpr int32_t plant_bench_levels = 6;

struct plant_bench_holder {
    int32_t count = 0;
    void release() {
        world.plants.clear();
        for (auto &v : world.plant_lists)
            v.clear();
        loaded_map.free_grids();
        world.blocks.clear();
        world.columns.clear();
        world.raws.plants.clear();
        count = 0;
    }
};
// Never destroyed at exit: the world it clears may be gone by then.
plant_bench_holder &plant_bench_current = *new plant_bench_holder;

void plant_bench_build(int32_t count) {
    plant_bench_holder &h = plant_bench_current;
    if (h.count == count)
        return;
    h.release();
    loaded_map.allocate_grids(plant_bench_side, plant_bench_side, plant_bench_levels);
    world.allocate_map_blocks(0, plant_bench_side / 16 - 1, 0, plant_bench_side / 16 - 1, 0, plant_bench_levels - 1);
    for (auto &block : world.blocks)
        if (block->z % 2 == 0)
            std::fill(std::begin(block->tiletype), std::end(block->tiletype), int16_t{261});
        else
            std::fill(std::begin(block->tiletype), std::end(block->tiletype), int16_t{32});
    world.raws.plants.push_back(std::make_unique<plant_rawst>());
    plant_rawst &raw = *world.raws.plants.back();
    raw.name = "bench oak";
    auto growth = std::make_unique<plant_growthst>();
    growth->growth_flags = plant_growth_drops_off;
    growth->timing_end = 300000;
    growth->host_tiles = plant_growth_host_heavy_branches;
    growth->density = 100;
    raw.growths.push_back(std::move(growth));

    // Plants on the floors of levels 1 and 3 (ground 2 and 4 lie open above),
    // spread evenly; every tenth a tree with a small shape.
    const int32_t squares = plant_bench_side * plant_bench_side * 2;
    const int32_t stride = std::max(1, squares / count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t at = (i * stride) % squares;
        const int16_t x = static_cast<int16_t>(at % plant_bench_side);
        const int16_t y = static_cast<int16_t>((at / plant_bench_side) % plant_bench_side);
        const int16_t z = static_cast<int16_t>(at / (plant_bench_side * plant_bench_side) * 2 + 1);
        const bool tree = i % 10 == 0;
        plantst *p = plant_place(tree ? plant_kind_tree : plant_kind_shrub, 0, x, y, z, 1000);
        local_blockst *block = get_map_block(x, y, z);
        block->tiletype[map_tile_index(x, y)] = tree ? int16_t{93} : int16_t{34};
        if (tree) {
            p->tree = std::make_unique<tree_shapest>();
            p->tree->init(4, 5, 5, 1);
            *p->tree->body_cell(0, 2, 2) = tree_cell_trunk;
            *p->tree->body_cell(1, 2, 2) = tree_cell_trunk;
            *p->tree->body_cell(1, 3, 2) = tree_cell_join_west | tree_cell_light;
        }
    }
    h.count = count;
}

void plant_bench_pass(benchmark::State &state) {
    const int32_t count = static_cast<int32_t>(state.range(0));
    plant_bench_build(count);
    const int32_t saved_mode = game_mode;
    game_mode = 0;
    calendar_year_tick = 0;
    int64_t marks = 0;
    for (auto _ : state) {
        for (int16_t phase = 0; phase < 10; ++phase)
            marks += plants_update_pass(phase);
        benchmark::ClobberMemory();
    }
    game_mode = saved_mode;
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_plant_ns"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["connectivity_marks"] = static_cast<double>(marks);
}

} // namespace

BENCHMARK(plant_bench_pass)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
