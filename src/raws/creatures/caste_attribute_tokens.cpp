#include <algorithm>
#include <array>

#include "core/string_helpers.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_flags.h"
#include "raws/vocabulary/body_tokens.h"
#include "raws/vocabulary/work_words.h"
#include "units/personality_facets.h"

namespace {

constexpr int32_t caste_attribute_point_max = 5000;

// Reads count fields in order; false at the first missing one.
template <size_t N>
bool caste_attribute_read_fields(std::array<std::string, N> &fields, const std::string &line, int32_t &position) {
    for (std::string &field : fields)
        if (!caste_read_field(field, line, position))
            return false;
    return true;
}

int32_t caste_attribute_learn_rate(const std::string &field) {
    if (field == "NONE")
        return -1;
    const int32_t rate = string_to_int(field);
    return rate < 1 ? -1 : std::min(rate, 500);
}

int32_t caste_attribute_rust_rate(const std::string &field) {
    if (field == "NONE")
        return -1;
    const int32_t rate = string_to_int(field);
    return rate < 1 ? -1 : rate;
}

// The seven points as written, then each repaired against the one before and
// the 0..5000 bounds, one line per repair.
void caste_attribute_set_range(creature_parse_contextst &context, const caste_rawst &caste,
                               std::array<int32_t, 7> &range, const std::array<int32_t, 7> &points) {
    range = points;
    for (size_t i = 0; i < range.size(); ++i) {
        if (i > 0 && range[i] < range[i - 1]) {
            range[i] = range[i - 1];
            creature_parse_log(context, caste_message_prefix(context, caste) +
                                            "Attribute range not in increasing order, repaired");
        }
        if (range[i] < 0) {
            range[i] = 0;
            creature_parse_log(context, caste_message_prefix(context, caste) + "Attribute range less than " +
                                            int_to_string(0) + ", repaired");
        }
        if (range[i] > caste_attribute_point_max) {
            range[i] = caste_attribute_point_max;
            creature_parse_log(context, caste_message_prefix(context, caste) + "Attribute range greater than " +
                                            int_to_string(caste_attribute_point_max) + ", repaired");
        }
    }
}

void caste_attribute_parse_range(creature_parse_contextst &context, bool physical, int32_t &position,
                                 const std::string &line) {
    std::array<std::string, 8> fields;
    if (!caste_attribute_read_fields(fields, line, position))
        return;
    const int32_t attribute = physical ? token_to_physical_attribute(fields[0]) : token_to_mental_attribute(fields[0]);
    if (attribute < 0)
        return;
    std::array<int32_t, 7> points{};
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = string_to_int(fields[i + 1]);
    const auto a = static_cast<size_t>(attribute);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        caste_attribute_set_range(context, caste, physical ? caste.phys_att_range[a] : caste.ment_att_range[a], points);
    }
}

void caste_attribute_parse_rates(creature_parse_contextst &context, bool physical, int32_t &position,
                                 const std::string &line) {
    std::array<std::string, 5> fields;
    if (!caste_attribute_read_fields(fields, line, position))
        return;
    const int32_t attribute = physical ? token_to_physical_attribute(fields[0]) : token_to_mental_attribute(fields[0]);
    if (attribute < 0)
        return;
    std::array<int32_t, 4> rates{};
    for (size_t i = 0; i < rates.size(); ++i) {
        const int32_t rate = string_to_int(fields[i + 1]);
        rates[i] = fields[i + 1] == "NONE" || rate < 1 ? -1 : rate;
    }
    const auto a = static_cast<size_t>(attribute);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        (physical ? caste.phys_att_rates[a] : caste.ment_att_rates[a]) = rates;
    }
}

void caste_attribute_parse_cap(creature_parse_contextst &context, bool physical, int32_t &position,
                               const std::string &line) {
    std::array<std::string, 2> fields;
    if (!caste_attribute_read_fields(fields, line, position))
        return;
    const int32_t attribute = physical ? token_to_physical_attribute(fields[0]) : token_to_mental_attribute(fields[0]);
    if (attribute < 0)
        return;
    const int32_t percent = string_to_int(fields[1]);
    const auto a = static_cast<size_t>(attribute);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        int32_t &cap = physical ? caste.phys_att_cap_perc[a] : caste.ment_att_cap_perc[a];
        cap = percent;
        if (cap < 100) {
            cap = 100;
            creature_parse_log(context,
                               caste_message_prefix(context, caste) + "Attribute cap perc less than 100, set to 100");
        }
    }
}

// SKILL_RATE, SKILL_RUST_RATE and SKILL_LEARN_RATE: the skill is looked up
// for each caste, so an unknown one is logged once per caste.
void caste_attribute_parse_one_skill(creature_parse_contextst &context, bool learn, bool rust, int32_t &position,
                                     const std::string &line) {
    std::string skill_text, learn_text;
    std::array<std::string, 3> rust_text;
    if (!caste_read_field(skill_text, line, position))
        return;
    if (learn && !caste_read_field(learn_text, line, position))
        return;
    if (rust && !caste_attribute_read_fields(rust_text, line, position))
        return;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        const int32_t skill = skill_from_token(skill_text);
        if (skill < 0 || skill >= raw_skill_count)
            continue;
        const auto s = static_cast<size_t>(skill);
        if (learn)
            caste.skill_learn_rates[s] = caste_attribute_learn_rate(learn_text);
        if (rust) {
            caste.skill_rust_rates_1[s] = caste_attribute_rust_rate(rust_text[0]);
            caste.skill_rust_rates_2[s] = caste_attribute_rust_rate(rust_text[1]);
            caste.skill_rust_rates_3[s] = caste_attribute_rust_rate(rust_text[2]);
        }
    }
}

