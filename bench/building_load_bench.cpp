// Loading 5,000 building bodies that each name one of 5,000 listed jobs,
// beside the same bodies naming none: the job look-ups go through one id
// index per load, so the two stay close (within 1.5x).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "buildings/building.h"
#include "buildings/building_directory.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "core/compressed_file.h"
#include "jobs/job.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

constexpr int32_t building_bench_count = 5000;

std::string building_bench_path(bool with_jobs) {
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/kvbench-buildings-" + std::to_string(getpid()) +
           (with_jobs ? "-jobs" : "-plain") + ".dat";
}

// The buildings only borrow the listed jobs here: the world's list keeps them.
void building_bench_drop_buildings() {
    for (const auto &b : world.buildings->all_buildings)
        b->jobs.clear();
    world.buildings->clear();
}

// A world with the jobs listed and a save of the buildings naming them (or not).
void building_bench_prepare(bool with_jobs) {
    world.clear();
    next_id_table_reset();
    for (int32_t i = 0; i < building_bench_count; ++i) {
        jobst *job = job_new().release();
        job_list_add(world.job_list, *job);
        buildingst *bed = building_create_by_type(building_type::bed);
        bed->name = "bed";
        if (with_jobs)
            bed->jobs.push_back(job);
        bed->add_to_world_lists(*world.buildings, true);
    }
    compressed_filest f;
    f.reset_small_buffers();
    f.open(building_bench_path(with_jobs), false);
    f.write_save_header(current_save_version);
    save_allocate_records(f);
    save_building_bodies(f);
    f.flush_chunk();
    f.close();
    building_bench_drop_buildings();
}

void BM_BuildingBodiesLoad(benchmark::State &state) {
    const bool with_jobs = state.range(0) != 0;
    building_bench_prepare(with_jobs);
    for (auto _ : state) {
        compressed_filest f;
        f.reset_small_buffers();
        f.open(building_bench_path(with_jobs), true);
        int32_t version = 0;
        f.read_save_header(version);
        bool ok = load_fixup_pointers(f) && load_building_bodies(f, version);
        benchmark::DoNotOptimize(ok);
        f.close();
        state.PauseTiming();
        building_bench_drop_buildings();
        state.ResumeTiming();
    }
    std::remove(building_bench_path(with_jobs).c_str());
    world.clear();
    state.SetItemsProcessed(state.iterations() * building_bench_count);
}
BENCHMARK(BM_BuildingBodiesLoad)->ArgName("naming_jobs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
