#pragma once
// A caste's natural attacks and the interactions its body can perform.

#include <cstdint>
#include <string>
#include <vector>

#include "raws/interactions/creature_interaction.h"

// Bits of caste_attackst::attack_flags.
enum caste_attack_flag : int16_t {
    caste_attack_flag_with = 0x1,
    caste_attack_flag_canlatch = 0x2,
    caste_attack_flag_main = 0x4,
    caste_attack_flag_edge = 0x8,
    caste_attack_flag_independent_multiattack = 0x10,
    caste_attack_flag_bad_multiattack = 0x20,
};

// Kinds of an attack's special effects.
enum caste_attack_special : int32_t {
    caste_attack_special_inject_extract = 0,
    caste_attack_special_suck_blood = 1,
    caste_attack_special_interaction = 2,
};

// Kinds of interaction_blockst.
enum interaction_block_kind : int32_t {
    interaction_block_retract = 0,
    interaction_block_can_do = 1,
    interaction_block_root_around = 2,
};

// One attack, owned by the caste body's attack list.
struct caste_attackst {
    std::string name;
    std::string verb_3rd;
    std::string verb_2nd;
    int16_t attack_flags = 0; // caste_attack_flag bits
    // Special effects, parallel; kinds are caste_attack_special values.
    std::vector<int32_t> special_kinds;
    std::vector<int16_t> special_mat_types;
    std::vector<int32_t> special_mat_indices;
    std::vector<int16_t> special_mat_states;
    std::vector<std::string> special_mat_tokens;
    std::vector<std::string> special_mat_args1;
    std::vector<std::string> special_mat_args2;
    std::vector<int32_t> special_min;
    std::vector<int32_t> special_max;
    int32_t contact_perc = 100;
    int32_t penetration_perc = 100;
    int16_t main_part_id = -1;
    int16_t main_layer_id = -1; // -1 for a whole part
    std::vector<int16_t> part_ids;
    std::vector<int16_t> layer_ids;
    int16_t skill = 103; // GRASP_STRIKE
    int32_t velocity_modifier = 1000;
    std::vector<std::string> special_interactions; // parallel to special_kinds
    std::vector<int32_t> special_interaction_ids;
    int32_t prepare = 2;
    int32_t recover = 2;

    // Takes every field of the source.
    void copy_from(const caste_attackst &source) { *this = source; }
};

// One entry of the caste body's interaction blocks.
struct interaction_blockst {
    int32_t kind = interaction_block_retract; // an interaction_block_kind
    creature_interactionst usage;
};
