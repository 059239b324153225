#include "buildings/building_def.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "buildings/building_traits.h"
#include "core/building_placement.h"
#include "core/labour_names.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class BuildingDefinitions : public ::testing::Test {
protected:
    void SetUp() override { world.clear_world_and_raws(); }
    void TearDown() override { world.clear_world_and_raws(); }
    ScopedWorkDir dir;

    building_defst &read_one(const std::string &body, const char *header = "BUILDING_WORKSHOP:TEST_SHOP") {
        read_building_definitions(raw_test_file(std::string("[OBJECT:BUILDING]\n[") + header + "]\n" + body));
        EXPECT_FALSE(world.raws.building_defs.empty());
        return *world.raws.building_defs.back();
    }
};

TEST_F(BuildingDefinitions, DimensionsAndWorkLocationAreClamped) {
    building_defst &def = read_one("[DIM:40:0][WORK_LOCATION:1:1]");
    EXPECT_EQ(def.dim_x, 31);
    EXPECT_EQ(def.dim_y, 1);
    EXPECT_EQ(def.workloc_x, 0);
    EXPECT_EQ(def.workloc_y, 0);
    EXPECT_EQ(def.building_type, 13);
    EXPECT_EQ(def.building_subtype, 23);
    EXPECT_EQ(def.token, "TEST_SHOP");

    // A work location outside the footprint is pulled inside at finalisation.
    building_defst &far = read_one("[DIM:2:2][WORK_LOCATION:9:9]", "BUILDING_FURNACE:TEST_OVEN");
    EXPECT_EQ(far.workloc_x, 8);
    finalize_all_building_definitions();
    EXPECT_EQ(far.workloc_x, 1);
    EXPECT_EQ(far.workloc_y, 1);
    EXPECT_EQ(far.building_type, 5);
    EXPECT_EQ(far.building_subtype, 7);
}

TEST_F(BuildingDefinitions, TileColorAndBlockRows) {
    building_defst &def = read_one("[TILE:5:2:'#':65][COLOR:1:1:MAT:7:0:1][BLOCK:1:2:0:1]"
                                   "[COLOR:2:1:3:0:9:MAT:1:1]");
    // Stage 5 is stage 3; row 2 is row 1.
    EXPECT_EQ(def.tile_at(3, 0, 1), '#');
    EXPECT_EQ(def.tile_at(3, 1, 1), 65);
    EXPECT_EQ(def.build_stages, 3);
    const size_t c0 = 1 * 961 + 0 * 31 + 0, c1 = 1 * 961 + 1 * 31 + 0;
    EXPECT_EQ(def.tile_color_fg[c0], 255);
    EXPECT_EQ(def.tile_color_bg[c0], 255);
    EXPECT_EQ(def.tile_color_bright[c0], 255);
    EXPECT_EQ(def.tile_color_fg[c1], 7);
    EXPECT_EQ(def.tile_color_bg[c1], 0);
    EXPECT_EQ(def.tile_color_bright[c1], 1);
    // Bright 9 is clamped to 1; a column short of three values ends the row.
    const size_t d0 = 2 * 961 + 0, d1 = 2 * 961 + 31, d2 = 2 * 961 + 62;
    EXPECT_EQ(def.tile_color_bright[d0], 1);
    EXPECT_EQ(def.tile_color_fg[d1], 255);
    EXPECT_EQ(def.tile_color_fg[d2], 0);
    EXPECT_TRUE(def.blocks_at(0, 0));
    EXPECT_FALSE(def.blocks_at(1, 0));
    EXPECT_TRUE(def.blocks_at(2, 0));
    EXPECT_EQ(def.block[0], 1); // 2 is stored as 1

    // A lone quote leaves its column as it was.
    building_defst &quoted = read_one("[TILE:0:1:'A':':'C']", "BUILDING_WORKSHOP:QUOTED");
    EXPECT_EQ(quoted.tile_at(0, 0, 0), 'A');
    EXPECT_EQ(quoted.tile_at(0, 1, 0), 0);
    EXPECT_EQ(quoted.tile_at(0, 2, 0), 'C');
}

TEST_F(BuildingDefinitions, LabourTextAndNameColour) {
    std::string carpenter, mason, miner, mechanic;
    labour_name(carpenter, 11);
    labour_name(mason, 13);
    labour_name(miner, 0);
    const struct {
        const char *labours;
        std::string text;
    } cases[] = {
        {"", "Furniture Hauling"},
        {"[BUILD_LABOR:MASON][BUILD_LABOR:NOT_A_LABOUR]", mason},
        {"[BUILD_LABOR:MASON][BUILD_LABOR:CARPENTER][BUILD_LABOR:MASON]", carpenter + " Or " + mason},
        {"[BUILD_LABOR:MASON][BUILD_LABOR:CARPENTER][BUILD_LABOR:MINE]", miner + ", " + carpenter + " Or " + mason},
        {"[BUILD_LABOR:MASON][BUILD_LABOR:CARPENTER][BUILD_LABOR:MINE][BUILD_LABOR:HAUL_STONE]",
         miner + ", " + [] { std::string t; labour_name(t, 1); return t; }() + ", " + carpenter + ", Etc."},
    };
    for (const auto &c : cases) {
        building_defst &def = read_one(c.labours);
        finalize_all_building_definitions();
        EXPECT_EQ(def.labor_description, c.text) << c.labours;
    }

    building_defst &def = read_one("[NAME_COLOR:9:-3:-1][NAME:Rope Walk]");
    EXPECT_EQ(def.name_color_fg, 7);
    EXPECT_EQ(def.name_color_bg, 0);
    EXPECT_EQ(def.name_color_bright, 0);
    EXPECT_EQ(def.name, "Rope Walk");
}

