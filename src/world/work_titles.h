#pragma once
// Titles of written works: a template for the work's written form, drawn from
// the book text files, with its bracketed tokens filled by the phrase maker.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text_files.h"

// The written forms of works (manual, guide ... atlas): 0-25.
inline constexpr int32_t written_form_count = 26;
inline constexpr int32_t written_form_letter = 9;

// Empties out, then fills it from a random line of the registered text file
// with that id; empty when no file has the id.
void speech_file_pick_line(int32_t file_id, text_info_element_list &out);
// The first element of a random line of the text file as a string; empty
// when the file has no line.
std::string text_set_first_element(int32_t file_id);

// Appends a random template for the written form to out and fills it. A
// letter (form 9) has no title; a form outside 0-25 gives the empty template.
void written_title_generate(std::string &out, int32_t written_form, const std::string &name,
                            const std::string &no_article_name);

// Fills the tokens of text in place: [NAME], [NO_ART_NAME], [ANY_PRONOUN],
// [ANY_AGE], [ADJ], [NOUN], [PHRASE], in that order, then raises the first
// letter. A replacement holding its own token is not searched again.
void art_phrase_generate(std::string &text, const std::string &name, const std::string &no_article_name);

// Drops every "the " when the text begins with one, then every "The " when
// it (by then) begins with one.
void remove_title_articles(std::string &text);

// Stand-in: the world history's ages; the history code replaces this list and
// world_age_full_name with its own age records.
extern std::vector<std::string> world_history_age_names;
void world_age_full_name(int32_t age, std::string &out);
