#include "raws/creatures/caste_parse.h"

#include <iterator>
#include <unordered_map>

#include "core/string_helpers.h"
#include "core/vector_helpers.h"
#include "raws/creatures/creature_flags.h"
#include "raws/loader/raw_lint.h"
#include "raws/token_fields.h"
#include "raws/vocabulary/body_tokens.h"
#include "raws/vocabulary/work_words.h"

namespace {
using caste_parse_familyt = bool (*)(creature_parse_contextst &, const std::string &, int32_t &, const std::string &);
const caste_parse_familyt caste_parse_families[] = {
    caste_parse_group_token,   caste_parse_body_token,       caste_parse_attribute_token, caste_parse_attack_token,
    caste_parse_product_token, caste_parse_appearance_token, caste_parse_life_token,      caste_parse_movement_token,
};

} // namespace

caste_token_routest caste_token_route(const std::string &token) {
    return {caste_flag_token_find(token, true), -2};
}

bool creature_parse_caste_tokens(creature_parse_contextst &context, caste_token_routest &route,
                                 const std::string &token, int32_t &position, const std::string &line, bool generated) {
    if (const caste_flag_tokenst *row = route.flag_row; row && (generated || !row->generated_only)) {
        for (size_t c = context.selected_castes.size(); c-- > 0;)
            for (int32_t k = 0; k < row->flag_count; ++k)
                flagarray_set(context.selected_castes[c]->flags, row->flags[k]);
        return true;
    }
    // A family that declines hands the caller its position unread.
    if (route.family == -1)
        return false;
    if (route.family >= 0) {
        int32_t at = position;
        if (caste_parse_families[route.family](context, token, at, line)) {
            position = at;
            return true;
        }
    }
    for (size_t f = 0; f < std::size(caste_parse_families); ++f) {
        int32_t at = position;
        if (caste_parse_families[f](context, token, at, line)) {
            position = at;
            if (route.family == -2)
                route.family = static_cast<int8_t>(f);
            return true;
        }
    }
    if (route.family == -2)
        route.family = -1;
    return false;
}

bool creature_parse_caste_tokens(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                 const std::string &line, bool generated) {
    // Routes of the names seen, up to a bound that broken raws full of odd
    // names cannot pass.
    static std::unordered_map<std::string, caste_token_routest> routes;
    if (const auto found = routes.find(token); found != routes.end())
        return creature_parse_caste_tokens(context, found->second, token, position, line, generated);
    caste_token_routest route = caste_token_route(token);
    const bool taken = creature_parse_caste_tokens(context, route, token, position, line, generated);
    if (routes.size() < 4096)
        routes.emplace(token, route);
    return taken;
}

bool caste_parse_group_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                             const std::string &line) {
    const bool bp = caste_token_is(token, "SET_BP_GROUP") || caste_token_is(token, "PLUS_BP_GROUP");
    const bool tl = caste_token_is(token, "SET_TL_GROUP") || caste_token_is(token, "PLUS_TL_GROUP");
    if (!bp && !tl)
        return false;
    if (caste_token_is(token, "SET_BP_GROUP") || caste_token_is(token, "SET_TL_GROUP")) {
        context.part_group_kinds.clear();
        context.part_group_values.clear();
        context.part_group_layers.clear();
    }
    std::string kind_text, value, layer = "NONE";
    if (!caste_read_field(kind_text, line, position))
        return true;
    const int32_t kind = token_to_body_part_group(kind_text, true);
    if (!caste_read_field(value, line, position))
        return true;
    if (tl && !caste_read_field(layer, line, position))
        return true;
    if (kind < 0)
        return true;
    context.part_group_kinds.push_back(static_cast<int16_t>(kind));
    context.part_group_values.push_back(value);
    context.part_group_layers.push_back(layer);
    return true;
}

bool caste_read_field(std::string &out, const std::string &line, int32_t &position) {
    return raw_token_own_field(out, line, position);
}

bool caste_read_material_ref(material_ref_textst &out, const std::string &line, int32_t &position) {
    for (std::string &text : out)
        text.clear();
    if (!caste_read_field(out[0], line, position))
        return false;
    if (token_is_builtin_material(out[0]))
        return true;
    if (!caste_read_field(out[1], line, position))
        return false;
    if (out[0] == "CREATURE_MAT" || out[0] == "PLANT_MAT")
        return caste_read_field(out[2], line, position);
    return true;
}

int32_t caste_age_in_days(int32_t years, int32_t days) {
    const int64_t y = years < 0 ? 0 : years;
    const int64_t d = days < 0 ? 0 : (days > 335 ? 335 : days);
    const int64_t total = y * 336 + d;
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

bool caste_part_matches(const body_part_rawst &part, int16_t kind, const std::string &value, bool log_unknown) {
    switch (kind) {
    case 0: {
        const int32_t flag = token_to_body_part_flag(value, log_unknown);
        return flag >= 0 && flagarray_is_set(part.flags, flag);
    }
    case 1:
        return part.token == value;
    case 2:
        return part.category == value || value == "ALL";
    default:
        return false;
    }
}

bool caste_part_in_group(const creature_parse_contextst &context, const body_part_rawst &part) {
    for (size_t e = context.part_group_kinds.size(); e-- > 0;)
        if (caste_part_matches(part, context.part_group_kinds[e], context.part_group_values[e]))
            return true;
    return false;
}

void caste_group_pairs(const creature_parse_contextst &context, const caste_rawst &caste,
                       std::vector<int16_t> &part_ids, std::vector<int16_t> &layer_ids) {
    const auto &parts = caste.body_info.body_parts;
    for (size_t p = parts.size(); p-- > 0;) {
        const body_part_rawst &part = *parts[p];
        for (size_t e = context.part_group_kinds.size(); e-- > 0;) {
            if (!caste_part_matches(part, context.part_group_kinds[e], context.part_group_values[e]))
                continue;
            for (size_t l = part.layers.size(); l-- > 0;)
                if (part.layers[l]->layer_name == context.part_group_layers[e])
                    vector_push_unique_short_pair(part_ids, layer_ids, static_cast<int16_t>(p),
                                                  static_cast<int16_t>(l));
        }
    }
}

std::string creature_message_prefix(const creature_parse_contextst &context) {
    return (context.creature ? context.creature->creature_id : std::string()) + ":";
}

std::string caste_message_prefix(const creature_parse_contextst &context, const caste_rawst &caste) {
    std::string prefix = creature_message_prefix(context);
    if (!caste.caste_id.empty())
        prefix += caste.caste_id + ":";
    return prefix;
}

void creature_parse_log(const creature_parse_contextst &context, const std::string &message) {
    raw_errorlog(message, context.current_line_index);
}
