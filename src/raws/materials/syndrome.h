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

    // Becomes an independent copy of other (its effects cloned); keeps its own id.
    void copy_from(const syndromest &other);
};

// Bits of syndromest::flags.
inline constexpr uint32_t syndrome_injected = 0x1;
inline constexpr uint32_t syndrome_contact = 0x2;
inline constexpr uint32_t syndrome_inhaled = 0x4;
inline constexpr uint32_t syndrome_ingested = 0x10;
inline constexpr uint32_t syndrome_no_hospital = 0x20;

using syndrome_listst = std::vector<std::unique_ptr<syndromest>>;

// Replaces target's syndromes with independent copies of source's.
void syndrome_list_copy(syndrome_listst &target, const syndrome_listst &source);
// Numbers every effect within its syndrome and resolves the effects' tokens;
// run once after all raws are read. Null lists are skipped.
void syndrome_list_finalize(const std::vector<syndrome_listst *> &lists);

struct creature_interactionst;

// Applies one syndrome or effect token to the current syndromes of every
// target (SYNDROME makes a new one per target); false when the carrier must
// try its own tokens. The four target lists are parallel and kept by the
// caller from token to token; a carrier empties current_interaction_data
// when its body begins, and SYNDROME empties it too, so a CDI line never
// reaches a record of an earlier syndrome.
bool syndrome_parse_token(const std::string &token, int32_t &position, const std::string &line,
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &syndrome_lists,
                          std::vector<syndromest *> &current_syndromes,
                          std::vector<creature_interaction_effectst *> &current_effects,
                          std::vector<creature_interactionst *> &current_interaction_data);

