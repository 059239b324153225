// The item half of a block's temperature step: each id of the block's item
// list, last to first, that still names an item takes the item step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item.h"
#include "items/item_kinds.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/tile_temperature.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

std::vector<int32_t> item_pass_test_seen;

class BlockItemPass : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_seam_ = item_temperature_step_seam;
        item_pass_test_seen.clear();
        item_temperature_step_seam = [](itemst &item) {
            item_pass_test_seen.push_back(item.id);
            return item.id % 2 == 0;
        };
    }
    void TearDown() override {
        item_temperature_step_seam = saved_seam_;
        world.clear();
        FreshWorld::TearDown();
    }

private:
    bool (*saved_seam_)(itemst &) = nullptr;
};

// Lookups by id stay right however the ids sit in the list: gaps from items
// that left (one, several in a row, the first), ids past the last or before
// the first, and -1.
TEST_F(BlockItemPass, EveryIdThatStillNamesAnItemIsSteppedLastToFirst) {
    test_map map(test_map::levels_t{{"...."}});
    std::vector<int32_t> ids;
    for (int i = 0; i < 40; ++i)
        ids.push_back(item_alloc<item_barst>()->id);
    const int32_t first = ids.front();
    std::vector<int32_t> gone{first, first + 3, first + 10, first + 11, first + 12, first + 13, first + 14, first + 30};
    for (int32_t id : gone)
        world.items.erase_id(id);

    local_blockst &block = *map.block(0, 0, 0);
    block.item_ids = {first + 39, first - 1, first + 1, first + 3, first + 15, first + 40, -1,
                      first + 12, first + 31, first, first + 29, first + 2, first + 9};
    EXPECT_TRUE(local_blockst_update_item_temperatures(block));
    const std::vector<int32_t> want{first + 9, first + 2, first + 29, first + 31, first + 15, first + 1, first + 39};
    EXPECT_EQ(item_pass_test_seen, want);

    // With most ids gone the lookups fall back to the search.
    for (int i = 16; i < 39; ++i)
        if (i != 29)
            world.items.erase_id(first + i);
    item_pass_test_seen.clear();
    block.item_ids = {first + 39, first + 29, first + 38, first + 1};
    local_blockst_update_item_temperatures(block);
    EXPECT_EQ(item_pass_test_seen, (std::vector<int32_t>{first + 1, first + 29, first + 39}));

    item_pass_test_seen.clear();
    block.item_ids = {first + 1};
    EXPECT_EQ(local_blockst_update_item_temperatures(block), (first + 1) % 2 == 0) << "the steps' answers are joined";
}

} // namespace
