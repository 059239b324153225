#pragma once
// A syndrome: a named bundle of creature effects a material or an interaction
// can give to a creature. Raw data only: rebuilt from the raws, never saved.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct creature_interaction_effectst;

struct syndromest {
    syndromest();
    ~syndromest();
    syndromest(const syndromest &) = delete;
    syndromest &operator=(const syndromest &) = delete;

    std::string name;
    std::vector<std::unique_ptr<creature_interaction_effectst>> effects;
    std::vector<std::string> affected_class;
    std::vector<std::string> affected_creature;
    std::vector<std::string> affected_caste; // parallel to affected_creature
    std::vector<std::string> immune_class;
    std::vector<std::string> immune_creature;
    std::vector<std::string> immune_caste; // parallel to immune_creature
    std::vector<std::string> syn_class;
    std::string identifier;
    uint32_t flags = 0; // routes of exposure and options
    int32_t concentration_added = 0;
    int32_t concentration_max = 0;
    int32_t id = -1; // position in the world syndrome list
};

struct creature_interactionst;

// Applies one syndrome or effect token to the current syndromes of every
// target (SYNDROME makes a new one per target); false when the carrier must
// try its own tokens. The four target lists are parallel and kept by the
// caller from token to token.
bool syndrome_parse_token(const std::string &token, int32_t &position, const std::string &line,
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &syndrome_lists,
                          std::vector<syndromest *> &current_syndromes,
                          std::vector<creature_interaction_effectst *> &current_effects,
                          std::vector<creature_interactionst *> &current_interaction_data);

// Deletes every syndrome of target, then fills it with independent copies of
// the syndromes of source, in order.
void syndrome_list_copy(std::vector<std::unique_ptr<syndromest>> &target,
                        const std::vector<std::unique_ptr<syndromest>> &source);
// Numbers and finalises the effects of every syndrome of every list.
void syndrome_list_finalize(const std::vector<std::vector<std::unique_ptr<syndromest>> *> &lists);
