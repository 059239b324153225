#include <gtest/gtest.h>

#include <memory>

#include "colony/colony_state.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_value.h"
#include "support/noun_world.h"
#include "support/scripted_random.h"
#include "units/unit.h"

namespace {

// NounWorld inorganics: 0 iron (value 5), 1 granite (1), 2 crystal (3), 3 ruby (20).
constexpr int32_t value_granite = 1;
constexpr int32_t value_crystal = 2;

class ItemValue : public NounWorld {
protected:
    void TearDown() override {
        colony_state.economy_on = 0;
        colony_state.price_tables = colony_price_tablesst{};
        NounWorld::TearDown();
    }
    template <class T> static T &made(int32_t mat_index, int16_t quality = 0) {
        T *item = item_alloc<T>();
        item->mat_type = 0;
        item->mat_index = mat_index;
        item->quality = quality;
        return *item;
    }
    static void improve(item_constructedst &item, int32_t mat_index, int16_t quality) {
        auto imp = itemimprovement_new_by_type(1);
        imp->mat_type = 0;
        imp->mat_index = mat_index;
        imp->quality = quality;
        item.improvements.push_back(std::move(imp));
    }
};

TEST_F(ItemValue, BaseValueByKindAndMaterial) {
    const struct {
        int16_t type;
        int16_t subtype;
        int32_t expected;
    } cases[] = {
        {item_type_flask, -1, 30},         {item_type_window, -1, 75},
        {item_type_rock, -1, 0},           {item_type_weapon, -1, 30},
        {item_type_shoes, 7, 15},          {item_type_ammo, -1, 3},
        {item_type_food, -1, 10},          {item_type_corpse, -1, 0},
        {item_type_bar, -1, 15},           {91, -1, 0},
        {item_type_catapultparts, -1, 90},
    };
    for (const auto &c : cases)
        EXPECT_EQ(item_base_value(c.type, c.subtype, 0, value_crystal), c.expected) << c.type;
    // A missing material leaves the kind's own base.
    EXPECT_EQ(item_base_value(item_type_window, -1, 0, 99), 25);
}

TEST_F(ItemValue, QualityScalesTradeValue) {
    for (const auto &[quality, expected] : {std::pair{0, 30}, {1, 60}, {4, 150}, {5, 360}})
        EXPECT_EQ(made<item_flaskst>(value_crystal, static_cast<int16_t>(quality)).item_value(nullptr, nullptr),
                  expected)
            << quality;
}

TEST_F(ItemValue, AmmunitionSharesItsImprovementsAcrossTheStack) {
    auto &arrows = made<item_ammost>(value_crystal);
    arrows.stack_size = 20;
    improve(arrows, value_crystal, 1); // 10 x 3 x 2 = 60
    ASSERT_EQ(arrows.get_improvements_value(nullptr), 60);
    EXPECT_EQ(arrows.item_value(nullptr, nullptr), (3 + 2) * 20);
    // Other kinds take the whole improvement value per unit.
    auto &flask = made<item_flaskst>(value_crystal);
    improve(flask, value_crystal, 1);
    EXPECT_EQ(flask.item_value(nullptr, nullptr), 90);
}

TEST_F(ItemValue, WearExtraRecordsAndCoins) {
    auto &flask = made<item_flaskst>(value_crystal);
    for (const auto &[wear, expected] : {std::pair{1, 22}, {2, 15}, {3, 7}}) {
        flask.wear = static_cast<int16_t>(wear);
        EXPECT_EQ(flask.item_value(nullptr, nullptr), expected) << wear;
    }
    flask.wear = 0;
    flask.extra_records = std::make_unique<std::vector<item_extra_recordst>>();
    flask.extra_records->push_back({2, 3, 0, 0});
    flask.extra_records->push_back({4, 5, 0, 1}); // flagged: not counted
    flask.extra_records->push_back({9, 5, 0, 0}); // kind outside 0-8
    EXPECT_EQ(flask.item_value(nullptr, nullptr), 30 + 150);

    auto &coins = made<item_coinst>(value_granite);
    coins.stack_size = 500;
    EXPECT_EQ(coins.item_value(nullptr, nullptr), 10);
    coins.stack_size = 10;
    EXPECT_EQ(coins.item_value(nullptr, nullptr), 1);
    EXPECT_EQ(coins.adjusted_value(-1, false), 1);
}

TEST_F(ItemValue, FoodPartsAreIngredientValuesByQuality) {
    auto *meal = item_alloc<item_foodst>();
    for (int16_t q : {0, 3, 5}) {
        food_ingredientst ing;
        ing.item_type = item_type_flask;
        ing.mat_type = 0;
        ing.mat_index = value_granite;
        ing.quality = q;
        meal->ingredients.push_back(ing);
    }
    EXPECT_EQ(meal->get_improvements_value(nullptr), 170);
    EXPECT_EQ(meal->item_value(nullptr, nullptr), 10 + 170);
    EXPECT_EQ(meal->adjusted_value(-1, false), 10 + 170);
}

TEST_F(ItemValue, CaravanWantsOnlyRaiseThePrice) {
    auto &flask = made<item_flaskst>(value_crystal);
    caravan_statest caravan;
    auto want = [&](int16_t type, int32_t mat_index, int32_t factor) {
        caravan.wanted_type.push_back(type);
        caravan.wanted_subtype.push_back(-1);
        caravan.wanted_mat_type.push_back(-1);
        caravan.wanted_mat_index.push_back(mat_index);
        caravan.wanted_mat_test.push_back(0);
        caravan.wanted_factor.push_back(factor);
    };
    want(item_type_flask, -1, 64);
    EXPECT_EQ(flask.item_value(&caravan, nullptr), 30);
    want(-1, value_granite, 512); // another material: no match
    EXPECT_EQ(flask.item_value(&caravan, nullptr), 30);
    want(-1, value_crystal, 256);
    EXPECT_EQ(flask.item_value(&caravan, nullptr), 60);
    // Lists of different lengths are damage, not an out-of-range read.
    caravan.wanted_factor.pop_back();
    EXPECT_EQ(flask.item_value(&caravan, nullptr), 30);
}

TEST_F(ItemValue, ContentsAddToTheContainer) {
    auto &box = made<item_boxst>(value_crystal);
    auto &gem = made<item_flaskst>(value_crystal, 1);
    box.add_general_ref(10, gem.id);
    EXPECT_EQ(box.value_with_contents(nullptr, nullptr, false), 30 + 60);
    box.flags |= item_flag_foreign;
    EXPECT_EQ(box.value_with_contents(nullptr, nullptr, true), 60);
}

TEST_F(ItemValue, ColonyValueWithMarkupAndPriceTables) {
    auto &flask = made<item_flaskst>(value_crystal);
    flask.stack_size = 2;
    EXPECT_EQ(flask.adjusted_value(-1, false), 60);
    EXPECT_EQ(flask.adjusted_value(3, true), (30 * 11 / 10 + 1) * 3);

    colony_price_tablesst &tables = colony_state.price_tables;
    colony_prices_reset(tables);
    colony_state.economy_on = 1;
    EXPECT_EQ(flask.adjusted_value(1, false), 30);
    tables.prices[0][item_type_flask] = 256;
    tables.prices[20].assign(4, 128);
    tables.prices[20][value_crystal] = 64;
    EXPECT_EQ(flask.adjusted_value(1, false), 30);
    tables.prices[20][value_crystal] = 512;
    EXPECT_EQ(flask.adjusted_value(1, false), 240);
    // Switched off, the tables are not read.
    colony_state.economy_on = 0;
    EXPECT_EQ(flask.adjusted_value(1, false), 30);
}

TEST_F(ItemValue, PriceTablesResetAndForgetUnits) {
    colony_price_tablesst tables;
    tables.prices[5].assign(3, 300);
    colony_prices_reset(tables);
    EXPECT_EQ(tables.prices[0].size(), 112u);
    EXPECT_EQ(tables.prices[5][2], 128);
    EXPECT_EQ(tables.factor(5, 7), 128);
    EXPECT_EQ(tables.factor(40, 0), 128);
    unitst a(true), b(true);
    tables.setters[5] = {&a, &b, &a};
    colony_prices_forget_unit(tables, &a);
    EXPECT_EQ(tables.setters[5], (std::vector<unitst *>{nullptr, &b, nullptr}));
}

TEST_F(ItemValue, QualityRoll) {
    auto &flask = made<item_flaskst>(value_crystal);
    unitst maker(true);
    EXPECT_EQ(flask.quality_from_skill(nullptr, 5, 90), 0);
    const struct {
        int32_t roll;
        int16_t expected;
    } plain[] = {{22, 0}, {23, 1}, {30, 2}, {35, 3}, {45, 4}, {54, 4}};
    for (const auto &c : plain) {
        EXPECT_EQ(flask.quality_from_skill(&maker, 5, c.roll), c.expected) << c.roll;
        EXPECT_EQ(flask.quality, c.expected);
    }
    {
        scripted_random words({scripted_random::below(0, 3)});
        EXPECT_EQ(flask.quality_from_skill(&maker, 5, 55), 5);
    }
    {
        scripted_random words({scripted_random::below(1, 3)});
        EXPECT_EQ(flask.quality_from_skill(&maker, 5, 55), 4);
    }
    // A preference for the kind and the material adds 10 each.
    item_value_hooks.has_matching_preference = [](unitst &, int32_t, int16_t, int16_t, int16_t, int32_t) {
        return true;
    };
    EXPECT_EQ(flask.quality_from_skill(&maker, 5, 15), 3);
    item_value_hooks = {};
    EXPECT_EQ(flask.roll_quality_for_unit(&maker, -1), 0);
}

} // namespace
