// The distance flood from a building's footprint on the deterministic bench
// map (192 x 192 x 100), against a plain 26-neighbour breadth-first search
// from the same squares with the same move test (goal: within 2x).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "../tests/support/bench_map.h"
#include "buildings/building_classes.h"
#include "buildings/building_draw_view.h"
#include "map/map_block.h"
#include "world/world.h"

namespace {

constexpr int32_t level_bench_w = 192, level_bench_h = 192, level_bench_d = 100;

// Never destroyed at exit: the world it clears may be gone by then.
struct level_bench_holder {
    bench_map *map = nullptr;
    building_chairst *building = nullptr;
};
level_bench_holder &level_bench_state = *new level_bench_holder;

building_chairst &level_bench_setup() {
    level_bench_holder &h = level_bench_state;
    if (h.map == nullptr) {
        h.map = new bench_map(level_bench_w, level_bench_h, level_bench_d, 0);
        // A 1 x 1 building in the middle of the first room of the middle level.
        h.building = new building_chairst(true);
        const int32_t at = bench_map::cell / 2;
        h.building->x1 = h.building->x2 = h.building->centre_x = at;
        h.building->y1 = h.building->y2 = h.building->centre_y = at;
        h.building->z = level_bench_d / 2;
    }
    return *h.building;
}

void BM_BuildingLevelMap(benchmark::State &state) {
    const building_chairst &b = level_bench_setup();
    int64_t reached = 0;
    for (auto _ : state) {
        const int32_t base = building_level_map(b);
        benchmark::DoNotOptimize(base);
    }
    for (const auto &block : world.blocks)
        for (int32_t k = 0; k < map_block_tiles; ++k)
            reached += block->flood_mark[k] >= world.flood_counter;
    state.counters["squares"] = static_cast<double>(reached);
}
BENCHMARK(BM_BuildingLevelMap)->Unit(benchmark::kMillisecond);

// The same flood with its own visited array: what the stamps must keep up with.
void BM_BuildingLevelMapPlainBfs(benchmark::State &state) {
    const building_chairst &b = level_bench_setup();
    const size_t n = static_cast<size_t>(level_bench_w) * level_bench_h * level_bench_d;
    std::vector<uint8_t> seen(n);
    std::vector<map_coordst> current, next;
    auto index = [](int32_t x, int32_t y, int32_t z) {
        return (static_cast<size_t>(z) * level_bench_h + static_cast<size_t>(y)) * level_bench_w +
               static_cast<size_t>(x);
    };
    int64_t reached = 0;
    for (auto _ : state) {
        std::fill(seen.begin(), seen.end(), uint8_t{0});
        current.assign(1,
                       map_coordst{static_cast<int16_t>(b.x1), static_cast<int16_t>(b.y1), static_cast<int16_t>(b.z)});
        seen[index(b.x1, b.y1, b.z)] = 1;
        reached = 1;
        while (!current.empty()) {
            next.clear();
            for (const map_coordst &s : current) {
                const local_blockst *fb = map_block_at_tile(s.x, s.y, s.z);
                const int32_t fk = map_tile_index(s.x, s.y);
                const uint32_t fd = fb->designation[fk];
                for (int32_t dz = -1; dz <= 1; ++dz)
                    for (int32_t dx = -1; dx <= 1; ++dx)
                        for (int32_t dy = -1; dy <= 1; ++dy) {
                            if (dx == 0 && dy == 0 && dz == 0)
                                continue;
                            const int16_t nx = static_cast<int16_t>(s.x + dx), ny = static_cast<int16_t>(s.y + dy);
                            const int16_t nz = static_cast<int16_t>(s.z + dz);
                            if (map_block_at_tile(nx, ny, nz) == nullptr || seen[index(nx, ny, nz)])
                                continue;
                            if (!world.can_move_between_squares(s.x, s.y, s.z, nx, ny, nz, 0x901020, false, true,
                                                                fb->tiletype[fk],
                                                                static_cast<int32_t>(fd & designation_magma),
                                                                static_cast<uint8_t>(fd & designation_liquid_depth)))
                                continue;
                            seen[index(nx, ny, nz)] = 1;
                            next.push_back({nx, ny, nz});
                        }
            }
            reached += static_cast<int64_t>(next.size());
            current.swap(next);
        }
    }
    state.counters["squares"] = static_cast<double>(reached);
}
BENCHMARK(BM_BuildingLevelMapPlainBfs)->Unit(benchmark::kMillisecond);

} // namespace
