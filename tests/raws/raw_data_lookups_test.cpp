// The shipped stones, metals and plants through the lookups that world
// generation, the entities and the colony use.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/text_context.h"
#include "raws/inorganic_raw.h"
#include "raws/loader/raw_check.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/inorganic_pick.h"
#include "raws/materials/inorganic_query.h"
#include "raws/plants/plant_raw.h"
#include "raws/raw_reference_lookups.h"
#include "raws/vocabulary/biome_tokens.h"
#include "raws/vocabulary/material_token_refs.h"
#include "raws/vocabulary/material_tokens.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

constexpr int32_t raw_data_is_stone = 60;
constexpr int32_t raw_data_items_weapon = 51;
constexpr int32_t raw_data_items_hard = 11;

class RawDataLookups : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear_world_and_raws();
        const std::vector<raw_check_problemst> problems = raw_check_folder(std::string(KV_SOURCE_DIR) + "/raw/");
        for (const raw_check_problemst &problem : problems)
            ADD_FAILURE() << raw_check_format(problem);
        random_push_seed(4021);
    }
    void TearDown() override {
        random_pop();
        world.clear_world_and_raws();
        world.raw_file_names.clear();
        world.raw_file_cursor = 0;
    }

    static int32_t find(const std::string &token) { return inorganic_raws_find_by_token(world.raws.inorganics, token); }
    static std::string id_of(int32_t index) {
        const auto &list = world.raws.inorganics;
        return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]->id : "-";
    }
    static std::string plant_id(int32_t index) {
        const auto &list = world.raws.plants;
        return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]->id : "-";
    }
    // Every answer a picker can give, over enough draws to see each candidate.
    template <typename Pick> static std::set<std::string> answers(Pick pick, std::string (*name)(int32_t)) {
        std::set<std::string> seen;
        for (int32_t i = 0; i < 200; ++i)
            seen.insert(name(pick()));
        return seen;
    }

    ScopedWorkDir dir;
};

using raw_data_names = std::set<std::string>;

} // namespace

TEST_F(RawDataLookups, EveryLayerTypeCyclesThroughItsOwnStones) {
    struct layer_caset {
        int32_t type;
        raw_data_names stones;
    };
    const layer_caset cases[] = {
        {0, {"LOAM", "SILT_LOAM", "RED_CLAY", "KAOLIN"}},
        {1, {"GREYWACKE", "SILTSTONE", "TRAVERTINE"}},
        {2, {"PHYLLITE", "HORNFELS", "SERPENTINITE"}},
        {3, {"DACITE", "TRACHYTE", "BASANITE"}},
        {4, {"GRANODIORITE", "SYENITE", "NORITE"}},
        {5, {"MARINE_OOZE"}},
        {6, {"DUNE_SAND", "SHELL_SAND"}},
        {7, {"COQUINA"}},
        {8, {"RADIOLARITE"}},
    };
    for (const layer_caset &c : cases) {
        // The least-used picker hands out each stone once before any repeats.
        raw_data_names picked;
        for (size_t i = 0; i < c.stones.size(); ++i)
            picked.insert(id_of(inorganic_raws_pick_least_used(c.type, 0)));
        EXPECT_EQ(picked, c.stones) << "layer type " << c.type;
    }
}

