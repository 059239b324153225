#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "support/fresh_world.h"
#include "world/next_ids.h"

using ItemWood = FreshWorld;

TEST_F(ItemWood, NewLogsTakeItemIdsInOrderWithStartValues) {
    next_id_table[static_cast<size_t>(id_kind::item)] = 20;
    auto *a = item_wood_new();
    auto *b = item_wood_new();
    EXPECT_EQ(a->id, 20);
    EXPECT_EQ(b->id, 21);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::item)], 22);
    EXPECT_EQ(world.items.find(20), a);
    EXPECT_EQ(a->get_type(), item_type_wood);
    EXPECT_EQ(a->x, -30000);
    EXPECT_EQ(a->z, -30000);
    EXPECT_EQ(a->flags, 0u);
    EXPECT_EQ(a->stack_size, 1);
    EXPECT_EQ(a->temperature, 10050);
    EXPECT_EQ(a->source_level, -1);
    EXPECT_EQ(a->mat_type, 419);
    EXPECT_EQ(a->mat_index, 0);

    item_woodst loaded(true);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::item)], 22);
    EXPECT_EQ(world.items.size(), 2u);
}
