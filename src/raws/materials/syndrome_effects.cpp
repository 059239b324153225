#include "raws/materials/syndrome_effects.h"

#include <algorithm>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/materials/syndrome_effect_classes.h"
#include "raws/materials/syndrome_effects_standins.h"

namespace {

constexpr int32_t syndrome_effect_time_max = 1000000;
constexpr int32_t syndrome_trigger_none_min = -1000000000;
constexpr int32_t syndrome_trigger_none_max = 1000000000;

struct syndrome_effect_bitst {
    const char *token;
    uint32_t bits;
};

constexpr syndrome_effect_bitst syndrome_effect_common_bits[] = {
    {"LOCALIZED", syndrome_effect_localized},
    {"RESISTABLE", syndrome_effect_resistable},
    {"ABRUPT", syndrome_effect_abrupt_start | syndrome_effect_abrupt_end},
    {"ABRUPT_START", syndrome_effect_abrupt_start},
    {"ABRUPT_END", syndrome_effect_abrupt_end},
    {"SIZE_DELAYS", syndrome_effect_size_delays},
    {"SIZE_DILUTES", syndrome_effect_size_dilutes},
    {"VASCULAR_ONLY", syndrome_effect_vascular_only},
    {"MUSCULAR_ONLY", syndrome_effect_muscular_only},
};

// A common token's value: false (value unchanged) when the bracket ends or
// the field is empty; the token is consumed either way.
bool syndrome_effect_value(int32_t &out, const std::string &line, int32_t &position) {
    std::string text;
    if (syndrome_read_field(text, line, position) != syndrome_field_read::ok)
        return false;
    out = string_to_int(text);
    return true;
}

template <class T> std::unique_ptr<creature_interaction_effectst> syndrome_effect_make() {
    return std::make_unique<T>();
}

struct syndrome_effect_factoryst {
    const char *token;
    std::unique_ptr<creature_interaction_effectst> (*make)();
};

constexpr syndrome_effect_factoryst syndrome_effect_factories[syndrome_effect_class_count] = {
    {"CE_PAIN", syndrome_effect_make<creature_interaction_effect_painst>},
    {"CE_SWELLING", syndrome_effect_make<creature_interaction_effect_swellingst>},
    {"CE_OOZING", syndrome_effect_make<creature_interaction_effect_oozingst>},
    {"CE_BRUISING", syndrome_effect_make<creature_interaction_effect_bruisingst>},
    {"CE_BLISTERS", syndrome_effect_make<creature_interaction_effect_blistersst>},
    {"CE_NUMBNESS", syndrome_effect_make<creature_interaction_effect_numbnessst>},
    {"CE_PARALYSIS", syndrome_effect_make<creature_interaction_effect_paralysisst>},
    {"CE_FEVER", syndrome_effect_make<creature_interaction_effect_feverst>},
    {"CE_BLEEDING", syndrome_effect_make<creature_interaction_effect_bleedingst>},
    {"CE_COUGH_BLOOD", syndrome_effect_make<creature_interaction_effect_cough_bloodst>},
    {"CE_VOMIT_BLOOD", syndrome_effect_make<creature_interaction_effect_vomit_bloodst>},
    {"CE_NAUSEA", syndrome_effect_make<creature_interaction_effect_nauseast>},
    {"CE_UNCONSCIOUSNESS", syndrome_effect_make<creature_interaction_effect_unconsciousnessst>},
    {"CE_NECROSIS", syndrome_effect_make<creature_interaction_effect_necrosisst>},
    {"CE_IMPAIR_FUNCTION", syndrome_effect_make<creature_interaction_effect_impair_functionst>},
    {"CE_DROWSINESS", syndrome_effect_make<creature_interaction_effect_drowsinessst>},
    {"CE_DIZZINESS", syndrome_effect_make<creature_interaction_effect_dizzinessst>},
    {"CE_ADD_TAG", syndrome_effect_make<creature_interaction_effect_add_simple_flagst>},
    {"CE_REMOVE_TAG", syndrome_effect_make<creature_interaction_effect_remove_simple_flagst>},
    {"CE_DISPLAY_TILE", syndrome_effect_make<creature_interaction_effect_display_symbolst>},
    {"CE_FLASH_TILE", syndrome_effect_make<creature_interaction_effect_flash_symbolst>},
    {"CE_SPEED_CHANGE", syndrome_effect_make<creature_interaction_effect_speed_changest>},
    {"CE_CAN_DO_INTERACTION", syndrome_effect_make<creature_interaction_effect_can_do_interactionst>},
    {"CE_SKILL_ROLL_ADJUST", syndrome_effect_make<creature_interaction_effect_skill_roll_adjustst>},
    {"CE_BODY_TRANSFORMATION", syndrome_effect_make<creature_interaction_effect_body_transformationst>},
    {"CE_PHYS_ATT_CHANGE", syndrome_effect_make<creature_interaction_effect_phys_att_changest>},
    {"CE_MENT_ATT_CHANGE", syndrome_effect_make<creature_interaction_effect_ment_att_changest>},
    {"CE_MATERIAL_FORCE_MULTIPLIER", syndrome_effect_make<creature_interaction_effect_material_force_adjustst>},
    {"CE_BODY_MAT_INTERACTION", syndrome_effect_make<creature_interaction_effect_body_mat_interactionst>},
    {"CE_BODY_APPEARANCE_MODIFIER", syndrome_effect_make<creature_interaction_effect_body_appearance_modifierst>},
    {"CE_BP_APPEARANCE_MODIFIER", syndrome_effect_make<creature_interaction_effect_bp_appearance_modifierst>},
    {"CE_DISPLAY_NAME", syndrome_effect_make<creature_interaction_effect_display_namest>},
    {"CE_SENSE_CREATURE_CLASS", syndrome_effect_make<creature_interaction_effect_sense_creature_classst>},
    {"CE_FEEL_EMOTION", syndrome_effect_make<creature_interaction_effect_feel_emotionst>},
    {"CE_CHANGE_PERSONALITY", syndrome_effect_make<creature_interaction_effect_change_personalityst>},
    {"CE_ERRATIC_BEHAVIOR", syndrome_effect_make<creature_interaction_effect_erratic_behaviorst>},
};

} // namespace

