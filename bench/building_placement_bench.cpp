// building_at and a 5 x 5 placement check with 5,000 buildings on the map,
// against the same with 50 (within 2x, same run).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "../tests/support/bench_map.h"
#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "core/building_placement.h"
#include "world/world.h"

namespace {

// Never destroyed at exit: the world it clears may be gone by then.
struct placement_bench_holder {
    bench_map *map = nullptr;
    int32_t buildings = -1;
};
placement_bench_holder &placement_bench_current = *new placement_bench_holder;

void placement_bench_setup(int32_t count) {
    placement_bench_holder &h = placement_bench_current;
    if (h.buildings == count)
        return;
    delete h.map;
    world.buildings->clear();
    h.map = new bench_map(192, 192, 8, 0);
    // Tables of 3 x 3 spread over every level, in a fixed order.
    uint32_t seed = 12345;
    for (int32_t i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        auto b = std::make_unique<building_tablest>();
        b->x1 = static_cast<int32_t>((seed >> 8) % 189);
        b->y1 = static_cast<int32_t>((seed >> 16) % 189);
        b->x2 = b->x1 + 2;
        b->y2 = b->y1 + 2;
        b->z = static_cast<int32_t>(i % 8);
        world.buildings->add_building(std::move(b));
    }
    h.buildings = count;
}

void BM_BuildingAt(benchmark::State &state) {
    placement_bench_setup(static_cast<int32_t>(state.range(0)));
    building_at(0, 0, 0); // builds the index
    int16_t x = 0, y = 0, z = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(building_at(x, y, z));
        x = static_cast<int16_t>((x + 7) % 192);
        y = static_cast<int16_t>((y + 13) % 192);
        z = static_cast<int16_t>((z + 1) % 8);
    }
}
BENCHMARK(BM_BuildingAt)->Arg(50)->Arg(5000);

void BM_PlacementCheck5x5(benchmark::State &state) {
    placement_bench_setup(static_cast<int32_t>(state.range(0)));
    placement_in_progress.type = building_type::workshop;
    int16_t x = 10, y = 10;
    for (auto _ : state) {
        int32_t sum = 0;
        for (int16_t dx = -2; dx <= 2; ++dx)
            for (int16_t dy = -2; dy <= 2; ++dy)
                sum += building_placement_check(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy), 1, true,
                                                0, true, false);
        benchmark::DoNotOptimize(sum);
        x = static_cast<int16_t>(10 + (x + 7) % 170);
        y = static_cast<int16_t>(10 + (y + 13) % 170);
    }
}
BENCHMARK(BM_PlacementCheck5x5)->Arg(50)->Arg(5000);

} // namespace
