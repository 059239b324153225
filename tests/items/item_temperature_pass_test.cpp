// The block item pass steps a whole block at once. It must leave the world
// exactly as stepping each item of the list, last to first, through the item
// step does: the same block is run both ways (the second with a step the pass
// does not recognise) and every item compared afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/contaminant.h"
#include "items/item.h"
#include "items/item_contaminants.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_temperature.h"
#include "items/item_wear.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/square_update.h"
#include "map/tile_temperature.h"
#include "support/test_map.h"
#include "world/next_ids.h"
#include "world/world.h"

#include "item_physics_fixture.h"

namespace {

bool item_pass_test_each_item(itemst &item) {
    return item_temperature_block_step(item);
}

struct item_pass_test_statest {
    std::vector<std::string> items;
    std::vector<std::vector<int32_t>> lists;
    std::vector<bool> changed;
    bool operator==(const item_pass_test_statest &) const = default;
};

class ItemTemperaturePass : public ItemPhysicsWorld {
protected:
    void TearDown() override {
        item_temperature_step_seam = item_temperature_block_step;
        ItemPhysicsWorld::TearDown();
    }

    static item_barst &bar(int32_t material, uint16_t temperature, int16_t x, int16_t y) {
        auto *b = item_alloc<item_barst>();
        b->mat_type = 0;
        b->mat_index = material;
        b->temperature = temperature;
        EXPECT_FALSE(move_to_position(*b, x, y, 0));
        return *b;
    }

