// The language stage of loading (symbols and translations finished, then the
// 62 rows of both word selector tables built) must grow with the number of
// words, not its square: 3,000 words should take well under 6 times as long as
// 750 (a stage quadratic in the words would take 16 times).
#include <iterator>
#include <string>

#include <benchmark/benchmark.h>

#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "world/world.h"

namespace {

// Symbols the selector rows look for, then made-up ones up to 80.
const char *const language_bench_symbol_names[] = {
    "DOMESTIC",
    "EVIL",
    "HOLY",
    "UGLY",
    "SUBORDINATE",
    "NEGATIVE",
    "DEATH",
    "GOOD",
    "FLOWERY",
    "PEACE",
    "VIOLENT",
    "MYTHIC",
    "ARTIFICE",
    "PROTECT",
    "FOOD",
    "NAME_SWAMP",
    "NAME_DESERT",
    "NAME_FOREST",
    "NAME_MOUNTAINS",
    "NAME_LAKE",
    "NAME_OCEAN",
    "NAME_GLACIER",
    "NAME_TUNDRA",
    "NAME_GRASSLAND",
    "NAME_HILLS",
    "NAME_REGION",
    "NAME_CAVE",
    "NAME_PEAK",
    "NAME_VOLCANO",
    "NAME_ISLAND_SMALL",
    "NAME_ISLAND",
    "NAME_CONTINENT",
    "NAME_COMMON_RELIGION",
    "NAME_BUILDING_TEMPLE",
    "NAME_BUILDING_KEEP",
    "NAME_WAR",
    "NAME_BATTLE",
    "NAME_SIEGE",
    "NAME_ROAD",
    "NAME_WALL",
    "NAME_BRIDGE",
    "NAME_TUNNEL",
    "NAME_BUILDING_TOMB",
    "NAME_BUILDING_LIBRARY",
    "NAME_FESTIVAL",
};

// A language of `words` words: every word in two of 80 symbols, ten
// translations with a text for every word; nothing finished yet.
void language_bench_fill(int32_t words) {
    language_raw_groupst &language = world.raws.language;
    world.raws.clear();
    for (int32_t i = 0; i < words; ++i) {
        auto word = std::make_unique<word_defst>();
        word->id = "WORD_" + std::to_string(i);
        for (size_t f = 0; f < word->forms.size(); ++f)
            word->forms[f] = "w" + std::to_string(i) + "f" + std::to_string(f);
        word->flags = static_cast<int32_t>((static_cast<uint32_t>(i) * 2654435761u) >> 16) & 0xffff;
        word->adj_dist = static_cast<int8_t>(i % 9);
        language.words.push_back(std::move(word));
    }
    constexpr int32_t symbol_count = 80;
    const int32_t named = static_cast<int32_t>(std::size(language_bench_symbol_names));
    for (int32_t s = 0; s < symbol_count; ++s) {
        auto symbol = std::make_unique<symbol_defst>();
        symbol->id = s < named ? language_bench_symbol_names[s] : "BENCH_SYMBOL_" + std::to_string(s);
        language.symbols.push_back(std::move(symbol));
    }
    for (int32_t i = 0; i < words; ++i) {
        language.symbols[static_cast<size_t>(i % symbol_count)]->word_tokens.push_back(language.words[i]->id);
        language.symbols[static_cast<size_t>((i * 7 + 3) % symbol_count)]->word_tokens.push_back(language.words[i]->id);
    }
    for (int32_t t = 0; t < 10; ++t) {
        auto translation = std::make_unique<translation_defst>();
        translation->id = "TONGUE_" + std::to_string(t);
        for (int32_t i = 0; i < words; ++i) {
            translation->word_tokens.push_back(language.words[static_cast<size_t>(i)]->id);
            translation->texts.push_back("t" + std::to_string(t) + "x" + std::to_string(i));
        }
        language.translations.push_back(std::move(translation));
    }
}

void BM_LanguageStage(benchmark::State &state) {
    const int32_t words = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        language_bench_fill(words);
        state.ResumeTiming();
        language_finish_stage();
        benchmark::DoNotOptimize(world.raws.language.primary_word_selectors.data());
    }
    state.counters["words"] = words;
    world.raws.clear();
}

} // namespace

BENCHMARK(BM_LanguageStage)->Arg(750)->Arg(3000)->Unit(benchmark::kMillisecond);
