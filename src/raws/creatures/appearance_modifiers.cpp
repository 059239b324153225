#include "raws/creatures/appearance_modifiers.h"

#include <algorithm>
#include <memory>

#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/vocabulary/body_tokens.h"

namespace {

// Kinds of the creature's appearance genes, one per modifier id.
constexpr int32_t appearance_gene_kind_body = 0;
constexpr int32_t appearance_gene_kind_part = 1;
constexpr int32_t appearance_gene_kind_color = 2;
constexpr int32_t appearance_gene_kind_style = 3;

// Reads count fields in order; false at the first missing one.
bool appearance_read_fields(std::string *out, int32_t count, const std::string &line, int32_t &position) {
    for (int32_t i = 0; i < count; i++)
        if (!caste_read_field(out[i], line, position))
            return false;
    return true;
}

// The follow-up tokens body, part and colour modifiers share (NOUN,
// IMPORTANCE, GENETIC_MODEL), applied to the last making token's records.
template <typename T>
bool appearance_follow_noun(const std::vector<T *> &selection, const std::string &line, int32_t &position) {
    std::string fields[2];
    if (!appearance_read_fields(fields, 2, line, position))
        return true;
    const int32_t number = token_to_word_property(fields[1]);
    if (number < 0)
        return true;
    for (T *modifier : selection) {
        modifier->noun = fields[0];
        modifier->noun_number = static_cast<int16_t>(number);
    }
    return true;
}

template <typename T>
bool appearance_follow_importance(const std::vector<T *> &selection, const std::string &line, int32_t &position) {
    std::string field;
    if (!caste_read_field(field, line, position))
        return true;
    const int32_t importance = std::clamp(string_to_int(field), 0, 10000);
    for (T *modifier : selection)
        modifier->importance = importance;
    return true;
}

template <typename T>
bool appearance_follow_genetic_model(const std::vector<T *> &selection, const std::string &line, int32_t &position) {
    std::string field;
    if (!caste_read_field(field, line, position))
        return true;
    const int16_t model = static_cast<int16_t>(token_to_genetic_model(field));
    for (T *modifier : selection)
        modifier->gene_kind = model;
    return true;
}

const std::string &appearance_creature_token(const creature_parse_contextst &context) {
    static const std::string none;
    return context.creature ? context.creature->creature_id : none;
}

// The id the records of the token being applied get.
int32_t appearance_next_id(const creature_parse_contextst &context) {
    return context.creature ? context.creature->appearance_gene_count : -1;
}

// One id per making token, not per caste: the records of all castes share it.
void appearance_take_id(creature_parse_contextst &context, int32_t kind) {
    if (!context.creature)
        return;
    creature_rawst &creature = *context.creature;
    creature.appearance_gene_kinds.push_back(kind);
    creature.appearance_gene_weight_totals.push_back(0);
    creature.appearance_gene_count++;
}

void appearance_log_unused(const creature_parse_contextst &context, const std::string &middle,
                           const std::string &what) {
    creature_parse_log(context, appearance_creature_token(context) + middle + what + " Was Not Used");
}

bool appearance_group_empty(const creature_parse_contextst &context) {
    return context.part_group_kinds.empty();
}

// The modifier type and its seven range points; false when a field is missing
// or the type is unknown (the vocabulary logs that).
bool appearance_read_seven(std::string &type_token, int16_t &type, std::array<int32_t, 7> &range,
                           const std::string &line, int32_t &position) {
    std::string fields[8];
    if (!appearance_read_fields(fields, 8, line, position))
        return false;
    type_token = fields[0];
    const int32_t found = token_to_appearance_modifier(type_token);
    if (found < 0)
        return false;
    type = static_cast<int16_t>(found);
    for (size_t i = 0; i < range.size(); i++)
        range[i] = string_to_int(fields[i + 1]);
    return true;
}

// Parts of the caste that match the group, once per matching entry.
void appearance_group_parts(const creature_parse_contextst &context, const caste_rawst &caste,
                            std::vector<int16_t> &part_ids) {
    const auto &parts = caste.body_info.body_parts;
    for (size_t p = parts.size(); p-- > 0;)
        for (size_t e = context.part_group_kinds.size(); e-- > 0;)
            if (caste_part_matches(*parts[p], context.part_group_kinds[e], context.part_group_values[e]))
                part_ids.push_back(static_cast<int16_t>(p));
}

void appearance_body_modifier(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    context.selected_appearance_modifiers.clear();
    std::string type_token;
    int16_t type = 0;
    std::array<int32_t, 7> range{};
    if (!appearance_read_seven(type_token, type, range, line, position))
        return;
    const int32_t id = appearance_next_id(context);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        auto modifier = std::make_unique<body_appearance_modifierst>();
        modifier->type = type;
        modifier->range = range;
        modifier->modifier_id = id;
        context.selected_appearance_modifiers.push_back(modifier.get());
        context.selected_castes[c]->body_appearance_modifiers.push_back(std::move(modifier));
    }
    appearance_take_id(context, appearance_gene_kind_body);
}

