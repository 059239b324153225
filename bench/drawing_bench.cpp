// The drawing work that runs on every catalog rebuild and every printed string: packing the
// texture catalog for a large tile set, and laying out TrueType text already in the cache.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/texture_catalog.h"
#include "platform/truetype.h"

namespace {

// Two fonts and a few graphics pages: glyphs of 8 x 12 and tiles of 16 x 16 and 32 x 32.
std::vector<catalog_itemst> tile_set(int pages) {
    std::vector<catalog_itemst> items;
    for (int i = 0; i < 512; i++)
        items.push_back({10, 14, i});
    for (int p = 0; p < pages; p++)
        for (int i = 0; i < 256; i++)
            items.push_back({(p % 2 ? 34 : 18), (p % 2 ? 34 : 18), 512 + p * 256 + i});
    return items;
}

void catalog_pack(benchmark::State &state) {
    const std::vector<catalog_itemst> items = tile_set(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<catalog_itemst> work = items;
        int32_t w = 0, h = 0;
        texture_catalog_pack(work, w, h);
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(h);
    }
    state.counters["pictures"] = static_cast<double>(items.size());
}
BENCHMARK(catalog_pack)->Arg(0)->Arg(8)->Arg(32);

int32_t eight_pixels_a_character(const std::string &text) {
    return static_cast<int32_t>(text.size()) * 8;
}

// A screen's worth of strings (25 lines) drawn again in the next frame: every layout is a hit.
void ttf_layout_cached(benchmark::State &state) {
    ttf_measure_hook = eight_pixels_a_character;
    ttf_state.tile_width = 8;
    ttf_state.tile_height = 12;
    std::vector<std::string> lines;
    for (int i = 0; i < 25; i++)
        lines.push_back("Line " + std::to_string(i) + ": a string of ordinary length\tx");
    for (const std::string &line : lines) {
        ttf_pending_text = {{line, 7, 0, 1}};
        ttf_layout_text(0);
    }
    for (auto _ : state) {
        for (const std::string &line : lines) {
            ttf_pending_text = {{line, 7, 0, 1}};
            benchmark::DoNotOptimize(ttf_layout_text(0).handle);
        }
    }
    ttf_pending_text.clear();
    ttf_cache_flush();
    ttf_measure_hook = nullptr;
}
BENCHMARK(ttf_layout_cached);

} // namespace
