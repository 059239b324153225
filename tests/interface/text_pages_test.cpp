#include "interface/text_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/compressed_file.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The page source the build packs into the shipped index.
std::vector<std::string> page_source_lines() {
    std::ifstream in(std::string(KV_SOURCE_DIR) + "/text/pages.txt");
    std::vector<std::string> pages;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            pages.push_back(line);
    return pages;
}

void copy_shipped_index() {
    fs::create_directories("data");
    fs::copy_file(fs::path(KV_GAME_DIR) / "data" / "index", "data/index", fs::copy_options::overwrite_existing);
}

// Writes a packed file by hand: count, then (length, string) pairs.
void write_raw(const std::string &path, int32_t count, const std::vector<std::pair<int32_t, std::string>> &lines) {
    compressed_filest file;
    file.reset_small_buffers();
    ASSERT_TRUE(file.open(path, false));
    file.write_int32(count);
    for (const auto &[length, text] : lines) {
        file.write_int32(length);
        file.write_string(text);
    }
    file.flush_chunk();
    file.close();
}

TEST(TextPages, ShippedIndexRoundTripsEveryPage) {
    ScopedWorkDir dir;
    copy_shipped_index();
    std::vector<std::string> pages = page_source_lines();
    ASSERT_GE(pages.size(), 53u);
    for (const std::string &line : pages) {
        int32_t n = text_page_line_number(line);
        std::string expected = line.substr(line.find('~') + 1);
        std::string got;
        ASSERT_EQ(text_page_try_load(got, n), text_page_failure::none) << "page " << n;
        EXPECT_EQ(got, expected) << "page " << n;
    }
    // Every file a page names is in the game folder and names itself.
    for (const std::string &line : pages) {
        std::string path = line.substr(line.find('~') + 1);
        if (path.rfind("data/", 0) != 0 || fs::path(path).extension() == ".cmv")
            continue;
        string_list lines;
        EXPECT_TRUE(packed_text_file_read(lines, std::string(KV_GAME_DIR) + "/" + path, false, false)) << path;
        EXPECT_GT(lines.size(), 1u) << path;
    }
    string_list viewer_help;
    EXPECT_TRUE(packed_text_file_read(viewer_help, std::string(KV_GAME_DIR) + "/data/help/text_viewer", false, false));
}

TEST(TextPages, ShippedIndexIsScrambled) {
    ScopedWorkDir dir;
    copy_shipped_index();
    string_list plain;
    // Read without unscrambling, line 0 does not name the file.
    EXPECT_FALSE(packed_text_file_read(plain, "data/index", false, false));
    string_list lines;
    ASSERT_TRUE(packed_text_file_read(lines, "data/index", false, true));
    EXPECT_EQ(lines[0], "index");
}

TEST(TextPages, AlteredPageIsRefused) {
    ScopedWorkDir dir;
    copy_shipped_index();
    string_list lines;
    ASSERT_TRUE(packed_text_file_read(lines, "data/index", false, true));
    for (std::string &line : lines)
        if (text_page_line_number(line) == 43)
            line += " Altered.";
    ASSERT_TRUE(packed_text_file_write(lines, "data/index", true));

    std::string out = "untouched";
    EXPECT_EQ(text_page_try_load(out, 43), text_page_failure::page_altered);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(text_page_try_load(out, 42), text_page_failure::none);
    EXPECT_EXIT(text_page_load(out, 43), ::testing::ExitedWithCode(1), "FATAL ERROR");
}

TEST(TextPages, MissingIndexOrPageIsFatal) {
    ScopedWorkDir dir;
    std::string out;
    EXPECT_EQ(text_page_try_load(out, 12), text_page_failure::index_unreadable);
    EXPECT_EXIT(text_page_load(out, 12), ::testing::ExitedWithCode(1), "index");
    copy_shipped_index();
    EXPECT_EQ(text_page_try_load(out, 54), text_page_failure::page_missing);
}

struct find_case {
    const char *name;
    std::vector<std::string> index; // after line 0
    int32_t page;
    text_page_failure result;
    std::string text;
};

// Expected sums for the cases: page 7 holds "7~seven", pages 5 and 9 as below.
int32_t (&case_sums())[text_page_checked_count] {
    static int32_t sums[text_page_checked_count] = {};
    sums[7 - 1] = text_page_checksum("7~seven");
    sums[5 - 1] = text_page_checksum("5~");
    sums[9 - 1] = text_page_checksum("9");
    sums[12 - 1] = text_page_checksum("12~data\\help\\general");
    sums[3 - 1] = text_page_checksum("  3~three]rest");
    return sums;
}

const find_case find_cases[] = {
    {"plain", {"7~seven"}, 7, text_page_failure::none, "seven"},
    {"number and tilde only", {"5~"}, 5, text_page_failure::none, ""},
    {"number only", {"9"}, 9, text_page_failure::none, ""},
    {"backslashes become slashes", {"12~data\\help\\general"}, 12, text_page_failure::none, "data/help/general"},
    {"text ends at a bracket, blanks before the number", {"  3~three]rest"}, 3, text_page_failure::none, "three"},
    {"empty lines are skipped", {"", "7~seven"}, 7, text_page_failure::none, "seven"},
    {"changed text", {"7~sevem"}, 7, text_page_failure::page_altered, ""},
    {"first line with the number decides", {"7~bad", "7~seven"}, 7, text_page_failure::page_altered, ""},
    {"pages above the checked range are not checked", {"60~anything"}, 60, text_page_failure::none, "anything"},
    // Line 0 is a page line like the others: the index's own name reads as page 0.
    {"the name line is page 0", {"x~zero"}, 0, text_page_failure::none, ""},
    {"the name line comes before a later page 0", {"0~zero"}, 0, text_page_failure::none, ""},
    {"absent page", {"7~seven"}, 8, text_page_failure::page_missing, ""},
};

