#include "input_test_support.h"

#include "interface/interface_key.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace {

using K = interface_key;

class Macros : public InputStateTest {
protected:
    std::string quietly(const std::function<void()> &f) {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }
    ScopedWorkDir dir;
};

TEST_F(Macros, PlaybackQueuesGroupsOneDelayPerKey) {
    init_txt_options.macro_ms = 15;
    recorded_macro = {{K::CUSTOM_A}, {K::CUSTOM_B, K::CUSTOM_C}, {K::CUSTOM_D}};
    macro_play(1000);
    EXPECT_EQ(macro_end_time, 1060u);
    EXPECT_TRUE(input_get_frame_keys(999).empty());
    EXPECT_EQ(input_get_frame_keys(1000), interface_key_set{K::CUSTOM_A});
    EXPECT_TRUE(input_get_frame_keys(1014).empty());
    EXPECT_EQ(input_get_frame_keys(1015), (interface_key_set{K::CUSTOM_B, K::CUSTOM_C}));
    EXPECT_TRUE(input_get_frame_keys(1044).empty());
    EXPECT_EQ(input_get_frame_keys(1045), interface_key_set{K::CUSTOM_D});
}

TEST_F(Macros, RepeatedPlaybackQueuesBackToBack) {
    init_txt_options.macro_ms = 10;
    recorded_macro = {{K::CUSTOM_A}, {K::CUSTOM_B}};
    for (int n = 0; n < 3; ++n)
        macro_play(0);
    // Each copy starts at the previous copy's last group, in an event of its own.
    std::vector<std::pair<uint32_t, interface_key_set>> got;
    for (uint32_t t = 0; t <= 40; ++t)
        for (auto keys = input_get_frame_keys(t); !keys.empty(); keys = input_get_frame_keys(t))
            got.push_back({t, keys});
    std::vector<std::pair<uint32_t, interface_key_set>> want = {{0, {K::CUSTOM_A}},  {10, {K::CUSTOM_B}},
                                                                {10, {K::CUSTOM_A}}, {20, {K::CUSTOM_B}},
                                                                {20, {K::CUSTOM_A}}, {30, {K::CUSTOM_B}}};
    EXPECT_EQ(got, want);
}

