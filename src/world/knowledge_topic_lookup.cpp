#include <array>
#include <bit>

#include "world/knowledge_topic_table.h"

namespace {

constexpr std::array<int32_t, 14> knowledge_lookup_counts{32, 5, 32, 17, 20, 20, 13, 24, 22, 32, 32, 1, 32, 30};

// Row of bit 0 of each category.
std::array<int32_t, 14> knowledge_lookup_first_rows() {
    std::array<int32_t, 14> first{};
    int32_t sum = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        first[i] = sum;
        sum += knowledge_lookup_counts[i];
    }
    return first;
}

struct knowledge_discoursest {
    int32_t category;
    int32_t bit;
    const char *phrase;
};

constexpr knowledge_discoursest knowledge_lookup_discourse[] = {
    {0, 7, "discourse on medical ethics"},
    {0, 8, "discourse on the meaning of individual happiness"},
    {0, 9, "discourse on ethics as it regards the benefit of the state"},
    {0, 10, "discourse on the nature of truth"},
    {0, 11, "discourse on the nature of perception"},
    {0, 12, "discourse on the nature of justification"},
    {0, 13, "discourse on the nature of belief"},
    {0, 14, "discourse on the nature of existence"},
    {0, 15, "discourse on the nature of time"},
    {0, 16, "discourse on the nature of mind and body"},
    {0, 17, "discourse on the relationship between objects and their properties"},
    {0, 18, "discourse on the relationship between wholes and parts"},
    {0, 19, "discourse on the nature of events"},
    {0, 20, "discourse on the nature of processes"},
    {0, 21, "discourse on the nature of causation"},
    {0, 22, "discourse on ethics as applied to war"},
    {0, 23, "discourse on ethics as applied to interpersonal conduct"},
    {0, 24, "discourse on law"},
    {0, 25, "discourse on education"},
    {0, 26, "discourse on grammar"},
    {0, 27, "the notion of etymology"},
    {0, 28, "discourse on diplomacy"},
    {0, 29, "discourse on government"},
    {0, 30, "discourse on economic policy"},
    {0, 31, "discourse on social welfare"},
    {1, 2, "discourse on the nature of beauty"},
    {1, 3, "discourse on the value of art"},
    {3, 14, "the idea of using symbolic notation for addition"},
    {4, 0, "the idea of source reliability"},
    {4, 4, "discourse on the causes of historical events"},
    {4, 5, "the notion of historical, governmental and social cycles"},
    {4, 6, "the notion of bonds between members of a community"},
    {4, 7, "the notion of conflict between members of a community"},
};

} // namespace

int32_t knowledge_topic_count(int32_t category) {
    if (category < 0 || category >= static_cast<int32_t>(knowledge_lookup_counts.size()))
        return 0;
    return knowledge_lookup_counts[static_cast<size_t>(category)];
}

const knowledge_topic_rowst *knowledge_topic_find(int32_t category, uint32_t flag) {
    static const std::array<int32_t, 14> first = knowledge_lookup_first_rows();
    const int32_t count = knowledge_topic_count(category);
    if (count == 0 || !std::has_single_bit(flag))
        return nullptr;
    const int32_t bit = std::countr_zero(flag);
    if (bit >= count)
        return nullptr;
    return knowledge_topic_rows_begin() + first[static_cast<size_t>(category)] + bit;
}

const char *knowledge_topic_discourse_phrase(int32_t category, int32_t bit) {
    for (const auto &entry : knowledge_lookup_discourse)
        if (entry.category == category && entry.bit == bit)
            return entry.phrase;
    return nullptr;
}
