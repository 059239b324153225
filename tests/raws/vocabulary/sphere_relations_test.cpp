#include "raws/vocabulary/sphere_relations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raws/language/language_raws.h"
#include "support/fresh_world.h"

namespace {

// Sphere numbers used below.
constexpr int16_t BALANCE = 3, CAVERNS = 8, FIRE = 35, FOOD = 38, LAKES = 54, LIGHTNING = 58, METALS = 66, MUSIC = 74,
                  NATURE = 75, OCEANS = 79, RAIN = 87, RAINBOWS = 88, RIVERS = 92, SILENCE = 99, STORMS = 104,
                  SUN = 107, THUNDER = 110, VOLCANOS = 121, WATER = 123, WEATHER = 125, WIND = 126, DEATH = 21,
                  FAMILY = 30;

using sphere_listt = std::vector<int16_t>;

class SphereRelationsSymbols : public FreshWorld {
protected:
    void TearDown() override {
        world.raws.language.symbols.clear();
        FreshWorld::TearDown();
    }
    // Loads symbols with these tokens, at indexes 0, 1, ...
    static void load(const std::vector<std::string> &tokens) {
        world.raws.language.symbols.clear();
        for (const std::string &token : tokens) {
            auto symbol = std::make_unique<symbol_defst>();
            symbol->id = token;
            world.raws.language.symbols.push_back(std::move(symbol));
        }
    }
};

} // namespace

TEST(SphereRelations, RelationListsReplaceTheCallersList) {
    struct casest {
        void (*relate)(int16_t, std::vector<int16_t> &);
        int16_t sphere;
        sphere_listt want;
    };
    const casest cases[] = {
        {sphere_broader_spheres, RAIN, {WATER, WEATHER}},
        {sphere_broader_spheres, NATURE, {}},
        {sphere_broader_spheres, WEATHER, {}},
        {sphere_narrower_spheres, WEATHER, {LIGHTNING, RAIN, RAINBOWS, STORMS, THUNDER, WIND}},
        {sphere_narrower_spheres, WATER, {LAKES, OCEANS, RIVERS, RAIN}},
        {sphere_narrower_spheres, RAIN, {}},
        {sphere_opposed_spheres, LAKES, {FIRE}},
        {sphere_opposed_spheres, FIRE, {WATER, OCEANS, LAKES, RIVERS}},
        {sphere_opposed_spheres, BALANCE, {}},
        {sphere_associated_spheres, FIRE, {METALS, SUN, VOLCANOS}},
        {sphere_associated_spheres, WEATHER, {NATURE, 100}}, // SKY
        {sphere_associated_spheres, BALANCE, {}},
        {sphere_associated_spheres, 130, {}},
        {sphere_associated_spheres, -1, {}},
        {sphere_opposed_spheres, -32768, {}},
    };
    for (const casest &c : cases) {
        sphere_listt spheres = {1, 2, 3};
        c.relate(c.sphere, spheres);
        EXPECT_EQ(spheres, c.want) << c.sphere;
    }
}

TEST(SphereRelations, BroaderAndNarrowerAreInverse) {
    for (int16_t sphere = 0; sphere < 130; ++sphere) {
        sphere_listt above;
        sphere_broader_spheres(sphere, above);
        for (int16_t parent : above) {
            sphere_listt below;
            sphere_narrower_spheres(parent, below);
            EXPECT_NE(std::find(below.begin(), below.end(), sphere), below.end()) << sphere << " " << parent;
        }
    }
}

TEST_F(SphereRelationsSymbols, UseAndAvoidSymbolsFromTheLoadedRaws) {
    // Index:   0       1          2           3         4       5       6      7         8        9
    load({"FOOD", "DOMESTIC", "SUBORDINATE", "NEGATIVE", "UGLY", "NEGATOR", "EVIL", "DEATH", "VIOLENT", "SILENCE",
          "MUSIC", "FLOWERY", "FIRE", "FAMILY", "FOOD"});
    //        10       11        12      13       14 (a second FOOD: the first wins)
    struct casest {
        int16_t sphere;
        std::vector<int32_t> use, avoid; // after the 99 already there
    };
    const std::vector<int32_t> standard = {8, 7, 6, 5, 4, 3, 2, 1};
    const casest cases[] = {
        {FOOD, {0}, {8, 7, 6, 5, 4, 3, 2}},
        {-1, {}, standard},
        {130, {}, standard},
        {FIRE, {12}, standard},
        {MUSIC, {10, 11}, {8, 7, 6, 5, 4, 3, 2, 1, 9}},
        {SILENCE, {9}, {8, 7, 6, 5, 4, 3, 2, 1, 10}}, // PEACE is not loaded
        {DEATH, {7}, standard},
        {FAMILY, {1, 13}, standard},
        {CAVERNS, {}, standard}, // no NAME_CAVE symbol
    };
    for (const casest &c : cases) {
        std::vector<int32_t> use = {99}, avoid = {99};
        sphere_name_symbols(c.sphere, use, avoid);
        std::vector<int32_t> want_use = {99}, want_avoid = {99};
        want_use.insert(want_use.end(), c.use.begin(), c.use.end());
        want_avoid.insert(want_avoid.end(), c.avoid.begin(), c.avoid.end());
        EXPECT_EQ(use, want_use) << c.sphere;
        EXPECT_EQ(avoid, want_avoid) << c.sphere;
    }
}

TEST_F(SphereRelationsSymbols, NoSymbolsLoadedAppendsNothing) {
    load({});
    std::vector<int32_t> use, avoid;
    sphere_name_symbols(FIRE, use, avoid);
    EXPECT_TRUE(use.empty());
    EXPECT_TRUE(avoid.empty());
}
