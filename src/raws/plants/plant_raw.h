#pragma once
// Plant definitions of the raws: shrubs, trees and grasses with their own
// materials, the nine materials they yield, their tiles and colours, biome and
// season flags, tree shape and growths. A plant keeps its tokens as text; they
// are read when the next object starts (and again from a save's generated
// layers). Finalisation numbers the plants, sorts them into the shrub, tree and
// grass lists and resolves their references; the pickers draw from those lists.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/loader/raw_layer.h"
#include "raws/materials/material.h"
#include "raws/materials/material_owner_list.h"

struct creature_interaction_effectst;
struct creature_interactionst;

// Plant flag bits (an 11-byte set, bits 0-87). Biome flags are 22-55 and 59-75.
constexpr int32_t plant_flag_bytes = 11;
constexpr int32_t plant_flag_spring = 0; // SUMMER 1, AUTUMN 2, WINTER 3
constexpr int32_t plant_flag_seed = 5;
constexpr int32_t plant_flag_tree_has_mushroom_cap = 6;
constexpr int32_t plant_flag_drink = 7;
constexpr int32_t plant_flag_extract_barrel = 8;
constexpr int32_t plant_flag_extract_vial = 9;
constexpr int32_t plant_flag_extract_still_vial = 10;
constexpr int32_t plant_flag_generated = 11;
constexpr int32_t plant_flag_thread = 12;
constexpr int32_t plant_flag_mill = 13;
constexpr int32_t plant_flag_has_edible_growth = 14;
constexpr int32_t plant_flag_wet = 20;
constexpr int32_t plant_flag_dry = 21;
constexpr int32_t plant_flag_good = 56;
constexpr int32_t plant_flag_evil = 57;
constexpr int32_t plant_flag_savage = 58;
constexpr int32_t plant_flag_twigs_side_branches = 76;
constexpr int32_t plant_flag_sapling = 77;
constexpr int32_t plant_flag_tree = 78;
constexpr int32_t plant_flag_grass = 79;
constexpr int32_t plant_flag_twigs_above_branches = 80; // 81-87: the other twig placements

// Material slots: what the plant yields.
constexpr int32_t plant_slot_count = 9;
constexpr int32_t plant_slot_basic_mat = 0;
constexpr int32_t plant_slot_tree = 1;
constexpr int32_t plant_slot_drink = 2;
constexpr int32_t plant_slot_seed = 3;
constexpr int32_t plant_slot_thread = 4;
constexpr int32_t plant_slot_mill = 5;
constexpr int32_t plant_slot_extract_vial = 6;
constexpr int32_t plant_slot_extract_barrel = 7;
constexpr int32_t plant_slot_extract_still_vial = 8;

// A plant's material i has the material type plant_material_type_base + i.
constexpr int16_t plant_material_type_base = 419;
constexpr int32_t plant_tree_tile_count = 104;
// A temperature that skips the pickers' temperature test.
constexpr uint16_t plant_temperature_none = 60001;

// Growth host tiles and flags.
constexpr int32_t plant_growth_host_twigs = 1;
constexpr int32_t plant_growth_host_light_branches = 2;
constexpr int32_t plant_growth_host_heavy_branches = 4;
constexpr int32_t plant_growth_host_trunk = 8;
constexpr int32_t plant_growth_host_roots = 16;
constexpr int32_t plant_growth_host_cap = 32;
constexpr int32_t plant_growth_host_sapling = 64;
constexpr int32_t plant_growth_drops_off = 1;
constexpr int32_t plant_growth_no_cloud = 2;
constexpr int32_t plant_growth_has_seed = 4;

struct plant_colorst {
    uint8_t fore = 0;
    uint8_t back = 0;
    uint8_t bright = 0;
    bool operator==(const plant_colorst &) const = default;
};

// How a growth looks during part of the year; timings are ticks of the year,
// -1 all year.
struct plant_growth_printst {
    int32_t priority = 0;
    uint8_t tile = 0;
    uint8_t tile_second = 6;
    int16_t fore = 0;
    int16_t back = 0;
    int16_t bright = 0;
    int32_t timing_start = -1;
    int32_t timing_end = -1;
};

