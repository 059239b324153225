#include "items/item_weight.h"

#include <gtest/gtest.h>

#include "items/item.h"

TEST(ItemWeight, WeightFromVolumeTable) {
    // Each branch of the split: direct products, w = 10,000, the low and mid
    // split, and whole millions first; every one must equal the exact product.
    struct Case {
        int32_t volume, density;
    } cases[] = {
        {100, 7850}, {0, 7850},    {-5, 7850},      {100, 0},         {100, -1},       {1, 1},
        {999, 1000}, {1000, 2147483647}, {1001, 1000}, {1001, 2147483647}, {99999, 7850}, {100000, 7850},
        {123456, 19999}, {123456789, 19}, {214748364, 1},
    };
    for (const Case &c : cases) {
        item_weightst w{5, 5};
        weight_set_from_volume(w, c.volume, c.density);
        int64_t exact = c.volume > 0 && c.density > 0 ? 10LL * c.volume * c.density : 0;
        EXPECT_EQ(w.whole, exact / 1000000) << c.volume << " " << c.density;
        EXPECT_EQ(w.millionths, exact % 1000000) << c.volume << " " << c.density;
    }
    item_weightst steel;
    weight_set_from_volume(steel, 100, 7850);
    EXPECT_EQ(steel.whole, 7);
    EXPECT_EQ(steel.millionths, 850000);
}

TEST(ItemWeight, TotalWeightRecomputedOnlyWhenStale) {
    struct counting_item : itemst {
        int recomputed = 0;
        void recompute_total_weight() override {
            ++recomputed;
            itemst::recompute_total_weight();
            weight.whole = 12;
        }
    } item;
    EXPECT_EQ(item.get_total_weight(), 12);
    EXPECT_EQ(item.get_total_weight(), 12);
    EXPECT_EQ(item.recomputed, 1);
    EXPECT_TRUE(item.flags & item_flag_weight_valid);
    item.flags &= ~item_flag_weight_valid;
    item.get_total_weight();
    EXPECT_EQ(item.recomputed, 2);
}
