#pragma once
// How individuals of a caste differ in looks: body and part appearance
// modifiers, tissue colour modifiers, hair-style units and shearable layers.
// All are plain value types so a caste copy can copy them field for field.
//
// A modifier id is shared by every record one token made, in every caste; the
// individual rolls and the genes match modifiers across castes by it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the body and the part modifiers have in common; the follow-up tokens
// (APP_MOD_...) change records through a pointer to this part.
struct appearance_modifierst {
    int16_t type = 0;                                                // token_to_appearance_modifier
    std::array<int32_t, 7> range{100, 100, 100, 100, 100, 100, 100}; // the fourth is the median
    std::array<int32_t, 6> desc_range{10, 50, 95, 105, 150, 190};
    int32_t growth_rate = 0;
    int16_t growth_period = 3; // 0 daily, 1 weekly, 2 monthly, 3 yearly
    int32_t growth_min = 0;
    int32_t growth_max = 10000;
    int32_t growth_start = 0; // age in days
    int32_t growth_end = -1;  // age in days; -1 for none
    int32_t importance = 100;
    std::string noun{};
    int16_t noun_number = -1;   // 0 singular, 1 plural, -1 no noun
    int16_t gene_kind = 0;      // 0 MIX, 1 DOMINANT_LESS, 2 DOMINANT_MORE, -1 none
    int32_t gene_position = -1; // set when the creature is finished
};

struct body_appearance_modifierst : appearance_modifierst {
    int32_t modifier_id = -1;
};

// A modifier of body parts or of tissue layers of parts.
struct bp_appearance_modifierst : appearance_modifierst {
    std::vector<int16_t> part_ids;
    std::vector<int16_t> layer_ids; // parallel; -1 for the whole part
    int32_t modifier_id = -1;
};

struct color_modifierst {
    // Worked out when the creature is finished, from the two text lists.
    std::vector<int32_t> color_ids;
    std::vector<int32_t> color_weights;
    std::vector<int16_t> part_ids;
    std::vector<int16_t> layer_ids; // parallel
    int16_t timing_method = 0;      // 0 FADE, 1 ROOT
    int32_t start_age = 0;          // days
    int32_t end_age = 0;            // days
    int32_t importance = 2000;
    std::string noun;
    int16_t noun_number = -1;
    int16_t gene_kind = 1;
    int32_t gene_position = -1;
    int32_t modifier_id = -1;
    std::vector<std::string> color_tokens;    // colour or pattern tokens as written
    std::vector<std::string> frequency_texts; // parallel
};

// A hair style choice for some tissue layers.
struct tissue_style_unitst {
    std::string id;
    std::vector<int16_t> part_ids;
    std::vector<int16_t> layer_ids;   // parallel
    std::vector<int16_t> styles;      // hair shaping numbers
    std::vector<int32_t> layer_slots; // one per (part, layer) pair; -1 until finished
    int32_t modifier_id = -1;
    std::string noun;
    int16_t noun_number = -1;
};

// Tissue layers that can be shorn, with the modifier type and value they go by.
struct shearable_tissue_layerst {
    int16_t type = 0; // an appearance modifier type
    int32_t value = 0;
    std::vector<int16_t> part_ids;
    std::vector<int16_t> layer_ids;   // parallel
    std::vector<int32_t> layer_slots; // one per (part, layer) pair; -1 until finished
};
