// The look list of a square and the colony's nearest map point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/test_map.h"
#include "buildings/building.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "colony/colony_state.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "map/block_events.h"
#include "map/look_list.h"
#include "map/map_block.h"
#include "platform/screen_stack.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

class LookListTests : public ::testing::Test {
protected:
    void SetUp() override { saved_mode = game_mode; game_mode = 0; }
    void TearDown() override {
        game_mode = saved_mode;
        look_list.clear();
        world.active_units.clear();
        units.clear();
        world.buildings->all_buildings.clear();
        world.items.clear();
    }
    unitst &add_unit(int16_t x, int16_t y, int16_t z) {
        units.push_back(std::make_unique<unitst>(true));
        unitst &unit = *units.back();
        unit.pos_x = x;
        unit.pos_y = y;
        unit.pos_z = z;
        world.active_units.push_back(&unit);
        return unit;
    }
    itemst *add_item(int32_t id, int16_t x, int16_t y, int16_t z, uint32_t flags = 0) {
        auto item = std::make_unique<item_woodst>(true);
        item->id = id;
        item->x = x;
        item->y = y;
        item->z = z;
        item->flags = flags;
        itemst *raw = item.get();
        world.items.insert(std::move(item));
        get_map_block(x, y, z)->item_ids.push_back(id);
        return raw;
    }
    std::vector<int16_t> kinds() const {
        std::vector<int16_t> out;
        for (const auto &entry : look_list)
            out.push_back(entry->kind);
        return out;
    }
    int32_t saved_mode = 0;
    std::vector<std::unique_ptr<unitst>> units;
};

TEST_F(LookListTests, HiddenOrMissingSquareGivesNothing) {
    test_map map(test_map::levels_t{{"....", "...."}});
    add_unit(1, 1, 0);
    look_list.push_back(std::make_unique<look_entryst>()); // an old list is emptied
    look_cursor = 3;
    map.designation(1, 1, 0) |= designation_hidden;
    world.build_look_list_at(1, 1, 0);
    EXPECT_TRUE(look_list.empty());
    EXPECT_EQ(look_cursor, 0);
    world.build_look_list_at(1, 1, 5); // no block there
    EXPECT_TRUE(look_list.empty());
}

TEST_F(LookListTests, UnitItemBedSquareWaterInThatOrder) {
    test_map map(test_map::levels_t{{"....", "...."}});
    unitst &unit = add_unit(1, 1, 0);
    add_unit(2, 1, 0); // next square
    itemst *item = add_item(7, 1, 1, 0);
    add_item(8, 2, 1, 0);
    get_map_block(1, 1, 0)->item_ids.push_back(-1);
    buildingst *bed = building_create_by_type(building_type::bed);
    ASSERT_NE(bed, nullptr);
    bed->x1 = bed->x2 = 1;
    bed->y1 = bed->y2 = 1;
    bed->z = 0;
    map.designation(1, 1, 0) |= 3;
    world.build_look_list_at(1, 1, 0);
    ASSERT_EQ(kinds(), (std::vector<int16_t>{look_creature, look_item, look_building, look_square, look_water}));
    EXPECT_EQ(look_list[0]->unit, &unit);
    EXPECT_EQ(look_list[1]->item, item);
    EXPECT_EQ(look_list[2]->building, bed);
    EXPECT_EQ(look_list[4]->depth, 3);

    map.designation(1, 1, 0) |= designation_magma;
    unit.flags1 |= 0x2000000; // leaving the map
    world.build_look_list_at(1, 1, 0);
    ASSERT_EQ(kinds(), (std::vector<int16_t>{look_item, look_building, look_square, look_magma}));
    EXPECT_EQ(look_list[3]->depth, 3);
}

