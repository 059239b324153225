#include "core/announcement_type.h"
#include "core/announcements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using announcement_flag_table = std::array<int32_t, announcement_type_count>;

announcement_flag_table flags_parse(const std::string &line) {
    announcement_flag_table flags{};
    announcement_flags_parse_line(flags, line);
    return flags;
}

} // namespace

TEST(AnnouncementTokens, TokensGiveTheirFixedNumbers) {
    ScopedWorkDir dir;
    struct casest {
        const char *token;
        int16_t type;
    } cases[] = {
        {"REACHED_PEAK", 0},           {"CHOP_TREE", 317},
        {"CANNOT_CONSTRUCT", 318},     {"AMBUSH_MISCHIEVIOUS", 59},
        {"AMBUSH_MISCHIEVOUS", 59},    {"SEASON_WET", 293},
        {"SEASON_WINTER", 298},        {"ENDGAME_EVENT_1", 107},
        {"ENDGAME_EVENT_2", 108},      {"CREATURE_SOUND", 142},
        {"REGULAR_CONVERSATION", 161}, {"CONFLICT_CONVERSATION", 175},
        {"MECHANISM_SOUND", 177},      {"ELECTION_RESULTS", 264},
    };
    for (const casest &c : cases)
        EXPECT_EQ(token_to_announcement(c.token), c.type) << c.token;
    EXPECT_EQ(dir.read("errorlog.txt"), "");
    EXPECT_EQ(static_cast<int>(announcement_type::CANNOT_CONSTRUCT), 318);
    EXPECT_STREQ(announcement_type_token(142), "CREATURE_SOUND");
    EXPECT_STREQ(announcement_type_token(319), "");
}

TEST(AnnouncementTokens, EveryTokenRoundTrips) {
    std::set<std::string> seen;
    for (int32_t t = 0; t < announcement_token_count; ++t) {
        const std::string token = announcement_type_token(t);
        ASSERT_FALSE(token.empty());
        EXPECT_TRUE(seen.insert(token).second) << token;
        EXPECT_EQ(token_to_announcement(token), t);
    }
}

TEST(AnnouncementTokens, UnknownTokensAreLoggedOneLineEach) {
    ScopedWorkDir dir;
    for (const char *bad : {"chop_tree", "CHOP_TREE ", "NONE", ""})
        EXPECT_EQ(token_to_announcement(bad), -1) << bad;
    EXPECT_EQ(dir.read("errorlog.txt"), "Unrecognized Announcement Token: chop_tree\r\n"
                                        "Unrecognized Announcement Token: CHOP_TREE \r\n"
                                        "Unrecognized Announcement Token: NONE\r\n"
                                        "Unrecognized Announcement Token: \r\n");
}

TEST(AnnouncementFlagsFile, EveryFlagWordSetsItsBit) {
    ScopedWorkDir dir;
    struct casest {
        const char *word;
        int32_t bit;
    } cases[] = {
        {"BOX", 0x1},
        {"DO_MEGA", 0x1},
        {"PAUSE", 0x2},
        {"P", 0x2},
        {"RECENTER", 0x4},
        {"R", 0x4},
        {"A_DISPLAY", 0x8},
        {"A_D", 0x8},
        {"D_DISPLAY", 0x10},
        {"D_D", 0x10},
        {"UNIT_COMBAT_REPORT", 0x20},
        {"UCR", 0x20},
        {"UNIT_COMBAT_REPORT_ALL_ACTIVE", 0x40},
        {"UCR_A", 0x40},
    };
    for (const casest &c : cases) {
        EXPECT_EQ(announcement_flag_from_word(c.word), c.bit) << c.word;
        const announcement_flag_table flags = flags_parse(std::string("[ERA_CHANGE:") + c.word + "]");
        EXPECT_EQ(flags[1], c.bit) << c.word;
    }
    for (const char *not_flag : {"box", "BOX ", "", "UCR_", "NONE"})
        EXPECT_EQ(announcement_flag_from_word(not_flag), 0) << not_flag;
}

