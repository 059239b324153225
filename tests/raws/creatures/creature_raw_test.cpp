#include <gtest/gtest.h>

#include "core/random.h"
#include "core/save_helpers.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "support/creature_list.h"

TEST(CasteRaw, NewCasteHasTheDefaults) {
    caste_rawst caste;
    for (int i = 0; i < personality_facet_count; ++i) {
        EXPECT_EQ(caste.personality_min[i], 0);
        EXPECT_EQ(caste.personality_median[i], 50);
        EXPECT_EQ(caste.personality_max[i], 100);
    }
    EXPECT_EQ(caste.sex, 255);
    EXPECT_EQ(caste.remains_name[0], "chunk");
    EXPECT_EQ(caste.remains_name[1], "chunks");
    EXPECT_EQ(caste.caste_name[2], "nothing");
    EXPECT_EQ(caste.flags.byte_count(), 23);
    EXPECT_EQ(caste.flags2.byte_count(), 9);
    EXPECT_EQ(caste.flags3.byte_count(), 2);
    // misc: colours and the other fields without a default start at 0.
    const std::array<int16_t, 26> misc{0, 0, 0, 3, 1, 0, 0, 5, 0, 0, 0, 0, 0, 0, 5, 0, 0, 1, 0, 0, 0, 0, 1, 3, 60, 120};
    EXPECT_EQ(caste.misc, misc);
    struct Slot {
        int slot;
        int32_t want;
    } slots[] = {{0, 0},   {1, 1},   {2, 1},   {3, 100800}, {4, 20}, {5, -1}, {6, -1}, {7, 0},  {8, 0}, {10, 1000},
                 {12, 50}, {16, -1}, {17, -1}, {21, 50},    {22, 0}, {23, 1}, {25, 1}, {26, 1}, {53, 0}};
    for (const Slot &s : slots)
        EXPECT_EQ(caste.int_values[s.slot], s.want) << "slot " << s.slot;
    EXPECT_EQ(caste.phys_att_range[5], (std::array<int32_t, 7>{200, 700, 900, 1000, 1100, 1300, 2000}));
    EXPECT_EQ(caste.ment_att_range[12], (std::array<int32_t, 7>{200, 800, 900, 1000, 1100, 1300, 2000}));
    EXPECT_EQ(caste.phys_att_rates[3], (std::array<int32_t, 4>{500, 3, 4, 3}));
    EXPECT_EQ(caste.phys_att_rates[4], (std::array<int32_t, 4>{500, -1, -1, -1}));
    EXPECT_EQ(caste.skill_rust_rates_1[134], 8);
    EXPECT_EQ(caste.homeotherm, 60001);
    EXPECT_EQ(caste.tendons_healing_rate, 0);
    EXPECT_EQ(caste.blood_mat.type, -1);
    EXPECT_EQ(caste.habit_num_min, 10000);
}

TEST(CasteRaw, ResetRestoresDefaultsButKeepsFinalisedFields) {
    caste_rawst caste;
    caste.sex = 1;
    caste.personality_max[7] = 60;
    caste.misc[0] = 4; // CASTE_COLOR keeps its value
    caste.misc[3] = 9;
    caste.caste_id = "MALE";
    caste.global_caste_number = 12;
    flagarray_set(caste.flags, caste_flag_flier);
    flagarray_set(caste.flags2, 3);
    caste.creature_classes.push_back("X");
    caste.reset();
    EXPECT_EQ(caste.sex, 255);
    EXPECT_EQ(caste.personality_max[7], 100);
    EXPECT_EQ(caste.misc[0], 4);
    EXPECT_EQ(caste.misc[3], 3);
    EXPECT_TRUE(caste.caste_id.empty());
    EXPECT_EQ(caste.global_caste_number, 12);
    EXPECT_FALSE(flagarray_is_set(caste.flags, caste_flag_flier));
    EXPECT_EQ(caste.flags.byte_count(), 23);
    EXPECT_TRUE(flagarray_is_set(caste.flags2, 3));
    EXPECT_TRUE(caste.creature_classes.empty());
}

