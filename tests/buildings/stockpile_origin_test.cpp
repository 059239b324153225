#include <gtest/gtest.h>

#include "buildings/stockpile_item_queries.h"
#include "buildings/stockpile_settings.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "raws/materials/material.h"
#include "support/noun_world.h"
#include "support/stockpile_all_on.h"

namespace {

constexpr int32_t origin_test_flag_animal_kill = 12;

// A made item of a class of its own, which answers only get_type.
struct origin_test_boulderst : item_craftedst {
    origin_test_boulderst() : item_craftedst(true) {}
    int16_t get_type() const override { return item_type_boulder; }
};

// Inorganics 0 iron, 1 granite (see noun_world.h); creature 0's flesh is type 19.
class StockpileOrigin : public NounWorld {
protected:
    stockpile_settingst s;

    void SetUp() override {
        NounWorld::SetUp();
        colony_standing_orders = colony_standing_orderst{};
        stockpile_all_on(s);
    }
    template <class T> T *make(int16_t mat_type, int32_t mat_index) {
        auto *item = item_alloc<T>();
        item->mat_type = mat_type;
        item->mat_index = mat_index;
        return item;
    }
    // Whether the organic switch alone turns the item away.
    bool refused_by_switch(itemst *item) {
        int32_t result = 99;
        return s.accepts(item, result, false) == 0 && result == 0;
    }
};

} // namespace

// Types that say nothing of their origin ask the material for both the animal
// and the organic flag; types that do ignore the animal flag.
TEST_F(StockpileOrigin, TheTypeOrElseTheMaterialDecidesWhetherAnItemIsOrganic) {
    materialst &iron = world.raws.inorganics[0]->material;
    materialst &granite = world.raws.inorganics[1]->material;
    auto *iron_chair = make<item_chairst>(0, 0);
    auto *granite_boulder = make<item_boulderst>(0, 1);
    auto *meat = make<item_meatst>(19, 0);
    origin_test_boulderst own_class;
    own_class.mat_type = 0;
    own_class.mat_index = 1;

    struct casest {
        const char *what;
        itemst *item;
        bool organic;
    };
    const casest plain[] = {{"iron chair", iron_chair, false},
                            {"granite boulder", granite_boulder, false},
                            {"meat", meat, true},
                            {"boulder of a class of its own", &own_class, false}};
    for (const casest &c : plain) {
        s.allow_organic = 0, s.allow_inorganic = 1;
        EXPECT_EQ(refused_by_switch(c.item), c.organic) << c.what;
        s.allow_organic = 1, s.allow_inorganic = 0;
        EXPECT_EQ(refused_by_switch(c.item), !c.organic) << c.what;
    }

    flagarray_set(iron.flags, origin_test_flag_animal_kill);
    flagarray_set(granite.flags, origin_test_flag_animal_kill);
    s.allow_organic = 0, s.allow_inorganic = 1;
    EXPECT_TRUE(refused_by_switch(iron_chair)) << "a chair asks its material";
    EXPECT_FALSE(refused_by_switch(granite_boulder)) << "a boulder never comes from an animal";
    EXPECT_FALSE(refused_by_switch(&own_class));
    flagarray_clear(iron.flags, origin_test_flag_animal_kill);
    EXPECT_FALSE(refused_by_switch(iron_chair));
    flagarray_set(iron.flags, material_flag_organic);
    EXPECT_TRUE(refused_by_switch(iron_chair));
    flagarray_set(granite.flags, material_flag_organic);
    EXPECT_TRUE(refused_by_switch(granite_boulder)) << "the organic flag counts for every type";
}
