#include "platform/dinit_options.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

dinit_optionsst dinit_read_lines(const std::vector<std::string> &lines) {
    dinit_optionsst o;
    for (const auto &line : lines)
        dinit_apply_line(o, line);
    return o;
}

const int32_t all_game_flags[] = {
    DINIT_GAME_FLAG_TEMPERATURE,
    DINIT_GAME_FLAG_WEATHER,
    DINIT_GAME_FLAG_ECONOMY,
    DINIT_GAME_FLAG_ZERO_RENT,
    DINIT_GAME_FLAG_AUTOSAVE_SEASONAL,
    DINIT_GAME_FLAG_AUTOSAVE_YEARLY,
    DINIT_GAME_FLAG_AUTOSAVE_PAUSE,
    DINIT_GAME_FLAG_AUTOBACKUP,
    DINIT_GAME_FLAG_INITIAL_SAVE,
    DINIT_GAME_FLAG_INVADERS,
    DINIT_GAME_FLAG_CAVEINS,
    DINIT_GAME_FLAG_ARTIFACTS,
    DINIT_GAME_FLAG_LOG_MAP_REJECTS,
    DINIT_GAME_FLAG_PAUSE_ON_LOAD,
    DINIT_GAME_FLAG_EMBARK_WARNING_ALWAYS,
    DINIT_GAME_FLAG_SHOW_ALL_HISTORY_IN_HOLDLING_MODE,
    DINIT_GAME_FLAG_TESTING_ARENA,
    DINIT_GAME_FLAG_WALKING_SPREADS_SPATTER_HLD,
    DINIT_GAME_FLAG_WALKING_SPREADS_SPATTER_ADV,
};

} // namespace

TEST(DInitTxt, DefaultsWithoutTheFile) {
    ScopedWorkDir dir;
    dinit_optionsst o;
    EXPECT_FALSE(dinit_read_file(o, "data/init/d_init.txt"));
    EXPECT_EQ(dir.read("errorlog.txt"), "");

    for (int32_t f : all_game_flags)
        EXPECT_FALSE(o.has_game_flag(f)) << f;
    EXPECT_EQ(o.display_flags[0], 0);
    EXPECT_EQ(o.adventure_flags[0], 0);
    EXPECT_EQ(o.limit_flags[0], 0);
    EXPECT_EQ(o.sky_tile, 178);
    EXPECT_EQ(o.sky_colour[0], 3);
    EXPECT_EQ(o.sky_colour[1], 0);
    EXPECT_EQ(o.sky_colour[2], 0);
    EXPECT_EQ(o.chasm_tile, 250);
    EXPECT_EQ(o.chasm_colour[2], 1);
    EXPECT_EQ(o.pillar_tile, 79);
    for (uint8_t t : o.tree_tiles)
        EXPECT_EQ(t, 0);
    for (auto &w : o.wound_colours)
        EXPECT_EQ(w[0] + w[1] + w[2], 0);
    const uint8_t tracks[] = {208, 210, 198, 181, 186, 200, 188, 201, 187, 205, 204, 185, 202, 203, 206};
    for (int d = 0; d < DINIT_TRACK_DIRECTION_COUNT; ++d) {
        EXPECT_EQ(o.track_tiles[d], tracks[d]);
        EXPECT_EQ(o.track_tile_invert[d], 1);
        EXPECT_EQ(o.track_ramp_tiles[d], 30);
        EXPECT_EQ(o.track_ramp_tile_invert[d], 1);
    }
    for (int32_t m : o.nickname_mode)
        EXPECT_EQ(m, DINIT_NICKNAME_REPLACE_FIRST);
    EXPECT_EQ(o.idlers, 0);
    EXPECT_EQ(o.show_embark_tunnel, 0);
    EXPECT_EQ(o.display_length, 6);
    EXPECT_EQ(o.adventurer_z_view_mode, 1);
    EXPECT_EQ(o.adventurer_z_view_size, 5);
    EXPECT_EQ(o.population_cap, 200);
    EXPECT_EQ(o.strict_population_cap, 220);
    EXPECT_EQ(o.baby_cap, 100);
    EXPECT_EQ(o.child_cap, 1000);
    EXPECT_EQ(o.visitor_cap, 100);
    EXPECT_EQ(o.specific_seed_cap, 200);
    EXPECT_EQ(o.fortress_seed_cap, 3000);
    EXPECT_EQ(std::vector<int32_t>(o.invasion_soldier_caps, o.invasion_soldier_caps + 3),
              (std::vector<int32_t>{10, 40, 120}));
    EXPECT_EQ(std::vector<int32_t>(o.invasion_monster_caps, o.invasion_monster_caps + 3),
              (std::vector<int32_t>{0, 5, 40}));
    EXPECT_EQ(std::vector<int32_t>(o.path_costs, o.path_costs + 4), (std::vector<int32_t>{1, 2, 5, 25}));
    EXPECT_EQ(o.embark_rect_width, 6);
    EXPECT_EQ(o.embark_rect_height, 6);
    EXPECT_EQ(o.store_dist_item_decrease, 1000);
    EXPECT_EQ(o.store_dist_bin_combine, 1000);
    EXPECT_EQ(o.set_labor_lists, 1);
    EXPECT_EQ(o.labor_lists_by_skill, 0);
    EXPECT_EQ(o.graze_coefficient, 100);
    EXPECT_EQ(o.post_prepare_embark_confirmation, 1);

    // The global instance starts the same way.
    EXPECT_EQ(dinit_options.population_cap, 200);
    EXPECT_EQ(dinit_options.sky_tile, 178);
}

