#include "core/folders.h"

#include "platform/dinit_options.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

struct wildcard_case {
    const char *pattern;
    const char *name;
    bool matches;
};

const wildcard_case wildcard_cases[] = {
    {"*.*", "world.dat", true},
    {"*.*", "raw", true}, // no dot at all still matches
    {"*.*", ".hidden", true},
    {"*.*", "", false},
    {"*", "anything.at.all", true},
    {"*.dat", "world.dat", true},
    {"*.dat", "WORLD.DAT", true}, // letter case never matters
    {"*.DAT", "unit-0.dat", true},
    {"*.dat", "world.sav", false},
    {"*.dat", "world.dat.partial", false},
    {"*.dat", "world", false},
    {"*.sav", "world.sav", true},
    {"graphics_*.txt", "graphics_extra.txt", true},
    {"graphics_*.txt", "Graphics_Extra.TXT", true},
    {"graphics_*.txt", "graphic_extra.txt", false},
    {"unit-?.dat", "unit-3.dat", true},
    {"unit-?.dat", "unit-12.dat", false},
    {"?", "", false},
    {"world.*", "world", true}, // a trailing ".*" also takes a name without a dot
    {"world.*", "world.sav", true},
    {"world.*", "worlds", false},
    {"*.", "raw", true}, // a trailing "." takes only names without a dot
    {"*.", "world.dat", false},
    {"a*b*c", "aXXbYYc", true},
    {"a*b*c", "aXXbYY", false},
    {"**", "x", true},
};

TEST(WildcardMatch, Table) {
    for (const wildcard_case &c : wildcard_cases)
        EXPECT_EQ(wildcard_match(c.pattern, c.name), c.matches)
            << "pattern \"" << c.pattern << "\" name \"" << c.name << "\"";
}

TEST(FolderNameOrder, SortIsCaseInsensitiveAndIndependentOfInputOrder) {
    const std::vector<std::string> expected = {"_under", "Alpha",    "alpha", "alpha2",
                                               "Beta",   "beta.txt", "gamma", "Zeta"};
    std::mt19937 gen(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> names = expected;
        std::shuffle(names.begin(), names.end(), gen);
        sort_folder_names(names);
        EXPECT_EQ(names, expected) << "round " << round;
    }
}

TEST(FolderListing, RealFolderListsSortedFilesAndFoldersApart) {
    ScopedWorkDir dir;
    for (const char *name : {"zeta.txt", "Beta.txt", "alpha.txt", "Gamma", "text", "DELTA.dat"})
        dir.write(std::string("data/f/") + name, "x");
    fs::create_directories("data/f/sub_b");
    fs::create_directories("data/f/Sub_A");

    std::vector<std::string> files = {"kept"};
    list_files("data/f/*.*", files);
    EXPECT_EQ(files,
              (std::vector<std::string>{"kept", "alpha.txt", "Beta.txt", "DELTA.dat", "Gamma", "text", "zeta.txt"}));

    std::vector<std::string> no_text;
    list_files_except_text("data/f/*.*", no_text);
    EXPECT_EQ(no_text, (std::vector<std::string>{"alpha.txt", "Beta.txt", "DELTA.dat", "Gamma", "zeta.txt"}));

    std::vector<std::string> txt;
    list_file_names("data/f/*.TXT", txt);
    EXPECT_EQ(txt, (std::vector<std::string>{"alpha.txt", "Beta.txt", "zeta.txt"}));

    std::vector<std::string> folders;
    list_folder_names("data/f/*", folders);
    EXPECT_EQ(folders, (std::vector<std::string>{"Sub_A", "sub_b"}));

    std::vector<std::string> none;
    list_files("data/missing/*.*", none);
    list_files("data/f/*.nothing", none);
    EXPECT_TRUE(none.empty());
}

