#include <gtest/gtest.h>

#include <algorithm>

#include "core/random.h"
#include "core/save_helpers.h"
#include "history/historical_figure.h"
#include "items/creature_profession_names.h"
#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/inorganic_pick.h"
#include "raws/plants/plant_raw.h"
#include "raws/raw_reference_lookups.h"
#include "world/world.h"

namespace {
class RawReferenceLookups : public ::testing::Test {
protected:
    void SetUp() override {
        world.raws.clear();
        world.historical_figures.clear();
    }
    void TearDown() override {
        world.raws.clear();
        world.historical_figures.clear();
    }
};

std::unique_ptr<materialst> material(const std::string &id) {
    auto m = std::make_unique<materialst>();
    m->id = id;
    return m;
}
} // namespace

TEST_F(RawReferenceLookups, MaterialReferenceTokens) {
    auto inorganic = std::make_unique<inorganic_rawst>();
    inorganic->id = "GRANITE";
    world.raws.inorganics.push_back(std::move(inorganic));
    auto plant = std::make_unique<plant_rawst>();
    plant->id = "REED";
    plant->materials.push_back(material("STRUCTURAL"));
    world.raws.plants.push_back(std::move(plant));
    auto creature = std::make_unique<creature_rawst>();
    creature->creature_id = "TOAD";
    creature->materials.push_back(material("SKIN"));
    world.raws.creatures.all.push_back(std::move(creature));
    auto figure = std::make_unique<historical_figurest>(true);
    figure->id = 12;
    figure->race = 0;
    world.historical_figures.push_back(std::move(figure));

    struct Case {
        int16_t type;
        int32_t index;
        std::array<const char *, 3> want;
    } cases[] = {
        {7, 1, {"COAL", "CHARCOAL", ""}}, {7, 0, {"COAL", "COKE", ""}},
        {7, 2, {"COAL", "NONE", ""}},     {-1, -1, {"NONE", "NONE", ""}},
        {0, -1, {"NONE", "NONE", ""}},    {0, 0, {"INORGANIC", "GRANITE", ""}},
        {0, 1, {"NONE", "NONE", ""}},     {1, 0, {"AMBER", "NONE", ""}},
        {18, 0, {"GRIME", "NONE", ""}},   {19, 0, {"CREATURE_MAT", "TOAD", "SKIN"}},
        {20, 0, {"NONE", "NONE", ""}},    {219, 12, {"CREATURE_MAT", "TOAD", "SKIN"}},
        {219, 13, {"NONE", "NONE", ""}},  {419, 0, {"PLANT_MAT", "REED", "STRUCTURAL"}},
        {420, 0, {"NONE", "NONE", ""}},   {619, 0, {"NONE", "NONE", ""}},
    };
    for (const Case &c : cases) {
        std::array<std::string, 3> out{"x", "y", "z"};
        material_reference_tokens(c.type, c.index, out[0], out[1], out[2]);
        EXPECT_EQ(out, (std::array<std::string, 3>{c.want[0], c.want[1], c.want[2]})) << c.type << "," << c.index;
    }
    EXPECT_EQ(plant_material_from_reference(world.raws.plants, 418, 0), nullptr);
    EXPECT_EQ(plant_material_from_reference(world.raws.plants, 419, -1), nullptr);
    EXPECT_EQ(plant_material_from_reference(world.raws.plants, 419, 0), world.raws.plants[0]->materials[0].get());
    int16_t index = 4;
    EXPECT_EQ(plant_raws_find_by_token(world.raws.plants, "REE", index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_NE(plant_raws_find_by_token(world.raws.plants, "REED", index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST_F(RawReferenceLookups, ItemDefinitionsBySubtype) {
    itemdef_kind_listsst by_kind;
    auto add = [&](const char *id, int16_t subtype, itemdef_kind kind) {
        auto d = std::make_unique<itemdefst>();
        d->id = id;
        d->subtype = subtype;
        itemdef_kind_lists_add(by_kind, kind, d.get());
        world.raws.itemdefs->all.push_back(std::move(d));
    };
    add("ITEM_WEAPON_AXE", 0, itemdef_kind_weapon);
    add("ITEM_WEAPON_PICK", 0, itemdef_kind_weapon);
    add("ITEM_TOOL_JUG", 3, itemdef_kind_tool);
    EXPECT_EQ(itemdef_find_weapon(by_kind, 0)->id, "ITEM_WEAPON_PICK"); // the last of two
    EXPECT_EQ(itemdef_find_weapon(by_kind, 1), nullptr);
    EXPECT_EQ(itemdef_find_tool(by_kind, 3)->id, "ITEM_TOOL_JUG");
    struct Case {
        int16_t type, subtype;
        const char *want;
    } cases[] = {
        {24, 0, "ITEM_WEAPON_PICK"}, {85, 3, "ITEM_TOOL_JUG"}, {85, 0, "NONE"}, {0, 0, "NONE"}, {13, 0, "NONE"}};
    for (const Case &c : cases) {
        std::string out = "old";
        item_subtype_token(by_kind, c.type, c.subtype, out);
        EXPECT_EQ(out, c.want) << c.type;
    }
    EXPECT_EQ(itemdef_subtype_from_token("ITEM_TOOL_JUG"), 3);
    EXPECT_EQ(itemdef_subtype_from_token("ITEM_TOOL"), -1);
    EXPECT_EQ(itemdef_find_any_by_token(world.raws.itemdefs->all, "ITEM_WEAPON_AXE"),
              world.raws.itemdefs->all[0].get());
}

TEST_F(RawReferenceLookups, ProfessionNamesAndTemperatures) {
    creature_raw_listst list;
    auto creature = std::make_unique<creature_rawst>();
    creature->profession_name[0] = "digger";
    creature->profession_name_plural[0] = "diggers";
    auto caste = std::make_unique<caste_rawst>();
    caste->profession_name[1] = "miner";
    caste->profession_name[2] = "9th";
    caste->min_temperature = 10000;
    caste->max_temperature = 60001;
    creature->caste.push_back(std::move(caste));
    list.all.push_back(std::move(creature));
    struct Case {
        int16_t race, caste, profession;
        bool plural, capitalise;
        bool want;
        const char *text;
    } cases[] = {
        {0, 0, 1, false, true, true, "Miner"},
        {0, 0, 2, false, true, true, "9th"},
        {0, 0, 0, true, true, true, "Diggers"}, // falls back to the creature
        {0, 5, 0, false, false, true, "digger"},
        {0, 0, 3, false, false, true, ""}, // creature-wide name empty: still true
        {0, 0, 129, false, false, false, "old"},
        {0, 0, -1, false, false, false, "old"},
        {1, 0, 0, false, false, false, "old"},
    };
    for (const Case &c : cases) {
        std::string out = "old";
        EXPECT_EQ(caste_get_profession_name(list, out, c.race, c.caste, c.profession, c.plural, c.capitalise), c.want)
            << c.profession;
        EXPECT_EQ(out, c.text) << c.profession;
    }
    EXPECT_TRUE(caste_has_profession_name(list, 0, 0, 1));
    EXPECT_TRUE(caste_has_profession_name(list, 0, 0, 0));
    EXPECT_FALSE(caste_has_profession_name(list, 0, 0, 3));
    EXPECT_FALSE(caste_has_profession_name(list, 0, 0, 129));
    EXPECT_FALSE(creature_raw_has_profession_name(list, 0, -1));

    struct TemperatureCase {
        int16_t race, caste;
        uint16_t temperature;
        int32_t want;
    } temperatures[] = {{0, 0, 9999, 2},  {0, 0, 10000, 0}, {0, 0, 60001, 0},
                        {0, 0, 60000, 0}, {0, 1, 1, 0},     {-1, 0, 1, 0}};
    for (const TemperatureCase &c : temperatures)
        EXPECT_EQ(caste_temperature_check(list, c.race, c.caste, c.temperature), c.want) << c.temperature;
}

TEST(PickRandomRawByFlags, InorganicAndMaterialFlags) {
    std::vector<std::unique_ptr<inorganic_rawst>> list;
    for (int i = 0; i < 3; ++i) {
        auto raw = std::make_unique<inorganic_rawst>();
        flagarray_allocate(raw->flags, 4);
        flagarray_allocate(raw->material.flags, 10);
        list.push_back(std::move(raw));
    }
    flagarray_set(list[0]->flags, 16); // SPECIAL
    flagarray_set(list[1]->material.flags, 5);
    flagarray_set(list[2]->material.flags, 5);
    flagarray_set(list[2]->flags, 0); // LAVA
    random_seed_from_clock(11);
    struct Case {
        int32_t a, b, c, d;
        std::vector<int32_t> allowed;
    } cases[] = {
        {0, -1, -1, -1, {2}}, {-1, 5, 16, -1, {1, 2}},     {-1, 5, 0, -1, {1}},   {-1, -1, -1, 5, {0}},
        {-1, 9, -1, -1, {}},  {-1, -1, -1, -1, {0, 1, 2}}, {-1, 200, -1, -1, {}},
    };
    for (const Case &c : cases) {
        for (int n = 0; n < 10; ++n) {
            const int32_t got = pick_random_raw_by_flags(list, c.a, c.b, c.c, c.d);
            if (c.allowed.empty())
                EXPECT_EQ(got, -1);
            else
                EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), got), c.allowed.end()) << got;
        }
    }
    EXPECT_EQ(pick_random_raw_by_flags({}, -1, -1, -1, -1), -1);
}
