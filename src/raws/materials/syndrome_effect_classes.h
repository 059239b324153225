#pragma once
// The 36 syndrome effect classes, one per CE_ token, with their own fields
// and bracket tokens. Each class's type code is its get_type answer.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raws/interactions/creature_interaction.h"
#include "raws/materials/syndrome_effects.h"

inline constexpr int syndrome_effect_class_count = 36;

// get_type and clone for a class Self derived from Base: a clone is a copy of
// every field, base and own, so it shares nothing with its source.
template <class Self, class Base, int32_t Type> struct syndrome_effect_classst : Base {
    int32_t get_type() const override { return Type; }
    std::unique_ptr<creature_interaction_effectst> clone() const override {
        return std::make_unique<Self>(static_cast<const Self &>(*this));
    }
};

// ---- Shared shapes ----

// SEV only.
struct syndrome_effect_severityst : creature_interaction_effectst {
    int32_t sev = 1;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

// Three parallel lists naming the body parts and tissue layers an effect acts on.
struct syndrome_effect_body_partsst {
    std::vector<int16_t> bp_kind; // 0 by type, 1 by token, 2 by category
    std::vector<std::string> bp_token;
    std::vector<std::string> bp_layer; // tissue layer token, or "ALL" and the like as written
};

// SEV and BP: the ten body-part classes.
struct syndrome_effect_severity_partsst : creature_interaction_effectst {
    int32_t sev = 1;
    std::vector<int16_t> bp_kind;
    std::vector<std::string> bp_token;
    std::vector<std::string> bp_layer;

    bool is_whole_body() const override;
    const std::vector<int16_t> *get_bp_kind_list() const override { return &bp_kind; }
    const std::vector<std::string> *get_bp_token_list() const override { return &bp_token; }
    const std::vector<std::string> *get_bp_layer_list() const override { return &bp_layer; }
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

// The two creature flag words CE_ADD_TAG and CE_REMOVE_TAG name.
struct syndrome_effect_flag_wordsst : creature_interaction_effectst {
    uint32_t flags1 = 0;
    uint32_t flags2 = 0;
};

// ---- The classes ----

// clang-format off
struct creature_interaction_effect_painst final : syndrome_effect_classst<creature_interaction_effect_painst, syndrome_effect_severity_partsst, 0> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_swellingst final : syndrome_effect_classst<creature_interaction_effect_swellingst, syndrome_effect_severity_partsst, 1> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_oozingst final : syndrome_effect_classst<creature_interaction_effect_oozingst, syndrome_effect_severity_partsst, 2> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_bruisingst final : syndrome_effect_classst<creature_interaction_effect_bruisingst, syndrome_effect_severity_partsst, 3> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_blistersst final : syndrome_effect_classst<creature_interaction_effect_blistersst, syndrome_effect_severity_partsst, 4> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_numbnessst final : syndrome_effect_classst<creature_interaction_effect_numbnessst, syndrome_effect_severity_partsst, 5> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_paralysisst final : syndrome_effect_classst<creature_interaction_effect_paralysisst, syndrome_effect_severity_partsst, 6> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_feverst final : syndrome_effect_classst<creature_interaction_effect_feverst, syndrome_effect_severityst, 7> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_bleedingst final : syndrome_effect_classst<creature_interaction_effect_bleedingst, syndrome_effect_severity_partsst, 8> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_cough_bloodst final : syndrome_effect_classst<creature_interaction_effect_cough_bloodst, syndrome_effect_severityst, 9> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_vomit_bloodst final : syndrome_effect_classst<creature_interaction_effect_vomit_bloodst, syndrome_effect_severityst, 10> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_nauseast final : syndrome_effect_classst<creature_interaction_effect_nauseast, syndrome_effect_severityst, 11> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_unconsciousnessst final : syndrome_effect_classst<creature_interaction_effect_unconsciousnessst, syndrome_effect_severityst, 12> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_necrosisst final : syndrome_effect_classst<creature_interaction_effect_necrosisst, syndrome_effect_severity_partsst, 13> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_impair_functionst final : syndrome_effect_classst<creature_interaction_effect_impair_functionst, syndrome_effect_severity_partsst, 14> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_drowsinessst final : syndrome_effect_classst<creature_interaction_effect_drowsinessst, syndrome_effect_severityst, 15> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
struct creature_interaction_effect_dizzinessst final : syndrome_effect_classst<creature_interaction_effect_dizzinessst, syndrome_effect_severityst, 16> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&wound) override;
};
// clang-format on

