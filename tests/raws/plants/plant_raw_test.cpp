// Plant objects: their token reading, the generated layers, finalisation into
// the kind lists and the pickers over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "platform/screen_state.h"
#include "raws/plants/plant_raw.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class PlantRaws : public ::testing::Test {
protected:
    void SetUp() override { world.clear_world_and_raws(); }
    void TearDown() override { world.clear_world_and_raws(); }

    // Reads the text as one data file (generated false) or layer.
    void read(const std::string &text, bool generated = false) {
        plant_parse_object(raw_test_file(text), generated);
    }
    plant_rawst &plant(size_t i) { return *world.raws.plants.at(i); }
    std::vector<std::string> log() { return raw_test_log_lines(dir); }

    ScopedWorkDir dir;
};

TEST_F(PlantRaws, DefaultsOfAnEmptyPlant) {
    read("[OBJECT:PLANT]\n[PLANT:BARE]");
    ASSERT_EQ(world.raws.plants.size(), 1u);
    const plant_rawst &p = plant(0);
    EXPECT_TRUE(p.has_flag(plant_flag_twigs_side_branches));
    EXPECT_TRUE(p.has_flag(plant_flag_twigs_above_branches));
    EXPECT_FALSE(p.has_flag(plant_flag_tree));
    EXPECT_EQ(p.grass_tiles[0], 46);
    EXPECT_EQ(p.grass_tiles[15], 39);
    EXPECT_EQ(p.alt_grass_tiles[9], 44);
    EXPECT_EQ(p.frequency, 50);
    EXPECT_EQ(p.dead_shrub_color, (plant_colorst{6, 0, 0}));
    EXPECT_TRUE(log().empty());
}

TEST_F(PlantRaws, StandardTileNamesUseTheNameReadSoFar) {
    read("[OBJECT:PLANT]\n"
         "[PLANT:EARLY][STANDARD_TILE_NAMES][NAME:oak]\n"
         "[PLANT:LATE][NAME:oak][STANDARD_TILE_NAMES][CAP_NAME:hat]");
    ASSERT_EQ(world.raws.plants.size(), 2u);
    EXPECT_EQ(plant(0).trunk_name, " trunk");
    EXPECT_EQ(plant(0).roots_name, " roots");
    EXPECT_EQ(plant(0).heavy_branches_name, "thick  branches");
    EXPECT_EQ(plant(0).name, "oak");
    EXPECT_EQ(plant(1).trunk_name, "oak trunk");
    EXPECT_EQ(plant(1).light_branches_name, "oak branches");
    EXPECT_EQ(plant(1).heavy_branches_name, "thick oak branches");
    EXPECT_EQ(plant(1).twigs_name, "oak twigs");
    EXPECT_EQ(plant(1).cap_name, "hat");
}

