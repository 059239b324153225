// The colony price update over 200,000 items (rings, amulets, meat, bars and
// coins of two metals) and 200 citizens with preferences, against a bare walk
// of worldst::items calling the availability test on each: the update should
// stay within 3x of the walk.

#include <benchmark/benchmark.h>

#include <memory>

#include "colony/colony_prices.h"
#include "colony/colony_state.h"
#include "core/social_services_standin.h"
#include "items/item_kinds.h"
#include "items/item_use_tests.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t colony_prices_bench_items = 200000;
constexpr int32_t colony_prices_bench_citizens = 200;

void colony_prices_bench_world() {
    world.clear();
    world.raws.clear();
    next_id_table_reset();
    game_mode = 0;
    for (int32_t flag : {47, 47}) {
        auto raw = std::make_unique<inorganic_rawst>();
        flagarray_set(raw->material.flags, flag);
        raw->material.category_index.fill(0);
        world.raws.inorganics.push_back(std::move(raw));
    }
    auto cow = std::make_unique<creature_rawst>();
    auto flesh = std::make_unique<materialst>();
    flesh->category_index.fill(0);
    cow->materials.push_back(std::move(flesh));
    cow->caste.push_back(std::make_unique<caste_rawst>());
    flagarray_set(cow->caste[0]->flags, caste_flag_can_learn);
    world.raws.creatures.all.push_back(std::move(cow));
    colony_state.civ_id = 5;
    colony_prices_reset(colony_state.price_tables);
    for (int32_t t = 1; t < colony_price_table_count; ++t) {
        colony_state.price_tables.prices[static_cast<size_t>(t)].assign(4, colony_price_unchanged);
        colony_state.price_tables.setters[static_cast<size_t>(t)].assign(4, nullptr);
    }
    for (int32_t i = 0; i < colony_prices_bench_items; ++i) {
        itemst *item = nullptr;
        switch (i % 5) {
        case 0: item = item_alloc<item_ringst>(); break;
        case 1: item = item_alloc<item_amuletst>(); break;
        case 2: item = item_alloc<item_meatst>(); break;
        case 3: item = item_alloc<item_barst>(); break;
        default: item = item_alloc<item_coinst>(); break;
        }
        item->set_material_type(item->get_type() == item_type_meat ? 19 : 0);
        item->set_material_index(i % 2);
    }
    social_services_hooks.is_eligible_for_office = [](const unitst &) { return true; };
    for (int32_t i = 0; i < colony_prices_bench_citizens; ++i) {
        unitst *u = unit_new();
        u->race = 0;
        u->caste = 0;
        u->civ_id = 5;
        unit_add_mind(*u);
        for (int32_t k = 0; k < 5; ++k) {
            auto p = std::make_unique<unit_preferencest>();
            p->type = static_cast<int16_t>(k % 2 == 0 ? 4 : 0);
            p->item_type = k % 2 == 0 ? item_type_ring : -1;
            p->mat_type = 0;
            p->mat_index = k % 2;
            p->flags = 1;
            u->current_mind->preferences.push_back(std::move(p));
        }
        world.active_units.push_back(u);
    }
}

void colony_prices_bench_clear() {
    social_services_hooks.is_eligible_for_office = nullptr;
    colony_state.price_tables = colony_price_tablesst{};
    colony_state.civ_id = -1;
    world.clear();
    world.raws.clear();
}

void BM_ColonyPricesBareWalk(benchmark::State &state) {
    colony_prices_bench_world();
    for (auto _ : state) {
        int32_t available = 0;
        for (const auto &item : world.items)
            available += item_is_available(*item) ? 1 : 0;
        benchmark::DoNotOptimize(available);
    }
    colony_prices_bench_clear();
}
BENCHMARK(BM_ColonyPricesBareWalk)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ColonyPricesUpdate(benchmark::State &state) {
    colony_prices_bench_world();
    unitst *setter = world.active_units.front();
    for (auto _ : state)
        setter->update_colony_prices();
    colony_prices_bench_clear();
}
BENCHMARK(BM_ColonyPricesUpdate)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
