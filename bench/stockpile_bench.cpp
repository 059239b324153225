// Stockpile acceptance and tile search.
//
// Acceptance: 50,000 items of mixed kinds and materials tested against a
// pile that takes every category. The baseline reads, for each item, its
// type, material and whether its material is organic, and one byte of a
// list: what any acceptance test must at least do. BM_StockpileAccepts
// should stay within 2x of BM_StockpileAcceptsBaseline.
//
// Free tile: a 50 x 50 pile with 200 store jobs already aimed at its tiles.
// The baseline scans the same tiles reading occupancy and walk area; the
// search should stay within 2x of it.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "../tests/support/stockpile_all_on.h"
#include "buildings/building_classes.h"
#include "buildings/stockpile_settings.h"
#include "core/save_helpers.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "map/map_block.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "../tests/support/test_map.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t stockpile_bench_items = 50000;

void stockpile_bench_world() {
    world.clear();
    world.raws.clear();
    next_id_table_reset();
    for (int32_t flag : {47, 60, 48, 47}) {
        auto raw = std::make_unique<inorganic_rawst>();
        flagarray_set(raw->material.flags, flag);
        raw->material.category_index.fill(0);
        world.raws.inorganics.push_back(std::move(raw));
    }
    auto plant = std::make_unique<plant_rawst>();
    for (int i = 0; i < 3; ++i) {
        auto m = std::make_unique<materialst>();
        flagarray_set(m->flags, material_flag_organic);
        flagarray_set(m->flags, 23);
        m->category_index.fill(0);
        plant->materials.push_back(std::move(m));
    }
    world.raws.plants.push_back(std::move(plant));
    auto cow = std::make_unique<creature_rawst>();
    auto flesh = std::make_unique<materialst>();
    flagarray_set(flesh->flags, material_flag_organic);
    flesh->category_index.fill(0);
    cow->materials.push_back(std::move(flesh));
    world.raws.creatures.all.push_back(std::move(cow));
    // Stockpiles sort items of finished raws, which have the lookup table.
    material_lookup_build();
}

template <class T> itemst *stockpile_bench_item(int16_t mat_type, int32_t mat_index) {
    auto *item = item_alloc<T>();
    item->mat_type = mat_type;
    item->mat_index = mat_index;
    return item;
}

std::vector<itemst *> stockpile_bench_items_make() {
    std::vector<itemst *> items;
    items.reserve(stockpile_bench_items);
    for (int32_t i = 0; i < stockpile_bench_items; ++i) {
        const int32_t stone = i % 4;
        switch (i % 10) {
        case 0: items.push_back(stockpile_bench_item<item_barst>(0, stone)); break;
        case 1: items.push_back(stockpile_bench_item<item_boulderst>(0, stone)); break;
        case 2: items.push_back(stockpile_bench_item<item_meatst>(19, 0)); break;
        case 3: items.push_back(stockpile_bench_item<item_chairst>(0, stone)); break;
        case 4: items.push_back(stockpile_bench_item<item_woodst>(419, 0)); break;
        case 5: items.push_back(stockpile_bench_item<item_threadst>(420, 0)); break;
        case 6: items.push_back(stockpile_bench_item<item_seedsst>(419, 0)); break;
        case 7: items.push_back(stockpile_bench_item<item_drinkst>(421, 0)); break;
        case 8: items.push_back(stockpile_bench_item<item_coinst>(0, stone)); break;
        default: items.push_back(stockpile_bench_item<item_blocksst>(0, stone)); break;
        }
    }
    return items;
}

stockpile_settingst stockpile_bench_settings() {
    stockpile_settingst s;
    stockpile_all_on(s);
    return s;
}

void BM_StockpileAccepts(benchmark::State &state) {
    stockpile_bench_world();
    const std::vector<itemst *> items = stockpile_bench_items_make();
    const stockpile_settingst s = stockpile_bench_settings();
    for (auto _ : state) {
        int32_t taken = 0;
        for (itemst *item : items) {
            int32_t result = 0;
            taken += s.accepts(item, result, false);
        }
        benchmark::DoNotOptimize(taken);
    }
    world.clear();
    world.raws.clear();
}
BENCHMARK(BM_StockpileAccepts);