TEST(AnnouncementFlagsFile, EntriesOfALine) {
    ScopedWorkDir dir;
    // Several entries on a line, text around them ignored, bits only added.
    announcement_flag_table flags = flags_parse("x [ERA_CHANGE:BOX:P:R] y [REACHED_PEAK:A_D][ERA_CHANGE:D_D]");
    EXPECT_EQ(flags[1], 0x1 | 0x2 | 0x4 | 0x10);
    EXPECT_EQ(flags[0], 0x8);

    // An unknown flag ends its entry; the flags before it stay, the ones after
    // it are dropped, and the next entry is read again.
    flags = flags_parse("[ERA_CHANGE:BOX:SHOUT:P][REACHED_PEAK:R]");
    EXPECT_EQ(flags[1], 0x1);
    EXPECT_EQ(flags[0], 0x4);

    // An unknown type is logged and its flags go nowhere.
    flags = flags_parse("[NOT_A_TYPE:BOX][CHOP_TREE:A_D]");
    EXPECT_EQ(flags[317], 0x8);
    int32_t total = 0;
    for (int32_t w : flags)
        total += w != 0;
    EXPECT_EQ(total, 1);
    EXPECT_EQ(dir.read("errorlog.txt"), "Unrecognized Announcement Token: NOT_A_TYPE\r\n");

    // An entry right after a closed unknown type is not skipped.
    flags = flags_parse("[NOT_A_TYPE][CHOP_TREE:D_D]");
    EXPECT_EQ(flags[317], 0x10);

    // Unclosed entries and bare types.
    flags = flags_parse("[ERA_CHANGE:BOX:P");
    EXPECT_EQ(flags[1], 0x3);
    flags = flags_parse("[ERA_CHANGE]BOX]");
    EXPECT_EQ(flags[1], 0);
    flags = flags_parse("[ERA_CHANGE:");
    EXPECT_EQ(flags[1], 0);
    flags = flags_parse("[");
    flags = flags_parse("[[[:::]]]");
}

TEST(AnnouncementFlagsFile, MissingFileLeavesFlagsAlone) {
    ScopedWorkDir dir;
    announcement_flag_table flags{};
    flags[3] = 0x10;
    EXPECT_FALSE(announcement_flags_read_file(flags, "data/init/announcements.txt"));
    EXPECT_EQ(flags[3], 0x10);
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST(AnnouncementFlagsFile, ReadsLinesWithEitherLineEnd) {
    ScopedWorkDir dir;
    dir.write("a.txt", "[ERA_CHANGE:BOX]\r\n[REACHED_PEAK:A_D]\n[CHOP_TREE:A_D:D_D]");
    announcement_flag_table flags{};
    EXPECT_TRUE(announcement_flags_read_file(flags, "a.txt"));
    EXPECT_EQ(flags[1], 0x1);
    EXPECT_EQ(flags[0], 0x8);
    EXPECT_EQ(flags[317], 0x18);
}

// Our shipped file: one line per type, nothing unknown, every type seen by
// some mode, and the types the poster treats specially shown in adventure.
TEST(AnnouncementFlagsFile, ShippedFileCoversEveryType) {
    const std::string path = std::string(KV_SOURCE_DIR) + "/data/init/announcements.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::multiset<std::string> tokens;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '[')
            continue;
        EXPECT_EQ(line.find('[', 1), std::string::npos) << line;
        tokens.insert(line.substr(1, line.find_first_of(":]") - 1));
        // Every flag word of the line is known: an unknown one would drop the rest.
        std::stringstream fields(line.substr(1, line.size() - 2));
        std::string field;
        std::getline(fields, field, ':');
        while (std::getline(fields, field, ':'))
            EXPECT_NE(announcement_flag_from_word(field), 0) << line;
    }
    EXPECT_EQ(tokens.size(), 319u);
    for (int32_t t = 0; t < announcement_token_count; ++t)
        EXPECT_EQ(tokens.count(announcement_type_token(t)), 1u) << announcement_type_token(t);

    ScopedWorkDir dir;
    announcement_flag_table flags{};
    ASSERT_TRUE(announcement_flags_read_file(flags, path));
    EXPECT_EQ(dir.read("errorlog.txt"), "");
    for (int32_t t = 0; t < announcement_token_count; ++t)
        EXPECT_NE(flags[t] & (0x8 | 0x10 | 0x20 | 0x40), 0) << announcement_type_token(t);
    for (int32_t t = announcement_token_count; t < announcement_type_count; ++t)
        EXPECT_EQ(flags[t], 0);
    for (auto t : {announcement_type::CREATURE_SOUND, announcement_type::REGULAR_CONVERSATION,
                   announcement_type::CONFLICT_CONVERSATION, announcement_type::MECHANISM_SOUND})
        EXPECT_NE(flags[static_cast<int>(t)] & 0x8, 0);
    EXPECT_NE(flags[static_cast<int>(announcement_type::MIGRANT_ARRIVAL)] & 0x10, 0);
    EXPECT_EQ(flags[static_cast<int>(announcement_type::MEGABEAST_ARRIVAL)] & 0x7, 0x7);
    EXPECT_NE(flags[static_cast<int>(announcement_type::COMBAT_STRIKE_DETAILS)] & 0x20, 0);
}
