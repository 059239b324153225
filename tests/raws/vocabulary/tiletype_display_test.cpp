#include "raws/vocabulary/tiletype_display.h"

#include "platform/dinit_options.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every test changes display options; each starts from the defaults and puts
// the game's options back afterwards.
class TiletypeDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = dinit_options;
        dinit_set_defaults(dinit_options);
    }
    void TearDown() override { dinit_options = saved_; }
    static void set(const std::string &line) { dinit_apply_line(dinit_options, line); }

private:
    dinit_optionsst saved_;
};

struct TileLook {
    int32_t type;
    int ch; // -1: not checked
    int fg, bg, br;
};

void expect_look(const TileLook &c) {
    SCOPED_TRACE("tile type " + std::to_string(c.type));
    if (c.ch >= 0) {
        EXPECT_EQ(tiletype_display_char(c.type), c.ch);
    }
    uint8_t fg = 99, bg = 99, br = 99;
    tiletype_default_colours(c.type, fg, bg, br);
    EXPECT_EQ(fg, c.fg);
    EXPECT_EQ(bg, c.bg);
    EXPECT_EQ(br, c.br);
}

TEST_F(TiletypeDisplayTest, FixedCharactersAndColours) {
    set("[SKY:'#:4:1:1]");
    set("[PILLAR_TILE:'I]");
    const TileLook cases[] = {
        {32, '#', 4, 1, 1}, // the sky option, character and colours
        {0, 32, 0, 0, 0},   // blank in black
        {339, 46, 7, 0, 0}, // fourth tile of a ground run
        {1, 31, 7, 0, 0},    {3, 30, 6, 0, 0},    {5, 62, 5, 5, 1},    {19, 240, 7, 0, 0},  {35, 35, 0, 0, 1},
        {42, 42, 4, 0, 1},   {47, 43, 3, 0, 1},   {67, 15, 6, 0, 1},   {79, 'I', 7, 0, 0},  {83, 'I', 3, 0, 1},
        {491, 'I', 7, 0, 0}, {149, 0, 7, 0, 0},   {150, 0, 7, 0, 0},   {171, 0, 7, 0, 0},   {174, 178, 7, 0, 0},
        {227, 231, 2, 0, 0}, {238, 242, 0, 0, 1}, {240, 126, 0, 0, 1}, {260, 247, 4, 0, 0}, {262, 206, 3, 3, 1},
        {263, 197, 3, 3, 1}, {265, 214, 7, 0, 0}, {273, 206, 7, 0, 0}, {283, 205, 7, 0, 0}, {446, 214, 3, 0, 1},
        {510, 205, 7, 0, 0}, {441, 0, 7, 0, 0},   {389, 34, 6, 0, 0},  {398, 236, 7, 0, 0}, {514, 30, 7, 0, 0},
        {695, 0, 7, 0, 0},   {700, 0, 7, 0, 0},   {-1, 0, 7, 0, 0},    {32767, 0, 7, 0, 0}, {-32768, 0, 7, 0, 0},
    };
    for (const TileLook &c : cases)
        expect_look(c);
}

TEST_F(TiletypeDisplayTest, VariedGroundFollowsTheOption) {
    struct {
        int32_t type;
        int varied, plain;
    } const cases[] = {{336, 39, 46}, {337, 44, 46}, {338, 96, 46}, {339, 46, 46}, {442, 39, 46}, {445, 46, 46}};
    for (const auto &c : cases) {
        set("[VARIED_GROUND_TILES:YES]");
        EXPECT_EQ(tiletype_display_char(c.type), c.varied) << c.type;
        dinit_options.display_flags[0] = 0; // the reader only ever sets switches
        EXPECT_EQ(tiletype_display_char(c.type), c.plain) << c.type;
    }
}

