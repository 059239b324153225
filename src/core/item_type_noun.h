#pragma once
// The noun phrase that names an item or a kind of item in every text: its
// word, the material word in front of it, its plural and its count.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Writes the phrase of an item type (0 BAR ... 90 BRANCH) of a subtype and
// material. count 1 gives the singular, any other the plural, 2 or more also
// " [count]". append false empties out first. is_artifact is read by large
// gems; maker_race by the size word of worn items; item_id (-1 none) lets the
// rules read the item's own state; category_flags name a class of materials
// when there is no material (bit 0 plant ... 13 strand). flags and flags2 are
// the item's two flag words.
void item_type_noun(std::string &out, int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index,
                    int32_t count, int32_t flags, bool append, bool is_artifact, int16_t maker_race, int32_t item_id,
                    bool no_size_word, int32_t category_flags, int32_t flags2);

// What the rules read of an existing item.
struct item_noun_contaminantst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
};
struct item_noun_statest {
    int32_t shape = -1; // gems
    std::vector<item_noun_contaminantst> contaminants;
    uint32_t handedness = 0;               // gloves: bit 0 right, bit 1 left
    bool glazed = false;                   // has a covering improvement with its glazed bit
    int16_t inscription = -1;              // slabs
    std::array<std::string, 2> cast_texts; // casts
    uint32_t state_flags =
        0; // liquids: bit 0 paste; globs: bit 2 paste, bit 1 pressed; sheets: bit 0 paste, bit 1 pressed
};
// Stand-in: the item classes answer these reads for the item with the id;
// until they do this lookup finds no item (tests install their own).
extern const item_noun_statest *(*item_noun_find_item_state)(int32_t item_id);
