#include <gtest/gtest.h>

#include "items/item.h"
#include "world/next_ids.h"

TEST(ItemWood, NewLogsTakeItemIdsInOrderWithStartValues) {
    next_id_table_reset();
    next_id_table[static_cast<size_t>(id_kind::item)] = 20;
    auto a = item_wood_new();
    auto b = item_wood_new();
    EXPECT_EQ(a->id, 20);
    EXPECT_EQ(b->id, 21);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::item)], 22);
    EXPECT_EQ(a->get_type(), item_type_wood);
    EXPECT_EQ(a->x, -30000);
    EXPECT_EQ(a->z, -30000);
    EXPECT_EQ(a->flags, 0u);
    EXPECT_EQ(a->stack_size, 1);
    EXPECT_EQ(a->temperature, 10050);
    EXPECT_EQ(a->source_level, -1);
    EXPECT_EQ(a->mat_type, -1);
    EXPECT_EQ(a->mat_index, -1);

    item_woodst loaded(true);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::item)], 22);
    next_id_table_reset();
}
