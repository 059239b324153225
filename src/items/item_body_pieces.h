#pragma once
// The body component layer of corpses and corpse pieces (their classes are
// in item_kinds.h): a snapshot of the body the remains came from, what is
// left of it, what it still yields, and its weight. The fields below are
// saved in the order of write_body_fields; several older names stand for the
// saved slots noted beside them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "items/item.h"

struct unitst;
struct unit_woundst;
struct caste_bodyst;
struct historical_figurest;
struct jobst;
struct buildingst;
class compressed_filest;

// A body or a part of one, carrying the state of the body it came from.
struct item_body_componentst : item_actualst {
    int16_t race = -1;
    int16_t caste = -1;
    int16_t race_2 = -1; // unit_value_a: the race and caste as the unit had them
    int16_t caste_2 = -1; // unit_value_b
    uint8_t sex = 255;
    std::vector<int32_t> part_states;    // part_status: one word per body part (bit 1 missing, bit 21 mangled)
    std::vector<int32_t> layer_states;   // layer_status: one word per tissue layer (bit 0 gone)
    std::vector<int32_t> layer_values;   // part_values: copied from the unit
    std::vector<int32_t> layer_percents; // layer_percent: by the layer's non-solid entry
    std::vector<int32_t> part_relsizes;  // part_size: relative size of each body part
    std::vector<int32_t> appearance_body_values; // modifier_values_a: the body appearance modifiers
    std::vector<int32_t> appearance_part_values; // modifier_values_b: by body-part modifier slot
    std::vector<int32_t> appearance_colors;      // unit_vector_a
    int32_t appearance_weight = 100;             // extra_values[0]: the size percentage
    std::array<std::vector<int32_t>, 4> styleable_layer_values; // unit_vector_b .. e (b saved as int16)
    std::array<int32_t, 6> physical_attributes{1000, 1000, 1000, 1000, 1000, 1000};
    std::array<int32_t, 6> physical_attribute_companions{}; // the second value of each pair
    // size_info: size, base size, area, base area, length, base length.
    std::array<int32_t, 6> size_values{7000, 7000, 363, 363, 410, 410};
    int32_t body_amount = 0;         // unit_value_d: the stored energy of the body
    int32_t body_amount_extra_1 = 0; // extra_value
    int32_t body_amount_extra_2 = 0; // not saved
    int32_t rot_timer = 0;
    int32_t body_flags = 0; // body_flag_* bits

    // Whose body it was and what it yields, for its name.
    int32_t unit_id = -1;
    int32_t hist_figure_id = -1;
    int32_t owner_figure_id = -1;
    bool uses_unit_body = false; // the unit's own body rather than the caste's
    std::array<int32_t, 19> yields{};

    // Unless loading, takes the next item id.
    explicit item_body_componentst(bool loading = false);
    ~item_body_componentst() override;

    // Whether interactions may raise or revive it.
    bool is_fit_for_animation() const;
    bool is_fit_for_resurrection() const;

    // Fills the record from the unit's body; with update, the body's flags,
    // yields and materials follow.
    void copy_body_from_unit(const unitst &unit, bool update);

    // The body state refuse piles read (not saved yet).
    int32_t body_state_flags = 0;                // bit 0 processed, bit 12 a skull
    std::array<int16_t, 5> part_kind_counts{};   // bones, shells, teeth, horns, hair and wool

