// World item lists under churn: 200,000 items of mixed kinds in their lists,
// a tenth of them deleted at random, then cycles of taking one item out of
// its lists, changing a membership flag and entering it again. The baseline
// is one sorted insert plus erase on a single 200,000-id vector; a cycle
// should stay within 15x of it (compare the two per-iteration times).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/sorted_vector.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t item_lists_bench_count = 200000;
constexpr int16_t item_lists_bench_kinds[] = {item_type_bar,   item_type_boulder, item_type_meat, item_type_box,
                                              item_type_door,  item_type_thread,  item_type_seeds, item_type_cage,
                                              item_type_drink, item_type_coin};

std::vector<itemst *> item_lists_bench_prepare() {
    world.clear();
    next_id_table_reset();
    std::mt19937 rng(12345);
    std::vector<itemst *> items;
    items.reserve(item_lists_bench_count);
    for (int32_t i = 0; i < item_lists_bench_count; ++i) {
        itemst *item = item_alloc_by_type(item_lists_bench_kinds[i % std::size(item_lists_bench_kinds)]);
        item->add_to_world_lists(true);
        items.push_back(item);
    }
    std::shuffle(items.begin(), items.end(), rng);
    const size_t dropped = items.size() / 10;
    for (size_t i = 0; i < dropped; ++i) {
        items[i]->remove_from_world_lists();
        world.items.erase_id(items[i]->id);
    }
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(dropped));
    return items;
}

void BM_ItemListRemoveChangeAdd(benchmark::State &state) {
    std::vector<itemst *> items = item_lists_bench_prepare();
    std::mt19937 rng(777);
    std::uniform_int_distribution<size_t> pick(0, items.size() - 1);
    for (auto _ : state) {
        itemst *item = items[pick(rng)];
        item->remove_from_world_lists();
        item->flags ^= item_flag_rotten;
        item->add_to_world_lists(true);
    }
    world.clear();
}
BENCHMARK(BM_ItemListRemoveChangeAdd)->Iterations(50000);

void BM_ItemListBaselineSortedInsertErase(benchmark::State &state) {
    std::vector<int32_t> ids;
    ids.reserve(item_lists_bench_count + 1);
    for (int32_t i = 0; i < item_lists_bench_count; ++i)
        ids.push_back(2 * i);
    std::mt19937 rng(777);
    std::uniform_int_distribution<int32_t> pick(0, item_lists_bench_count - 1);
    for (auto _ : state) {
        const int32_t id = 2 * pick(rng) + 1;
        sorted_insert(ids, id, value_key{});
        sorted_remove_value(ids, id);
        benchmark::DoNotOptimize(ids.data());
    }
}
BENCHMARK(BM_ItemListBaselineSortedInsertErase)->Iterations(50000);

} // namespace
