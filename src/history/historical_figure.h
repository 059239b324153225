#pragma once
// A person or creature of the world's history. Only what the shared helpers
// use so far; the figure code grows the same record.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"

#include "history/history_fwd.h"

// A figure's link to a site (home, lair, prison ...); the kinds are classes.
struct histfig_site_linkst {
    int32_t site_id = -1;
    int32_t structure_id = -1;

    virtual ~histfig_site_linkst() = default;
    virtual int32_t get_type() const = 0;
};

struct interactionst;
struct interaction_effectst;

// A figure's link to an entity: its kind first, then the entity.
struct histfig_entity_linkst {
    int32_t kind = -1;
    int32_t entity_id = -1;
};

// What curses, syndromes and interactions did to a figure.
struct historical_figure_curse_infost {
    std::array<uint32_t, 2> added_traits{};   // trait word, second word
    std::array<uint32_t, 2> removed_traits{};
    // Parallel: an interaction and the effect of it that acted on the figure.
    std::vector<interactionst *> applied_interactions;
    std::vector<interaction_effectst *> applied_effects;
    // The figure whose body it was, race and caste of origin, first intact part.
    std::array<int32_t, 4> reanimation_words{-1, -1, -1, -1};
    std::string reanimated_name; // "zombie ..." once reanimated
};

struct historical_figure_profession_infost {
    int16_t profession = -1;
};

// Made on demand.
struct historical_figure_infost {
    std::unique_ptr<historical_figure_curse_infost> curse;
    std::unique_ptr<historical_figure_profession_infost> profession;
};

// Bit of the figure's flag array: a ghost.
inline constexpr int32_t histfig_flag_ghost = 7;

struct historical_figurest {
    int32_t id = -1;
    int16_t race = -1; // index into the creature raws
    std::vector<std::unique_ptr<histfig_site_linkst>> site_links;

    // Takes the next figure id unless loading.
    explicit historical_figurest(bool loading = false);

    // The last site link of type t at site s and structure b; -1 for s or b
    // matches any. Null when none.
    histfig_site_linkst *find_site_link(int32_t t, int32_t s, int32_t b) const;

    // Interaction targets and effects: caste, profession, flags, life span,
    // entity links and the info block with the curse record.
    int16_t caste = -1;
    int16_t profession = -1;
    flagarrayst flags{std::vector<uint8_t>(1)}; // bit 7 ghost
    int32_t end_of_life_year = -1;              // -1 never
    std::vector<std::unique_ptr<histfig_entity_linkst>> entity_links;
    std::unique_ptr<historical_figure_infost> info; // null until needed
    // The info block and its curse record, made when missing.
    historical_figure_curse_infost &ensure_curse_info();
    const historical_figure_curse_infost *curse_info() const;
    bool is_ghost() const;
    bool is_reanimated() const;
    bool is_mortal() const;
    // Stand-in: the figure code's ageing and sterility tests replace these.
    bool ages() const;
    bool is_sterile() const;
    // Removes the entity links of a kind and an entity (-1 any of either).
    // Stand-in: the figure code's version with its options and history events
    // replaces this one; flag and mode are not read.
    void remove_entity_links(int32_t kind, int32_t entity_id, int32_t flag, int32_t mode);
    // Stand-in: the figure code's profession change (its records and events)
    // replaces this one; it sets both professions.
    void set_profession(int16_t new_profession, int32_t flag);
};

// Removes one site link; record_event is not read yet (no history events).
void histfig_remove_site_link(historical_figurest &figure, size_t link_index, bool record_event);

std::unique_ptr<historical_figurest> historical_figure_new();
