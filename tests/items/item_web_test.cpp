#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/item_web.h"
#include "support/test_map.h"

#include "item_test_world.h"

namespace {

class ItemWebTest : public ItemWorld {};

TEST_F(ItemWebTest, WebLiesOnItsSquareMarkedAndThickOnlyWhenAsked) {
    test_map map(test_map::levels_t{{"...."}});
    for (bool thick : {false, true}) {
        itemst *web = item_make_web(0, 3, thick, 2, 0, 0);
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->get_type(), item_type_thread);
        EXPECT_EQ(web->get_material_type(), 0);
        EXPECT_EQ(web->get_material_index(), 3);
        EXPECT_TRUE(web->flags & item_flag_bit9);
        EXPECT_TRUE(web->flags & item_flag_on_ground);
        EXPECT_EQ(web->x, 2);
        EXPECT_EQ(static_cast<item_threadst &>(*web).web_thick, thick ? 1 : 0);
    }
}

} // namespace
