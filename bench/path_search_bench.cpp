// Path search and the movement step on the deterministic bench map, each
// against a plain textbook A* in this file (binary heap, flat per-square
// arrays, the same move test, costs and estimate):
// - 200 random paths (time per path, within 2x of the textbook);
// - 200 re-plans of at most 400 expansions (within 2x; the counter p99_us is
//   the 99th percentile of one re-plan);
// - a search to an unreachable goal on a smaller map of the same layout (within 2x);
// - the movement step of 1,000 units in a crowd, per unit, against 100 units (within 1.5x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "../tests/support/bench_map.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/passability.h"
#include "map/path_search.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "units/unit.h"
#include "units/unit_movement.h"
#include "world/world.h"

namespace {

constexpr uint32_t path_bench_mask = movement_mask_walker;

struct path_bench_holder {
    bench_map *map = nullptr;
    int32_t w = 0, h = 0, d = 0;
};
path_bench_holder &path_bench_current = *new path_bench_holder;

bench_map &path_bench_map(int32_t w, int32_t h, int32_t d) {
    path_bench_holder &m = path_bench_current;
    if (!m.map || m.w != w || m.h != h || m.d != d) {
        delete m.map;
        m.map = new bench_map(w, h, d, 0);
        m.w = w, m.h = h, m.d = d;
        map_connectivity_recompute();
    }
    return *m.map;
}

// The textbook search: backwards from the goal like the game's, flat arrays
// stamped per search instead of cleared.
class path_bench_textbook {
public:
    void prepare() {
        w_ = loaded_map.map_size[0], h_ = loaded_map.map_size[1], d_ = loaded_map.map_size[2];
        const size_t n = static_cast<size_t>(w_) * h_ * d_;
        if (g_.size() != n) {
            g_.assign(n, 0);
            seen_.assign(n, 0);
            closed_.assign(n, 0);
            stamp_ = 0;
        }
    }
    bool search(map_coordst start, map_coordst goal, int32_t max_expansions) {
        ++stamp_;
        struct entry {
            int32_t f;
            int16_t x, y, z;
            bool operator<(const entry &o) const { return f > o.f; }
        };
        std::priority_queue<entry> open;
        const size_t gi = index(goal.x, goal.y, goal.z);
        g_[gi] = 0;
        seen_[gi] = stamp_;
        open.push({path_distance_estimate(goal.x - start.x, goal.y - start.y, goal.z - start.z), goal.x, goal.y,
                   goal.z});
        int32_t expansions = 0;
        while (!open.empty()) {
            const entry e = open.top();
            open.pop();
            const size_t ei = index(e.x, e.y, e.z);
            if (closed_[ei] == stamp_)
                continue;
            if (max_expansions > 0 && ++expansions > max_expansions)
                return false;
            closed_[ei] = stamp_;
            if (e.x == start.x && e.y == start.y && e.z == start.z)
                return true;
            for (int32_t dx = -1; dx <= 1; ++dx)
                for (int32_t dy = -1; dy <= 1; ++dy)
                    for (int32_t dz = -1; dz <= 1; ++dz) {
                        if (!dx && !dy && !dz)
                            continue;
                        const int32_t nx = e.x + dx, ny = e.y + dy, nz = e.z + dz;
                        const local_blockst *nb = map_block_at_tile(nx, ny, nz);
                        if (!nb)
                            continue;
                        const size_t ni = index(nx, ny, nz);
                        if (closed_[ni] == stamp_)
                            continue;
                        const bool is_start = nx == start.x && ny == start.y && nz == start.z;
                        const int32_t k = map_tile_index(nx, ny);
                        const uint32_t des = nb->designation[k];
                        if (!world.can_move_between_squares(
                                static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(nz), e.x, e.y,
                                e.z, path_bench_mask, !is_start, false, nb->tiletype[k],
                                static_cast<int32_t>(des & designation_magma),
                                static_cast<uint8_t>(des & designation_liquid_depth)))
                            continue;
                        const int32_t g = g_[ei] + (dx == 0 || dy == 0 ? 256 : 362);
                        if (seen_[ni] == stamp_ && g_[ni] <= g)
                            continue;
                        seen_[ni] = stamp_;
                        g_[ni] = g;
                        open.push({g + path_distance_estimate(nx - start.x, ny - start.y, nz - start.z),
                                   static_cast<int16_t>(nx), static_cast<int16_t>(ny), static_cast<int16_t>(nz)});
                    }
        }
        return false;
    }

private:
    size_t index(int32_t x, int32_t y, int32_t z) const {
        return (static_cast<size_t>(z) * h_ + static_cast<size_t>(y)) * w_ + static_cast<size_t>(x);
    }
    int32_t w_ = 0, h_ = 0, d_ = 0;
    std::vector<int32_t> g_;
    std::vector<uint32_t> seen_, closed_;
    uint32_t stamp_ = 0;
};
path_bench_textbook &path_bench_plain = *new path_bench_textbook;

// Pairs of squares in one walkable group, at most `reach` apart in x and y
// and `levels` apart in z, from a fixed linear sequence.
std::vector<std::pair<map_coordst, map_coordst>> path_bench_pairs(int32_t count, int32_t reach, int32_t levels) {
    std::vector<std::pair<map_coordst, map_coordst>> pairs;
    uint32_t s = 12345;
    auto next = [&](int32_t n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int32_t>((s >> 8) % static_cast<uint32_t>(n));
    };
    const int32_t w = loaded_map.map_size[0], h = loaded_map.map_size[1], d = loaded_map.map_size[2];
    while (static_cast<int32_t>(pairs.size()) < count) {
        const map_coordst a{static_cast<int16_t>(next(w)), static_cast<int16_t>(next(h)), static_cast<int16_t>(next(d))};
        const map_coordst b{static_cast<int16_t>(std::clamp(a.x + next(2 * reach + 1) - reach, 0, w - 1)),
                            static_cast<int16_t>(std::clamp(a.y + next(2 * reach + 1) - reach, 0, h - 1)),
                            static_cast<int16_t>(std::clamp(a.z + next(2 * levels + 1) - levels, 0, d - 1))};
        const int32_t ga = get_tile_walkable_group(a.x, a.y, a.z);
        if (ga > 0 && ga == get_tile_walkable_group(b.x, b.y, b.z) && (a.x != b.x || a.y != b.y || a.z != b.z))
            pairs.push_back({a, b});
    }
    return pairs;
}

void path_bench_paths(benchmark::State &state, bool textbook) {
    path_bench_map(192, 192, 150);
    path_bench_plain.prepare();
    const auto pairs = path_bench_pairs(200, 40, 2);
    std::vector<int16_t> px, py, pz;
    int64_t found = 0;
    for (auto _ : state)
        for (const auto &p : pairs) {
            if (textbook) {
                found += path_bench_plain.search(p.first, p.second, 0);
            } else {
                px.clear(), py.clear(), pz.clear();
                world.find_path(p.first.x, p.first.y, p.first.z, p.second.x, p.second.y, p.second.z, px, py, pz,
                                path_bench_mask, false, 0, false, false);
                found += !px.empty();
            }
        }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
void BM_PathFind200Paths(benchmark::State &state) {
    path_bench_paths(state, false);
}
BENCHMARK(BM_PathFind200Paths)->Unit(benchmark::kMillisecond);
void BM_PathTextbook200Paths(benchmark::State &state) {
    path_bench_paths(state, true);
}
BENCHMARK(BM_PathTextbook200Paths)->Unit(benchmark::kMillisecond);

void path_bench_replans(benchmark::State &state, bool textbook) {
    path_bench_map(192, 192, 150);
    path_bench_plain.prepare();
    const auto pairs = path_bench_pairs(200, 5, 0);
    std::vector<int16_t> px, py, pz;
    std::vector<double> times;
    for (auto _ : state)
        for (const auto &p : pairs) {
            const auto t0 = std::chrono::steady_clock::now();
            if (textbook) {
                benchmark::DoNotOptimize(path_bench_plain.search(p.first, p.second, 400));
            } else {
                px.clear(), py.clear(), pz.clear();
                world.find_path(p.first.x, p.first.y, p.first.z, p.second.x, p.second.y, p.second.z, px, py, pz,
                                path_bench_mask, true, 400, false, false);
            }
            times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
    std::sort(times.begin(), times.end());
    state.counters["p99_us"] = times.empty() ? 0.0 : times[times.size() * 99 / 100];
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
void BM_PathFind200Replans(benchmark::State &state) {
    path_bench_replans(state, false);
}
BENCHMARK(BM_PathFind200Replans)->Unit(benchmark::kMicrosecond);
void BM_PathTextbook200Replans(benchmark::State &state) {
    path_bench_replans(state, true);
}
BENCHMARK(BM_PathTextbook200Replans)->Unit(benchmark::kMicrosecond);

void path_bench_unreachable(benchmark::State &state, bool textbook) {
    path_bench_map(96, 96, 12);
    path_bench_plain.prepare();
    // From a sealed one-square cell inside the wall between rooms: the
    // backward search from the goal walks the goal's whole part of the map.
    bench_map::set_tile(11, 11, 0, 332);
    map_connectivity_recompute();
    const map_coordst start{11, 11, 0}, goal{5, 5, 0};
    std::vector<int16_t> px, py, pz;
    for (auto _ : state) {
        if (textbook) {
            benchmark::DoNotOptimize(path_bench_plain.search(start, goal, 0));
        } else {
            world.find_path(start.x, start.y, start.z, goal.x, goal.y, goal.z, px, py, pz, path_bench_mask, false, 0,
                            false, false);
            benchmark::DoNotOptimize(px.size());
        }
    }
    bench_map::set_tile(11, 11, 0, 215);
}
void BM_PathFindUnreachable(benchmark::State &state) {
    path_bench_unreachable(state, false);
}
BENCHMARK(BM_PathFindUnreachable)->Unit(benchmark::kMillisecond);
void BM_PathTextbookUnreachable(benchmark::State &state) {
    path_bench_unreachable(state, true);
}
BENCHMARK(BM_PathTextbookUnreachable)->Unit(benchmark::kMillisecond);

// A crowd: units packed into the rooms of level 0, each walking a few squares
// east and back, many blocked by their neighbours.
void path_bench_crowd(benchmark::State &state) {
    const int32_t count = static_cast<int32_t>(state.range(0));
    path_bench_map(192, 192, 150);
    const int32_t saved_mode = game_mode;
    game_mode = 0;
    std::vector<std::unique_ptr<unitst>> units;
    world.active_units.clear();
    for (int32_t i = 0; static_cast<int32_t>(units.size()) < count; ++i) {
        const int32_t room = i / 40, slot = i % 40;
        const int16_t x = static_cast<int16_t>((room % 16) * 12 + 1 + slot % 8);
        const int16_t y = static_cast<int16_t>((room / 16) * 12 + 1 + slot / 8 * 2);
        units.push_back(std::make_unique<unitst>(true));
        unitst &u = *units.back();
        u.id = i + 1;
        u.pos_x = x, u.pos_y = y, u.pos_z = 0;
        u.flags1 |= unit_flag1_may_be_displaced;
        world.active_units.push_back(&u);
    }
    unit_square_index().invalidate();
    auto reset = [&] {
        for (size_t i = 0; i < units.size(); ++i) {
            unitst &u = *units[i];
            const int32_t room = static_cast<int32_t>(i) / 40, slot = static_cast<int32_t>(i) % 40;
            const int16_t x = static_cast<int16_t>((room % 16) * 12 + 1 + slot % 8);
            const int16_t y = static_cast<int16_t>((room / 16) * 12 + 1 + slot / 8 * 2);
            u.leave_tile_occupancy();
            u.move_to_tile(x, y, 0, 1);
            u.flags1 = unit_flag1_may_be_displaced;
            u.path = {};
            for (int16_t k = 1; k <= 3; ++k) {
                u.path.x.push_back(static_cast<int16_t>(x + k));
                u.path.y.push_back(y);
                u.path.z.push_back(0);
            }
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        for (auto &u : units)
            unit_movement_step(*u, 10);
    }
    for (auto &u : units)
        u->leave_tile_occupancy();
    world.active_units.clear();
    unit_square_index().invalidate();
    game_mode = saved_mode;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(path_bench_crowd)->Name("BM_UnitMovementCrowd")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
