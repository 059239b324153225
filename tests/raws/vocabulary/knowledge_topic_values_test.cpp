#include "raws/vocabulary/knowledge_topic_values.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "raws/vocabulary/work_words.h"

TEST(KnowledgeTopicValues, SkillAndDifficulty) {
    struct Case {
        int32_t category;
        uint32_t flag;
        const char *skill; // token; nullptr for no topic
        int32_t difficulty;
    } cases[] = {
        {0, 1u << 0, "LOGIC", 3},
        {0, 1u << 6, "LOGIC", 2},
        {0, 1u << 7, "CRITICAL_THINKING", 3},
        {0, 1u << 31, "CRITICAL_THINKING", 3},
        {1, 1u << 1, "LOGIC", 1},
        {1, 1u << 5, nullptr, 0},
        {2, 1u << 16, "LOGIC", 3},
        {2, 1u << 27, "MATHEMATICS", 4},
        {3, 1u << 14, "LOGIC", 4},
        {3, 1u << 17, nullptr, 0},
        {6, 1u << 11, "SITUATIONAL_AWARENESS", 3},
        {9, 1u << 7, "DRESS_WOUNDS", 3},
        {9, 1u << 31, "SUTURE", 2},
        {10, 1u << 31, "CRITICAL_THINKING", 3},
        {11, 1u << 0, "CRITICAL_THINKING", 4},
        {11, 1u << 1, nullptr, 0},
        {12, 1u << 31, "FLUID_ENGINEER", 1},
        {13, 1u << 29, "MECHANICS", 3},
        {13, 1u << 30, nullptr, 0},
        {0, 0u, nullptr, 0},
        {0, 3u, nullptr, 0},
        {9, 0xffffffffu, nullptr, 0},
        {14, 1u, nullptr, 0},
        {-1, 1u, nullptr, 0},
    };
    for (const Case &c : cases) {
        int16_t skill = 7;
        int32_t difficulty = 7;
        knowledge_topic_to_values(c.category, c.flag, skill, difficulty);
        EXPECT_EQ(skill, c.skill != nullptr ? skill_from_token(c.skill) : -1) << c.category << " " << c.flag;
        EXPECT_EQ(difficulty, c.difficulty) << c.category << " " << c.flag;
    }
    // Every category gives a topic on bit 0 and nothing once its topics run out.
    const int last_bits[14] = {31, 4, 31, 16, 19, 19, 12, 23, 21, 31, 31, 0, 31, 29};
    for (int32_t category = 0; category < 14; ++category) {
        int16_t skill = -1;
        int32_t difficulty = 0;
        knowledge_topic_to_values(category, 1u << last_bits[category], skill, difficulty);
        EXPECT_NE(skill, -1) << category;
        EXPECT_GE(difficulty, 1) << category;
        EXPECT_LE(difficulty, 4) << category;
        if (last_bits[category] < 31) {
            knowledge_topic_to_values(category, 1u << (last_bits[category] + 1), skill, difficulty);
            EXPECT_EQ(skill, -1) << category;
            EXPECT_EQ(difficulty, 0) << category;
        }
    }
}

TEST(KnowledgeTopicValues, SingleFlagBitNumber) {
    struct Case {
        uint32_t flag;
        int bit;
    } cases[] = {{1u, 0}, {0u, 0}, {2u, 1}, {64u, 6}, {65u, 0}, {1u << 31, 31}, {0x80000001u, 0}, {0xffffffffu, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(single_flag_bit_number(c.flag), c.bit) << c.flag;
}
