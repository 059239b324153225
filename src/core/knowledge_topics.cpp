#include "core/knowledge_topics.h"

#include <bit>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
// Defined bits per category.
constexpr std::array<int32_t, knowledge_category_count> defined_bits = {32, 5, 32, 17, 20, 20, 13,
                                                                         24, 22, 32, 32, 1, 32, 30};

// Prerequisites: each topic lists clauses that must all hold; a clause holds
// when one of its alternatives (separated by '|') does. An alternative is a
// topic "c.k", "flag" (the caller's flag) or "year100" (year at least 100).
struct prerequisitest {
    int8_t category;
    int8_t bit;
    const char *needs; // clauses separated by '&'
};

constexpr prerequisitest prerequisites[] = {
    // philosophy
    {0, 1, "0.0"}, {0, 2, "0.1"}, {0, 3, "0.2"}, {0, 4, "0.3"}, {0, 6, "1.1"},
    {1, 0, "0.0"}, {1, 1, "1.0"},
    // mathematics
    {2, 6, "2.5"}, {2, 7, "2.5"}, {2, 8, "2.7"}, {2, 9, "2.7"}, {2, 11, "2.7"}, {2, 10, "2.9"},
    {2, 12, "2.11"}, {2, 19, "2.11"}, {2, 24, "2.11"}, {2, 25, "2.11"}, {2, 13, "2.12"}, {2, 14, "2.13"},
    {2, 15, "2.0&2.11"}, {2, 17, "2.0&2.18"}, {2, 18, "2.23"}, {2, 20, "2.19&2.26"}, {2, 21, "2.6&2.20"},
    {2, 22, "2.6"}, {2, 26, "2.6&2.11"}, {2, 27, "2.6&2.26"}, {2, 28, "2.20"}, {2, 29, "2.18"},
    {2, 30, "2.28"}, {2, 31, "2.17"},
    {3, 0, "2.6"}, {3, 1, "2.17"}, {3, 2, "2.15&2.17&2.18"}, {3, 3, "2.26"}, {3, 5, "3.6"}, {3, 7, "3.6"},
    {3, 8, "3.6"}, {3, 9, "3.6"}, {3, 12, "3.6"}, {3, 10, "2.10&3.16"}, {3, 11, "2.10&3.16"},
    {3, 13, "3.7|3.8"}, {3, 14, "3.9"}, {3, 15, "2.0&3.4"}, {3, 16, "2.11"},
    // history
    {4, 1, "0.12&0.13&4.0"}, {4, 2, "0.29&4.0"}, {4, 5, "4.4&year100"}, {4, 6, "0.29&4.5"}, {4, 7, "0.29&4.5"},
    {4, 9, "4.8"}, {4, 10, "4.9&year100"}, {4, 12, "year100"}, {4, 13, "year100"}, {4, 17, "year100"},
    {4, 18, "year100"}, {4, 15, "4.14"}, {4, 16, "4.15"}, {4, 19, "4.18"},
    // astronomy
    {5, 1, "flag"}, {5, 5, "flag"}, {5, 7, "flag"}, {5, 3, "5.0"}, {5, 4, "5.3"}, {5, 6, "5.0&5.18"},
    {5, 10, "5.2&5.18&13.12&year100"}, {5, 12, "5.11&5.18&13.12"}, {5, 13, "5.12"}, {5, 14, "5.13"},
    {5, 15, "5.13"}, {5, 16, "2.24"}, {5, 17, "flag&5.5&5.18&13.12&year100"}, {5, 19, "5.18&13.12"},
    // natural history
    {6, 1, "6.0"}, {6, 11, "6.0"}, {6, 2, "6.1"}, {6, 7, "6.6"}, {6, 12, "6.7"},
    // chemistry
    {7, 2, "7.1"}, {7, 4, "7.0"}, {7, 17, "7.0"}, {7, 6, "7.0&7.2"}, {7, 7, "7.9&7.13"},
    {7, 8, "7.12&7.13&7.14&7.16"}, {7, 9, "7.13"}, {7, 10, "7.13"}, {7, 15, "7.13"}, {7, 11, "7.12"},
    {7, 12, "7.0&7.9&7.10"}, {7, 18, "7.11"}, {7, 19, "7.11"}, {7, 20, "7.18"}, {7, 21, "7.15"},
    {7, 22, "7.7"}, {7, 23, "7.17"},
    // geography
    {8, 1, "8.0"}, {8, 2, "12.0&8.0|8.1|13.12"}, {8, 3, "2.24&8.0&12.0&13.12"}, {8, 4, "8.2&8.3"},
    {8, 5, "8.3"}, {8, 6, "8.3"}, {8, 7, "8.3"}, {8, 9, "8.3"}, {8, 8, "8.2"}, {8, 14, "8.2"}, {8, 15, "8.2"},
    {8, 10, "12.24"}, {8, 11, "2.24&13.12"}, {8, 13, "8.12"}, {8, 18, "8.17"}, {8, 19, "5.16"},
    {8, 20, "8.9&8.10"}, {8, 21, "5.16&8.20"},
    // medicine
    {9, 2, "10.14"}, {9, 10, "9.3&9.8"}, {9, 11, "9.8"}, {9, 12, "9.8"}, {9, 13, "9.3"}, {9, 14, "9.3"},
    {9, 16, "9.3"}, {9, 15, "9.10"}, {9, 18, "9.17"}, {9, 19, "9.18"}, {9, 21, "9.18"},
    {9, 20, "9.19&12.8|12.12"}, {9, 22, "9.21"}, {9, 25, "9.24"}, {9, 26, "9.24&10.13"},
    {9, 27, "9.24&10.14"},
    {10, 0, "9.31"}, {10, 1, "9.23|9.24|9.28|9.29|9.30|9.31"}, {10, 5, "9.23|9.24|9.28|9.29|9.30|9.31"},
    {10, 2, "10.1"}, {10, 3, "10.1"}, {10, 4, "10.1"}, {10, 6, "9.24&10.5"}, {10, 7, "10.5&9.23|9.24"},
    {10, 8, "10.5&9.23|9.24"}, {10, 9, "10.5&9.29|9.31"}, {10, 10, "10.9&10.16"},
    {10, 11, "9.17|9.23|9.24"}, {10, 15, "9.29|10.14"}, {10, 16, "10.14"}, {10, 17, "10.14"},
    {10, 20, "10.14"}, {10, 22, "10.14"}, {10, 23, "10.14"}, {10, 24, "10.14"}, {10, 18, "10.17"},
    {10, 19, "10.18"}, {10, 21, "10.13&10.20"}, {10, 25, "0.16"}, {10, 26, "10.25"}, {10, 27, "0.31"},
    {10, 28, "10.27"}, {10, 29, "10.27"}, {10, 30, "10.27&9.4|9.5|9.6"}, {10, 31, "0.25&10.27"},
    {11, 0, "10.25&10.27"},
    // engineering
    {12, 1, "12.0"}, {12, 2, "12.1"}, {12, 3, "12.1"}, {12, 4, "12.27&13.17"}, {12, 5, "13.4"},
    {12, 6, "12.1&12.30"}, {12, 16, "12.15"}, {12, 20, "12.18|12.19"}, {12, 21, "12.17"}, {12, 25, "12.17"},
    {12, 27, "12.17"}, {12, 29, "12.17"}, {12, 22, "13.24&13.25"}, {12, 23, "12.22"}, {12, 24, "12.21"},
    {12, 26, "12.27"}, {12, 28, "12.18&12.21"}, {12, 30, "12.29"},
    {13, 1, "12.31&13.0&13.24"}, {13, 3, "13.2"}, {13, 4, "13.2"}, {13, 6, "2.28"}, {13, 7, "13.3|13.4"},
    {13, 8, "8.17&13.7"}, {13, 9, "2.24&13.4"}, {13, 11, "7.5"}, {13, 12, "5.18"}, {13, 13, "13.12"},
    {13, 14, "13.12&13.25"}, {13, 15, "5.2&5.11&13.13&13.14"}, {13, 16, "5.19&13.12"},
    {13, 17, "12.17&13.15"}, {13, 18, "12.21&13.28&13.29"}, {13, 19, "13.24&13.26"}, {13, 21, "13.9"},
    {13, 22, "13.21"}, {13, 23, "13.22"}, {13, 24, "12.15"}, {13, 26, "12.15"}, {13, 25, "12.11&12.15"},
    {13, 27, "12.22&13.19&13.28"}, {13, 28, "12.11"}, {13, 29, "12.17"},
};

