#pragma once
// Item names as lists, announcements and descriptions show them: the display
// name with its quality, wear, decoration, fire and ownership marks and its
// article, the per-kind words, the words of materials, and body words.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct itemst;
struct unitst;
struct historical_figurest;
struct caste_bodyst;
struct item_body_componentst;

// Name modes: 0 the full name with marks; any other value the plain words
// (1 asks the noun for one unit, 2 for the plural without a count).
// Article modes: 1 "the ", 0 "a " where it fits, anything else none.
// Replaces out. Naming a statue without an image makes its image.
void item_display_name(const itemst &item, std::string &out, int32_t name_mode = 0, int32_t article_mode = -1);
// Appends the article of the article mode.
void item_get_name_prefix(const itemst &item, std::string &out, int32_t article_mode);
// Appends the item's own words (no marks, no article).
void item_get_name(const itemst &item, std::string &out, int32_t name_mode);
// Appends the words of the base rule: the noun of the type, subtype and material.
void item_get_name_base(const itemst &item, std::string &out, int32_t name_mode);
// Replaces out with a short noun: "item", or the body words of a body.
void item_get_generic_noun(const itemst &item, std::string &out);

// The words of a corpse or body part: owner, "rotten ", creature and body
// word, and the yield count; generic gives the short noun (owner figure and
// creature title only, no count).
void item_body_name(const item_body_componentst &body, std::string &out, bool generic);
// Appends the body word: a lone part's name, a top part and its tissue,
// "mutilated corpse", "partial skeleton" and the like.
void body_word(const item_body_componentst &body, std::string &out);

// The mark of a quality level in names: none, "-", "+", "*", 0xF0, 0x0F.
const char *item_quality_marker(int16_t quality);

// Replaces out with the words of a material: a figure's material starts with
// the figure's name; "unknown material" when it does not exist.
void material_phrase(std::string &out, int16_t mat_type, int32_t mat_index, bool adjective);

// The name of the prepared-food definition of the subtype; "Prepared Food"
// when none.
std::string food_definition_name(int16_t subtype);
// item_is_food_content, which the names of bags ask, is in item_use_tests.h.

// Storage classes that give a container its name.
enum class item_storage_classt : int8_t {
    none,
    prepared_food,
    seeds,
    plants,
    cheese,
    fish,
    meat,
    growths,
    powder,
    fat,
    tallow,
    paste,
    pressed,
    armor,
    weapons,
    ammo,
    coins,
    bars_blocks,
    gems,
    finished_goods,
    hides,
    cloth,
    sheets,
    other, // a class without a container word (indexed food, eggs, liquids)
};

// Stand-in: services of the storage, unit and figure code that names ask
// for. Empty hooks give the neutral answer said beside each.
struct item_name_hooksst {
    // item_contents_storage_class: the common class of a container's contents; empty: none.
    std::function<item_storage_classt(const itemst &)> contents_storage_class;
    // The unit's name phrase (get_name_phrase with -1, 0, 0); empty: the unit's native name.
    std::function<void(const unitst &, std::string &)> unit_name_phrase;
    // profession_title_text for STANDARD of the race and caste; empty: the caste name.
    std::function<void(std::string &, int16_t race, int16_t caste)> creature_title;
    // body_is_recognizable on the part states; empty: true.
    std::function<bool(const caste_bodyst &, const std::vector<int32_t> &part_states)> body_recognizable;
    // unitst::recompute_body_part_flags and the gelded mark of a caged unit; empty: not gelded.
    std::function<int32_t(unitst &)> unit_gelded;
};
extern item_name_hooksst item_name_hooks;
