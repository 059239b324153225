// One building tick of 100 pressure plates and 100 doors, 25 of each with a
// unit on it, with 50 and with 1,000 units in play (the rest elsewhere on the
// map): the 1,000-unit tick stays within 2x of the 50-unit one, since units
// are found through the index by square.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/test_map.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/building_update.h"
#include "colony/colony_state.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "world/world.h"

namespace {

// Never destroyed at exit: the world it clears may be gone by then.
struct traps_bench_holder {
    test_map *map = nullptr;
    int64_t units = -1;
};
traps_bench_holder &traps_bench_current = *new traps_bench_holder;

template <class T> T *traps_bench_place(int16_t x, int16_t y) {
    auto owned = std::make_unique<T>();
    owned->x1 = owned->x2 = owned->centre_x = x;
    owned->y1 = owned->y2 = owned->centre_y = y;
    owned->z = 0;
    owned->build_stage = owned->get_max_build_stage();
    T *b = world.buildings->add_building(std::move(owned));
    b->add_to_world_lists(*world.buildings, true);
    return b;
}

void traps_bench_unit(int16_t x, int16_t y) {
    unitst *u = unit_new();
    u->civ_id = colony_state.civ_id; // citizens: they walk over the plates
    u->body_measures[0] = 70000;
    world.active_units.push_back(u);
    u->move_to_tile(x, y, 0, 0);
}

void traps_bench_setup(int64_t units) {
    traps_bench_holder &h = traps_bench_current;
    if (h.units == units)
        return;
    world.buildings->clear();
    world.active_units.clear();
    world.units.clear();
    delete h.map;
    h.map = new test_map(test_map::levels_t{std::vector<std::string>(96, std::string(96, '.'))});
    game_mode = 0;
    calendar_year_tick = 1;
    colony_state.civ_id = 1;
    world.active_units.reserve(static_cast<size_t>(units));
    unit_square_index().invalidate();
    // Buildings on rows 0-9, the spare units from row 20 on.
    for (int16_t i = 0; i < 100; ++i) {
        auto *plate = traps_bench_place<building_trapst>(static_cast<int16_t>(i % 50), static_cast<int16_t>(i / 50));
        plate->trap_type = 1;
        plate->trigger.trigger_flags = 0x11; // creatures, resets; not citizens
        auto *door = traps_bench_place<building_doorst>(static_cast<int16_t>(i % 50), static_cast<int16_t>(5 + i / 50));
        door->door_flags = 0;
        if (i < 25) {
            traps_bench_unit(plate->x1, plate->y1);
            traps_bench_unit(door->x1, door->y1);
        }
    }
    for (int64_t i = 50; i < units; ++i)
        traps_bench_unit(static_cast<int16_t>(i % 96), static_cast<int16_t>(20 + (i / 96) % 70));
    h.units = units;
}

void BM_TrapsAndDoorsTick(benchmark::State &state) {
    traps_bench_setup(state.range(0));
    for (auto _ : state)
        buildings_update_all();
    state.counters["units"] = static_cast<double>(world.active_units.size());
}
BENCHMARK(BM_TrapsAndDoorsTick)->Arg(50)->Arg(1000);

} // namespace
