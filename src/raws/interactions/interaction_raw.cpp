#include "raws/interactions/interaction_raw.h"

#include <algorithm>
#include <string_view>

#include "core/logs.h"
#include "core/string_helpers.h"
#include "raws/interactions/creature_interaction.h"
#include "raws/interactions/interaction_effect.h"
#include "raws/interactions/interaction_source.h"
#include "raws/interactions/interaction_target.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_object_reader.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/syndrome_effects.h"
#include "raws/materials/world_material_tables.h"
#include "world/world.h"

namespace {

void interaction_parse_reset(interaction_parse_statest &state, interactionst *interaction) {
    state.interaction = interaction;
    state.source = nullptr;
    state.target = nullptr;
    state.effect = nullptr;
    state.syndrome_lists.clear();
    state.current_syndromes.clear();
    state.current_effects.clear();
    state.current_interaction_data.clear();
}

void interaction_parse_log(const interactionst &interaction, const std::string &text) {
    errorlog_string(interaction.token + ":" + text);
}

void interaction_parse_one_token(interaction_parse_statest &state, const std::string &name, int32_t &position,
                                 const std::string &line, bool allow_generated) {
    interactionst &interaction = *state.interaction;
    std::string field;
    if (name == std::string_view("I_SOURCE")) {
        if (!token_read_own_field(field, line, position))
            return;
        std::unique_ptr<interaction_sourcest> source = interaction_source_from_type(field);
        if (!source) {
            interaction_parse_log(interaction, "Unrecognized Interaction Source Type: " + field);
            return;
        }
        source->index = static_cast<int32_t>(interaction.sources.size());
        state.source = source.get();
        interaction.sources.push_back(std::move(source));
        return;
    }
    if (name == std::string_view("I_TARGET")) {
        std::string type;
        if (!token_read_own_field(field, line, position) || !token_read_own_field(type, line, position))
            return;
        std::unique_ptr<interaction_targetst> target = interaction_target_from_type(type);
        if (!target) {
            interaction_parse_log(interaction, "Unrecognized Interaction Target Type: " + type);
            return;
        }
        target->name = field;
        target->index = static_cast<int32_t>(interaction.targets.size());
        state.target = target.get();
        interaction.targets.push_back(std::move(target));
        return;
    }
    if (name == std::string_view("I_EFFECT")) {
        // The SYNDROME tokens that follow belong to this effect alone.
        state.syndrome_lists.clear();
        state.current_syndromes.clear();
        state.current_effects.clear();
        if (!token_read_own_field(field, line, position))
            return;
        std::unique_ptr<interaction_effectst> effect = interaction_effect_from_type(field);
        if (!effect) {
            interaction_parse_log(interaction, "Unrecognized Interaction Effect Type: " + field);
            return;
        }
        effect->index = static_cast<int32_t>(interaction.effects.size());
        if (auto *carrier = dynamic_cast<interaction_effect_syndromesst *>(effect.get())) {
            state.syndrome_lists.push_back(&carrier->syndromes);
            state.current_syndromes.push_back(nullptr);
            state.current_effects.push_back(nullptr);
        }
        state.effect = effect.get();
        interaction.effects.push_back(std::move(effect));
        return;
    }
    // Each kind of token goes to the last object of its kind.
    if (state.source && state.source->read_raw_token(name, position, line))
        return;
    if (state.target && state.target->read_raw_token(name, position, line))
        return;
    if (state.effect && state.effect->read_raw_token(name, position, line))
        return;
    if (!state.syndrome_lists.empty() &&
        syndrome_parse_token(name, position, line, state.syndrome_lists, state.current_syndromes, state.current_effects,
                             state.current_interaction_data))
        return;
    if (allow_generated) {
        if (name == std::string_view("GENERATED")) {
            flagarray_set(interaction.flags, interaction_flag_generated);
            return;
        }
        if (name == std::string_view("SOURCE_HFID") || name == std::string_view("SOURCE_ENID")) {
            if (token_read_own_field(field, line, position))
                (name == std::string_view("SOURCE_HFID") ? interaction.source_hfid : interaction.source_enid) =
                    string_to_int(field);
            return;
        }
    }
    interaction_parse_log(interaction, "Unrecognized Interaction Token: " + name);
}

} // namespace

interactionst::interactionst() = default;
interactionst::~interactionst() = default;

interactionst *interactionst::construct() {
    world.raws.interactions.push_back(std::make_unique<interactionst>());
    return world.raws.interactions.back().get();
}