// Tile types of the tree parts and the d_init key each one shows.
std::vector<std::pair<int32_t, std::string>> tiletype_tree_keys() {
    const std::vector<std::string> live = {
        "ROOT_SLOPING",   "ROOTS",          "TRUNK_PILLAR",   "TRUNK_SLOPING",  "TRUNK_N",   "TRUNK_S",
        "TRUNK_E",        "TRUNK_W",        "TRUNK_NW",       "TRUNK_NE",       "TRUNK_SW",  "TRUNK_SE",
        "TRUNK_BRANCH_N", "TRUNK_BRANCH_S", "TRUNK_BRANCH_E", "TRUNK_BRANCH_W", "BRANCH_NS", "BRANCH_EW"};
    const std::vector<std::string> corners = {"BRANCH_NW", "BRANCH_NE", "BRANCH_SW", "BRANCH_SE"};
    const std::vector<std::string> caps = {"BRANCHES",    "TWIGS",       "CAP_RAMP",    "CAP_PILLAR",
                                           "CAP_WALL_N",  "CAP_WALL_S",  "CAP_WALL_E",  "CAP_WALL_W",
                                           "CAP_WALL_NW", "CAP_WALL_NE", "CAP_WALL_SW", "CAP_WALL_SE",
                                           "CAP_FLOOR1",  "CAP_FLOOR2",  "CAP_FLOOR3",  "CAP_FLOOR4"};
    const std::vector<std::string> joins = {"BRANCH_NSE", "BRANCH_NSW", "BRANCH_NEW", "BRANCH_SEW", "BRANCH_NSEW"};
    const std::vector<std::string> trunks = {"TRUNK_NSE", "TRUNK_NSW", "TRUNK_NEW",  "TRUNK_SEW",
                                             "TRUNK_NS",  "TRUNK_EW",  "TRUNK_NSEW", "TRUNK_INTERIOR"};
    std::vector<std::pair<int32_t, std::string>> out;
    auto run = [&out](int32_t first, const std::vector<std::string> &names, const char *suffix) {
        for (size_t i = 0; i < names.size(); ++i)
            out.emplace_back(first + static_cast<int32_t>(i), "TREE_" + names[i] + suffix);
    };
    run(91, live, "");
    out.emplace_back(109, "TREE_SMOOTH_BRANCHES");
    out.emplace_back(110, "TREE_SMOOTH_BRANCHES_DEAD");
    run(111, corners, "");
    run(115, caps, "");
    run(131, live, "_DEAD");
    run(151, corners, "_DEAD");
    run(155, caps, "_DEAD");
    run(175, joins, "");
    run(180, joins, "_DEAD");
    run(185, trunks, "");
    run(193, trunks, "_DEAD");
    return out;
}

// Each of the 104 tree keys reaches exactly its own tile type, and nothing else.
TEST_F(TiletypeDisplayTest, TreePartsReadTheirOwnKey) {
    const auto keys = tiletype_tree_keys();
    ASSERT_EQ(keys.size(), 104u);
    for (const auto &[type, key] : keys) {
        SCOPED_TRACE(key);
        for (uint8_t &c : dinit_options.tree_tiles)
            c = 1;
        set("[" + key + ":200]");
        for (const auto &[other, other_key] : keys)
            EXPECT_EQ(tiletype_display_char(other), other == type ? 200 : 1) << other;
        uint8_t fg = 0, bg = 0, br = 0;
        tiletype_default_colours(type, fg, bg, br);
        EXPECT_EQ(fg, 6);
        EXPECT_EQ(bg, 0);
        EXPECT_EQ(br, 0);
    }
}

TEST_F(TiletypeDisplayTest, TracksTakeTheirDirection) {
    set("[TRACK_N:'a]");
    set("[TRACK_NSEW:'b]");
    set("[TRACK_RAMP_N:'c]");
    set("[TRACK_RAMP_NSEW:'d]");
    const struct {
        int32_t type;
        int ch;
    } cases[] = {{515, 'a'}, {530, 'a'}, {529, 'b'}, {604, 'b'}, {605, 'c'}, {680, 'c'}, {694, 'd'}, {619, 'd'}};
    for (const auto &c : cases)
        EXPECT_EQ(tiletype_display_char(c.type), c.ch) << c.type;
}

TEST_F(TiletypeDisplayTest, InvertedTracksSwapToTheTrackColour) {
    set("[TRACK_E:'xI]");
    set("[TRACK_RAMP_E:'xI]");
    EXPECT_EQ(tiletype_track_inverted(517) & 1, 1);
    expect_look({577, 'x', 0, 3, 0}); // fifth run
    expect_look({517, 'x', 0, 7, 0});
    expect_look({667, -1, 0, 3, 0});
    expect_look({607, -1, 0, 7, 0});
    set("[TRACK_E:'x]");
    set("[TRACK_RAMP_E:'x]");
    EXPECT_EQ(tiletype_track_inverted(517), 0);
    expect_look({577, 'x', 3, 0, 1});
    expect_look({517, 'x', 7, 0, 0});
    expect_look({667, -1, 3, 0, 1});
    expect_look({607, -1, 7, 0, 0});
    // Other directions keep their own flag.
    EXPECT_EQ(tiletype_track_inverted(515), dinit_options.track_tile_invert[DINIT_TRACK_N]);
}

TEST_F(TiletypeDisplayTest, OnlyTracksHaveAnInvertedFlag) {
    for (uint8_t &f : dinit_options.track_tile_invert)
        f = 1;
    for (uint8_t &f : dinit_options.track_ramp_tile_invert)
        f = 1;
    tiletype_display_options_changed(); // written directly, past the readers
    expect_look({515, -1, 0, 7, 0});
    for (int32_t type = -5; type < 760; ++type)
        EXPECT_EQ(tiletype_track_inverted(type), type >= 515 && type <= 694 ? 1 : 0) << type;
}

