// The small routines beside the item code: weights, names of colours and
// food levels, the container chance, animated part counts, custom building
// lookups, the search record initialisers and the interaction instance read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "items/defs/itemdef.h"
#include "items/item_small_routines.h"
#include "items/item_weight.h"
#include "raws/creatures/body.h"
#include "raws/creatures/descriptor.h"
#include "raws/loader/raw_store.h"
#include "support/save_bytes.h"
#include "world/world.h"
#include "world/world_records_standin.h"

namespace {

class ItemSmallRoutines : public ::testing::Test {
  protected:
    void SetUp() override { world.clear_world_and_raws(); }
    void TearDown() override { world.clear_world_and_raws(); }
};

TEST_F(ItemSmallRoutines, WeightsAddAndKeepTheFractionInRange) {
    struct Case {
        int32_t whole, millionths, add_whole, add_millionths, want_whole, want_millionths;
    } cases[] = {
        {3, 999999, 0, 1, 4, 0},           {5, 0, 0, -1, 4, 999999},
        {5, 0, 0, -2000000, 3, 0},         {5, 0, 0, -2500000, 2, 500000},
        {0, 999999, 0, 2147483647, 2148, 483646}, {1, 500000, 2, 700000, 4, 200000},
    };
    for (const Case &c : cases) {
        item_weightst w{c.whole, c.millionths};
        item_weight_add(w, c.add_whole, c.add_millionths);
        EXPECT_EQ(w.whole, c.want_whole) << c.whole << " " << c.millionths << " + " << c.add_millionths;
        EXPECT_EQ(w.millionths, c.want_millionths) << c.whole << " " << c.millionths << " + " << c.add_millionths;
    }
}

TEST_F(ItemSmallRoutines, ColourAndFoodLevelNames) {
    auto red = std::make_unique<descriptor_colorst>();
    red->name = "red";
    world.raws.descriptors.colors.push_back(std::move(red));
    std::string out = "old";
    descriptor_color_name(out, 0);
    EXPECT_EQ(out, "red");
    for (int32_t index : {-1, 1}) {
        out = "old";
        descriptor_color_name(out, index);
        EXPECT_EQ(out, "");
    }

    itemdef_read_raws({"item_food", "[OBJECT:ITEM]", "[ITEM_FOOD:A][NAME:stew][LEVEL:3]",
                       "[ITEM_FOOD:B][NAME:broth][LEVEL:2][ITEM_FOOD:C][NAME:ragout][LEVEL:3]"},
                      false);
    food_level_name(out, 3);
    EXPECT_EQ(out, "ragout"); // the last with the level
    food_level_name(out, 2);
    EXPECT_EQ(out, "broth");
    food_level_name(out, 7);
    EXPECT_EQ(out, "Prepared Food");
}

TEST_F(ItemSmallRoutines, ContainerMaterialChance) {
    // A material that does not exist has bonus 0; amber (built-in 1) has 5.
    EXPECT_EQ(material_organic_bonus(0, 99999), 0);
    EXPECT_EQ(material_organic_bonus(1, -1), 5);
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(container_material_chance(0, 99999, 0));
        EXPECT_FALSE(container_material_chance(0, 99999, -4));
        EXPECT_TRUE(container_material_chance(0, 99999, 100));
    }
}

TEST_F(ItemSmallRoutines, AnimatedPartsCountOnlyPartsThatExist) {
    std::vector<std::unique_ptr<body_part_rawst>> owned;
    std::vector<body_part_rawst *> parts;
    for (int32_t flag : {0, 9, 9}) { // a head, two grasping parts
        owned.push_back(std::make_unique<body_part_rawst>());
        flagarray_allocate(owned.back()->flags, 6);
        flagarray_set(owned.back()->flags, flag);
        parts.push_back(owned.back().get());
    }
    unit_animationst animation{7, 7};
    unit_count_animated_parts(animation, &parts, {0, 0, 1u << 21, 0, 0}); // longer than the body
    EXPECT_EQ(animation.head_count, 1);
    EXPECT_EQ(animation.grasp_count, 1);
    unit_count_animated_parts(animation, &parts, {1u << 1, 0, 0});
    EXPECT_EQ(animation.head_count, 0);
    EXPECT_EQ(animation.grasp_count, 2);
    unit_count_animated_parts(animation, nullptr, {0});
    EXPECT_EQ(animation.grasp_count, 0);
    EXPECT_EQ(body_first_flagged_part(parts), -1);
    flagarray_set(owned[2]->flags, 1);
    EXPECT_EQ(body_first_flagged_part(parts), 2);
}

TEST_F(ItemSmallRoutines, CustomBuildingLookupsKeepTheirLists) {
    building_defst *a = reinterpret_cast<building_defst *>(0x10);
    building_defst *b = reinterpret_cast<building_defst *>(0x20);
    custom_building_def_listsst lists;
    EXPECT_EQ(raws_custom_workshop_by_id(lists, 3), nullptr);
    lists.workshops = {{1, a}, {3, a}, {8, a}};
    lists.furnaces = {{2, b}, {3, b}};
    EXPECT_EQ(raws_custom_workshop_by_id(lists, 3), a);
    EXPECT_EQ(raws_custom_furnace_by_id(lists, 3), b);
    EXPECT_EQ(raws_custom_workshop_by_id(lists, 2), nullptr);
    EXPECT_EQ(raws_custom_furnace_by_id(lists, 8), nullptr);
    EXPECT_EQ(raws_custom_workshop_by_id(lists, -1), nullptr);
}

TEST_F(ItemSmallRoutines, RecordInitialisers) {
    position_searchst search;
    search.x[1] = 5;
    search.index_b = 9;
    search.active = 0;
    position_search_init(search, nullptr);
    EXPECT_EQ(search.x[1], -30000);
    EXPECT_EQ(search.index_b, -1);
    EXPECT_EQ(search.active, 1);
    worldgen_recordst record{42, 1, 2, 3, {4, 5, 6, 7, 8}};
    worldgen_record_init(record);
    EXPECT_EQ(record.first, 42);
    EXPECT_EQ(record.bound_a, 10000001);
    EXPECT_EQ(record.bound_b, 10000001);
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.refs[4], -1);
}

TEST_F(ItemSmallRoutines, InteractionInstanceReadsItsRecord) {
    interaction_instancest instance;
    instance.affected_unit_ids = {9};
    save_bytes::read_content(save_bytes::words({7, 3, 11, 12, 0}), [&](compressed_filest &f) { instance.read_save(f); });
    EXPECT_EQ(instance.id, 7);
    EXPECT_EQ(instance.interaction_id, 3);
    EXPECT_EQ(instance.extra_b, 12);
    EXPECT_TRUE(instance.affected_unit_ids.empty());
    save_bytes::read_content(save_bytes::words({1, 2, 3, 4, 2, 20, 30}),
                             [&](compressed_filest &f) { instance.read_save(f); });
    EXPECT_EQ(instance.affected_unit_ids, (std::vector<int32_t>{20, 30}));
}

} // namespace