TEST_F(Macros, FileRoundTripAndPlaysBackInOrder) {
    recorded_macro = {{K::CURSOR_UP}, {K::SELECT, K::STRING_A065}, {K::LEAVESCREEN}};
    ASSERT_TRUE(macro_store("Walk a/b"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/init/macros/Walk a_b.mak"));
    EXPECT_EQ(dir.read("data/init/macros/Walk a_b.mak"),
              "Walk a/b\n\t\tCURSOR_UP\n\tEnd of group\n\t\tSELECT\n\t\tSTRING_A065\n\tEnd of group\n"
              "\t\tLEAVESCREEN\n\tEnd of group\nEnd of macro\n");
    const macrost saved = recorded_macro;

    macro_table.clear();
    recorded_macro.clear();
    EXPECT_EQ(macro_list_files(), std::vector<std::string>{"Walk a/b"});
    macro_activate("Walk a/b");
    EXPECT_EQ(recorded_macro, saved);

    init_txt_options.macro_ms = 5;
    macro_play(0);
    std::vector<interface_key_set> played;
    for (uint32_t t = 0; t <= 100; ++t)
        for (auto keys = input_get_frame_keys(t); !keys.empty(); keys = input_get_frame_keys(t))
            played.push_back(keys);
    EXPECT_EQ(played, saved);
}

TEST_F(Macros, ReaderFormsAndMessages) {
    dir.write("data/init/macros/a.mak", "Test\n\t\tCURSOR_UP\n\t\tCURSOR_UP\n\tEnd of group\nEnd of macro\n");
    dir.write("data/init/macros/b.mak", "Compact\n\tSELECT\n\t3\tCURSOR_DOWN\n\tx\tCURSOR_DOWN\n\t2\t\n"
                                        "\n\t\tNOPE\n\tEnd of group\n\t\tHELP\nEnd of macro\n");
    std::string out = quietly([] { macro_list_files(); });
    EXPECT_EQ(macro_table.at("Test"), macrost{{K::CURSOR_UP}});
    EXPECT_EQ(macro_table.at("Compact"),
              (macrost{{K::SELECT}, {K::CURSOR_DOWN}, {K::CURSOR_DOWN}, {K::CURSOR_DOWN}, {K::HELP}}));
    EXPECT_EQ(out, "Quantity not numeric or Unexpected tab(s) while loading macro: x\tCURSOR_DOWN\n"
                   "Binding missing while loading macro: 2\t\n"
                   "Binding name unknown while loading macro: NOPE\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Macros, DamagedFilesAreReportedAndNotStored) {
    dir.write("data/init/macros/a.mak", "Short\n\t\tSELECT\n");
    dir.write("data/init/macros/b.mak", "NoBreak\n\t\tSELECT\nEnd of macro");
    dir.write("data/init/macros/c.mak", "Long\n\t\t" + std::string(120, 'X') + "\nEnd of macro\n");
    dir.write("data/init/macros/d.mak", "Good\nEnd of macro\n");
    dir.write("data/init/macros/e.mak", "Huge\n\t99999999\tSELECT\nEnd of macro\n");
    dir.write("data/init/macros/f.mak", "\n\t\tSELECT\nEnd of macro\n");
    std::vector<std::string> names;
    std::string out = quietly([&] { names = macro_list_files(); });
    EXPECT_NE(out.find("Macro without a name, not loaded: data/init/macros/f.mak"), std::string::npos);
    EXPECT_EQ(names, (std::vector<std::string>{"Good", "Huge"}));
    EXPECT_TRUE(macro_table.at("Huge").empty());
    EXPECT_EQ(boxes, std::vector<std::string>(3, "I/O error while loading macro"));
}

TEST_F(Macros, WholeMacroIsBoundedBeforeItsGroupsAreMade) {
    const std::string repeated = "\t10000\tCURSOR_DOWN\n";
    const size_t per_line = 10000;
    // A 4 KB file of such lines would expand to over two million groups.
    std::string flood = "Flood\n";
    while (flood.size() + repeated.size() < 4096)
        flood += repeated;
    ASSERT_GT((flood.size() / repeated.size()) * per_line, 2000000u);
    dir.write("data/init/macros/a.mak", flood + "End of macro\n");
    // Exactly at the bound: kept whole.
    std::string full;
    for (size_t n = 0; n < macro_group_max / per_line; ++n)
        full += repeated;
    dir.write("data/init/macros/b.mak", "Full\n" + full + "End of macro\n");
    // One group over, by a repeat line, a single-key line or a group's end;
    // reading stops there, so the unknown binding after it is never reported.
    dir.write("data/init/macros/c.mak", "Over1\n" + full + "\t1\tSELECT\n\t\tNOPE\nEnd of macro\n");
    dir.write("data/init/macros/d.mak", "Over2\n" + full + "\tSELECT\n\t\tNOPE\nEnd of macro\n");
    dir.write("data/init/macros/e.mak", "Over3\n" + full + "\t\tSELECT\n\tEnd of group\n\t\tNOPE\nEnd of macro\n");

    std::vector<std::string> names;
    std::string out = quietly([&] { names = macro_list_files(); });
    EXPECT_EQ(names, std::vector<std::string>{"Full"});
    EXPECT_EQ(macro_table.at("Full").size(), macro_group_max);
    EXPECT_EQ(boxes, std::vector<std::string>(4, "I/O error while loading macro"));
    EXPECT_EQ(out.find("NOPE"), std::string::npos);
}

TEST_F(Macros, TableWinsOverFileAndDeleteUsesSanitisedName) {
    recorded_macro = {{K::SELECT}};
    ASSERT_TRUE(macro_store("m"));
    dir.write("data/init/macros/m.mak", "m\n\t\tHELP\n\tEnd of group\nEnd of macro\n");
    macro_list_files();
    EXPECT_EQ(macro_table.at("m"), macrost{{K::SELECT}});
    macro_delete("m");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data/init/macros/m.mak"));
    EXPECT_TRUE(macro_list_files().empty());
    // A name not in the table empties it and leaves the current macro alone.
    macro_table["x"] = {};
    macro_activate("absent");
    EXPECT_TRUE(macro_table.empty());
    EXPECT_EQ(recorded_macro, macrost{{K::SELECT}});
}

TEST_F(Macros, NamesStayInsideTheMacroFolder) {
    EXPECT_EQ(sanitize_file_name("a/b\\c:d*e?f\"g<h>i|j", '_'), "a_b_c_d_e_f_g_h_i_j");
    EXPECT_EQ(sanitize_file_name("\x01\x7F\x80\xFF", '_'), "_\x7F__");
    recorded_macro = {{K::SELECT}};
    ASSERT_TRUE(macro_store("../../escape"));
    ASSERT_TRUE(macro_store(".."));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.mak"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data/escape.mak"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/init/macros/.._.._escape.mak"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/init/macros/...mak"));
}

TEST_F(Macros, OverlongNameIsCutSoItLoadsAgain) {
    recorded_macro = {{K::SELECT}};
    const std::string long_name(150, 'n');
    ASSERT_TRUE(macro_store(long_name));
    const std::string cut(99, 'n');
    EXPECT_EQ(macro_table.count(cut), 1u);
    macro_table.clear();
    EXPECT_EQ(macro_list_files(), std::vector<std::string>{cut});
    EXPECT_TRUE(boxes.empty());
    // A line break in a typed name would split the name line.
    EXPECT_EQ(macro_storable_name("a\nb\r"), "ab");
}

TEST_F(Macros, FailedWriteIsReported) {
    recorded_macro = {{K::SELECT}};
    std::filesystem::create_directories(dir.path() / "data/init/macros");
    std::filesystem::create_symlink("/dev/full", dir.path() / "data/init/macros/full.mak");
    EXPECT_FALSE(macro_store("full"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Could not write the macro file data/init/macros/full.mak"), std::string::npos);
    // Kept for this run.
    EXPECT_EQ(macro_table.count("full"), 1u);
}

} // namespace