bool alternative_holds(std::string_view alt, const topic_flagset &known, int32_t year, bool flag) {
    if (alt == "flag")
        return flag;
    if (alt == "year100")
        return year >= 100;
    size_t dot = alt.find('.');
    int c = std::atoi(std::string(alt.substr(0, dot)).c_str());
    int k = std::atoi(std::string(alt.substr(dot + 1)).c_str());
    return (known[static_cast<size_t>(c)] >> k) & 1u;
}

bool clause_holds(std::string_view clause, const topic_flagset &known, int32_t year, bool flag) {
    while (true) {
        size_t bar = clause.find('|');
        if (alternative_holds(clause.substr(0, bar), known, year, flag))
            return true;
        if (bar == std::string_view::npos)
            return false;
        clause.remove_prefix(bar + 1);
    }
}

bool needs_hold(std::string_view needs, const topic_flagset &known, int32_t year, bool flag) {
    while (true) {
        size_t amp = needs.find('&');
        if (!clause_holds(needs.substr(0, amp), known, year, flag))
            return false;
        if (amp == std::string_view::npos)
            return true;
        needs.remove_prefix(amp + 1);
    }
}

const char *find_needs(int32_t category, int32_t bit) {
    for (const auto &p : prerequisites)
        if (p.category == category && p.bit == bit)
            return p.needs;
    return nullptr;
}
} // namespace

void topic_record_init(topic_recordst &record) {
    record.known.fill(0);
    record.ids = {-1, -1, -1, -1};
    record.list.clear();
}

void topic_flags_or(topic_flagset &target, const topic_flagset &source) {
    for (size_t i = 0; i < target.size(); ++i)
        target[i] |= source[i];
}

void topic_flags_and_not(topic_flagset &target, const topic_flagset &source) {
    for (size_t i = 0; i < target.size(); ++i)
        target[i] &= ~source[i];
}

bool topic_flags_test(const topic_flagset &set, int32_t category, uint32_t mask) {
    if (category < 0 || category >= knowledge_category_count)
        return false;
    return (set[static_cast<size_t>(category)] & mask) != 0;
}

bool topic_is_defined(int32_t category, int32_t bit) {
    return category >= 0 && category < knowledge_category_count && bit >= 0 &&
           bit < defined_bits[static_cast<size_t>(category)];
}

bool topic_is_available(const topic_flagset &known, int32_t category, uint32_t mask, int32_t year, bool flag) {
    // A negative category names no topic either: never index with it.
    if (category < 0 || category >= knowledge_category_count)
        return true;
    if (known[static_cast<size_t>(category)] & mask)
        return false;
    if (mask == 0)
        return true;
    int32_t bit = std::countr_zero(mask);
    if (!topic_is_defined(category, bit))
        return true;
    const char *needs = find_needs(category, bit);
    return !needs || needs_hold(needs, known, year, flag);
}