    // Two blocks side by side; the left one's list holds every case the pass
    // tells apart, run for enough ticks that a melted bar freezes again.
    static item_pass_test_statest run(bool whole_block) {
        world.clear();
        world.raws.clear();
        next_id_table_reset();
        world_frame_counter = 0;
        item_temperature_step_seam = whole_block ? item_temperature_block_step : item_pass_test_each_item;
        item_pass_test_statest out;
        {
            test_map map(test_map::levels_t(1, std::vector<std::string>(16, std::string(32, '.'))));
            for (auto &block : world.blocks)
                for (uint16_t &t : block->temperature)
                    t = 9990;
            const int32_t plain = stone({.spec_heat = 400, .melting = 15000});
            const int32_t fixed = stone({.spec_heat = 400, .fixed = 10500});
            const int32_t waxy = stone({.spec_heat = 100, .melting = 10040});
            const int32_t grime = stone({.spec_heat = 500});

            bar(plain, 10050, 0, 0); // cools through its fractions
            bar(plain, 9990, 1, 0);  // already at its square's temperature
            bar(fixed, 10050, 2, 0); // never moves
            item_barst &dirty = bar(plain, 10050, 3, 0);
            item_add_contaminant(dirty, 0, grime, 0, 10200, 300, -1, 0);
            bar(waxy, 10100, 4, 0); // melts, its liquid freezes later
            const int32_t gone = bar(plain, 10050, 5, 0).id;
            bar(plain, 10050, 6, 1); // on a square open to the sky
            bar(plain, 10050, 7, 0).flags |= item_flag_thermal_cache_valid;
            bar(plain, 11000, 8, 0);
            item_barst &elsewhere = bar(plain, 10050, 20, 0);
            bar(plain, 10050, 9, 0).temperature_tick = 50; // stepped already
            bar(plain, 10050, 10, 0).wear_timer = item_wear_period + 1; // wear due
            item_barst &relic = bar(plain, 10050, 11, 0);
            relic.flags |= item_flag_artifact;
            relic.wear_timer = item_wear_period + 1;
            bar(stone({.spec_heat = 400, .heatdam = 10020}), 10050, 12, 0); // hot enough to wear
            item_barst &dirty_stepped = bar(plain, 10050, 13, 0); // its grime still steps
            item_add_contaminant(dirty_stepped, 0, grime, 0, 10200, 300, -1, 0);
            dirty_stepped.temperature_tick = 50;
            item_barst &dirty_waxy = bar(waxy, 10100, 14, 0); // steps its grime, then melts
            item_add_contaminant(dirty_waxy, 0, grime, 0, 10200, 300, -1, 0);
            item_barst &drying = bar(plain, 10050, 15, 0); // its coat dries off, the list stays
            item_add_contaminant(drying, 0, grime, 0, 10200, 3, -1, 0);
            (*drying.contaminants)[0].flags |= contaminant_flag_evaporates;
            item_barst &scorched = bar(plain, 10050, 0, 2); // its coat burns off at once
            item_add_contaminant(scorched, 0, stone({.spec_heat = 500, .heatdam = 10100}), 0, 10200, 300, -1, 0);

            local_blockst &left = *map.block(0, 0, 0);
            local_blockst &right = *map.block(16, 0, 0);
            left.designation[map_tile_index(6, 1)] |= designation_outside;
            right.temperature[map_tile_index(20, 0)] = 10400;
            world.items.erase_id(gone);                 // its id stays in the list
            item_block_list_insert(left, elsewhere.id); // a stale entry
            left.item_ids.insert(left.item_ids.begin(), -1);

            for (int32_t tick = 0; tick < 140; ++tick) {
                ++world_frame_counter;
                out.changed.push_back(local_blockst_update_item_temperatures(left));
                out.changed.push_back(local_blockst_update_item_temperatures(right));
            }
            for (const auto &item : world.items) {
                const item_actualst *a = item->as_actual();
                std::string line = std::to_string(item->id) + " type " + std::to_string(item->get_type()) + " at " +
                                   std::to_string(item->x) + "," + std::to_string(item->y) + " flags " +
                                   std::to_string(item->flags & ~item_flag_thermal_cache_valid) + " t " +
                                   std::to_string(a->temperature) + "." + std::to_string(a->temperature_fraction) +
                                   " tick " + std::to_string(a->temperature_tick) + " wear " + std::to_string(a->wear) +
                                   "/" + std::to_string(a->wear_timer);
                if (a->contaminants)
                    for (const contaminantst &c : *a->contaminants)
                        line += " c " + std::to_string(c.temperature) + "." + std::to_string(c.temperature_fraction) +
                                "x" + std::to_string(c.size);
                out.items.push_back(line);
            }
            out.lists = {left.item_ids, right.item_ids};
        }
        world.clear();
        return out;
    }
};

TEST_F(ItemTemperaturePass, TheWholeBlockPassLeavesWhatTheStepOfEachItemLeaves) {
    const item_pass_test_statest by_block = run(true);
    const item_pass_test_statest by_item = run(false);
    ASSERT_EQ(by_block.items.size(), by_item.items.size());
    for (size_t i = 0; i < by_item.items.size(); ++i)
        EXPECT_EQ(by_block.items[i], by_item.items[i]);
    EXPECT_EQ(by_block.lists, by_item.lists);
    EXPECT_EQ(by_block.changed, by_item.changed);

    // The case list does what it says: the wax melted and froze again, the
    // moving bars moved and the stepped one waited.
    bool glob = false;
    for (const std::string &line : by_item.items)
        glob |= line.find("type " + std::to_string(item_type_glob) + " ") != std::string::npos;
    std::string all;
    for (const std::string &line : by_item.items)
        all += line + "\n";
    EXPECT_TRUE(glob) << all;
    EXPECT_EQ(by_item.items.front().find(" t 10050."), std::string::npos) << by_item.items.front();
    const auto line_at = [&by_item](const std::string &place) {
        for (const std::string &line : by_item.items)
            if (line.find(" at " + place + " ") != std::string::npos)
                return line;
        return std::string();
    };
    EXPECT_NE(line_at("10,0").find(" wear 1/0"), std::string::npos) << all; // wore on the due tick
    EXPECT_NE(line_at("11,0").find(" wear 0/"), std::string::npos) << all;  // an artifact never wears
    EXPECT_EQ(line_at("12,0").find(" wear 0/0"), std::string::npos) << all; // heat damage counted
    EXPECT_EQ(line_at("15,0").find(" c "), std::string::npos) << all;       // the coat dried off
    EXPECT_EQ(line_at("0,2").find(" c "), std::string::npos) << all;        // the coat burned off
    // The coated wax melted and its liquid kept the coat.
    const std::string coated_melt = "type " + std::to_string(item_type_liquid_misc) + " at 14,0 ";
    const size_t melt_at = all.find(coated_melt);
    ASSERT_NE(melt_at, std::string::npos) << all;
    EXPECT_NE(all.substr(melt_at, all.find('\n', melt_at) - melt_at).find(" c "), std::string::npos) << all;
}

} // namespace
