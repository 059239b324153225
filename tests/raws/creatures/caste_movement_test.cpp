#include <gtest/gtest.h>

#include "platform/text_files.h"
#include "raws/creatures/caste_movement.h"
#include "raws/creatures/creature_flags.h"
#include "support/caste_tokens.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {
using lines_t = std::vector<std::string>;

// Two selected castes, FEMALE first, with one part each.
struct MovementFixture : CasteTokenFixture {
    caste_rawst &female;
    caste_rawst &male;
    explicit MovementFixture(const std::string &id = "TOAD")
        : CasteTokenFixture(id), female(add_caste("FEMALE", {{"UB", "BODY_UPPER", "UPPERBODY", {"SKIN"}}})),
          male(add_caste("MALE", {{"UB", "BODY_UPPER", "UPPERBODY", {"SKIN"}}})) {}

    void run(const lines_t &lines) {
        for (const std::string &line : lines)
            EXPECT_TRUE(apply(line)) << line;
    }
};

// Puts the speech counter back after a test that takes numbers from it.
struct SpeechCountGuard {
    int32_t saved = speech_file_count;
    ~SpeechCountGuard() { speech_file_count = saved; }
};
} // namespace

TEST(CasteMovementTokens, Gaits) {
    struct Case {
        const char *line;
        int32_t kind; // -1: no gait
        caste_gaitst want;
        const char *log;
    } cases[] = {
        {"[GAIT:WALK:Walk:900:NO_BUILD_UP:5]",
         0,
         {.full_speed = 900, .build_up_time = 0, .max_turning_speed = 0, .start_speed = 0, .energy_use = 5},
         ""},
        {"[GAIT:WALK:Walk:900:8:12:600:5]",
         0,
         {.full_speed = 900, .build_up_time = 8, .max_turning_speed = 12, .start_speed = 600, .energy_use = 5},
         ""},
        {"[GAIT:FLY:Fly:2900:NO_BUILD_UP:2:LAYERS_SLOW:STRENGTH:AGILITY:STEALTH_SLOWS:20000]",
         1,
         {.full_speed = 2900, .energy_use = 2, .flags = 7, .stealth_slowdown = 10000},
         ""},
        {"[GAIT:SWIM:Swim:1200:NO_BUILD_UP:1:STEALTH_SLOWS:-4:AGILITY]",
         2,
         {.full_speed = 1200, .energy_use = 1, .flags = 4, .stealth_slowdown = 0},
         ""},
        {"[GAIT:CRAWL:Crawl:3000:NO_BUILD_UP:1:STEALTH_SLOWS]", 3, {.full_speed = 3000, .energy_use = 1}, ""},
        {"[GAIT:CLIMB:Climb:3000:NO_BUILD_UP:1:SPRINTING:LAYERS_SLOW]",
         4,
         {.full_speed = 3000, .energy_use = 1, .flags = 1},
         "TOAD:Unknown GAIT flag SPRINTING\n"},
        {"[GAIT:HOP:Hop:900:NO_BUILD_UP:5]", -1, {}, ""},
        {"[GAIT:HOP:Hop:900:NO_BUILD_UP:5:SPRINTING]", -1, {}, "TOAD:Unknown GAIT flag SPRINTING\n"},
        {"[GAIT:WALK:Walk:900:8:12]", -1, {}, ""},
        {"[GAIT:WALK:Walk:900:NO_BUILD_UP]", -1, {}, ""},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        MovementFixture f;
        f.run({c.line});
        for (const caste_rawst *caste : {&f.female, &f.male}) {
            const auto &gaits = caste->body_info.gaits;
            for (int32_t k = 0; k < caste_gait_kind_count; k++)
                EXPECT_EQ(gaits[static_cast<size_t>(k)].size(), k == c.kind ? 1u : 0u) << c.line << " kind " << k;
            if (c.kind < 0)
                continue;
            const caste_gaitst &got = *gaits[static_cast<size_t>(c.kind)][0];
            ASSERT_GE(got.name_index, 0) << c.line;
            ASSERT_LT(static_cast<size_t>(got.name_index), gait_name_list.size()) << c.line;
            EXPECT_EQ(got.full_speed, c.want.full_speed) << c.line;
            EXPECT_EQ(got.build_up_time, c.want.build_up_time) << c.line;
            EXPECT_EQ(got.max_turning_speed, c.want.max_turning_speed) << c.line;
            EXPECT_EQ(got.start_speed, c.want.start_speed) << c.line;
            EXPECT_EQ(got.energy_use, c.want.energy_use) << c.line;
            EXPECT_EQ(got.flags, c.want.flags) << c.line;
            EXPECT_EQ(got.stealth_slowdown, c.want.stealth_slowdown) << c.line;
        }
        EXPECT_EQ(raw_test_log_text(dir), c.log) << c.line;
    }
}