bool syndrome_bracket_ended(const std::string &line, int32_t position) {
    return position < 0 || static_cast<size_t>(position) >= line.size() || line[static_cast<size_t>(position)] == ']';
}

syndrome_field_read syndrome_read_field(std::string &out, const std::string &line, int32_t &position) {
    out.clear();
    if (syndrome_bracket_ended(line, position))
        return syndrome_field_read::ended;
    return token_read_next_field(out, line, position, ':') ? syndrome_field_read::ok : syndrome_field_read::empty;
}

creature_interaction_effectst::~creature_interaction_effectst() = default;

void creature_interaction_effectst::copy_base_to(creature_interaction_effectst &target) const {
    target.creature_interaction_effectst::operator=(*this);
}

bool creature_interaction_effectst::parse_common_token(const std::string &field, int32_t &position,
                                                       const std::string &line) {
    for (const syndrome_effect_bitst &entry : syndrome_effect_common_bits) {
        if (field == entry.token) {
            flags |= entry.bits;
            return true;
        }
    }
    int32_t value = 0;
    if (field == "PROB") {
        if (syndrome_effect_value(value, line, position))
            prob = value;
    } else if (field == "START") {
        if (syndrome_effect_value(value, line, position))
            start = std::clamp(value, 0, syndrome_effect_time_max);
    } else if (field == "PEAK") {
        if (syndrome_effect_value(value, line, position)) {
            peak = std::clamp(value, 0, syndrome_effect_time_max);
            if (end != -1 && end < peak)
                end = peak;
        }
    } else if (field == "END") {
        if (syndrome_effect_value(value, line, position)) {
            end = std::clamp(value, 0, syndrome_effect_time_max);
            if (end < peak)
                peak = end;
        }
    } else if (field == "HLD_STRETCH") {
        if (syndrome_effect_value(value, line, position))
            stretch = std::clamp(value, 1, 1000);
    } else {
        return false;
    }
    return true;
}

void creature_interaction_effectst::set_periodic(const std::string &kind, const std::string &min,
                                                 const std::string &max) {
    if (kind != "MOON_PHASE")
        return;
    const int32_t low = std::clamp(string_to_int(min), 0, 27);
    const int32_t high = std::clamp(string_to_int(max), 0, 27);
    if (low == 0 && high == 27)
        return;
    flags |= syndrome_effect_moon_phase;
    moon_phase_min = low;
    moon_phase_max = high;
}

void creature_interaction_effectst::add_counter_trigger(const std::string &counter, const std::string &min,
                                                        const std::string &max, const std::string &required) {
    const int32_t low = min == "NONE" ? syndrome_trigger_none_min : string_to_int(min);
    const int32_t high = max == "NONE" ? syndrome_trigger_none_max : string_to_int(max);
    const int32_t type = counter_type_from_token(counter);
    if (type == -1)
        return;
    trigger_counter.push_back(type);
    trigger_min.push_back(low);
    trigger_max.push_back(high);
    trigger_required.push_back(required == "REQUIRED" ? 1 : 0);
    flags |= syndrome_effect_counter_trigger;
}

syndrome_effect_field creature_interaction_effectst::parse_class_token(const std::string &, const std::string &,
                                                                       int32_t &, const std::string &) {
    return syndrome_effect_field::not_taken;
}

std::unique_ptr<creature_interaction_effectst> creature_interaction_effect_from_token(const std::string &token) {
    if (token.size() < 3 || token.compare(0, 3, "CE_") != 0)
        return nullptr;
    for (const syndrome_effect_factoryst &entry : syndrome_effect_factories)
        if (token == entry.token)
            return entry.make();
    return nullptr;
}

void creature_interaction_effect_read_bracket(creature_interaction_effectst &effect, const std::string &token,
                                              int32_t &position, const std::string &line) {
    std::string field;
    // Every field read moves position forward, so the loop ends at the "]".
    while (syndrome_read_field(field, line, position) == syndrome_field_read::ok) {
        if (effect.parse_common_token(field, position, line))
            continue;
        const syndrome_effect_field result = effect.parse_class_token(token, field, position, line);
        if (result == syndrome_effect_field::stop)
            return;
        if (result == syndrome_effect_field::not_taken)
            errorlog_string("Unrecognized " + token + " token: " + field);
    }
}
