#pragma once
// Knowledge topics: 312 topics as bits in fourteen 32-bit words, one word per
// category (philosophy, mathematics, history, astronomy, natural history,
// chemistry, geography, medicine, engineering), with the rule that decides
// which topic a scholar may research next.

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int32_t knowledge_category_count = 14;

using topic_flagset = std::array<uint32_t, knowledge_category_count>;

// What a scholar knows and a few ids of their research.
struct topic_recordst {
    topic_flagset known{};
    std::array<int32_t, 4> ids{-1, -1, -1, -1};
    std::vector<int32_t> list;
};

void topic_record_init(topic_recordst &record);
void topic_flags_or(topic_flagset &target, const topic_flagset &source);
void topic_flags_and_not(topic_flagset &target, const topic_flagset &source);
// False for a category outside 0-13.
bool topic_flags_test(const topic_flagset &set, int32_t category, uint32_t mask);
// True when the topic (category, one-bit mask) may be researched next: it is
// not known and its prerequisites hold. The flag stands for the researcher's
// own condition that some astronomy topics need. A category outside 0-13
// names no topic and is always available.
bool topic_is_available(const topic_flagset &known, int32_t category, uint32_t mask, int32_t year, bool flag);
// Whether bit k of the category names a defined topic.
bool topic_is_defined(int32_t category, int32_t bit);
