#pragma once
// A historical figure's optional sub-records (its info block) and its links to
// entities. Only the sub-records that syndromes and curses touch so far; the
// figure code adds the others to the same block.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "units/personality.h"

// A figure's link to an entity; the kinds are classes.
struct histfig_entity_linkst {
    int32_t entity_id = -1;
    int16_t link_strength = 0;

    virtual ~histfig_entity_linkst() = default;
    virtual int32_t get_type() const = 0;
};

template <int32_t Kind> struct histfig_entity_link_kindst : histfig_entity_linkst {
    int32_t get_type() const override { return Kind; }
};
struct histfig_entity_link_memberst final : histfig_entity_link_kindst<0> {};
struct histfig_entity_link_former_memberst final : histfig_entity_link_kindst<1> {};
struct histfig_entity_link_mercenaryst final : histfig_entity_link_kindst<2> {};
struct histfig_entity_link_former_mercenaryst final : histfig_entity_link_kindst<3> {};
struct histfig_entity_link_slavest final : histfig_entity_link_kindst<4> {};
struct histfig_entity_link_former_slavest final : histfig_entity_link_kindst<5> {};
struct histfig_entity_link_prisonerst final : histfig_entity_link_kindst<6> {};
struct histfig_entity_link_former_prisonerst final : histfig_entity_link_kindst<7> {};
struct histfig_entity_link_enemyst final : histfig_entity_link_kindst<8> {};
struct histfig_entity_link_criminalst final : histfig_entity_link_kindst<9> {};

// Interactions acting on a figure and its altered form.
struct histfig_curse_infost {
    // Indices into the world's interaction raws, ascending: what the figure can do.
    std::vector<int32_t> interactions;
    uint32_t tags_added = 0;
    uint32_t tags_removed = 0;
    uint32_t tags_added_2 = 0;
    uint32_t tags_removed_2 = 0;
    bool display_name_set = false;
    std::string display_name;
    std::string display_name_plural;
    std::string display_name_adjective;
    int32_t natural_race = -1; // the race and caste before any change of form
    int16_t natural_caste = -1;
    std::vector<int32_t> periodic_transformations; // effect ids, ascending
    std::vector<int32_t> body_mat_interactions;    // effect ids, ascending
};

// Stand-in: wounds and lost body parts; the figure code's wound record (with
// its events and the per-part bit vector) replaces this.
struct histfig_wound_infost {
    std::vector<int32_t> wound_events;
    std::vector<uint8_t> lost_body_parts; // one bit per body part of the figure's caste
};

// Stand-in: identities and reputations; the figure code's reputation record
// replaces this.
struct histfig_reputation_infost {
    int32_t current_identity_id = -1; // the identity the figure now goes by
};

// The optional sub-records, each null until first needed.
struct historical_figure_infost {
    std::unique_ptr<personalityst> personality;
    std::unique_ptr<histfig_wound_infost> wounds;
    std::unique_ptr<histfig_curse_infost> curse;
    std::unique_ptr<histfig_reputation_infost> reputation;
};
