#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/item_placement.h"
#include "core/unit_item_queries.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "map/map_block.h"
#include "map/map_life_cycle.h"
#include "map/map_object.h"
#include "map/map_records_standin.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"

namespace {

class ItemPlacement : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        map_life_cycle = map_life_cyclest{};
    }
    void TearDown() override {
        map_flows_clear();
        world.raws.clear();
        FreshWorld::TearDown();
    }

    static bool gone(const itemst &item) { return (item.flags & item_flag_removed) != 0; }

    template <class T> static T *make(int16_t mat_type = 0, int32_t mat_index = -1) {
        auto *item = item_alloc<T>();
        item->set_material_type(mat_type);
        item->set_material_index(mat_index);
        item->add_to_world_lists(true);
        return item;
    }
    // Lays the item on the square without asking the square.
    static void lay(itemst &item, test_map &map, int16_t x, int16_t y, int16_t z) {
        item.flags |= item_flag_on_ground;
        item.x = x;
        item.y = y;
        item.z = z;
        map.occupancy(x, y, z) |= 0x20;
        item_block_list_insert(*map.block(x, y, z), item.id);
    }
    static void flow_at(test_map &map, int16_t x, int16_t y, int16_t z, int16_t type) {
        flowst *flow = flow_create_at(x, y, z, type, 100);
        map.block(x, y, z)->flows.push_back(flow);
    }
    // A creature whose one caste carries the flags; answers its race.
    static int16_t creature(std::initializer_list<int32_t> flags) {
        auto raw = std::make_unique<creature_rawst>();
        raw->caste.push_back(std::make_unique<caste_rawst>());
        for (int32_t f : flags)
            flagarray_set(raw->caste[0]->flags, f);
        world.raws.creatures.all.push_back(std::move(raw));
        return static_cast<int16_t>(world.raws.creatures.all.size() - 1);
    }
};

TEST_F(ItemPlacement, LiquidsPowdersAndLooseRocksSpatterEvenOnDryFloor) {
    test_map map(test_map::levels_t{{"....."}});
    auto *drink = make<item_drinkst>();
    EXPECT_TRUE(item_place_at(*drink, 1, 0, 0));
    EXPECT_TRUE(gone(*drink));

    auto *loose = make<item_rockst>();
    *loose->int_field(item_int_field::sharpness) = 0;
    loose->flags = 0;
    EXPECT_TRUE(item_place_at(*loose, 2, 0, 0));
    EXPECT_TRUE(gone(*loose));

    auto *marked = make<item_rockst>();
    *marked->int_field(item_int_field::sharpness) = 0;
    marked->flags = item_flag_bit7;
    EXPECT_FALSE(item_place_at(*marked, 2, 0, 0));
    EXPECT_FALSE(gone(*marked));

    auto *sharp = make<item_rockst>();
    *sharp->int_field(item_int_field::sharpness) = 5;
    sharp->flags = 0;
    EXPECT_FALSE(item_place_at(*sharp, 2, 0, 0));
}

TEST_F(ItemPlacement, AFloorHoldsItemsWhateverFlowsLieOnIt) {
    test_map map(test_map::levels_t{{"..a.."}});
    flow_at(map, 1, 0, 0, 6);
    auto *wood = make<item_boulderst>(0, -1);
    EXPECT_FALSE(item_place_at(*wood, 1, 0, 0));
    EXPECT_FALSE(item_place_at(*wood, 2, 0, 0)); // magma on a floor
    EXPECT_FALSE(gone(*wood));
}

TEST_F(ItemPlacement, ChasmsKeepWebsAndSwallowTheRest) {
    test_map map(test_map::levels_t{{".  .."}}, {{' ', 35}});
    auto *web = make<item_threadst>();
    web->flags |= item_flag_bit9;
    EXPECT_FALSE(item_place_at(*web, 1, 0, 0));
    EXPECT_FALSE(gone(*web));
    auto *thread = make<item_threadst>();
    EXPECT_TRUE(item_place_at(*thread, 1, 0, 0));
    EXPECT_TRUE(gone(*thread));
}

