// Walkable groups and square passability on the deterministic bench map:
// - is_square_passable on 500 door squares, against the same squares without doors (within 3x);
// - full recomputation per walkable square at 192x192x150 against 48x48x50 (within 1.3x) and
//   against a plain 26-neighbour BFS calling the same move test (within 3x);
// - a local update joining two caverns of about 1M squares each, against a plain BFS over the
//   recoloured cavern (within 1.5x).
// The counter bytes_per_square is the block memory per map square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "../tests/support/bench_map.h"
#include "map/map_connectivity.h"
#include "map/passability.h"
#include "world/world.h"

namespace {

constexpr uint32_t connectivity_bench_mask = movement_mask_walker;

// Never destroyed at exit: the world it clears may be gone by then.
struct connectivity_bench_holder {
    bench_map *map = nullptr;
    void reset() {
        delete map;
        map = nullptr;
    }
    int32_t width = 0, height = 0, depth = 0;
    bool doors = false;
};
connectivity_bench_holder &connectivity_bench_current = *new connectivity_bench_holder;

bench_map &connectivity_bench_map(int32_t width, int32_t height, int32_t depth, bool doors) {
    connectivity_bench_holder &h = connectivity_bench_current;
    if (!h.map || h.width != width || h.height != height || h.depth != depth || h.doors != doors) {
        h.reset();
        h.map = new bench_map(width, height, depth, doors ? 500 : 0);
        h.width = width, h.height = height, h.depth = depth, h.doors = doors;
        map_connectivity_recompute();
    }
    return *h.map;
}

int64_t connectivity_bench_walkable() {
    int64_t n = 0;
    for (const auto &b : world.blocks)
        for (int32_t k = 0; k < map_block_tiles; ++k)
            n += b->walkable_group[k] > 0;
    return n;
}

void connectivity_bench_memory(benchmark::State &state) {
    state.counters["bytes_per_square"] = static_cast<double>(sizeof(local_blockst)) / map_block_tiles;
}

void connectivity_bench_passable(benchmark::State &state, bool doors) {
    bench_map &map = connectivity_bench_map(192, 192, 150, true);
    if (!doors)
        map.remove_doors();
    const auto squares = map.door_squares();
    size_t i = 0;
    for (auto _ : state) {
        const map_coordst &s = squares[i++ % squares.size()];
        benchmark::DoNotOptimize(world.is_square_passable(s.x, s.y, s.z, true, connectivity_bench_mask | 0x40));
    }
    connectivity_bench_memory(state);
    if (!doors)
        connectivity_bench_current.reset();
}

void BM_MapPassableDoorSquares(benchmark::State &state) {
    connectivity_bench_passable(state, true);
}
BENCHMARK(BM_MapPassableDoorSquares);
void BM_MapPassableSameSquaresNoDoors(benchmark::State &state) {
    connectivity_bench_passable(state, false);
}
BENCHMARK(BM_MapPassableSameSquaresNoDoors);

void BM_MapConnectivityRecompute(benchmark::State &state) {
    const int32_t side = static_cast<int32_t>(state.range(0));
    connectivity_bench_map(side, side, static_cast<int32_t>(state.range(1)), false);
    const int64_t walkable = connectivity_bench_walkable();
    for (auto _ : state)
        map_connectivity_recompute();
    state.counters["walkable"] = static_cast<double>(walkable);
    state.counters["per_square"] = benchmark::Counter(
        static_cast<double>(walkable), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    connectivity_bench_memory(state);
}
BENCHMARK(BM_MapConnectivityRecompute)->Args({48, 50})->Args({192, 150})->Unit(benchmark::kMillisecond);

// A plain breadth-first search over every walkable square with the same move test.
int64_t connectivity_bench_plain_bfs(std::vector<uint8_t> &seen, std::vector<map_coordst> &a,
                                     std::vector<map_coordst> &b) {
    const int32_t w = loaded_map.map_size[0], h = loaded_map.map_size[1], d = loaded_map.map_size[2];
    auto at = [w, h](int32_t x, int32_t y, int32_t z) { return (static_cast<size_t>(z) * h + y) * w + x; };
    int64_t reached = 0;
    for (int32_t z = 0; z < d; ++z)
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                if (seen[at(x, y, z)] != 1)
                    continue;
                seen[at(x, y, z)] = 2;
                a.assign(1, {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z)});
                while (!a.empty()) {
                    b.clear();
                    for (const map_coordst &s : a) {
                        ++reached;
                        const local_blockst *sb = get_map_block(s.x, s.y, s.z);
                        const int32_t k = map_tile_index(s.x, s.y);
                        for (int32_t dx = -1; dx <= 1; ++dx)
                            for (int32_t dy = -1; dy <= 1; ++dy)
                                for (int32_t dz = -1; dz <= 1; ++dz) {
                                    const int32_t nx = s.x + dx, ny = s.y + dy, nz = s.z + dz;
                                    if ((!dx && !dy && !dz) || nx < 0 || ny < 0 || nz < 0 || nx >= w || ny >= h ||
                                        nz >= d || seen[at(nx, ny, nz)] != 1)
                                        continue;
                                    if (!world.can_move_between_squares(
                                            s.x, s.y, s.z, static_cast<int16_t>(nx), static_cast<int16_t>(ny),
                                            static_cast<int16_t>(nz), connectivity_bench_mask, false, true,
                                            sb->tiletype[k],
                                            static_cast<int32_t>(sb->designation[k] & designation_magma),
                                            static_cast<uint8_t>(sb->designation[k] & 7)))
                                        continue;
                                    seen[at(nx, ny, nz)] = 2;
                                    b.push_back(
                                        {static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(nz)});
                                }
                    }
                    a.swap(b);
                }
            }
    return reached;
}

