#pragma once
// Word selectors: the candidate words of one kind of name, by the place a word
// takes in a name, each with the form it is used in there. The world keeps two
// tables of 62 rows (primary and secondary); a name of kind i draws from row i
// of both. The language stage finishes symbols and translations and rebuilds
// the rows from the symbols.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct language_namest;

// The place a word takes in a name.
enum class word_selector_slot : int32_t {
    front_compound = 0,
    rear_compound = 1,
    the_noun = 2,
    adjective = 3,
    the_compound = 4,
    of_noun = 5,
};
constexpr int32_t WORD_SELECTOR_SLOT_COUNT = 6;

struct word_selectorst {
    // By slot; forms[s][n] (a part_of_speech) belongs to words[s][n]. A word
    // may stand in a slot several times with different forms.
    std::array<std::vector<int32_t>, WORD_SELECTOR_SLOT_COUNT> words;
    std::array<std::vector<int32_t>, WORD_SELECTOR_SLOT_COUNT> forms;

    // Empties every slot, then enters each listed word (indices outside the
    // world's word list are skipped) in every place its flags and forms allow.
    void fill(const std::vector<int32_t> &word_list);
};

// The rows of the two tables, named after the symbols they draw on (or what
// they name when they draw on no symbol).
enum word_selector_row : int32_t {
    WORD_SELECTOR_FIGURE = 0,
    WORD_SELECTOR_ARTIFACT = 1,
    WORD_SELECTOR_ARTIFACT_DARK = 2,
    WORD_SELECTOR_SWAMP = 3, // 3-12: the ten landscapes
    WORD_SELECTOR_DESERT,
    WORD_SELECTOR_FOREST,
    WORD_SELECTOR_MOUNTAINS,
    WORD_SELECTOR_LAKE,
    WORD_SELECTOR_OCEAN,
    WORD_SELECTOR_GLACIER,
    WORD_SELECTOR_TUNDRA,
    WORD_SELECTOR_GRASSLAND,
    WORD_SELECTOR_HILLS,
    WORD_SELECTOR_REGION = 13,
    WORD_SELECTOR_CAVE = 14,
    WORD_SELECTOR_SWAMP_EVIL = 15, // 15-24: the landscapes, grim
    WORD_SELECTOR_DESERT_EVIL,
    WORD_SELECTOR_FOREST_EVIL,
    WORD_SELECTOR_MOUNTAINS_EVIL,
    WORD_SELECTOR_LAKE_EVIL,
    WORD_SELECTOR_OCEAN_EVIL,
    WORD_SELECTOR_GLACIER_EVIL,
    WORD_SELECTOR_TUNDRA_EVIL,
    WORD_SELECTOR_GRASSLAND_EVIL,
    WORD_SELECTOR_HILLS_EVIL,
    WORD_SELECTOR_SWAMP_GOOD = 25, // 25-34: the landscapes, fair
    WORD_SELECTOR_DESERT_GOOD,
    WORD_SELECTOR_FOREST_GOOD,
    WORD_SELECTOR_MOUNTAINS_GOOD,
    WORD_SELECTOR_LAKE_GOOD,
    WORD_SELECTOR_OCEAN_GOOD,
    WORD_SELECTOR_GLACIER_GOOD,
    WORD_SELECTOR_TUNDRA_GOOD,
    WORD_SELECTOR_GRASSLAND_GOOD,
    WORD_SELECTOR_HILLS_GOOD,
    WORD_SELECTOR_ART = 35,
    WORD_SELECTOR_PEAK = 36,
    WORD_SELECTOR_RIVER = 37,
    WORD_SELECTOR_VOLCANO = 38,
    WORD_SELECTOR_ISLAND_SMALL = 39,
    WORD_SELECTOR_ISLAND = 40,
    WORD_SELECTOR_CONTINENT = 41,
    WORD_SELECTOR_RELIGION = 42,
    WORD_SELECTOR_TEMPLE = 43,
    WORD_SELECTOR_KEEP = 44,
    WORD_SELECTOR_PLAIN = 45,
    WORD_SELECTOR_ARTIFICE = 46,
    WORD_SELECTOR_VIOLENT = 47,
    WORD_SELECTOR_PROTECT = 48,
    WORD_SELECTOR_DOMESTIC = 49,
    WORD_SELECTOR_FOOD = 50,
    WORD_SELECTOR_WAR = 51,
    WORD_SELECTOR_BATTLE = 52,
    WORD_SELECTOR_SIEGE = 53,
    WORD_SELECTOR_ROAD = 54,
    WORD_SELECTOR_WALL = 55,
    WORD_SELECTOR_BRIDGE = 56,
    WORD_SELECTOR_TUNNEL = 57,
    WORD_SELECTOR_TOMB = 58,
    WORD_SELECTOR_PROTECT_SECOND = 59,
    WORD_SELECTOR_LIBRARY = 60,
    WORD_SELECTOR_FESTIVAL = 61,
    WORD_SELECTOR_ROW_COUNT = 62,
};

// The language stage. Finishes the symbols [symbol_first, symbol_end) and the
// translations [translation_first, translation_end) (a first of -1 skips the
// kind; ranges stop at the end of their list); then, only for the whole stage
// (flag 0 and both firsts 0), rebuilds the 62 rows of both tables. Generation
// batches pass flag -1 and symbol first -1 to finish their translations alone.
void language_init_word_selectors(int32_t flag, int32_t symbol_first, int32_t symbol_end, int32_t translation_first,
                                  int32_t translation_end);
// The whole stage over every symbol and translation: what the loading screens run.
void language_finish_stage();

// Builds one row: the words of the valid primary (secondary) symbol indices,
// each once, or every word when that leaves none; then the words of the
// excluded symbols are removed from both, and the two selectors filled.
void word_selector_build(word_selectorst &primary, word_selectorst &secondary,
                         const std::vector<int32_t> &primary_symbols, const std::vector<int32_t> &secondary_symbols,
                         const std::vector<int32_t> &excluded_symbols);

// Removes, for each entry of symbol_words, one occurrence of it from the back
// of word_list; the order of what stays is kept.
void word_list_remove_symbol_words(std::vector<int32_t> &word_list, const std::vector<int32_t> &symbol_words);

// One random candidate of a slot. An empty slot (or a slot outside 0-5) falls
// back to any word with any form and logs "Impoverished Word Selector"; with
// no words at all the word is -1 (the draws stay the same).
void word_selector_pick(const word_selectorst &selector, int32_t slot, int32_t &word, int16_t &part);

// Adds the plain lower-case words of a named name (native and translated
// forms, runs of a-z) that the list does not hold yet.
void language_name_collect_words(const language_namest &name, std::vector<std::string> &words);
