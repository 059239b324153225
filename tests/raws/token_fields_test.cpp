#include "raws/token_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "core/string_helpers.h"

// The inlined readers give what the shared ones give: the same field, answer
// and position, from every start (before the line, inside, on the "]", past
// the end), whatever the string held before.
TEST(TokenFields, ReadLikeTheSharedReaders) {
    const std::string lines[] = {
        "",
        "[",
        "]",
        "[A]",
        "[BODY_SIZE:0:0:30]",
        "[NAME::x]",
        "[A:B]tail[C:D]",
        "[NO_CLOSE:x:y",
        "text without brackets",
        std::string("[NUL\0IN:x]", 10),
    };
    for (const std::string &line : lines) {
        for (char separator : {':', ' '}) {
            for (int32_t start = -3; start <= static_cast<int32_t>(line.size()) + 2; ++start) {
                std::string got = "old text", wanted = "old text";
                int32_t at = start, wanted_at = start;
                EXPECT_EQ(raw_token_next_field(got, line, at, separator),
                          token_read_next_field(wanted, line, wanted_at, separator))
                    << line << " at " << start;
                EXPECT_EQ(got, wanted) << line << " at " << start;
                EXPECT_EQ(at, wanted_at) << line << " at " << start;
            }
        }
        for (int32_t start = -3; start <= static_cast<int32_t>(line.size()) + 2; ++start) {
            std::string got = "old text", wanted = "old text";
            int32_t at = start, wanted_at = start;
            EXPECT_EQ(raw_token_own_field(got, line, at), token_read_own_field(wanted, line, wanted_at))
                << line << " at " << start;
            EXPECT_EQ(got, wanted) << line << " at " << start;
            EXPECT_EQ(at, wanted_at) << line << " at " << start;
        }
    }
}

// A field read into the line it comes from replaces the line, as before.
TEST(TokenFields, ReadingIntoTheLineItself) {
    std::string line = "[KEY:value]", wanted = line;
    int32_t at = 4, wanted_at = 4;
    EXPECT_EQ(raw_token_next_field(line, line, at, ':'), token_read_next_field(wanted, wanted, wanted_at, ':'));
    EXPECT_EQ(line, wanted);
    EXPECT_EQ(at, wanted_at);
}
