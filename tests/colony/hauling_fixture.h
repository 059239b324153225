#pragma once
// The hauling tests' world: a 32 x 16 floor in one walkable area, the noun
// world's materials, caps of 100 and the helpers that make items, piles and
// barrels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building_handler.h"
#include "buildings/building_zone.h"
#include "buildings/stockpile_item_queries.h"
#include "buildings/stockpile_settings.h"
#include "colony/hauling.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "platform/dinit_options.h"
#include "support/noun_world.h"
#include "support/test_map.h"

// A 32 x 16 floor, one walkable area, with the noun world's materials.
// The material flag that makes a box a bag.
inline constexpr int32_t hauling_test_leather = 29;

class Hauling : public NounWorld {
protected:
    std::unique_ptr<test_map> map;
    dinit_optionsst saved_options;

    void SetUp() override {
        NounWorld::SetUp();
        colony_standing_orders = colony_standing_orderst{};
        hauling_tally = hauling_tallyst{};
        hauling_tally.cap.fill(100);
        hauling_order_use_containers = true;
        hauling_dump_squares.clear();
        saved_options = dinit_options;
        dinit_options.store_dist_item_decrease = 20;
        dinit_options.store_dist_seed_combine = 5;
        dinit_options.store_dist_barrel_combine = 5;
        dinit_options.store_dist_bin_combine = 5;
        dinit_options.store_dist_bucket_combine = 5;
        std::vector<std::string> rows(16, std::string(32, '.'));
        map = std::make_unique<test_map>(test_map::levels_t{rows});
        world.connectivity_dirty = false;
        for (int16_t y = 0; y < 16; ++y)
            for (int16_t x = 0; x < 32; ++x)
                map->block(x, y, 0)->walkable_group[map_tile_index(x, y)] = 1;
        materialst &flesh = *world.raws.creatures.all[0]->materials[0];
        flesh.category_index[0] = 0; // meat
    }
    void TearDown() override {
        dinit_options = saved_options;
        hauling_dump_squares.clear();
        world.clear();
        map.reset();
        NounWorld::TearDown();
    }

    template <class T> T *make(int16_t mat_type, int32_t mat_index, int16_t x, int16_t y) {
        auto *item = item_alloc<T>();
        item->mat_type = mat_type;
        item->mat_index = mat_index;
        item->x = x, item->y = y, item->z = 0;
        item->flags |= item_flag_on_ground;
        item->add_to_world_lists(true);
        return item;
    }

    building_stockpilest *pile(int16_t x1, int16_t x2, int16_t y1, int16_t y2) {
        auto owned = std::make_unique<building_stockpilest>();
        owned->x1 = x1, owned->x2 = x2, owned->y1 = y1, owned->y2 = y2, owned->z = 0;
        stockpile_world_countsst counts;
        counts.creatures = 1;
        counts.inorganics = 4;
        counts.plants = 1;
        counts.food_kinds.fill(1);
        owned->settings.enable_categories((1 << stockpile_category_count) - 1, counts);
        building_stockpilest *raw = world.buildings->add_building(std::move(owned));
        world.buildings->list_insert(building_list::all_stockpiles, raw);
        return raw;
    }

    // A barrel of the pile on a container square.
    item_barrelst *barrel(building_stockpilest &owner, int16_t x, int16_t y) {
        auto *b = make<item_barrelst>(419, 0, x, y);
        b->stockpile_link.stockpile_id = owner.id;
        map->block(x, y, 0)->designation[map_tile_index(x, y)] |= 0x8;
        return b;
    }

    static itemst *job_item(const jobst &job, int32_t role) {
        for (const auto &ref : job.items)
            if (ref && ref->role == role)
                return ref->item;
        return nullptr;
    }
};

