#pragma once
// Creature and caste records of the raw store, the list that holds them, the
// working state a CREATURE object is read with, and the records' own small
// operations (lookups by token and index, temperature tests, name slots).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/save_helpers.h"
#include "raws/creatures/creature_raw_list.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_subrecords.h"
#include "units/units_fwd.h"

inline constexpr int32_t caste_misc_value_count = 26;
inline constexpr int32_t caste_int_value_count = 54;
inline constexpr int32_t caste_name_string_count = 35;
inline constexpr int32_t creature_name_string_count = 9;
inline constexpr int32_t raw_profession_count = 129;

// A profession-name word per profession. Most castes and creatures name none
// and the rest a few, so only the words written are kept, in writing order;
// reading an unwritten one gives "".
class profession_name_tablet {
public:
    const std::string &operator[](size_t profession) const {
        for (const auto &[p, name] : names_)
            if (p == profession)
                return name;
        static const std::string none;
        return none;
    }
    std::string &operator[](size_t profession) {
        for (auto &[p, name] : names_)
            if (p == profession)
                return name;
        return names_.emplace_back(profession, std::string()).second;
    }
    void clear() { names_.clear(); }
    bool operator==(const profession_name_tablet &other) const {
        for (size_t p = 0; p < raw_profession_count; ++p)
            if ((*this)[p] != other[p])
                return false;
        return true;
    }

private:
    std::vector<std::pair<size_t, std::string>> names_;
};
inline constexpr int32_t raw_skill_count = 135;
inline constexpr int32_t physical_attribute_count = 6;
inline constexpr int32_t mental_attribute_count = 13;
inline constexpr int32_t creature_graphics_kind_count = 6;
inline constexpr int32_t creature_graphics_relation_count = 18;
inline constexpr int32_t creature_flag_byte_count = 17;
inline constexpr int32_t caste_flag_byte_count = 23;
inline constexpr uint16_t temperature_none = 60001;

// Three fields of a material reference as written in the raws (token and up to
// two arguments), kept until finalisation resolves them.
using material_ref_textst = std::array<std::string, 3>;

// A resolved material reference: (type, index), -1 and -1 for none.
struct material_refst {
    int16_t type = -1;
    int32_t index = -1;
};

struct caste_rawst {
    caste_rawst();
    ~caste_rawst();
    caste_rawst(const caste_rawst &) = delete;
    caste_rawst &operator=(const caste_rawst &) = delete;

    // The 35 name strings, read by slot through caste_name_string.
    std::string caste_id;
    std::array<std::string, 3> caste_name{"nothing", "nothing", "nothing"};
    std::string vermin_bite_verb;
    std::string gnawer_verb;
    std::array<std::string, 2> baby_name;
    std::array<std::string, 2> child_name;
    std::array<std::string, 5> itemcorpse;
    std::array<std::string, 2> remains_name{"chunk", "chunks"};
    std::string description;
    std::array<std::string, 17> mannerisms;

