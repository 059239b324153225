#pragma once
// A fixture for the liquid, crushing and defacement tests: an empty world,
// the liquid services hooks cleared (and restored) around each test, units
// and items placed on test maps, a masterwork artist.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "history/historical_figure.h"
#include "items/item.h"
#include "map/liquid_services.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/world.h"
#include "map/map_life_cycle.h"

// An item of a chosen type code, as the item code will make them.
struct liquid_test_itemst : item_actualst {
    int16_t type = 5;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    using item_actualst::item_actualst;
    int16_t get_type() const override { return type; }
    int16_t get_material_type() const override { return mat_type; }
    int32_t get_material_index() const override { return mat_index; }
};

class LiquidFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        next_id_table_reset();
        liquid_services_hooks = liquid_services_hooksst{};
        map_life_cycle = map_life_cyclest{};
        saved_game_mode_ = game_mode;
        clear_recent_sources();
    }
    void TearDown() override {
        liquid_services_hooks = liquid_services_hooksst{};
        map_life_cycle = map_life_cyclest{};
        game_mode = saved_game_mode_;
        world.active_units.clear();
        clear_recent_sources();
        world.clear();
        next_id_table_reset();
    }

    unitst &add_unit(int16_t x, int16_t y, int16_t z, int32_t size = 70000) {
        auto unit = std::make_unique<unitst>(true);
        unit->id = next_unit_id_++;
        unit->pos_x = x;
        unit->pos_y = y;
        unit->pos_z = z;
        unit->body_measures[0] = size;
        unitst *u = unit.get();
        world.units.insert(std::move(unit));
        world.active_units.push_back(u);
        if (local_blockst *b = get_map_block(x, y, z))
            b->occupancy[map_tile_index(x, y)] |= 0x8;
        return *u;
    }

    liquid_test_itemst &add_item(int16_t x, int16_t y, int16_t z, int16_t type = 5, bool on_ground = true) {
        auto item = std::make_unique<liquid_test_itemst>(true);
        item->id = next_item_id_++;
        item->type = type;
        item->x = x;
        item->y = y;
        item->z = z;
        if (on_ground)
            item->flags |= 0x1;
        liquid_test_itemst *i = item.get();
        world.items.insert(std::move(item));
        if (local_blockst *b = get_map_block(x, y, z)) {
            b->item_ids.push_back(i->id);
            b->occupancy[map_tile_index(x, y)] |= 0x20;
        }
        return *i;
    }

    historical_figurest &add_figure(int32_t id, const char *first_name) {
        auto figure = std::make_unique<historical_figurest>();
        figure->id = id;
        figure->name.first_name = first_name;
        figure->name.has_name = true;
        historical_figurest *f = figure.get();
        world.historical_figures.insert(std::move(figure));
        return *f;
    }

    static void clear_recent_sources() {
        world.recent_flood_x.clear();
        world.recent_flood_y.clear();
        world.recent_flood_z.clear();
        world.recent_flood_ticks.clear();
    }

private:
    int32_t saved_game_mode_ = -1;
    int32_t next_unit_id_ = 100;
    int32_t next_item_id_ = 1;
};