TEST(FolderListing, SavedRegionsSkipOnlyExactCurrent) {
    ScopedWorkDir dir;
    for (const char *name : {"current", "Current", "region2", "region1"})
        fs::create_directories(std::string("data/save/") + name);
    dir.write("data/save/loose.txt", "x");
    std::vector<std::string> regions;
    list_saved_regions(regions);
    EXPECT_EQ(regions, (std::vector<std::string>{"Current", "region1", "region2"}));
}

TEST(FolderListing, SymlinkedFolderIsNotListed) {
    ScopedWorkDir dir;
    fs::create_directories("data/save/real");
    fs::create_directories("outside");
    fs::create_directory_symlink(fs::absolute("outside"), "data/save/link");
    std::vector<std::string> regions;
    list_saved_regions(regions);
    EXPECT_EQ(regions, (std::vector<std::string>{"real"}));
}

TEST(PlainName, RejectsNamesThatLeaveTheirFolder) {
    for (const char *bad : {"", ".", "..", "../region1", "a/b", "a\\b", "c:x", "tab\there"})
        EXPECT_FALSE(is_plain_name(bad)) << bad;
    for (const char *good : {"region1", "My World", "region1-00250-05-06", "..dots.."})
        EXPECT_TRUE(is_plain_name(good)) << good;
}

TEST(DeleteFolderFiles, KeepsSubFolders) {
    ScopedWorkDir dir;
    dir.write("data/save/current/world.sav", "s");
    dir.write("data/save/current/unit-0.dat", "u");
    dir.write("data/save/current/noext", "n");
    dir.write("data/save/current/raw/objects/creature_a.txt", "c");
    EXPECT_TRUE(delete_folder_files("data/save/current"));
    std::vector<std::string> left;
    list_files("data/save/current/*.*", left);
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(dir.read("data/save/current/raw/objects/creature_a.txt"), "c");
}

TEST(CopySaveFile, FailedCopyLeavesDestinationAlone) {
    ScopedWorkDir dir;
    dir.write("dst.dat", "old good copy");
    EXPECT_FALSE(copy_save_file("missing.dat", "dst.dat"));
    EXPECT_EQ(dir.read("dst.dat"), "old good copy");
    EXPECT_FALSE(fs::exists("dst.dat.partial"));

    std::string big(200000, 'q');
    big[12345] = '\0';
    dir.write("src.dat", big);
    EXPECT_TRUE(copy_save_file("src.dat", "dst.dat"));
    EXPECT_EQ(dir.read("dst.dat"), big);
}

TEST(CopyFolderRecursive, CopiesTheWholeTree) {
    ScopedWorkDir dir;
    dir.write("src/a.txt", "a");
    dir.write("src/objects/creature_x.txt", "cx");
    dir.write("src/objects/text/book.txt", "b");
    dir.write("src/graphics/noext", "g");
    EXPECT_TRUE(copy_folder_recursive("src", "dst"));
    EXPECT_EQ(dir.read("dst/a.txt"), "a");
    EXPECT_EQ(dir.read("dst/objects/creature_x.txt"), "cx");
    EXPECT_EQ(dir.read("dst/objects/text/book.txt"), "b");
    EXPECT_EQ(dir.read("dst/graphics/noext"), "g");
}

TEST(TextFileReadLines, TrimsTrailingBlanksAndDropsEmptyLines) {
    ScopedWorkDir dir;
    dir.write("t.txt", "A\n  \n  B  \r\n\n\tC\t\n");
    std::vector<std::string> lines = {"old"};
    text_file_read_lines(lines, "t.txt");
    EXPECT_EQ(lines, (std::vector<std::string>{"A", "  B", "\tC"}));
    text_file_read_lines(lines, "missing.txt");
    EXPECT_TRUE(lines.empty());
}