TEST_F(LookListTests, ChestContentsFollowTheChestOnlyInAdventurePlay) {
    test_map map(test_map::levels_t{{"....", "...."}});
    buildingst *chest = building_create_by_type(building_type::box);
    ASSERT_NE(chest, nullptr);
    chest->x1 = chest->x2 = 2;
    chest->y1 = chest->y2 = 0;
    chest->z = 0;
    item_woodst inside(true);
    auto *actual = dynamic_cast<building_actualst *>(chest);
    ASSERT_NE(actual, nullptr);
    actual->contained_items.push_back({&inside, building_use_held});
    world.build_look_list_at(2, 0, 0);
    EXPECT_EQ(kinds(), (std::vector<int16_t>{look_building, look_square}));
    game_mode = 1;
    world.build_look_list_at(2, 0, 0);
    ASSERT_EQ(kinds(), (std::vector<int16_t>{look_building, look_building_item, look_square}));
    EXPECT_EQ(look_list[1]->item, &inside);
    actual->contained_items.clear();
}

TEST_F(LookListTests, SpattersNewestFirstWithSizeClassesAndFlaggedItemLast) {
    test_map map(test_map::levels_t{{"....", "...."}});
    local_blockst &block = *get_map_block(1, 0, 0);
    map_block_add_material_spatter(block, 1, 0, 3, 10, 0, 49, false);
    map_block_add_material_spatter(block, 1, 0, 3, 11, 0, 50, false);
    map_block_add_material_spatter(block, 1, 0, 3, 12, 0, 100, false);
    map_block_add_material_spatter(block, 2, 0, 3, 13, 0, 100, false); // another square
    itemst *last = add_item(9, 1, 0, 0, 0x1000000);
    world.build_look_list_at(1, 0, 0);
    ASSERT_EQ(kinds(), (std::vector<int16_t>{look_square, look_spatter, look_spatter, look_spatter, look_item}));
    const int32_t index[] = {12, 11, 10};
    const uint8_t size[] = {3, 2, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(look_list[i + 1]->item_type, -1);
        EXPECT_EQ(look_list[i + 1]->mat_index, index[i]);
        EXPECT_EQ(look_list[i + 1]->size_class, size[i]);
    }
    EXPECT_EQ(look_list[4]->item, last);
}

class NearestPointTests : public ::testing::Test {
protected:
    void TearDown() override {
        colony_state.map_points.clear();
        colony_state.map_point_text_lines.clear();
    }
    void add_point(int16_t x, int16_t y, int16_t z, const std::string &text) {
        auto point = std::make_unique<colony_map_pointst>();
        point->x = x;
        point->y = y;
        point->z = z;
        point->text = text;
        colony_state.map_points.push_back(std::move(point));
    }
};

TEST_F(NearestPointTests, NoPointsLeavesIndexZeroAndNoText) {
    colony_state.selected_map_point = 5;
    colony_state.map_point_text_lines.push_back(std::make_unique<std::string>("old"));
    colony_select_nearest_point(3, 3, 0);
    EXPECT_EQ(colony_state.selected_map_point, 0);
    EXPECT_TRUE(colony_state.map_point_text_lines.empty());
}

TEST_F(NearestPointTests, EqualDistanceTakesTheHigherIndexAndTextIsWrapped) {
    add_point(0, 0, 0, "far");
    add_point(10, 12, 0, "first");
    add_point(8, 10, 1, "The old well by the eastern gate holds the last clean water");
    add_point(30, 30, 0, "farther");
    colony_select_nearest_point(10, 10, 0); // points 1 and 2 both at distance 2
    EXPECT_EQ(colony_state.selected_map_point, 2);
    ASSERT_GE(colony_state.map_point_text_lines.size(), 2u);
    for (const auto &line : colony_state.map_point_text_lines)
        EXPECT_LE(line->size(), 28u);
    colony_select_nearest_point(9, 12, 0); // point 1 strictly nearer
    EXPECT_EQ(colony_state.selected_map_point, 1);
    ASSERT_EQ(colony_state.map_point_text_lines.size(), 1u);
    EXPECT_EQ(*colony_state.map_point_text_lines[0], "first");
}

} // namespace