TEST_F(RawDataLookups, MineralsSitInTheirHostsByEveryInclusionKind) {
    struct inclusion_caset {
        const char *mineral;
        int32_t layer_type;
        const char *host;
        int16_t inclusion; // 1 vein, 2 cluster, 3 small cluster, 4 single gem
        uint8_t frequency;
    };
    const inclusion_caset cases[] = {
        {"CUPRITE", 3, "DACITE", 1, 60},
        {"CUPRITE", 2, "SERPENTINITE", 2, 40},
        {"SIDERITE", 1, "GREYWACKE", 1, 60},
        {"CASSITERITE", 4, "SYENITE", 3, 40},
        {"CASSITERITE", 4, "GRANODIORITE", 3, 40},
        {"SPINEL", 2, "PHYLLITE", 4, 20},
        {"SPINEL", 2, "HORNFELS", 4, 20},
        {"PERIDOT", 4, "NORITE", 4, 30},
        {"AMETHYST", 1, "SILTSTONE", 4, 5},
        {"GYPSUM_ROCK", 1, "TRAVERTINE", 2, 50},
        {"KAOLIN", 0, "LOAM", 2, 30},
        {"LUMENOR", 0, "UMBRITE", 1, 100},
    };
    for (const inclusion_caset &c : cases) {
        const int32_t mineral = find(c.mineral);
        const int32_t host = find(c.host);
        ASSERT_GE(mineral, 0) << c.mineral;
        ASSERT_GE(host, 0) << c.host;
        EXPECT_EQ(world.raws.inorganics[static_cast<size_t>(mineral)]->inclusion_frequency(
                      c.layer_type, static_cast<int16_t>(host), 0, c.inclusion),
                  c.frequency)
            << c.mineral << " in " << c.host;
    }
    // The ENVIRONMENT_SPEC entries name hosts of their own: cassiterite veins only in granodiorite.
    const auto &cassiterite = *world.raws.inorganics[static_cast<size_t>(find("CASSITERITE"))];
    EXPECT_EQ(cassiterite.inclusion_frequency(4, static_cast<int16_t>(find("GRANODIORITE")), 1, 1), 60);
    EXPECT_EQ(cassiterite.inclusion_frequency(4, static_cast<int16_t>(find("SYENITE")), 1, 1), 0);
}

TEST_F(RawDataLookups, TheNamedRolesFindOurInorganics) {
    struct role_caset {
        const char *what;
        int32_t a, b, c, d; // pick_random_raw_by_flags arguments
        raw_data_names expected;
    };
    const role_caset cases[] = {
        {"lava", inorganic_flag_lava, -1, -1, -1, {"BASANITE"}},
        {"aquifer", inorganic_flag_aquifer, -1, -1, -1, {"LOAM"}},
        {"sand", inorganic_flag_soil_sand, -1, -1, -1, {"DUNE_SAND", "SHELL_SAND"}},
        {"deep stone", inorganic_flag_deep_special, raw_data_is_stone, -1, -1, {"UMBRITE"}},
        {"deep metal", inorganic_flag_deep_surface, raw_data_items_weapon, -1, raw_data_is_stone, {"LUMENOR"}},
        {"deep surface", inorganic_flag_deep_surface, -1, -1, -1, {"LUMENOR"}},
        {"ordinary weapon metal", -1, raw_data_items_weapon, inorganic_flag_special, -1, {"COPPER", "IRON", "BRONZE"}},
    };
    for (const role_caset &c : cases)
        EXPECT_EQ(answers([&] { return pick_random_raw_by_flags(c.a, c.b, c.c, c.d); }, id_of), c.expected) << c.what;

    // A random lava stone stands behind USE_LAVA_STONE.
    EXPECT_EQ(id_of(token_to_builtin_material_index(0, "USE_LAVA_STONE")), "BASANITE");

    // Books and slabs take a cheap hard stone that is neither special nor a gem.
    const std::set<std::string> hard = answers([] { return pick_random_raw_with_flag(raw_data_items_hard); }, id_of);
    EXPECT_FALSE(hard.count("-"));
    for (const std::string &token : hard) {
        const materialst &material = world.raws.inorganics[static_cast<size_t>(find(token))]->material;
        EXPECT_FALSE(flagarray_is_set(material.flags, material_flag_is_gem)) << token;
    }
}

