#pragma once
// Why a unit gives up its job: a reason code and what some reasons need,
// above all a whole item requirement for "Needs ". Built on the stack by the
// code that notices the problem, handed once to the unit's job cancellation.

#include <cstdint>
#include <string>
#include <vector>

struct job_item_filterst {
    int16_t reason = 0; // set by the creator
    // The missing item (reason 23); set by the creator when it gives that reason.
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    uint32_t flags1 = 0;
    uint32_t flags2 = 0;
    uint32_t flags3 = 0;
    uint32_t flags4 = 0;
    uint32_t flags5 = 0;
    uint16_t quantity = 1;
    int32_t other_unit_id = -1; // reason 1: the interrupting unit, -1 combat
    std::string reaction_class;
    std::string has_material_reaction_product;
    int32_t metal_ore = -1;
    int32_t min_dimension = -1;
    std::vector<int32_t> contains; // reagent indexes of reaction_id
    int32_t reaction_id = -1;
    int16_t required_tool_use = -1;

    // Every field to its default; the creator then sets the reason and what it reads.
    void construct() { *this = job_item_filterst{}; }
    // Frees the two texts and the list.
    void destroy() {
        reaction_class.clear();
        reaction_class.shrink_to_fit();
        has_material_reaction_product.clear();
        has_material_reaction_product.shrink_to_fit();
        contains.clear();
        contains.shrink_to_fit();
    }
};
