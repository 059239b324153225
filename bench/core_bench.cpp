// Hot helpers that run inside per-tick loops over every unit and item.
#include "core/random.h"
#include "core/sorted_vector.h"

#include <benchmark/benchmark.h>

static void BM_RandomNext(benchmark::State &state) {
    random_seed_from_clock(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random_next());
}
BENCHMARK(BM_RandomNext);

static void BM_RandomBelow(benchmark::State &state) {
    random_seed_from_clock(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random_below(1000));
}
BENCHMARK(BM_RandomBelow);

namespace {
struct BenchRecord {
    int32_t id;
};
} // namespace

static void BM_BinsearchByLeadId(benchmark::State &state) {
    std::vector<BenchRecord> storage(static_cast<size_t>(state.range(0)));
    std::vector<BenchRecord *> v;
    for (size_t i = 0; i < storage.size(); i++) {
        storage[i].id = static_cast<int32_t>(i * 3);
        v.push_back(&storage[i]);
    }
    int32_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(binsearch_by_lead_id(v, k));
        k = (k + 7) % static_cast<int32_t>(storage.size() * 3);
    }
}
BENCHMARK(BM_BinsearchByLeadId)->Arg(100)->Arg(100000);
