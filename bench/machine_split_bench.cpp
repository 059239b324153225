// Splitting a 500-part straight power network at its middle, beside a plain
// breadth-first labelling of the same graph: the split stays within 2x.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/machine_handler.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t machine_bench_parts = 500;

std::vector<buildingst *> machine_bench_axles() {
    world.clear();
    next_id_table_reset();
    std::vector<buildingst *> axles;
    for (int32_t x = 0; x < machine_bench_parts; ++x) {
        auto *a = world.buildings->add_building(std::make_unique<building_axle_horizontalst>(false));
        a->x1 = a->x2 = a->centre_x = x;
        a->y1 = a->y2 = a->centre_y = 1;
        a->z = 0;
        axles.push_back(a);
    }
    return axles;
}

// The line as one network, built directly (attaching would cost more than the split).
machinest *machine_bench_line(const std::vector<buildingst *> &axles) {
    machinest *m = world.machines->add_machine(std::make_unique<machine_standardst>());
    for (size_t i = 0; i < axles.size(); ++i) {
        m->add_component(*axles[i]);
        if (i > 0)
            m->components.link(static_cast<int32_t>(i), static_cast<int32_t>(i - 1));
    }
    return m;
}

// A pause and resume of the clock counts about 1.7 us into the timed part,
// a tenth of one split, so the lines are built and split in small batches
// (small enough to stay in cache): every line of a batch runs over the same
// axles, which a split only reads (the member's network id it writes is not
// read back).
constexpr int32_t machine_bench_batch = 4;

void BM_MachineSplitMiddle(benchmark::State &state) {
    const std::vector<buildingst *> axles = machine_bench_axles();
    std::vector<machinest *> lines;
    while (state.KeepRunningBatch(machine_bench_batch)) {
        state.PauseTiming();
        world.machines->clear();
        lines.clear();
        for (int32_t i = 0; i < machine_bench_batch; ++i)
            lines.push_back(machine_bench_line(axles));
        state.ResumeTiming();
        for (machinest *m : lines)
            m->split_network(axles[machine_bench_parts / 2]->id);
        benchmark::DoNotOptimize(world.machines->all.size());
    }
    world.clear();
}
BENCHMARK(BM_MachineSplitMiddle);

void BM_PlainBreadthFirstLabels(benchmark::State &state) {
    std::vector<std::vector<int32_t>> edges(machine_bench_parts);
    for (int32_t i = 0; i < machine_bench_parts; ++i) {
        if (i > 0 && i != machine_bench_parts / 2 + 1)
            edges[static_cast<size_t>(i)].push_back(i - 1);
        if (i + 1 < machine_bench_parts && i != machine_bench_parts / 2 - 1)
            edges[static_cast<size_t>(i)].push_back(i + 1);
    }
    for (auto _ : state) {
        std::vector<int32_t> label(machine_bench_parts, 0), frontier, next;
        int32_t current = 0;
        for (int32_t start = 0; start < machine_bench_parts; ++start) {
            if (label[static_cast<size_t>(start)] != 0)
                continue;
            label[static_cast<size_t>(start)] = ++current;
            frontier.assign(1, start);
            while (!frontier.empty()) {
                next.clear();
                for (int32_t n : frontier)
                    for (int32_t t : edges[static_cast<size_t>(n)])
                        if (label[static_cast<size_t>(t)] == 0) {
                            label[static_cast<size_t>(t)] = current;
                            next.push_back(t);
                        }
                frontier.swap(next);
            }
        }
        benchmark::DoNotOptimize(label.data());
    }
}
BENCHMARK(BM_PlainBreadthFirstLabels);

} // namespace