TEST(CasteMovementTokens, GaitNamesAreSharedByCreatures) {
    ScopedWorkDir dir;
    MovementFixture toad("TOAD"), newt("NEWT");
    toad.run({"[GAIT:WALK:Sprint:400:NO_BUILD_UP:5]"});
    const size_t names = gait_name_list.size();
    newt.run({"[GAIT:FLY:Sprint:400:NO_BUILD_UP:5]", "[GAIT:WALK:Sprint:400:NO_BUILD_UP:5]"});
    EXPECT_EQ(gait_name_list.size(), names);
    const int32_t index = toad.female.body_info.gaits[0][0]->name_index;
    EXPECT_EQ(gait_name_list[static_cast<size_t>(index)], "Sprint");
    EXPECT_EQ(newt.male.body_info.gaits[1][0]->name_index, index);
    EXPECT_EQ(newt.female.body_info.gaits[0][0]->name_index, index);
}

TEST(CasteMovementTokens, Speech) {
    SpeechCountGuard guard;
    speech_file_count = builtin_speech_file_count;
    ScopedWorkDir dir;
    MovementFixture f;
    f.run({"[CASTE_SPEECH:toad_greet.txt]", "[CASTE_SPEECH:../x.txt]", "[LAIR_HUNTER_SPEECH:lair.txt]",
           "[LAIR_HUNTER_SPEECH:sub/lair.txt]", "[CASTE_SPEECH:..]", "[CASTE_SPEECH]"});
    // Each caste takes its own number, the last caste first.
    EXPECT_EQ(f.male.speech_file_ids, std::vector<int32_t>{63});
    EXPECT_EQ(f.female.speech_file_ids, std::vector<int32_t>{64});
    EXPECT_EQ(f.female.speech_files, lines_t{"toad_greet.txt"});
    EXPECT_EQ(f.male.lair_hunter_speech_ids, std::vector<int32_t>{65});
    EXPECT_EQ(f.female.lair_hunter_speech_ids, std::vector<int32_t>{66});
    EXPECT_EQ(f.male.lair_hunter_speech_files, lines_t{"lair.txt"});
    EXPECT_EQ(speech_file_count, 67);
    EXPECT_EQ(raw_test_log_text(dir), "TOAD:Speech file refused, not a plain file name: ../x.txt\n"
                                      "TOAD:Speech file refused, not a plain file name: sub/lair.txt\n"
                                      "TOAD:Speech file refused, not a plain file name: ..\n");
}

