// Finishing a store of generated creatures: each has two castes, a few
// materials and tissues and a small body. The 4,000-creature run should take
// about four times the 1,000-creature one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "raws/creatures/creature_finalize.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {

constexpr const char *crfin_bench_tissues[] = {"SKIN", "FAT", "MUSCLE", "BONE"};

std::unique_ptr<creature_rawst> crfin_bench_creature(int n) {
    auto creature = std::make_unique<creature_rawst>();
    creature->creature_id = "BENCH_" + std::to_string(n);
    // Names out of order, so the alphabetical sort has work to do.
    creature->name[0] = "beast " + std::to_string((n * 7919) % 100003);
    for (const char *id : crfin_bench_tissues) {
        creature->materials.push_back(std::make_unique<materialst>());
        materialst &material = *creature->materials.back();
        material.id = id;
        material.heatdam_point = 10250;
        material.colddam_point = 9900;
        material.spec_heat = 4000;
        creature->tissues.push_back(std::make_unique<tissue_rawst>());
        tissue_rawst &tissue = *creature->tissues.back();
        tissue.id = id;
        tissue.tissue_material_tokens = {"LOCAL_CREATURE_MAT", id, ""};
        tissue.relative_thickness = 1 + static_cast<int32_t>(creature->tissues.size());
        tissue.insulation = 100;
    }
    for (int c = 0; c < 2; ++c) {
        auto caste = std::make_unique<caste_rawst>();
        caste->caste_id = c == 0 ? "FEMALE" : "MALE";
        caste->sex = static_cast<uint8_t>(c);
        caste->homeotherm = 10067;
        caste->body_size_sizes = {1000 + n % 5000};
        caste->body_size_ages = {0};
        flagarray_set(caste->flags, caste_flag_grazer);
        caste->int_values[22] = -1;
        for (int p = 0; p < 8; ++p) {
            caste->body_info.body_parts.push_back(std::make_unique<body_part_rawst>());
            body_part_rawst &part = *caste->body_info.body_parts.back();
            part.token = "PART" + std::to_string(p);
            part.names_singular = {"part"};
            part.con_part_id = static_cast<int16_t>(p == 0 ? -1 : 0);
            flagarray_set(part.flags, p == 0 ? 1 : (p < 3 ? 9 : 10));
            for (const char *id : crfin_bench_tissues) {
                part.layers.push_back(std::make_unique<body_part_layer_rawst>());
                part.layers.back()->layer_name = id;
            }
        }
        creature->caste.push_back(std::move(caste));
    }
    return creature;
}

void BM_CreatureRawsFinalizeRange(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    creature_raw_listst &list = world.raws.creatures;
    for (auto _ : state) {
        state.PauseTiming();
        world.raws.clear();
        for (int n = 0; n < count; ++n)
            list.all.push_back(crfin_bench_creature(n));
        state.ResumeTiming();
        creature_raws_finalize_range(list, 0, count);
        benchmark::DoNotOptimize(list.alphabetical.data());
    }
    world.raws.clear();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreatureRawsFinalizeRange)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