// A world folder with a good earlier save, and a working folder with a new one.
class SaveToRegion : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("data/save/region1/world.sav", "old save");
        dir.write("data/save/region1/unit-0.dat", "old units");
        dir.write("data/save/region1/site-7.dat", "old site 7");
        dir.write("data/save/region1/site-8.dat", "old site 8");
        dir.write("data/save/region1/raw/objects/a.txt", "raw a");
        dir.write("data/save/current/unit-0.dat", "new units");
        dir.write("data/save/current/art_image-0.dat", "new art");
        target.save_folder = "region1";
        target.dropped_sites = {7};
        target.calendar_year = 250;
        target.calendar_season = 1;
        target.calendar_season_step = 4000;
    }
    static bool write_sav(const std::string &path) {
        std::FILE *f = std::fopen(path.c_str(), "wb");
        if (!f)
            return false;
        std::fputs("new save", f);
        return std::fclose(f) == 0;
    }
    ScopedWorkDir dir;
    region_save_targetst target;
};

TEST_F(SaveToRegion, GameSaveMovesFilesAndEmptiesWorkingFolder) {
    dir.write("data/save/region1/world.dat", "generated world");
    ASSERT_TRUE(save_game_to_region(target, write_sav, false));
    EXPECT_EQ(dir.read("data/save/region1/world.sav"), "new save");
    EXPECT_EQ(dir.read("data/save/region1/unit-0.dat"), "new units");
    EXPECT_EQ(dir.read("data/save/region1/art_image-0.dat"), "new art");
    EXPECT_FALSE(fs::exists("data/save/region1/world.dat"));
    EXPECT_FALSE(fs::exists("data/save/region1/site-7.dat"));
    EXPECT_TRUE(fs::exists("data/save/region1/site-8.dat"));
    std::vector<std::string> left;
    list_files("data/save/current/*.*", left);
    EXPECT_TRUE(left.empty());
}

TEST_F(SaveToRegion, WorldExportKeepsWorldDatAndDropsWorldSav) {
    dir.write("data/save/current/world.dat", "new world");
    target.game_mode = 3;
    dir.write("data/save/current/raw/objects/b.txt", "raw b");
    ASSERT_TRUE(save_current_to_region(target, false));
    EXPECT_EQ(dir.read("data/save/region1/world.dat"), "new world");
    EXPECT_FALSE(fs::exists("data/save/region1/world.sav"));
    EXPECT_EQ(dir.read("data/save/region1/raw/objects/b.txt"), "raw b");
}

TEST_F(SaveToRegion, OneFailedCopyKeepsEverything) {
    // A folder where a file must go makes that one copy fail.
    fs::create_directories("data/save/region1/art_image-0.dat");
    EXPECT_FALSE(save_game_to_region(target, write_sav, true));
    // The world folder keeps its last good save untouched.
    EXPECT_EQ(dir.read("data/save/region1/site-7.dat"), "old site 7");
    EXPECT_EQ(dir.read("data/save/region1/raw/objects/a.txt"), "raw a");
    // The working folder was not emptied, so the new save can still be retried.
    EXPECT_EQ(dir.read("data/save/current/world.sav"), "new save");
    EXPECT_EQ(dir.read("data/save/current/unit-0.dat"), "new units");
    EXPECT_EQ(dir.read("data/save/current/art_image-0.dat"), "new art");
    // No backup of a failed save, and the failure is in the error log.
    EXPECT_FALSE(fs::exists("data/save/region1-00250-05-06"));
    EXPECT_NE(dir.read("errorlog.txt").find("art_image-0.dat"), std::string::npos);
}

TEST_F(SaveToRegion, MissingNewSaveNeverCostsTheOldOne) {
    dir.write("data/save/region1/world.dat", "generated world");
    EXPECT_FALSE(save_current_to_region(target, true)); // no world.sav in the working folder
    EXPECT_EQ(dir.read("data/save/region1/world.dat"), "generated world");
    EXPECT_EQ(dir.read("data/save/region1/world.sav"), "old save");
    EXPECT_EQ(dir.read("data/save/region1/site-7.dat"), "old site 7");
}

TEST_F(SaveToRegion, FailedWriterTouchesNothing) {
    EXPECT_FALSE(save_game_to_region(
        target, [](const std::string &) { return false; }, true));
    EXPECT_EQ(dir.read("data/save/region1/world.sav"), "old save");
    EXPECT_EQ(dir.read("data/save/current/unit-0.dat"), "new units");
}

