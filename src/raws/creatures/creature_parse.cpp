#include "raws/creatures/creature_parse.h"

#include <algorithm>

#include "core/string_helpers.h"
#include "raws/creatures/creature_variation.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_lookups.h"
#include "world/world.h"

namespace {
// A repeated creature token replaces the earlier definition at its index, as
// the other kinds found from the back do (the creature's token member is
// creature_id, so the shared store helper cannot read it).
creature_rawst *creature_parse_add_to_store(creature_raw_listst &store, std::unique_ptr<creature_rawst> creature,
                                            size_t line_index) {
    const int32_t earlier = creature_raws_find_by_token(store, creature->creature_id);
    if (earlier < 0) {
        store.all.push_back(std::move(creature));
        return store.all.back().get();
    }
    raw_errorlog("Duplicate Object: creature " + creature->creature_id, line_index);
    creature_rawst *replaced = store.all[static_cast<size_t>(earlier)].get();
    std::replace(store.alphabetical.begin(), store.alphabetical.end(), replaced, creature.get());
    store.all[static_cast<size_t>(earlier)] = std::move(creature);
    return store.all[static_cast<size_t>(earlier)].get();
}

// Puts one collected token at the insertion index (appended past the end).
void creature_parse_insert_token(creature_rawst &creature, int32_t &insertion, std::string token, size_t line_index) {
    const size_t at = std::min(static_cast<size_t>(std::max(insertion, 0)), creature.raws.size());
    creature.raws.insert(creature.raws.begin() + static_cast<std::ptrdiff_t>(at), std::move(token));
    creature.raw_line_indices.insert(creature.raw_line_indices.begin() + static_cast<std::ptrdiff_t>(at), line_index);
    ++insertion;
}

struct creature_parse_statest {
    creature_parse_contextst context;
    creature_variationst own_variation; // the edit tokens written inside the creature
    cv_convert_tagst *own_conversion = nullptr;
    int32_t insertion = 0;
};

// Handles one token of the current creature (name already read, position after
// it). Returns where the scan goes on.
int32_t creature_parse_collect_token(creature_parse_statest &state, const std::string &name, const std::string &line,
                                     int32_t bracket, int32_t position, size_t line_index,
                                     const std::vector<std::unique_ptr<creature_variationst>> &variations,
                                     const creature_raw_listst &store) {
    creature_rawst &creature = *state.context.creature;
    std::string field;
    if (name == "COPY_TAGS_FROM") {
        if (token_read_next_field(field, line, position, ':')) {
            int16_t race = -1;
            if (const creature_rawst *source = creature_raws_get_by_token(store, field, race)) {
                creature.raws = source->raws;
                creature.raw_line_indices.assign(creature.raws.size(), line_index);
                state.insertion = static_cast<int32_t>(creature.raws.size());
            } else {
                raw_errorlog(creature.creature_id + ":" + "Unrecognized Creature Copy (Order is important!): " + field,
                             line_index);
            }
        }
        return position + 1;
    }
    if (name == "APPLY_CREATURE_VARIATION") {
        if (token_read_next_field(field, line, position, ':')) {
            std::vector<std::string> args;
            std::string arg;
            const int32_t length = static_cast<int32_t>(line.size());
            while (position < length && line[static_cast<size_t>(position)] != ']' &&
                   token_read_next_field(arg, line, position, ':')) {
                std::replace(arg.begin(), arg.end(), '|', ':');
                args.push_back(arg);
            }
            if (const creature_variationst *variation = raw_list_find(raw_group_of(variations), field))
                creature_variation_convert(*variation, creature.raws, state.insertion, args, &creature.raw_line_indices,
                                           line_index);
            else
                raw_errorlog(creature.creature_id + ":" + "Unrecognized Creature Variation: " + field, line_index);
        }
        return position + 1;
    }
    if (name == "APPLY_CURRENT_CREATURE_VARIATION") {
        creature_variation_convert(state.own_variation, creature.raws, state.insertion, {}, &creature.raw_line_indices,
                                   line_index);
        state.own_variation.clear();
        state.own_conversion = nullptr;
        return position + 1;
    }
    if (creature_variation_parse_tag(state.own_variation, name, position, line, state.own_conversion))
        return position + 1;
    if (name == "GO_TO_START") {
        state.insertion = 0;
        return position + 1;
    }
    if (name == "GO_TO_END") {
        state.insertion = static_cast<int32_t>(creature.raws.size());
        return position + 1;
    }
    if (name == "GO_TO_TAG") {
        if (cv_token_read_rest(field, line, position)) {
            state.insertion = static_cast<int32_t>(creature.raws.size());
            const auto found = std::find_if(creature.raws.begin(), creature.raws.end(), [&](const std::string &token) {
                return token.size() > field.size() && token.compare(1, field.size(), field) == 0;
            });
            if (found != creature.raws.end())
                state.insertion = static_cast<int32_t>(found - creature.raws.begin());
            else
                raw_errorlog(creature.creature_id + ":" + "GO_TO_TAG could not find target, setting to end: " + field,
                             line_index);
        }
        return position + 1;
    }
    int32_t from = bracket;
    if (token_read_bracketed(field, line, from))
        creature_parse_insert_token(creature, state.insertion, field, line_index);
    return bracket + 1;
}
} // namespace

void creature_parse_tokens(creature_parse_contextst &context, bool generated) {
    // Stand-in: keeps the collected list as it is; the creature token parser
    // that builds the creature from raws replaces this.
    (void)context;
    (void)generated;
}

void creature_parse_object(const std::vector<std::string> &lines, bool generated, creature_raw_listst &store,
                           const std::vector<std::unique_ptr<creature_variationst>> &variations) {
    creature_parse_statest state;
    std::string name, id;
    for (size_t l = 1; l < lines.size(); ++l) {
        const std::string &line = lines[l];
        int32_t i = 0;
        while (i < static_cast<int32_t>(line.size())) {
            if (line[static_cast<size_t>(i)] != '[') {
                ++i;
                continue;
            }
            int32_t position = i;
            token_read_next_field(name, line, position, ':');
            if (name == "CREATURE") {
                if (state.context.creature)
                    creature_parse_tokens(state.context, generated);
                state.context.creature = nullptr;
                state.context.reset_for_creature();
                state.own_variation.clear();
                state.own_conversion = nullptr;
                state.insertion = 0;
                if (token_read_next_field(id, line, position, ':')) {
                    auto creature = std::make_unique<creature_rawst>();
                    creature->creature_id = id;
                    state.context.creature = creature_parse_add_to_store(store, std::move(creature), l);
                } else if (raw_lint_line_numbers) {
                    raw_errorlog("CREATURE without an id: its tokens are skipped", l);
                }
                i = position + 1;
            } else if (!state.context.creature || name.empty()) {
                i = position + 1;
            } else {
                i = creature_parse_collect_token(state, name, line, i, position, l, variations, store);
            }
        }
    }
    if (state.context.creature)
        creature_parse_tokens(state.context, generated);
}

void creature_parse_object(const std::vector<std::string> &lines, bool generated, creature_raw_listst &store) {
    creature_parse_object(lines, generated, store, world.raws.creature_variations);
}