// The display keeps its own copy of the option characters, so every way of
// writing the game's options must show in the very next lookup.
TEST_F(TiletypeDisplayTest, EveryOptionWriterShowsAtOnce) {
    const struct {
        const char *name;
        std::function<void()> write;
        std::vector<TileLook> looks;
    } cases[] = {
        {"sky line", [] { set("[SKY:'s:1:2:1]"); }, {{32, 's', 1, 2, 1}}},
        {"pillar line", [] { set("[PILLAR_TILE:'p]"); }, {{79, 'p', 7, 0, 0}, {83, 'p', 3, 0, 1}, {491, 'p', 7, 0, 0}}},
        {"tree line", [] { set("[TREE_SMOOTH_BRANCHES_DEAD:'t]"); }, {{110, 't', 6, 0, 0}}},
        {"track line", [] { set("[TRACK_NSEW:'k]"); }, {{529, 'k', 7, 0, 0}, {589, 'k', 3, 0, 1}}},
        {"ramp line", [] { set("[TRACK_RAMP_S:'rI]"); }, {{606, 'r', 0, 7, 0}, {666, 'r', 0, 3, 0}}},
        {"defaults",
         [] {
             set("[SKY:'s:1:2:1]");
             set("[TRACK_N:'k]");
             dinit_set_defaults(dinit_options);
         },
         {{32, 178, 3, 0, 0}, {515, 208, 0, 7, 0}, {79, 'O', 7, 0, 0}}},
        {"file",
         [] {
             ScopedWorkDir dir;
             dir.write("d_init.txt", "[SKY:'f:5:0:0]\n[TRACK_E:'g]\n");
             ASSERT_TRUE(dinit_read_file(dinit_options, "d_init.txt"));
         },
         {{32, 'f', 5, 0, 0}, {517, 'g', 7, 0, 0}}},
        {"assignment",
         [] {
             dinit_optionsst other;
             dinit_apply_line(other, "[SKY:'a:2:3:1]");
             dinit_apply_line(other, "[PILLAR_TILE:'b]");
             dinit_apply_line(other, "[TREE_ROOTS:'c]");
             dinit_apply_line(other, "[TRACK_W:'d]");
             dinit_options = other;
         },
         {{32, 'a', 2, 3, 1}, {80, 'b', 7, 0, 0}, {92, 'c', 6, 0, 0}, {518, 'd', 7, 0, 0}}},
        {"move assignment",
         [] {
             dinit_optionsst other;
             dinit_apply_line(other, "[SKY:'m:4:4:0]");
             dinit_options = std::move(other);
         },
         {{32, 'm', 4, 4, 0}}},
        // Another instance is not what the map shows.
        {"other instance",
         [] {
             dinit_optionsst other;
             dinit_apply_line(other, "[SKY:'o:1:1:1]");
             dinit_apply_line(other, "[TRACK_N:'o]");
             dinit_set_defaults(other);
             dinit_optionsst copy = other;
             dinit_apply_line(copy, "[PILLAR_TILE:'o]");
         },
         {{32, 178, 3, 0, 0}, {515, 208, 0, 7, 0}, {79, 'O', 7, 0, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dinit_set_defaults(dinit_options);
        c.write();
        for (const TileLook &look : c.looks)
            expect_look(look);
    }
}

// Every configurable tile follows its own option through an assignment, the
// way a whole set of options is put back.
TEST_F(TiletypeDisplayTest, AssignedOptionsReachEveryConfigurableTile) {
    dinit_optionsst o;
    o.sky_tile = 1;
    o.pillar_tile = 2;
    for (int32_t i = 0; i < DINIT_TREE_TILE_COUNT; ++i)
        o.tree_tiles[i] = static_cast<uint8_t>(10 + i);
    for (int32_t d = 0; d < DINIT_TRACK_DIRECTION_COUNT; ++d) {
        o.track_tiles[d] = static_cast<uint8_t>(120 + d);
        o.track_ramp_tiles[d] = static_cast<uint8_t>(140 + d);
        o.track_tile_invert[d] = static_cast<uint8_t>(d % 2);
        o.track_ramp_tile_invert[d] = static_cast<uint8_t>(1 - d % 2);
    }
    dinit_options = o;
    EXPECT_EQ(tiletype_display_char(32), 1);
    for (int32_t type : {79, 80, 81, 82, 83, 491})
        EXPECT_EQ(tiletype_display_char(type), 2) << type;
    for (const auto &[type, key] : tiletype_tree_keys())
        EXPECT_EQ(tiletype_display_char(type), 10 + dinit_tree_tile_index(key)) << key;
    for (int32_t type = 515; type < 695; ++type) {
        SCOPED_TRACE(type);
        const bool ramp = type >= 605;
        const int32_t d = (type - (ramp ? 605 : 515)) % DINIT_TRACK_DIRECTION_COUNT;
        const bool fifth = (type >= 575 && type <= 589) || (type >= 665 && type <= 679);
        const bool inverted = ramp ? d % 2 == 0 : d % 2 == 1;
        EXPECT_EQ(tiletype_track_inverted(type), inverted ? 1 : 0);
        const int colour = fifth ? 3 : 7;
        if (inverted)
            expect_look({type, (ramp ? 140 : 120) + d, 0, colour, 0});
        else
            expect_look({type, (ramp ? 140 : 120) + d, colour, 0, fifth ? 1 : 0});
    }
}

} // namespace
