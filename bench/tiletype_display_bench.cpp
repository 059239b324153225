// The map view asks every visible tile's character and colours on every
// redraw; the lookups should cost about what reading a ready table costs.
#include "raws/vocabulary/tiletype_display.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr size_t tiletype_bench_tiles = 65536;

// A map's worth of tile types, every type met, in a scattered order. Both
// benchmarks read this one copy, so neither gains from where its map landed.
const std::vector<int16_t> &tiletype_bench_map() {
    static const std::vector<int16_t> map = [] {
        std::vector<int16_t> m(tiletype_bench_tiles);
        uint32_t g = 12345;
        for (int16_t &t : m) {
            g = g * 1103515245u + 12345u;
            t = static_cast<int16_t>((g >> 8) % static_cast<uint32_t>(tiletype_display_count));
        }
        return m;
    }();
    return map;
}

// A pass takes tens of microseconds: a longer run per repetition keeps other
// work on the machine from swinging the figures.
constexpr double tiletype_bench_min_seconds = 1.0;

struct tiletype_bench_look {
    uint8_t ch, fg, bg, br;
};

} // namespace

static void BM_TiletypeDisplayLookups(benchmark::State &state) {
    const std::vector<int16_t> &map = tiletype_bench_map();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int16_t t : map) {
            uint8_t fg, bg, br;
            tiletype_default_colours(t, fg, bg, br);
            sum += tiletype_display_char(t) + fg + bg + br;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(map.size()));
}
BENCHMARK(BM_TiletypeDisplayLookups)->MinTime(tiletype_bench_min_seconds);

// The yardstick: the same tiles read from a table filled beforehand.
static void BM_TiletypeDisplayPrecomputedTable(benchmark::State &state) {
    const std::vector<int16_t> &map = tiletype_bench_map();
    std::array<tiletype_bench_look, tiletype_display_count> table{};
    for (int32_t t = 0; t < tiletype_display_count; ++t) {
        tiletype_bench_look &l = table[static_cast<size_t>(t)];
        l.ch = tiletype_display_char(t);
        tiletype_default_colours(t, l.fg, l.bg, l.br);
    }
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int16_t t : map) {
            const tiletype_bench_look &l = table[static_cast<size_t>(t)];
            sum += l.ch + l.fg + l.bg + l.br;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(map.size()));
}
BENCHMARK(BM_TiletypeDisplayPrecomputedTable)->MinTime(tiletype_bench_min_seconds);