// The baseline reads each item's type (through the virtual call, or from the
// stored code as acceptance now reads it), material and origin and one list byte.
template <bool stored_type> void stockpile_bench_baseline(benchmark::State &state) {
    stockpile_bench_world();
    const std::vector<itemst *> items = stockpile_bench_items_make();
    const stockpile_settingst s = stockpile_bench_settings();
    for (auto _ : state) {
        int32_t taken = 0;
        for (itemst *item : items) {
            const int16_t type = stored_type ? item->get_type_fast() : item->get_type();
            const materialst *m = world.get_material(item->get_material_type(), item->get_material_index());
            const bool organic = m != nullptr && flagarray_is_set(m->flags, material_flag_organic);
            const size_t index = static_cast<size_t>(type) % s.refuse.type.size();
            taken += s.refuse.type[index] + organic;
        }
        benchmark::DoNotOptimize(taken);
    }
    world.clear();
    world.raws.clear();
}

void BM_StockpileAcceptsBaseline(benchmark::State &state) { stockpile_bench_baseline<false>(state); }
BENCHMARK(BM_StockpileAcceptsBaseline);

// The ratio to this one shows what is left beyond the reads.
void BM_StockpileAcceptsBaselineStoredType(benchmark::State &state) { stockpile_bench_baseline<true>(state); }
BENCHMARK(BM_StockpileAcceptsBaselineStoredType);

struct stockpile_bench_pilest {
    std::unique_ptr<test_map> map;
    std::unique_ptr<building_stockpilest> pile;
    std::vector<std::unique_ptr<jobst>> jobs;
    itemst *item = nullptr;

    stockpile_bench_pilest() {
        world.clear();
        next_id_table_reset();
        map = std::make_unique<test_map>(test_map::levels_t{std::vector<std::string>(64, std::string(64, '.'))});
        world.connectivity_dirty = false;
        for (int16_t x = 0; x < 64; ++x)
            for (int16_t y = 0; y < 64; ++y)
                map->block(x, y, 0)->walkable_group[map_tile_index(x, y)] = 1;
        pile = std::make_unique<building_stockpilest>();
        pile->x1 = 5, pile->y1 = 5, pile->x2 = 54, pile->y2 = 54, pile->z = 0;
        std::mt19937 rng(4242);
        std::uniform_int_distribution<int> coord(5, 54);
        for (int i = 0; i < 200; ++i) {
            auto job = std::make_unique<jobst>(true);
            job->job_type = 37;
            job->pos.x = static_cast<int16_t>(coord(rng));
            job->pos.y = static_cast<int16_t>(coord(rng));
            job->pos.z = 0;
            pile->jobs.push_back(job.get());
            jobs.push_back(std::move(job));
        }
        for (int i = 0; i < 300; ++i)
            map->occupancy(static_cast<int16_t>(coord(rng)), static_cast<int16_t>(coord(rng)), 0) |= 0x20;
        item = item_alloc<item_barst>();
        item->x = 60, item->y = 60, item->z = 0;
    }
    ~stockpile_bench_pilest() {
        pile->jobs.clear();
        pile.reset();
        world.clear();
        map.reset();
    }
};

void BM_StockpileFindFreeTile(benchmark::State &state) {
    stockpile_bench_pilest fixture;
    for (auto _ : state) {
        int16_t x = 0, y = 0, z = 0;
        int32_t distance = 0, occupied = 0;
        fixture.pile->find_free_tile(fixture.item, x, y, z, distance, occupied);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(occupied);
    }
}
BENCHMARK(BM_StockpileFindFreeTile);

void BM_StockpileFindFreeTileBaseline(benchmark::State &state) {
    stockpile_bench_pilest fixture;
    const building_stockpilest &p = *fixture.pile;
    for (auto _ : state) {
        int32_t free_tiles = 0;
        for (int32_t y = p.y1; y <= p.y2; ++y)
            for (int32_t x = p.x1; x <= p.x2; ++x) {
                const local_blockst *b = get_map_block(static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
                const int32_t k = map_tile_index(x, y);
                free_tiles += !(b->occupancy[k] & 0x20) && b->walkable_group[k] == 1;
            }
        benchmark::DoNotOptimize(free_tiles);
    }
}
BENCHMARK(BM_StockpileFindFreeTileBaseline);

} // namespace
