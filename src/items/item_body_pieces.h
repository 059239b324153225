#pragma once
// The body component layer of corpses and corpse pieces (their classes are
// in item_kinds.h).
// Stand-in: the corpse code replaces these fields with the full body record;
// they hold only what butchering a small creature fills in.

#include <array>
#include <cstdint>
#include <vector>

#include "items/item.h"

struct unitst;

// A body or a part of one, carrying the state of the body it came from.
struct item_body_componentst : item_actualst {
    int16_t race = -1;
    int16_t caste = -1;
    int16_t race_2 = -1; // a second copy of the race and caste
    int16_t caste_2 = -1;
    uint8_t sex = 255;
    std::vector<int32_t> part_states;    // one word per body part (bit 1: missing)
    std::vector<int32_t> layer_states;   // one word per tissue layer of the body
    std::vector<int32_t> layer_values;   // copied from the caste body, one per layer
    std::vector<int32_t> layer_percents; // one per layer
    std::vector<int32_t> part_relsizes;  // one per body part
    std::vector<int32_t> appearance_body_values;
    std::vector<int32_t> appearance_part_values;
    std::vector<int32_t> appearance_colors;
    int32_t appearance_weight = 0;
    std::array<std::vector<int32_t>, 4> styleable_layer_values; // one entry per styleable layer each
    std::array<int32_t, 6> physical_attributes{};
    std::array<int32_t, 6> physical_attribute_companions{};
    std::array<int32_t, 6> size_values{};
    int32_t body_amount = 0;
    int32_t body_amount_extra_1 = 0;
    int32_t body_amount_extra_2 = 0;
    int32_t rot_timer = 0;
    int32_t body_flags = 0; // bit 11 rots

    // needed by h37: whose body it was and what it yields, for its name.
    int32_t unit_id = -1;
    int32_t hist_figure_id = -1;
    int32_t owner_figure_id = -1;
    bool uses_unit_body = false; // the unit's own body rather than the caste's
    std::array<int32_t, 19> yields{};

    using item_actualst::item_actualst;

    // Whether interactions may raise or revive it.
    bool is_fit_for_animation() const;
    bool is_fit_for_resurrection() const;

    // Fills the record from the unit's body; with update, the body's flags,
    // yields and materials follow.
    void copy_body_from_unit(const unitst &unit, bool update);

    // needed by h44: the body state refuse piles read (not saved yet).
    int32_t body_state_flags = 0;                // bit 0 processed, bit 12 a skull
    std::array<int16_t, 5> part_kind_counts{};   // bones, shells, teeth, horns, hair and wool
    // needed by h28c: what butchering reads of the body besides the fields above.
    // Stand-in: the corpse code's wound records and stored-energy field replace
    // these two; per wound, its body-part entries name a body-wide layer and the
    // amount of it that is gone.
    struct butcher_wound_entryst {
        int32_t global_layer_id = -1;
        int32_t removed = 0;
    };
    std::vector<std::vector<butcher_wound_entryst>> butcher_wounds;
    int32_t stored_energy = 0;
};
inline constexpr int32_t body_state_processed = 1 << 0;
inline constexpr int32_t body_state_skull = 1 << 12;
