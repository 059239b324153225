#pragma once
// The unit record: a creature present on the local map. Only the members that
// the shared helpers use so far; the unit code grows the same record.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/coords.h"
#include "jobs/jobs_fwd.h"
#include "units/personality.h"
#include "units/unit_attribute.h"
#include "units/unit_genes.h"
#include "units/units_fwd.h"

struct occupationst;

// One entry of a unit's action list; type -1 marks a free slot.
struct unit_actionst {
    int32_t type = -1;
    int32_t id = -1;
    int32_t value = 0;
};

struct unit_counterst {
    int16_t key = 0;
    int32_t value = 0;
};

struct unit_mindst {
    int32_t id = -1;
    personalityst personality;
};

// Report list kinds of a unit.
enum class unit_report_kind : int32_t { combat = 0, sparring = 1, hunting = 2 };

struct unit_report_listst {
    std::vector<int32_t> report_ids;
    int32_t last_year = -1;
    int32_t last_tick = -1;
};

// Keyed counters that the shared needs test reads.
inline constexpr int16_t unit_counter_eats_not = 5;    // hunger is no emergency
inline constexpr int16_t unit_counter_drinks_not = 4;  // thirst is no emergency
inline constexpr int16_t unit_counter_mind_full = 13;  // set when the mind scale tops out

// First flag word: the unit stands on the eight squares around its position too.
inline constexpr uint32_t unit_flag1_covers_neighbours = 0x400;

// First flag word: the unit lies hidden in ambush.
inline constexpr uint32_t unit_flag1_hidden_in_ambush = 0x40000;

// Action type that ensure_action_type8 keeps.
inline constexpr int32_t unit_action_type8 = 8;

struct unitst {
    int16_t pos_x = coord_unset;
    int16_t pos_y = coord_unset;
    int16_t pos_z = coord_unset;
    int32_t id = -1;
    uint32_t flags1 = 0;
    int16_t profession = -1;
    std::vector<std::unique_ptr<unit_actionst>> actions;
    std::vector<std::unique_ptr<unit_counterst>> counters;
    int32_t hunger_timer = 0;
    int32_t thirst_timer = 0;
    int32_t sleepiness_timer = 0;
    std::vector<std::unique_ptr<unit_mindst>> minds; // owned; current_mind is one of them
    unit_mindst *current_mind = nullptr;
    int16_t unconscious = 0;
    jobst *current_job = nullptr; // borrowed
    std::array<unit_report_listst, 3> reports;
    int32_t next_action_id = 0;
    std::array<unit_attributest, 6> physical_attrs{};
    std::array<unit_attributest, 13> mental_attrs{};
    // Appearance: one value per body modifier, per part modifier slot, and a
    // colour choice (index into the modifier's colour list, -1 none) per colour modifier.
    std::vector<int32_t> appearance_body_modifiers;
    std::vector<int32_t> appearance_bp_modifiers;
    std::vector<int32_t> appearance_colors;
    unit_genesst appearance_genes;
    uint32_t orientation_flags = 0; // bits 2, 4 towards males; 8, 16 towards females
    std::vector<int16_t> habits;    // sorted, each kind once
    int32_t hist_figure_id = -1;    // the unit's historical figure
    std::vector<occupationst *> occupations; // borrowed; rebuilt from the world's occupations

    // Takes the next unit id unless loading.
    explicit unitst(bool loading = false);

    int32_t *find_counter(int16_t key);
    void set_counter(int16_t key, int32_t value);
    bool is_free_of_urgent_needs() const;
    bool is_grown() const;
    // Not to be shown or announced to the player.
    bool is_hidden_from_player() const;
    bool covers_neighbour_squares() const { return (flags1 & unit_flag1_covers_neighbours) != 0; }
    // Where the unit is; -30000 when it is nowhere.
    void get_true_position(int16_t &x, int16_t &y, int16_t &z) const;
    bool is_at_square(int16_t x, int16_t y, int16_t z) const;
    bool has_specific_ref_of_type(int32_t type) const;
    void clear_actions();
    // A free entry of the action list (or a new one), with the next action id.
    unit_actionst *new_action();
    unit_actionst *ensure_action_type8(int32_t value);
    void raise_mind_scale(int32_t amount);

    // Map moves (units/unit_movement_mask.cpp).
    // Stand-in: answers the walker's mask 0x901020 until the unit code builds
    // the mask from the caste's abilities, the unit's state and its square's liquid.
    uint32_t get_movement_mask(int32_t mode, int32_t extra) const;
};

// A unit constructed as new.
std::unique_ptr<unitst> unit_new();