// Something that grows on parts of a plant (leaves, flowers, fruit ...).
struct plant_growthst {
    std::string id;
    std::string name;
    std::string name_plural;
    std::string item_token;
    std::string item_subtype_token;
    std::array<std::string, 3> material_tokens;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t material_type = -1;
    int32_t material_index = -1;
    std::vector<std::unique_ptr<plant_growth_printst>> prints;
    int32_t timing_start = -1; // a tick of the year, -1 all year
    int32_t timing_end = -1;
    int32_t host_tiles = 0;   // plant_growth_host_* bits
    int32_t density = 0;
    int32_t growth_flags = 0; // plant_growth_* flags
    int32_t trunk_height_percent_min = -1;
    int32_t trunk_height_percent_max = -1;
};

struct plant_rawst {
    plant_rawst();
    ~plant_rawst();
    plant_rawst(const plant_rawst &) = delete;
    plant_rawst &operator=(const plant_rawst &) = delete;

    std::string id;    // the object's token
    int32_t index = -1; // position in the plant list, set by finalisation
    std::vector<std::string> raw_lines; // the object's tokens as bracketed text, in file order
    flagarrayst flags;                  // plant_flag_*, 11 bytes
    std::string name;
    std::string name_plural;
    std::string adj;
    std::string seed_name;
    std::string seed_name_plural;
    int32_t source_hfid = -1;
    int32_t source_enid = -1;
    uint8_t picked_tile = 231;
    uint8_t dead_picked_tile = 169;
    uint8_t shrub_tile = 34;
    uint8_t dead_shrub_tile = 34;
    uint8_t tree_tile = 24;
    uint8_t dead_tree_tile = 198;
    uint8_t sapling_tile = 231;
    uint8_t dead_sapling_tile = 231;
    std::array<uint8_t, 16> grass_tiles{};
    std::array<uint8_t, 12> alt_grass_tiles{};
    std::array<uint8_t, plant_tree_tile_count> tree_tiles{}; // from the display settings
    int32_t growth_duration = 300;
    int32_t value = 1;
    plant_colorst picked_color{2, 0, 0};
    plant_colorst dead_picked_color{0, 0, 1};
    plant_colorst shrub_color{2, 0, 0};
    plant_colorst dead_shrub_color{6, 0, 0};
    plant_colorst seed_color{0, 0, 0};
    plant_colorst tree_color{2, 0, 0};
    plant_colorst dead_tree_color{0, 0, 1};
    plant_colorst sapling_color{2, 0, 0};
    plant_colorst dead_sapling_color{0, 0, 1};
    std::array<uint8_t, 20> grass_fore{2, 2, 2, 2, 2, 2, 2, 2, 6, 6, 6, 6, 6, 6, 6, 6, 2, 2, 6, 6};
    std::array<uint8_t, 20> grass_back{};
    std::array<uint8_t, 20> grass_bright{1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0};
    int32_t alt_period = 0;
    int32_t alt_offset = 0;
    uint8_t shrub_drown_level = 4;
    uint8_t tree_drown_level = 7;
    uint8_t sapling_drown_level = 4;
    int16_t frequency = 50;
    int16_t cluster_size = 5;
    std::vector<std::string> pref_strings;
    material_owner_listst<materialst> materials; // material i: type 419 + i, index = index
    std::array<int16_t, plant_slot_count> material_slot_types{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int32_t, plant_slot_count> material_slot_indices{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::array<std::string, 3>, plant_slot_count> material_slot_tokens;
    int32_t underground_depth_min = 0;
    int32_t underground_depth_max = 0;
    std::vector<std::unique_ptr<plant_growthst>> growths; // position = growth index
    std::string roots_name;
    std::string trunk_name;
    std::string heavy_branches_name;
    std::string light_branches_name;
    std::string twigs_name;
    std::string cap_name;
    int32_t trunk_period = 10;
    int32_t heavy_branch_density = 2;
    int32_t branch_density = 10;
    int32_t max_trunk_height = 5;
    int32_t heavy_branch_radius = 1;
    int32_t branch_radius = 2;
    int32_t trunk_branching = 2;
    int32_t max_trunk_diameter = 3;
    int32_t trunk_width_period = 200;
    int32_t cap_period = 20;
    int32_t cap_radius = 3;
    int32_t root_density = 5;
    int32_t root_radius = 3;
    std::vector<int32_t> edible_growths;      // growth indices of edible seeds and growths
    std::vector<int32_t> edible_growth_kinds; // parallel: 1 raw-edible, 2 cook-edible

    bool has_flag(int32_t flag) const;
    // Registers each material in the organic categories (type 419 + i, index).
    void register_materials();
    // Whether the plant's first material stands temperature t.
    bool survives_temperature(uint16_t t) const;
};

// The state of reading one plant's tokens.
struct plant_parse_contextst {
    plant_rawst *plant = nullptr;
    materialst *material = nullptr;
    std::vector<materialst *> selected_materials;
    std::vector<std::vector<std::unique_ptr<syndromest>> *> syndrome_lists;
    std::vector<syndromest *> current_syndromes;
    std::vector<creature_interaction_effectst *> current_effects;
    std::vector<creature_interactionst *> interaction_uses;
    plant_growthst *growth = nullptr;

    void reset(); // nothing current, the material lists emptied
};

// Reads the PLANT objects of one file or layer into world.raws.plants, each
// plant's tokens read when the next object starts and at the end. generated:
// the text is a generated layer (GENERATED, SOURCE_HFID and SOURCE_ENID count).
void plant_parse_object(const std::vector<std::string> &lines, bool generated);
// Reads every kept line of the context's plant.
void plant_parse_token(plant_parse_contextst &context, bool generated);

// The plant flag of a biome type 0-50; -1 for any other value.
int32_t biome_type_to_plant_flag(int32_t biome);
// The tree_tiles index of a tree tile token ("TREE_TRUNK_N" ...); -1 for others.
int32_t plant_tree_tile_index(const std::string &token);

// One layer per generated plant (flag 11), in plant list order.
void write_generated_plants(const std::vector<std::unique_ptr<plant_rawst>> &store, std::vector<raw_layert> &out);

// ---- Finalisation ----
void plant_raw_finalize(plant_rawst &plant, int32_t index);
// plant_raw_finalize for each index from first while below end and in the list.
void plant_raws_finalize_range(int32_t first, int32_t end);
// Takes the plant out of the shrub, tree and grass lists and their index lists.
void plant_kind_lists_forget(const plant_rawst *plant);
// Takes every generated plant out of the plant list and the shrub, tree and
// grass lists (a world generation that starts again); the plants left are
// numbered again by position.
void plant_raws_remove_generated();

// ---- Queries ----
// The temperature test by plant index; true for an index outside the list.
bool plant_raws_survive_temperature(int32_t plant_index, uint16_t t);
// Sets the screen's current colours for a plant item; a background of 0 takes
// fallback_back. An index outside the list changes nothing.
void plant_raws_set_picked_color(int32_t plant_index, uint8_t fallback_back);
void plant_raws_set_dead_picked_color(int32_t plant_index, uint8_t fallback_back);

// A random tree or shrub index; -1 when there is none.
int32_t plant_raws_random_tree();
int32_t plant_raws_random_shrub();
// A random plant of the kind that has required_flag (and second_flag unless it
// is -1), the alignment asked for, stands both temperatures (60001 skips) and
// reaches into the depth range; -1 when none does.
int32_t plant_raws_pick_tree(int32_t required_flag, int32_t second_flag, bool savage, bool evil, bool good,
                             uint16_t temperature_a, uint16_t temperature_b, int32_t depth_min, int32_t depth_max);
int32_t plant_raws_pick_shrub(int32_t required_flag, int32_t second_flag, bool savage, bool evil, bool good,
                              uint16_t temperature_a, uint16_t temperature_b, int32_t depth_min, int32_t depth_max);
int32_t plant_raws_pick_grass(int32_t required_flag, int32_t second_flag, bool savage, bool evil, bool good,
                              uint16_t temperature_a, uint16_t temperature_b, int32_t depth_min, int32_t depth_max);
