// Spatter smeared from one square to the next.
#include <gtest/gtest.h>

#include "../support/test_map.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "world/world.h"

namespace {

int32_t smear_test_amount(local_blockst &b, int16_t x, int16_t y, int16_t state) {
    for (const auto &ev : b.block_events)
        if (ev && ev->get_type() == block_event_material_spatter) {
            const auto &s = static_cast<const block_square_event_material_spatterst &>(*ev);
            if (s.mat_state == state)
                return s.amount[static_cast<size_t>(map_tile_index(x, y))];
        }
    return 0;
}

TEST(SpatterSmear, HeavyLiquidPowderAndPasteMoveTwentyFive) {
    test_map map(test_map::levels_t{{"#####", "#.. #", "#####"}});
    local_blockst &b = *map.block(1, 1, 0);
    map_block_add_material_spatter(b, 1, 1, 6, 0, 1, 200, false); // liquid: moves
    map_block_add_material_spatter(b, 1, 1, 6, 0, 0, 200, false); // solid: stays
    map_block_add_material_spatter(b, 1, 1, 6, 0, 3, 99, false);  // light powder: stays
    map_block_add_material_spatter(b, 2, 1, 6, 0, 4, 240, false); // paste already at the destination
    map_block_add_material_spatter(b, 1, 1, 6, 0, 4, 150, false); // paste: only 15 fit
    world.smear_spatter(1, 1, 0, 2, 1, 0);
    EXPECT_EQ(smear_test_amount(b, 1, 1, 1), 175);
    EXPECT_EQ(smear_test_amount(b, 2, 1, 1), 25);
    EXPECT_EQ(smear_test_amount(b, 1, 1, 0), 200);
    EXPECT_EQ(smear_test_amount(b, 2, 1, 0), 0);
    EXPECT_EQ(smear_test_amount(b, 1, 1, 3), 99);
    EXPECT_EQ(smear_test_amount(b, 1, 1, 4), 135) << "keeps what did not fit";
    EXPECT_EQ(smear_test_amount(b, 2, 1, 4), 255);
}

TEST(SpatterSmear, OpenOrMissingDestinationTakesNothing) {
    test_map map(test_map::levels_t{{"#####", "#.. #", "#####"}});
    local_blockst &b = *map.block(1, 1, 0);
    map_block_add_material_spatter(b, 2, 1, 6, 0, 1, 200, false);
    world.smear_spatter(2, 1, 0, 3, 1, 0);   // open space
    world.smear_spatter(2, 1, 0, 2, 1, 40);  // no block there
    world.smear_spatter(2, 1, 0, -5, -5, 0); // off the map
    EXPECT_EQ(smear_test_amount(b, 2, 1, 1), 200);
    EXPECT_EQ(smear_test_amount(b, 3, 1, 1), 0);
}

} // namespace
