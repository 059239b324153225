#include "raws/materials/syndrome.h"

#include <algorithm>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/interactions/creature_interaction.h"
#include "raws/materials/syndrome_effects.h"

namespace {

constexpr int32_t syndrome_concentration_max = 1000;

struct syndrome_route_tokenst {
    const char *token;
    uint32_t bit;
};

constexpr syndrome_route_tokenst syndrome_route_tokens[] = {
    {"SYN_INJECTED", syndrome_injected}, {"SYN_CONTACT", syndrome_contact},         {"SYN_INHALED", syndrome_inhaled},
    {"SYN_INGESTED", syndrome_ingested}, {"SYN_NO_HOSPITAL", syndrome_no_hospital},
};

// Targets are counted by the shortest of the parallel lists, so a caller's
// mismatch can never index past one of them.
size_t syndrome_target_count(const std::vector<std::vector<std::unique_ptr<syndromest>> *> &lists,
                             const std::vector<syndromest *> &syndromes,
                             const std::vector<creature_interaction_effectst *> &effects) {
    return std::min({lists.size(), syndromes.size(), effects.size()});
}

// The string list of a one-field list token, or null.
std::vector<std::string> *syndrome_class_list(syndromest &syndrome, const std::string &token) {
    if (token == std::string_view("SYN_AFFECTED_CLASS"))
        return &syndrome.affected_class;
    if (token == std::string_view("SYN_IMMUNE_CLASS"))
        return &syndrome.immune_class;
    if (token == std::string_view("SYN_CLASS"))
        return &syndrome.syn_class;
    return nullptr;
}

bool syndrome_is_class_token(const std::string &token) {
    return token == std::string_view("SYN_AFFECTED_CLASS") || token == std::string_view("SYN_IMMUNE_CLASS") || token == std::string_view("SYN_CLASS");
}

// The fields a CE line tag needs, or 0 for an unknown tag.
int syndrome_line_tag_fields(const std::string &tag) {
    if (tag == "INTERACTION" || tag == "SYNDROME_TAG")
        return 1;
    if (tag == "CREATURE")
        return 2;
    if (tag == "PERIODIC")
        return 3;
    if (tag == "COUNTER_TRIGGER")
        return 4;
    return 0;
}

void syndrome_apply_line_tag(creature_interaction_effectst &effect, const std::string &tag,
                             const std::string (&fields)[4]) {
    if (tag == "INTERACTION")
        effect.set_interaction_token(fields[0]);
    else if (tag == "SYNDROME_TAG")
        effect.add_syndrome_tag(fields[0]);
    else if (tag == "CREATURE")
        effect.set_transformation_target(fields[0], fields[1]);
    else if (tag == "PERIODIC")
        effect.set_periodic(fields[0], fields[1], fields[2]);
    else if (tag == "COUNTER_TRIGGER")
        effect.add_counter_trigger(fields[0], fields[1], fields[2], fields[3]);
}

} // namespace

syndromest::syndromest() = default;
syndromest::~syndromest() = default;

void syndromest::copy_from(const syndromest &other) {
    if (&other == this)
        return;
    effects.clear();
    name = other.name;
    identifier = other.identifier;
    effects.reserve(other.effects.size());
    for (const auto &effect : other.effects)
        if (effect)
            if (auto copy = effect->clone())
                effects.push_back(std::move(copy));
    affected_class = other.affected_class;
    affected_creature = other.affected_creature;
    affected_caste = other.affected_caste;
    immune_class = other.immune_class;
    immune_creature = other.immune_creature;
    immune_caste = other.immune_caste;
    syn_class = other.syn_class;
    flags = other.flags;
    concentration_added = other.concentration_added;
    concentration_max = other.concentration_max;
}

void syndrome_list_copy(syndrome_listst &target, const syndrome_listst &source) {
    if (&target == &source)
        return;
    target.clear();
    target.resize(source.size());
    for (size_t i = source.size(); i-- > 0;) {
        target[i] = std::make_unique<syndromest>();
        if (source[i])
            target[i]->copy_from(*source[i]);
    }
}

void syndrome_list_finalize(const std::vector<syndrome_listst *> &lists) {
    for (syndrome_listst *list : lists) {
        if (!list)
            continue;
        for (const auto &syndrome : *list) {
            if (!syndrome)
                continue;
            for (size_t e = 0; e < syndrome->effects.size(); ++e) {
                creature_interaction_effectst &effect = *syndrome->effects[e];
                effect.index_in_syndrome = static_cast<int32_t>(e);
                effect.finalize_raws();
            }
        }
    }
}

