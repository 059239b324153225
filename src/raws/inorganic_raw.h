#pragma once
// An inorganic raw (stone, ore, gem, metal, soil ...): one material and the
// geological facts that world generation and map making read. Objects are
// read in two stages: the object reader keeps each token as bracketed text,
// and the token reader interprets those lines when the next object starts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/loader/raw_layer.h"
#include "raws/materials/material.h"

struct syndromest;
struct creature_interaction_effectst;
struct creature_interactionst;

// Inorganic flag bits (bits 20-24 and 26-31 are never set).
constexpr int32_t inorganic_flag_lava = 0;
constexpr int32_t inorganic_flag_generated = 1;
constexpr int32_t inorganic_flag_land_environment = 2;
constexpr int32_t inorganic_flag_sedimentary = 3;
constexpr int32_t inorganic_flag_sedimentary_ocean_shallow = 4;
constexpr int32_t inorganic_flag_igneous_intrusive = 5;
constexpr int32_t inorganic_flag_igneous_extrusive = 6;
constexpr int32_t inorganic_flag_metamorphic = 7;
constexpr int32_t inorganic_flag_deep_surface = 8;
constexpr int32_t inorganic_flag_has_metal_ore = 9;
constexpr int32_t inorganic_flag_aquifer = 10;
constexpr int32_t inorganic_flag_soil_any = 11;
constexpr int32_t inorganic_flag_soil_ocean = 12;
constexpr int32_t inorganic_flag_soil_sand = 13;
constexpr int32_t inorganic_flag_sedimentary_ocean_deep = 14;
constexpr int32_t inorganic_flag_has_thread_metal = 15;
constexpr int32_t inorganic_flag_special = 16;
constexpr int32_t inorganic_flag_soil = 17;
constexpr int32_t inorganic_flag_deep_special = 18;
constexpr int32_t inorganic_flag_divine = 19;
constexpr int32_t inorganic_flag_wafers = 25;
constexpr int32_t inorganic_flag_bytes = 4;

// Environment location kinds of ENVIRONMENT entries.
constexpr int16_t environment_location_soil = 0;
constexpr int16_t environment_location_soil_ocean = 1;
constexpr int16_t environment_location_soil_sand = 2;
constexpr int16_t environment_location_metamorphic = 3;
constexpr int16_t environment_location_sedimentary = 4;
constexpr int16_t environment_location_igneous_intrusive = 5;
constexpr int16_t environment_location_igneous_extrusive = 6;
constexpr int16_t environment_location_alluvial = 7;

struct inorganic_rawst {
    inorganic_rawst();
    ~inorganic_rawst();
    inorganic_rawst(const inorganic_rawst &) = delete;
    inorganic_rawst &operator=(const inorganic_rawst &) = delete;

    std::string id;                     // the object's token
    std::vector<std::string> raw_lines; // every token after the header, "[A:B:C]", in file order
    flagarrayst flags{std::vector<uint8_t>(inorganic_flag_bytes)}; // inorganic flags 0-31
    int32_t source_hfid = -1;                                      // the figure that made a generated substance
    int32_t source_enid = -1;                                      // the entity that made it
    // METAL_ORE and THREAD_METAL: parallel lists. The tokens are resolved into
    // inorganic indices (-1 until then) and emptied by finalisation.
    std::vector<std::string> metal_ore_tokens;
    std::vector<int16_t> metal_ore_metals;
    std::vector<int16_t> metal_ore_percents;
    std::vector<std::string> thread_metal_tokens;
    std::vector<int16_t> thread_metal_metals;
    std::vector<int16_t> thread_metal_percents;
    // Reactions that can take this inorganic as a reagent.
    std::vector<int32_t> reaction_uses;
    // ENVIRONMENT_SPEC: parallel lists; the host stone tokens are resolved
    // into stone indices and emptied by finalisation.
    std::vector<std::string> environment_spec_tokens;
    std::vector<int16_t> environment_spec_stones;
    std::vector<int16_t> environment_spec_inclusions;
    std::vector<uint8_t> environment_spec_frequencies; // 1-100
    // ENVIRONMENT: parallel lists, one entry per location.
    std::vector<int16_t> environment_locations;
    std::vector<int16_t> environment_inclusions;
    std::vector<uint8_t> environment_frequencies; // 1-100
    // How often the stone was chosen for a layer, per group of region kinds.
    std::array<int16_t, 2> layer_use_counts{0, 0};
    materialst material; // material reference (0, index of this inorganic)

    // Whether the stone forms layers of the type (soil 0 ... deep ocean
    // sediment 8).
    bool is_layer_type(int32_t layer_type) const;
    // How often this mineral occurs in the host stone as the inclusion kind;
    // 0 when it does not. Mode 0 reads ENVIRONMENT entries first, modes 0-3
    // the ENVIRONMENT_SPEC entries, any other mode nothing.
    uint8_t inclusion_frequency(int32_t layer_type, int16_t host_index, int32_t mode, int16_t inclusion) const;
};

// The parser's working state: the current inorganic and material and the
// lists that the material token parser takes.
struct inorganic_parse_contextst {
    inorganic_rawst *inorganic = nullptr;
    materialst *material = nullptr;
    std::vector<materialst *> selected_materials;
    std::vector<std::vector<std::unique_ptr<syndromest>> *> syndrome_lists;
    std::vector<syndromest *> current_syndromes;
    std::vector<creature_interaction_effectst *> current_effects;
    std::vector<creature_interactionst *> current_interaction_data;
    // Index in the parsed file of each of the current inorganic's raw lines,
    // for the lint suffix; missing entries give none.
    std::vector<size_t> line_indices;
};

// Releases the storage of the context's lists.
void parse_context_free_lists(inorganic_parse_contextst &context);

// Reads the INORGANIC objects of one file or layer (first line: the file's
// name) into the world's inorganics. generated is false for the data files
// and true for generated objects and raws read back from a save.
void inorganic_parse_object(const std::vector<std::string> &lines, bool generated);
// Interprets the raw lines of the context's current inorganic.
void inorganic_parse_token(inorganic_parse_contextst &context, bool generated);
// Finalises the inorganics first to end-1 (materials, metal and host stone
// references) and appends the low-value ones from first on to the world's
// low-value list.
void inorganic_raws_finalize_range(int32_t first, int32_t end);
// One layer per generated inorganic, in store order: "inorganic_generated",
// "[OBJECT:INORGANIC]", "[INORGANIC:" + id + "]", then its raw lines.
void write_generated_inorganics(const std::vector<std::unique_ptr<inorganic_rawst>> &store,
                                std::vector<raw_layert> &out);
