#include "platform/platform_os.h"

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <time.h>

namespace {

const auto program_start = std::chrono::steady_clock::now();

platform_tick_fn injected_ticks = nullptr;
platform_sleep_fn injected_sleep = nullptr;

} // namespace

uint32_t platform_ticks() {
    if (injected_ticks)
        return injected_ticks();
    auto elapsed = std::chrono::steady_clock::now() - program_start;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

uint32_t platform_tick_count() {
    if (injected_ticks)
        return injected_ticks();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void platform_sleep(uint32_t ms) {
    if (injected_sleep) {
        injected_sleep(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void platform_set_clock(platform_tick_fn ticks, platform_sleep_fn sleep) {
    injected_ticks = ticks;
    injected_sleep = sleep;
}

bool platform_timer_period_begin(uint32_t) {
    return true;
}

void platform_timer_period_end(uint32_t) {}

bool platform_create_folder(const char *path) {
    if (!path || !*path)
        return false;
    if (mkdir(path, 0755) == 0)
        return true;
    struct stat st {};
    return errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}
