#include <gtest/gtest.h>

#include <memory>

#include "items/item_factory.h"
#include "items/item_kinds.h"
#include "items/item_save.h"
#include "item_test_world.h"
#include "support/save_bytes.h"

using namespace save_bytes;

namespace {

using ItemTypeCode = ItemWorld;

// A class of its own that answers get_type and never stores a code.
struct type_code_test_itemst : item_actualst {
    type_code_test_itemst() : item_actualst(true) {}
    int16_t get_type() const override { return item_type_boulder; }
};

} // namespace

// Readers that skip the virtual call must agree with get_type however the
// item came to be: allocated by code, made by the factory, read from a save
// or cloned.
TEST_F(ItemTypeCode, EveryWayOfMakingAnItemStoresItsCode) {
    const int32_t stone = inorganic({});
    for (int16_t code = 0; code < item_type_count; ++code) {
        itemst *allocated = item_alloc_by_type(code);
        ASSERT_NE(allocated, nullptr) << code;
        EXPECT_EQ(allocated->type_code, code);
        EXPECT_EQ(allocated->get_type_fast(), code);

        itemst *made = item_new_by_type(code, -1, 0, stone, -1, false);
        ASSERT_NE(made, nullptr) << code;
        EXPECT_EQ(made->type_code, made->get_type()) << code;

        std::unique_ptr<itemst> loaded;
        read_content(words({code}), [&](compressed_filest &f) { loaded = item_read_by_type(f); });
        ASSERT_NE(loaded, nullptr) << code;
        EXPECT_EQ(loaded->type_code, code);

        if (itemst *copy = allocated->clone(0, false)) {
            EXPECT_EQ(copy->type_code, code);
        }
    }
}

TEST_F(ItemTypeCode, ClassesWithoutAStoredCodeAnswerThroughGetType) {
    type_code_test_itemst item;
    EXPECT_EQ(item.type_code, -1);
    EXPECT_EQ(item.get_type_fast(), item_type_boulder);
}