    uint8_t caste_tile = 1;
    uint8_t soldier_tile = 0;
    uint8_t alt_tile = 0;
    uint8_t soldier_alt_tile = 0;
    uint8_t glow_tile = 0;
    uint16_t homeotherm = temperature_none;
    uint16_t min_temperature = 0;
    uint16_t max_temperature = 0;
    uint16_t fixed_temp = temperature_none;
    std::array<int16_t, caste_misc_value_count> misc{0, 0, 0, 3, 1, 0, 0, 5, 0, 0, 0, 0,  0,
                                                     0, 5, 0, 0, 1, 0, 0, 0, 0, 1, 3, 60, 120};
    std::array<int32_t, caste_int_value_count> int_values{};
    std::array<int16_t, personality_facet_count> personality_min{};
    std::array<int16_t, personality_facet_count> personality_median{};
    std::array<int16_t, personality_facet_count> personality_max{};
    flagarrayst flags{std::vector<uint8_t>(caste_flag_byte_count)};
    int32_t global_caste_number = 0;
    caste_bodyst body_info;
    std::vector<int32_t> speech_file_ids;
    std::vector<std::string> speech_files;
    std::array<int32_t, raw_skill_count> skill_learn_rates{};
    std::array<int32_t, raw_skill_count> skill_rust_rates_1{};
    std::array<int32_t, raw_skill_count> skill_rust_rates_2{};
    std::array<int32_t, raw_skill_count> skill_rust_rates_3{};
    std::array<std::array<int32_t, 7>, physical_attribute_count> phys_att_range{};
    std::array<std::array<int32_t, 7>, mental_attribute_count> ment_att_range{};
    std::array<std::array<int32_t, 4>, physical_attribute_count> phys_att_rates{};
    std::array<std::array<int32_t, 4>, mental_attribute_count> ment_att_rates{};
    std::array<int32_t, physical_attribute_count> phys_att_cap_perc{};
    std::array<int32_t, mental_attribute_count> ment_att_cap_perc{};
    uint8_t sex = 255; // 0 female, 1 male, 255 none
    std::array<int32_t, 3> orientation_male{-1, -1, -1};
    std::array<int32_t, 3> orientation_female{-1, -1, -1};
    std::vector<int32_t> body_size_sizes; // the last entry is the adult size
    std::vector<int32_t> body_size_ages;
    std::vector<std::unique_ptr<body_appearance_modifierst>> body_appearance_modifiers;
    std::vector<std::unique_ptr<bp_appearance_modifierst>> bp_appearance_modifiers;
    std::vector<int32_t> bp_modifier_slots;
    std::vector<int16_t> bp_modifier_slot_parts;
    std::vector<int16_t> bp_modifier_slot_layers;
    std::vector<int16_t> styleable_layer_parts;
    std::vector<int16_t> styleable_layer_layers;
    std::vector<int32_t> styleable_layer_length_slots;
    std::vector<std::unique_ptr<color_modifierst>> color_modifiers;
    std::vector<std::unique_ptr<tissue_style_unitst>> tissue_style_units;
    std::vector<std::unique_ptr<shearable_tissue_layerst>> shearable_tissue_layers;
    std::array<std::vector<int32_t>, 4> growing_body_modifiers; // daily, weekly, monthly, yearly
    std::array<std::vector<int32_t>, 4> growing_bp_modifier_slots;
    int32_t gene_byte_count = 0;
    int32_t gene_short_count = 0;
    std::vector<int16_t> natural_skill_ids;
    std::vector<int32_t> natural_skill_exps;
    std::vector<int32_t> natural_skill_levels;
    profession_name_tablet profession_name;
    profession_name_tablet profession_name_plural;
    std::vector<int16_t> extract_mat_types;
    std::vector<int32_t> extract_mat_indices;
    std::array<std::vector<std::string>, 3> extract_mats;
    material_refst milkable_mat;
    material_ref_textst milkable_mat_str;
    material_refst webber_mat;
    material_ref_textst webber_mat_str;
    material_refst vermin_bite_mat;
    int16_t vermin_bite_state = -1;
    material_ref_textst vermin_bite_mat_str;
    material_refst tendons_mat;
    material_ref_textst tendons_mat_str;
    int32_t tendons_healing_rate = 0;
    material_refst ligaments_mat;
    material_ref_textst ligaments_mat_str;
    int32_t ligaments_healing_rate = 0;
    int16_t blood_state = -1;
    material_refst blood_mat;
    material_ref_textst blood_mat_str;
    int16_t pus_state = -1;
    material_refst pus_mat;
    material_ref_textst pus_mat_str;
    std::vector<int16_t> egg_mat_types;
    std::vector<int32_t> egg_mat_indices;
    std::array<std::vector<std::string>, 3> egg_mats;
    std::vector<int16_t> unusual_egg_item_types;
    std::vector<int16_t> unusual_egg_item_subtypes;
    std::vector<int16_t> unusual_egg_mat_types;
    std::vector<int32_t> unusual_egg_mat_indices;
    std::array<std::vector<std::string>, 5> unusual_egg_items;
    std::vector<std::unique_ptr<caste_secretionst>> secretions;
    std::vector<std::string> creature_classes;
    std::vector<std::string> syndrome_dilution_ids;
    std::vector<int32_t> syndrome_dilution_percents;
    std::vector<std::string> gobble_vermin_classes;
    std::vector<std::string> gobble_vermin_creatures;
    std::vector<std::string> gobble_vermin_castes;
    std::array<std::vector<int32_t>, 4> syndromes_by_route; // injected, contact, inhaled, ingested
    flagarrayst flags2{std::vector<uint8_t>(9)};
    flagarrayst flags3{std::vector<uint8_t>(2)};
    std::array<int32_t, 33> wear_sizes{};
    std::vector<int16_t> butcher_mat_types;
    std::vector<int32_t> butcher_mat_indices;
    std::vector<int16_t> butcher_mat_states;
    std::vector<uint8_t> butcher_small;
    std::vector<int32_t> butcher_amounts;
    std::vector<int32_t> butcher_product_kinds;
    material_refst largest_product_mat;
    int32_t habit_num_min = 10000;
    int32_t habit_num_max = 10000;
    std::vector<int16_t> habits;
    std::vector<int32_t> habit_chances;
    std::vector<int16_t> lair_types;
    std::vector<int32_t> lair_chances;
    std::vector<int16_t> lair_characteristics;
    std::vector<int32_t> lair_characteristic_chances;
    std::vector<int32_t> lair_hunter_speech_ids;
    std::vector<std::string> lair_hunter_speech_files;
    std::vector<int32_t> specific_food_creature_ids;
    std::vector<int32_t> specific_food_plant_ids;
    std::vector<std::string> specific_food_creatures;
    std::vector<std::string> specific_food_plants;
    std::vector<std::unique_ptr<caste_soundst>> sounds;
    std::array<std::vector<int32_t>, 2> sound_index_by_type;
    std::vector<std::unique_ptr<material_force_multiplierst>> material_force_multipliers;
    int32_t smell_trigger = 50;
    int32_t odor_level = 50;
    std::string odor_string;
    int32_t low_light_vision = 0;
    std::vector<std::string> sense_creature_classes;
    std::vector<uint8_t> sense_creature_class_tiles;
    std::array<std::vector<int16_t>, 3> sense_creature_class_colors; // foreground, background, brightness

