#pragma once
// A material definition: what a stone, metal, tissue, plant part or built-in
// substance is made of. Owned by its creature, plant or inorganic raw, by a
// template or by the built-in table; everything else names a material by its
// reference (material type, material index) and looks it up with
// worldst::get_material.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/materials/material_flag_bits.h"
#include "raws/vocabulary/material_references.h"

struct syndromest;
struct material_templatest;
struct creature_interaction_effectst;
struct creature_interactionst;

// A temperature a material does not have.
constexpr uint16_t material_temperature_none = 60001;
// What a numeric property holds after "NONE" (material_strength_none).
constexpr int32_t material_property_none = material_strength_none;

// States of matter: the index of the per-state names, adjectives and colours.
constexpr int32_t material_state_count = 6;
constexpr int16_t material_state_solid = 0;
constexpr int16_t material_state_liquid = 1;
constexpr int16_t material_state_gas = 2;
constexpr int16_t material_state_powder = 3;
constexpr int16_t material_state_paste = 4;
constexpr int16_t material_state_pressed = 5;

// Mechanical kinds: the index of yields, fractures and strains.
constexpr int32_t material_mechanical_count = 6;
constexpr int32_t material_bending = 0;
constexpr int32_t material_shear = 1;
constexpr int32_t material_torsion = 2;
constexpr int32_t material_impact = 3;
constexpr int32_t material_tensile = 4;
constexpr int32_t material_compressive = 5;

constexpr int32_t material_category_count = 39;

// Reaction products: parallel lists, one entry per product. The ids and the
// tokens come from the raws; the finaliser fills the four resolved lists.
struct material_reaction_productst {
    std::vector<std::string> id;
    std::vector<int16_t> item_type;
    std::vector<int16_t> item_subtype;
    std::vector<int16_t> material_type;
    std::vector<int32_t> material_index;
    std::vector<std::string> item_token;         // "NONE" for a material product
    std::vector<std::string> item_subtype_token; // "NONE" for a material product
    std::array<std::vector<std::string>, 3> material_token;
};

// The material a material hardens into with water, as written and resolved.
struct material_hardens_with_waterst {
    int16_t material_type = -1;
    int32_t material_index = -1;
    std::array<std::string, 3> token;
};

// The fields a material shares with a material template.
struct material_propertiesst {
    material_propertiesst();
    ~material_propertiesst();
    material_propertiesst(const material_propertiesst &) = delete;
    material_propertiesst &operator=(const material_propertiesst &) = delete;

    std::string gem_name_singular;
    std::string gem_name_plural;
    std::string stone_name;
    uint16_t spec_heat = material_temperature_none;
    uint16_t heatdam_point = material_temperature_none;
    uint16_t colddam_point = material_temperature_none;
    uint16_t ignite_point = material_temperature_none;
    uint16_t melting_point = material_temperature_none;
    uint16_t boiling_point = material_temperature_none;
    uint16_t mat_fixed_temp = material_temperature_none;
    int32_t solid_density = material_property_none;
    int32_t liquid_density = material_property_none;
    int32_t molar_mass = material_property_none;
    std::array<int32_t, material_state_count> state_color{-1, -1, -1, -1, -1, -1}; // colour pattern index
    std::array<std::string, material_state_count> state_name;
    std::array<std::string, material_state_count> state_adj;
    int32_t absorption = 0;
    std::array<int32_t, material_mechanical_count> yield{10000, 10000, 10000, 10000, 10000, 10000};
    std::array<int32_t, material_mechanical_count> fracture{10000, 10000, 10000, 10000, 10000, 10000};
    std::array<int32_t, material_mechanical_count> strain_at_yield{};
    int32_t max_edge = 0;
    int32_t material_value = 1;
    flagarrayst flags{std::vector<uint8_t>(material_flag_bytes)}; // material flags 0-79
    int16_t extract_storage = 17;                                 // a barrel
    int16_t butcher_special_type = -1;
    int16_t butcher_special_subtype = -1;
    std::string meat_name_singular;
    std::string meat_name_plural;
    std::string meat_name_first;
    std::string block_name_singular;
    std::string block_name_plural;
    material_reaction_productst reaction_product;
    material_hardens_with_waterst hardens_with_water;
    std::vector<std::string> reaction_class;
    uint8_t tile = 219;
    std::array<int16_t, 2> basic_color{7, 0};    // foreground, brightness
    std::array<int16_t, 3> build_color{7, 7, 1}; // foreground, background, brightness
    std::array<int16_t, 3> tile_color{7, 7, 1};
    uint8_t item_symbol = 7;
    int16_t powder_dye = -1;     // descriptor colour index
    int16_t temp_diet_info = -1; // BLOOD 0 ... FILTH 7
    std::vector<std::unique_ptr<syndromest>> syndromes;
    int32_t soap_level = 0;
    std::vector<int16_t> sphere;
    // Kept as written until the owner's finaliser resolves and empties them.
    std::string powder_dye_token;
    std::array<std::string, material_state_count> state_color_token;
};