TEST_F(PlantRaws, GrowthTokens) {
    read("[OBJECT:PLANT]\n"
         "[PLANT:BERRY][GROWTH_NAME:early:STP]\n"
         "[GROWTH:LEAVES][GROWTH_NAME:leaf:STP][GROWTH_HOST_TILE:ALL_BRANCHES_AND_TRUNK][GROWTH_HOST_TILE:NOWHERE]\n"
         "[GROWTH_DROPS_OFF_NO_CLOUD][GROWTH_TIMING:10:20][GROWTH_TIMING:5]\n"
         "[GROWTH_PRINT:'a:66:2:0:1:NONE:99]\n"
         "[GROWTH_PRINT:':'b:3:0:0:ALL:7]\n"
         "[GROWTH_PRINT:1:2:3:4:5:100:200:9]\n"
         "[GROWTH_PRINT:1:2:3:4:5:100:200]\n"
         "[GROWTH_PRINT:1:2:3:4:5:ALL]\n"
         "[GROWTH:FRUIT][GROWTH_NAME:fruit:fruits][GROWTH_HAS_SEED]"
         "[GROWTH_ITEM:PLANT_GROWTH:NONE:LOCAL_PLANT_MAT][GROWTH_ITEM:PLANT_GROWTH:NONE:PLANT_MAT:BERRY:FRUIT]");
    ASSERT_EQ(world.raws.plants.size(), 1u);
    const plant_rawst &p = plant(0);
    ASSERT_EQ(p.growths.size(), 2u);
    const plant_growthst &leaves = *p.growths[0];
    EXPECT_EQ(leaves.name_plural, "leafs");
    EXPECT_EQ(leaves.host_tiles, 2 + 4 + 8);
    EXPECT_EQ(leaves.growth_flags, plant_growth_drops_off | plant_growth_no_cloud);
    EXPECT_EQ(leaves.timing_start, 10);
    EXPECT_EQ(leaves.timing_end, 20);
    // NONE: six fields, priority 0; ALL: the seventh is the priority; a number:
    // end and priority follow. Short ones make no print.
    ASSERT_EQ(leaves.prints.size(), 3u);
    const plant_growth_printst &none = *leaves.prints[0];
    EXPECT_EQ(none.tile, 'a');
    EXPECT_EQ(none.tile_second, 66);
    EXPECT_EQ(none.fore, 2);
    EXPECT_EQ(none.bright, 1);
    EXPECT_EQ(none.priority, 0);
    EXPECT_EQ(none.timing_start, -1);
    const plant_growth_printst &all = *leaves.prints[1];
    EXPECT_EQ(all.tile, 0); // a lone quote keeps the default
    EXPECT_EQ(all.tile_second, 'b');
    EXPECT_EQ(all.priority, 7);
    EXPECT_EQ(all.timing_end, -1);
    const plant_growth_printst &timed = *leaves.prints[2];
    EXPECT_EQ(timed.timing_start, 100);
    EXPECT_EQ(timed.timing_end, 200);
    EXPECT_EQ(timed.priority, 9);

    const plant_growthst &fruit = *p.growths[1];
    EXPECT_EQ(fruit.name_plural, "fruits");
    EXPECT_EQ(fruit.growth_flags, plant_growth_has_seed);
    EXPECT_EQ(fruit.item_token, "PLANT_GROWTH");
    EXPECT_EQ(fruit.material_tokens, (std::array<std::string, 3>{"PLANT_MAT", "BERRY", "FRUIT"}));
    EXPECT_EQ(log(), std::vector<std::string>{"BERRY:Unrecognized Plant Token: GROWTH_NAME"});
}

