#include "platform/process_priority.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

TEST(ProcessPriority, ClassNamesAreExact) {
    const struct {
        const char *name;
        bool known;
        process_priority_class cls;
        int nice;
    } cases[] = {
        {"REALTIME", true, process_priority_class::realtime, -20},
        {"HIGH", true, process_priority_class::high, -10},
        {"ABOVE_NORMAL", true, process_priority_class::above_normal, -5},
        {"NORMAL", true, process_priority_class::normal, 0},
        {"BELOW_NORMAL", true, process_priority_class::below_normal, 5},
        {"IDLE", true, process_priority_class::idle, 19},
        {"idle", false, {}, 0},
        {"", false, {}, 0},
        {"HIGHEST", false, {}, 0},
    };
    for (const auto &c : cases) {
        process_priority_class got = process_priority_class::normal;
        EXPECT_EQ(process_priority_from_name(c.name, got), c.known) << c.name;
        if (c.known) {
            EXPECT_EQ(got, c.cls) << c.name;
            EXPECT_EQ(process_priority_nice(got), c.nice) << c.name;
        }
    }
}

// Lowering the priority is always allowed, so this works without privileges;
// a thread started before the change must be lowered as well.
TEST(ProcessPriority, IdleReachesThreadsThatAlreadyRun) {
    std::promise<pid_t> started;
    std::promise<void> release;
    auto release_future = release.get_future();
    std::thread worker([&] {
        started.set_value(static_cast<pid_t>(syscall(SYS_gettid)));
        release_future.wait();
    });
    pid_t worker_tid = started.get_future().get();

    set_process_priority(process_priority_class::idle);
    errno = 0;
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), 19);
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(worker_tid)), 19);

    release.set_value();
    worker.join();
}