struct materialst : material_propertiesst {
    materialst();
    ~materialst();
    materialst(const materialst &) = delete;
    materialst &operator=(const materialst &) = delete;

    std::string id;                                              // the material's token within its owner
    std::string prefix;                                          // put before the state name
    std::array<int32_t, material_category_count> category_index; // position in each organic category, -1

    // Resolves the tokens kept as text, once all raws are read. context is the
    // owner's id, ":" and the material's id; owner_index the owner's position
    // in its raw list.
    void finalize(const std::string &context, int16_t owner_index);

    // The reaction class and product that stockpiles test,
    // worked out once when the raws load (material_note_stockpile_marks).
    bool wax_class = false;       // reaction class "WAX"
    bool tan_mat_product = false; // reaction product "TAN_MAT": a raw hide
};

// Sets wax_class and tan_mat_product from the reaction classes and products.
void material_note_stockpile_marks(materialst &material);

// Finaliser steps a material and a template share, each on the kept tokens:
// the powder dye colour (flag 33 when found), the reaction products and the
// hardening material (owner_index -1 for none, context for their lines), and
// the state colours (an unknown one logs message_prefix + "Unrecognized Color
// Token in Material Template: " + token). Each empties what it resolved.
void material_resolve_powder_dye(material_propertiesst &material);
void material_resolve_reaction_products(material_propertiesst &material, int16_t owner_index,
                                        const std::string &context);
void material_resolve_hardening(material_propertiesst &material, int16_t owner_index, const std::string &context);
void material_resolve_state_colors(material_propertiesst &material, const std::string &message_prefix);

// One of the seven temperatures: 0 spec_heat, 1 boiling, 2 melting, 3 heat
// damage, 4 cold damage, 5 ignition, 6 fixed; none for any other kind.
uint16_t material_get_temperature(const material_propertiesst &material, int16_t kind);

// Sets the bit or bits of a flag token; false for any other token. Bits past
// the set's bytes are skipped. A map descriptor token clears the other seven.
bool material_flag_set(flagarrayst &flags, const std::string &token);

// Applies one material-definition token (syndrome tokens included) to every
// selected material; false when the token is not one of its own. The four
// selection lists are parallel; the current syndromes and effects are updated.
bool material_parse_token(const std::string &token, int32_t &position, const std::string &line,
                          const std::vector<materialst *> &materials,
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &syndrome_lists,
                          std::vector<syndromest *> &current_syndromes,
                          std::vector<creature_interaction_effectst *> &current_effects,
                          std::vector<creature_interactionst *> &interaction_uses);
// Copies a template's definition into the material (USE_MATERIAL_TEMPLATE);
// the material's id, prefix and category positions stay.
void material_copy_from(materialst &material, const material_templatest &source);
// Copies another material of the same owner, its prefix included but not its
// gem and stone names or syndromes (USE_MATERIAL).
void material_copy_from_material(materialst &material, const materialst &source);

// The race of a historical figure for figure material references; -1 when
// there is no such figure. The world's figure lookup unless a caller (a test)
// puts its own; null finds no figure.
extern int32_t (*material_figure_race_resolver)(int32_t figure_id);
