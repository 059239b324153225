#pragma once
// The fixed texts of the 312 knowledge topics: for each topic (category, bit)
// its path (the key), short name, description and the list of title words a
// work about it draws from. The rows stand by category, then by bit.

#include <cstddef>
#include <cstdint>
#include <string>

struct knowledge_title_listst {
    int32_t count;
    const char *words[6];
};

struct knowledge_topic_rowst {
    int32_t category;
    int32_t bit;
    const char *path;
    const char *short_name;
    const char *description;
    int32_t title_list; // index of the shared title-word list
};

const knowledge_topic_rowst *knowledge_topic_rows_begin();
size_t knowledge_topic_row_count();
size_t knowledge_topic_title_list_count();
const knowledge_title_listst &knowledge_topic_title_list(const knowledge_topic_rowst &row);

// Number of topics of a category; 0 outside 0-13.
int32_t knowledge_topic_count(int32_t category);
// The topic whose flag is exactly 1 << bit of the category; null for any
// other pair (no category, no bit, two bits, a bit without a topic).
const knowledge_topic_rowst *knowledge_topic_find(int32_t category, uint32_t flag);
// The discourse phrase of the topic, or null for the topics without one.
const char *knowledge_topic_discourse_phrase(int32_t category, int32_t bit);
