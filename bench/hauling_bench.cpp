// The colony's worst hauling tick: every item's delay zeroed, so the tick asks
// its full fiftieth of the loose items. 200 stockpiles taking everything,
// 2,000 barrels and bins of those piles, and 100,000 or 200,000 loose items
// (bars, boulders, meat and rings) on a 192 x 192 floor. A category's cap is
// the number of citizens with its hauling labour; here no cap is reached, so
// every request may make its job. The jobs a tick made are taken away between
// iterations. Compare the time per request (the "per_request" counter):
// doubling the items should cost at most 1.2x.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "buildings/building_handler.h"
#include "buildings/building_zone.h"
#include "buildings/stockpile_settings.h"
#include "colony/hauling.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "platform/dinit_options.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "../tests/support/test_map.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int16_t hauling_bench_side = 192;
constexpr int32_t hauling_bench_piles = 200;
constexpr int32_t hauling_bench_containers = 2000;

void hauling_bench_raws() {
    world.raws.clear();
    for (int32_t flag : {47, 60}) {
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
    world.raws.creatures.all.push_back(std::move(cow));
}

template <class T> T *hauling_bench_item(int16_t mat_type, int32_t mat_index, int16_t x, int16_t y) {
    auto *item = item_alloc<T>();
    item->mat_type = mat_type;
    item->mat_index = mat_index;
    item->x = x, item->y = y, item->z = 0;
    item->flags |= item_flag_on_ground;
    item->add_to_world_lists(true);
    return item;
}

struct hauling_bench_world {
    std::unique_ptr<test_map> map;

    explicit hauling_bench_world(int32_t item_count) {
        world.clear();
        next_id_table_reset();
        hauling_bench_raws();
        dinit_set_defaults();
        std::vector<std::string> rows(hauling_bench_side, std::string(hauling_bench_side, '.'));
        map = std::make_unique<test_map>(test_map::levels_t{rows});
        world.connectivity_dirty = false;
        for (int16_t y = 0; y < hauling_bench_side; ++y)
            for (int16_t x = 0; x < hauling_bench_side; ++x) {
                local_blockst *block = map->block(x, y, 0);
                block->walkable_group[map_tile_index(x, y)] = 1;
                block->designation[map_tile_index(x, y)] |= 0x8;
            }
        stockpile_world_countsst counts;
        counts.creatures = 1;
        counts.inorganics = 2;
        counts.food_kinds.fill(1);
        std::vector<building_stockpilest *> piles;
        // 20 x 10 piles of 4 x 4 squares on a grid of 9 x 18 cells.
        for (int32_t i = 0; i < hauling_bench_piles; ++i) {
            auto owned = std::make_unique<building_stockpilest>();
            owned->x1 = static_cast<int16_t>((i % 20) * 9 + 2);
            owned->y1 = static_cast<int16_t>((i / 20) * 18 + 2);
            owned->x2 = static_cast<int16_t>(owned->x1 + 3);
            owned->y2 = static_cast<int16_t>(owned->y1 + 3);
            owned->z = 0;
            owned->settings.enable_categories((1 << stockpile_category_count) - 1, counts);
            building_stockpilest *raw = world.buildings->add_building(std::move(owned));
            world.buildings->list_insert(building_list::all_stockpiles, raw);
            piles.push_back(raw);
        }
        std::mt19937 rng(99);
        std::uniform_int_distribution<int> coord(0, hauling_bench_side - 1);
        for (int32_t i = 0; i < hauling_bench_containers; ++i) {
            building_stockpilest *pile = piles[static_cast<size_t>(i % hauling_bench_piles)];
            const auto x = static_cast<int16_t>(pile->x1 + i % 4), y = static_cast<int16_t>(pile->y1 + (i / 4) % 4);
            if (i % 2 == 0)
                hauling_bench_item<item_barrelst>(0, 0, x, y)->stockpile_link.stockpile_id = pile->id;
            else
                hauling_bench_item<item_binst>(0, 0, x, y)->stockpile_link.stockpile_id = pile->id;
        }
        for (int32_t i = 0; i < item_count; ++i) {
            const auto x = static_cast<int16_t>(coord(rng)), y = static_cast<int16_t>(coord(rng));
            switch (i % 4) {
            case 0: hauling_bench_item<item_barst>(0, 0, x, y); break;
            case 1: hauling_bench_item<item_boulderst>(0, 1, x, y); break;
            case 2: hauling_bench_item<item_meatst>(19, 0, x, y); break;
            default: hauling_bench_item<item_ringst>(0, 0, x, y); break;
            }
        }
        hauling_tally = hauling_tallyst{};
        hauling_tally.cap.fill(1000000);
    }
    ~hauling_bench_world() {
        clear_jobs();
        world.clear();
        map.reset();
        world.raws.clear();
    }

    // Takes away every job a tick made and lets the items be asked again.
    void clear_jobs() {
        for (buildingst *b : world.buildings->lists[building_list::all_stockpiles])
            b->jobs.clear();
        while (world.job_list.next != nullptr) {
            jobst *job = world.job_list.next->item;
            for (const auto &ref : job->items)
                if (ref && ref->item)
                    ref->item->specific_refs.clear();
            jobst_delete(std::unique_ptr<jobst>(job));
        }
        for (const auto &item : world.items) {
            item->haul_request_delay = 0;
            item->haul_request_backoff = 0;
        }
        hauling_tally.count.fill(0);
    }
};

void BM_HaulingWorstTick(benchmark::State &state) {
    hauling_bench_world bench(static_cast<int32_t>(state.range(0)));
    const size_t loose = item_list(item_list_in_play)->size();
    int32_t tick = 0;
    for (auto _ : state) {
        colony_hauling_tick(tick);
        state.PauseTiming();
        bench.clear_jobs();
        tick = (tick + 1) % 45; // never the tally's tick
        state.ResumeTiming();
    }
    state.counters["per_request"] = benchmark::Counter(static_cast<double>(state.iterations()) * (loose / 50),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HaulingWorstTick)->Arg(100000)->Arg(200000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