TEST_F(RawDataLookups, ClayFiresFluxFreesAndOresSmelt) {
    // Clay: a soil whose FIRED_MAT product is a ceramic of ours, and a class for the embark list.
    for (const char *clay : {"RED_CLAY", "KAOLIN"}) {
        const int32_t index = find(clay);
        ASSERT_GE(index, 0) << clay;
        EXPECT_TRUE(item_matches_goods_category(61, 4, -1, 0, index)) << clay;
        const materialst &material = world.raws.inorganics[static_cast<size_t>(index)]->material;
        EXPECT_TRUE(std::count(material.reaction_class.begin(), material.reaction_class.end(), "FIRED_MAT")) << clay;
    }
    const materialst &red = world.raws.inorganics[static_cast<size_t>(find("RED_CLAY"))]->material;
    ASSERT_EQ(red.reaction_product.id.size(), 1u);
    EXPECT_EQ(red.reaction_product.material_type[0], 0);
    EXPECT_EQ(id_of(red.reaction_product.material_index[0]), "EARTHENWARE");
    EXPECT_FALSE(item_matches_goods_category(61, 4, -1, 0, find("LOAM")));

    // Flux: every stone of the class collects the reactions that ask for it.
    std::vector<std::vector<int32_t> *> flux;
    inorganic_raws_collect_by_reaction_class("FLUX", flux);
    raw_data_names flux_stones;
    for (const auto &inorganic : world.raws.inorganics)
        if (std::find(flux.begin(), flux.end(), &inorganic->reaction_uses) != flux.end())
            flux_stones.insert(inorganic->id);
    EXPECT_EQ(flux_stones, (raw_data_names{"TRAVERTINE", "COQUINA"}));

    struct ore_caset {
        const char *ore, *metal;
    };
    for (const ore_caset &c : {ore_caset{"CUPRITE", "COPPER"}, {"CASSITERITE", "TIN"}, {"SIDERITE", "IRON"}}) {
        const inorganic_rawst &ore = *world.raws.inorganics[static_cast<size_t>(find(c.ore))];
        EXPECT_TRUE(flagarray_is_set(ore.flags, inorganic_flag_has_metal_ore)) << c.ore;
        ASSERT_EQ(ore.metal_ore_metals.size(), 1u) << c.ore;
        EXPECT_EQ(id_of(ore.metal_ore_metals[0]), c.metal);
    }
    EXPECT_GE(find("ASH_GLAZE"), 0);
}

TEST_F(RawDataLookups, EveryLandBiomeHasTreesGrassOrchardsAndFieldCrops) {
    const char *const land[] = {"MOUNTAIN",
                                "TUNDRA",
                                "SWAMP_TEMPERATE_FRESHWATER",
                                "SWAMP_TEMPERATE_SALTWATER",
                                "MARSH_TEMPERATE_FRESHWATER",
                                "MARSH_TEMPERATE_SALTWATER",
                                "SWAMP_TROPICAL_FRESHWATER",
                                "SWAMP_TROPICAL_SALTWATER",
                                "SWAMP_MANGROVE",
                                "MARSH_TROPICAL_FRESHWATER",
                                "MARSH_TROPICAL_SALTWATER",
                                "FOREST_TAIGA",
                                "FOREST_TEMPERATE_CONIFER",
                                "FOREST_TEMPERATE_BROADLEAF",
                                "FOREST_TROPICAL_CONIFER",
                                "FOREST_TROPICAL_DRY_BROADLEAF",
                                "FOREST_TROPICAL_MOIST_BROADLEAF",
                                "GRASSLAND_TEMPERATE",
                                "SAVANNA_TEMPERATE",
                                "SHRUBLAND_TEMPERATE",
                                "GRASSLAND_TROPICAL",
                                "SAVANNA_TROPICAL",
                                "SHRUBLAND_TROPICAL",
                                "DESERT_BADLAND",
                                "DESERT_ROCK",
                                "DESERT_SAND"};
    constexpr uint16_t any = 60001;
    for (const char *token : land) {
        std::vector<int16_t> types;
        token_to_biome_list(types, token);
        ASSERT_EQ(types.size(), 1u) << token;
        const int32_t flag = biome_type_to_plant_flag(types[0]);
        ASSERT_GE(flag, 0) << token;
        EXPECT_GE(plant_raws_pick_tree(flag, -1, false, false, false, any, any, 0, 0), 0) << token << ": tree";
        EXPECT_GE(plant_raws_pick_grass(flag, -1, false, false, false, any, any, 0, 0), 0) << token << ": grass";
        EXPECT_GE(plant_raws_pick_tree(flag, plant_flag_has_edible_growth, false, false, false, any, any, 0, 0), 0)
            << token << ": orchard";
        EXPECT_GE(plant_raws_pick_shrub(flag, plant_flag_seed, false, false, false, any, any, 0, 0), 0)
            << token << ": field crop";
        // Blessed, cursed and wild land each has plants of its own.
        for (int32_t kind = 0; kind < 3; ++kind) {
            const bool savage = kind == 0, evil = kind == 1, good = kind == 2;
            EXPECT_GE(plant_raws_pick_tree(flag, -1, savage, evil, good, any, any, 0, 0), 0) << token << " " << kind;
            EXPECT_GE(plant_raws_pick_shrub(flag, -1, savage, evil, good, any, any, 0, 0), 0) << token << " " << kind;
            EXPECT_GE(plant_raws_pick_grass(flag, -1, savage, evil, good, any, any, 0, 0), 0) << token << " " << kind;
        }
    }
    // The glacier still grows grass.
    std::vector<int16_t> glacier;
    token_to_biome_list(glacier, "GLACIER");
    EXPECT_GE(plant_raws_pick_grass(biome_type_to_plant_flag(glacier.at(0)), -1, false, false, false, any, any, 0, 0),
              0);
}

