#include "raws/materials/syndrome_effect_classes.h"

#include <algorithm>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/creatures/creature_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/interactions/interaction_requirements.h"
#include "raws/materials/syndrome_effects_standins.h"
#include "raws/vocabulary/material_token_refs.h"
#include "raws/vocabulary/body_tokens.h"
#include "raws/vocabulary/work_words.h"
#include "units/personality_facets.h"
#include "world/world.h"

namespace {

syndrome_effect_field syndrome_flag_word_token(syndrome_effect_flag_wordsst &effect, const std::string &field,
                                               const char *message) {
    int32_t word = 0;
    uint32_t bit = 0;
    if (creature_trait_token_bit(field, word, bit)) {
        if (word == 1)
            effect.flags1 |= bit;
        else if (word == 2)
            effect.flags2 |= bit;
        return syndrome_effect_field::taken;
    }
    errorlog_string(message + field);
    return syndrome_effect_field::taken;
}

// Reads count fields; false (stop) when the bracket ends or one is empty.
bool syndrome_read_fields(std::string *out, int count, const std::string &line, int32_t &position) {
    for (int i = 0; i < count; ++i)
        if (syndrome_read_field(out[i], line, position) != syndrome_field_read::ok)
            return false;
    return true;
}

bool syndrome_read_int(int32_t &out, const std::string &line, int32_t &position) {
    std::string text;
    if (syndrome_read_field(text, line, position) != syndrome_field_read::ok)
        return false;
    out = string_to_int(text);
    return true;
}

// BP:kind:token[:layer]. A bracket ending after BP or after the kind stops
// silently; an empty field logs its message; both stop the bracket. An
// unknown kind drops only the entry. With_layer false takes the layer text.
syndrome_effect_field syndrome_read_body_part(std::vector<int16_t> &kinds, std::vector<std::string> &tokens,
                                              std::vector<std::string> &layers, const std::string &ce_token,
                                              bool with_layer, const std::string &line, int32_t &position) {
    std::string kind, part, layer = "RESERVED_WHOLE_PART";
    syndrome_field_read read = syndrome_read_field(kind, line, position);
    if (read == syndrome_field_read::ended)
        return syndrome_effect_field::stop;
    if (read == syndrome_field_read::empty) {
        errorlog_string(ce_token + ":BP missing body part group token");
        return syndrome_effect_field::stop;
    }
    read = syndrome_read_field(part, line, position);
    if (read == syndrome_field_read::ended)
        return syndrome_effect_field::stop;
    if (read == syndrome_field_read::empty) {
        errorlog_string(ce_token + ":BP missing body part token");
        return syndrome_effect_field::stop;
    }
    // The bracket ending here counts as a missing layer: the layer is required.
    if (with_layer && syndrome_read_field(layer, line, position) != syndrome_field_read::ok) {
        errorlog_string(ce_token + ":BP missing tissue token");
        return syndrome_effect_field::stop;
    }
    const int32_t group = token_to_body_part_group(kind, true);
    if (group == -1)
        return syndrome_effect_field::taken;
    kinds.push_back(static_cast<int16_t>(group));
    tokens.push_back(part);
    layers.push_back(layer);
    return syndrome_effect_field::taken;
}

// APPEARANCE_MODIFIER:modifier:value.
syndrome_effect_field syndrome_read_appearance(int16_t &modifier, int32_t &value, const std::string &line,
                                               int32_t &position) {
    std::string fields[2];
    if (!syndrome_read_fields(fields, 2, line, position))
        return syndrome_effect_field::stop;
    modifier = static_cast<int16_t>(token_to_appearance_modifier(fields[0]));
    value = string_to_int(fields[1]);
    return syndrome_effect_field::taken;
}

// TILE:tile:fg:bg:bright.
syndrome_effect_field syndrome_read_tile(syndrome_effect_tilest &effect, const std::string &line, int32_t &position) {
    std::string fields[4];
    if (!syndrome_read_fields(fields, 4, line, position))
        return syndrome_effect_field::stop;
    if (fields[0][0] == '\'') {
        if (fields[0].size() > 1)
            effect.tile = static_cast<uint8_t>(fields[0][1]);
    } else {
        effect.tile = static_cast<uint8_t>(string_to_int(fields[0]));
    }
    effect.fg = static_cast<uint8_t>(string_to_int(fields[1]));
    effect.bg = static_cast<uint8_t>(string_to_int(fields[2]));
    effect.bright = static_cast<uint8_t>(string_to_int(fields[3]));
    return syndrome_effect_field::taken;
}

// An attribute word, then percent and addition. An unknown word is left for
// the bracket's own "Unrecognized ..." line; missing values skip the entry.
template <size_t N>
syndrome_effect_field syndrome_read_attribute(int32_t attribute, std::array<int32_t, N> &perc,
                                              std::array<int32_t, N> &add, const std::string &line, int32_t &position) {
    if (attribute < 0 || attribute >= static_cast<int32_t>(N))
        return syndrome_effect_field::not_taken;
    int32_t percent = 0, addition = 0;
    if (syndrome_read_int(percent, line, position) && syndrome_read_int(addition, line, position)) {
        perc[static_cast<size_t>(attribute)] = percent;
        add[static_cast<size_t>(attribute)] = addition;
    }
    return syndrome_effect_field::taken;
}

syndrome_effect_field syndrome_read_sev(int32_t &sev, const std::string &line, int32_t &position) {
    return syndrome_read_int(sev, line, position) ? syndrome_effect_field::taken : syndrome_effect_field::stop;
}

} // namespace

