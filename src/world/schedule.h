#pragma once
// Schedules: the daily timetable of a unit living at a site in adventure
// mode. Entries name an activity for a span of the local day (0 to 2400,
// both ends included) with a priority; the unit asks which one is due now.

#include <cstdint>
#include <memory>
#include <vector>

class compressed_filest;
struct jobst;

// Activity kinds.
namespace schedule_activity {
inline constexpr int16_t meal = 0;
inline constexpr int16_t sleep = 1;
inline constexpr int16_t free_time = 2;
inline constexpr int16_t law_enforcement = 4;
inline constexpr int16_t public_place = 6;
} // namespace schedule_activity

struct schedule_entryst {
    int16_t kind = schedule_activity::free_time;
    int16_t start = 0;
    int16_t end = 0; // inclusive
    int16_t priority = 0;
    uint8_t done = 0; // a meal taken during this span

    bool covers(int32_t t) const { return start <= t && t <= end; }
};

struct schedulest {
    int32_t id = -1;
    int16_t world_x = 0; // of the site; shifts the local time of day
    std::vector<std::unique_ptr<schedule_entryst>> entries;

    void add_entry(int16_t kind, int16_t start, int16_t end, int16_t priority);
    // The kind due now: the covering entry not done with the highest priority
    // (the first of equals), or free time. Entries whose span the local time
    // has left are ready again.
    int32_t current_activity();
    // Only meals count: the first covering meal entry is done.
    void note_job_done(const jobst &job);
    // Takes the schedule out of the world's list, which deletes it; nothing
    // may use the record afterwards. A record the world does not hold stays with its owner.
    void destroy();

    bool write_save(compressed_filest &file) const;
    // Into the existing record: id, world x and the entries.
    bool read_save(compressed_filest &file);
};

// A new empty schedule with the next schedule id, filed in the world's list,
// which owns it. world_x is the creator's to set.
schedulest *schedule_new();