void PrintTo(const find_case &c, std::ostream *os) {
    *os << c.name;
}

class TextPageFind : public ::testing::TestWithParam<find_case> {};

TEST_P(TextPageFind, Finds) {
    const find_case &c = GetParam();
    string_list lines{"index"};
    lines.insert(lines.end(), c.index.begin(), c.index.end());
    std::string out;
    EXPECT_EQ(text_page_find(out, c.page, lines, case_sums()), c.result);
    EXPECT_EQ(out, c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPageFind, ::testing::ValuesIn(find_cases),
                         [](const ::testing::TestParamInfo<find_case> &info) {
                             std::string name;
                             for (const char *p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(TextPages, ChecksumSquaresSignedBytes) {
    EXPECT_EQ(text_page_checksum(""), 0);
    EXPECT_EQ(text_page_checksum("1~A"), 49 * 49 + 126 * 126 + 65 * 65);
    EXPECT_EQ(text_page_checksum("\xff\x80"), 1 + 128 * 128);
}

TEST(PackedTextFile, ScramblingIsReversibleAndNeverMakesZero) {
    std::string all;
    for (int round = 0; round < 3; ++round)
        for (int c = 1; c < 256; ++c)
            all.push_back(static_cast<char>(c));
    std::string s = all;
    text_line_scramble(s, static_cast<int64_t>(s.size()));
    EXPECT_NE(s, all);
    EXPECT_EQ(s.find('\0'), std::string::npos);
    // A count longer than the line, or negative, never reaches past it.
    text_line_unscramble(s, 1 << 30);
    EXPECT_EQ(s, all);
    text_line_unscramble(s, -4);
    EXPECT_EQ(s, all);
}

TEST(PackedTextFile, NameCheckFoldsCaseAndTakesEitherSlash) {
    ScopedWorkDir dir;
    fs::create_directories("data/help");
    ASSERT_TRUE(packed_text_file_write({"General", "[P]Hello"}, "data/help/general", false));
    string_list lines{"stale"};
    EXPECT_TRUE(packed_text_file_read(lines, "data/help/general", false, false));
    EXPECT_EQ(lines, (string_list{"General", "[P]Hello"}));
    EXPECT_TRUE(packed_text_file_read(lines, "data\\help/general", false, false));
    fs::copy_file("data/help/general", "data/help/other");
    EXPECT_FALSE(packed_text_file_read(lines, "data/help/other", false, false));
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(packed_text_file_read(lines, "data/help/missing", false, false));
    EXPECT_FALSE(packed_text_file_read(lines, std::string(300, 'n'), false, false));
}

TEST(PackedTextFile, MarkerLineMustBeExact) {
    ScopedWorkDir dir;
    ASSERT_TRUE(packed_text_file_write({"good", "[INITIAL_LOAD]", "[DIPSCRIPT:x]"}, "good", false));
    ASSERT_TRUE(packed_text_file_write({"spaced", "[INITIAL_LOAD] ", "[DIPSCRIPT:x]"}, "spaced", false));
    ASSERT_TRUE(packed_text_file_write({"short"}, "short", false));
    string_list lines;
    EXPECT_TRUE(packed_text_file_read(lines, "good", true, false));
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_FALSE(packed_text_file_read(lines, "spaced", true, false));
    EXPECT_TRUE(packed_text_file_read(lines, "spaced", false, false));
    // A file with only its name line has no marker line to fail.
    EXPECT_TRUE(packed_text_file_read(lines, "short", true, false));
}

TEST(PackedTextFile, EmptyFileHasNoLines) {
    ScopedWorkDir dir;
    write_raw("empty", 0, {});
    string_list lines{"stale"};
    EXPECT_TRUE(packed_text_file_read(lines, "empty", false, false));
    EXPECT_TRUE(lines.empty());
}

TEST(PackedTextFile, HostileFilesAreRefused) {
    ScopedWorkDir dir;
    string_list lines;
    write_raw("huge", 0x7fffffff, {{4, "huge"}});
    EXPECT_FALSE(packed_text_file_read(lines, "huge", false, false));
    write_raw("negative", -1, {{8, "negative"}});
    EXPECT_FALSE(packed_text_file_read(lines, "negative", false, false));
    write_raw("short", 5, {{5, "short"}, {1, "a"}});
    EXPECT_FALSE(packed_text_file_read(lines, "short", false, false));
    EXPECT_TRUE(lines.empty());
    // A wild character count only limits the unscrambling.
    write_raw("wild", 2, {{-70000, "wild"}, {0x7fffffff, "text"}});
    EXPECT_TRUE(packed_text_file_read(lines, "wild", false, true));
    EXPECT_EQ(lines[0], "wild");

    // A string with a negative length, and a chunk that is not a zlib stream.
    {
        compressed_filest file;
        file.reset_small_buffers();
        ASSERT_TRUE(file.open("badlength", false));
        file.write_int32(1);
        file.write_int32(9);
        file.write_int16(-3);
        file.flush_chunk();
    }
    EXPECT_FALSE(packed_text_file_read(lines, "badlength", false, false));
    {
        std::ofstream out("garbage", std::ios::binary);
        out.write("\x10\x00\x00\x00", 4);
        out << "this is not zlib";
    }
    EXPECT_FALSE(packed_text_file_read(lines, "garbage", false, false));
    {
        std::ofstream out("hugechunk", std::ios::binary);
        out.write("\xff\xff\xff\x7f", 4);
        out << "x";
    }
    EXPECT_FALSE(packed_text_file_read(lines, "hugechunk", false, false));
}

} // namespace
