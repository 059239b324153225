#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/text_entry.h"

#include <gtest/gtest.h>

namespace {

using K = interface_key;

TEST(TextEntry, AppliesKeysAsFlagsAllow) {
    struct {
        const char *text;
        int32_t max_length;
        int32_t flags;
        interface_key_set keys;
        bool applied;
        const char *after;
    } cases[] = {
        {"ab", 20, 23, {K::STRING_A099}, true, "abc"},
        {"", 20, 11, {K::STRING_A097}, true, "A"},
        {"", 20, 11, {K::STRING_A049}, false, ""},
        {"", 20, 23, {K::STRING_A000}, true, ""},
        {"xy", 20, 0, {K::STRING_A000}, true, "x"},
        {"xy", 20, 1, {K::STRING_A000, K::STRING_A065}, true, "x"},
        {"xy", 20, 16, {K::STRING_A000, K::STRING_A065}, true, "xyA"},
        {"xy", 20, 16, {K::STRING_A255}, false, "xy"},
        {"xy", 20, 23, {K::STRING_A255}, false, "xy"},
        {"", 20, 23, {K::STRING_A126}, true, "~"},
        {"", 20, 7, {K::STRING_A126}, false, ""},
        {"", 20, 4, {K::STRING_A048, K::STRING_A055}, true, "7"},
        {"", 20, 16, {K::STRING_A128}, true, "\x80"},
        {"abcdefghijklmnopqrst", 20, 23, {K::STRING_A120}, true, "abcdefghijklmnopqrsx"},
    };
    for (const auto &tc : cases) {
        std::string text = tc.text;
        interface_key_set keys = tc.keys;
        EXPECT_EQ(string_entry_apply_keys(text, tc.max_length, tc.flags, keys), tc.applied) << tc.text;
        EXPECT_EQ(text, tc.after);
        EXPECT_EQ(keys.empty(), tc.applied);
    }
}

TEST(TextEntry, BufferForm) {
    char buffer[77] = "ab";
    interface_key_set keys{K::STRING_A099};
    EXPECT_TRUE(interface_string_entry_cstr(buffer, keys));
    EXPECT_STREQ(buffer, "abC");
}

} // namespace
