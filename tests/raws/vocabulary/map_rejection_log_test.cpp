#include "raws/vocabulary/map_rejection_log.h"

#include "map/tile_lookups.h"
#include "platform/dinit_options.h"
#include "world/region.h"
#include "world/world.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class MapRejectionLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_options_ = dinit_options;
        world.region = std::make_unique<regionst>();
        world.region->name.first_name = "ostrel";
        world.region->name.has_name = true;
        world.save_folder = "region4";
    }
    void TearDown() override {
        dinit_options = saved_options_;
        world.region.reset();
        world.save_folder.clear();
    }
    // The d_init reader only ever sets switches, so "off" clears the bit here.
    static void set_logging(bool on) {
        const uint8_t bit = static_cast<uint8_t>(1u << (DINIT_GAME_FLAG_LOG_MAP_REJECTS % 8));
        dinit_options.game_flags[DINIT_GAME_FLAG_LOG_MAP_REJECTS / 8] &= static_cast<uint8_t>(~bit);
        if (on)
            dinit_apply_line(dinit_options, "[LOG_MAP_REJECTS:YES]");
    }
    static std::vector<int32_t> counts() {
        return std::vector<int32_t>(std::begin(map_rejection_counts), std::end(map_rejection_counts));
    }

    ScopedWorkDir dir_;

private:
    dinit_optionsst saved_options_;
};

TEST_F(MapRejectionLogTest, CountsAndLogsByReasonAndOption) {
    struct {
        bool logging;
        std::string message;
        int16_t reason;
        bool counted;
        std::string line; // "" when nothing is written
    } const cases[] = {
        {false, "Too few rivers", 3, true, ""},
        {true, "Too few rivers", 3, true, "Ostrel, region4: Too few rivers\r\n"},
        {true, "Top reason", 52, true, "Ostrel, region4: Top reason\r\n"},
        {true, "Past the last", 53, false, "Ostrel, region4: Past the last\r\n"},
        {true, "Negative", -1, false, "Ostrel, region4: Negative\r\n"},
        {true, "", 7, true, ""},
        {false, "Past the last", 53, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message + " " + std::to_string(c.reason));
        std::filesystem::remove(dir_.path() / "map_rejection_log.txt");
        set_logging(c.logging);
        map_rejection_last_reason = 30;
        std::vector<int32_t> expected = counts();
        if (c.counted)
            ++expected[static_cast<size_t>(c.reason)];
        map_rejection_log_write(c.message, c.reason);
        EXPECT_EQ(counts(), expected);
        EXPECT_EQ(map_rejection_last_reason, c.counted ? c.reason : 30);
        EXPECT_EQ(std::filesystem::exists(dir_.path() / "map_rejection_log.txt"), !c.line.empty());
        EXPECT_EQ(dir_.read("map_rejection_log.txt"), c.line);
    }
}

TEST_F(MapRejectionLogTest, LinesAppend) {
    set_logging(true);
    map_rejection_log_write("first", 1);
    map_rejection_log_write("second", 2);
    EXPECT_EQ(dir_.read("map_rejection_log.txt"), "Ostrel, region4: first\r\nOstrel, region4: second\r\n");
}

TEST_F(MapRejectionLogTest, TextFileAppendLine) {
    text_file_append_line("key.txt", "");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "key.txt"));
    text_file_append_line("key.txt", "red: hills");
    text_file_append_line("key.txt", "");
    text_file_append_line("key.txt", "blue: sea");
    EXPECT_EQ(dir_.read("key.txt"), "red: hills\r\nblue: sea\r\n");
    // A folder that does not exist: skipped quietly.
    text_file_append_line("no_such_folder/key.txt", "x");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "no_such_folder"));
}

TEST(SiteBoundsRect, RegionAndLocalTiles) {
    const int32_t saved_origin[2] = {loaded_map.map_origin[0], loaded_map.map_origin[1]};
    loaded_map.map_origin[0] = 2;
    loaded_map.map_origin[1] = 4;
    world_sitest site;
    site.x1 = 2;
    site.x2 = 3;
    site.y1 = 5;
    site.y2 = 5;
    struct {
        const world_sitest *site;
        bool local;
        int32_t rect[4];
    } const cases[] = {
        {&site, true, {0, 95, 48, 95}},
        {&site, false, {2, 3, 5, 5}},
        {nullptr, true, {-30000, -30000, -30000, -30000}},
        {nullptr, false, {-1, -1, -1, -1}},
    };
    for (const auto &c : cases) {
        int32_t rect[4] = {7, 7, 7, 7};
        site_bounds_rect(rect, c.site, c.local);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rect[i], c.rect[i]) << "site " << (c.site != nullptr) << " local " << c.local << " value " << i;
    }
    loaded_map.map_origin[0] = saved_origin[0];
    loaded_map.map_origin[1] = saved_origin[1];
}

TEST(SubjectKindInReplySet, Members) {
    const std::vector<int32_t> members = {0, 1, 2, 3, 4, 9, 10, 13, 14, 18, 19, 20, 21, 22, 23, 24, 25};
    for (int32_t kind = -3; kind <= 40; ++kind) {
        const bool expected = std::find(members.begin(), members.end(), kind) != members.end();
        EXPECT_EQ(subject_kind_in_reply_set(kind), expected) << kind;
    }
    EXPECT_FALSE(subject_kind_in_reply_set(INT32_MIN));
    EXPECT_FALSE(subject_kind_in_reply_set(INT32_MAX));
}

} // namespace
