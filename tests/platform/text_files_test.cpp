#include "platform/text_files.h"

#include "core/random.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Elements as text: strings as themselves, numbers as "#n".
std::vector<std::string> describe(const text_info_element_list &elements) {
    std::vector<std::string> out;
    for (const auto &e : elements) {
        if (dynamic_cast<const text_info_element_longst *>(e.get()))
            out.push_back("#" + std::to_string(e->get_long()));
        else
            out.push_back(e->get_string());
    }
    return out;
}

struct split_case {
    const char *line;
    std::vector<std::string> elements;
};

TEST(TextLineSplit, Table) {
    const split_case cases[] = {
        {"first@@3@ second", {"first", "#3", " second"}},
        {"ends in separator@", {"ends in separator"}},
        {"@@", {}},
        {"", {}},
        {"@12@after", {"#12", "after"}},
        {"a@b@c", {"a", "b", "c"}},
        {"x@@-7", {"x", "#-7"}},
        {"x@@99999999999", {"x", "#2147483647"}}, // clamped, never wrapped
        {"x@@@5", {"x", "#5"}},
    };
    for (const split_case &c : cases) {
        text_info_element_list out;
        text_line_split(c.line, '@', out);
        EXPECT_EQ(describe(out), c.elements) << "line \"" << c.line << "\"";
    }
}

TEST(TextInfoElements, BaseAndKindsAnswerBothQuestions) {
    text_info_element_stringst s("word");
    text_info_element_longst n(42);
    text_info_elementst base;
    EXPECT_EQ(s.get_string(), "word");
    EXPECT_EQ(s.get_long(), 0);
    EXPECT_EQ(n.get_string(), "");
    EXPECT_EQ(n.get_long(), 42);
    EXPECT_EQ(base.get_string(), "");
    EXPECT_EQ(base.get_long(), 0);
}

class TextFilePick : public ::testing::Test {
protected:
    void SetUp() override { random_seed_from_clock(12345); }
    ScopedWorkDir dir;
};

TEST_F(TextFilePick, BlankLinesAreNeitherCountedNorPicked) {
    // Blank, white-space-only and CR-only lines among five real ones.
    dir.write("s.txt", "one\ntwo\n\n   \t\nthree\r\n\r\nfour@@4\nfive  \n\n");
    text_filest file;
    file.path = "s.txt";
    text_file_count_lines(file);
    EXPECT_EQ(file.line_count, 5);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        text_info_element_list out;
        text_file_pick_line(file, out);
        ASSERT_FALSE(out.empty()) << "pick " << i << " gave a blank line";
        seen.insert(out[0]->get_string());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"one", "two", "three", "four", "five"}));
}