TEST_F(SaveToRegion, UnsafeFolderNameIsRefused) {
    for (const char *bad : {"../escape", "..", "", "a/b"}) {
        target.save_folder = bad;
        EXPECT_FALSE(save_game_to_region(target, write_sav, true)) << bad;
    }
    EXPECT_FALSE(fs::exists("data/escape"));
    EXPECT_FALSE(fs::exists("escape"));
    EXPECT_EQ(dir.read("data/save/current/unit-0.dat"), "new units");
}

TEST_F(SaveToRegion, AdventureKindsGetTheRawFolderWhenMissing) {
    dir.write("data/save/current/raw/objects/c.txt", "raw c");
    target.save_folder = "region2";
    target.game_kind = 4;
    ASSERT_TRUE(save_game_to_region(target, write_sav, false));
    EXPECT_EQ(dir.read("data/save/region2/raw/objects/c.txt"), "raw c");
}

TEST_F(SaveToRegion, AutobackupMakesDatedCopy) {
    ASSERT_TRUE(save_game_to_region(target, write_sav, true));
    EXPECT_EQ(dir.read("data/save/region1-00250-05-06/world.sav"), "new save");
    EXPECT_EQ(dir.read("data/save/region1-00250-05-06/unit-0.dat"), "new units");
    EXPECT_EQ(dir.read("data/save/region1-00250-05-06/raw/objects/a.txt"), "raw a");
}

TEST_F(SaveToRegion, AutobackupFollowsTheOption) {
    dinit_optionsst saved = dinit_options;
    dinit_options.game_flags[0] = 0;
    ASSERT_TRUE(save_game_to_region(target, write_sav));
    EXPECT_FALSE(fs::exists("data/save/region1-00250-05-06"));
    dinit_options.game_flags[DINIT_GAME_FLAG_AUTOBACKUP / 8] |= uint8_t(1u << (DINIT_GAME_FLAG_AUTOBACKUP % 8));
    dir.write("data/save/current/unit-0.dat", "units again");
    ASSERT_TRUE(save_game_to_region(target, write_sav));
    dinit_options = saved;
    EXPECT_EQ(dir.read("data/save/region1-00250-05-06/unit-0.dat"), "units again");
}

TEST_F(SaveToRegion, BackupNameTakenByAFileGetsANumber) {
    dir.write("data/save/region1-00250-05-06", "a plain file");
    dir.write("data/save/region1-00250-05-06-1", "another");
    ASSERT_TRUE(save_game_to_region(target, write_sav, true));
    EXPECT_EQ(dir.read("data/save/region1-00250-05-06"), "a plain file");
    EXPECT_EQ(dir.read("data/save/region1-00250-05-06-2/world.sav"), "new save");
}

TEST_F(SaveToRegion, SecondBackupSameDayReplacesFirst) {
    ASSERT_TRUE(save_game_to_region(target, write_sav, true));
    dir.write("data/save/current/unit-0.dat", "newer units");
    ASSERT_TRUE(save_game_to_region(target, write_sav, true));
    EXPECT_EQ(dir.read("data/save/region1-00250-05-06/unit-0.dat"), "newer units");
}

struct backup_name_case {
    const char *folder;
    int32_t year, season, step;
    const char *expected;
};

TEST(BackupFolderName, Table) {
    const backup_name_case cases[] = {
        {"region1", 250, 1, 4000, "region1-00250-05-06"},
        {"region1", 0, 0, 0, "region1-00000-01-01"},
        {"region1", 7, 3, 3 * 3360 - 1, "region1-00007-12-28"},
        {"region1", 12, 2, -1, "region1-00012-01-01"}, // a negative step gives the first day
        {"abcdefghijklmnopqrstuvwxy", 99999, 0, 120, "abcdefghijklmnopqrst-99999-01-02"},
    };
    for (const backup_name_case &c : cases)
        EXPECT_EQ(backup_folder_name(c.folder, c.year, c.season, c.step), c.expected);
}

} // namespace
