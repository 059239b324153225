#include "interface/interface_key.h"
#include "interface/interface_key_set.h"

#include <gtest/gtest.h>

namespace {

// Runs that code steps through by offset must stay where they are.
TEST(InterfaceKeyEnum, FixedNumbersOfRunsAndRoles) {
    EXPECT_EQ(static_cast<int32_t>(interface_key::NONE), 0);
    EXPECT_EQ(static_cast<int32_t>(interface_key::OPTIONS), 9);
    EXPECT_EQ(static_cast<int32_t>(interface_key::RECORD_MACRO), 61);
    EXPECT_EQ(static_cast<int32_t>(interface_key::LOAD_MACRO), 64);
    EXPECT_EQ(static_cast<int32_t>(interface_key::OPTION1), 66);
    EXPECT_EQ(static_cast<int32_t>(interface_key::OPTION20), 85);
    EXPECT_EQ(static_cast<int32_t>(interface_key::CUSTOM_ALT_Z), 209);
    EXPECT_EQ(static_cast<int32_t>(interface_key::D_HOTKEY1), 990);
    EXPECT_EQ(static_cast<int32_t>(interface_key::D_HOTKEY16), 1005);
    EXPECT_EQ(static_cast<int32_t>(interface_key::STRING_A000), 1289);
    EXPECT_EQ(static_cast<int32_t>(interface_key::STRING_A048), 1337);
    EXPECT_EQ(static_cast<int32_t>(interface_key::STRING_A126), 1415);
    EXPECT_EQ(static_cast<int32_t>(interface_key::STRING_A128), 1416);
    EXPECT_EQ(static_cast<int32_t>(interface_key::STRING_A255), 1543);
    EXPECT_EQ(static_cast<int32_t>(interface_key::KEYBINDING_COMPLETE), 1544);
    EXPECT_EQ(interface_key_count, 1545);
    EXPECT_EQ(interface_key_offset(interface_key::OPTION1, 19), interface_key::OPTION20);
}

TEST(InterfaceKeyEnum, SetKeepsKeyOrder) {
    interface_key_set keys{interface_key::STRING_A000, interface_key::SELECT, interface_key::NONE};
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(*keys.begin(), interface_key::NONE);
    EXPECT_EQ(*keys.rbegin(), interface_key::STRING_A000);
}

} // namespace
