// Reading 2,000 units from a save file, once with every unit's job among
// 5,000 listed jobs and once without job pointers. With the load's job index
// in place the first should stay within 1.5 times the second.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/compressed_file.h"
#include "jobs/job.h"
#include "units/unit.h"
#include "units/unit_save.h"
#include "world/world.h"

namespace {

constexpr int unit_save_bench_units = 2000;
constexpr int unit_save_bench_jobs = 5000;

std::string unit_save_bench_path(bool jobs) {
    const char *tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/kvbench-units-" + (jobs ? "jobs-" : "plain-") +
           std::to_string(getpid()) + ".dat";
}

// The world's job list and the two files, made once.
void unit_save_bench_prepare() {
    static bool done = false;
    if (done)
        return;
    done = true;
    std::vector<jobst *> jobs;
    for (int i = 0; i < unit_save_bench_jobs; ++i) {
        jobst *job = job_new().release();
        job_list_add(world.job_list, *job);
        jobs.push_back(job);
    }
    for (bool with_jobs : {false, true}) {
        compressed_filest f;
        f.reset_small_buffers();
        f.open(unit_save_bench_path(with_jobs), false);
        f.write_save_header(current_save_version);
        for (int i = 0; i < unit_save_bench_units; ++i) {
            unitst u(true);
            u.body_part_status.assign(40, 0);
            u.path.x.assign(20, 1);
            if (with_jobs)
                u.job = jobs[static_cast<size_t>(unit_save_bench_jobs - 1 - (i * 7) % unit_save_bench_jobs)];
            u.write_save(f, true);
        }
        f.flush_chunk();
        f.close();
    }
}

void unit_save_bench_read(benchmark::State &state, bool with_jobs) {
    unit_save_bench_prepare();
    for (auto _ : state) {
        unit_load_job_index_scope index;
        compressed_filest f;
        f.reset_small_buffers();
        f.open(unit_save_bench_path(with_jobs), true);
        int32_t version = 0;
        f.read_save_header(version);
        int found = 0;
        for (int i = 0; i < unit_save_bench_units; ++i) {
            unitst u(true);
            u.read_save(f, version, true);
            found += u.job != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
}

void BM_UnitReadWithJobs(benchmark::State &state) { unit_save_bench_read(state, true); }
void BM_UnitReadWithoutJobs(benchmark::State &state) { unit_save_bench_read(state, false); }

BENCHMARK(BM_UnitReadWithJobs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitReadWithoutJobs)->Unit(benchmark::kMillisecond);

} // namespace