// Trailing white space of a line is ignored, so a line of nothing but white
// space is empty and not counted; counts add to what the record holds.
TEST_F(TextFilePick, CountSkipsEmptyAndWhiteSpaceLines) {
    const struct {
        const char *text;
        int32_t count;
    } cases[] = {
        {"", 0},
        {"a", 1},
        {"a\nb\n", 2},
        {"a\n\nb", 2},
        {" \n\t\n\r\n\v\f\n", 0},
        {"a\n   \nb\n \t \r\n", 2},
        {"  a  \n@@1\n", 2},
    };
    for (const auto &c : cases) {
        dir.write("c.txt", c.text);
        text_filest file;
        file.path = "c.txt";
        file.line_count = 3;
        text_file_count_lines(file);
        EXPECT_EQ(file.line_count, 3 + c.count) << c.text;
    }
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(TextFilePick, PickDrawsOnceAndOnlyWhenItCanReadTheFile) {
    dir.write("s.txt", "a\nb\nc\n");
    text_filest file;
    file.path = "s.txt";
    text_file_count_lines(file);

    random_seed_from_clock(99);
    text_info_element_list out;
    text_file_pick_line(file, out);
    uint32_t after_pick = random_next();

    random_seed_from_clock(99);
    random_below(3);
    EXPECT_EQ(random_next(), after_pick);

    // No lines counted, or a file gone since: no draw, empty list.
    text_filest missing;
    missing.path = "gone.txt";
    missing.line_count = 4;
    random_seed_from_clock(99);
    out.push_back(std::make_unique<text_info_element_stringst>("stale"));
    text_file_pick_line(missing, out);
    EXPECT_TRUE(out.empty());
    random_seed_from_clock(99);
    uint32_t first = random_next();
    random_seed_from_clock(99);
    text_filest empty;
    empty.path = "s.txt";
    text_file_pick_line(empty, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(random_next(), first);
}

TEST_F(TextFilePick, ShrunkFileGivesEmptyList) {
    dir.write("s.txt", "a\n");
    text_filest file;
    file.path = "s.txt";
    file.line_count = 50; // counted when the file was longer
    for (int i = 0; i < 20; ++i) {
        text_info_element_list out;
        text_file_pick_line(file, out);
        EXPECT_TRUE(out.empty() || out[0]->get_string() == "a");
    }
}

TEST_F(TextFilePick, MissingFileIsLoggedAndCountsNothing) {
    text_filest file;
    file.path = "data/speech/nowhere.txt";
    text_file_count_lines(file);
    EXPECT_EQ(file.line_count, 0);
    EXPECT_NE(dir.read("errorlog.txt").find("Error Initializing Text: data/speech/nowhere.txt"), std::string::npos);
}

TEST(SpeechFiles, RegistryHasEveryIdOnce) {
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (const speech_file_namest &f : speech_file_names) {
        ids.insert(f.id);
        names.insert(f.name);
    }
    EXPECT_EQ(ids.size(), 63u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 62);
    EXPECT_EQ(names.size(), 63u);
    EXPECT_STREQ(speech_file_names[7].name, "greet_reply_after_hero.txt");
    EXPECT_EQ(speech_file_names[7].id, 59);
}

// Our shipped speech files: all present, every line real, none starting with
// the separator (which would turn the first field into a number).
TEST(SpeechFiles, ShippedFilesLoadCleanly) {
    const std::string folder = std::string(KV_SOURCE_DIR) + "/data/speech/";
    text_file_list files;
    ScopedWorkDir dir; // any error line would land here
    register_speech_files(files, folder);
    ASSERT_EQ(files.size(), 63u);
    EXPECT_EQ(dir.read("errorlog.txt"), "");
    random_seed_from_clock(1);
    for (const auto &f : files) {
        EXPECT_GE(f->line_count, 3) << f->path;
        std::ifstream in(f->path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            EXPECT_FALSE(line.empty()) << f->path << " has a blank line";
            EXPECT_NE(line.front(), '@') << f->path;
            EXPECT_EQ(line.find('\r'), std::string::npos) << f->path;
        }
        text_info_element_list out;
        text_file_pick_line(*f, out);
        ASSERT_FALSE(out.empty()) << f->path;
        EXPECT_FALSE(out[0]->get_string().empty()) << f->path;
    }
}

struct wrap_case {
    const char *text;
    int32_t width;
    std::vector<std::string> lines;
};

TEST(WordWrap, Table) {
    const wrap_case cases[] = {
        {"ab hello world", 5, {"ab ", "hell ", "o ", "world"}},
        {"I hello world", 6, {"I ", "hello ", "world"}},
        {"abcdefghijkl", 5, {"abcd ", "efgh ", "ijkl"}},
        {"", 5, {}},
        {"short", 10, {"short"}},
        {"exact", 5, {"exact"}},
        {"one two", 7, {"one two"}},
        {"one   two", 4, {"one ", "two"}}, // the blanks after a break are dropped
        {"a b", 1, {"a", "b"}},            // too narrow to split words: one character a line
        {"ab", 0, {"a", "b"}},
        {"  lead", 4, {"  ", "lead"}},
    };
    for (const wrap_case &c : cases) {
        std::vector<std::string> out;
        word_wrap_string(out, c.text, c.width);
        EXPECT_EQ(out, c.lines) << "text \"" << c.text << "\" width " << c.width;
        for (const std::string &line : out)
            EXPECT_LE(int32_t(line.size()), std::max(c.width, 1));
    }
}

TEST(WordWrap, AppendsWithoutEmptying) {
    std::vector<std::string> out = {"kept"};
    word_wrap_string(out, "more text", 20);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "more text"}));
}

TEST(WordWrap, ListIsOneContinuousText) {
    std::vector<std::string> out;
    word_wrap_lines(out, {"ab he", "llo world"}, 5);
    EXPECT_EQ(out, (std::vector<std::string>{"ab ", "hell ", "o ", "world"}));
}

} // namespace