// BP_APPEARANCE_MODIFIER (whole parts) and TISSUE_LAYER_APPEARANCE_MODIFIER
// (the group's layers).
void appearance_part_modifier(creature_parse_contextst &context, const std::string &line, int32_t &position,
                              bool layers) {
    context.selected_appearance_modifiers.clear();
    std::string type_token;
    int16_t type = 0;
    std::array<int32_t, 7> range{};
    if (!appearance_read_seven(type_token, type, range, line, position) || appearance_group_empty(context))
        return;
    const int32_t id = appearance_next_id(context);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        auto modifier = std::make_unique<bp_appearance_modifierst>();
        if (layers) {
            caste_group_pairs(context, caste, modifier->part_ids, modifier->layer_ids);
        } else {
            appearance_group_parts(context, caste, modifier->part_ids);
            modifier->layer_ids.assign(modifier->part_ids.size(), -1);
        }
        if (modifier->part_ids.empty())
            continue;
        modifier->type = type;
        modifier->range = range;
        modifier->modifier_id = id;
        context.selected_appearance_modifiers.push_back(modifier.get());
        caste.bp_appearance_modifiers.push_back(std::move(modifier));
    }
    appearance_take_id(context, appearance_gene_kind_part);
    if (!layers && context.selected_appearance_modifiers.empty())
        appearance_log_unused(context, " BP Mod ", type_token);
}

bool appearance_modifier_follow_up(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                   const std::string &line) {
    auto &selection = context.selected_appearance_modifiers;
    if (caste_token_is(token, "APP_MOD_DESC_RANGE")) {
        std::string fields[6];
        if (!appearance_read_fields(fields, 6, line, position))
            return true;
        for (appearance_modifierst *modifier : selection)
            for (size_t i = 0; i < modifier->desc_range.size(); i++)
                modifier->desc_range[i] = string_to_int(fields[i]);
        return true;
    }
    if (caste_token_is(token, "APP_MOD_NOUN"))
        return appearance_follow_noun(selection, line, position);
    if (caste_token_is(token, "APP_MOD_IMPORTANCE"))
        return appearance_follow_importance(selection, line, position);
    if (caste_token_is(token, "APP_MOD_RATE")) {
        // rate, period, min, max, start years, start days, end years or NO_END, end days
        std::string fields[8];
        if (!appearance_read_fields(fields, 7, line, position))
            return true;
        const bool no_end = fields[6] == "NO_END";
        if (!no_end && !caste_read_field(fields[7], line, position))
            return true;
        const int32_t period = token_to_appearance_rate_scale(fields[1]);
        if (period < 0)
            return true;
        const int32_t rate = string_to_int(fields[0]);
        const int32_t minimum = std::max(string_to_int(fields[2]), 0);
        const int32_t maximum = std::min(string_to_int(fields[3]), 10000);
        const int32_t start = caste_age_in_days(string_to_int(fields[4]), string_to_int(fields[5]));
        const int32_t end = no_end ? -1 : caste_age_in_days(string_to_int(fields[6]), string_to_int(fields[7]));
        for (appearance_modifierst *modifier : selection) {
            modifier->growth_rate = rate;
            modifier->growth_period = static_cast<int16_t>(period);
            modifier->growth_min = minimum;
            modifier->growth_max = maximum;
            modifier->growth_start = start;
            modifier->growth_end = end;
        }
        return true;
    }
    if (caste_token_is(token, "APP_MOD_GENETIC_MODEL"))
        return appearance_follow_genetic_model(selection, line, position);
    return false;
}

void appearance_color_modifier(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    context.selected_color_modifiers.clear();
    std::vector<std::string> tokens, frequencies;
    std::string color, frequency;
    const auto length = static_cast<int32_t>(line.size());
    while (true) {
        if (!caste_read_field(color, line, position))
            break;
        if (!caste_read_field(frequency, line, position))
            break; // an unpaired colour is dropped
        tokens.push_back(color);
        frequencies.push_back(frequency);
        if (position >= length || line[static_cast<size_t>(position)] == ']')
            break;
    }
    if (tokens.empty())
        return;
    const int32_t id = appearance_next_id(context);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        auto modifier = std::make_unique<color_modifierst>();
        caste_group_pairs(context, caste, modifier->part_ids, modifier->layer_ids);
        if (modifier->part_ids.empty())
            continue;
        modifier->color_tokens = tokens;
        modifier->frequency_texts = frequencies;
        modifier->modifier_id = id;
        context.selected_color_modifiers.push_back(modifier.get());
        caste.color_modifiers.push_back(std::move(modifier));
    }
    if (context.selected_color_modifiers.empty())
        creature_parse_log(context, appearance_creature_token(context) + " Color Mod Ending With (" + color + "," +
                                        frequency + ") Was Not Used");
    appearance_take_id(context, appearance_gene_kind_color);
}