// SKILL_RATES, SKILL_LEARN_RATES and SKILL_RUST_RATES: every skill at once.
void caste_attribute_parse_all_skills(creature_parse_contextst &context, bool learn, bool rust, int32_t &position,
                                      const std::string &line) {
    std::string learn_text;
    std::array<std::string, 3> rust_text;
    if (learn && !caste_read_field(learn_text, line, position))
        return;
    if (rust && !caste_attribute_read_fields(rust_text, line, position))
        return;
    const int32_t learn_rate = learn ? caste_attribute_learn_rate(learn_text) : 0;
    std::array<int32_t, 3> rust_rates{};
    for (size_t i = 0; i < rust_rates.size(); ++i)
        rust_rates[i] = rust ? caste_attribute_rust_rate(rust_text[i]) : 0;
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        if (learn)
            caste.skill_learn_rates.fill(learn_rate);
        if (rust) {
            caste.skill_rust_rates_1.fill(rust_rates[0]);
            caste.skill_rust_rates_2.fill(rust_rates[1]);
            caste.skill_rust_rates_3.fill(rust_rates[2]);
        }
    }
}

void caste_attribute_parse_natural_skill(creature_parse_contextst &context, int32_t &position,
                                         const std::string &line) {
    std::array<std::string, 2> fields;
    if (!caste_attribute_read_fields(fields, line, position))
        return;
    const int32_t skill = skill_from_token(fields[0]);
    const int32_t level = std::min(string_to_int(fields[1]), 3000);
    if (skill < 0 || level <= 0)
        return;
    const int32_t experience = skill_level_total_experience(level);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        caste.natural_skill_ids.push_back(static_cast<int16_t>(skill));
        caste.natural_skill_exps.push_back(experience);
        caste.natural_skill_levels.push_back(level);
    }
}

void caste_attribute_parse_personality(creature_parse_contextst &context, int32_t &position, const std::string &line) {
    std::array<std::string, 4> fields;
    if (!caste_attribute_read_fields(fields, line, position))
        return;
    const int32_t facet = parse_personality_facet_token(fields[0]);
    if (facet < 0 || facet >= personality_facet_count)
        return;
    const auto bound = [](const std::string &field) {
        return static_cast<int16_t>(std::clamp(string_to_int(field), 0, 100));
    };
    const int16_t median = bound(fields[2]);
    const int16_t low = std::min(bound(fields[1]), median);
    const int16_t high = std::max(bound(fields[3]), median);
    const auto f = static_cast<size_t>(facet);
    for (size_t c = context.selected_castes.size(); c-- > 0;) {
        caste_rawst &caste = *context.selected_castes[c];
        caste.personality_min[f] = low;
        caste.personality_median[f] = median;
        caste.personality_max[f] = high;
    }
}

} // namespace

bool caste_parse_attribute_token(creature_parse_contextst &context, const std::string &token, int32_t &position,
                                 const std::string &line) {
    if (caste_token_is(token, "PHYS_ATT_RANGE") || caste_token_is(token, "MENT_ATT_RANGE"))
        caste_attribute_parse_range(context, token[0] == 'P', position, line);
    else if (caste_token_is(token, "PHYS_ATT_RATES") || caste_token_is(token, "MENT_ATT_RATES"))
        caste_attribute_parse_rates(context, token[0] == 'P', position, line);
    else if (caste_token_is(token, "PHYS_ATT_CAP_PERC") || caste_token_is(token, "MENT_ATT_CAP_PERC"))
        caste_attribute_parse_cap(context, token[0] == 'P', position, line);
    else if (caste_token_is(token, "SKILL_RATE"))
        caste_attribute_parse_one_skill(context, true, true, position, line);
    else if (caste_token_is(token, "SKILL_RUST_RATE"))
        caste_attribute_parse_one_skill(context, false, true, position, line);
    else if (caste_token_is(token, "SKILL_LEARN_RATE"))
        caste_attribute_parse_one_skill(context, true, false, position, line);
    else if (caste_token_is(token, "SKILL_RATES"))
        caste_attribute_parse_all_skills(context, true, true, position, line);
    else if (caste_token_is(token, "SKILL_LEARN_RATES"))
        caste_attribute_parse_all_skills(context, true, false, position, line);
    else if (caste_token_is(token, "SKILL_RUST_RATES"))
        caste_attribute_parse_all_skills(context, false, true, position, line);
    else if (caste_token_is(token, "NATURAL_SKILL"))
        caste_attribute_parse_natural_skill(context, position, line);
    else if (caste_token_is(token, "SLOW_LEARNER")) {
        for (size_t c = context.selected_castes.size(); c-- > 0;) {
            context.selected_castes[c]->skill_learn_rates.fill(50);
            flagarray_set(context.selected_castes[c]->flags, caste_flag_slow_learner);
        }
    } else if (caste_token_is(token, "PERSONALITY"))
        caste_attribute_parse_personality(context, position, line);
    else
        return false;
    return true;
}
