#pragma once
// Texts of written works: what a work is about, how it is written and how
// good it is, and the sentences for writing on an item and the written
// portion of a book.

#include <cstdint>
#include <string>
#include <vector>

struct written_contentst;
struct itemimprovementst;

// Appends the description of the work: subjects, lessons, style, verdict, chapters.
void written_content_description(const written_contentst &work, std::string &out);
// Appends one style phrase (style 0-17, strength 0-2); nothing for others.
void written_content_style_words(std::string &out, int32_t style, int32_t strength, int32_t quality);
// The word of a work type ("manual" ... "atlas"); empty for others.
const char *written_content_type_word(int32_t type);

// Appends the writing on an item from the writing's content ids: nothing
// unless there is exactly one.
void item_writing_text(const std::vector<int32_t> &written_contents, std::string &out);
// Appends the written portion of a book from the pages' content ids.
// "nothing." when there is none, the first work when there are several.
void item_pages_text(const std::vector<int32_t> &written_contents, std::string &out);

// Stand-in: the improvement classes' written content lists; null until the
// writing and pages improvements carry them.
const std::vector<int32_t> *item_improvement_written_contents(const itemimprovementst &improvement);
