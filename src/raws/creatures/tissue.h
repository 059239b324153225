#pragma once
// Tissues of creatures and the TISSUE_TEMPLATE objects they may be copied
// from: the records, the token readers, the template object reader, the two
// copies and the template finaliser. Both records are plain values, so castes
// and plan rows copy them freely.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"

// Bits of a tissue's 3-byte flag set (creature tissues and templates alike).
enum tissue_flag : int32_t {
    tissue_flag_thickens_on_strength = 0,
    tissue_flag_thickens_on_energy_storage = 1,
    tissue_flag_arteries = 2,
    tissue_flag_scars = 3,
    tissue_flag_structural = 4,
    tissue_flag_nervous = 5,
    tissue_flag_thought = 6,
    tissue_flag_muscular = 7,
    tissue_flag_smell = 8,
    tissue_flag_hear = 9,
    tissue_flag_flight = 10,
    tissue_flag_breathe = 11,
    tissue_flag_sight = 12,
    tissue_flag_cosmetic = 13,
    tissue_flag_connects = 14,
    tissue_flag_functional = 15,
    tissue_flag_major_arteries = 16,
    tissue_flag_tissue_leaks = 17,
    tissue_flag_styleable = 18,
    tissue_flag_connective_tissue_anchor = 19,
    tissue_flag_settable = 20,
    tissue_flag_splintable = 21,
};
constexpr int32_t tissue_flag_byte_count = 3;
// A temperature copy that has not been taken from the material.
constexpr uint16_t tissue_no_temperature = 60001;

struct tissue_templatest;

// One tissue of a creature.
struct tissue_rawst {
    std::string id; // the tissue's token within its creature
    flagarrayst flags{std::vector<uint8_t>(tissue_flag_byte_count)};
    std::string tissue_name_singular;
    std::string tissue_name_plural;
    std::array<std::string, 3> tissue_material_tokens; // the fields of TISSUE_MATERIAL
    int16_t mat_type = -1;                             // resolved by creature finalisation
    int32_t mat_index = -1;
    int32_t relative_thickness = 1;
    int32_t healing_rate = 0;
    int32_t vascular = 0;
    int32_t pain_receptors = 0;
    int16_t tissue_shape = 0;     // LAYER 0, STRANDS 1, FEATHERS 2, SCALES 3, CUSTOM 4; -1 unknown
    int32_t custom_shape_id = -1; // index into the shape descriptors for CUSTOM
    int16_t insulation = 0;
    std::string subordinate_to_tissue;  // token of another tissue of the creature
    int32_t subordinate_tissue_id = -1; // its index, set by creature finalisation
    int16_t tissue_mat_state = 0;
    // Copies of the material's temperatures, taken by creature finalisation.
    uint16_t heatdam_point = tissue_no_temperature;
    uint16_t colddam_point = tissue_no_temperature;
    uint16_t ignite_point = tissue_no_temperature;
    uint16_t melting_point = tissue_no_temperature;
    uint16_t boiling_point = tissue_no_temperature;
    uint16_t spec_heat = tissue_no_temperature;
    std::string custom_shape_token; // the CUSTOM shape's token until it is resolved

    // Fill a new tissue whose id the caller has set: every field but the id,
    // the plural name (left empty) and the temperature copies. The copy from
    // a tissue also takes its subordinate tissue index.
    void copy_from_tissue(const tissue_rawst &source);
    void copy_from_template(const tissue_templatest &source);
};

// One TISSUE_TEMPLATE object.
struct tissue_templatest {
    std::string id; // the object's token
    flagarrayst flags{std::vector<uint8_t>(tissue_flag_byte_count)};
    std::string tissue_name_singular;
    std::string tissue_name_plural;
    std::array<std::string, 3> tissue_material_tokens;
    int16_t mat_type = -1; // resolved by tissue_templates_finalize
    int32_t mat_index = -1;
    int32_t relative_thickness = 1;
    int32_t healing_rate = 0;
    int32_t vascular = 0;
    int32_t pain_receptors = 0;
    int16_t tissue_shape = 0;
    int32_t custom_shape_id = -1;
    int16_t insulation = 0;
    std::string subordinate_to_tissue;
    int16_t tissue_mat_state = 0;
    std::string custom_shape_token;
};

// One token of a creature's current tissue; true when it is a tissue token,
// whether or not its fields were complete. position is left after the fields
// read. Problem lines name line_index (the creature parser passes its
// context's current line, as creature_parse_log does).
bool tissue_parse_definition(tissue_rawst &tissue, const std::string &token, int32_t &position, const std::string &line,
                             size_t line_index);
// The same for a template; its plural name is kept as written.
bool tissue_template_parse_token(tissue_templatest &tissue_template, const std::string &token, int32_t &position,
                                 const std::string &line, size_t line_index);

// Reads the TISSUE_TEMPLATE objects of one file into store. A repeated token
// replaces the earlier template at its index ("Duplicate Object:" line).
void tissue_template_parse_object(const std::vector<std::string> &lines,
                                  std::vector<std::unique_ptr<tissue_templatest>> &store);

// Resolves the material and custom shape of every template of the world's
// store, first to last. Templates with a local material keep both for the
// creature or plant that uses them.
void tissue_templates_finalize();
