#pragma once
// Bodies: the BODY templates and BODYGLOSS entries of the raws, and the body a
// caste is assembled from them (parts with their tissue layers).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/caste_attack.h"
#include "raws/creatures/caste_movement.h"
#include "raws/creatures/caste_products.h"

// Template part flags. The last five are numbered apart from a caste part's
// flags; caste_body_add_template moves them.
inline constexpr int32_t body_template_flag_count = 33;
inline constexpr int32_t body_part_flag_bytes = 6;

// One BP entry of a template.
struct body_template_partst {
    std::string token;
    std::string con; // token of the part to hang under; empty for none
    std::string category;
    std::string con_cat;  // category of the parts to hang under; empty for none
    int16_t contype = -1; // 0 UPPERBODY, 1 LOWERBODY, 2 HEAD, 3 GRASP, 4 STANCE
    flagarrayst flags;    // template numbering, 6 bytes
    int32_t default_relsize = 1000;
    int32_t number = 1; // 1-32
    std::vector<std::string> names_singular;
    std::vector<std::string> names_plural;

    body_template_partst();
};

// One BODY object.
struct body_templatest {
    std::string id;
    std::vector<std::unique_ptr<body_template_partst>> parts;
};

// One BODYGLOSS object; all five texts are non-empty.
struct body_glossst {
    std::string id;
    std::string old_singular, new_singular;
    std::string old_plural, new_plural;
};

// One tissue layer of a caste's body part.
struct body_part_layer_rawst {
    std::string layer_name; // the tissue's local name, arguments filled in
    int32_t tissue_id = -1;
    flagarrayst layer_flags; // 1 byte: 0 TL_CONNECTS, 1 TL_MAJOR_ARTERIES
    int32_t thickness = -1;
    int32_t healing_rate = -1;
    int32_t vascular = -1;
    int32_t pain_receptors = -1;
    int16_t position = -1;
    int16_t relation_type = -1;
    int16_t related_part_id = -1;
    std::vector<int32_t> modifier_slots;
    // Worked out by creature finalisation.
    int32_t global_index = -1;
    int32_t subordinate_layer = -1;
    int32_t subordinate_global_index = -1;
    int32_t outer_connecting_layer = -1;
    int32_t nonsolid_index = -1;
    int32_t styleable_index = -1;
    int32_t spare_index = -1; // never set

    body_part_layer_rawst();

    // Takes every field of the source, the position included.
    void copy_from(const body_part_layer_rawst &source);
};

// One part of a caste's body; its index in the body's list is its id.
struct body_part_rawst {
    std::string token;
    std::string category;
    int16_t con_part_id = -1;                                   // parent part; -1 for a root
    flagarrayst flags;                                          // 6 bytes, numbered by token_to_body_part_flag
    std::vector<std::unique_ptr<body_part_layer_rawst>> layers; // outermost first
    int32_t total_thickness = 0;
    int32_t thickness_plain = 0;
    int32_t thickness_energy = 0;
    int32_t thickness_strength = 0;
    int32_t relsize = 1000;
    int32_t number = 1;
    int16_t position = -1;
    std::vector<std::string> names_singular;
    std::vector<std::string> names_plural;
    // Parallel; null until the part's first relation.
    std::unique_ptr<std::vector<int16_t>> bp_relation_part_ids;
    std::unique_ptr<std::vector<int16_t>> bp_relation_types;
    std::unique_ptr<std::vector<int16_t>> bp_relation_extents;
    uint16_t cold_damage_temperature = 60001; // 60001: none
    uint16_t heat_damage_temperature = 60001;
    uint16_t total_specific_heat = 60001;
    int32_t numbered_index = 0;
    int16_t insulation_energy = 0;
    int16_t insulation_strength = 0;
    int16_t insulation_plain = 0;
    int32_t equipment_slot_index = -1;

    // A bare part is about to be filled from a save: its flag set is left
    // unallocated and the scalars are the reader's to set.
    explicit body_part_rawst(bool bare = false);
    ~body_part_rawst();
    body_part_rawst(const body_part_rawst &) = delete;
    body_part_rawst &operator=(const body_part_rawst &) = delete;

