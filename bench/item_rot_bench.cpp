// 1,000 rotten corpses decaying in one pass while the world keeps 5,000
// units: every corpse strips its rotting layers, and as each belonged to a
// citizen whose death is known, its kin are looked for among all the units.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/save_helpers.h"
#include "core/social_services_standin.h"
#include "history/incident.h"
#include "items/item_kinds.h"
#include "items/item_rot.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t item_rot_bench_units = 5000;
constexpr int32_t item_rot_bench_corpses = 1000;
constexpr int32_t item_rot_bench_parts = 6;

void item_rot_bench_creature() {
    auto raw = std::make_unique<creature_rawst>();
    auto soft = std::make_unique<materialst>();
    flagarray_set(soft->flags, 32); // ROTS
    raw->materials.push_back(std::move(soft));
    raw->materials.push_back(std::make_unique<materialst>());
    for (int16_t m = 0; m < 2; ++m) {
        auto tissue = std::make_unique<tissue_rawst>();
        tissue->mat_type = static_cast<int16_t>(19 + m);
        tissue->mat_index = 0;
        raw->tissues.push_back(std::move(tissue));
    }
    auto caste = std::make_unique<caste_rawst>();
    flagarray_set(caste->flags, caste_flag_can_learn);
    int32_t global = 0;
    for (int32_t p = 0; p < item_rot_bench_parts; ++p) {
        auto part = std::make_unique<body_part_rawst>();
        for (int32_t tissue : {0, 0, 1}) {
            auto layer = std::make_unique<body_part_layer_rawst>();
            layer->tissue_id = tissue;
            layer->global_index = global++;
            part->layers.push_back(std::move(layer));
        }
        caste->body_info.body_parts.push_back(std::move(part));
    }
    raw->caste.push_back(std::move(caste));
    world.raws.creatures.all.push_back(std::move(raw));
}

std::vector<item_corpsest *> item_rot_bench_prepare() {
    world.clear();
    world.raws.clear();
    next_id_table_reset();
    game_mode = 0;
    item_rot_bench_creature();
    auto incident = std::make_unique<incidentst>();
    incident->id = 1;
    incident->flags = 0x2;
    world.incidents.insert(std::move(incident));
    for (int32_t i = 0; i < item_rot_bench_units; ++i) {
        auto unit = std::make_unique<unitst>(true);
        unit->id = i;
        unit->race = 0;
        unit->caste = 0;
        // Families of five: the first two are the parents of the other three.
        const int32_t family = i - i % 5;
        if (i % 5 >= 2) {
            unit->relation_ids[2] = family;
            unit->relation_ids[3] = family + 1;
        }
        if (i < item_rot_bench_corpses) {
            unit->flags1 |= unit_flag1_dead;
            unit->missing_incident_id = 1;
        }
        world.units.insert(std::move(unit));
    }
    std::vector<item_corpsest *> corpses;
    for (int32_t i = 0; i < item_rot_bench_corpses; ++i) {
        auto *corpse = item_alloc<item_corpsest>();
        corpse->race = 0;
        corpse->caste = 0;
        corpse->unit_id = i;
        corpses.push_back(corpse);
    }
    return corpses;
}

void BM_ItemRotCorpsesWithKin(benchmark::State &state) {
    std::vector<item_corpsest *> corpses = item_rot_bench_prepare();
    int64_t emotions = 0;
    social_services_hooks.add_emotion = [&emotions](unitst &, const emotion_paramsst &) { ++emotions; };
    for (auto _ : state) {
        state.PauseTiming();
        for (item_corpsest *corpse : corpses) {
            corpse->flags |= item_flag_rotten;
            corpse->part_states.assign(item_rot_bench_parts, 0);
            corpse->layer_states.assign(item_rot_bench_parts * 3, 0);
        }
        state.ResumeTiming();
        int32_t gone = 0;
        for (item_corpsest *corpse : corpses)
            gone += item_rot_step(*corpse) ? 1 : 0;
        benchmark::DoNotOptimize(gone);
    }
    state.counters["emotions"] = static_cast<double>(emotions);
    social_services_hooks.add_emotion = nullptr;
    world.clear();
    world.raws.clear();
}
BENCHMARK(BM_ItemRotCorpsesWithKin)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
