#include <gtest/gtest.h>

#include <set>

#include "core/item_to_take.h"
#include "core/random.h"
#include "items/item.h"
#include "support/noun_world.h"
#include "units/unit.h"

namespace {

struct take_test_itemst : item_actualst {
    int16_t type = 0;
    take_test_itemst(int16_t t, int16_t x_, int32_t weight_whole) : item_actualst(true), type(t) {
        x = x_;
        y = 1;
        z = 0;
        weight.whole = weight_whole;
        flags = item_flag_weight_valid;
    }
    int16_t get_type() const override { return type; }
};

int32_t take_test_value(const itemst &item) {
    return item.x == 9 ? 50 : 10; // the item at x 9 is worth more
}

class ItemToTake : public NounWorld {
protected:
    std::vector<std::unique_ptr<take_test_itemst>> items;
    unitst beast{true};

    void SetUp() override {
        NounWorld::SetUp();
        saved = item_to_take_services;
        item_to_take_services = item_to_take_servicesst{};
        item_to_take_services.item_value = take_test_value;
        beast.race = 0;
        beast.caste = 0;
    }
    void TearDown() override {
        item_to_take_services = saved;
        NounWorld::TearDown();
    }
    item_to_take_servicesst saved;

    itemst *add(size_t category, int16_t type, int16_t x, int32_t weight = 1) {
        items.push_back(std::make_unique<take_test_itemst>(type, x, weight));
        item_to_take_services.category_lists[category].push_back(items.back().get());
        return items.back().get();
    }
    void give(int32_t flag) { flagarray_set(world.raws.creatures.all[0]->caste[0]->flags, flag); }
};

TEST_F(ItemToTake, AGuzzlerLooksOnlyAtDrinks) {
    add(0, 47, 2);                 // meat
    itemst *drink = add(1, 68, 3); // drinks are asked of no liquid test
    add(2, 0, 9);                  // a valuable bar, worth more
    EXPECT_EQ(unit_choose_item_to_take(-30000, 0, 0, beast), nullptr);
    give(7); // CURIOUSBEAST_GUZZLER
    EXPECT_EQ(unit_choose_item_to_take(-30000, 0, 0, beast), drink);
    give(6); // CURIOUSBEAST_ITEM: valuables too, and the bar is worth more
    EXPECT_EQ(unit_choose_item_to_take(-30000, 0, 0, beast)->x, 9);
}

TEST_F(ItemToTake, ThievesSkipTheirOwnCivilisationsItems) {
    beast.profession = 101;
    beast.civ_id = 4;
    add(0, 47, 9); // food: a thief is no eater
    itemst *bar = add(2, 0, 3);
    itemst *own = add(3, 25, 9);
    item_to_take_services.item_civilisation = [](const itemst &item) { return item.x == 9 ? 4 : 7; };
    EXPECT_EQ(unit_choose_item_to_take(-30000, 0, 0, beast), bar);
    (void)own;
}

TEST_F(ItemToTake, CandidatesMustBeFreeLightAndInPlace) {
    give(6);
    itemst *heavy = add(2, 0, 9, 31);
    itemst *forbidden = add(2, 0, 9);
    forbidden->flags |= 0x400;
    itemst *carried = add(2, 0, 9);
    carried->flags |= 0x8;
    itemst *powder = add(2, 69, 9);
    itemst *plain = add(2, 0, 4);
    EXPECT_EQ(unit_choose_item_to_take(-30000, 0, 0, beast), plain);
    beast.body_measures[0] = 20 * 31; // carries 31 now
    EXPECT_EQ(unit_choose_item_to_take(-30000, 0, 0, beast), heavy);
    EXPECT_EQ(unit_choose_item_to_take(4, 1, 0, beast), plain); // only that square
    EXPECT_EQ(unit_choose_item_to_take(5, 1, 0, beast), nullptr);
    // A carried item counts inside a loose container.
    item_to_take_services.in_loose_container = [](const itemst &) { return true; };
    heavy->x = 1;
    EXPECT_EQ(unit_choose_item_to_take(-30000, 0, 0, beast), carried);
    (void)powder;
}

TEST_F(ItemToTake, EqualBestValuesAreChosenEvenly) {
    give(6);
    add(2, 0, 4);
    add(2, 0, 5);
    std::set<int16_t> chosen;
    random_push_seed(2);
    for (int i = 0; i < 40; ++i)
        chosen.insert(unit_choose_item_to_take(-30000, 0, 0, beast)->x);
    random_pop();
    EXPECT_EQ(chosen, (std::set<int16_t>{4, 5}));
}

} // namespace