// Switches: "YES" sets the bit, anything else leaves it clear.
TEST(DInitTxt, SwitchKeysSetTheirBits) {
    enum kind { game, display, adventure, limit };
    const struct {
        const char *key;
        kind k;
        int32_t bit;
    } cases[] = {
        {"SHOW_ALL_HISTORY_IN_HOLDLING_MODE", game, DINIT_GAME_FLAG_SHOW_ALL_HISTORY_IN_HOLDLING_MODE},
        {"AUTOSAVE_PAUSE", game, DINIT_GAME_FLAG_AUTOSAVE_PAUSE},
        {"EMBARK_WARNING_ALWAYS", game, DINIT_GAME_FLAG_EMBARK_WARNING_ALWAYS},
        {"INITIAL_SAVE", game, DINIT_GAME_FLAG_INITIAL_SAVE},
        {"AUTOBACKUP", game, DINIT_GAME_FLAG_AUTOBACKUP},
        {"WALKING_SPREADS_SPATTER_HLD", game, DINIT_GAME_FLAG_WALKING_SPREADS_SPATTER_HLD},
        {"WALKING_SPREADS_SPATTER_ADV", game, DINIT_GAME_FLAG_WALKING_SPREADS_SPATTER_ADV},
        {"TEMPERATURE", game, DINIT_GAME_FLAG_TEMPERATURE},
        {"CAVEINS", game, DINIT_GAME_FLAG_CAVEINS},
        {"ARTIFACTS", game, DINIT_GAME_FLAG_ARTIFACTS},
        {"ECONOMY", game, DINIT_GAME_FLAG_ECONOMY},
        {"ZERO_RENT", game, DINIT_GAME_FLAG_ZERO_RENT},
        {"TESTING_ARENA", game, DINIT_GAME_FLAG_TESTING_ARENA},
        {"PAUSE_ON_LOAD", game, DINIT_GAME_FLAG_PAUSE_ON_LOAD},
        {"LOG_MAP_REJECTS", game, DINIT_GAME_FLAG_LOG_MAP_REJECTS},
        {"INVADERS", game, DINIT_GAME_FLAG_INVADERS},
        {"WEATHER", game, DINIT_GAME_FLAG_WEATHER},
        {"SHOW_FLOW_AMOUNTS", display, DINIT_DISPLAY_FLAG_SHOW_FLOW_AMOUNTS},
        {"SHOW_IMP_QUALITY", display, DINIT_DISPLAY_FLAG_SHOW_IMP_QUALITY},
        {"ENGRAVINGS_START_OBSCURED", display, DINIT_DISPLAY_FLAG_ENGRAVINGS_START_OBSCURED},
        {"VARIED_GROUND_TILES", display, DINIT_DISPLAY_FLAG_VARIED_GROUND_TILES},
        {"MORE", adventure, DINIT_ADVENTURE_FLAG_MORE},
        {"ADVENTURER_TRAPS", adventure, DINIT_ADVENTURE_FLAG_ADVENTURER_TRAPS},
        {"ADVENTURER_ALWAYS_CENTER", adventure, DINIT_ADVENTURE_FLAG_ADVENTURER_ALWAYS_CENTER},
        {"COFFIN_NO_PETS_DEFAULT", limit, DINIT_LIMIT_FLAG_COFFIN_NO_PETS_DEFAULT},
    };
    ScopedWorkDir dir;
    for (const auto &c : cases) {
        for (const char *value : {"YES", "NO", "yes", ""}) {
            dinit_optionsst o = dinit_read_lines({std::string("[") + c.key + ":" + value + "]"});
            bool set = false;
            int bits = 0;
            switch (c.k) {
            case game:
                set = o.has_game_flag(c.bit);
                bits = o.game_flags[0] + o.game_flags[1] + o.game_flags[2];
                break;
            case display:
                set = o.has_display_flag(c.bit);
                bits = o.display_flags[0];
                break;
            case adventure:
                set = o.has_adventure_flag(c.bit);
                bits = o.adventure_flags[0];
                break;
            case limit:
                set = o.has_limit_flag(c.bit);
                bits = o.limit_flags[0];
                break;
            }
            bool yes = std::string(value) == "YES";
            EXPECT_EQ(set, yes) << c.key << ":" << value;
            EXPECT_EQ(bits, yes ? 1 << (c.bit % 8) : 0) << c.key << ":" << value;
        }
    }
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

// Number keys: the value each gives and the clamp it gets.
TEST(DInitTxt, NumberKeysAndTheirClamps) {
    using getter = int32_t (*)(const dinit_optionsst &);
    const struct {
        const char *line;
        getter get;
        int32_t expected;
    } cases[] = {
        {"[POPULATION_CAP:9999]", [](const dinit_optionsst &o) { return o.population_cap; }, 5000},
        {"[POPULATION_CAP:-3]", [](const dinit_optionsst &o) { return o.population_cap; }, 0},
        {"[POPULATION_CAP:many]", [](const dinit_optionsst &o) { return o.population_cap; }, 0},
        {"[STRICT_POPULATION_CAP:6000]", [](const dinit_optionsst &o) { return o.strict_population_cap; }, 5000},
        {"[STRICT_POPULATION_CAP:150]", [](const dinit_optionsst &o) { return o.strict_population_cap; }, 150},
        {"[VISITOR_CAP:-1]", [](const dinit_optionsst &o) { return o.visitor_cap; }, 0},
        {"[VISITOR_CAP:5001]", [](const dinit_optionsst &o) { return o.visitor_cap; }, 5000},
        {"[GRAZE_COEFFICIENT:0]", [](const dinit_optionsst &o) { return o.graze_coefficient; }, 1},
        {"[GRAZE_COEFFICIENT:-50]", [](const dinit_optionsst &o) { return o.graze_coefficient; }, 1},
        {"[GRAZE_COEFFICIENT:2000000]", [](const dinit_optionsst &o) { return o.graze_coefficient; }, 1000000},
        {"[GRAZE_COEFFICIENT:70]", [](const dinit_optionsst &o) { return o.graze_coefficient; }, 70},
        {"[FORTRESS_SEED_CAP:40000]", [](const dinit_optionsst &o) { return o.fortress_seed_cap; }, 30000},
        {"[SPECIFIC_SEED_CAP:40000]", [](const dinit_optionsst &o) { return o.specific_seed_cap; }, 10000},
        {"[SPECIFIC_SEED_CAP:-1]", [](const dinit_optionsst &o) { return o.specific_seed_cap; }, 0},
        {"[DISPLAY_LENGTH:30]", [](const dinit_optionsst &o) { return o.display_length; }, 23},
        {"[DISPLAY_LENGTH:-2]", [](const dinit_optionsst &o) { return o.display_length; }, 0},
        {"[BABY_CHILD_CAP:2000:-5]", [](const dinit_optionsst &o) { return o.baby_cap; }, 1000},
        {"[BABY_CHILD_CAP:2000:-5]", [](const dinit_optionsst &o) { return o.child_cap; }, 0},
        {"[BABY_CHILD_CAP:7]", [](const dinit_optionsst &o) { return o.child_cap; }, 0},
        {"[EMBARK_RECTANGLE:1:40]", [](const dinit_optionsst &o) { return int32_t(o.embark_rect_width); }, 2},
        {"[EMBARK_RECTANGLE:1:40]", [](const dinit_optionsst &o) { return int32_t(o.embark_rect_height); }, 16},
        {"[EMBARK_RECTANGLE:9]", [](const dinit_optionsst &o) { return int32_t(o.embark_rect_height); }, 2},
        {"[STORE_DIST_ITEM_DECREASE:1]", [](const dinit_optionsst &o) { return int32_t(o.store_dist_item_decrease); },
         2},
        {"[STORE_DIST_SEED_COMBINE:99999]", [](const dinit_optionsst &o) { return int32_t(o.store_dist_seed_combine); },
         1000},
        {"[STORE_DIST_BUCKET_COMBINE:40]",
         [](const dinit_optionsst &o) { return int32_t(o.store_dist_bucket_combine); }, 40},
        {"[STORE_DIST_BARREL_COMBINE:-9]",
         [](const dinit_optionsst &o) { return int32_t(o.store_dist_barrel_combine); }, 2},
        {"[STORE_DIST_BIN_COMBINE:500]", [](const dinit_optionsst &o) { return int32_t(o.store_dist_bin_combine); },
         500},
        {"[SHOW_EMBARK_TUNNEL:ALWAYS]", [](const dinit_optionsst &o) { return int32_t(o.show_embark_tunnel); }, 2},
        {"[SHOW_EMBARK_TUNNEL:FINDER]", [](const dinit_optionsst &o) { return int32_t(o.show_embark_tunnel); }, 1},
        {"[POST_PREPARE_EMBARK_CONFIRMATION:ALWAYS]",
         [](const dinit_optionsst &o) { return o.post_prepare_embark_confirmation; }, 0},
        {"[POST_PREPARE_EMBARK_CONFIRMATION:NO]",
         [](const dinit_optionsst &o) { return o.post_prepare_embark_confirmation; }, 2},
        {"[POST_PREPARE_EMBARK_CONFIRMATION:MAYBE]",
         [](const dinit_optionsst &o) { return o.post_prepare_embark_confirmation; }, 1},
        {"[IDLERS:BOTTOM]", [](const dinit_optionsst &o) { return int32_t(o.idlers); }, 1},
        {"[IDLERS:OFF]", [](const dinit_optionsst &o) { return int32_t(o.idlers); }, -1},
        {"[IDLERS:SIDE]", [](const dinit_optionsst &o) { return int32_t(o.idlers); }, 0},
        {"[SET_LABOR_LISTS:SKILLS]", [](const dinit_optionsst &o) { return int32_t(o.labor_lists_by_skill); }, 1},
        {"[SET_LABOR_LISTS:SKILL]", [](const dinit_optionsst &o) { return int32_t(o.labor_lists_by_skill); }, 1},
        {"[SET_LABOR_LISTS:SKILLS]", [](const dinit_optionsst &o) { return int32_t(o.set_labor_lists); }, 1},
        {"[SET_LABOR_LISTS:NO]", [](const dinit_optionsst &o) { return int32_t(o.set_labor_lists); }, 0},
        {"[SET_LABOR_LISTS:NO]", [](const dinit_optionsst &o) { return int32_t(o.labor_lists_by_skill); }, 0},
        {"[ADVENTURER_Z_VIEWS:ON:6]", [](const dinit_optionsst &o) { return o.adventurer_z_view_mode; }, 3},
        {"[ADVENTURER_Z_VIEWS:ON:6]", [](const dinit_optionsst &o) { return int32_t(o.adventurer_z_view_size); }, 5},
        {"[ADVENTURER_Z_VIEWS:OFF:12]", [](const dinit_optionsst &o) { return int32_t(o.adventurer_z_view_size); }, 9},
        {"[ADVENTURER_Z_VIEWS:OFF:12]", [](const dinit_optionsst &o) { return o.adventurer_z_view_mode; }, 0},
        {"[ADVENTURER_Z_VIEWS:CREATURE]", [](const dinit_optionsst &o) { return int32_t(o.adventurer_z_view_size); },
         3},
        {"[ADVENTURER_Z_VIEWS:CREATURE]", [](const dinit_optionsst &o) { return o.adventurer_z_view_mode; }, 2},
        {"[ADVENTURER_Z_VIEWS:UNHIDDEN:4]", [](const dinit_optionsst &o) { return int32_t(o.adventurer_z_view_size); },
         3},
        {"[ADVENTURER_Z_VIEWS:UNHIDDEN:7]", [](const dinit_optionsst &o) { return int32_t(o.adventurer_z_view_size); },
         7},
        {"[ADVENTURER_Z_VIEWS:UNHIDDEN:8]", [](const dinit_optionsst &o) { return int32_t(o.adventurer_z_view_size); },
         7},
        {"[ADVENTURER_Z_VIEWS:UNHIDDEN:9]", [](const dinit_optionsst &o) { return int32_t(o.adventurer_z_view_size); },
         9},
        {"[ADVENTURER_Z_VIEWS:sideways:5]", [](const dinit_optionsst &o) { return o.adventurer_z_view_mode; }, 1},
        {"[NICKNAME_ADVENTURE:CENTRALIZE]", [](const dinit_optionsst &o) { return o.nickname_mode[1]; }, 1},
        {"[NICKNAME_LEGENDS:REPLACE_ALL]", [](const dinit_optionsst &o) { return o.nickname_mode[2]; }, 2},
        {"[NICKNAME_LEGENDS:FIRST]", [](const dinit_optionsst &o) { return o.nickname_mode[2]; }, 0},
        // Colours index the 16-colour palette and a brightness above 1 would read
        // as a TrueType tile: 9, 8, 3 are kept as 7, 7, 1.
        {"[SKY:178:9:8:3]", [](const dinit_optionsst &o) { return int32_t(o.sky_colour[0]); }, 7},
        {"[SKY:178:9:8:3]", [](const dinit_optionsst &o) { return int32_t(o.sky_colour[1]); }, 7},
        {"[SKY:178:9:8:3]", [](const dinit_optionsst &o) { return int32_t(o.sky_colour[2]); }, 1},
        {"[SKY:178:6:5:1]", [](const dinit_optionsst &o) { return int32_t(o.sky_colour[0]); }, 6},
        {"[SKY:178:6:5:1]", [](const dinit_optionsst &o) { return int32_t(o.sky_colour[1]); }, 5},
        {"[CHASM:250:9:8:3]", [](const dinit_optionsst &o) { return int32_t(o.chasm_colour[0]); }, 7},
        {"[CHASM:250:9:8:3]", [](const dinit_optionsst &o) { return int32_t(o.chasm_colour[1]); }, 7},
        {"[CHASM:250:9:8:3]", [](const dinit_optionsst &o) { return int32_t(o.chasm_colour[2]); }, 1},
        {"[CHASM:250:2:-1:0]", [](const dinit_optionsst &o) { return int32_t(o.chasm_colour[1]); }, 0},
        {"[WOUND_COLOR_INHIBITED:9:8:3]",
         [](const dinit_optionsst &o) { return int32_t(o.wound_colours[DINIT_WOUND_INHIBITED][0]); }, 7},
        {"[WOUND_COLOR_INHIBITED:9:8:3]",
         [](const dinit_optionsst &o) { return int32_t(o.wound_colours[DINIT_WOUND_INHIBITED][1]); }, 7},
        {"[WOUND_COLOR_INHIBITED:9:8:3]",
         [](const dinit_optionsst &o) { return int32_t(o.wound_colours[DINIT_WOUND_INHIBITED][2]); }, 1},
        {"[WOUND_COLOR_MISSING:4:1:1]",
         [](const dinit_optionsst &o) { return int32_t(o.wound_colours[DINIT_WOUND_MISSING][1]); }, 1},
        // A step cost below 1 breaks the path search; a missing value keeps its cost.
        {"[PATH_COST:0:1:5:25]", [](const dinit_optionsst &o) { return o.path_costs[0]; }, 1},
        {"[PATH_COST:3:-8:5:25]", [](const dinit_optionsst &o) { return o.path_costs[1]; }, 1},
        {"[PATH_COST:3:4]", [](const dinit_optionsst &o) { return o.path_costs[1]; }, 4},
        {"[PATH_COST:3:4]", [](const dinit_optionsst &o) { return o.path_costs[2]; }, 5},
        {"[PATH_COST:3:4]", [](const dinit_optionsst &o) { return o.path_costs[3]; }, 25},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.get(dinit_read_lines({c.line})), c.expected) << c.line;
}

TEST(DInitTxt, InvasionCapsByStage) {
    const struct {
        const char *line;
        std::vector<int32_t> soldiers, monsters;
    } cases[] = {
        {"[INVASION_SOLDIER_CAP:25]", {3, 9, 25}, {0, 5, 40}},
        {"[INVASION_SOLDIER_CAP:0]", {1, 1, 1}, {0, 5, 40}},
        {"[INVASION_SOLDIER_CAP:9000]", {417, 1667, 5000}, {0, 5, 40}},
        {"[INVASION_MONSTER_CAP:7]", {10, 40, 120}, {0, 2, 7}},
        {"[INVASION_MONSTER_CAP:-7]", {10, 40, 120}, {0, 1, 1}},
    };
    for (const auto &c : cases) {
        dinit_optionsst o = dinit_read_lines({c.line});
        EXPECT_EQ(std::vector<int32_t>(o.invasion_soldier_caps, o.invasion_soldier_caps + 3), c.soldiers) << c.line;
        EXPECT_EQ(std::vector<int32_t>(o.invasion_monster_caps, o.invasion_monster_caps + 3), c.monsters) << c.line;
    }
}

TEST(DInitTxt, WordsNotListedLeaveAValue) {
    dinit_optionsst o = dinit_read_lines({"[NICKNAME_HOLDLING:REPLACE_ALL]"});
    EXPECT_EQ(std::vector<int32_t>(o.nickname_mode, o.nickname_mode + 9),
              (std::vector<int32_t>{2, 0, 0, 2, 0, 0, 0, 0, 2}));
    o = dinit_read_lines({"[AUTOSAVE:SEASONAL]", "[AUTOSAVE:YEARLY]", "[AUTOSAVE:NO]"});
    EXPECT_TRUE(o.has_game_flag(DINIT_GAME_FLAG_AUTOSAVE_SEASONAL));
    EXPECT_TRUE(o.has_game_flag(DINIT_GAME_FLAG_AUTOSAVE_YEARLY));
    o = dinit_read_lines({"[SHOW_EMBARK_TUNNEL:ALWAYS]", "[SHOW_EMBARK_TUNNEL:NO]", "[IDLERS:OFF]", "[IDLERS:TOP]"});
    EXPECT_EQ(o.show_embark_tunnel, 0);
    EXPECT_EQ(o.idlers, 0);
}

TEST(DInitTxt, DisplayCharacters) {
    const struct {
        const char *value;
        int start, expected;
    } chars[] = {
        {"'#", 1, 35},   {"'#'", 1, 35}, {"5", 1, 5},    {"O", 1, 0},    {"", 7, 7},
        {"250", 1, 250}, {"x9", 1, 0},   {"300", 1, 44}, {"-1", 1, 255}, {"'", 1, 0},
    };
    for (const auto &c : chars) {
        uint8_t ch = static_cast<uint8_t>(c.start);
        dinit_parse_tile_char(c.value, ch);
        EXPECT_EQ(ch, c.expected) << "'" << c.value << "'";
    }

    EXPECT_EQ(dinit_read_lines({"[SKY:'#]"}).sky_tile, 35);
    EXPECT_EQ(dinit_read_lines({"[SKY:5]"}).sky_tile, 5);
    EXPECT_EQ(dinit_read_lines({"[PILLAR_TILE:O]"}).pillar_tile, 0);
    EXPECT_EQ(dinit_read_lines({"[PILLAR_TILE:'O']"}).pillar_tile, 79);

    dinit_optionsst o = dinit_read_lines({"[SKY:247:1:2:1]", "[CHASM::4]"});
    EXPECT_EQ(o.sky_tile, 247);
    EXPECT_EQ(o.sky_colour[0], 1);
    EXPECT_EQ(o.sky_colour[1], 2);
    EXPECT_EQ(o.sky_colour[2], 1);
    EXPECT_EQ(o.chasm_tile, 250); // empty character: unchanged
    EXPECT_EQ(o.chasm_colour[0], 4);
    EXPECT_EQ(o.chasm_colour[1], 0); // missing colours read as 0
    EXPECT_EQ(o.chasm_colour[2], 0);
}

// Colours index the palette: values outside it are brought inside, so a
// damaged file cannot make the renderer read past the palette.
TEST(DInitTxt, ColoursStayInsideThePalette) {
    dinit_optionsst o = dinit_read_lines({"[SKY:178:99:-4:7]", "[WOUND_COLOR_BROKEN:12:8:2]", "[WOUND_COLOR_MINOR:6:0:1]"});
    EXPECT_EQ(o.sky_colour[0], 7);
    EXPECT_EQ(o.sky_colour[1], 0);
    EXPECT_EQ(o.sky_colour[2], 1);
    EXPECT_EQ(o.wound_colours[DINIT_WOUND_BROKEN][0], 7);
    EXPECT_EQ(o.wound_colours[DINIT_WOUND_BROKEN][1], 7);
    EXPECT_EQ(o.wound_colours[DINIT_WOUND_BROKEN][2], 1);
    EXPECT_EQ(o.wound_colours[DINIT_WOUND_MINOR][0], 6);
    EXPECT_EQ(o.wound_colours[DINIT_WOUND_MINOR][2], 1);
    EXPECT_EQ(o.wound_colours[DINIT_WOUND_NONE][0], 0);
}

// Path costs below 1 would let a path search loop for free.
TEST(DInitTxt, PathCostsAtLeastOneAndMissingOnesKept) {
    dinit_optionsst o = dinit_read_lines({"[PATH_COST:0:-3]"});
    EXPECT_EQ(std::vector<int32_t>(o.path_costs, o.path_costs + 4), (std::vector<int32_t>{1, 1, 5, 25}));
    o = dinit_read_lines({"[PATH_COST:2:3:8:40:99]"});
    EXPECT_EQ(std::vector<int32_t>(o.path_costs, o.path_costs + 4), (std::vector<int32_t>{2, 3, 8, 40}));
}

TEST(DInitTxt, TrackTilesAndInvertedFlag) {
    dinit_optionsst o = dinit_read_lines({"[TRACK_NS:186]"});
    EXPECT_EQ(o.track_tiles[DINIT_TRACK_NS], 186);
    EXPECT_EQ(o.track_tile_invert[DINIT_TRACK_NS], 0);
    o = dinit_read_lines({"[TRACK_NS:179I]", "[TRACK_RAMP_NSEW:'^I]", "[TRACK_E]"});
    EXPECT_EQ(o.track_tiles[DINIT_TRACK_NS], 179);
    EXPECT_EQ(o.track_tile_invert[DINIT_TRACK_NS], 1);
    EXPECT_EQ(o.track_ramp_tiles[DINIT_TRACK_NSEW], '^');
    EXPECT_EQ(o.track_ramp_tile_invert[DINIT_TRACK_NSEW], 1);
    EXPECT_EQ(o.track_tiles[DINIT_TRACK_NSEW], 206); // the plain track is a different key
    // No value: only the flag is cleared.
    EXPECT_EQ(o.track_tiles[DINIT_TRACK_E], 198);
    EXPECT_EQ(o.track_tile_invert[DINIT_TRACK_E], 0);
}

TEST(DInitTxt, TreeKeysCoverAll104Entries) {
    const struct {
        const char *key;
        int32_t index;
    } cases[] = {
        {"TREE_ROOT_SLOPING", 0},
        {"TREE_TRUNK_BRANCH_W", 15},
        {"TREE_TWIGS", 28},
        {"TREE_CAP_FLOOR4", 42},
        {"TREE_ROOT_SLOPING_DEAD", 43},
        {"TREE_CAP_FLOOR4_DEAD", 85},
        {"TREE_TRUNK_NSE", 86},
        {"TREE_TRUNK_INTERIOR", 93},
        {"TREE_TRUNK_NSE_DEAD", 94},
        {"TREE_TRUNK_INTERIOR_DEAD", 101},
        {"TREE_SMOOTH_BRANCHES", 102},
        {"TREE_SMOOTH_BRANCHES_DEAD", 103},
        {"TREE_TRUNK", -1},
        {"tree_roots", -1},
        {"TREE_ROOTS_DEAD_DEAD", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dinit_tree_tile_index(c.key), c.index) << c.key;

    dinit_optionsst o =
        dinit_read_lines({"[TREE_TWIGS:'\"]", "[TREE_TRUNK_NSEW_DEAD:206]", "[TREE_ROOTS:9]", "[TREE_ROOTS]"});
    EXPECT_EQ(o.tree_tiles[28], '"');
    EXPECT_EQ(o.tree_tiles[100], 206);
    EXPECT_EQ(o.tree_tiles[1], 0); // cleared by the empty line
}

TEST(DInitTxt, UnknownAndLowerCaseKeysAreLogged) {
    ScopedWorkDir dir;
    dinit_optionsst o = dinit_read_lines({"[sky:35]", "[SKYLINE:3]", "[]", "[:YES]", "SKY:35", "x[SKY:35]", "", "[",
                                    "[TEMPERATURE", "[WEATHER:YES", "[POPULATION_CAP:1:2:3]x"});
    EXPECT_EQ(dir.read("errorlog.txt"), "Unrecognized Init Option: sky\r\nUnrecognized Init Option: SKYLINE\r\n");
    EXPECT_EQ(o.sky_tile, 178);
    EXPECT_FALSE(o.has_game_flag(DINIT_GAME_FLAG_TEMPERATURE));
    EXPECT_TRUE(o.has_game_flag(DINIT_GAME_FLAG_WEATHER));
    EXPECT_EQ(o.population_cap, 1);
}

TEST(DInitTxt, ReadsTheFileFromTheWorkingFolder) {
    ScopedWorkDir dir;
    dir.write("data/init/d_init.txt", "[POPULATION_CAP:77]\r\n[ECONOMY:YES]\r\nnot a setting\n[BOGUS]\n");
    dinit_optionsst saved = dinit_options;
    dinit_read();
    EXPECT_EQ(dinit_options.population_cap, 77);
    EXPECT_TRUE(dinit_options.has_game_flag(DINIT_GAME_FLAG_ECONOMY));
    EXPECT_EQ(dir.read("errorlog.txt"), "Unrecognized Init Option: BOGUS\r\n");
    dinit_options = saved;
}

TEST(DInitTxt, ShippedFileIsCompleteAndClean) {
    ScopedWorkDir dir;
    dinit_optionsst o;
    ASSERT_TRUE(dinit_read_file(o, KV_SOURCE_DIR "/data/init/d_init.txt"));
    EXPECT_EQ(dir.read("errorlog.txt"), "");
    for (int32_t f : {DINIT_GAME_FLAG_TEMPERATURE, DINIT_GAME_FLAG_WEATHER, DINIT_GAME_FLAG_ECONOMY,
                      DINIT_GAME_FLAG_INVADERS, DINIT_GAME_FLAG_CAVEINS, DINIT_GAME_FLAG_ARTIFACTS})
        EXPECT_TRUE(o.has_game_flag(f)) << f;
    EXPECT_FALSE(o.has_game_flag(DINIT_GAME_FLAG_TESTING_ARENA));
    for (int i = 0; i < DINIT_TREE_TILE_COUNT; ++i)
        EXPECT_NE(o.tree_tiles[i], 0) << i;
    std::set<std::vector<int16_t>> wound_colours;
    for (auto &w : o.wound_colours)
        wound_colours.insert({w[0], w[1], w[2]});
    EXPECT_EQ(wound_colours.size(), 6u); // every state set, each its own colour
}