    // Read by the spoor code; no caste token sets them yet.
    int16_t spoor_value = 0;        // chance class of leaving spoor on soft floors
    int32_t spoor_record_value = 0; // what spoor on other floors records

    // Name string n (0-34); null above 34.
    std::string *name_string(int32_t n);
    const std::string *name_string(int32_t n) const { return const_cast<caste_rawst *>(this)->name_string(n); }
    // Deletes the owned sub-records and empties the caste's string and id lists.
    void clear();
    // Back to the defaults of a new caste; flags2, flags3, the temperatures, the
    // global caste number, the wear sizes and most butcher lists keep theirs.
    void reset();
    // Becomes a copy of the source (CASTE, USE_CASTE) that shares no record
    // with it. The global caste number and what finalisation works out per
    // caste (gene counts, the body's material lists and totals) are not taken.
    void copy_from(const caste_rawst &source);
    // A new caste made as a copy of the source (what copy_from gives on a new
    // caste), without first setting the defaults that the copy overwrites.
    static std::unique_ptr<caste_rawst> copy_of(const caste_rawst &source);

private:
    struct copy_tagst {};
    explicit caste_rawst(copy_tagst) {}
};

struct creature_rawst {
    creature_rawst();
    ~creature_rawst();
    creature_rawst(const creature_rawst &) = delete;
    creature_rawst &operator=(const creature_rawst &) = delete;