void interaction_read_token(interaction_parse_statest &state, bool allow_generated) {
    if (!state.interaction)
        return;
    std::string name;
    // By index: the list does not change while it is read.
    for (size_t r = 0; r < state.interaction->raw_lines.size(); ++r) {
        const std::string &line = state.interaction->raw_lines[r];
        const int32_t length = static_cast<int32_t>(std::min<size_t>(line.size(), INT32_MAX));
        int32_t i = 0;
        while (i < length) {
            if (line[static_cast<size_t>(i)] != '[') {
                ++i;
                continue;
            }
            int32_t position = i;
            if (token_read_next_field(name, line, position, ':'))
                interaction_parse_one_token(state, name, position, line, allow_generated);
            // Resume after what the token used; never step backwards.
            i = position > i ? position + 1 : i + 1;
        }
    }
}

void interaction_read_raws(const std::vector<std::string> &lines, bool allow_generated) {
    interaction_parse_statest state;
    auto &store = world.raws.interactions;
    std::string name, text;
    for (size_t li = 1; li < lines.size(); ++li) {
        const std::string &line = lines[li];
        const int32_t length = static_cast<int32_t>(std::min<size_t>(line.size(), INT32_MAX));
        int32_t i = 0;
        while (i < length) {
            if (line[static_cast<size_t>(i)] != '[') {
                ++i;
                continue;
            }
            int32_t position = i;
            if (!token_read_next_field(name, line, position, ':')) {
                i = position > i ? position + 1 : i + 1;
                continue;
            }
            if (name == std::string_view("INTERACTION")) {
                interaction_read_token(state, allow_generated);
                // Whatever happens now, the open interaction is done: its
                // lines must not be parsed a second time.
                interaction_parse_reset(state, nullptr);
                std::string id;
                if (!token_read_own_field(id, line, position)) {
                    raw_log_header_without_id(name, li);
                } else if (raw_list_index_from_front(store, id) >= 0) {
                    // Interactions are found from the first: a repeat is refused
                    // and its tokens skipped up to the next header.
                    raw_errorlog("Duplicate Object: interaction " + id, li);
                } else {
                    interactionst *made = interactionst::construct();
                    made->token = std::move(id);
                    interaction_parse_reset(state, made);
                }
            } else if (state.interaction) {
                position = i;
                token_read_bracketed(text, line, position);
                state.interaction->raw_lines.push_back(text);
            }
            i = position > i ? position + 1 : i + 1;
        }
    }
    interaction_read_token(state, allow_generated);
    interaction_parse_reset(state, nullptr);
}

void interaction_finalize(int32_t i, const std::string &raw_folder) {
    auto &store = world.raws.interactions;
    if (i < 0 || static_cast<size_t>(i) >= store.size())
        return;
    interactionst &interaction = *store[static_cast<size_t>(i)];
    errorlog_pending_header = "*** Error(s) finalizing the interaction " + interaction.token;
    interaction.index = i;
    for (const auto &source : interaction.sources)
        source->finalize_raws(i, raw_folder);
    for (const auto &target : interaction.targets)
        target->finalize_raws(i);
    for (const auto &effect : interaction.effects)
        effect->link_targets(i);
    errorlog_pending_header.clear();
}

void interaction_finalize_range(int32_t first, int32_t end, const std::string &raw_folder) {
    for (int32_t i = std::max(first, 0); i < end && static_cast<size_t>(i) < world.raws.interactions.size(); ++i)
        interaction_finalize(i, raw_folder);
}

void interaction_register_syndromes(world_material_tablesst &tables, int32_t first, int32_t end) {
    auto &store = world.raws.interactions;
    for (int32_t i = std::max(first, 0); i < end && static_cast<size_t>(i) < store.size(); ++i)
        for (const auto &effect : store[static_cast<size_t>(i)]->effects)
            effect->register_syndromes(tables, world.raws.creatures);
}

void interaction_register_syndromes(int32_t first, int32_t end) {
    interaction_register_syndromes(world.raws.material_tables, first, end);
}

void interaction_register_syndromes() {
    interaction_register_syndromes(0,
                                   static_cast<int32_t>(std::min<size_t>(world.raws.interactions.size(), INT32_MAX)));
}

void interaction_collect_generated_raws(std::vector<raw_layert> &out) {
    for (const auto &interaction : world.raws.interactions) {
        if (!flagarray_is_set(interaction->flags, interaction_flag_generated))
            continue;
        raw_layert layer;
        layer.reserve(interaction->raw_lines.size() + 3);
        layer.emplace_back("interaction_layer");
        layer.emplace_back("[OBJECT:INTERACTION]");
        layer.push_back("[INTERACTION:" + interaction->token + "]");
        layer.insert(layer.end(), interaction->raw_lines.begin(), interaction->raw_lines.end());
        out.push_back(std::move(layer));
    }
}

const std::string &raw_token(const interactionst &interaction) {
    return interaction.token;
}
