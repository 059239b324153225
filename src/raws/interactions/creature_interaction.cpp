#include "raws/interactions/creature_interaction.h"

#include <algorithm>

#include "core/logs.h"
#include "core/record_init.h"
#include "core/string_helpers.h"
#include "platform/platform_host.h"
#include "platform/text_files.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/materials/syndrome_effects.h"
#include "raws/vocabulary/creature_words.h"
#include "raws/vocabulary/work_words.h"
#include "world/world.h"

namespace {

constexpr int32_t creature_interaction_number_max = 500000;

struct creature_interaction_bitst {
    const char *token;
    uint32_t bit;
};

constexpr creature_interaction_bitst creature_interaction_target_bits[] = {
    {"LINE_OF_SIGHT", 0x1}, {"TOUCHABLE", 0x2}, {"DISTURBER_ONLY", 0x4}, {"SELF_ALLOWED", 0x8}, {"SELF_ONLY", 0x10},
};

constexpr creature_interaction_bitst creature_interaction_use_bits[] = {
    {"CAN_BE_MUTUAL", 0x1},
    {"VERBAL", 0x2},
    {"FREE_ACTION", 0x4},
};

bool creature_interaction_field(std::string &out, const std::string &line, int32_t &position) {
    return syndrome_read_field(out, line, position) == syndrome_field_read::ok;
}

int32_t creature_interaction_clamped(const std::string &text) {
    return std::clamp(string_to_int(text), 0, creature_interaction_number_max);
}

void creature_interaction_insert_sorted(std::vector<int32_t> &list, int32_t value) {
    if (value == -1)
        return;
    auto at = std::lower_bound(list.begin(), list.end(), value);
    if (at == list.end() || *at != value)
        list.insert(at, value);
}

// Position of the target name; past the lists when absent.
size_t creature_interaction_target_index(const creature_interactionst &record, const std::string &name) {
    return static_cast<size_t>(std::find(record.target_names.begin(), record.target_names.end(), name) -
                               record.target_names.begin());
}

template <class Apply>
void creature_interaction_each(const std::vector<creature_interactionst *> &records, Apply &&apply) {
    for (creature_interactionst *record : records)
        if (record)
            apply(*record);
}

} // namespace

