// The block item pass of the temperature tick: every item of each
// temperature-active block takes its weather, contaminant and temperature
// step (found by id, last to first, as the block walks its list). 10,000 and
// 200,000 bars over 1,024 blocks, 1% or all blocks active, one bar in twenty
// with three contaminants; the squares are a little colder than the bars, so
// the bars cool through their fractions: a clean bar comes to rest within
// about 1,500 passes, a coated one, kept warm by its coats, within some
// 70,000, so a short run times mostly moving bars and a long one mostly
// resting bars. The baseline reads and writes the temperature of the same
// items once through a plain pointer loop; the pass should stay within 3x of
// it (compare the per-item times).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/support/test_map.h"
#include "items/item_contaminants.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_physics_standins.h"
#include "items/item_temperature.h"
#include "map/tile_temperature.h"
#include "platform/dinit_options.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t item_temperature_bench_side = 128; // 8 x 8 blocks a level
constexpr int32_t item_temperature_bench_levels = 16;

struct item_temperature_bench_setup {
    std::unique_ptr<test_map> map;
    std::vector<local_blockst *> active;
    std::vector<itemst *> items; // those of the active blocks

    item_temperature_bench_setup(int32_t count, int32_t active_percent) {
        world.clear();
        world.raws.clear();
        next_id_table_reset();
        dinit_options.game_flags[0] |= 1;
        world_frame_counter = 0;
        test_map::levels_t levels(item_temperature_bench_levels,
                                  std::vector<std::string>(item_temperature_bench_side,
                                                           std::string(item_temperature_bench_side, '.')));
        map = std::make_unique<test_map>(levels);
        for (int32_t m = 0; m < 4; ++m) {
            auto raw = std::make_unique<inorganic_rawst>();
            raw->id = "BENCH" + std::to_string(m);
            raw->material.spec_heat = static_cast<uint16_t>(400 + 100 * m);
            raw->material.melting_point = 15000;
            raw->material.ignite_point = 14000;
            world.raws.inorganics.push_back(std::move(raw));
        }
        // A game's raws are finished, which builds the material lookup.
        material_lookup_build();
        for (auto &block : world.blocks)
            for (uint16_t &t : block->temperature)
                t = 9990;
        for (int32_t i = 0; i < count; ++i) {
            auto *bar = item_alloc<item_barst>();
            bar->mat_type = 0;
            bar->mat_index = 0;
            bar->temperature = 10050;
            const int32_t cell = i % (item_temperature_bench_side * item_temperature_bench_side *
                                      item_temperature_bench_levels);
            const auto x = static_cast<int16_t>(cell % item_temperature_bench_side);
            const auto y = static_cast<int16_t>(cell / item_temperature_bench_side % item_temperature_bench_side);
            const auto z = static_cast<int16_t>(cell / (item_temperature_bench_side * item_temperature_bench_side));
            move_to_position(*bar, x, y, z);
            if (i % 20 == 0)
                for (int32_t m = 1; m <= 3; ++m)
                    item_add_contaminant(*bar, 0, m, 1, 10050, 200, -1, 0);
        }
        const size_t step = active_percent >= 100 ? 1 : 100 / static_cast<size_t>(active_percent);
        for (size_t b = 0; b < world.blocks.size(); b += step)
            active.push_back(world.blocks[b].get());
        for (local_blockst *block : active)
            for (int32_t id : block->item_ids)
                items.push_back(world.items.find(id));
    }
    ~item_temperature_bench_setup() {
        map.reset();
        world.clear();
        world.raws.clear();
        dinit_options.game_flags[0] &= static_cast<uint8_t>(~1u);
    }
};

void BM_ItemTemperatureBlockPass(benchmark::State &state) {
    item_temperature_bench_setup setup(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        ++world_frame_counter;
        bool changed = false;
        for (local_blockst *block : setup.active)
            changed |= local_blockst_update_item_temperatures(*block);
        benchmark::DoNotOptimize(changed);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.items.size()));
}
BENCHMARK(BM_ItemTemperatureBlockPass)->Args({10000, 1})->Args({10000, 100})->Args({200000, 1})->Args({200000, 100});

void BM_ItemTemperatureBareLoop(benchmark::State &state) {
    item_temperature_bench_setup setup(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        for (itemst *item : setup.items) {
            auto *actual = item->as_actual();
            actual->temperature = static_cast<uint16_t>(actual->temperature ^ 1);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(setup.items.size()));
}
BENCHMARK(BM_ItemTemperatureBareLoop)->Args({10000, 1})->Args({10000, 100})->Args({200000, 1})->Args({200000, 100});

} // namespace