TEST_F(BuildingDefinitions, BuildItemsAndTheirConditions) {
    building_defst &def = read_one("[UNROTTEN][BUILD_ITEM:2:NONE:NONE:NONE:NONE][BUILDMAT][EMPTY][ON_GROUND]"
                                   "[REACTION_CLASS:FLUX][MIN_DIMENSION:150][BUILD_ITEM:1:METAL_ORE:IRON]"
                                   "[BUILD_ITEM:1:BAR][NEEDS_MAGMA][BUILD_KEY:CUSTOM_R][BUILD_KEY:NOT_A_KEY]");
    ASSERT_EQ(def.build_items.size(), 2u);
    const building_def_itemst &a = *def.build_items[0];
    EXPECT_EQ(a.quantity, 2);
    EXPECT_EQ(a.flags1, 1u << 10);
    EXPECT_EQ(a.flags2, 1u << 6);
    EXPECT_EQ(a.flags3, 1u << 13);
    EXPECT_EQ(a.reaction_class, "FLUX");
    EXPECT_EQ(a.min_dimension, 150);
    EXPECT_EQ(def.build_items[1]->metal_ore_token, "IRON");
    EXPECT_EQ(def.needs_magma, 1);
    EXPECT_GT(def.build_key, 0);

    finalize_all_building_definitions();
    EXPECT_EQ(def.build_items[1]->item_type, 4); // a boulder
    EXPECT_EQ(def.build_items[1]->metal_ore, -1); // no such inorganic
    EXPECT_TRUE(def.build_items[1]->metal_ore_token.empty());
    EXPECT_EQ(raw_test_log_lines(dir),
              std::vector<std::string>{"TEST_SHOP:Unrecognized Building Definition (Workshop) Token: UNROTTEN"});
}

TEST_F(BuildingDefinitions, ListsByIdAndLogLines) {
    read_building_definitions(raw_test_file("[OBJECT:BUILDING][ORPHAN]\n[BUILDING_FURNACE:OVEN][ZAP]\n"
                                            "[BUILDING_WORKSHOP:SHOP][BUILDING_WORKSHOP:]"));
    ASSERT_EQ(world.raws.building_defs.size(), 2u);
    ASSERT_EQ(world.raws.building_def_furnaces.size(), 1u);
    ASSERT_EQ(world.raws.building_def_workshops.size(), 1u);
    const int32_t oven = world.raws.building_defs[0]->id, shop = world.raws.building_defs[1]->id;
    EXPECT_LT(oven, shop);
    EXPECT_EQ(building_def_furnace_by_id(oven), world.raws.building_defs[0].get());
    EXPECT_EQ(building_def_workshop_by_id(oven), nullptr);
    EXPECT_EQ(building_def_for(13, 23, shop), world.raws.building_defs[1].get());
    EXPECT_EQ(building_def_for(13, 2, shop), nullptr);
    EXPECT_EQ(world.raws.building_defs[0]->register_definition(), -1); // already there
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{
                                           "Unrecognized Building Definition Type: ORPHAN",
                                           "OVEN:Unrecognized Building Definition (Furnace) Token: ZAP",
                                       }));
}

TEST_F(BuildingDefinitions, FootprintAndBlockingFollowTheDefinition) {
    building_defst &def = read_one("[DIM:4:2][WORK_LOCATION:2:1][BLOCK:2:0:1:0:0]");
    finalize_all_building_definitions();
    int16_t w = 0, n = 0, e = 0, s = 0;
    building_footprint(13, 23, def.id, w, n, e, s);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(e, 2);
    EXPECT_EQ(s, 1);
    EXPECT_TRUE(building_type_blocks_tile(13, 23, def.id, 1, 1, 0, 0, 0));
    EXPECT_FALSE(building_type_blocks_tile(13, 23, def.id, 0, 1, 0, 0, 0));
    EXPECT_FALSE(building_type_blocks_tile(13, 23, def.id + 1, 1, 1, 0, 0, 0));
}

TEST_F(BuildingDefinitions, ShippedFileReadsCleanly) {
    std::ifstream in(std::string(KV_SOURCE_DIR) + "/raw/objects/building_custom.txt");
    ASSERT_TRUE(in);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    read_building_definitions(lines);
    finalize_all_building_definitions();
    ASSERT_EQ(world.raws.building_def_workshops.size(), 1u);
    ASSERT_EQ(world.raws.building_def_furnaces.size(), 1u);
    const building_defst &shop = *world.raws.building_def_workshops[0];
    EXPECT_EQ(shop.dim_x, 3);
    EXPECT_EQ(shop.build_stages, 3);
    EXPECT_EQ(shop.build_items.size(), 2u);
    EXPECT_EQ(world.raws.building_def_furnaces[0]->needs_magma, 1);
    for (const char *word : {"KILN", "SMELTER", "WOOD", "GLASS", "TANNER", "KITCHEN", "QUERN", "MILLSTONE", "STILL",
                             "FARMER", "CRAFTSMAN", "MASON", "ASHERY", "LEATHER", "BOWYER", "SIEGE", "CLOTHES",
                             "CARPENTER", "METALSMITH"})
        for (const auto &def : world.raws.building_defs)
            EXPECT_NE(def->token, word);
    EXPECT_EQ(raw_test_log_text(dir), "");
}

} // namespace