TEST_F(PlantRaws, PlantLevelValues) {
    read("[OBJECT:PLANT]\n"
         "[PLANT:A][ALT_PERIOD:1:7][TWIGS_SIDE_BRANCHES:0][TWIGS_BELOW_TRUNK:3][UNDERGROUND_DEPTH:1]"
         "[GRASS_TILES:1:'x:':4][ALT_GRASS_TILES:9][FREQUENCY:70000][TREE_DROWN_LEVEL:300]"
         "[ALL_NAMES:reed][PREFSTRING:sway][PREFSTRING:hum]\n"
         "[PLANT:B][ALT_PERIOD:200000:-5][UNDERGROUND_DEPTH:1:3][PICKED_COLOR:4:0][SHRUB_COLOR:4:1:1]"
         "[GRASS_COLORS:1:0:0:2:0:1:3:0:0:4:0:1][TREE_TRUNK_N:'T][TREE_CAP_FLOOR4_DEAD:']"
         "[TREE_SMOOTH_BRANCHES_DEAD:77][SEED:pip:pips:6:0:0]"
         "[SEED:pip:pips:6:0:0:PLANT_MAT:B:SEED][TREE:NONE:X][DRINK:WATER][MILL:INORGANIC]");
    ASSERT_EQ(world.raws.plants.size(), 2u);
    const plant_rawst &a = plant(0);
    EXPECT_EQ(a.alt_period, 2);
    EXPECT_EQ(a.alt_offset, 1);
    EXPECT_FALSE(a.has_flag(plant_flag_twigs_side_branches));
    EXPECT_TRUE(a.has_flag(87));
    EXPECT_EQ(a.underground_depth_max, 0); // both fields needed
    EXPECT_EQ((std::vector<int>{a.grass_tiles[0], a.grass_tiles[1], a.grass_tiles[2], a.grass_tiles[3],
                                a.grass_tiles[13], a.grass_tiles[15]}),
              (std::vector<int>{1, 'x', 96, 4, 'x', 4}));
    EXPECT_EQ((std::vector<int>{a.alt_grass_tiles[0], a.alt_grass_tiles[4], a.alt_grass_tiles[8], a.alt_grass_tiles[1]}),
              (std::vector<int>{9, 9, 9, 44}));
    EXPECT_EQ(a.frequency, static_cast<int16_t>(70000));
    EXPECT_EQ(a.tree_drown_level, static_cast<uint8_t>(300));
    EXPECT_EQ(a.adj, "reed");
    EXPECT_EQ(a.pref_strings, (std::vector<std::string>{"sway", "hum"}));

    const plant_rawst &b = plant(1);
    EXPECT_EQ(b.alt_period, 100000);
    EXPECT_EQ(b.alt_offset, 0);
    EXPECT_EQ(b.underground_depth_min, 1);
    EXPECT_EQ(b.underground_depth_max, 3);
    EXPECT_EQ(b.picked_color, (plant_colorst{2, 0, 0})); // all three needed
    EXPECT_EQ(b.shrub_color, (plant_colorst{4, 1, 1}));
    EXPECT_EQ((std::vector<int>{b.grass_fore[0], b.grass_fore[3], b.grass_fore[4], b.grass_bright[4], b.grass_fore[12],
                                b.grass_fore[16], b.grass_fore[19], b.grass_bright[19]}),
              (std::vector<int>{1, 1, 2, 1, 4, 1, 4, 1}));
    EXPECT_EQ(b.tree_tiles[static_cast<size_t>(plant_tree_tile_index("TREE_TRUNK_N"))], 'T');
    EXPECT_EQ(plant_tree_tile_index("TREE_TRUNK_N"), 4);
    EXPECT_EQ(plant_tree_tile_index("TREE_CAP_FLOOR4_DEAD"), 85);
    EXPECT_EQ(b.tree_tiles[85], 0); // set to 0, then a lone quote reads as the number 0
    EXPECT_EQ(b.tree_tiles[103], 77);
    EXPECT_EQ(b.seed_name, "pip");
    EXPECT_EQ(b.seed_color, (plant_colorst{6, 0, 0}));
    EXPECT_EQ(b.material_slot_tokens[plant_slot_seed], (std::array<std::string, 3>{"PLANT_MAT", "B", "SEED"}));
    EXPECT_TRUE(b.has_flag(plant_flag_seed));
    // TREE:NONE is a tree with no tree material.
    EXPECT_TRUE(b.has_flag(plant_flag_tree));
    EXPECT_EQ(b.material_slot_tokens[plant_slot_tree][0], "");
    EXPECT_EQ(b.material_slot_tokens[plant_slot_drink], (std::array<std::string, 3>{"WATER", "", ""}));
    EXPECT_TRUE(b.has_flag(plant_flag_drink));
    EXPECT_FALSE(b.has_flag(plant_flag_mill)); // a reference missing its second field does nothing
    EXPECT_TRUE(log().empty());
}

TEST_F(PlantRaws, BiomeTokens) {
    read("[OBJECT:PLANT]\n"
         "[PLANT:A][BIOME:ANY_LAND]\n"
         "[PLANT:B][BIOME_ANY_LAND]\n"
         "[PLANT:C][BIOME:SUBTERRANEAN_LAVA][BIOME:NOWHERE][BIOME]");
    ASSERT_EQ(world.raws.plants.size(), 3u);
    EXPECT_EQ(plant(0).flags.bits, plant(1).flags.bits);
    EXPECT_NE(plant(0).flags.bits, plant_rawst().flags.bits);
    EXPECT_TRUE(plant(2).has_flag(55));
    EXPECT_EQ(log(), std::vector<std::string>{"Unrecognized Biome Token: NOWHERE"});

    EXPECT_EQ(biome_type_to_plant_flag(0), 22);
    EXPECT_EQ(biome_type_to_plant_flag(30), 52);
    EXPECT_EQ(biome_type_to_plant_flag(31), 59);
    EXPECT_EQ(biome_type_to_plant_flag(47), 75);
    EXPECT_EQ(biome_type_to_plant_flag(48), 53);
    EXPECT_EQ(biome_type_to_plant_flag(50), 55);
    EXPECT_EQ(biome_type_to_plant_flag(51), -1);
    EXPECT_EQ(biome_type_to_plant_flag(-1), -1);
}