    // The rest of the saved body record and its operations.
    std::vector<std::unique_ptr<unit_woundst>> wounds;
    int32_t unit_value_c = 1; // the body's next wound id
    std::array<int32_t, 10> unit_ids{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // the ninth names a wound
    std::array<int32_t, 8> extra_values{-1, -1, -1, -1, 0, 0, -1, -1};       // extra_values[1..8]
    std::array<std::vector<int32_t>, 4> layer_values_b; // layer_values_b .. e: copied from the unit
    int16_t main_mat_type = -1; // the material of the largest tissue volume
    int32_t main_mat_index = -1;
    int16_t lasting_mat_type = -1; // the same among materials that do not rot
    int32_t lasting_mat_index = -1;
    int32_t extra_id_a = -1;
    int32_t extra_id_b = -1;

    // Resets, then recomputes the materials, flags and yields from the
    // remaining tissues; only the reset for a body that uses its unit's layout.
    void update_body();
    // The item's own weight into its cache pair from its tissues; left as it
    // is for a body that uses its unit's layout.
    void get_weight();
    // Race, caste, the figure of origin and the unit of origin (null when gone).
    void get_body_source(int16_t &out_race, int16_t &out_caste, historical_figurest *&figure, unitst *&unit) const;
    // The live unit's body when the body is the unit's (null when the unit is
    // gone), else the caste's standard body; null for an unknown race or caste.
    const caste_bodyst *get_body_info() const;
    // The body fields of a clone; the target's wounds become copies of these.
    void copy_into(item_body_componentst &target) const;
    // Whether the caste carries the night-creature flag of bogeymen.
    bool has_body_part_flag() const;
    // A lone totem part that is not of mixed yield.
    bool is_body_flagged() const;
    int32_t get_base_size() const override { return size_values[0] / 20; }
    int16_t get_body_value() const { return static_cast<int16_t>(size_values[0]); }

    // Part size and tissue volume of one layer of one part of the caste body
    // (both 0 when the raws do not give them); 64-bit products on the way.
    void layer_volume(const caste_bodyst &body, size_t part, size_t layer, int64_t &part_size, int64_t &volume) const;
    // What is left to take of a layer (at least 1 of its volume, less what
    // the body's wounds record as removed there).
    int32_t layer_available(int64_t volume, int32_t global_layer) const;

    // Takes up to wanted units of the admitted tissue kinds (item_body_kind_*
    // bits) out of the layers; with make_items, a job and a building, each
    // take becomes a glob of the tissue for the job. True when nothing that
    // could be taken is left; otherwise the body is recomputed and false.
    bool take_tissue(jobst *job, buildingst *building, int32_t wanted, bool make_items, int32_t &taken,
                     int32_t kinds);

    // The saved record after the item_actualst part; the reader refuses
    // counts beyond the bytes left.
    bool write_body_fields(compressed_filest &file) const;
    bool read_body_fields(compressed_filest &file, int32_t version);
    // When the body died and what blood it kept.
    int32_t reanimated_unit_id = -1;
    int32_t death_year = -1;
    int32_t death_tick = -1;
    int32_t blood_count = 0;
    // What butchering reads of the body besides the fields above.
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

// body_flags bits.
inline constexpr int32_t body_flag_mixed_yield = 1 << 0;
inline constexpr int32_t body_flag_plant = 1 << 1;
inline constexpr int32_t body_flag_silk = 1 << 2;
inline constexpr int32_t body_flag_leather = 1 << 3;
inline constexpr int32_t body_flag_bone = 1 << 4;
inline constexpr int32_t body_flag_shell = 1 << 5;
inline constexpr int32_t body_flag_soap = 1 << 7;
inline constexpr int32_t body_flag_tooth = 1 << 8;
inline constexpr int32_t body_flag_horn = 1 << 9;
inline constexpr int32_t body_flag_pearl = 1 << 10;
inline constexpr int32_t body_flag_rots = 1 << 11;
inline constexpr int32_t body_flag_lone_totem = 1 << 12;
inline constexpr int32_t body_flag_vascular_soft = 1 << 13;
inline constexpr int32_t body_flag_strands = 1 << 14;
inline constexpr int32_t body_flag_yarn = 1 << 15;

// Tissue kinds take_tissue admits.
inline constexpr int32_t item_body_kind_plant = 0x1;
inline constexpr int32_t item_body_kind_silk = 0x8;
inline constexpr int32_t item_body_kind_leather = 0x10;
inline constexpr int32_t item_body_kind_bone = 0x20;
inline constexpr int32_t item_body_kind_shell = 0x40;
inline constexpr int32_t item_body_kind_wood = 0x80;
inline constexpr int32_t item_body_kind_soap = 0x100;
inline constexpr int32_t item_body_kind_tooth = 0x200;
inline constexpr int32_t item_body_kind_horn = 0x400;
inline constexpr int32_t item_body_kind_pearl = 0x800;
inline constexpr int32_t item_body_kind_yarn = 0x1000;
inline constexpr int32_t item_body_kind_strands = 0x2000;