bool appearance_color_follow_up(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                const std::string &line) {
    auto &selection = context.selected_color_modifiers;
    if (caste_token_is(token, "TLCM_TIMING")) {
        std::string fields[5];
        if (!appearance_read_fields(fields, 5, line, position))
            return true;
        const int32_t method = token_to_replacement_method(fields[0]);
        if (method < 0)
            return true;
        const int32_t start = caste_age_in_days(string_to_int(fields[1]), string_to_int(fields[2]));
        const int32_t end = caste_age_in_days(string_to_int(fields[3]), string_to_int(fields[4]));
        for (color_modifierst *modifier : selection) {
            modifier->timing_method = static_cast<int16_t>(method);
            modifier->start_age = start;
            modifier->end_age = end;
        }
        return true;
    }
    if (caste_token_is(token, "TLCM_NOUN"))
        return appearance_follow_noun(selection, line, position);
    if (caste_token_is(token, "TLCM_IMPORTANCE"))
        return appearance_follow_importance(selection, line, position);
    if (caste_token_is(token, "TLCM_GENETIC_MODEL"))
        return appearance_follow_genetic_model(selection, line, position);
    return false;
}

void appearance_style_unit(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    context.selected_tissue_style_units.clear();
    std::string fields[2];
    if (!appearance_read_fields(fields, 2, line, position))
        return;
    std::vector<int16_t> styles;
    token_to_hair_shapings(styles, fields[1], appearance_creature_token(context));
    if (styles.empty())
        return;
    const int32_t id = appearance_next_id(context);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        auto unit = std::make_unique<tissue_style_unitst>();
        caste_group_pairs(context, caste, unit->part_ids, unit->layer_ids);
        if (unit->part_ids.empty())
            continue;
        unit->id = fields[0];
        unit->styles = styles;
        unit->layer_slots.assign(unit->part_ids.size(), -1);
        unit->modifier_id = id;
        context.selected_tissue_style_units.push_back(unit.get());
        caste.tissue_style_units.push_back(std::move(unit));
    }
    appearance_take_id(context, appearance_gene_kind_style);
}

void appearance_style_noun(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string fields[2];
    if (!appearance_read_fields(fields, 2, line, position))
        return;
    const int32_t number = token_to_word_property(fields[1]);
    if (number < 0)
        return;
    for (tissue_style_unitst *unit : context.selected_tissue_style_units) {
        unit->noun = fields[0];
        unit->noun_number = static_cast<int16_t>(number);
    }
}

// Takes no modifier id: the shearing goes by an existing modifier type.
void appearance_shearable_layer(creature_parse_contextst &context, const std::string &line, int32_t &position) {
    std::string fields[2];
    if (!appearance_read_fields(fields, 2, line, position))
        return;
    const int32_t type = token_to_appearance_modifier(fields[0]);
    if (type < 0 || appearance_group_empty(context))
        return;
    const int32_t value = string_to_int(fields[1]);
    bool made = false;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        auto layer = std::make_unique<shearable_tissue_layerst>();
        caste_group_pairs(context, caste, layer->part_ids, layer->layer_ids);
        if (layer->part_ids.empty())
            continue;
        layer->type = static_cast<int16_t>(type);
        layer->value = value;
        layer->layer_slots.assign(layer->part_ids.size(), -1);
        caste.shearable_tissue_layers.push_back(std::move(layer));
        made = true;
    }
    if (!made)
        appearance_log_unused(context, " Shearable Tissue ", fields[0]);
}

} // namespace

bool caste_parse_appearance_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                  const std::string &line) {
    if (caste_token_is(token, "BODY_APPEARANCE_MODIFIER")) {
        appearance_body_modifier(context, line, position);
        return true;
    }
    if (caste_token_is(token, "BP_APPEARANCE_MODIFIER")) {
        appearance_part_modifier(context, line, position, false);
        return true;
    }
    if (caste_token_is(token, "TISSUE_LAYER_APPEARANCE_MODIFIER")) {
        appearance_part_modifier(context, line, position, true);
        return true;
    }
    if (appearance_modifier_follow_up(context, token, position, line))
        return true;
    if (caste_token_is(token, "TL_COLOR_MODIFIER")) {
        appearance_color_modifier(context, line, position);
        return true;
    }
    if (appearance_color_follow_up(context, token, position, line))
        return true;
    if (caste_token_is(token, "TISSUE_STYLE_UNIT")) {
        appearance_style_unit(context, line, position);
        return true;
    }
    if (caste_token_is(token, "TSU_NOUN")) {
        appearance_style_noun(context, line, position);
        return true;
    }
    if (caste_token_is(token, "SHEARABLE_TISSUE_LAYER")) {
        appearance_shearable_layer(context, line, position);
        return true;
    }
    return false;
}
