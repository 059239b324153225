#pragma once
// Language names as text, and new names made from the words of two word
// selectors (a row pair of the world's tables, or selectors of a caller's own).

#include <cstdint>
#include <string>

struct language_namest;
struct word_selectorst;

// Replaces out with the name in the words' own forms: first name, the
// compound as one word, an epithet after "the ", a noun after "of ".
// capitalise 0 writes the forms as they stand, any other value capitalises
// each part and exactly 1 also a leading "The ". first_part_only stops after
// the first part written. A name without has_name leaves out as it was.
// Both texts show a nickname as the d_init setting of the game kind says: in
// place of the first name, after it, or alone.
void language_name_translated_string(const language_namest &name, std::string &out, int32_t capitalise = 1,
                                     bool first_part_only = false);

// Replaces out with the name in its own language: each part one capitalised
// word, no article. Words the language has no text for write nothing.
void language_name_native_string(const language_namest &name, std::string &out);

// Fills the name with words of its type (person, place, group ...): the
// front selector gives some parts, the rear the others, some by chance.
// language -1 chooses one of the first 20 translations not made by world
// generation. Types 8 and 9 add to a name that exists. True when all 100
// attempts broke the word rules (two equal words, two plural nouns) and the
// last one stands. Without a translation to make it in, the words are drawn
// all the same but no first name is written.
bool language_name_generate(language_namest &name, int32_t language, int16_t type, const word_selectorst &front,
                            const word_selectorst &rear);

// The same with row `row` of the world's primary (front) and secondary (rear)
// tables; a row outside 0-61, or tables not built yet, leaves the name as it was.
void language_name_generate_by_pattern(language_namest &name, int32_t language, int16_t type, int32_t row);
