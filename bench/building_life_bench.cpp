// The per-tick building pass over 3,000 buildings (300 holding 10 items,
// temperature on) against a loop calling the same slots directly (within
// 1.5x); the placement check of a 10 x 10 construction with 50,000
// candidate items against one pass over the candidates (within 2x).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/test_map.h"
#include "buildings/build_req.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/building_update.h"
#include "core/building_placement.h"
#include "items/item.h"
#include "map/map_connectivity.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "world/world.h"

namespace {

struct life_bench_itemst : item_craftedst {
    explicit life_bench_itemst() : item_craftedst(false) {}
    int16_t get_type() const override { return 4; } // a boulder: building material
};

// Never destroyed at exit: the world it clears may be gone by then.
struct life_bench_holder {
    test_map *map = nullptr;
    int32_t kind = -1; // 0 the update pass, 1 the placement check
};
life_bench_holder &life_bench_current = *new life_bench_holder;

void life_bench_reset(int32_t kind) {
    life_bench_holder &h = life_bench_current;
    if (h.kind == kind)
        return;
    delete h.map;
    world.buildings->clear();
    world.items.clear();
    h.map = new test_map(test_map::levels_t{std::vector<std::string>(64, std::string(64, '.'))});
    map_connectivity_recompute();
    h.kind = kind;
}

void life_bench_buildings() {
    life_bench_reset(0);
    if (!world.buildings->all_buildings.empty())
        return;
    dinit_options.game_flags[0] |= 1; // temperature
    game_mode = 0;
    calendar_year_tick = 1; // an ordinary tick: no unit-entry or refuse-wear step
    for (int32_t i = 0; i < 3000; ++i) {
        auto chair = std::make_unique<building_chairst>();
        chair->x1 = chair->x2 = chair->centre_x = i % 64;
        chair->y1 = chair->y2 = chair->centre_y = (i / 64) % 64;
        chair->z = 0;
        chair->build_stage = 1;
        if (i % 10 == 0)
            for (int32_t k = 0; k < 10; ++k) {
                auto item = std::make_unique<life_bench_itemst>();
                chair->contained_items.push_back({item.get(), building_use_built_in});
                world.items.insert(std::move(item));
            }
        auto *raw = world.buildings->add_building(std::move(chair));
        raw->add_to_world_lists(*world.buildings, true);
    }
}

void BM_BuildingsUpdateAll(benchmark::State &state) {
    life_bench_buildings();
    for (auto _ : state)
        buildings_update_all();
}
BENCHMARK(BM_BuildingsUpdateAll);

void BM_BuildingsUpdateSlotsDirect(benchmark::State &state) {
    life_bench_buildings();
    const auto &active = world.buildings->lists[building_list::active_buildings];
    for (auto _ : state)
        for (size_t i = active.size(); i-- > 0;) {
            buildingst &b = *active[i];
            wet_contents_in_rain(b);
            update_contents(b);
            equalize_contents_temperature(b);
            b.update_tick();
        }
}
BENCHMARK(BM_BuildingsUpdateSlotsDirect);

void life_bench_candidates() {
    life_bench_reset(1);
    if (world.items.size() == 50000)
        return;
    for (int32_t i = 0; i < 50000; ++i) {
        auto item = std::make_unique<life_bench_itemst>();
        item->x = static_cast<int16_t>(2 + i % 60);
        item->y = static_cast<int16_t>(2 + (i / 60) % 60);
        item->z = 0;
        world.items.insert(std::move(item));
    }
    build_req_start_up();
    colony_placement_state.cursor_x = 32;
    colony_placement_state.cursor_y = 32;
    colony_placement_state.cursor_z = 0;
    choose_building_type(building_type::construction, 2, -1);
    placement_in_progress.width = 10;
    placement_in_progress.height = 10;
}

void BM_CheckPlacementConstruction(benchmark::State &state) {
    life_bench_candidates();
    for (auto _ : state) {
        buildreq->check_placement();
        benchmark::DoNotOptimize(buildreq->reasons.size());
    }
}
BENCHMARK(BM_CheckPlacementConstruction);

void BM_CandidatePass(benchmark::State &state) {
    life_bench_candidates();
    const build_requirementst &req = *buildreq->requirements[0];
    for (auto _ : state) {
        int32_t count = 0;
        for (size_t i = 0; i < req.candidates.size(); ++i)
            count += req.candidate_areas[i] == 1;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CandidatePass);

} // namespace
