#include "raws/vocabulary/material_token_refs.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "items/defs/itemdef.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/plants/plant_raw.h"
#include "support/creature_list.h"
#include "vocab_log.h"
#include "world/world.h"

namespace {

std::unique_ptr<materialst> token_refs_test_material(const std::string &id, std::vector<int32_t> flags = {}) {
    auto m = std::make_unique<materialst>();
    m->id = id;
    for (int32_t f : flags)
        flagarray_set(m->flags, f);
    return m;
}

class MaterialTokenRefs : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    void clear() {
        world.raws.clear();
    }

    creature_rawst &creature(const std::string &id, std::vector<std::string> materials, int castes = 1) {
        creature_rawst &c = test_add_creature(world.raws.creatures, id, castes);
        for (const std::string &m : materials)
            c.materials.push_back(token_refs_test_material(m));
        return c;
    }
    plant_rawst &plant(const std::string &id, std::vector<std::string> materials, bool tree = false,
                       std::vector<std::string> growths = {}) {
        auto p = std::make_unique<plant_rawst>();
        p->id = id;
        for (const std::string &m : materials)
            p->materials.push_back(token_refs_test_material(m));
        if (tree)
            flagarray_set(p->flags, plant_flag_tree);
        for (const std::string &g : growths) {
            p->growths.push_back(std::make_unique<plant_growthst>());
            p->growths.back()->id = g;
        }
        world.raws.plants.push_back(std::move(p));
        return *world.raws.plants.back();
    }
    inorganic_rawst &inorganic(const std::string &id, std::vector<int32_t> inorganic_flags = {}) {
        auto raw = std::make_unique<inorganic_rawst>();
        raw->id = id;
        flagarray_allocate(raw->flags, 4);
        for (int32_t f : inorganic_flags)
            flagarray_set(raw->flags, f);
        world.raws.inorganics.push_back(std::move(raw));
        return *world.raws.inorganics.back();
    }
    void weapon(const std::string &id, std::vector<std::string> kept) {
        itemdef_parse_contextst context;
        context.definition = world.raws.itemdefs->create(itemdef_kind_weapon);
        context.definition->id = id;
        context.definition->raw_text = std::move(kept);
        itemdef_parse_stored_tokens(context, false);
    }

    struct Pair {
        int16_t type = -7;
        int32_t index = -7;
        bool operator==(const Pair &) const = default;
    };
    Pair resolve(const std::string &a, const std::string &b, const std::string &c, int16_t local = -1) {
        Pair p;
        material_token_resolve(p.type, p.index, local, a, b, c, "CTX");
        return p;
    }

    VocabLog log;
};

} // namespace