TEST(CreatureRaw, NewCreatureHasTheDefaults) {
    creature_rawst creature;
    EXPECT_EQ(creature.name[1], "nothing");
    EXPECT_EQ(creature.creature_tile, 1);
    EXPECT_EQ(creature.frequency, 50);
    EXPECT_EQ(creature.population_number_min, 1);
    EXPECT_EQ(creature.cluster_number_max, 1);
    EXPECT_EQ(creature.source_hfid, -1);
    EXPECT_EQ(creature.source_enid, -1);
    EXPECT_EQ(creature.color, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(creature.flags.byte_count(), 17);
    EXPECT_EQ(creature.profession_graphics_texture[5][128], 0);
}

TEST(CreatureRaw, LookupsByTokenSearchFromTheBack) {
    creature_raw_listst list;
    test_add_creature(list, "TOAD");
    test_add_creature(list, "NEWT");
    test_add_creature(list, "TOAD");
    EXPECT_EQ(creature_raws_find_by_token(list, "TOAD"), 2);
    EXPECT_EQ(creature_raws_find_by_token(list, "TOA"), -1);
    int16_t race = 5;
    EXPECT_EQ(creature_raws_get_by_token(list, "NEWT", race), list.all[1].get());
    EXPECT_EQ(race, 1);
    EXPECT_EQ(creature_raws_get_by_token(list, "EFT", race), nullptr);
    EXPECT_EQ(race, -1);
    EXPECT_EQ(string_vector_index_of({"A", "B", "A"}, "A"), 0);
    EXPECT_EQ(string_vector_index_of({}, "A"), -1);
    creature_raws_clear(list);
    EXPECT_TRUE(list.all.empty());
    EXPECT_EQ(list.caste_count, 0);
}

TEST(CreatureRaw, NameStringsAndBadIndexAnswers) {
    creature_raw_listst list;
    creature_rawst &toad = test_add_creature(list, "TOAD", 2);
    toad.name = {"toad", "toads", "toad"};
    toad.general_baby_name = {"tadpole", "tadpoles"};
    toad.caste[1]->caste_name = {"bullfrog", "bullfrogs", "bullfrog"};
    toad.caste[1]->mannerisms[16] = "leg";
    toad.caste[1]->sex = 1;
    toad.caste[1]->int_values[53] = 7;
    std::string out = "keep";
    struct Case {
        int16_t race;
        int32_t slot;
        bool capitalise;
        bool want;
        const char *text;
    } creature_cases[] = {
        {0, 4, false, true, "tadpole"}, {0, 2, true, true, "Toads"},   {0, 8, false, false, "Toads"},
        {0, 9, false, false, "Toads"},  {1, 1, false, false, "Toads"}, {-1, 1, false, false, "Toads"},
    };
    for (const Case &c : creature_cases) {
        EXPECT_EQ(creature_raw_name_string(list, out, c.race, c.slot, c.capitalise), c.want) << c.slot;
        EXPECT_EQ(out, c.text) << c.slot;
    }
    struct CasteCase {
        int16_t race, caste;
        int32_t slot;
        bool want;
        const char *text;
    } caste_cases[] = {
        {0, 1, 2, true, "bullfrogs"}, {0, 1, 34, true, "leg"}, {0, 1, 35, false, "leg"},
        {0, 1, 0, false, "leg"},      {0, 2, 1, false, "leg"}, {-1, 0, 1, false, "leg"},
    };
    for (const CasteCase &c : caste_cases) {
        EXPECT_EQ(caste_name_string(list, out, c.race, c.caste, c.slot, false), c.want) << c.slot;
        EXPECT_EQ(out, c.text) << c.slot;
    }
    // The name table by slot: remains at 15 and 16, the last mannerism at 34.
    const std::vector<std::pair<int32_t, const char *>> slots{{1, "bullfrog"}, {15, "chunk"}, {16, "chunks"}};
    for (const auto &[slot, text] : slots) {
        EXPECT_TRUE(caste_name_string(list, out, 0, 1, slot, false)) << slot;
        EXPECT_EQ(out, text) << slot;
    }
    EXPECT_TRUE(caste_name_string(list, out, 0, 0, 16, true));
    EXPECT_EQ(out, "Chunks");
    EXPECT_EQ(caste_get_sex(list, 0, 1), 1);
    EXPECT_EQ(caste_get_sex(list, 0, 2), 255);
    EXPECT_EQ(caste_get_sex(list, 1, 0), 255);
    EXPECT_EQ(caste_raw_int_at(list, 0, 1, 53), 7);
    EXPECT_EQ(caste_raw_int_at(list, 0, 1, 54), 0);
    EXPECT_EQ(caste_raw_int_at(list, 0, 1, -1), 0);
    EXPECT_EQ(caste_raw_int_at(list, 0, -1, 3), 0);
    EXPECT_EQ(caste_get_personality_ranges(list, 0, 1), &toad.caste[1]->personality_min);
    EXPECT_EQ(caste_get_personality_ranges(list, 0, 5), nullptr);
}

TEST(CreatureRaw, MaxAgeAndTemperatures) {
    creature_raw_listst list;
    creature_rawst &toad = test_add_creature(list, "TOAD", 2);
    toad.caste[0]->int_values[5] = toad.caste[0]->int_values[6] = 10;
    random_seed_from_clock(3);
    EXPECT_EQ(caste_roll_max_age(list, 0, 0), 10);
    EXPECT_EQ(caste_roll_max_age(list, 0, 1), -1);
    EXPECT_EQ(caste_roll_max_age(list, 0, 2), 0);
    EXPECT_EQ(caste_roll_max_age(list, 3, 0), 0);

    toad.min_temperature = 10000;
    toad.max_temperature = 10050;
    struct Case {
        int16_t race;
        uint16_t temperature;
        int32_t want;
    } cases[] = {{0, 9999, 2}, {0, 10000, 0}, {0, 10051, 1}, {0, 60001, 0}, {1, 1, 0}, {-1, 1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(creature_temperature_check(list, c.race, c.temperature), c.want) << c.temperature;
    toad.max_temperature = 60001;
    EXPECT_EQ(creature_temperature_check(list, 0, 60000), 0);
}

TEST(CasteFlagTokens, FlagsSetByEachToken) {
    struct Case {
        const char *token;
        bool generated;
        bool accepted;
        std::vector<int32_t> flags;
    } cases[] = {
        {"AQUATIC", false, true, {0, 1}},
        {"AMPHIBIOUS", false, true, {0}},
        {"VERMINHUNTER", false, true, {9, 153, 154, 155}},
        {"AT_PEACE_WITH_WILDLIFE", false, true, {9}},
        {"MISCHIEVOUS", false, true, {3}},
        {"MISCHIEVIOUS", false, true, {3}},
        {"NIGHT_CREATURE_HUNTER", false, true, {143, 144}},
        {"NIGHT_CREATURE_BOGEYMAN", false, true, {143, 145}},
        {"BLOODSUCKER", false, true, {162}},
        {"VERMIN_MICRO", false, true, {103}},
        {"SWIMS_INNATE", false, true, {10, 123}},
        {"NOT_LIVING", false, true, {158}},
        {"CANNOT_UNDEAD", false, true, {158}},
        {"STRANGE_MOODS", false, true, {172}},
        {"UNIQUE_DEMON", false, false, {}},
        {"UNIQUE_DEMON", true, true, {133, 134}},
        {"DEMON", true, true, {134}},
        {"TITAN", false, false, {}},
        {"FEATURE_BEAST", true, true, {131}},
        {"LIKES_FIGHTING", false, true, {}},
        {"LIKESFIGHTING", false, true, {}},
        {"WEBBER", false, false, {}}, // has a main effect of its own
        {"aquatic", false, false, {}},
    };
    for (const Case &c : cases) {
        caste_rawst a, b;
        std::vector<caste_rawst *> selected{&a, &b};
        EXPECT_EQ(caste_flag_token_apply(c.token, c.generated, selected), c.accepted) << c.token;
        EXPECT_EQ(caste_flag_token_apply(c.token, c.generated, selected), c.accepted) << c.token; // twice: no change
        for (caste_rawst *caste : selected) {
            std::vector<int32_t> set;
            for (int32_t f = 0; f <= caste_flag_last; ++f)
                if (flagarray_is_set(caste->flags, f))
                    set.push_back(f);
            EXPECT_EQ(set, c.flags) << c.token;
        }
    }
    EXPECT_EQ(caste_token_extra_flag("WEBBER"), 24);
    EXPECT_EQ(caste_token_extra_flag("STANDARD_GRAZER"), 106);
    EXPECT_EQ(caste_token_extra_flag("CASTE_GLOWCOLOR"), 130);
    EXPECT_EQ(caste_token_extra_flag("FLIER"), -1);
}