bool syndrome_parse_token(const std::string &token, int32_t &position, const std::string &line,
                          const std::vector<std::vector<std::unique_ptr<syndromest>> *> &syndrome_lists,
                          std::vector<syndromest *> &current_syndromes,
                          std::vector<creature_interaction_effectst *> &current_effects,
                          std::vector<creature_interactionst *> &current_interaction_data) {
    // Every syndrome token begins "SYN" or "C" (CE, CE_..., CDI): most material
    // tokens pass through here, and leave at once.
    if (!token.starts_with("SYN") && !token.starts_with('C'))
        return false;
    const size_t targets = syndrome_target_count(syndrome_lists, current_syndromes, current_effects);
    auto each_syndrome = [&](auto &&apply) {
        for (size_t i = 0; i < targets; ++i)
            if (current_syndromes[i])
                apply(*current_syndromes[i]);
    };

    if (token == std::string_view("SYNDROME")) {
        for (size_t i = 0; i < targets; ++i) {
            current_effects[i] = nullptr;
            current_syndromes[i] = nullptr;
            if (!syndrome_lists[i])
                continue;
            syndrome_lists[i]->push_back(std::make_unique<syndromest>());
            current_syndromes[i] = syndrome_lists[i]->back().get();
        }
        // A CDI line after this one belongs to this syndrome's effects only.
        current_interaction_data.clear();
        return true;
    }

    std::string field;
    if (token == std::string_view("SYN_NAME") || token == std::string_view("SYN_IDENTIFIER")) {
        if (syndrome_read_field(field, line, position) == syndrome_field_read::ok)
            each_syndrome([&](syndromest &s) { (token == std::string_view("SYN_NAME") ? s.name : s.identifier) = field; });
        return true;
    }
    for (const syndrome_route_tokenst &entry : syndrome_route_tokens) {
        if (token == entry.token) {
            each_syndrome([&](syndromest &s) { s.flags |= entry.bit; });
            return true;
        }
    }
    if (syndrome_is_class_token(token)) {
        if (syndrome_read_field(field, line, position) == syndrome_field_read::ok)
            each_syndrome([&](syndromest &s) { syndrome_class_list(s, token)->push_back(field); });
        return true;
    }
    if (token == std::string_view("SYN_AFFECTED_CREATURE") || token == std::string_view("SYN_IMMUNE_CREATURE")) {
        std::string caste;
        if (syndrome_read_field(field, line, position) == syndrome_field_read::ok &&
            syndrome_read_field(caste, line, position) == syndrome_field_read::ok) {
            const bool affected = token == std::string_view("SYN_AFFECTED_CREATURE");
            each_syndrome([&](syndromest &s) {
                (affected ? s.affected_creature : s.immune_creature).push_back(field);
                (affected ? s.affected_caste : s.immune_caste).push_back(caste);
            });
        }
        return true;
    }
    if (token == std::string_view("SYN_CONCENTRATION_ADDED")) {
        std::string second;
        if (syndrome_read_field(field, line, position) == syndrome_field_read::ok &&
            syndrome_read_field(second, line, position) == syndrome_field_read::ok) {
            const int32_t added = std::min(string_to_int(field), syndrome_concentration_max);
            const int32_t most = std::min(string_to_int(second), syndrome_concentration_max);
            each_syndrome([&](syndromest &s) {
                s.concentration_added = added;
                s.concentration_max = most;
            });
        }
        return true;
    }

    if (auto prototype = creature_interaction_effect_from_token(token)) {
        creature_interaction_effect_read_bracket(*prototype, token, position, line);
        // Targets without a syndrome keep no record from an earlier effect.
        current_interaction_data.assign(targets, nullptr);
        for (size_t i = 0; i < targets; ++i) {
            if (!current_syndromes[i])
                continue;
            current_syndromes[i]->effects.push_back(prototype->clone());
            creature_interaction_effectst *effect = current_syndromes[i]->effects.back().get();
            current_effects[i] = effect;
            current_interaction_data[i] = effect->get_interaction_data();
        }
        return true;
    }

    if (token == std::string_view("CDI")) {
        if (syndrome_read_field(field, line, position) != syndrome_field_read::ok)
            return true;
        if (current_interaction_data.empty()) {
            errorlog_string("CDI token precedes any CAN_DO_INTERACTION tag" + field);
            return true;
        }
        if (!creature_interaction_parse_token(field, position, line, current_interaction_data))
            errorlog_string("Unrecognized CDI Token: " + field);
        return true;
    }

    if (token == std::string_view("CE")) {
        if (syndrome_read_field(field, line, position) != syndrome_field_read::ok)
            return true;
        const int count = syndrome_line_tag_fields(field);
        if (count == 0) {
            errorlog_string("Unrecognized CE Token: " + field);
            return true;
        }
        std::string values[4];
        for (int f = 0; f < count; ++f)
            if (syndrome_read_field(values[f], line, position) != syndrome_field_read::ok)
                return true;
        for (size_t i = 0; i < targets && i < current_effects.size(); ++i)
            if (current_effects[i])
                syndrome_apply_line_tag(*current_effects[i], field, values);
        return true;
    }
    return false;
}