// The squares the walker may stand on, 1 each, in x-fastest order.
std::vector<uint8_t> connectivity_bench_walkable_flags() {
    const int32_t w = loaded_map.map_size[0], h = loaded_map.map_size[1], d = loaded_map.map_size[2];
    std::vector<uint8_t> flags(static_cast<size_t>(w) * h * d);
    for (int32_t z = 0; z < d; ++z)
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                flags[(static_cast<size_t>(z) * h + y) * w + x] =
                    world.is_walkable_tile_at(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z))
                        ? 1
                        : 0;
    return flags;
}

void BM_MapPlainBfs(benchmark::State &state) {
    const int32_t side = static_cast<int32_t>(state.range(0));
    connectivity_bench_map(side, side, static_cast<int32_t>(state.range(1)), false);
    const std::vector<uint8_t> walkable = connectivity_bench_walkable_flags();
    std::vector<uint8_t> seen;
    std::vector<map_coordst> a, b;
    a.reserve(map_flood_slot_entries);
    b.reserve(map_flood_slot_entries);
    int64_t reached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        seen = walkable;
        state.ResumeTiming();
        reached = connectivity_bench_plain_bfs(seen, a, b);
    }
    state.counters["walkable"] = static_cast<double>(reached);
    state.counters["per_square"] = benchmark::Counter(
        static_cast<double>(reached), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MapPlainBfs)->Args({192, 150})->Unit(benchmark::kMillisecond);

// Two caverns of up/down stairs, x below 96 and above 96, split by a wall at x = 96.
struct connectivity_bench_caverns {
    std::unique_ptr<bench_map> map;
    int32_t west = 0, east = 0;
    static constexpr int16_t gap_x = 96, gap_y = 50, gap_z = 0;

    connectivity_bench_caverns() {
        connectivity_bench_current.reset();
        map = std::make_unique<bench_map>(192, 192, 56, 0);
        for (int32_t z = 0; z < 56; ++z)
            for (int32_t y = 0; y < 192; ++y)
                for (int32_t x = 0; x < 192; ++x)
                    bench_map::set_tile(x, y, z, x == gap_x ? int16_t{215} : int16_t{511});
        map_connectivity_recompute();
        bench_map::set_tile(gap_x, gap_y, gap_z, 511);
        west = get_tile_walkable_group(0, 0, 0);
        east = get_tile_walkable_group(191, 0, 0);
    }
    // Both caverns back to their own numbers, the dug square without one.
    void reset() const {
        for (auto &b : world.blocks)
            for (int32_t k = 0; k < map_block_tiles; ++k) {
                const int32_t x = b->x + (k >> 4);
                if (x != gap_x)
                    b->walkable_group[k] = x < gap_x ? west : east;
            }
        map_set_walkable_group(gap_x, gap_y, gap_z, 0);
    }
    // The cavern that the update recolours: the one with the larger number.
    bool east_recoloured() const { return east > west; }
};

void BM_MapLocalUpdateJoinsCaverns(benchmark::State &state) {
    connectivity_bench_caverns caverns;
    int64_t recoloured = 0;
    for (auto _ : state) {
        state.PauseTiming();
        caverns.reset();
        state.ResumeTiming();
        map_connectivity_update(caverns.gap_x, caverns.gap_y, caverns.gap_z, false);
    }
    for (const auto &b : world.blocks)
        for (int32_t k = 0; k < map_block_tiles; ++k)
            recoloured += b->walkable_group[k] == std::min(caverns.west, caverns.east) &&
                          (b->x + (k >> 4) > caverns.gap_x) == caverns.east_recoloured();
    state.counters["recoloured"] = static_cast<double>(recoloured);
}
BENCHMARK(BM_MapLocalUpdateJoinsCaverns)->Unit(benchmark::kMillisecond);

void BM_MapPlainBfsOverCavern(benchmark::State &state) {
    connectivity_bench_caverns caverns;
    std::vector<uint8_t> east = connectivity_bench_walkable_flags();
    for (size_t i = 0; i < east.size(); ++i) {
        const int32_t x = static_cast<int32_t>(i % 192);
        if (x != caverns.gap_x && (x > caverns.gap_x) != caverns.east_recoloured())
            east[i] = 0; // only the recoloured cavern and the dug square
    }
    std::vector<uint8_t> seen;
    std::vector<map_coordst> a, b;
    a.reserve(map_flood_slot_entries);
    b.reserve(map_flood_slot_entries);
    int64_t reached = 0;
    for (auto _ : state) {
        state.PauseTiming();
        seen = east;
        state.ResumeTiming();
        reached = connectivity_bench_plain_bfs(seen, a, b);
    }
    state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_MapPlainBfsOverCavern)->Unit(benchmark::kMillisecond);

} // namespace
