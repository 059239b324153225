// Writing 200,000 items of mixed kinds through their records, against writing
// the same bytes straight through the stream: the first should stay within 2
// times the second. Reading them back goes through one definition index per
// load, never a scan of the definitions per item.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/compressed_file.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "items/item_kinds.h"
#include "items/item_save.h"
#include "world/world.h"

namespace {

constexpr int item_save_bench_items = 200000;
constexpr int item_save_bench_definitions = 200;

std::string item_save_bench_path(const char *name) {
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/kvbench-items-" + name + "-" + std::to_string(getpid()) + ".dat";
}

std::vector<itemst *> &item_save_bench_items_list() {
    static std::vector<itemst *> items;
    return items;
}

// The logical bytes of the item section, for the straight write.
std::string &item_save_bench_bytes() {
    static std::string bytes;
    return bytes;
}

void item_save_bench_prepare() {
    static bool done = false;
    if (done)
        return;
    done = true;
    std::vector<itemdefst *> weapons;
    for (int i = 0; i < item_save_bench_definitions; ++i) {
        auto *def = static_cast<itemdef_weaponst *>(world.raws.itemdefs->create(itemdef_kind_weapon));
        def->subtype = static_cast<int16_t>(i);
        weapons.push_back(def);
    }
    auto &items = item_save_bench_items_list();
    items.reserve(item_save_bench_items);
    for (int i = 0; i < item_save_bench_items; ++i) {
        itemst *item = nullptr;
        switch (i % 4) {
        case 0: {
            auto *weapon = item_alloc<item_weaponst>();
            weapon->itemdef = static_cast<itemdef_weaponst *>(weapons[static_cast<size_t>(i % item_save_bench_definitions)]);
            weapon->sharpness = i;
            item = weapon;
            break;
        }
        case 1: item = item_alloc<item_barst>(); break;
        case 2: item = item_alloc<item_seedsst>(); break;
        default: item = item_alloc<item_threadst>(); break;
        }
        item->x = static_cast<int16_t>(i % 48);
        item->as_actual()->stack_size = 1 + i % 5;
        items.push_back(item);
    }
    const std::string path = item_save_bench_path("plain");
    {
        compressed_filest f;
        f.reset_small_buffers();
        f.open(path, false);
        f.compressed = false;
        f.write_save_header(current_save_version);
        items_write_section(f, items);
        f.flush_chunk();
        f.close();
    }
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    item_save_bench_bytes() = all.substr(8);
    std::remove(path.c_str());
}

void BM_ItemSectionWrite(benchmark::State &state) {
    item_save_bench_prepare();
    const std::string path = item_save_bench_path("records");
    for (auto _ : state) {
        compressed_filest f;
        f.reset_small_buffers();
        f.open(path, false);
        f.write_save_header(current_save_version);
        benchmark::DoNotOptimize(items_write_section(f, item_save_bench_items_list()));
        f.flush_chunk();
        f.close();
    }
    std::remove(path.c_str());
}

void BM_ItemSectionSameBytesStraight(benchmark::State &state) {
    item_save_bench_prepare();
    const std::string path = item_save_bench_path("straight");
    const std::string &bytes = item_save_bench_bytes();
    for (auto _ : state) {
        compressed_filest f;
        f.reset_small_buffers();
        f.open(path, false);
        f.write_save_header(current_save_version);
        benchmark::DoNotOptimize(f.write_bytes(bytes.data(), static_cast<int32_t>(bytes.size())));
        f.flush_chunk();
        f.close();
    }
    std::remove(path.c_str());
}

void BM_ItemSectionRead(benchmark::State &state) {
    item_save_bench_prepare();
    const std::string path = item_save_bench_path("read");
    {
        compressed_filest f;
        f.reset_small_buffers();
        f.open(path, false);
        f.write_save_header(current_save_version);
        f.write_bytes(item_save_bench_bytes().data(), static_cast<int32_t>(item_save_bench_bytes().size()));
        f.flush_chunk();
        f.close();
    }
    // The items are read into a world of their own ids: the written ones leave first.
    for (auto _ : state) {
        state.PauseTiming();
        world.items.clear();
        state.ResumeTiming();
        compressed_filest f;
        f.reset_small_buffers();
        f.open(path, true);
        int32_t version = 0;
        f.read_save_header(version);
        benchmark::DoNotOptimize(items_read_section(f, version));
        f.close();
    }
    // The read items stand in for the written ones from here on (id order is write order).
    auto &list = item_save_bench_items_list();
    list.clear();
    for (const auto &item : world.items)
        list.push_back(item.get());
    std::remove(path.c_str());
}

} // namespace

BENCHMARK(BM_ItemSectionWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemSectionSameBytesStraight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemSectionRead)->Unit(benchmark::kMillisecond);