struct creature_interaction_effect_add_simple_flagst final
    : syndrome_effect_classst<creature_interaction_effect_add_simple_flagst, syndrome_effect_flag_wordsst, 17> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    void apply_to_histfig(historical_figurest &figure) override;
    bool adds_all_flags(uint32_t mask) const override { return (flags1 & mask) == mask; }
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_remove_simple_flagst final
    : syndrome_effect_classst<creature_interaction_effect_remove_simple_flagst, syndrome_effect_flag_wordsst, 18> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    void apply_to_histfig(historical_figurest &figure) override;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

// Bit of hide_flags: CAN_BE_HIDDEN.
inline constexpr uint32_t syndrome_effect_can_be_hidden = 0x1;

struct syndrome_effect_tilest : creature_interaction_effectst {
    uint8_t tile = 0;
    uint8_t fg = 7;
    uint8_t bg = 0;
    uint8_t bright = 1;
};

struct creature_interaction_effect_display_symbolst final
    : syndrome_effect_classst<creature_interaction_effect_display_symbolst, syndrome_effect_tilest, 19> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    uint32_t hide_flags = 0;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_flash_symbolst final
    : syndrome_effect_classst<creature_interaction_effect_flash_symbolst, syndrome_effect_tilest, 20> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    int32_t period = 0;
    int32_t time = 0; // ticks shown per period
    uint32_t hide_flags = 0;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_speed_changest final
    : syndrome_effect_classst<creature_interaction_effect_speed_changest, creature_interaction_effectst, 21> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    int32_t speed_add = 0;
    int32_t speed_perc = 100;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

// Grants the interaction its record describes; the CDI lines fill the record.
struct creature_interaction_effect_can_do_interactionst final
    : syndrome_effect_classst<creature_interaction_effect_can_do_interactionst, creature_interaction_effectst, 22> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    void apply_to_histfig(historical_figurest &figure) override;
    creature_interactionst interaction_use;
    void finalize_raws() override;
    creature_interactionst *get_interaction_data() override { return &interaction_use; }
};

struct creature_interaction_effect_skill_roll_adjustst final
    : syndrome_effect_classst<creature_interaction_effect_skill_roll_adjustst, creature_interaction_effectst, 23> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    int32_t perc = 100;
    int32_t perc_on = 100;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_body_transformationst final
    : syndrome_effect_classst<creature_interaction_effect_body_transformationst, creature_interaction_effectst, 24> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    void apply_to_histfig(historical_figurest &figure) override;
    std::string creature_token;
    std::string caste_token;
    int32_t race = 0;
    int16_t caste = 0;
    // Set by finalisation once the creature and caste are found; race and
    // caste keep 0 otherwise, so code applying the effect must skip it.
    bool resolved = false;
    void set_transformation_target(const std::string &creature, const std::string &caste_text) override;
    void finalize_raws() override;
};

inline constexpr int syndrome_physical_attribute_count = 6;
inline constexpr int syndrome_mental_attribute_count = 13;

