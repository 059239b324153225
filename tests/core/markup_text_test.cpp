#include "core/markup_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/key_binding.h"
#include "platform/screen_state.h"
#include "support/temp_dir.h"

namespace {

// Formats the given source lines (an empty first line is put in front) for a
// grid of `columns`.
markup_documentst format(const std::vector<std::string> &source, int32_t columns = 80) {
    markup_documentst doc;
    doc.source_lines.push_back("never shown");
    doc.source_lines.insert(doc.source_lines.end(), source.begin(), source.end());
    format_markup_text(doc, columns);
    return doc;
}

std::vector<std::string> texts(const markup_documentst &doc) {
    std::vector<std::string> out;
    for (const auto &line : doc.lines)
        out.push_back(line->text);
    return out;
}

std::string colours(const std::string &bytes) {
    std::string out;
    for (char c : bytes)
        out += std::to_string(static_cast<uint8_t>(c)) + " ";
    return out;
}

struct layout_case {
    const char *name;
    std::vector<std::string> source;
    int32_t columns;
    std::vector<std::string> expected;
    std::string colour_bytes = {}; // colours() of the first line; not checked when empty
};

const layout_case layout_cases[] = {
    {"doubled brackets", {"a [[b]] c"}, 80, {"a [b] c"}},
    {"forced blank stays inside the word", {"a[  b"}, 80, {"a  b"}},
    {"forced punctuation", {"x[.[:[?[!y"}, 80, {"x.:?!y"}},
    {"lone closing bracket is dropped", {"a]b"}, 80, {"ab"}},
    {"source line ends end words", {"one", "two"}, 80, {"one two"}},
    {"empty source lines do not break", {"one", "", "two"}, 80, {"one two"}},
    {"short paragraph is not justified", {"short text[R]next"}, 80, {"short text", "next"}},
    // W = 20: broken lines are padded to W at gaps drawn from a fixed seed; the last line is not.
    {"broken lines are justified",
     {"the quick brown fox jumps over the lazy dog"},
     24,
     {"the quick brown  fox", "jumps over the  lazy", "dog"}},
    {"justification pads by several blanks",
     {"the quick brown fox jumpsandjumps"},
     34,
     {"the     quick     brown    fox", "jumpsandjumps"}},
    // [P]'s four blanks count while filling, then go when the line is completed.
    {"paragraph indent", {"[P]aaaa bbbb cccc dddd"}, 4 + 16, {"aaaa        bbbb", "cccc dddd"}},
    {"tag at line end keeps the word open", {"foo[C:2:0:0]", "bar"}, 80, {"foobar"}},
    {"CHAR at line end ends the word", {"foo[CHAR:65]", "bar"}, 80, {"fooA bar"}},
    {"doubled bracket at line end ends the word", {"foo]]", "bar"}, 80, {"foo] bar"}},
    {"CHAR by code and by letter", {"[CHAR:65][CHAR:~x]"}, 80, {"Ax"}},
    {"unknown tag: its field reads as text", {"[FOO:bar]baz"}, 80, {"barbaz"}},
    {"tag without its field is dropped", {"abc [CHAR:6"}, 80, {"abc"}},
    {"field running to the line end is dropped", {"abc [C:1:2"}, 80, {"abc"}},
    {"bracket as last character ends the word", {"abc[", "def"}, 80, {"abc def"}},
    {"breaks", {"a[R]b[B]c[P]d"}, 80, {"a", "b", "", "c", "d"}},
    {"unknown key token adds nothing", {"press [IKEY:NO_SUCH_KEY]now"}, 80, {"press now"}},
    // A word wider than the line is cut into full lines instead of running off the screen.
    {"over-long word is cut",
     {"ab " + std::string(25, 'x') + " cd"},
     14,
     {"ab", std::string(10, 'x'), std::string(10, 'x'), "xxxxx cd"}},
    // [C:fg:bg:bright] gives fg + 8 x bg, plus 64 when bright.
    {"colour in range", {"[C:3:0:0]a"}, 80, {"a"}, "3 "},
    {"colour with a background", {"[C:5:2:0]a"}, 80, {"a"}, "21 "},
    {"bright colour", {"[C:7:7:1]a"}, 80, {"a"}, "127 "},
    {"black on black", {"[C:0:0:0]a"}, 80, {"a"}, "0 "},
    // Numbers out of range keep their low three bits and any brightness counts
    // as 1: a colour past 7 would index beyond the palette and a brightness of
    // 254 or 255 would mark a TrueType tile.
    {"foreground past the palette", {"[C:9:0:0]a"}, 80, {"a"}, "1 "},
    {"background past the palette", {"[C:2:8:0]a"}, 80, {"a"}, "2 "},
    {"brightness 255 is bright", {"[C:1:0:255]a"}, 80, {"a"}, "65 "},
    {"negative numbers", {"[C:-1:-1:-1]a"}, 80, {"a"}, "127 "},
    {"numbers that are not numbers", {"[C:x:y:z]a"}, 80, {"a"}, "0 "},
};

void PrintTo(const layout_case &c, std::ostream *os) {
    *os << c.name;
}

class MarkupLayout : public ::testing::TestWithParam<layout_case> {};

TEST_P(MarkupLayout, GivesTheExpectedLines) {
    const layout_case &c = GetParam();
    markup_documentst doc = format(c.source, c.columns);
    EXPECT_EQ(texts(doc), c.expected);
    EXPECT_EQ(doc.links.size(), doc.lines.size());
    for (const auto &line : doc.lines)
        EXPECT_EQ(line->text.size(), line->colors.size());
    if (!c.colour_bytes.empty() && !doc.lines.empty()) {
        EXPECT_EQ(colours(doc.lines[0]->colors), c.colour_bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkupLayout, ::testing::ValuesIn(layout_cases),
                         [](const ::testing::TestParamInfo<layout_case> &info) {
                             std::string name;
                             for (const char *p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(MarkupText, TwoRunsJustifyAlike) {
    std::vector<std::string> source{"Lorem words of our own, set long enough to wrap over several lines of a narrow "
                                    "window, so that many gaps are drawn and filled."};
    markup_documentst a = format(source, 30);
    markup_documentst b = format(source, 30);
    EXPECT_EQ(texts(a), texts(b));
    ASSERT_GT(a.lines.size(), 2u);
    for (size_t i = 0; i + 1 < a.lines.size(); ++i)
        EXPECT_EQ(a.lines[i]->text.size(), 26u) << a.lines[i]->text;
}

TEST(MarkupText, ColourChangeInsideAWord) {
    markup_documentst doc = format({"ab[C:4:0:1]cd ef"});
    ASSERT_EQ(texts(doc), std::vector<std::string>{"abcd ef"});
    // The blank before "ef" takes the colour current when the word was placed.
    EXPECT_EQ(colours(doc.lines[0]->colors), "7 7 68 68 68 68 68 ");
    EXPECT_EQ(screen_state.fg, 4);
    EXPECT_EQ(screen_state.bright, 1);
}

TEST(MarkupText, ZeroCharacterAndBlackOnBlackAreKept) {
    markup_documentst doc = format({"a[C:0:0:0]b[CHAR:0]c"});
    ASSERT_EQ(doc.lines.size(), 1u);
    EXPECT_EQ(doc.lines[0]->text, std::string("ab\0c", 4));
    EXPECT_EQ(colours(doc.lines[0]->colors), "7 0 0 0 ");
}

TEST(MarkupText, OutOfRangeColourNumbersStayInTheirField) {
    markup_documentst doc = format({"[C:9:10:5]x"});
    EXPECT_EQ(colours(doc.lines[0]->colors), std::to_string(markup_colour(1, 2, 1)) + " ");
}

TEST(MarkupText, ChoicesSectionsAndBlankLines) {
    markup_documentst doc = format({"Pick one:[CHOICE]Yes, gladly.[CHOICE]No.[/CHOICE][PAUSE]Later[B]end"});
    ASSERT_EQ(texts(doc), (std::vector<std::string>{"Pick one:", "Yes, gladly.", "No.", "Later", "", "end"}));
    const int32_t choice[] = {-1, 0, 1, -1, -1, -1};
    const int32_t section[] = {0, 0, 0, 1, 1, 1};
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        EXPECT_EQ(doc.lines[i]->choice, choice[i]) << i;
        EXPECT_EQ(doc.lines[i]->section, section[i]) << i;
    }
}

TEST(MarkupText, WrappedLinkIsALinkOnlyOnItsFirstLine) {
    markup_documentst doc = format({"See [LINK:data/help/general]the general help page for more[/LINK] done"}, 4 + 20);
    ASSERT_EQ(texts(doc), (std::vector<std::string>{"See", "the   general   help", "page for more", "done"}));
    EXPECT_EQ(doc.links, (std::vector<std::string>{"", "data/help/general", "", ""}));
    EXPECT_EQ(doc.lines[1]->flags & TEXTVIEWER_LINE_LINK, TEXTVIEWER_LINE_LINK);
    EXPECT_EQ(doc.lines[2]->flags & TEXTVIEWER_LINE_LINK, 0);
    // Both link lines keep the link colour; the colour returns after the link.
    EXPECT_EQ(static_cast<uint8_t>(doc.lines[2]->colors[0]), 3);
    EXPECT_EQ(static_cast<uint8_t>(doc.lines[3]->colors[0]), 7);
}

TEST(MarkupText, TitleGoesToTheTitleBar) {
    markup_documentst doc = format({"[C:2:0:0][TITLE]Hello there[/TITLE]Body"});
    EXPECT_EQ(doc.title, "  Hello there  ");
    EXPECT_EQ(doc.title_colors, std::string(15, static_cast<char>(56)));
    ASSERT_EQ(texts(doc), std::vector<std::string>{"Body"});
    EXPECT_EQ(static_cast<uint8_t>(doc.lines[0]->colors[0]), 2);
}

TEST(MarkupText, LocxSharesARowAndTheLastLineNever) {
    markup_documentst doc = format({"Name[LOCX:20]Value[LOCX:40]More"});
    ASSERT_EQ(texts(doc), (std::vector<std::string>{"Name", "Value", "More"}));
    EXPECT_EQ(doc.lines[0]->flags, TEXTVIEWER_LINE_SHARES_ROW);
    EXPECT_EQ(doc.lines[1]->flags, TEXTVIEWER_LINE_SHARES_ROW);
    EXPECT_EQ(doc.lines[2]->flags, 0);
    EXPECT_EQ(doc.lines[0]->x_offset, 0);
    EXPECT_EQ(doc.lines[1]->x_offset, 20);
    EXPECT_EQ(doc.lines[2]->x_offset, 40);
}

TEST(MarkupText, HelpTagSetsTheTopic) {
    markup_documentst doc = format({"[HELP:adventure]text"});
    EXPECT_EQ(doc.help_topic, "adventure");
}

TEST(MarkupText, KeyNameInTheHighlightColour) {
    ScopedWorkDir dir;
    interface_key_table_init();
    key_binding_text_add(interface_key::HELP, "F1");
    markup_documentst doc = format({"Press [IKEY:HELP] now"});
    ASSERT_EQ(texts(doc), std::vector<std::string>{"Press F1 now"});
    EXPECT_EQ(colours(doc.lines[0]->colors), "7 7 7 7 7 7 66 66 7 7 7 7 ");
}

TEST(MarkupText, ScriptVariablesGoThroughTheHooks) {
    markup_script_hooksst saved = markup_script_hooks;
    markup_script_hooks.append_text = [](const dipscript_contextst &, std::string &out, const std::string &form,
                                         const std::string &scope,
                                         const std::string &name) { out += form + "/" + scope + "/" + name; };
    markup_script_hooks.apply_colour = [](const dipscript_contextst &, const std::string &, const std::string &) {
        screen_state.fg = 5;
        screen_state.bg = 0;
        screen_state.bright = 1;
        return true;
    };
    markup_documentst doc = format({"[C:VAR:DIPSCRIPT:unit]<[VAR:NAME:MEETING:x]>"});
    markup_script_hooks = saved;
    ASSERT_EQ(texts(doc), std::vector<std::string>{"<NAME/MEETING/x>"});
    EXPECT_EQ(static_cast<uint8_t>(doc.lines[0]->colors[0]), markup_colour(5, 0, 1));
}

TEST(MarkupText, HostileMarkupNeverHangs) {
    // Only brackets, separators and very long runs: must finish with sane lines.
    std::vector<std::string> source{std::string(5000, '['),
                                    std::string(3000, ':') + "]",
                                    "[P][P][P][B][LOCX:-5]",
                                    std::string(9000, 'w'),
                                    "[C:",
                                    "[LINK:",
                                    "[/LINK][/TITLE][TITLE]"};
    markup_documentst doc = format(source, 10);
    for (const auto &line : doc.lines)
        EXPECT_LE(line->text.size(), 7u);
    EXPECT_EQ(doc.links.size(), doc.lines.size());
}

} // namespace
