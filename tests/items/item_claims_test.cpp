#include <gtest/gtest.h>

#include "buildings/building.h"
#include "items/item_claims.h"
#include "items/item_kinds.h"
#include "support/fresh_world.h"
#include "world/region.h"
#include "world/world_location_entry.h"
#include "world/world.h"

namespace {
const world_location_entryst *claims_test_entry(int32_t key) {
    for (const auto &entry : world.region->location_entries)
        if (entry->id == key)
            return entry.get();
    return nullptr;
}

void claims_test_put_in(itemst &container, itemst &content) {
    container.add_general_ref(10, content.id);
    content.add_general_ref(11, container.id);
}
} // namespace

class ItemClaims : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.region = std::make_unique<regionst>();
    }
    void TearDown() override {
        world.clear();
        world.region.reset();
        FreshWorld::TearDown();
    }
};

TEST_F(ItemClaims, AnItemWithoutAClaimChangesNothingNotEvenItsContents) {
    auto *box = item_alloc<item_boxst>();
    auto *bar = item_alloc<item_barst>();
    claims_test_put_in(*box, *bar);
    bar->world_location_key = 4;
    bar->world_location_value = 9;
    bar->flags |= item_flag_world_claimed;
    item_commit_pending_store_id(*box);
    EXPECT_EQ(bar->world_location_key, 4);
    EXPECT_NE(bar->flags & item_flag_world_claimed, 0u);
    EXPECT_TRUE(world.region->location_entries.empty());
}

TEST_F(ItemClaims, AContainerAndItsContentsReleaseEachValueOnce) {
    auto *box = item_alloc<item_boxst>();
    auto *a = item_alloc<item_barst>();
    auto *b = item_alloc<item_barst>();
    claims_test_put_in(*box, *a);
    claims_test_put_in(*box, *b);
    box->world_location_key = 7;
    box->world_location_value = 30;
    a->world_location_key = 7;
    a->world_location_value = 10;
    b->world_location_key = 7;
    b->world_location_value = 20;
    a->flags |= item_flag_world_claimed;
    b->flags |= item_flag_world_claimed;
    // Released from one of the contents: the walk reaches the box, then the other.
    item_commit_pending_store_id(*a);
    const world_location_entryst *entry = claims_test_entry(7);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->values, (std::vector<int32_t>{10, 20, 30}));
    for (itemst *item : {static_cast<itemst *>(box), static_cast<itemst *>(a), static_cast<itemst *>(b)})
        EXPECT_EQ(item->world_location_key, -1);
    EXPECT_EQ(b->flags & item_flag_world_claimed, 0u);
    EXPECT_EQ(world.region->location_entries.size(), 1u);
}

TEST_F(ItemClaims, AMissingEntryIsMadeAndAPresentValueIsNotAddedTwice) {
    for (const auto &[key, values] : {std::pair<int32_t, std::vector<int32_t>>{3, {5}}, {9, {1, 8}}}) {
        auto entry = std::make_unique<world_location_entryst>();
        entry->id = key;
        entry->values = values;
        world.region->location_entries.push_back(std::move(entry));
    }
    auto *bar = item_alloc<item_barst>();
    bar->world_location_key = 6;
    bar->world_location_value = 2;
    item_commit_pending_store_id(*bar);
    ASSERT_EQ(world.region->location_entries.size(), 3u);
    EXPECT_EQ(world.region->location_entries[1]->id, 6);
    EXPECT_EQ(world.region->location_entries[1]->values, (std::vector<int32_t>{2}));

    bar->world_location_key = 9;
    bar->world_location_value = 8;
    item_commit_pending_store_id(*bar);
    EXPECT_EQ(claims_test_entry(9)->values, (std::vector<int32_t>{1, 8}));
    EXPECT_EQ(bar->world_location_key, -1);
}