// ---- Shared shapes ----

syndrome_effect_field syndrome_effect_severityst::parse_class_token(const std::string &, const std::string &field,
                                                                    int32_t &position, const std::string &line) {
    if (field == "SEV")
        return syndrome_read_sev(sev, line, position);
    return syndrome_effect_field::not_taken;
}

bool syndrome_effect_severity_partsst::is_whole_body() const {
    return bp_kind.empty() && !(flags & syndrome_effect_localized);
}

syndrome_effect_field syndrome_effect_severity_partsst::parse_class_token(const std::string &token,
                                                                          const std::string &field, int32_t &position,
                                                                          const std::string &line) {
    if (field == "SEV")
        return syndrome_read_sev(sev, line, position);
    if (field == "BP")
        return syndrome_read_body_part(bp_kind, bp_token, bp_layer, token, true, line, position);
    return syndrome_effect_field::not_taken;
}

// ---- Flag words ----

syndrome_effect_field creature_interaction_effect_add_simple_flagst::parse_class_token(const std::string &,
                                                                                       const std::string &field,
                                                                                       int32_t &, const std::string &) {
    return syndrome_flag_word_token(*this, field, "Unsupported CE add tag: ");
}

syndrome_effect_field creature_interaction_effect_remove_simple_flagst::parse_class_token(const std::string &,
                                                                                          const std::string &field,
                                                                                          int32_t &,
                                                                                          const std::string &) {
    return syndrome_flag_word_token(*this, field, "Unsupported CE remove tag: ");
}

// ---- Tiles and names ----

syndrome_effect_field creature_interaction_effect_display_symbolst::parse_class_token(const std::string &,
                                                                                      const std::string &field,
                                                                                      int32_t &position,
                                                                                      const std::string &line) {
    if (field == "TILE")
        return syndrome_read_tile(*this, line, position);
    if (field == "CAN_BE_HIDDEN") {
        hide_flags |= syndrome_effect_can_be_hidden;
        return syndrome_effect_field::taken;
    }
    return syndrome_effect_field::not_taken;
}

syndrome_effect_field creature_interaction_effect_flash_symbolst::parse_class_token(const std::string &,
                                                                                    const std::string &field,
                                                                                    int32_t &position,
                                                                                    const std::string &line) {
    if (field == "TILE")
        return syndrome_read_tile(*this, line, position);
    if (field == "CAN_BE_HIDDEN") {
        hide_flags |= syndrome_effect_can_be_hidden;
        return syndrome_effect_field::taken;
    }
    if (field == "FREQUENCY") {
        int32_t first = 0, second = 0;
        if (!syndrome_read_int(first, line, position) || !syndrome_read_int(second, line, position))
            return syndrome_effect_field::stop;
        period = std::clamp(first, 2, 100000);
        time = std::clamp(second, 0, period / 2);
        return syndrome_effect_field::taken;
    }
    return syndrome_effect_field::not_taken;
}

syndrome_effect_field creature_interaction_effect_display_namest::parse_class_token(const std::string &,
                                                                                    const std::string &field,
                                                                                    int32_t &position,
                                                                                    const std::string &line) {
    if (field == "NAME") {
        std::string names[3];
        if (!syndrome_read_fields(names, 3, line, position))
            return syndrome_effect_field::stop;
        name1 = names[0];
        name2 = names[1];
        name3 = names[2];
        return syndrome_effect_field::taken;
    }
    if (field == "CAN_BE_HIDDEN") {
        hide_flags |= syndrome_effect_can_be_hidden;
        return syndrome_effect_field::taken;
    }
    return syndrome_effect_field::not_taken;
}

