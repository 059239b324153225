// Picking a random stone by flags over 1,000 stones, against a plain loop that
// only counts the stones passing the same four flag tests. The picker should
// stay within twice the plain loop.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/random.h"
#include "core/save_helpers.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/inorganic_pick.h"

namespace {

std::vector<std::unique_ptr<inorganic_rawst>> inorganic_bench_stones() {
    std::vector<std::unique_ptr<inorganic_rawst>> stones;
    for (int i = 0; i < 1000; ++i) {
        auto stone = std::make_unique<inorganic_rawst>();
        if (i % 3 == 0)
            flagarray_set(stone->flags, inorganic_flag_sedimentary);
        if (i % 7 == 0)
            flagarray_set(stone->flags, inorganic_flag_special);
        if (i % 2 == 0)
            flagarray_set(stone->material.flags, 60);
        if (i % 11 == 0)
            flagarray_set(stone->material.flags, material_flag_is_gem);
        stones.push_back(std::move(stone));
    }
    return stones;
}

constexpr int32_t inorganic_bench_a = inorganic_flag_sedimentary, inorganic_bench_b = 60,
                  inorganic_bench_c = inorganic_flag_special, inorganic_bench_d = material_flag_is_gem;

void BM_PickRandomRawByFlags(benchmark::State &state) {
    const auto stones = inorganic_bench_stones();
    random_push_seed(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(pick_random_raw_by_flags(stones, inorganic_bench_a, inorganic_bench_b,
                                                          inorganic_bench_c, inorganic_bench_d));
    random_pop();
}
BENCHMARK(BM_PickRandomRawByFlags);

// The same four tests with the bit lookups written out, so the comparison
// measures the picker's own overhead (candidate list and draw).
inline bool inorganic_bench_bit(const flagarrayst &flags, int32_t n) {
    const size_t byte = static_cast<size_t>(n) >> 3;
    return byte < flags.bits.size() && ((flags.bits[byte] >> (n & 7)) & 1) != 0;
}

void BM_PlainFlagLoop(benchmark::State &state) {
    const auto stones = inorganic_bench_stones();
    for (auto _ : state) {
        int32_t count = 0;
        for (const auto &stone : stones) {
            if (!inorganic_bench_bit(stone->flags, inorganic_bench_a) ||
                !inorganic_bench_bit(stone->material.flags, inorganic_bench_b) ||
                inorganic_bench_bit(stone->flags, inorganic_bench_c) ||
                inorganic_bench_bit(stone->material.flags, inorganic_bench_d))
                continue;
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_PlainFlagLoop);

} // namespace