    std::string creature_id;
    std::array<std::string, 3> name{"nothing", "nothing", "nothing"}; // singular, plural, adjective
    std::array<std::string, 2> general_baby_name;
    std::array<std::string, 2> general_child_name;
    std::string name_sort_key;
    uint8_t creature_tile = 1;
    uint8_t creature_soldier_tile = 0;
    uint8_t alttile = 0;
    uint8_t soldier_alttile = 0;
    uint8_t glowtile = 0;
    uint16_t min_temperature = 0;
    uint16_t max_temperature = 0;
    int16_t frequency = 50;
    int16_t population_number_max = 1;
    int16_t population_number_min = 1;
    int16_t cluster_number_max = 1;
    int16_t cluster_number_min = 1;
    int16_t triggerable_group_max = 0;
    int16_t triggerable_group_min = 0;
    std::array<int16_t, 3> color{};     // foreground, background, brightness
    std::array<int16_t, 3> glowcolor{}; // foreground, background, brightness
    int32_t average_adult_size = 0;
    std::vector<std::string> prefstring;
    std::vector<int16_t> sphere;
    std::vector<std::unique_ptr<caste_rawst>> caste; // index = caste number
    std::vector<int32_t> caste_pop_ratio;
    flagarrayst flags{std::vector<uint8_t>(creature_flag_byte_count)}; // creature flags 0-135

    // Graphics by kind (DEFAULT, LAW_ENFORCE, TAX_ESCORT, ANIMATED, ADVENTURER, GHOST),
    // then by relation category or profession.
    template <typename T, size_t N> using by_kindt = std::array<std::array<T, N>, creature_graphics_kind_count>;
    std::array<int32_t, creature_graphics_kind_count> default_graphics_texture{};
    std::array<int32_t, creature_graphics_kind_count> default_graphics_texture_alt{};
    by_kindt<int32_t, creature_graphics_relation_count> relation_graphics_texture{};
    by_kindt<int32_t, creature_graphics_relation_count> relation_graphics_texture_alt{};
    by_kindt<int32_t, raw_profession_count> profession_graphics_texture{};
    by_kindt<int32_t, raw_profession_count> profession_graphics_texture_alt{};
    std::array<uint8_t, creature_graphics_kind_count> default_graphics_add_color{};
    by_kindt<uint8_t, creature_graphics_relation_count> relation_graphics_add_color{};
    by_kindt<uint8_t, raw_profession_count> profession_graphics_add_color{};
    std::vector<std::unique_ptr<named_graphicst>> named_graphics;

    std::vector<uint8_t> speech_file_sex; // 255 any, 1 male, 0 female
    std::vector<int32_t> speech_file_ids;
    std::vector<std::string> speech_files;
    material_owner_listst<materialst> materials; // material type 19 + position
    std::vector<std::unique_ptr<tissue_rawst>> tissues;
    profession_name_tablet profession_name;
    profession_name_tablet profession_name_plural;
    int32_t underground_depth_min = 0;
    int32_t underground_depth_max = 0;
    std::vector<int32_t> appearance_gene_kinds;
    std::vector<int32_t> appearance_gene_weight_totals;
    std::vector<int32_t> hive_product_number;
    std::vector<int32_t> hive_product_time;
    std::vector<int16_t> hive_product_item_type;
    std::vector<int16_t> hive_product_item_subtype;
    std::vector<int16_t> hive_product_material_type;
    std::vector<int32_t> hive_product_material_index;
    std::array<std::vector<std::string>, 5> hive_product_item_str;
    int32_t source_hfid = -1;
    int32_t source_enid = -1;
    int32_t appearance_gene_count = 0;
    std::vector<std::string> raws; // the collected tokens, each "[NAME:ARG...]"
    // Not saved: the parser's line index of each token of raws, parallel, so a
    // problem found while building the creature can name the line it came from.
    std::vector<size_t> raw_line_indices;

    // Name string n (0-8); null above 8.
    const std::string *name_string(int32_t n) const;
};


struct body_part_layer_rawst;
struct caste_attackst;
struct caste_butcher_objectst;
struct syndromest;
struct creature_interaction_effectst;
struct creature_interactionst;

// The working state one raw text's CREATURE objects are read with.
struct creature_parse_contextst {
    creature_parse_contextst();
    ~creature_parse_contextst();
    creature_parse_contextst(const creature_parse_contextst &) = delete;
    creature_parse_contextst &operator=(const creature_parse_contextst &) = delete;

