#pragma once
// A caste's natural attacks and the interactions its body can perform.

#include <cstdint>
#include <string>
#include <vector>

#include "raws/interactions/creature_interaction.h"

// One attack, owned by the caste body's attack list.
struct caste_attackst {
    std::string name;
    std::string verb_3rd;
    std::string verb_2nd;
    // bit 0 WITH, 1 CANLATCH, 2 main attack, 3 EDGE, 4 INDEPENDENT_MULTIATTACK, 5 BAD_MULTIATTACK
    int16_t attack_flags = 0;
    // Special effects, parallel: 0 inject extract, 1 suck blood, 2 interaction.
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
    int32_t kind = 0; // 0 retract into a body part, 1 CAN_DO_INTERACTION, 2 root around
    creature_interactionst usage;
};