syndrome_effect_field creature_interaction_effect_sense_creature_classst::parse_class_token(const std::string &,
                                                                                            const std::string &field,
                                                                                            int32_t &position,
                                                                                            const std::string &line) {
    if (field != "CLASS")
        return syndrome_effect_field::not_taken;
    std::string fields[5];
    if (!syndrome_read_fields(fields, 5, line, position))
        return syndrome_effect_field::stop;
    creature_class = fields[0];
    if (fields[1][0] == '\'')
        tile = fields[1].size() > 1 ? static_cast<uint8_t>(fields[1][1]) : static_cast<uint8_t>('*');
    else
        tile = static_cast<uint8_t>(string_to_int(fields[1]));
    fg = static_cast<int16_t>(string_to_int(fields[2]));
    bg = static_cast<int16_t>(string_to_int(fields[3]));
    bright = static_cast<int16_t>(string_to_int(fields[4]));
    return syndrome_effect_field::taken;
}

// ---- Numbers ----

syndrome_effect_field creature_interaction_effect_speed_changest::parse_class_token(const std::string &,
                                                                                    const std::string &field,
                                                                                    int32_t &position,
                                                                                    const std::string &line) {
    if (field == "SPEED_ADD")
        return syndrome_read_sev(speed_add, line, position);
    if (field == "SPEED_PERC")
        return syndrome_read_sev(speed_perc, line, position);
    return syndrome_effect_field::not_taken;
}

syndrome_effect_field creature_interaction_effect_skill_roll_adjustst::parse_class_token(const std::string &,
                                                                                         const std::string &field,
                                                                                         int32_t &position,
                                                                                         const std::string &line) {
    if (field == "PERC")
        return syndrome_read_sev(perc, line, position);
    if (field == "PERC_ON")
        return syndrome_read_sev(perc_on, line, position);
    return syndrome_effect_field::not_taken;
}

syndrome_effect_field creature_interaction_effect_erratic_behaviorst::parse_class_token(const std::string &,
                                                                                        const std::string &field,
                                                                                        int32_t &position,
                                                                                        const std::string &line) {
    if (field == "SEV")
        return syndrome_read_sev(sev, line, position);
    return syndrome_effect_field::not_taken;
}

syndrome_effect_field creature_interaction_effect_phys_att_changest::parse_class_token(const std::string &,
                                                                                       const std::string &field,
                                                                                       int32_t &position,
                                                                                       const std::string &line) {
    return syndrome_read_attribute(token_to_physical_attribute(field), phys_att_perc, phys_att_add, line, position);
}

syndrome_effect_field creature_interaction_effect_ment_att_changest::parse_class_token(const std::string &,
                                                                                       const std::string &field,
                                                                                       int32_t &position,
                                                                                       const std::string &line) {
    return syndrome_read_attribute(token_to_mental_attribute(field), ment_att_perc, ment_att_add, line, position);
}

// ---- Appearance ----

syndrome_effect_field
creature_interaction_effect_body_appearance_modifierst::parse_class_token(const std::string &, const std::string &field,
                                                                          int32_t &position, const std::string &line) {
    if (field == "APPEARANCE_MODIFIER")
        return syndrome_read_appearance(modifier, value, line, position);
    return syndrome_effect_field::not_taken;
}

bool creature_interaction_effect_bp_appearance_modifierst::is_whole_body() const {
    return bp_kind.empty() && !(flags & syndrome_effect_localized);
}

syndrome_effect_field creature_interaction_effect_bp_appearance_modifierst::parse_class_token(const std::string &token,
                                                                                              const std::string &field,
                                                                                              int32_t &position,
                                                                                              const std::string &line) {
    if (field == "APPEARANCE_MODIFIER")
        return syndrome_read_appearance(modifier, value, line, position);
    if (field == "BP")
        return syndrome_read_body_part(bp_kind, bp_token, bp_layer, token, false, line, position);
    if (field == "TL")
        return syndrome_read_body_part(bp_kind, bp_token, bp_layer, token, true, line, position);
    return syndrome_effect_field::not_taken;
}

// ---- Mind ----

syndrome_effect_field creature_interaction_effect_feel_emotionst::parse_class_token(const std::string &,
                                                                                    const std::string &field,
                                                                                    int32_t &position,
                                                                                    const std::string &line) {
    if (field == "SEV")
        return syndrome_read_sev(sev, line, position);
    if (field == "EMOTION") {
        std::string text;
        if (syndrome_read_field(text, line, position) != syndrome_field_read::ok)
            return syndrome_effect_field::stop;
        emotion = parse_emotion_token(text);
        return syndrome_effect_field::taken;
    }
    return syndrome_effect_field::not_taken;
}

