// The map's material lookup over a mixed stream of references (inorganic,
// built-in, creature, figure, plant, bad ones), against indexing one flat
// table of the same definitions; and figure materials against a plain
// lower_bound on the figure vector. Each should stay within twice its plain form.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "history/historical_figure.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

struct map_material_bench_ref {
    int16_t type;
    int32_t index;
};

constexpr size_t map_material_bench_refs = 1 << 16;
constexpr int32_t map_material_bench_figures = 2000;

// 200 inorganics, 50 races of 20 materials, 100 plants of 10, figures with
// even ids 0, 2, 4 ... of race id % 50, and the built-in table.
void map_material_bench_world() {
    world.raws.clear();
    world.historical_figures.clear();
    world.raws.material_tables.builtin_materials.resize(659);
    for (size_t slot = 0; slot <= 19; ++slot)
        world.raws.material_tables.builtin_materials.replace(slot, std::make_unique<materialst>());
    world.raws.material_tables.builtin_materials.replace(419, std::make_unique<materialst>());
    for (int i = 0; i < 200; ++i)
        world.raws.inorganics.push_back(std::make_unique<inorganic_rawst>());
    for (int i = 0; i < 50; ++i) {
        auto c = std::make_unique<creature_rawst>();
        for (int m = 0; m < 20; ++m)
            c->materials.push_back(std::make_unique<materialst>());
        world.raws.creatures.all.push_back(std::move(c));
    }
    for (int i = 0; i < 100; ++i) {
        auto p = std::make_unique<plant_rawst>();
        for (int m = 0; m < 10; ++m)
            p->materials.push_back(std::make_unique<materialst>());
        world.raws.plants.push_back(std::move(p));
    }
    for (int32_t id = 0; id < 2 * map_material_bench_figures; id += 2) {
        auto f = std::make_unique<historical_figurest>();
        f->id = id;
        f->race = static_cast<int16_t>(id % 50);
        world.historical_figures.push_back(std::move(f));
    }
    // Lookups run on finished raws, which have the lookup table.
    material_lookup_build();
}

std::vector<map_material_bench_ref> map_material_bench_mixed(bool figures) {
    std::vector<map_material_bench_ref> refs;
    uint32_t r = 12345;
    for (size_t i = 0; i < map_material_bench_refs; ++i) {
        r = r * 1103515245u + 12345u;
        const uint32_t v = r >> 8;
        if (figures) {
            refs.push_back(
                {static_cast<int16_t>(219 + v % 20), static_cast<int32_t>(v % (2 * map_material_bench_figures))});
            continue;
        }
        switch (v % 6) {
        case 0:
            refs.push_back({0, static_cast<int32_t>(v % 210)});
            break;
        case 1:
            refs.push_back({static_cast<int16_t>(1 + v % 18), -1});
            break;
        case 2:
            refs.push_back({static_cast<int16_t>(19 + v % 22), static_cast<int32_t>(v % 52)});
            break;
        case 3:
            refs.push_back({static_cast<int16_t>(419 + v % 11), static_cast<int32_t>(v % 101)});
            break;
        case 4:
            refs.push_back({static_cast<int16_t>(-1), 0});
            break;
        default:
            refs.push_back({static_cast<int16_t>(v % 700), 0});
            break;
        }
    }
    return refs;
}

void BM_MapGetMaterialMixed(benchmark::State &state) {
    map_material_bench_world();
    const auto refs = map_material_bench_mixed(false);
    size_t i = 0;
    for (auto _ : state) {
        const auto &ref = refs[i++ & (map_material_bench_refs - 1)];
        benchmark::DoNotOptimize(world.get_material(ref.type, ref.index));
    }
    world.raws.clear();
    world.historical_figures.clear();
}
BENCHMARK(BM_MapGetMaterialMixed);

// The same references as plain indexing: every (type, index) pair the
// stream can hold resolved in advance into one flat table by type and index.
void BM_MapFlatMaterialTable(benchmark::State &state) {
    map_material_bench_world();
    const auto refs = map_material_bench_mixed(false);
    constexpr int32_t types = 701, indices = 211; // type -1 to 699, index -1 to 209
    std::vector<const materialst *> table(static_cast<size_t>(types) * indices);
    for (int32_t t = 0; t < types; ++t)
        for (int32_t n = 0; n < indices; ++n)
            table[static_cast<size_t>(t) * indices + static_cast<size_t>(n)] =
                world.get_material(static_cast<int16_t>(t - 1), n - 1);
    size_t i = 0;
    for (auto _ : state) {
        const auto &ref = refs[i++ & (map_material_bench_refs - 1)];
        benchmark::DoNotOptimize(
            table[static_cast<size_t>(ref.type + 1) * indices + static_cast<size_t>(ref.index + 1)]);
    }
    world.raws.clear();
    world.historical_figures.clear();
}
BENCHMARK(BM_MapFlatMaterialTable);

void BM_MapGetMaterialFigures(benchmark::State &state) {
    map_material_bench_world();
    const auto refs = map_material_bench_mixed(true);
    size_t i = 0;
    for (auto _ : state) {
        const auto &ref = refs[i++ & (map_material_bench_refs - 1)];
        benchmark::DoNotOptimize(world.get_material(ref.type, ref.index));
    }
    world.raws.clear();
    world.historical_figures.clear();
}
BENCHMARK(BM_MapGetMaterialFigures);

void BM_MapFigureLowerBound(benchmark::State &state) {
    map_material_bench_world();
    const auto refs = map_material_bench_mixed(true);
    const auto &figures = world.historical_figures;
    size_t i = 0;
    for (auto _ : state) {
        const auto &ref = refs[i++ & (map_material_bench_refs - 1)];
        auto at = std::lower_bound(figures.begin(), figures.end(), ref.index,
                                   [](const auto &f, int32_t id) { return f->id < id; });
        benchmark::DoNotOptimize(at);
    }
    world.raws.clear();
    world.historical_figures.clear();
}
BENCHMARK(BM_MapFigureLowerBound);

} // namespace
