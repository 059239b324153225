#include "raws/loader/raw_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/logs.h"
#include "history/entity_raw.h"
#include "items/defs/itemdef.h"
#include "jobs/reaction_raw.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/loader/raw_lint.h"
#include "raws/plants/plant_raw.h"
#include "support/scripted_answers.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

std::vector<std::string> raw_loader_test_fatal_texts;
void raw_loader_test_record_fatal(const std::string &text) {
    raw_loader_test_fatal_texts.push_back(text);
}

const std::string raw_loader_test_header_a = "*** Error(s) found in the file \"raw/objects/inorganic_a.txt\"\r\n";

class RawLoader : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear_world_and_raws();
        world.raw_load_stage = 0;
        world.raw_load_lists_done = 0;
        raw_loader_test_fatal_texts.clear();
        old_handler_ = set_raw_fatal_error_handler(raw_loader_test_record_fatal);
        raw_lint_line_numbers = false;
    }
    void TearDown() override {
        set_raw_fatal_error_handler(old_handler_);
        raw_lint_line_numbers = false;
        world.clear_world_and_raws();
        world.raw_file_names.clear();
        world.raw_file_cursor = 0;
    }

    void write_books(const std::string &root = "raw/") {
        for (const char *name : raw_book_text_files)
            dir.write(root + name, "text\n");
    }

    // Steps until the load is done; the number of calls.
    int32_t load(const std::string &root = "raw/") {
        world.raw_load_stage = 0;
        world.raw_load_lists_done = 0;
        int32_t calls = 0;
        while (world.raw_load_stage != raw_load_stage_done && calls < 10000) {
            world.load_raw_files(root);
            ++calls;
        }
        return calls;
    }

    // The error log after loading one inorganic file with these contents.
    std::string log_of_inorganic_file(const std::string &contents) {
        write_books();
        dir.write("raw/objects/inorganic_a.txt", contents);
        load();
        return dir.read("errorlog.txt");
    }

    ScopedWorkDir dir;
    raw_fatal_error_handler old_handler_ = nullptr;
};