TEST_F(PlantRaws, ErrorLogLines) {
    read("[OBJECT:PLANT]\n"
         "[PLANT:A][USE_MATERIAL_TEMPLATE:STRUCTURAL:NO_SUCH_TEMPLATE][GENERATED][SOURCE_HFID:4][WOBBLE:1]\n"
         "[USE_MATERIAL:X:NOT_THERE][GROWTH_DENSITY:5]\n"
         "[PLANT:A][NAME:second]");
    ASSERT_EQ(world.raws.plants.size(), 1u);
    EXPECT_EQ(plant(0).name, "second");
    EXPECT_EQ(log(), (std::vector<std::string>{
                         "A: Could not locate material template NO_SUCH_TEMPLATE",
                         "A:Unrecognized Plant Token: GENERATED",
                         "A:Unrecognized Plant Token: SOURCE_HFID",
                         "A:Unrecognized Plant Token: WOBBLE",
                         "A:Unrecognized Plant Token: GROWTH_DENSITY",
                         "Duplicate Object: plant A",
                     }));
}

TEST_F(PlantRaws, MalformedTextIsReadWithoutHarm) {
    read("[OBJECT:PLANT]\n[PLANT]\n[NAME:lost]\n"
         "[PLANT:ODD][ALT_PERIOD:99999999999:99999999999][FREQUENCY:-99999999999][GROWTH_PRINT:1:2][GRASS_COLORS:1:2\n"
         "[GROWTH:G][GROWTH_PRINT:1:2:3:4:5:6:7][GROWTH_NAME:only][VALUE:12");
    ASSERT_EQ(world.raws.plants.size(), 1u);
    const plant_rawst &p = plant(0);
    EXPECT_EQ(p.alt_period, 100000);
    EXPECT_EQ(p.alt_offset, 50000);
    EXPECT_EQ(p.value, 12);
    ASSERT_EQ(p.growths.size(), 1u);
    EXPECT_TRUE(p.growths[0]->prints.empty()); // a timed print without its priority
    EXPECT_EQ(p.growths[0]->name, "");
    EXPECT_EQ(log(), (std::vector<std::string>{"Object header without an id: PLANT",
                                               "ODD:Unrecognized Plant Token: GROWTH_PRINT"}));
}

TEST_F(PlantRaws, MaterialsOfAPlant) {
    read("[OBJECT:PLANT]\n"
         "[PLANT:REED][NAME:reed][MATERIAL:STRUCTURAL][EDIBLE_RAW][SOLID_DENSITY:500]\n"
         "[USE_MATERIAL:STALK:STRUCTURAL][EDIBLE_COOKED][VALUE:3]");
    ASSERT_EQ(world.raws.plants.size(), 1u);
    const plant_rawst &p = plant(0);
    ASSERT_EQ(p.materials.size(), 2u);
    EXPECT_EQ(p.materials[0]->solid_density, 500);
    EXPECT_EQ(p.materials[1]->solid_density, 500);
    EXPECT_TRUE(flagarray_is_set(p.materials[1]->flags, 3));
    EXPECT_TRUE(flagarray_is_set(p.materials[1]->flags, 4));
    EXPECT_FALSE(flagarray_is_set(p.materials[0]->flags, 4));
    EXPECT_EQ(p.value, 3); // not a material token: the plant's own
    EXPECT_TRUE(log().empty());
}

