// Display names of a list screen's worth of heavy items: 60 names of a mix of
// corpses of a 200-part body, cages holding 10 units and barrels holding 50
// items, in colony mode. One iteration names all 60; it should cost under a
// tenth of a 10 ms frame (1 ms) and stay within 20x of the baseline, 60 plain
// bars named in the same run (compare the two per-iteration times).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "items/item_kinds.h"
#include "items/item_name.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t item_names_bench_parts = 200;
constexpr int32_t item_names_bench_each = 20;

void item_names_bench_world() {
    world.clear();
    world.raws.clear();
    next_id_table_reset();
    game_mode = 0;
    auto iron = std::make_unique<inorganic_rawst>();
    iron->id = "IRON";
    iron->material.state_name.fill("iron");
    iron->material.state_adj.fill("iron");
    world.raws.inorganics.push_back(std::move(iron));

    auto beast = std::make_unique<creature_rawst>();
    beast->creature_id = "BEAST";
    beast->name = {"beast", "beasts", "beastly"};
    beast->caste.push_back(std::make_unique<caste_rawst>());
    beast->caste[0]->sex = 1;
    caste_bodyst &body = beast->caste[0]->body_info;
    for (int32_t t = 0; t < 3; ++t) {
        auto tissue = std::make_unique<tissue_rawst>();
        tissue->mat_type = static_cast<int16_t>(19 + t);
        tissue->mat_index = 0;
        beast->tissues.push_back(std::move(tissue));
    }
    int32_t layer_number = 0;
    for (int32_t p = 0; p < item_names_bench_parts; ++p) {
        auto part = std::make_unique<body_part_rawst>();
        part->con_part_id = static_cast<int16_t>(p == 0 ? -1 : (p - 1) / 4); // a branching tree
        part->names_singular = {"part"};
        for (int32_t l = 0; l < 3; ++l) {
            auto layer = std::make_unique<body_part_layer_rawst>();
            layer->tissue_id = l;
            layer->global_index = layer_number++;
            part->layers.push_back(std::move(layer));
        }
        body.body_parts.push_back(std::move(part));
    }
    world.raws.creatures.all.push_back(std::move(beast));
}

std::vector<itemst *> item_names_bench_heavy() {
    item_names_bench_world();
    std::vector<itemst *> items;
    for (int32_t i = 0; i < item_names_bench_each; ++i) {
        auto *corpse = item_alloc<item_corpsest>();
        corpse->race = 0;
        corpse->caste = 0;
        corpse->part_states.assign(item_names_bench_parts, 0);
        corpse->part_states[item_names_bench_parts - 1 - i] = 2; // a part lost here and there
        corpse->layer_states.assign(item_names_bench_parts * 3, 0);
        items.push_back(corpse);

        auto *cage = item_alloc<item_cagest>();
        cage->mat_type = 0;
        cage->mat_index = 0;
        for (int32_t u = 0; u < 10; ++u) {
            auto unit = std::make_unique<unitst>(false);
            unit->race = 0;
            unit->caste = 0;
            const int32_t id = unit->id;
            world.units.insert(std::move(unit));
            cage->add_general_ref(9, id);
        }
        items.push_back(cage);

        auto *barrel = item_alloc<item_barrelst>();
        barrel->mat_type = 0;
        barrel->mat_index = 0;
        barrel->flags |= item_flag_container;
        for (int32_t c = 0; c < 50; ++c) {
            auto *meat = item_alloc<item_meatst>();
            barrel->add_general_ref(10, meat->id);
        }
        items.push_back(barrel);
    }
    return items;
}

void BM_ItemNamesHeavyList(benchmark::State &state) {
    const std::vector<itemst *> items = item_names_bench_heavy();
    std::string name;
    for (auto _ : state) {
        for (itemst *item : items) {
            item_display_name(*item, name, 0, -1);
            benchmark::DoNotOptimize(name.data());
        }
    }
    world.clear();
    world.raws.clear();
}
BENCHMARK(BM_ItemNamesHeavyList)->Unit(benchmark::kMicrosecond);

void BM_ItemNamesBaselineBars(benchmark::State &state) {
    item_names_bench_world();
    std::vector<itemst *> bars;
    for (int32_t i = 0; i < 3 * item_names_bench_each; ++i) {
        auto *bar = item_alloc<item_barst>();
        bar->mat_index = 0;
        bars.push_back(bar);
    }
    std::string name;
    for (auto _ : state) {
        for (itemst *bar : bars) {
            item_display_name(*bar, name, 0, -1);
            benchmark::DoNotOptimize(name.data());
        }
    }
    world.clear();
    world.raws.clear();
}
BENCHMARK(BM_ItemNamesBaselineBars)->Unit(benchmark::kMicrosecond);

} // namespace
