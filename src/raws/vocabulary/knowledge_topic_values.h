#pragma once
// The skill each knowledge topic exercises and how hard the topic is, by the
// topic's category and one-bit flag (the categories of core/knowledge_topics.h).

#include <cstdint>

// Skill -1 and difficulty 0 unless (category, flag) is a topic; difficulty
// runs from 1 (easiest) to 4.
void knowledge_topic_to_values(int32_t category, uint32_t flag, int16_t &skill, int32_t &difficulty);
// The bit number of a flag with exactly one of bits 1-31 set; 0 for anything else.
int single_flag_bit_number(uint32_t flag);
