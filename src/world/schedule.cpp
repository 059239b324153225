#include "world/schedule.h"

#include "adventure/time_of_day.h"
#include "core/save_helpers.h"
#include "jobs/job.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {
constexpr int16_t schedule_job_type_eat = 15;
constexpr int64_t schedule_entry_saved_bytes = 4 * 2 + 1;
} // namespace

schedulest *schedule_new() {
    auto schedule = std::make_unique<schedulest>();
    schedule->id = take_next_id(id_kind::schedule);
    schedulest *raw = schedule.get();
    if (world.schedules.insert(std::move(schedule)) < 0)
        return nullptr; // the counter is behind the list
    return raw;
}

void schedulest::add_entry(int16_t kind, int16_t start, int16_t end, int16_t priority) {
    auto entry = std::make_unique<schedule_entryst>();
    entry->kind = kind;
    entry->start = start;
    entry->end = end;
    entry->priority = priority;
    entries.push_back(std::move(entry));
}

int32_t schedulest::current_activity() {
    int32_t t = time_of_day_at_world_x(world_x);
    const schedule_entryst *best = nullptr;
    int32_t best_priority = -1;
    for (const auto &entry : entries) {
        if (!entry->covers(t)) {
            // The span is over (or not yet come): its meal may be taken again next time.
            entry->done = 0;
            continue;
        }
        if (entry->done == 0 && entry->priority > best_priority) {
            best = entry.get();
            best_priority = entry->priority;
        }
    }
    return best ? best->kind : schedule_activity::free_time;
}

void schedulest::note_job_done(const jobst &job) {
    if (job.job_type != schedule_job_type_eat)
        return;
    int32_t t = time_of_day_at_world_x(world_x);
    for (const auto &entry : entries)
        if (entry->kind == schedule_activity::meal && entry->covers(t)) {
            entry->done = 1;
            return;
        }
}

void schedulest::destroy() {
    entries.clear();
    for (size_t i = world.schedules.size(); i-- > 0;)
        if (world.schedules[i].get() == this) {
            // Last: the list's record is this one.
            std::unique_ptr<schedulest> owned = std::move(world.schedules[i]);
            world.schedules.erase(world.schedules.begin() + static_cast<std::ptrdiff_t>(i));
            std::erase(world.schedules.save, this);
            return;
        }
    std::vector<std::unique_ptr<schedule_entryst>>().swap(entries);
}

bool schedulest::write_save(compressed_filest &file) const {
    if (!file.write_int32(id) || !file.write_int16(world_x) || !file.write_int32(static_cast<int32_t>(entries.size())))
        return false;
    for (const auto &entry : entries)
        if (!file.write_int16(entry->kind) || !file.write_int16(entry->start) || !file.write_int16(entry->end) ||
            !file.write_int16(entry->priority) || !file.write_uint8(entry->done))
            return false;
    return true;
}

bool schedulest::read_save(compressed_filest &file) {
    entries.clear();
    int32_t count = 0;
    if (!file.read_int32(id) || !file.read_int16(world_x) || !file_read_count(file, count, schedule_entry_saved_bytes))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<schedule_entryst>();
        if (!file.read_int16(entry->kind) || !file.read_int16(entry->start) || !file.read_int16(entry->end) ||
            !file.read_int16(entry->priority) || !file.read_value(entry->done))
            return false;
        entries.push_back(std::move(entry));
    }
    return true;
}