TEST(CasteMovementTokens, KindAndChanceLists) {
    struct Case {
        const char *line;
        std::vector<int16_t> kinds;
        std::vector<int32_t> chances;
        const char *log;
    } cases[] = {
        {"[LAIR:SHRINE:250]", {3}, {100}, ""},
        {"[LAIR:SHRINE:0]", {}, {}, ""},
        {"[LAIR:SHRINE:-3]", {3}, {1}, ""},
        {"[LAIR:CASTLE:0]", {}, {}, "Unrecognized Lair Token: CASTLE\n"},
        {"[LAIR:SHRINE]", {}, {}, ""},
        {"[LAIR_CHARACTERISTIC:HAS_DOORS:40]", {0}, {40}, ""},
        {"[HABIT:COOK_BLOOD:75]", {1}, {75}, ""},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        MovementFixture f;
        f.run({c.line});
        for (const caste_rawst *caste : {&f.female, &f.male}) {
            const std::string line = c.line;
            const bool lair = line.rfind("[LAIR:", 0) == 0, characteristic = line.rfind("[LAIR_CH", 0) == 0;
            const auto &kinds = lair ? caste->lair_types : characteristic ? caste->lair_characteristics : caste->habits;
            const auto &chances = lair             ? caste->lair_chances
                                  : characteristic ? caste->lair_characteristic_chances
                                                   : caste->habit_chances;
            EXPECT_EQ(kinds, c.kinds) << c.line;
            EXPECT_EQ(chances, c.chances) << c.line;
        }
        EXPECT_EQ(raw_test_log_text(dir), c.log) << c.line;
    }
}

TEST(CasteMovementTokens, HabitCount) {
    struct Case {
        const char *line;
        int32_t low, high;
    } cases[] = {
        {"[HABIT_NUM:0:20000]", 1, 9999},    {"[HABIT_NUM:TEST_ALL]", 10000, 10000}, {"[HABIT_NUM:50:20]", 50, 50},
        {"[HABIT_NUM:10000:3]", 9999, 9999}, {"[HABIT_NUM:5]", 10000, 10000},
    };
    for (const Case &c : cases) {
        MovementFixture f;
        f.female.habit_num_min = f.female.habit_num_max = 10000;
        f.run({c.line});
        EXPECT_EQ(f.female.habit_num_min, c.low) << c.line;
        EXPECT_EQ(f.female.habit_num_max, c.high) << c.line;
    }
}