bool creature_interaction_parse_token(const std::string &token, int32_t &position, const std::string &line,
                                      const std::vector<creature_interactionst *> &records) {
    for (const creature_interaction_bitst &entry : creature_interaction_use_bits) {
        if (token == entry.token) {
            creature_interaction_each(records, [&](creature_interactionst &r) { r.use_flags |= entry.bit; });
            return true;
        }
    }
    std::string a, b, c;
    if (token == std::string_view("INTERACTION") || token == std::string_view("ADV_NAME")) {
        if (creature_interaction_field(a, line, position))
            creature_interaction_each(records, [&](creature_interactionst &r) {
                (token == std::string_view("INTERACTION") ? r.interaction_token : r.adv_name) = a;
            });
        return true;
    }
    if (token == std::string_view("TARGET")) {
        if (!creature_interaction_field(a, line, position))
            return true;
        int32_t flags = 0;
        while (!syndrome_bracket_ended(line, position)) {
            if (!creature_interaction_field(b, line, position))
                continue;
            auto known =
                std::find_if(std::begin(creature_interaction_target_bits), std::end(creature_interaction_target_bits),
                             [&](const creature_interaction_bitst &entry) { return b == entry.token; });
            if (known == std::end(creature_interaction_target_bits))
                errorlog_string("Unrecognized CDI Target Token: " + b);
            else
                flags |= static_cast<int32_t>(known->bit);
        }
        creature_interaction_each(records, [&](creature_interactionst &r) {
            const size_t at = creature_interaction_target_index(r, a);
            if (at < r.target_flags.size()) {
                r.target_flags[at] |= flags;
                return;
            }
            r.target_names.push_back(a);
            r.target_flags.push_back(flags);
            r.target_ranges.push_back(creature_interaction_number_max);
        });
        return true;
    }
    if (token == std::string_view("TARGET_RANGE")) {
        if (!creature_interaction_field(a, line, position) || !creature_interaction_field(b, line, position))
            return true;
        const int32_t range = creature_interaction_clamped(b);
        creature_interaction_each(records, [&](creature_interactionst &r) {
            const size_t at = creature_interaction_target_index(r, a);
            if (at < r.target_ranges.size()) {
                r.target_ranges[at] = range;
                return;
            }
            r.target_names.push_back(a);
            r.target_flags.push_back(0);
            r.target_ranges.push_back(range);
        });
        return true;
    }
    if (token == std::string_view("LOCATION_HINT") || token == std::string_view("USAGE_HINT")) {
        if (!creature_interaction_field(a, line, position))
            return true;
        const bool location = token == std::string_view("LOCATION_HINT");
        const int32_t hint = location ? token_to_location_hint(a) : token_to_usage_hint(a);
        creature_interaction_each(records, [&](creature_interactionst &r) {
            creature_interaction_insert_sorted(location ? r.location_hints : r.usage_hints, hint);
        });
        return true;
    }
    if (token == std::string_view("MAX_TARGET_NUMBER")) {
        if (!creature_interaction_field(a, line, position) || !creature_interaction_field(b, line, position))
            return true;
        const int32_t number = creature_interaction_clamped(b);
        creature_interaction_each(records, [&](creature_interactionst &r) {
            r.max_target_names.push_back(a);
            r.max_target_numbers.push_back(number);
        });
        return true;
    }
    if (token == std::string_view("WAIT_PERIOD")) {
        if (creature_interaction_field(a, line, position)) {
            const int32_t wait = creature_interaction_clamped(a);
            creature_interaction_each(records, [&](creature_interactionst &r) { r.wait_period = wait; });
        }
        return true;
    }
    if (token == std::string_view("VERBAL_SPEECH")) {
        if (creature_interaction_field(a, line, position)) {
            // One id for the line, shared by every record it describes.
            const int32_t id = speech_file_count++;
            creature_interaction_each(records, [&](creature_interactionst &r) {
                r.speech_ids.push_back(id);
                r.speech_files.push_back(a);
            });
        }
        return true;
    }
    if (token == std::string_view("VERB")) {
        if (creature_interaction_field(a, line, position) && creature_interaction_field(b, line, position) &&
            creature_interaction_field(c, line, position))
            creature_interaction_each(records, [&](creature_interactionst &r) {
                r.verb_1 = a;
                r.verb_2 = b;
                r.verb_3 = c;
            });
        return true;
    }
    if (token == std::string_view("VERB_REVERSE") || token == std::string_view("TARGET_VERB") || token == std::string_view("BP_REQUIRED")) {
        if (!creature_interaction_field(a, line, position) || !creature_interaction_field(b, line, position))
            return true;
        creature_interaction_each(records, [&](creature_interactionst &r) {
            if (token == std::string_view("VERB_REVERSE")) {
                r.verb_reverse_1 = a;
                r.verb_reverse_2 = b;
            } else if (token == std::string_view("TARGET_VERB")) {
                r.target_verb_1 = a;
                r.target_verb_2 = b;
            } else {
                r.bp_required_kinds.push_back(a);
                r.bp_required_names.push_back(b);
            }
        });
        return true;
    }
    if (token == std::string_view("FLOW")) {
        if (creature_interaction_field(a, line, position)) {
            const int16_t breath = static_cast<int16_t>(token_to_breath_attack(a));
            creature_interaction_each(records, [&](creature_interactionst &r) { r.breath_type = breath; });
        }
        return true;
    }
    if (token == std::string_view("MATERIAL")) {
        std::string words[3], breath_text, item_type, item_subtype;
        if (!creature_interaction_field(words[0], line, position))
            return true;
        if (!token_is_builtin_material(words[0])) {
            if (!creature_interaction_field(words[1], line, position))
                return true;
            if ((words[0] == "CREATURE_MAT" || words[0] == "PLANT_MAT") &&
                !creature_interaction_field(words[2], line, position))
                return true;
        }
        if (!creature_interaction_field(breath_text, line, position))
            return true;
        const int16_t breath = static_cast<int16_t>(token_to_breath_attack(breath_text));
        if (breath_text == "UNDIRECTED_ITEM_CLOUD" || breath_text == "TRAILING_ITEM_FLOW") {
            if (!creature_interaction_field(item_type, line, position) ||
                !creature_interaction_field(item_subtype, line, position))
                return true;
        }
        creature_interaction_each(records, [&](creature_interactionst &r) {
            r.mat_token_1 = words[0];
            r.mat_token_2 = words[1];
            r.mat_token_3 = words[2];
            r.breath_type = breath;
            r.cloud_item_type = item_type;
            r.cloud_item_subtype = item_subtype;
        });
        return true;
    }
    return false;
}

void creature_interaction_finalize(creature_interactionst &record) {
    if (!record.interaction_token.empty()) {
        record.interaction_index = -1;
        const auto &interactions = world.raws.interactions;
        for (size_t i = 0; i < interactions.size(); ++i) {
            if (interactions[i]->token == record.interaction_token) {
                record.interaction_index = static_cast<int32_t>(i);
                break;
            }
        }
        if (record.interaction_index == -1)
            errorlog_string("Interaction Token not recognized : " + record.interaction_token);
    }
    const size_t count = std::min(record.speech_ids.size(), record.speech_files.size());
    for (size_t i = 0; i < count; ++i)
        text_file_register(platform_host.text_files, "data/speech/" + record.speech_files[i], record.speech_ids[i]);
    record.speech_files.clear();
}