TEST_F(MaterialTokenRefs, LocalCreatureMaterialByIndexTokenOrDefault) {
    creature("WORM", {"SKIN", "FAT"});
    creature("TOAD", {"SKIN", "FAT", "BONE", "FAT"});
    struct Case {
        std::string token;
        Pair want;
        std::string line;
    } cases[] = {
        {"INDEX002", {21, 1}, ""},
        {"INDEX000", {19, 1}, ""},
        {"INDEX003", {22, 1}, ""},
        // Past the material count: searched by token, then the default.
        {"INDEX004", {19, 1}, "undefined local creature material set to default: TOAD INDEX004"},
        // Seven characters never count as a position.
        {"INDEX02", {19, 1}, "undefined local creature material set to default: TOAD INDEX02"},
        {"FAT", {22, 1}, ""}, // the later of two equal tokens
        {"BONE", {21, 1}, ""},
        {"HORN", {19, 1}, "undefined local creature material set to default: TOAD HORN"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(resolve("LOCAL_CREATURE_MAT", c.token, "", 1), c.want) << c.token;
        EXPECT_EQ(log.fresh(), vocab_logged(c.line)) << c.token;
    }
    // INDEX002 on a creature of two materials is only a token, and no material has it.
    EXPECT_EQ(resolve("LOCAL_CREATURE_MAT", "INDEX002", "", 0), (Pair{19, 0}));
    EXPECT_EQ(log.fresh(), vocab_logged("undefined local creature material set to default: WORM INDEX002"));
    // A material may carry the INDEX text as its token.
    world.raws.creatures.all[0]->materials[0]->id = "INDEX005";
    EXPECT_EQ(resolve("LOCAL_CREATURE_MAT", "INDEX005", "", 0), (Pair{19, 0}));
    EXPECT_EQ(log.fresh(), "");
    // No owner: nothing set, nothing logged.
    for (int16_t local : {int16_t(-1), int16_t(2), int16_t(300)})
        EXPECT_EQ(resolve("LOCAL_CREATURE_MAT", "SKIN", "", local), (Pair{-1, -1})) << local;
    EXPECT_EQ(log.fresh(), "");
}

TEST_F(MaterialTokenRefs, NamedAndLocalOwners) {
    creature("TOAD", {"SKIN", "BONE"});
    plant("REED", {"STRUCTURAL", "SEED"});
    plant("MOSS", {"STRUCTURAL"});
    struct Case {
        std::array<std::string, 3> tokens;
        int16_t local;
        Pair want;
        std::string line;
    } cases[] = {
        {{"CREATURE_MAT", "TOAD", "BONE"}, -1, {20, 0}, ""},
        {{"CREATURE_MAT", "TOAD", "INDEX001"}, -1, {20, 0}, ""},
        {{"CREATURE_MAT", "TOAD", "HORN"}, -1, {19, 0}, "undefined creature material set to default: TOAD HORN"},
        {{"CREATURE_MAT", "NEWT", "SKIN"}, -1, {-1, -1}, ""},
        {{"PLANT_MAT", "REED", "SEED"}, -1, {420, 0}, ""},
        {{"PLANT_MAT", "MOSS", "LEAF"}, -1, {419, 1}, "undefined plant material set to default: MOSS LEAF"},
        {{"PLANT_MAT", "FERN", "LEAF"}, -1, {-1, -1}, ""},
        {{"LOCAL_PLANT_MAT", "SEED", ""}, 0, {420, 0}, ""},
        // Plants have no INDEX form.
        {{"LOCAL_PLANT_MAT", "INDEX001", ""},
         0,
         {419, 0},
         "undefined local plant material set to default: REED INDEX001"},
        {{"LOCAL_PLANT_MAT", "SEED", ""}, 2, {-1, -1}, ""},
        {{"GET_MATERIAL_FROM_REAGENT", "A", "B"}, 0, {-1, -1}, ""},
        {{"NONE", "", ""}, -1, {-1, -1}, ""},
        {{"AMBER", "", ""}, -1, {1, -1}, ""},
        {{"COAL", "CHARCOAL", ""}, -1, {7, 1}, ""},
        {{"GOO", "X", ""}, -1, {-1, -1}, "CTX:Unrecognized Material Token: GOO"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(resolve(c.tokens[0], c.tokens[1], c.tokens[2], c.local), c.want) << c.tokens[0] << ":" << c.tokens[2];
        EXPECT_EQ(log.fresh(), vocab_logged(c.line)) << c.tokens[0] << ":" << c.tokens[2];
    }
    inorganic("GRANITE");
    EXPECT_EQ(resolve("INORGANIC", "GRANITE", ""), (Pair{0, 0}));
    EXPECT_EQ(resolve("STONE", "GRANITE", ""), (Pair{0, 0}));
}

TEST_F(MaterialTokenRefs, ItemReferencesBothWays) {
    creature_rawst &toad = creature("TOAD", {"SKIN"}, 2);
    toad.caste[0]->caste_id = "FEMALE";
    toad.caste[1]->caste_id = "MALE";
    plant("APPLE", {"STRUCTURAL", "FRUIT"}, true, {"LEAVES", "FRUIT"});
    inorganic("GRANITE");

    struct Case {
        std::array<std::string, 5> tokens;
        std::array<int32_t, 4> want; // item type, subtype, material type, index
        std::array<std::string, 5> back;
    } cases[] = {
        {{"CORPSE", "X", "CREATURE_MAT", "TOAD", "SKIN"}, {-1, -1, -1, -1}, {"NONE", "NONE", "", "", ""}},
        {{"FOOD", "", "INORGANIC", "GRANITE", ""}, {-1, -1, -1, -1}, {"NONE", "NONE", "", "", ""}},
        {{"EGG", "", "TOAD", "MALE", ""}, {87, -1, 0, 1}, {"EGG", "NONE", "TOAD", "MALE", ""}},
        {{"EGG", "", "TOAD", "", ""}, {87, -1, 0, -1}, {"EGG", "NONE", "TOAD", "NONE", ""}},
        {{"VERMIN", "", "NEWT", "MALE", ""}, {50, -1, -1, -1}, {"VERMIN", "NONE", "NONE", "NONE", ""}},
        {{"PLANT_GROWTH", "FRUIT", "PLANT_MAT", "APPLE", "FRUIT"},
         {55, 1, 420, 0},
         {"PLANT_GROWTH", "FRUIT", "PLANT_MAT", "APPLE", "FRUIT"}},
        {{"PLANT_GROWTH", "FLOWER", "PLANT_MAT", "APPLE", "FRUIT"},
         {55, -1, 420, 0},
         {"PLANT_GROWTH", "NONE", "PLANT_MAT", "APPLE", "FRUIT"}},
        {{"BOULDER", "", "INORGANIC", "GRANITE", ""}, {4, -1, 0, 0}, {"BOULDER", "NONE", "INORGANIC", "GRANITE", ""}},
    };
    for (const Case &c : cases) {
        int16_t type = -7, subtype = -7, mat_type = -7;
        int32_t mat_index = -7;
        material_tokens_to_reference(c.tokens[0], c.tokens[1], c.tokens[2], c.tokens[3], c.tokens[4], type, subtype,
                                     mat_type, mat_index, -1, "CTX");
        EXPECT_EQ((std::array<int32_t, 4>{type, subtype, mat_type, mat_index}), c.want)
            << c.tokens[0] << ":" << c.tokens[1] << ":" << c.tokens[3];
        std::array<std::string, 5> back{"a", "b", "c", "d", "e"};
        const int16_t write_type = c.want[0] < 0 ? static_cast<int16_t>(c.tokens[0] == "CORPSE" ? 23 : 71) : type;
        item_and_material_tokens(write_type, subtype, mat_type, mat_index, back[0], back[1], back[2], back[3], back[4]);
        EXPECT_EQ(back, c.back) << c.tokens[0] << ":" << c.tokens[1] << ":" << c.tokens[3];
    }
    EXPECT_EQ(log.fresh(), "");
}

TEST_F(MaterialTokenRefs, GoodsCategoriesByMaterial) {
    inorganic("CLAY", {11});
    inorganic("LOAM", {11});
    inorganic("SAND", {13});
    world.raws.inorganics[0]->material.id = "CLAY";
    world.raws.inorganics[0]->material.reaction_product.id.push_back("FIRED_MAT");
    world.raws.inorganics[2]->material.reaction_product.id.push_back("FIRED_MAT"); // fires, but is not soil
    creature_rawst &spider = creature("SPIDER", {});
    spider.materials.push_back(token_refs_test_material("SILK", {30}));
    spider.materials.push_back(token_refs_test_material("LEATHER", {29}));
    plant("APPLE", {"WOOD"}, true);
    plant("CARROT", {"ROOT"});

    struct Case {
        int16_t category, item_type;
        int16_t mat_type;
        int32_t mat_index;
        bool want;
    } cases[] = {
        {61, 4, 0, 0, true},                             // Clay: soil boulder that fires
        {61, 4, 0, 1, false},                            // soil without FIRED_MAT
        {61, 4, 0, 2, false},                            // FIRED_MAT but not soil
        {61, 2, 0, 0, false},                            // blocks of clay
        {61, 4, 0, 9, false},                            // no such inorganic
        {36, 4, 0, 9, true},                             // Stone: any boulder
        {49, 69, 0, 2, true},                            // Sand
        {49, 69, 0, 0, false},   {2, 57, 19, 0, true},   // silk cloth
        {1, 57, 19, 0, false},                           // not plant material
        {1, 57, 419, 1, true},   {38, 30, 20, 0, true},  // leather bag
        {40, 30, 20, 0, false},  {44, 10, 19, 5, false}, // no such creature: no flag
        {50, 3, 4, 0, false},                            // built-in glass has no record yet
        {32, 55, 419, 0, true},                          // tree fruit
        {33, 55, 419, 0, false}, {33, 55, 419, 1, true}, // not a tree
        {33, 55, 419, 7, true},                          // no such plant
        {32, 55, 419, 7, false}, {51, 72, 11, -1, true}, // lye
        {51, 0, 7, 0, true},                             // coal bar
        {51, 0, 9, 0, false},                            // ash bar
        {8, 2, 0, 0, true},      {8, 2, 19, 0, false},    {3, 58, -1, -1, true}, {3, 38, -1, -1, false},
        {24, 51, -1, -1, true},  {34, 47, -1, -1, false}, {64, 4, 0, 0, false},  {-1, 4, 0, 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(item_matches_goods_category(c.category, c.item_type, -1, c.mat_type, c.mat_index), c.want)
            << c.category << " " << c.item_type << " " << c.mat_type << "," << c.mat_index;
}

TEST_F(MaterialTokenRefs, WeaponCategories) {
    weapon("PICK", {"[SKILL:MINING]"});
    weapon("SWORD", {"[SKILL:SWORD]"});
    weapon("WOODEN_SWORD", {"[SKILL:SWORD]", "[TRAINING]"});
    weapon("WOODEN_PICK", {"[TRAINING]", "[SKILL:MINING]"});
    world.raws.itemdefs->create(itemdef_kind_toy); // not a weapon
    struct Case {
        int16_t subtype;
        bool weapons, training, digging;
    } cases[] = {
        {-1, true, true, false}, {4, true, true, false}, // no definition
        {0, false, false, true}, {1, true, false, false}, {2, false, true, false}, {3, false, false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(item_matches_goods_category(11, 24, c.subtype, -1, -1), c.weapons) << c.subtype;
        EXPECT_EQ(item_matches_goods_category(12, 24, c.subtype, -1, -1), c.training) << c.subtype;
        EXPECT_EQ(item_matches_goods_category(15, 24, c.subtype, -1, -1), c.digging) << c.subtype;
    }
    EXPECT_FALSE(item_matches_goods_category(15, 25, 0, -1, -1));
}
