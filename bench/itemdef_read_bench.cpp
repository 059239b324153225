// Reading item definitions: one file of n definitions of mixed kinds, read
// and finalised. 2,000 should cost at most 2.2 times 1,000 (compare the two
// runs' times; items per second should stay about level).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "items/defs/itemdef.h"
#include "raws/loader/raw_store.h"
#include "world/world.h"

namespace {

std::vector<std::string> itemdef_bench_text(int32_t n) {
    std::vector<std::string> lines{"item_bench", "[OBJECT:ITEM]"};
    for (int32_t i = 0; i < n; ++i) {
        const std::string id = std::to_string(i);
        switch (i % 4) {
        case 0:
            lines.push_back("[ITEM_WEAPON:W" + id + "][NAME:blade:blades][SIZE:300][SKILL:SWORD]");
            lines.push_back("[ATTACK:EDGE:20:4000:slash:slashes:NO_SUB:1250][ATTACK_PREPARE_AND_RECOVER:3:3]");
            break;
        case 1:
            lines.push_back("[ITEM_TOOL:T" + id + "][NAME:jar:jars][TILE:'j][TOOL_USE:FOOD_STORAGE]");
            lines.push_back("[TOOL_USE:LIQUID_CONTAINER][CONTAINER_CAPACITY:3000][HARD_MAT]");
            break;
        case 2:
            lines.push_back("[ITEM_ARMOR:A" + id + "][NAME:coat:coats][UBSTEP:1][METAL][LAYER:ARMOR]");
            lines.push_back("[COVERAGE:100][LAYER_SIZE:20]");
            break;
        default:
            lines.push_back("[ITEM_INSTRUMENT:I" + id + "][NAME:pipe:pipes][TIMBRE:CLEAR:DARK]");
            lines.push_back("[INSTRUMENT_PIECE:STEM:T1:stem:stems:STANDARD][SOUND_PRODUCTION:STRUCK:SELF:STEM]");
            break;
        }
    }
    return lines;
}

void BM_ItemdefReadRaws(benchmark::State &state) {
    const auto n = static_cast<int32_t>(state.range(0));
    const std::vector<std::string> lines = itemdef_bench_text(n);
    for (auto _ : state) {
        state.PauseTiming();
        world.raws.itemdefs->clear();
        state.ResumeTiming();
        itemdef_read_raws(lines, false);
        itemdef_finalize_range(0, static_cast<int32_t>(world.raws.itemdefs->all.size()));
        benchmark::DoNotOptimize(world.raws.itemdefs->all.data());
    }
    world.raws.itemdefs->clear();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ItemdefReadRaws)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
