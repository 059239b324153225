#include "interface/text_field.h"

#include <gtest/gtest.h>

#include "interface/interface_key.h"
#include "interface/interface_key_set.h"

namespace {

using K = interface_key;

TEST(TextEntryField, BackspaceOnTheDefaultKeepsItUntouched) {
    text_entry_fieldst field{"name", false};
    field.feed({K::STRING_A000});
    EXPECT_EQ(field.text, "nam");
    EXPECT_FALSE(field.edited);
    field.feed({K::STRING_A098, K::STRING_A097}); // in key order, whatever the set was given
    EXPECT_EQ(field.text, "ab");
    EXPECT_TRUE(field.edited);
    field.feed({K::STRING_A000});
    field.feed({K::STRING_A000});
    field.feed({K::STRING_A000}); // nothing left to take
    EXPECT_EQ(field.text, "");
}

} // namespace
