#pragma once
// A fixture for plant and tree tests: a 64 x 64 map of ten levels (level 0
// root soil 261, level 1 rock floor, open space above), plant raws of the
// test's own making, and plants placed on it. Everything is freed after each
// test, the plants before the map.

#include <memory>
#include <string>
#include <vector>

#include "map/plant.h"
#include "map/tree_shape.h"
#include "platform/screen_stack.h"
#include "raws/plants/plant_raw.h"
#include "simulation/calendar.h"
#include "support/fresh_world.h"
#include "support/test_map.h"

class PlantMapTest : public FreshWorld {
protected:
    static constexpr int16_t ground = 1;

    void SetUp() override {
        FreshWorld::SetUp();
        test_map::levels_t levels(10);
        levels[0].assign(64, std::string(64, 's'));
        levels[1].assign(64, std::string(64, '.'));
        map = std::make_unique<test_map>(levels, std::map<char, int16_t>{{'s', 261}});
        saved_mode = game_mode;
        saved_tick = calendar_year_tick;
        game_mode = 0;
        calendar_year_tick = 0;
        world.connectivity_dirty = false;
    }
    void TearDown() override {
        world.plants.clear();
        for (auto &v : world.plant_lists)
            v.clear();
        map.reset();
        world.raws.plants.clear();
        loaded_map.map_origin[2] = 0;
        game_mode = saved_mode;
        calendar_year_tick = saved_tick;
        FreshWorld::TearDown();
    }

    plant_rawst &add_raw(const std::string &name) {
        world.raws.plants.push_back(std::make_unique<plant_rawst>());
        plant_rawst &raw = *world.raws.plants.back();
        raw.name = name;
        raw.name_plural = name + "s";
        raw.index = static_cast<int32_t>(world.raws.plants.size() - 1);
        return raw;
    }
    static int16_t raw_index(const plant_rawst &raw) { return static_cast<int16_t>(raw.index); }

    // A tree plant with an empty shape of the given grid and levels.
    plantst *manual_tree(int16_t x, int16_t y, int16_t z, int32_t grid = 7, int32_t levels = 10) {
        plantst *p = plant_place(plant_kind_tree, -1, x, y, z, 0);
        p->tree = std::make_unique<tree_shapest>();
        p->tree->init(levels, grid, grid, 1);
        return p;
    }

    std::unique_ptr<test_map> map;
    int32_t saved_mode = 0;
    int32_t saved_tick = 0;
};