    creature_rawst *creature = nullptr; // null before the first CREATURE and after one without an id
    std::vector<caste_attackst *> selected_attacks;
    std::vector<caste_butcher_objectst *> selected_butcher_objects;
    std::vector<materialst *> selected_materials;
    std::vector<std::vector<std::unique_ptr<syndromest>> *> selected_material_syndrome_lists;
    std::vector<syndromest *> selected_material_syndromes;
    std::vector<creature_interaction_effectst *> selected_material_effects;
    std::vector<creature_interactionst *> selected_interaction_uses;
    tissue_rawst *current_tissue = nullptr;
    caste_rawst default_caste; // caste tokens before the first CASTE; each CASTE copies it
    std::vector<caste_rawst *> selected_castes;
    std::vector<body_part_layer_rawst *> selected_tissue_layers;
    std::vector<appearance_modifierst *> selected_appearance_modifiers;
    std::vector<color_modifierst *> selected_color_modifiers;
    std::vector<tissue_style_unitst *> selected_tissue_style_units;
    std::vector<int16_t> part_group_kinds;
    std::vector<std::string> part_group_values;
    std::vector<std::string> part_group_layers;
    std::vector<interaction_blockst *> selected_interactions;
    std::vector<caste_rawst *> selected_interaction_castes;
    // Not part of the record: the parser's line index of the token being
    // applied, so problem lines can name it under the lint switch.
    size_t current_line_index = 0;

    // Ready for a new creature: every selection empty, the template caste back
    // to its defaults and the only selected caste.
    void reset_for_creature();
};

// ---- Lookups and record operations ----

// Race of the last creature with this token; -1 when none.
int32_t creature_raws_find_by_token(const creature_raw_listst &list, const std::string &token);
// The last creature with this token and its race; null and -1 when none.
creature_rawst *creature_raws_get_by_token(const creature_raw_listst &list, const std::string &token, int16_t &race);
// Name slot n (0 token, 1-3 name, 4-5 baby, 6-7 child, 8 sort key); false for a
// bad race, a slot above 8 or an empty name. Capitalise upper-cases a first a-z.
bool creature_raw_name_string(const creature_raw_listst &list, std::string &out, int16_t race, int32_t slot,
                              bool capitalise);
// 0 for a bad race or caste, -1 when either MAXAGE value is -1, otherwise a
// lifespan drawn between the two.
int32_t caste_roll_max_age(const creature_raw_listst &list, int16_t race, int16_t caste);
// The caste's personality_min (personality_median and _max follow in the
// record); null for a bad race or caste.
const std::array<int16_t, personality_facet_count> *caste_get_personality_ranges(const creature_raw_listst &list,
                                                                                 int16_t race, int16_t caste);
// 0 fine, 1 too hot, 2 too cold; 0 for a bad race or a temperature of 60001.
int32_t creature_temperature_check(const creature_raw_listst &list, int16_t race, uint16_t temperature);
// The same against a caste's own limits.
int32_t caste_temperature_check(const caste_rawst &caste, uint16_t temperature);
// Index of the first equal string; -1 when none.
int32_t string_vector_index_of(const std::vector<std::string> &list, const std::string &text);
// Deletes every creature and empties the lists; the caste count goes back to 0.
void creature_raws_clear(creature_raw_listst &list);
// Deletes every record and releases the list's storage.
template <typename T> void vector_delete_records(std::vector<std::unique_ptr<T>> &list) {
    list.clear();
    list.shrink_to_fit();
}

// Name string slot 0-34 of the caste; false for a bad race or caste, a slot
// above 34 or an empty string. Capitalise upper-cases a first a-z.
bool caste_name_string(const creature_raw_listst &list, std::string &out, int16_t race, int16_t caste, int32_t slot,
                       bool capitalise);
// The caste's sex byte; 255 for any index out of range.
uint8_t caste_get_sex(const creature_raw_listst &list, int16_t race, int16_t caste);
// int_values slot 0-53; 0 for anything out of range.
int32_t caste_raw_int_at(const creature_raw_listst &list, int16_t race, int16_t caste, int32_t slot);

// Reads the CREATURE objects of one file into the store.
void creature_parse_object(const std::vector<std::string> &lines, bool generated, creature_raw_listst &store);
