#include "raws/vocabulary/skill_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "raws/creatures/creature_raw.h"
#include "support/creature_list.h"

TEST(SkillNames, NamesAndLevels) {
    struct Case {
        int16_t skill;
        const char *name;
        const char *practitioner;
        int16_t profession;
    } cases[] = {
        {0, "Mining", "Miner", 0},
        {40, "Knife", "Knife User", -1},
        {45, "Shield", "Shield User", -1},
        {58, "Building Design", "Building Designer", 67},
        {87, "Concentration", "Concentration", -1},
        {117, "Gelding", "Gelder", 111},
        {131, "Optics Engineer", "Optics Engineer", -1},
        {134, "Bookbinding", "Bookbinder", 127},
        {135, "", "", -1},
        {-1, "", "", -1},
        {32767, "", "", -1},
    };
    creature_raw_listst none;
    for (const Case &c : cases) {
        std::string out = "old text";
        skill_name(out, c.skill);
        EXPECT_EQ(out, c.name) << c.skill;
        out = "old text";
        skill_practitioner_name(none, out, c.skill, 0, 0);
        EXPECT_EQ(out, c.practitioner) << c.skill;
        EXPECT_EQ(skill_to_profession(c.skill), c.profession) << c.skill;
    }
    int marked = 0;
    for (int16_t s = 0; s < skill_count; ++s)
        marked += skill_to_profession(s) == -1;
    EXPECT_EQ(marked, 57);

    struct LevelCase {
        int32_t level;
        const char *name;
    } levels[] = {{0, "Dabbling"},     {1, "Novice"},        {9, "Professional"},
                  {13, "High Master"}, {14, "Grand Master"}, {15, "Legendary"},
                  {20, "Legendary"},   {-1, "Legendary"},    {INT32_MIN, "Legendary"}};
    for (const LevelCase &c : levels) {
        std::string out = "Dabbling once";
        skill_level_name(out, c.level);
        EXPECT_EQ(out, c.name) << c.level;
    }
}

TEST(SkillNames, PractitionerTakesTheCreaturesOwnWord) {
    creature_raw_listst list;
    test_add_creature(list, "A", 2).caste[0]->profession_name[0] = "miner"; // caste word
    list.all[0]->caste[1]->profession_name[40] = "cutter";                  // never asked: no profession
    test_add_creature(list, "B", 1).profession_name[0] = "digger";          // creature-wide word
    test_add_creature(list, "C", 1);                                        // no word
    list.all[0]->caste[0]->profession_name[2] = "joiner";
    struct Case {
        int16_t skill, race, caste;
        const char *want;
    } cases[] = {
        {0, 0, 0, "Miner"},     {0, 1, 0, "Digger"},      {0, 2, 0, "Miner"}, {2, 0, 0, "Joiner"},
        {2, 0, 1, "Carpenter"}, {40, 0, 1, "Knife User"}, {0, 9, 0, "Miner"}, {0, 1, 7, "Digger"},
    };
    for (const Case &c : cases) {
        std::string out = "old";
        skill_practitioner_name(list, out, c.skill, c.race, c.caste);
        EXPECT_EQ(out, c.want) << c.skill << " " << c.race << " " << c.caste;
    }
}

TEST(SkillNames, GoverningAttributes) {
    struct Case {
        int16_t skill;
        int32_t want[6];
    } cases[] = {
        {0, {0, 2, 3, 10, 8, 2}},        {58, {-1, -1, -1, 0, 3, 8}},    {125, {-1, -1, -1, 0, -1, -1}},
        {7, {1, -1, -1, 10, -1, -1}},    {18, {1, 0, 3, 10, -1, -1}},    {134, {1, -1, -1, 8, 10, -1}},
        {135, {-1, -1, -1, -1, -1, -1}}, {-1, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        int32_t got[6] = {7, 7, 7, 7, 7, 7};
        skill_governing_attributes(c.skill, got[0], got[1], got[2], got[3], got[4], got[5]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], c.want[i]) << c.skill << " slot " << i;
    }
}

TEST(SkillNames, ResponsibilitiesAndTrainingSlots) {
    struct Case {
        std::vector<int16_t> responsibilities;
        std::vector<int16_t> skills;
    } cases[] = {
        {{5, 6}, {72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84}},
        {{2}, {72, 73, 74, 78, 79, 80, 81, 82, 83, 84}},
        {{15, 4}, {72, 73, 74, 76, 78, 79, 80, 81, 82, 83, 84}},
        {{14, 24}, {5, 60}},
        {{0, 1, 11, 25, -1}, {}},
    };
    for (const Case &c : cases) {
        uint8_t flags[skill_count];
        std::memset(flags, 0, sizeof flags);
        for (int16_t r : c.responsibilities)
            responsibility_skills(r, flags);
        std::vector<int16_t> set;
        for (int16_t s = 0; s < skill_count; ++s)
            if (flags[s] != 0)
                set.push_back(s);
        EXPECT_EQ(set, c.skills);
    }
    uint8_t kept[skill_count];
    std::memset(kept, 1, sizeof kept);
    responsibility_skills(6, kept);
    EXPECT_EQ(kept[0], 1); // never cleared

    struct SlotCase {
        int16_t slot, skill;
    } slots[] = {{0, 99},  {7, 106}, {8, 50},   {21, 54}, {22, 99}, {30, 50}, {43, 54},
                 {44, 99}, {45, 99}, {46, 100}, {47, -1}, {-1, -1}, {-22, -1}};
    for (const SlotCase &c : slots)
        EXPECT_EQ(combat_training_slot_skill(c.slot), c.skill) << c.slot;
}