TEST_F(PlantRaws, GeneratedPlantsRoundTrip) {
    read("[OBJECT:PLANT]\n[PLANT:FROM_DISK][SUMMER]");
    read("[OBJECT:PLANT]\n"
         "[PLANT:MADE][GENERATED][SUMMER][SOURCE_HFID:12][SOURCE_ENID:3][NAME:made]\n"
         "[PLANT:MADE_TOO][GENERATED][GROWTH:LEAVES][GROWTH_NAME:leaf:leaves]",
         true);
    ASSERT_EQ(world.raws.plants.size(), 3u);
    EXPECT_EQ(plant(1).source_hfid, 12);
    EXPECT_EQ(plant(1).source_enid, 3);
    std::vector<raw_layert> layers;
    write_generated_plants(world.raws.plants, layers);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0], (raw_layert{"plant_generated", "[OBJECT:PLANT]", "[PLANT:MADE]", "[GENERATED]", "[SUMMER]",
                                     "[SOURCE_HFID:12]", "[SOURCE_ENID:3]", "[NAME:made]"}));

    world.clear_world_and_raws();
    for (const raw_layert &layer : layers)
        plant_parse_object(layer, true);
    ASSERT_EQ(world.raws.plants.size(), 2u);
    EXPECT_TRUE(plant(0).has_flag(1));
    EXPECT_TRUE(plant(0).has_flag(plant_flag_generated));
    EXPECT_EQ(plant(0).name, "made");
    EXPECT_EQ(plant(0).source_hfid, 12);
    ASSERT_EQ(plant(1).growths.size(), 1u);
    EXPECT_EQ(plant(1).growths[0]->name_plural, "leaves");
    std::vector<raw_layert> again;
    write_generated_plants(world.raws.plants, again);
    EXPECT_EQ(again, layers);
    EXPECT_TRUE(log().empty());
}

class PlantFinalize : public PlantRaws {};

