// Reading and finishing 2,000 generated stones and 1,000 generated plants,
// against only splitting the same lines into their bracketed tokens. Both are
// timed in the same run; the counter "ratio" is the first over the second and
// should stay below 10.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/string_helpers.h"
#include "raws/inorganic_raw.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

constexpr int stone_plant_bench_stones = 2000;
constexpr int stone_plant_bench_plants = 1000;

// The lines a parser gets: a file name, the object header, then the objects.
std::vector<std::string> stone_plant_bench_stone_lines() {
    std::vector<std::string> lines{"generated stones", "[OBJECT:INORGANIC]"};
    for (int i = 0; i < stone_plant_bench_stones; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("[INORGANIC:GEN_STONE_" + n + "][GENERATED]");
        lines.push_back("[STATE_NAME_ADJ:ALL_SOLID:stone " + n + "][DISPLAY_COLOR:7:0:0][TILE:177][ITEM_SYMBOL:7]");
        lines.push_back("[IS_STONE][SOLID_DENSITY:2600][MELTING_POINT:11500][BOILING_POINT:14000][SPEC_HEAT:800]");
        lines.push_back("[MATERIAL_VALUE:2][IMPACT_YIELD:200000][IMPACT_FRACTURE:200000][IMPACT_STRAIN_AT_YIELD:100]");
        lines.push_back(i % 2 ? "[SEDIMENTARY][ENVIRONMENT:SOIL:VEIN:100]"
                              : "[IGNEOUS_EXTRUSIVE][ENVIRONMENT_SPEC:GEN_STONE_1:CLUSTER:50]");
    }
    return lines;
}

std::vector<std::string> stone_plant_bench_plant_lines() {
    std::vector<std::string> lines{"generated plants", "[OBJECT:PLANT]"};
    for (int i = 0; i < stone_plant_bench_plants; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("[PLANT:GEN_PLANT_" + n + "][GENERATED][NAME:plant " + n + "][NAME_PLURAL:plants " + n +
                        "][ADJ:plant " + n + "]");
        lines.push_back("[MATERIAL:STRUCTURAL][STATE_NAME_ADJ:ALL_SOLID:plant][MATERIAL_VALUE:1][EDIBLE_RAW]");
        lines.push_back("[MATERIAL:SEED][SEED_MAT][EDIBLE_COOKED]");
        lines.push_back("[BASIC_MAT:LOCAL_PLANT_MAT:STRUCTURAL][BIOME:ANY_LAND][WET][DRY][SPRING][SUMMER]");
        lines.push_back("[SEED:seed:seeds:6:0:0:LOCAL_PLANT_MAT:SEED]");
        lines.push_back("[GROWTH:LEAVES][GROWTH_ITEM:PLANT_GROWTH:NONE:LOCAL_PLANT_MAT:STRUCTURAL]");
        if (i % 4 == 0)
            lines.push_back("[TREE:LOCAL_PLANT_MAT:STRUCTURAL]");
    }
    return lines;
}

void stone_plant_bench_forget() {
    raw_storest &raws = world.raws;
    raws.inorganics.clear();
    raws.low_value_inorganic_raws.clear();
    raws.plants.clear();
    raws.shrub_raws.clear();
    raws.shrub_raw_indices.clear();
    raws.tree_raws.clear();
    raws.tree_raw_indices.clear();
    raws.grass_raws.clear();
    raws.grass_raw_indices.clear();
}

int64_t stone_plant_bench_split(const std::vector<std::string> &lines) {
    int64_t tokens = 0;
    std::string token;
    for (const std::string &line : lines) {
        int32_t position = 0;
        while (token_read_bracketed(token, line, position))
            ++tokens;
    }
    return tokens;
}

void BM_GeneratedStonesAndPlantsParseFinalize(benchmark::State &state) {
    world.clear_world_and_raws();
    const auto stones = stone_plant_bench_stone_lines();
    const auto plants = stone_plant_bench_plant_lines();
    using clock = std::chrono::steady_clock;
    clock::duration parse_time{}, split_time{};
    int64_t tokens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stone_plant_bench_forget();
        state.ResumeTiming();
        const auto t0 = clock::now();
        inorganic_parse_object(stones, true);
        inorganic_raws_finalize_range(0, static_cast<int32_t>(world.raws.inorganics.size()));
        plant_parse_object(plants, true);
        plant_raws_finalize_range(0, static_cast<int32_t>(world.raws.plants.size()));
        const auto t1 = clock::now();
        tokens = stone_plant_bench_split(stones) + stone_plant_bench_split(plants);
        benchmark::DoNotOptimize(tokens);
        const auto t2 = clock::now();
        parse_time += t1 - t0;
        split_time += t2 - t1;
    }
    state.counters["stones"] = static_cast<double>(world.raws.inorganics.size());
    state.counters["plants"] = static_cast<double>(world.raws.plants.size());
    state.counters["tokens"] = static_cast<double>(tokens);
    state.counters["ratio"] =
        split_time.count() > 0 ? static_cast<double>(parse_time.count()) / static_cast<double>(split_time.count()) : 0;
    world.clear_world_and_raws();
}
BENCHMARK(BM_GeneratedStonesAndPlantsParseFinalize)->Unit(benchmark::kMillisecond);

} // namespace
