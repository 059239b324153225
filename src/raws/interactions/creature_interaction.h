#pragma once
// How a creature uses an interaction: on whom, how often, with which words and
// material. Castes get these from CAN_DO_INTERACTION, syndrome effects carry
// one; the CDI tokens describe it.

#include <cstdint>
#include <string>
#include <vector>

struct creature_interactionst {
    std::vector<std::string> bp_required_kinds;
    std::vector<std::string> bp_required_names;
    std::string cloud_item_type;
    std::string cloud_item_subtype;
    std::string mat_token_1;
    std::string mat_token_2;
    std::string mat_token_3;
    int16_t breath_type = 20;
    std::string verb_1;
    std::string verb_2;
    std::string verb_3;
    std::string verb_reverse_1;
    std::string verb_reverse_2;
    std::string target_verb_1;
    std::string target_verb_2;
    std::string interaction_token;
    int32_t interaction_index = -1;
    std::vector<int32_t> usage_hints;    // ascending, no duplicates
    std::vector<int32_t> location_hints; // ascending, no duplicates
    uint32_t use_flags = 0;              // 0x1 CAN_BE_MUTUAL, 0x2 VERBAL, 0x4 FREE_ACTION
    std::vector<std::string> target_names;
    std::vector<int32_t> target_flags; // parallel to target_names
    std::vector<int32_t> target_ranges;
    std::vector<std::string> max_target_names;
    std::vector<int32_t> max_target_numbers;
    std::vector<int32_t> speech_ids;
    std::vector<std::string> speech_files; // emptied by finalisation
    std::string adv_name;
    int32_t wait_period = 20;
};

// Applies one CDI sub-token (name read, position after it) to every non-null
// record; false when the name is not a CDI sub-token (the caller logs it).
bool creature_interaction_parse_token(const std::string &token, int32_t &position, const std::string &line,
                                      const std::vector<creature_interactionst *> &records);
// Resolves the interaction token and registers the speech files, once all raws are read.
void creature_interaction_finalize(creature_interactionst &record);