TEST(CasteMovementTokens, Sounds) {
    ScopedWorkDir dir;
    MovementFixture f;
    f.run({"[SOUND:NONE:10:20:NONE:a:b:c]", "[SOUND:ALERT:300:500:VOCALIZATION:croak:croaks:a croak]",
           "[SOUND:PEACEFUL_INTERMITTENT:50:1000:VOCALIZATION:hum:hums:a hum]", "[SOUND:ALERT:1:2:VOCALIZATION:x:y]"});
    for (const caste_rawst *caste : {&f.female, &f.male}) {
        ASSERT_EQ(caste->sounds.size(), 3u);
        EXPECT_EQ(caste->sounds[0]->sound_type, -1);
        EXPECT_EQ(caste->sounds[0]->sound_method, -1);
        EXPECT_EQ(caste->sounds[1]->sound_type, 0);
        EXPECT_EQ(caste->sounds[1]->range, 300);
        EXPECT_EQ(caste->sounds[1]->interval, 500);
        EXPECT_EQ(caste->sounds[1]->sound_method, 0);
        EXPECT_EQ(caste->sounds[1]->text_3, "a croak");
        EXPECT_EQ(caste->sound_index_by_type[0], std::vector<int32_t>{1});
        EXPECT_EQ(caste->sound_index_by_type[1], std::vector<int32_t>{2});
        EXPECT_TRUE(flagarray_is_set(caste->flags, caste_flag_alert_sound));
        EXPECT_TRUE(flagarray_is_set(caste->flags, caste_flag_peaceful_sound));
    }
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST(CasteMovementTokens, Senses) {
    ScopedWorkDir dir;
    MovementFixture f;
    f.run({"[SENSE_CREATURE_CLASS:PREY:'P':2:0:1]", "[SENSE_CREATURE_CLASS:FOE:':4:0:0]",
           "[SENSE_CREATURE_CLASS:KIN:1:7:0]"});
    EXPECT_EQ(f.female.sense_creature_classes, (lines_t{"PREY", "FOE"}));
    EXPECT_EQ(f.female.sense_creature_class_tiles, (std::vector<uint8_t>{'P', '*'}));
    EXPECT_EQ(f.female.sense_creature_class_colors[0], (std::vector<int16_t>{2, 4}));
    EXPECT_EQ(f.female.sense_creature_class_colors[2], (std::vector<int16_t>{1, 0}));

    struct Case {
        const char *line;
        int16_t from, to;
    } arcs[] = {{"[VISION_ARC:60:30]", 60, 60}, {"[VISION_ARC:400:500]", 360, 360}, {"[VISION_ARC:-5:90]", 0, 90}};
    for (const Case &c : arcs) {
        f.run({c.line});
        EXPECT_EQ(f.male.misc[24], c.from) << c.line;
        EXPECT_EQ(f.male.misc[25], c.to) << c.line;
    }
}

// Plain values: the slot each token writes and how it limits the number.
TEST(CasteMovementTokens, PlainValues) {
    struct Case {
        const char *line;
        int32_t (*read)(const caste_rawst &);
        int32_t want;
        int32_t flag; // a caste flag the token sets, or -1
    } cases[] = {
        {"[HOMEOTHERM:NONE]", [](const caste_rawst &c) -> int32_t { return c.homeotherm; }, 60001, -1},
        {"[HOMEOTHERM:10067]", [](const caste_rawst &c) -> int32_t { return c.homeotherm; }, 10067, -1},
        {"[FIXED_TEMP:NONE]", [](const caste_rawst &c) -> int32_t { return c.fixed_temp; }, 60001, -1},
        {"[FIXED_TEMP:10040]", [](const caste_rawst &c) -> int32_t { return c.fixed_temp; }, 10040, -1},
        {"[FIXED_TEMP:70000]", [](const caste_rawst &c) -> int32_t { return c.fixed_temp; }, 70000 - 65536, -1},
        {"[PETVALUE:250]", [](const caste_rawst &c) { return c.int_values[2]; }, 250, -1},
        {"[PETVALUE_DIVISOR:3]", [](const caste_rawst &c) { return c.int_values[23]; }, 3, -1},
        {"[MODVALUE:7]", [](const caste_rawst &c) { return c.int_values[1]; }, 7, -1},
        {"[VIEWRANGE:20]", [](const caste_rawst &c) { return c.int_values[4]; }, 20, -1},
        {"[TRADE_CAPACITY:90000]", [](const caste_rawst &c) { return c.int_values[10]; }, 90000, -1},
        {"[PRONE_TO_RAGE:4]", [](const caste_rawst &c) { return c.int_values[24]; }, 4, -1},
        {"[ATTACK_TRIGGER:1:2:3]", [](const caste_rawst &c) { return c.int_values[19]; }, 2, -1},
        {"[DIFFICULTY:70000]", [](const caste_rawst &c) -> int32_t { return c.misc[17]; }, 70000 - 65536, -1},
        {"[GRASSTRAMPLE:9]", [](const caste_rawst &c) -> int32_t { return c.misc[7]; }, 9, -1},
        {"[BUILDINGDESTROYER:2]", [](const caste_rawst &c) -> int32_t { return c.misc[8]; }, 2, -1},
        {"[PENETRATEPOWER:-1]", [](const caste_rawst &c) -> int32_t { return c.misc[5]; }, -1, -1},
        {"[BEACH_FREQUENCY:40]", [](const caste_rawst &c) -> int32_t { return c.misc[21]; }, 40, -1},
        {"[LOW_LIGHT_VISION:10000]", [](const caste_rawst &c) { return c.low_light_vision; }, 10000, -1},
        {"[SMELL_TRIGGER:0]", [](const caste_rawst &c) { return c.smell_trigger; }, 1, -1},
        {"[ODOR_LEVEL:-3]", [](const caste_rawst &c) { return c.odor_level; }, -3, -1},
        {"[GRAZER:-5]", [](const caste_rawst &c) { return c.int_values[22]; }, 0, caste_flag_grazer},
        {"[STANDARD_GRAZER]", [](const caste_rawst &c) { return c.int_values[22]; }, -1, caste_flag_grazer},
        {"[GRAZER]", [](const caste_rawst &c) { return c.int_values[22]; }, 0, -1},
    };
    for (const Case &c : cases) {
        MovementFixture f;
        f.run({c.line});
        for (const caste_rawst *caste : {&f.female, &f.male}) {
            EXPECT_EQ(c.read(*caste), c.want) << c.line;
            if (c.flag >= 0) {
                EXPECT_TRUE(flagarray_is_set(caste->flags, c.flag)) << c.line;
            }
        }
    }
}

TEST(CasteMovementTokens, ClassLists) {
    ScopedWorkDir dir;
    MovementFixture f;
    f.run({"[ODOR_STRING:damp moss]", "[CREATURE_CLASS:AMPHIBIAN]", "[GOBBLE_VERMIN_CLASS:BUG]",
           "[GOBBLE_VERMIN_CREATURE:FLY:ALL]", "[SYNDROME_DILUTION_FACTOR:SLEEP:9000]",
           "[SYNDROME_DILUTION_FACTOR:RASH:-1]", "[GOBBLE_VERMIN_CREATURE:GNAT]"});
    EXPECT_EQ(f.male.odor_string, "damp moss");
    EXPECT_EQ(f.male.creature_classes, lines_t{"AMPHIBIAN"});
    EXPECT_EQ(f.male.gobble_vermin_classes, lines_t{"BUG"});
    EXPECT_EQ(f.male.gobble_vermin_creatures, lines_t{"FLY"});
    EXPECT_EQ(f.male.gobble_vermin_castes, lines_t{"ALL"});
    EXPECT_TRUE(flagarray_is_set(f.male.flags, caste_flag_gobble_vermin));
    EXPECT_EQ(f.female.syndrome_dilution_ids, (lines_t{"SLEEP", "RASH"}));
    EXPECT_EQ(f.female.syndrome_dilution_percents, (std::vector<int32_t>{5000, 0}));
}

TEST(CasteMovementTokens, OtherTokensAreNotTheirs) {
    MovementFixture f;
    int32_t position = 0;
    EXPECT_FALSE(caste_parse_movement_token(f.context, "GAITS", position, "[GAITS]"));
    EXPECT_FALSE(caste_parse_movement_token(f.context, "BODY_APPEARANCE_MODIFIER", position, "[X]"));
}

// Cut-off and empty fields never crash and are still this family's tokens.
TEST(CasteMovementTokens, BrokenFields) {
    const char *tokens[] = {"GAIT",
                            "VISION_ARC",
                            "LOW_LIGHT_VISION",
                            "SENSE_CREATURE_CLASS",
                            "SMELL_TRIGGER",
                            "ODOR_LEVEL",
                            "ODOR_STRING",
                            "SOUND",
                            "CASTE_SPEECH",
                            "LAIR_HUNTER_SPEECH",
                            "LAIR",
                            "LAIR_CHARACTERISTIC",
                            "HABIT",
                            "HABIT_NUM",
                            "CREATURE_CLASS",
                            "GOBBLE_VERMIN_CLASS",
                            "GOBBLE_VERMIN_CREATURE",
                            "SYNDROME_DILUTION_FACTOR",
                            "PETVALUE",
                            "PETVALUE_DIVISOR",
                            "MODVALUE",
                            "VIEWRANGE",
                            "DIFFICULTY",
                            "TRADE_CAPACITY",
                            "ATTACK_TRIGGER",
                            "GRASSTRAMPLE",
                            "BUILDINGDESTROYER",
                            "PRONE_TO_RAGE",
                            "GRAZER",
                            "STANDARD_GRAZER",
                            "PENETRATEPOWER",
                            "BEACH_FREQUENCY",
                            "HOMEOTHERM",
                            "FIXED_TEMP"};
    const char *tails[] = {"", "]", ":", "::::::::]", ":WALK:'::99999999999:-99999999999:x", ":'"};
    SpeechCountGuard guard;
    ScopedWorkDir dir;
    MovementFixture f;
    for (const char *token : tokens)
        for (const char *tail : tails)
            EXPECT_TRUE(f.apply(std::string("[") + token + tail)) << token << tail;
}