TEST_F(RawLoader, EmptyObjectFolderEndsAtStage18After18Calls) {
    write_books();
    for (int32_t call = 1; call <= 17; ++call) {
        world.load_raw_files("raw/");
        EXPECT_EQ(world.raw_load_stage, call) << call;
        EXPECT_EQ(world.raw_load_lists_done, call) << call;
    }
    world.load_raw_files("raw/");
    EXPECT_EQ(world.raw_load_stage, 18);
    EXPECT_EQ(world.raw_load_lists_done, 18);
    world.load_raw_files("raw/"); // done: nothing more happens
    EXPECT_EQ(world.raw_load_stage, 18);
    EXPECT_EQ(world.raw_load_lists_done, 18);
    EXPECT_TRUE(world.raws.inorganics.empty());
    EXPECT_TRUE(raw_loader_test_fatal_texts.empty());
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(RawLoader, EachFileTakesOneCallAndDefinitionsFollowTheSortedListing) {
    write_books();
    dir.write("raw/objects/inorganic_b.txt", "inorganic_b\n[OBJECT:INORGANIC]\n[INORGANIC:B1]\n");
    dir.write("raw/objects/inorganic_a.txt", "inorganic_a\n[OBJECT:INORGANIC][INORGANIC:A1][INORGANIC:A2]\n");
    dir.write("raw/objects/plant_x.txt", "plant_x\n[OBJECT:PLANT]\n[PLANT:P]\n");
    dir.write("raw/objects/entity_x.txt", "entity_x\n[OBJECT:ENTITY]\n[ENTITY:E]\n");
    dir.write("raw/objects/reaction_x.txt", "reaction_x\n[OBJECT:REACTION]\n[REACTION:R]\n");
    dir.write("raw/objects/item_x.txt", "item_x\n[OBJECT:ITEM]\n[ITEM_WEAPON:W]\n");
    // Not an object file of any group, and the text folder's files.
    dir.write("raw/objects/notes.txt", "notes\n[OBJECT:INORGANIC]\n[INORGANIC:NOT_READ]\n");
    EXPECT_EQ(load(), 18 + 6);
    EXPECT_EQ(world.raw_load_lists_done, 18);
    ASSERT_EQ(world.raws.inorganics.size(), 3u);
    EXPECT_EQ(world.raws.inorganics[0]->id, "A1");
    EXPECT_EQ(world.raws.inorganics[1]->id, "A2");
    EXPECT_EQ(world.raws.inorganics[2]->id, "B1");
    ASSERT_EQ(world.raws.plants.size(), 1u);
    ASSERT_EQ(world.raws.entities.size(), 1u);
    ASSERT_EQ(world.raws.reactions.size(), 1u);
    ASSERT_EQ(world.raws.itemdefs->all.size(), 1u);
    EXPECT_EQ(world.raws.itemdefs->all[0]->get_type(), itemdef_kind_weapon);
    EXPECT_EQ(dir.read("errorlog.txt"), "");

    // A new load starts from an empty store.
    EXPECT_EQ(load(), 18 + 6);
    EXPECT_EQ(world.raws.inorganics.size(), 3u);
}

TEST_F(RawLoader, MissingBookTextFileIsFatalNamingTheFirstOneMissing) {
    dir.write("raw/objects/text/book_instruction.txt", "text\n");
    dir.write("raw/objects/inorganic_a.txt", "inorganic_a\n[OBJECT:INORGANIC]\n[INORGANIC:A]\n");
    world.raws.plants.push_back(std::make_unique<plant_rawst>());
    world.load_raw_files("raw/");
    ASSERT_EQ(raw_loader_test_fatal_texts.size(), 1u);
    EXPECT_EQ(raw_loader_test_fatal_texts[0], "raw/objects/text/book_art.txt NOT FOUND");
    EXPECT_EQ(dir.read("errorlog.txt"), "raw/objects/text/book_art.txt NOT FOUND\r\n");
    // Only a returning handler gets here: the load has ended with nothing loaded.
    EXPECT_EQ(world.raw_load_stage, 18);
    EXPECT_TRUE(world.raws.plants.empty());
    EXPECT_TRUE(world.raws.inorganics.empty());
}

TEST_F(RawLoader, EveryBookTextFileIsChecked) {
    for (const char *missing : raw_book_text_files) {
        ScopedWorkDir inner;
        for (const char *name : raw_book_text_files)
            if (name != missing)
                inner.write(std::string("save/raw/") + name, "text\n");
        raw_loader_test_fatal_texts.clear();
        world.raw_load_stage = 0;
        world.load_raw_files("save/raw/");
        ASSERT_EQ(raw_loader_test_fatal_texts.size(), 1u) << missing;
        EXPECT_EQ(raw_loader_test_fatal_texts[0], std::string("save/raw/") + missing + " NOT FOUND");
    }
}

TEST(RawLoaderDeathTest, MissingBookArtShowsTheFatalBoxAndExitsWithOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedWorkDir dir;
    dir.write("raw/objects/text/book_instruction.txt", "text\n");
    ScopedAnswers answers("ok");
    EXPECT_EXIT(
        {
            set_raw_fatal_error_handler(nullptr);
            world.raw_load_stage = 0;
            world.load_raw_files("raw/");
        },
        ::testing::ExitedWithCode(1), "\\[FATAL ERROR\\] raw/objects/text/book_art.txt NOT FOUND\n");
}

// The object dispatcher's cases, each on one inorganic file.
struct RawDispatchCase {
    const char *name;
    const char *contents;
    size_t loaded;
};

class RawDispatch : public RawLoader, public ::testing::WithParamInterface<RawDispatchCase> {};

TEST_P(RawDispatch, LoadsOnlyWhereTheHeaderStandsAfterTheNameLine) {
    write_books();
    dir.write("raw/objects/inorganic_a.txt", GetParam().contents);
    load();
    EXPECT_EQ(world.raws.inorganics.size(), GetParam().loaded);
    // A file read twice would log its objects as duplicates.
    EXPECT_EQ(dir.read("errorlog.txt").find("Duplicate"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawDispatch,
    ::testing::Values(
        RawDispatchCase{"HeaderOnlyOnTheNameLine", "[OBJECT:INORGANIC]\n[INORGANIC:A]\n", 0},
        RawDispatchCase{"BlankLinesBeforeTheNameLineAreDropped", "\n\n  \n[OBJECT:INORGANIC]\n[INORGANIC:A]\n", 0},
        RawDispatchCase{"OnlyAnotherKind", "name\n[OBJECT:BODY]\n[INORGANIC:A]\n", 0},
        RawDispatchCase{"OtherKindThenOwnKindOnOneLine", "name\n[OBJECT:ITEM][OBJECT:INORGANIC]\n[INORGANIC:A]\n", 1},
        RawDispatchCase{"TwoHeadersOfItsOwnKind", "name\n[OBJECT:INORGANIC]\n[INORGANIC:A]\n[OBJECT:INORGANIC]\n", 1},
        RawDispatchCase{"CommentsAroundTheHeader", "name\nstone [OBJECT:INORGANIC] here\n[INORGANIC:A]\n", 1},
        RawDispatchCase{"HeaderCaseMatters", "name\n[object:INORGANIC]\n[OBJECT:inorganic]\n[INORGANIC:A]\n", 0},
        RawDispatchCase{"ObjectAtLineEnd", "name\n[OBJECT\n[OBJECT:\n[OBJECT:INORGANIC]\n[INORGANIC:A]\n", 1},
        RawDispatchCase{"EmptyFile", "", 0}, RawDispatchCase{"NameLineOnly", "name\n", 0}),
    [](const ::testing::TestParamInfo<RawDispatchCase> &info) { return std::string(info.param.name); });

// Files of the groups whose parsers others own: skipped with one line when
// their header is not after the name line.
TEST_F(RawLoader, SkippedFilesOfOtherGroups) {
    struct Case {
        const char *file;
        const char *contents;
        const char *line;
    };
    for (const Case &c : {Case{"creature_x.txt", "creature_x\n[OBJECT:BODY]\n[CREATURE:X]\n",
                               "No [OBJECT:CREATURE] header, only [OBJECT:BODY]"},
                          Case{"language_x.txt", "[OBJECT:LANGUAGE]\n[WORD:X]\n",
                               "No [OBJECT:LANGUAGE] header after the first line, which is not read for tokens"}}) {
        ScopedWorkDir inner;
        for (const char *name : raw_book_text_files)
            inner.write(std::string("raw/") + name, "text\n");
        inner.write(std::string("raw/objects/") + c.file, c.contents);
        EXPECT_EQ(load(), 19);
        EXPECT_EQ(inner.read("errorlog.txt"),
                  std::string("*** Error(s) found in the file \"raw/objects/") + c.file + "\"\r\n" + c.line + "\r\n");
    }
}

// Each bad file gives one line under its header; with the lint switch the line
// says where, counting the blank lines above it.
struct RawBadFileCase {
    const char *name;
    const char *contents;
    const char *line;      // without the switch ("" for none)
    const char *lint_line; // with it
};

class RawBadFile : public RawLoader, public ::testing::WithParamInterface<RawBadFileCase> {};

TEST_P(RawBadFile, OneLineUnderTheFileHeader) {
    const RawBadFileCase &c = GetParam();
    const std::string plain = log_of_inorganic_file(c.contents);
    EXPECT_EQ(plain, *c.line ? raw_loader_test_header_a + c.line + "\r\n" : std::string());

    errorlog_pending_header.clear();
    dir.write("errorlog.txt", "");
    raw_lint_line_numbers = true;
    load();
    EXPECT_EQ(dir.read("errorlog.txt"), raw_loader_test_header_a + c.lint_line + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawBadFile,
    ::testing::Values(
        RawBadFileCase{"NoHeader", "name\n\n[INORGANIC:A]\n", "No [OBJECT:INORGANIC] header",
                       "No [OBJECT:INORGANIC] header"},
        RawBadFileCase{"OtherKind", "name\n\n\n[OBJECT:PLANT]\n[PLANT:A]\n",
                       "No [OBJECT:INORGANIC] header, only [OBJECT:PLANT]",
                       "No [OBJECT:INORGANIC] header, only [OBJECT:PLANT] (line 4)"},
        RawBadFileCase{"OnTheNameLine", "\n[OBJECT:INORGANIC]\n\n[INORGANIC:A]\n",
                       "No [OBJECT:INORGANIC] header after the first line, which is not read for tokens",
                       "No [OBJECT:INORGANIC] header after the first line, which is not read for tokens (line 2)"},
        RawBadFileCase{"HeaderWithoutId", "name\n[OBJECT:INORGANIC]\n\n\n[INORGANIC:]\n[IS_STONE]\n",
                       "Object header without an id: INORGANIC", "Object header without an id: INORGANIC (line 5)"},
        RawBadFileCase{"HeaderWithoutSeparator", "name\n[OBJECT:INORGANIC]\n\n[INORGANIC]\n",
                       "Object header without an id: INORGANIC", "Object header without an id: INORGANIC (line 4)"},
        RawBadFileCase{"RepeatedToken", "name\n[OBJECT:INORGANIC]\n[INORGANIC:A]\n\n[INORGANIC:A]\n",
                       "Duplicate Object: inorganic A", "Duplicate Object: inorganic A (line 5)"},
        RawBadFileCase{"TokenNotClosed", "name\n[OBJECT:INORGANIC]\n[INORGANIC:A]\n\n\n[IS_STONE\n", "",
                       "Token not closed by \"]\": [IS_STONE (line 6)"},
        RawBadFileCase{"TokenBeforeTheFirstObject", "name\n[OBJECT:INORGANIC]\n\n[IS_STONE]\n[INORGANIC:A]\n", "",
                       "Token before the first object: IS_STONE (line 4)"}),
    [](const ::testing::TestParamInfo<RawBadFileCase> &info) { return std::string(info.param.name); });

TEST_F(RawLoader, HeaderWithoutIdLeavesNothingCurrent) {
    log_of_inorganic_file("name\n[OBJECT:INORGANIC]\n[INORGANIC:A][IS_STONE]\n[INORGANIC:][IS_METAL]\n[INORGANIC:B]"
                          "[IS_GEM]\n");
    ASSERT_EQ(world.raws.inorganics.size(), 2u);
    EXPECT_EQ(world.raws.inorganics[0]->raw_lines, std::vector<std::string>{"[IS_STONE]"});
    EXPECT_EQ(world.raws.inorganics[1]->raw_lines, std::vector<std::string>{"[IS_GEM]"});
}

TEST_F(RawLoader, UnreadableFileGivesOneLine) {
    world.raw_file_names = {"inorganic_gone.txt"};
    world.raw_file_cursor = 0;
    raw_lint_line_numbers = true;
    load_raw_file("raw/", raw_file_groups()[5]);
    EXPECT_EQ(world.raw_file_cursor, 1);
    EXPECT_EQ(dir.read("errorlog.txt"), "*** Error(s) found in the file \"raw/objects/inorganic_gone.txt\"\r\n"
                                        "The file could not be read\r\n");
    EXPECT_TRUE(errorlog_pending_header.empty());
    EXPECT_TRUE(raw_current_line_numbers.empty());
}

TEST_F(RawLoader, PathsLongerThan399CharactersAreRefused) {
    // root + "objects/" + name: 399 characters are read, 400 refused.
    const std::string name = "inorganic_a.txt";
    // Folder names stay below the file system's limit of 255.
    const auto root_of = [](size_t length) {
        return "raw/" + std::string(200, 'd') + "/" + std::string(length - 4 - 201 - 1, 'e') + "/";
    };
    const std::string fits = root_of(399 - 8 - name.size());
    ASSERT_EQ((fits + "objects/" + name).size(), 399u);
    dir.write(fits + "objects/" + name, "name\n[OBJECT:INORGANIC]\n[INORGANIC:A]\n");
    world.raw_file_names = {name};
    world.raw_file_cursor = 0;
    load_raw_file(fits, raw_file_groups()[5]);
    EXPECT_EQ(world.raws.inorganics.size(), 1u);
    EXPECT_EQ(dir.read("errorlog.txt"), "");

    const std::string too_long = root_of(400 - 8 - name.size());
    dir.write(too_long + "objects/" + name, "name\n[OBJECT:INORGANIC]\n[INORGANIC:B]\n");
    world.raw_file_names = {name};
    world.raw_file_cursor = 0;
    load_raw_file(too_long, raw_file_groups()[5]);
    EXPECT_EQ(world.raw_file_cursor, 1);
    EXPECT_EQ(world.raws.inorganics.size(), 1u);
    EXPECT_EQ(dir.read("errorlog.txt"), "*** Error(s) found in the file \"" + too_long + "objects/" + name +
                                            "\"\r\nPath longer than 399 characters, file not read\r\n");
}

TEST_F(RawLoader, CarriageReturnLineEnds) {
    // CR LF ends read as lines; a lone CR does not end a line, so the whole
    // file is its name line.
    write_books();
    dir.write("raw/objects/inorganic_a.txt", "name\r\n\r\n[OBJECT:INORGANIC]\r\n[INORGANIC:A]\r\n");
    dir.write("raw/objects/inorganic_b.txt", "name\r[OBJECT:INORGANIC]\r[INORGANIC:B]\r");
    raw_lint_line_numbers = true;
    load();
    ASSERT_EQ(world.raws.inorganics.size(), 1u);
    EXPECT_EQ(world.raws.inorganics[0]->id, "A");
    EXPECT_EQ(dir.read("errorlog.txt"),
              "*** Error(s) found in the file \"raw/objects/inorganic_b.txt\"\r\n"
              "No [OBJECT:INORGANIC] header after the first line, which is not read for tokens (line 1)\r\n");
}

TEST_F(RawLoader, ClearWorldAndRawsEmptiesEveryList) {
    raw_storest &r = world.raws;
    r.inorganics.push_back(std::make_unique<inorganic_rawst>());
    r.plants.push_back(std::make_unique<plant_rawst>());
    r.entities.push_back(std::make_unique<entity_rawst>());
    r.reactions.push_back(std::make_unique<reaction_rawst>());
    r.itemdefs->create(itemdef_kind_weapon);
    r.itemdefs->create(itemdef_kind_tool)->finalize_raws();
    r.creatures.all.push_back(std::make_unique<creature_rawst>());
    world.generation_records.push_back(std::make_unique<raw_generation_recordst>());
    world.clear_world_and_raws();
    EXPECT_TRUE(r.inorganics.empty());
    EXPECT_TRUE(r.plants.empty());
    EXPECT_TRUE(r.entities.empty());
    EXPECT_TRUE(r.reactions.empty());
    EXPECT_TRUE(r.itemdefs->all.empty());
    EXPECT_TRUE(r.creatures.all.empty());
    EXPECT_TRUE(world.generation_records.empty());
}

TEST_F(RawLoader, ListRawFilesStartsAfreshWithPlainFilesOnly) {
    dir.write("raw/objects/inorganic_b.txt", "x");
    dir.write("raw/objects/Inorganic_A.TXT", "x");
    dir.write("raw/objects/inorganic_dir.txt/inner.txt", "x");
    world.raw_file_names = {"stale"};
    world.raw_file_cursor = 5;
    world.list_raw_files("raw/objects/inorganic_*.txt");
    EXPECT_EQ(world.raw_file_names, (std::vector<std::string>{"Inorganic_A.TXT", "inorganic_b.txt"}));
    EXPECT_EQ(world.raw_file_cursor, 0);
}

} // namespace
