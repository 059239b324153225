// Applying a creature variation to a collected token list, against a plain
// loop doing the same find-and-replace passes over a copy of the tokens.
#include "raws/creatures/creature_variation.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int cv_bench_token_count = 300;
constexpr int cv_bench_conversion_count = 20;
constexpr int cv_bench_arg_count = 12;

std::vector<std::string> cv_bench_tokens() {
    std::vector<std::string> tokens;
    for (int i = 0; i < cv_bench_token_count; ++i) {
        if (i % 3 == 0)
            tokens.push_back("[BP:PART_" + std::to_string(i % 40) + ":part:parts]");
        else if (i % 3 == 1)
            tokens.push_back("[BP_LAYERS:BY_CATEGORY:PART_" + std::to_string(i % 40) + ":ARG1:50:ARG2:30]");
        else
            tokens.push_back("[BODY_SIZE:" + std::to_string(i) + ":0:1000]");
    }
    return tokens;
}

std::vector<std::string> cv_bench_args() {
    std::vector<std::string> args;
    for (int k = 1; k <= cv_bench_arg_count; ++k)
        args.push_back("VALUE_" + std::to_string(k));
    return args;
}

creature_variationst cv_bench_variation() {
    creature_variationst variation;
    variation.id = "BENCH";
    for (int c = 0; c < cv_bench_conversion_count; ++c) {
        auto conversion = std::make_unique<cv_convert_tagst>();
        conversion->master = c % 2 == 0 ? "BP" : "BP_LAYERS";
        conversion->target = "PART_" + std::to_string(c * 2);
        conversion->replacement = "LIMB_!ARG" + std::to_string(c % cv_bench_arg_count + 1);
        variation.convert_tags.push_back(std::move(conversion));
    }
    return variation;
}

void BM_CreatureVariationConvert(benchmark::State &state) {
    const std::vector<std::string> source = cv_bench_tokens();
    const std::vector<std::string> args = cv_bench_args();
    const creature_variationst variation = cv_bench_variation();
    for (auto _ : state) {
        std::vector<std::string> tokens = source;
        int32_t position = 0;
        creature_variation_convert(variation, tokens, position, args);
        benchmark::DoNotOptimize(tokens.data());
    }
}
BENCHMARK(BM_CreatureVariationConvert);

// The same passes written out by hand: masters and texts already substituted.
void BM_PlainFindReplaceBaseline(benchmark::State &state) {
    const std::vector<std::string> source = cv_bench_tokens();
    const std::vector<std::string> args = cv_bench_args();
    struct Pass {
        std::string colon, bracket, target, replacement;
    };
    std::vector<Pass> passes;
    for (int c = 0; c < cv_bench_conversion_count; ++c) {
        const std::string master = c % 2 == 0 ? "BP" : "BP_LAYERS";
        passes.push_back({master + ":", master + "]", "PART_" + std::to_string(c * 2),
                          "LIMB_" + args[static_cast<size_t>(c % cv_bench_arg_count)]});
    }
    for (auto _ : state) {
        std::vector<std::string> tokens = source;
        for (size_t t = tokens.size(); t-- > 0;) {
            std::string &token = tokens[t];
            for (size_t p = passes.size(); p-- > 0;) {
                const Pass &pass = passes[p];
                if (token.compare(1, pass.colon.size(), pass.colon) != 0 &&
                    token.compare(1, pass.bracket.size(), pass.bracket) != 0)
                    continue;
                for (size_t at = token.find(pass.target); at != std::string::npos;
                     at = token.find(pass.target, at + pass.replacement.size()))
                    token.replace(at, pass.target.size(), pass.replacement);
            }
        }
        benchmark::DoNotOptimize(tokens.data());
    }
}
BENCHMARK(BM_PlainFindReplaceBaseline);
} // namespace