TEST_F(RawDataLookups, CavernsHaveACapTreeShrubsAndGrassAtEachDepth) {
    std::vector<int16_t> types;
    token_to_biome_list(types, "SUBTERRANEAN_WATER");
    const int32_t flag = biome_type_to_plant_flag(types.at(0));
    constexpr uint16_t any = 60001;
    for (int32_t depth = 1; depth <= 3; ++depth) {
        const int32_t tree = plant_raws_pick_tree(flag, -1, false, false, false, any, any, depth, depth);
        ASSERT_GE(tree, 0) << depth;
        EXPECT_TRUE(
            flagarray_is_set(world.raws.plants[static_cast<size_t>(tree)]->flags, plant_flag_tree_has_mushroom_cap));
        EXPECT_GE(plant_raws_pick_shrub(flag, plant_flag_seed, false, false, false, any, any, depth, depth), 0)
            << depth;
        EXPECT_GE(plant_raws_pick_grass(flag, -1, false, false, false, any, any, depth, depth), 0) << depth;
    }
    // Surface plants stay out of the caverns.
    EXPECT_EQ(answers([&] { return plant_raws_pick_grass(flag, -1, false, false, false, any, any, 1, 1); }, plant_id),
              (raw_data_names{"LAMPMOSS"}));
}

TEST_F(RawDataLookups, CropsFillEverySlotAndThePaperPlantsCarryTheirProducts) {
    struct slot_caset {
        int32_t flag;
        const char *name;
    };
    const slot_caset slots[] = {{plant_flag_seed, "SEED"},
                                {plant_flag_drink, "DRINK"},
                                {plant_flag_thread, "THREAD"},
                                {plant_flag_mill, "MILL"},
                                {plant_flag_extract_vial, "EXTRACT_VIAL"},
                                {plant_flag_extract_barrel, "EXTRACT_BARREL"},
                                {plant_flag_extract_still_vial, "EXTRACT_STILL_VIAL"}};
    for (const slot_caset &slot : slots) {
        bool found = false;
        for (const auto &plant : world.raws.plants)
            if (flagarray_is_set(plant->flags, slot.flag)) {
                found = true;
                // The slot names a material of the plant's own.
                for (size_t s = 0; s < 9; ++s) {
                    if (!plant->material_slot_tokens[s][0].empty()) {
                        EXPECT_GE(plant->material_slot_types[s], 0) << plant->id << " slot " << s;
                    }
                }
            }
        EXPECT_TRUE(found) << slot.name;
    }
    // Every tree has wood, every plant a frequency above 0.
    for (const auto &plant : world.raws.plants) {
        EXPECT_GT(plant->frequency, 0) << plant->id;
        if (flagarray_is_set(plant->flags, plant_flag_tree)) {
            EXPECT_GE(plant->material_slot_types[1], 0) << plant->id;
        }
    }

    const auto products_of = [](const char *plant, const char *material) {
        int16_t index = -1;
        const plant_rawst *p = plant_raws_find_by_token(world.raws.plants, plant, index);
        std::vector<std::string> ids, classes;
        if (!p)
            return std::make_pair(ids, classes);
        for (const auto &m : p->materials)
            if (m->id == material) {
                ids = m->reaction_product.id;
                classes = m->reaction_class;
            }
        return std::make_pair(ids, classes);
    };
    EXPECT_EQ(products_of("PAPYRUS", "STRUCTURAL").first, (std::vector<std::string>{"SHEET_PLANT", "PAPER_PLANT"}));
    EXPECT_EQ(products_of("PAPYRUS", "SHEET").second, std::vector<std::string>{"PAPER_PLANT"});
    EXPECT_EQ(products_of("PAPER_MULBERRY", "THREAD").first, std::vector<std::string>{"PAPER_SLURRY"});
    EXPECT_EQ(products_of("PAPER_MULBERRY", "SLURRY").second, std::vector<std::string>{"PAPER_SLURRY"});
    EXPECT_EQ(products_of("BARLEY", "STRUCTURAL").first[0], "DRINK_MAT");
}