syndrome_effect_field creature_interaction_effect_change_personalityst::parse_class_token(const std::string &,
                                                                                          const std::string &field,
                                                                                          int32_t &position,
                                                                                          const std::string &line) {
    if (field != "FACET")
        return syndrome_effect_field::not_taken;
    std::string fields[2];
    if (!syndrome_read_fields(fields, 2, line, position))
        return syndrome_effect_field::stop;
    const int32_t facet = parse_personality_facet_token(fields[0]);
    if (facet >= 0 && facet < syndrome_facet_count)
        facet_change[static_cast<size_t>(facet)] =
            static_cast<int16_t>(std::clamp(string_to_int(fields[1]), -10000, 10000));
    return syndrome_effect_field::taken;
}

// ---- Tokens resolved at finalisation ----

syndrome_effect_field creature_interaction_effect_material_force_adjustst::parse_class_token(const std::string &,
                                                                                             const std::string &field,
                                                                                             int32_t &position,
                                                                                             const std::string &line) {
    if (field != "MAT_MULT")
        return syndrome_effect_field::not_taken;
    // Any missing field drops the whole entry; the bracket reads on.
    std::string words[3];
    if (syndrome_read_field(words[0], line, position) != syndrome_field_read::ok)
        return syndrome_effect_field::taken;
    if (!token_is_builtin_material(words[0])) {
        if (syndrome_read_field(words[1], line, position) != syndrome_field_read::ok)
            return syndrome_effect_field::taken;
        if ((words[0] == "CREATURE_MAT" || words[0] == "PLANT_MAT") &&
            syndrome_read_field(words[2], line, position) != syndrome_field_read::ok)
            return syndrome_effect_field::taken;
    }
    int32_t num = 0, den = 0;
    if (!syndrome_read_int(num, line, position) || !syndrome_read_int(den, line, position))
        return syndrome_effect_field::taken;
    mat_token1 = words[0];
    mat_token2 = words[1];
    mat_token3 = words[2];
    mult_num = num;
    mult_den = den;
    return syndrome_effect_field::taken;
}

void creature_interaction_effect_material_force_adjustst::finalize_raws() {
    if (mat_token1.empty())
        return;
    material_token_resolve(mat_type, mat_index, -1, mat_token1, mat_token2, mat_token3,
                           "CE_MATERIAL_FORCE_MULTIPLIER: ");
    mat_token1.clear();
    mat_token2.clear();
    mat_token3.clear();
}

void creature_interaction_effect_body_transformationst::set_transformation_target(const std::string &creature,
                                                                                  const std::string &caste_text) {
    creature_token = creature;
    caste_token = caste_text;
}

void creature_interaction_effect_body_transformationst::finalize_raws() {
    int16_t found_race = -1;
    const creature_rawst *creature = creature_raws_get_by_token(world.raws.creatures, creature_token, found_race);
    if (creature != nullptr) {
        for (size_t c = 0; c < creature->caste.size(); ++c) {
            if (creature->caste[c]->caste_id == caste_token) {
                race = found_race;
                caste = static_cast<int16_t>(c);
                resolved = true;
                return;
            }
        }
    }
    resolved = false;
    errorlog_string("Unrecognized Caste Token in Body Transformation Effect: " + creature_token + ":" + caste_token);
}

void creature_interaction_effect_body_mat_interactionst::add_syndrome_tag(const std::string &text) {
    if (text == "SYN_INJECTED")
        route_flags |= 0x1;
    else if (text == "SYN_CONTACT")
        route_flags |= 0x2;
    else if (text == "SYN_INHALED")
        route_flags |= 0x4;
    else if (text == "SYN_INGESTED")
        route_flags |= 0x10;
    else if (text == "SYN_NO_HOSPITAL")
        route_flags |= 0x20;
}

syndrome_effect_field creature_interaction_effect_body_mat_interactionst::parse_class_token(const std::string &,
                                                                                            const std::string &field,
                                                                                            int32_t &position,
                                                                                            const std::string &line) {
    if (field != "MAT_TOKEN")
        return syndrome_effect_field::not_taken;
    std::string text;
    if (syndrome_read_field(text, line, position) != syndrome_field_read::ok)
        return syndrome_effect_field::stop;
    mat_token = text;
    return syndrome_effect_field::taken;
}

void creature_interaction_effect_body_mat_interactionst::finalize_raws() {
    interaction_index = -1;
    if (interaction_token.empty())
        return;
    const auto &interactions = world.raws.interactions;
    for (size_t i = 0; i < interactions.size(); ++i) {
        if (interactions[i]->token == interaction_token) {
            interaction_index = static_cast<int32_t>(i);
            return;
        }
    }
}

void creature_interaction_effect_can_do_interactionst::finalize_raws() {
    creature_interaction_finalize(interaction_use);
}
