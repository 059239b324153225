#pragma once
// How each new creature looks within its caste's appearance modifiers, drawn
// afresh or read from a gene record, and the gene records of offspring mixed
// from their parents'.

#include <array>
#include <cstdint>
#include <vector>

#include "units/units_fwd.h"

struct creature_raw_listst;
struct creature_rawst;

// Fixed looks asked for by the caller, by gene index (a modifier's creature-wide
// id). Each list is kept sorted by gene index.
struct appearance_override_rangest {
    int32_t gene_index = -1;
    int32_t lowest = 0; // gene values 0-255
    int32_t highest = 255;
};

struct appearance_override_colorst {
    int32_t gene_index = -1;
    int32_t weight_position = -1; // a point on the weight list, -1 none
};

struct appearance_overridest {
    std::vector<appearance_override_rangest> body_modifiers;
    std::vector<appearance_override_rangest> bp_modifiers;
    std::vector<appearance_override_colorst> colors;
};

// Fills the body modifier values, the part slot values and the colour choices
// of a new creature of the given age. An empty gene record is filled first
// and then used. Nothing for a bad race or caste.
void caste_roll_appearance(const creature_raw_listst &list, int16_t race, int16_t caste,
                           std::vector<int32_t> &body_values, std::vector<int32_t> &bp_values,
                           std::vector<int32_t> &colors, unit_genesst *genes, int32_t age_days,
                           const appearance_overridest *overrides);
// Replaces the record's arrays with new ones of the caste's gene sizes, mixed
// from the parents given (either may be absent; a parent of another caste of
// the same creature is matched by gene index). Nothing for a bad caste.
void caste_inherit_genes(const creature_rawst &creature, unit_genesst &genes, int16_t caste,
                         const unit_genesst *first_parent, int16_t first_caste, const unit_genesst *second_parent,
                         int16_t second_caste, const appearance_overridest *overrides);

// The value of a gene byte as a range draw 0-11999.
int32_t appearance_gene_draw(int32_t gene_byte);
// The seven-point range roll of a draw 0-11999, falling through each band from
// its upper point to its lower one.
int32_t appearance_range_roll(const std::array<int32_t, 7> &points, int32_t draw);