// Magma over open space: no floor to stand on, and nothing below to fall to.
TEST_F(ItemPlacement, HeatDecidesInMagmaAndHotFlows) {
    const int16_t immune = creature({caste_flag_fireimmune});
    const int16_t super = creature({caste_flag_fireimmune_super});
    const int16_t plain = creature({});
    struct Case {
        const char *what;
        int16_t race; // -1: an inorganic boulder
        int16_t flow; // -1: magma instead of a flow
        bool survives;
    };
    const Case cases[] = {
        {"stone in magma", -1, -1, true},  {"stone in the hottest flow", -1, 6, false},
        {"immune corpse in magma", 0, -1, true}, {"immune corpse in the hottest flow", 0, 6, false},
        {"super corpse in the hottest flow", 1, 6, true}, {"plain corpse in magma", 2, -1, false},
        {"plain corpse in a type 4 flow", 2, 4, false}, {"immune corpse in a type 4 flow", 0, 4, true},
    };
    (void)immune;
    (void)super;
    (void)plain;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test_map map(test_map::levels_t{{"     "}});
        if (c.flow == -1)
            map.designation(1, 0, 0) |= designation_magma | 7u;
        else
            flow_at(map, 1, 0, 0, c.flow);
        itemst *item;
        if (c.race == -1) {
            item = make<item_boulderst>(0, -1);
        } else {
            auto *corpse = make<item_corpsest>();
            corpse->race = c.race;
            corpse->caste = 0;
            item = corpse;
        }
        const bool handled = item_place_at(*item, 1, 0, 0);
        EXPECT_EQ(handled, !c.survives);
        EXPECT_EQ(gone(*item), !c.survives);
        map_flows_clear();
    }
}

TEST_F(ItemPlacement, WaterDissolvesWebsAndCoatsTheRest) {
    test_map map(test_map::levels_t{{"     "}});
    map.designation(1, 0, 0) |= 4u;
    auto *web = make<item_threadst>();
    web->flags |= item_flag_bit9;
    EXPECT_TRUE(item_place_at(*web, 1, 0, 0));
    EXPECT_TRUE(gone(*web));
    auto *stone = make<item_boulderst>(0, -1);
    stone->flags |= item_flag_on_fire;
    EXPECT_FALSE(item_place_at(*stone, 1, 0, 0));
    EXPECT_FALSE(stone->flags & item_flag_on_fire);
    ASSERT_TRUE(stone->contaminants);
    ASSERT_EQ(stone->contaminants->size(), 1u);
    EXPECT_EQ((*stone->contaminants)[0].mat_type, 6);
}

TEST_F(ItemPlacement, AnItemOverOpenSpaceFalls) {
    test_map map(test_map::levels_t{{"....."}, {"     "}});
    auto *stone = make<item_boulderst>(0, -1);
    const size_t before = world.projectiles.size();
    EXPECT_TRUE(item_place_at(*stone, 1, 0, 1));
    EXPECT_TRUE(stone->flags & 0x2);
    EXPECT_EQ(stone->z, 1);
    ASSERT_EQ(world.projectiles.size(), before + 1);
    EXPECT_TRUE(stone->has_general_ref_to(12, world.projectiles.back()->id));
    // A web hangs where it is.
    auto *web = make<item_threadst>();
    web->flags |= item_flag_bit9;
    EXPECT_FALSE(item_place_at(*web, 2, 0, 1));
}

TEST_F(ItemPlacement, ResettlingReplacesOnlyTheItemsInside) {
    test_map map(test_map::levels_t{{"....."}});
    auto *here = make<item_drinkst>();
    auto *there = make<item_drinkst>();
    lay(*here, map, 0, 0, 0);
    lay(*there, map, 3, 0, 0);
    tile_resettle_items(0, 0, 0);
    EXPECT_TRUE(gone(*here));
    EXPECT_FALSE(gone(*there));
}

TEST_F(ItemPlacement, ABoxPastTheMapIsClampedOnBothCorners) {
    test_map map(test_map::levels_t{{"....."}});
    auto *corner = make<item_drinkst>();
    auto *outside = make<item_drinkst>();
    lay(*corner, map, 0, 0, 0);
    lay(*outside, map, 4, 0, 0);
    box_resettle_items(-5, -5, -1, 2, 2, 0);
    EXPECT_TRUE(gone(*corner));
    EXPECT_FALSE(gone(*outside));
    box_resettle_items(-5, -5, -1, 30000, 30000, 400);
    EXPECT_TRUE(gone(*outside));
}

TEST_F(ItemPlacement, ASquareMakesItsItemUnplaced) {
    test_map map(test_map::levels_t{{"....."}});
    itemst *boulder = item_create_at_square(1, 0, 0, item_type_boulder, 0, 3);
    ASSERT_NE(boulder, nullptr);
    EXPECT_EQ(boulder->get_type(), item_type_boulder);
    EXPECT_EQ(boulder->get_material_index(), 3);
    EXPECT_FALSE(boulder->flags & item_flag_on_ground);
}

} // namespace