    // Drops every layer and the relation lists; the part then has no
    // equipment slot.
    void clear_layers();
    // Becomes a copy of the source with layers and relation lists of its own.
    // The insulation sums and the equipment slot are left for finalisation.
    void copy_from(const body_part_rawst &source);
};

// Kind bits of an equipment slot; bits 0x20 and 0x100 of the same word are
// cleared by every reset.
inline constexpr int32_t body_slot_lowerbody = 1;
inline constexpr int32_t body_slot_upperbody = 2;
inline constexpr int32_t body_slot_stance = 4;
inline constexpr int32_t body_slot_head = 8;
inline constexpr int32_t body_slot_grasp = 16;
inline constexpr int32_t body_slot_right = 64;
inline constexpr int32_t body_slot_left = 128;

// One equipment slot of a body, tied to one part (caste_body_equipment_slots).
struct body_equipment_slotst {
    int16_t part_index = -1;
    int32_t kind_flags = 0; // body_slot_* bits and working bits
    // Five groups of three; a reset makes them 0, -1, 0, 1,000,000 and 0.
    std::array<std::array<int32_t, 3>, 5> values{};
};

inline constexpr int32_t caste_gait_kind_count = 5; // walk, fly, swim, crawl, climb

// A caste's body.
struct caste_bodyst {
    std::vector<std::unique_ptr<body_part_rawst>> body_parts; // index = part id
    std::vector<std::unique_ptr<caste_attackst>> attacks;
    std::vector<std::unique_ptr<interaction_blockst>> interaction_blocks;
    std::vector<std::unique_ptr<caste_butcher_objectst>> extra_butcher_objects;
    // Worked out by creature finalisation.
    int32_t total_relsize = 0;
    std::vector<int16_t> layer_parts;   // by global layer number
    std::vector<int16_t> layer_indices; // by global layer number
    std::vector<int32_t> numbered_masks;
    std::vector<int32_t> layer_nonsolid_index;
    std::vector<int32_t> nonsolid_layers;
    int32_t interaction_flags = 0;
    std::array<std::vector<std::unique_ptr<caste_gaitst>>, caste_gait_kind_count> gaits;
    std::vector<int16_t> material_types;
    std::vector<int32_t> material_indices;
    int32_t body_thickness_total = 0;
    int32_t body_thickness_plain = 0;
    int32_t body_thickness_energy = 0;
    int32_t body_thickness_strength = 0;
    std::array<int32_t, caste_gait_kind_count> default_gaits{};
    std::array<int32_t, caste_gait_kind_count> fastest_gaits{};
    // Built on first use; null until then.
    std::unique_ptr<std::vector<std::unique_ptr<body_equipment_slotst>>> equipment_slots;

    caste_bodyst() = default;
    ~caste_bodyst();
    caste_bodyst(const caste_bodyst &) = delete;
    caste_bodyst &operator=(const caste_bodyst &) = delete;

    // Deletes the owned records and empties the lists; the totals, the
    // interaction flags and the gait choices keep their values.
    void clear();
    // Becomes a copy of the source that shares no record with it. The
    // material lists, thickness totals, gait choices and equipment slots are
    // left for finalisation, which works them out for each caste.
    void copy_from(const caste_bodyst &source);
};

struct body_raw_groupst;

// Reads the BODY and BODYGLOSS objects of one file.
void body_parse_object(const std::vector<std::string> &lines, body_raw_groupst &store);

// Appends the parts of the world's template to the body, each under every part
// its connection names (once per carrier). False when there is no such template.
bool caste_body_add_template(caste_bodyst &body, const std::string &token);
// Applies the world's gloss to every part name. False when there is no such gloss.
bool caste_body_add_gloss(caste_bodyst &body, const std::string &token);
// Whether a part with flag b lies below part a, every part between them
// carrying flag c (unless c is -1).
bool caste_body_has_flagged_part_below(const caste_bodyst &body, int16_t a, int32_t b, int32_t c);
