#pragma once
// Which creatures a creature or corpse target of an interaction may act on:
// by creature and caste, by class, by traits it must or must not have and by
// the syndromes it already carries; and the tests that apply these rules to a
// caste, a body item, a unit and a historical figure.

#include <cstdint>
#include <string>
#include <vector>

class compressed_filest;
struct historical_figurest;
struct interactionst;
struct itemst;
struct unitst;

// Bit of interaction_creature_requirementst::options.
inline constexpr uint32_t interaction_requirement_not_if_affected = 0x1;

// Second-word trait bits.
inline constexpr uint32_t creature_trait2_no_aging = 0x1;
inline constexpr uint32_t creature_trait2_mortal = 0x2;
inline constexpr uint32_t creature_trait2_sterile = 0x4;
inline constexpr uint32_t creature_trait2_fit_for_animation = 0x8;
inline constexpr uint32_t creature_trait2_fit_for_resurrection = 0x10;

struct interaction_creature_requirementst {
    std::vector<std::string> affected_creatures;
    std::vector<std::string> affected_castes; // parallel to affected_creatures
    std::vector<int32_t> affected_caste_ids;  // ascending, no duplicates; after finalisation
    std::vector<std::string> affected_classes;
    std::vector<std::string> immune_creatures;
    std::vector<std::string> immune_castes;
    std::vector<int32_t> immune_caste_ids;
    std::vector<std::string> immune_classes;
    std::vector<std::string> forbidden_syndrome_classes;
    uint32_t required_flags2 = 0;
    uint32_t required_flags = 0;
    uint32_t forbidden_flags2 = 0;
    uint32_t forbidden_flags = 0;
    uint32_t options = 0;

    // True for the requirement tokens (name read, position after it).
    bool read_token(const std::string &token, int32_t &position, const std::string &line);
    // Turns the creature and caste tokens into global caste ids.
    void finalize();
    bool can_target_caste(int16_t race, int16_t caste) const;
    bool can_target_item(const itemst *item) const;
    bool can_target_unit(const unitst *unit, const interactionst *interaction) const;
    bool can_target_histfig(const historical_figurest *figure, const interactionst *interaction) const;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// The bit of a trait token in the trait word (word 1) or the second word
// (word 2); word 0 for LIKESFIGHTING and LIKES_FIGHTING, accepted without a
// bit. False for any other token.
bool creature_trait_token_bit(const std::string &token, int32_t &word, uint32_t &bit);
// The caste flag behind a trait-word bit; -1 when none.
int32_t creature_trait_caste_flag(uint32_t bit);
