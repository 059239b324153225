#include "core/folders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

TEST(NumberedLines, KeepsTheSameLinesWithTheirNumbersInTheFile) {
    ScopedWorkDir dir;
    dir.write("f.txt", "\n  \nfirst  \n\n\t\nsecond\r\n\r\nthird");
    std::vector<std::string> lines, plain;
    std::vector<int32_t> numbers;
    ASSERT_TRUE(text_file_read_numbered_lines(lines, numbers, "f.txt"));
    text_file_read_lines(plain, "f.txt");
    EXPECT_EQ(lines, plain);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(numbers, (std::vector<int32_t>{3, 6, 8}));
}

TEST(NumberedLines, MissingFileIsFalseAndEmpty) {
    ScopedWorkDir dir;
    std::vector<std::string> lines = {"old"};
    std::vector<int32_t> numbers = {7};
    EXPECT_FALSE(text_file_read_numbered_lines(lines, numbers, "missing.txt"));
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(numbers.empty());

    dir.write("empty.txt", "");
    EXPECT_TRUE(text_file_read_numbered_lines(lines, numbers, "empty.txt"));
    EXPECT_TRUE(lines.empty());
}

} // namespace