TEST_F(PlantFinalize, KindListsAndResolvedReferences) {
    read("[OBJECT:PLANT]\n"
         "[PLANT:BUSH]\n"
         "[PLANT:OAK][TREE:LOCAL_PLANT_MAT:WOOD][GRASS][MATERIAL:WOOD][BASIC_MAT:LOCAL_PLANT_MAT:WOOD]\n"
         "[PLANT:MEADOW][GRASS]\n"
         "[PLANT:BEAN][MATERIAL:STRUCTURAL][MATERIAL:SEED][EDIBLE_COOKED][MATERIAL:POD][EDIBLE_RAW][EDIBLE_COOKED]\n"
         "[SEED:bean:beans:6:0:0:LOCAL_PLANT_MAT:SEED]\n"
         "[GROWTH:BEANS][GROWTH_ITEM:SEEDS:NONE:LOCAL_PLANT_MAT:SEED]\n"
         "[GROWTH:LEAVES][GROWTH_ITEM:PLANT_GROWTH:NONE:LOCAL_PLANT_MAT:STRUCTURAL]\n"
         "[GROWTH:PODS][GROWTH_ITEM:PLANT_GROWTH:PODS:LOCAL_PLANT_MAT:POD]");
    ASSERT_EQ(world.raws.plants.size(), 4u);
    plant_raws_finalize_range(-3, 99);
    const raw_storest &r = world.raws;
    EXPECT_EQ(r.shrub_raw_indices, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(r.tree_raw_indices, (std::vector<int32_t>{1})); // TREE with GRASS is a tree
    EXPECT_EQ(r.grass_raw_indices, (std::vector<int32_t>{2}));
    ASSERT_EQ(r.tree_raws.size(), 1u);
    EXPECT_EQ(r.tree_raws[0], &plant(1));

    const plant_rawst &oak = plant(1);
    EXPECT_EQ(oak.index, 1);
    EXPECT_EQ(oak.material_slot_types[plant_slot_tree], 419);
    EXPECT_EQ(oak.material_slot_indices[plant_slot_tree], 1);
    EXPECT_EQ(oak.material_slot_types[plant_slot_drink], -1);
    EXPECT_TRUE(flagarray_is_set(oak.materials[0]->flags, material_flag_organic));

    const plant_rawst &bean = plant(3);
    EXPECT_EQ(bean.material_slot_types[plant_slot_seed], 420);
    ASSERT_EQ(bean.growths.size(), 3u);
    EXPECT_EQ(bean.growths[0]->item_type, 52);
    EXPECT_EQ(bean.growths[0]->item_subtype, 0); // its own position
    EXPECT_EQ(bean.growths[1]->item_subtype, 1);
    EXPECT_EQ(bean.growths[2]->item_subtype, 2); // PODS names the growth at 2
    EXPECT_EQ(bean.growths[2]->material_type, 421);
    EXPECT_EQ(bean.growths[2]->material_index, 3);
    // Seeds edible only cooked are kind 2; the pod 1 + 2; leaves are not edible.
    EXPECT_TRUE(bean.has_flag(plant_flag_has_edible_growth));
    EXPECT_EQ(bean.edible_growths, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(bean.edible_growth_kinds, (std::vector<int32_t>{2, 3}));
    EXPECT_FALSE(plant(0).has_flag(plant_flag_has_edible_growth));
}

TEST_F(PlantFinalize, RemovingGeneratedPlantsEmptiesTheirKindLists) {
    read("[OBJECT:PLANT]\n[PLANT:BUSH]\n[PLANT:OAK][TREE:NONE:NONE]");
    read("[OBJECT:PLANT]\n[PLANT:MADE_TREE][GENERATED][TREE:NONE:NONE]\n[PLANT:MADE_BUSH][GENERATED]\n"
         "[PLANT:MADE_GRASS][GENERATED][GRASS]",
         true);
    plant_raws_finalize_range(0, 5);
    ASSERT_EQ(world.raws.tree_raws.size(), 2u);
    plant_raws_remove_generated();
    const raw_storest &r = world.raws;
    ASSERT_EQ(r.plants.size(), 2u);
    EXPECT_EQ(r.tree_raws, (std::vector<plant_rawst *>{&plant(1)}));
    EXPECT_EQ(r.tree_raw_indices, (std::vector<int32_t>{1}));
    EXPECT_EQ(r.shrub_raws, (std::vector<plant_rawst *>{&plant(0)}));
    EXPECT_TRUE(r.grass_raws.empty());
    EXPECT_TRUE(r.grass_raw_indices.empty());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(plant_raws_random_tree(), 1);

    // A repeated token replaces a finalised plant: the old one leaves the lists.
    read("[OBJECT:PLANT]\n[PLANT:OAK]");
    EXPECT_TRUE(r.tree_raws.empty());
    EXPECT_EQ(plant_raws_random_tree(), -1);
}

TEST_F(PlantFinalize, TemperaturesAndColours) {
    read("[OBJECT:PLANT]\n[PLANT:NONE_MAT]\n[PLANT:A][MATERIAL:M]\n[PLANT:FIXED][MATERIAL:M]");
    materialst &m = *plant(1).materials[0];
    m.ignite_point = 10500;
    m.colddam_point = 9900;
    plant(2).materials[0]->ignite_point = 10500;
    plant(2).materials[0]->mat_fixed_temp = 10000;
    struct Case {
        size_t plant;
        uint16_t t;
        bool want;
    } cases[] = {
        {0, 20000, true}, {1, 60001, true}, {1, 10499, true},  {1, 10500, false},
        {1, 9900, false}, {1, 9901, true},  {2, 20000, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(plant(c.plant).survives_temperature(c.t), c.want) << c.plant << " " << c.t;
        EXPECT_EQ(plant_raws_survive_temperature(static_cast<int32_t>(c.plant), c.t), c.want) << c.plant;
    }
    EXPECT_TRUE(plant_raws_survive_temperature(7, 0));

    plant(1).picked_color = {3, 0, 1};
    plant(1).dead_picked_color = {4, 5, 0};
    plant_raws_set_picked_color(1, 6);
    EXPECT_EQ((std::vector<int>{screen_state.fg, screen_state.bg, screen_state.bright}),
              (std::vector<int>{3, 6, 1}));
    plant_raws_set_dead_picked_color(1, 6);
    EXPECT_EQ((std::vector<int>{screen_state.fg, screen_state.bg, screen_state.bright}),
              (std::vector<int>{4, 5, 0}));
    plant_raws_set_picked_color(9, 2);
    EXPECT_EQ(screen_state.fg, 4);
}

class PlantPickers : public PlantRaws {
protected:
    void SetUp() override {
        PlantRaws::SetUp();
        read("[OBJECT:PLANT]\n"
             "[PLANT:PLAIN][WET]\n"
             "[PLANT:PLAIN_DRY][WET][DRY]\n"
             "[PLANT:GOOD][WET][GOOD]\n"
             "[PLANT:EVIL][WET][EVIL][GOOD]\n"
             "[PLANT:SAVAGE][WET][SAVAGE][EVIL]\n"
             "[PLANT:DEEP][WET][UNDERGROUND_DEPTH:1:3]\n"
             "[PLANT:HOT][WET][MATERIAL:M][IGNITE_POINT:10200]\n");
        plant_raws_finalize_range(0, 100);
        random_push_seed(4242);
    }
    void TearDown() override {
        random_pop();
        PlantRaws::TearDown();
    }
    // Every shrub the picker can give over many draws, as ids.
    std::set<std::string> picks(int32_t flag, int32_t second, bool savage, bool evil, bool good, uint16_t a = 60001,
                                uint16_t b = 60001, int32_t depth_min = 0, int32_t depth_max = 0) {
        std::set<std::string> out;
        for (int i = 0; i < 200; ++i) {
            const int32_t p = plant_raws_pick_shrub(flag, second, savage, evil, good, a, b, depth_min, depth_max);
            out.insert(p < 0 ? "-" : plant(static_cast<size_t>(p)).id);
        }
        return out;
    }
};

TEST_F(PlantPickers, FiltersByAlignmentFlagsTemperatureAndDepth) {
    using S = std::set<std::string>;
    EXPECT_EQ(picks(plant_flag_wet, -1, false, false, false), (S{"PLAIN", "PLAIN_DRY", "HOT"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, true, false, false), (S{"SAVAGE"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, false, true, false), (S{"EVIL"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, false, false, true), (S{"GOOD"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, true, true, true), (S{"GOOD", "EVIL", "SAVAGE"}));
    EXPECT_EQ(picks(plant_flag_wet, plant_flag_dry, false, false, false), (S{"PLAIN_DRY"}));
    EXPECT_EQ(picks(-1, -1, false, false, false), (S{"-"}));
    EXPECT_EQ(picks(plant_flag_wet, -2, false, false, false), (S{"-"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, false, false, false, 10000, 10300), (S{"PLAIN", "PLAIN_DRY"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, false, false, false, 10300, 10000), (S{"PLAIN", "PLAIN_DRY"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, false, false, false, 60001, 60001, 2, 9), (S{"DEEP"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, false, false, false, 60001, 60001, 3, 3), (S{"DEEP"}));
    EXPECT_EQ(picks(plant_flag_wet, -1, false, false, false, 60001, 60001, 4, 9), (S{"-"}));
}

TEST_F(PlantPickers, RepeatUnderAPushedSeedAndAnEmptyListDrawsNothing) {
    const auto draw = [] {
        std::vector<int32_t> out;
        random_push_seed(77);
        for (int i = 0; i < 12; ++i) {
            out.push_back(plant_raws_pick_shrub(plant_flag_wet, -1, false, false, false, 60001, 60001, 0, 0));
            out.push_back(plant_raws_random_shrub());
        }
        random_pop();
        return out;
    };
    const std::vector<int32_t> first = draw();
    EXPECT_EQ(draw(), first);
    EXPECT_NE(std::count(first.begin(), first.end(), first[0]), static_cast<long>(first.size()));

    // No trees and no grasses: -1 without a draw from the generator.
    random_push_seed(5);
    const uint32_t expected = random_next();
    random_pop();
    random_push_seed(5);
    EXPECT_EQ(plant_raws_random_tree(), -1);
    EXPECT_EQ(plant_raws_pick_tree(plant_flag_wet, -1, false, false, false, 60001, 60001, 0, 0), -1);
    EXPECT_EQ(plant_raws_pick_grass(plant_flag_wet, -1, false, false, false, 60001, 60001, 0, 0), -1);
    EXPECT_EQ(random_next(), expected);
    random_pop();
}

// A kind list longer than 16 bits can count: every pick stays in the list.
TEST_F(PlantRaws, PickerReachesPastSixteenBitPositions) {
    read("[OBJECT:PLANT]\n[PLANT:MOSS][WET]");
    raw_storest &r = world.raws;
    for (int32_t i = 0; i < 40000; ++i) {
        r.shrub_raws.push_back(&plant(0));
        r.shrub_raw_indices.push_back(i);
    }
    random_push_seed(9);
    bool past = false;
    for (int i = 0; i < 200; ++i) {
        const int32_t p = plant_raws_pick_shrub(plant_flag_wet, -1, false, false, false, 60001, 60001, 0, 0);
        ASSERT_GE(p, 0);
        ASSERT_LT(p, 40000);
        past = past || p >= 32768;
    }
    random_pop();
    EXPECT_TRUE(past);
}

} // namespace