struct creature_interaction_effect_phys_att_changest final
    : syndrome_effect_classst<creature_interaction_effect_phys_att_changest, creature_interaction_effectst, 25> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    std::array<int32_t, syndrome_physical_attribute_count> phys_att_perc = {100, 100, 100, 100, 100, 100};
    std::array<int32_t, syndrome_physical_attribute_count> phys_att_add = {};
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_ment_att_changest final
    : syndrome_effect_classst<creature_interaction_effect_ment_att_changest, creature_interaction_effectst, 26> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    std::array<int32_t, syndrome_mental_attribute_count> ment_att_perc = {100, 100, 100, 100, 100, 100, 100,
                                                                          100, 100, 100, 100, 100, 100};
    std::array<int32_t, syndrome_mental_attribute_count> ment_att_add = {};
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_material_force_adjustst final
    : syndrome_effect_classst<creature_interaction_effect_material_force_adjustst, creature_interaction_effectst, 27> {
    std::string mat_token1;
    std::string mat_token2;
    std::string mat_token3;
    int16_t mat_type = -1; // -1: every material
    int32_t mat_index = -1;
    int32_t mult_num = 1;
    int32_t mult_den = 1;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
    void finalize_raws() override;
};

struct creature_interaction_effect_body_mat_interactionst final
    : syndrome_effect_classst<creature_interaction_effect_body_mat_interactionst, creature_interaction_effectst, 28> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    void apply_to_histfig(historical_figurest &figure) override;
    std::string interaction_token;
    int32_t interaction_index = -1;
    uint32_t route_flags = 0; // the syndrome route bits of SYNDROME_TAG lines
    std::string mat_token;
    void set_interaction_token(const std::string &text) override { interaction_token = text; }
    void add_syndrome_tag(const std::string &text) override;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
    void finalize_raws() override;
};

inline constexpr int16_t syndrome_appearance_length = 2;

struct creature_interaction_effect_body_appearance_modifierst final
    : syndrome_effect_classst<creature_interaction_effect_body_appearance_modifierst, creature_interaction_effectst,
                              29> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    int16_t modifier = syndrome_appearance_length;
    int32_t value = 100;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_bp_appearance_modifierst final
    : syndrome_effect_classst<creature_interaction_effect_bp_appearance_modifierst, creature_interaction_effectst, 30> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    int16_t modifier = syndrome_appearance_length;
    int32_t value = 100;
    std::vector<int16_t> bp_kind;
    std::vector<std::string> bp_token;
    std::vector<std::string> bp_layer; // "RESERVED_WHOLE_PART" for a BP line
    bool is_whole_body() const override;
    const std::vector<int16_t> *get_bp_kind_list() const override { return &bp_kind; }
    const std::vector<std::string> *get_bp_token_list() const override { return &bp_token; }
    const std::vector<std::string> *get_bp_layer_list() const override { return &bp_layer; }
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_display_namest final
    : syndrome_effect_classst<creature_interaction_effect_display_namest, creature_interaction_effectst, 31> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    void apply_to_histfig(historical_figurest &figure) override;
    std::string name1;
    std::string name2;
    std::string name3;
    uint32_t hide_flags = 0;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_sense_creature_classst final
    : syndrome_effect_classst<creature_interaction_effect_sense_creature_classst, creature_interaction_effectst, 32> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    std::string creature_class;
    uint8_t tile = '*'; // no CLASS line: a plain white star
    int16_t fg = 7;
    int16_t bg = 0;
    int16_t bright = 1;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_feel_emotionst final
    : syndrome_effect_classst<creature_interaction_effect_feel_emotionst, creature_interaction_effectst, 33> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    int32_t emotion = -1;
    int32_t sev = 100;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

inline constexpr int syndrome_facet_count = 50;

struct creature_interaction_effect_change_personalityst final
    : syndrome_effect_classst<creature_interaction_effect_change_personalityst, creature_interaction_effectst, 34> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    std::array<int16_t, syndrome_facet_count> facet_change = {};
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};

struct creature_interaction_effect_erratic_behaviorst final
    : syndrome_effect_classst<creature_interaction_effect_erratic_behaviorst, creature_interaction_effectst, 35> {
    void apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength, int16_t body_part,
               int16_t layer, unit_woundst *&wound) override;
    int32_t sev = 100;
    syndrome_effect_field parse_class_token(const std::string &token, const std::string &field, int32_t &position,
                                            const std::string &line) override;
};
