#pragma once
// A fixture for the per-tick behaviour of buildings: a small rock-floored
// map, buildings placed complete (or not) in the world's lists, the calendar
// and game mode restored after each test.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "jobs/job.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/world.h"

class BuildingTick : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_mode = game_mode;
        saved_tick = calendar_year_tick;
        saved_year = calendar_year;
        game_mode = 0;
        calendar_year_tick = 0;
    }
    void TearDown() override {
        world.buildings->clear();
        map.reset();
        game_mode = saved_mode;
        calendar_year_tick = saved_tick;
        calendar_year = saved_year;
        FreshWorld::TearDown();
    }

    // Every level a 16 x 16 rock floor unless the test gives its own.
    void make_map(const test_map::levels_t &levels, const std::map<char, int16_t> &legend = {}) {
        map.reset();
        map = std::make_unique<test_map>(levels, legend);
    }
    void make_floor(int levels = 1) {
        make_map(test_map::levels_t(static_cast<size_t>(levels), std::vector<std::string>(16, std::string(16, '.'))));
    }

    template <class T>
    T *place(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t z, bool complete = true,
             std::function<void(T &)> setup = {}) {
        auto owned = std::make_unique<T>(false);
        owned->x1 = x1;
        owned->y1 = y1;
        owned->x2 = x2;
        owned->y2 = y2;
        owned->centre_x = (x1 + x2) / 2;
        owned->centre_y = (y1 + y2) / 2;
        owned->z = z;
        if (setup)
            setup(*owned);
        if (complete)
            owned->set_build_stage(owned->get_max_build_stage());
        T *raw = world.buildings->add_building(std::move(owned));
        raw->add_to_world_lists(*world.buildings, true);
        return raw;
    }

    static std::vector<int16_t> job_types(const buildingst &b) {
        std::vector<int16_t> out;
        for (const jobst *job : b.jobs)
            out.push_back(job ? job->job_type : int16_t(-1));
        return out;
    }

    std::unique_ptr<test_map> map;

private:
    int32_t saved_mode = 0;
    int32_t saved_tick = 0;
    int32_t saved_year = 0;
};
