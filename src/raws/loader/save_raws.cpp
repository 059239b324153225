#include "raws/loader/save_raws.h"

#include <algorithm>
#include <string_view>
#include <functional>
#include <unordered_map>

#include "buildings/building_def.h"
#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/save_helpers.h"
#include "core/vector_helpers.h"
#include "history/entity_raw.h"
#include "items/defs/itemdef.h"
#include "jobs/reaction_raw.h"
#include "platform/tile_pages.h"
#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/creature_variation.h"
#include "raws/creatures/creature_finalize.h"
#include "raws/creatures/creature_writer.h"
#include "raws/creatures/descriptor.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "raws/loader/raw_finalizers.h"
#include "raws/loader/raw_loader.h"
#include "raws/loader/raw_lookups.h"
#include "raws/materials/material_template.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace {

using save_raws_token_field = std::vector<std::string> save_raw_tablest::*;

struct save_raws_token_fieldst {
    raw_kind kind;
    save_raws_token_field field;
};

// The token lists in the order they stand in the table and the file.
constexpr std::array<save_raws_token_fieldst, save_raw_token_list_count> save_raws_token_fields = {{
    {raw_kind::inorganic, &save_raw_tablest::inorganic_tokens},
    {raw_kind::plant, &save_raw_tablest::plant_tokens},
    {raw_kind::creaturebody, &save_raw_tablest::creature_body_tokens},
    {raw_kind::creaturebodygloss, &save_raw_tablest::creature_body_gloss_tokens},
    {raw_kind::creature, &save_raw_tablest::creature_tokens},
    {raw_kind::item, &save_raw_tablest::item_tokens},
    {raw_kind::building, &save_raw_tablest::building_tokens},
    {raw_kind::entity, &save_raw_tablest::entity_tokens},
    {raw_kind::word, &save_raw_tablest::word_tokens},
    {raw_kind::symbol, &save_raw_tablest::symbol_tokens},
    {raw_kind::translation, &save_raw_tablest::translation_tokens},
    {raw_kind::color, &save_raw_tablest::color_tokens},
    {raw_kind::shape, &save_raw_tablest::shape_tokens},
    {raw_kind::color_pattern, &save_raw_tablest::color_pattern_tokens},
    {raw_kind::reaction, &save_raw_tablest::reaction_tokens},
    {raw_kind::material_template, &save_raw_tablest::material_template_tokens},
    {raw_kind::tissue_template, &save_raw_tablest::tissue_template_tokens},
    {raw_kind::body_detail_plan, &save_raw_tablest::body_detail_plan_tokens},
    {raw_kind::creature_variation, &save_raw_tablest::creature_variation_tokens},
    {raw_kind::interaction, &save_raw_tablest::interaction_tokens},
}};

// The order duplicates are dropped in (building between body detail plans
// and creature variations, not at its field's place).
constexpr std::array<raw_kind, save_raw_token_list_count> save_raws_duplicate_order = {
    raw_kind::inorganic,        raw_kind::plant,           raw_kind::creaturebody,     raw_kind::creaturebodygloss,
    raw_kind::creature,         raw_kind::item,            raw_kind::entity,           raw_kind::word,
    raw_kind::symbol,           raw_kind::translation,     raw_kind::color,            raw_kind::shape,
    raw_kind::color_pattern,    raw_kind::reaction,        raw_kind::material_template, raw_kind::tissue_template,
    raw_kind::body_detail_plan, raw_kind::building,        raw_kind::creature_variation, raw_kind::interaction,
};

// The layer lists in file order, with the kind named when a line is too long.
struct save_raws_layer_fieldst {
    const char *kind;
    std::vector<raw_layert> save_raw_tablest::*field;
};
constexpr std::array<save_raws_layer_fieldst, save_raw_layer_list_count> save_raws_layer_fields = {{
    {"inorganic", &save_raw_tablest::inorganic_layers},
    {"plant", &save_raw_tablest::plant_layers},
    {"item", &save_raw_tablest::item_layers},
    {"creature", &save_raw_tablest::creature_layers},
    {"entity", &save_raw_tablest::entity_layers},
    {"reaction", &save_raw_tablest::reaction_layers},
    {"interaction", &save_raw_tablest::interaction_layers},
    {"language", &save_raw_tablest::language_layers},
}};

constexpr size_t save_raws_layer_reaction = 5;
constexpr size_t save_raws_layer_language = 7;

// Long texts are quoted only this far in the error log.
constexpr size_t save_raws_quote_length = 80;

std::string save_raws_quote(const std::string &text) {
    if (text.size() <= save_raws_quote_length)
        return text;
    return text.substr(0, save_raws_quote_length) + "...";
}

// The token of a layer's object header "[KIND:token]".
std::string save_raws_layer_token(const raw_layert &layer) {
    if (layer.size() < 3)
        return "";
    const std::string &header = layer[2];
    const size_t colon = header.find(':');
    if (colon == std::string::npos)
        return "";
    const size_t close = header.find(']', colon);
    return header.substr(colon + 1, close == std::string::npos ? std::string::npos : close - colon - 1);
}

// The save keeps strings of up to 9,999 bytes; longer ones arrive empty.
bool save_raws_too_long(const std::string &text) {
    return text.size() > static_cast<size_t>(compressed_file_max_string_length);
}

void save_raws_log_long_layer_lines(const std::vector<raw_layert> &layers, const char *kind) {
    for (const raw_layert &layer : layers) {
        for (const std::string &line : layer) {
            if (save_raws_too_long(line))
                errorlog_string(std::string("Raw line too long to save, saved empty: ") + kind + " " +
                                save_raws_quote(save_raws_layer_token(layer)));
        }
    }
}

template <typename T, typename Generated>
void save_raws_collect_tokens(const raw_listt<T> &list, std::vector<std::string> &out, raw_kind kind,
                              Generated generated) {
    out.reserve(list.size());
    for (const std::unique_ptr<T> &record : list) {
        if (generated(*record))
            continue;
        const std::string &token = raw_token(*record);
        if (save_raws_too_long(token))
            errorlog_string(std::string("Raw token too long to save, saved empty: ") + raw_kind_name(kind) + " " +
                            save_raws_quote(token));
        out.push_back(token);
    }
}
template <typename T, typename Generated>
void save_raws_collect_tokens(const material_owner_listst<T> &list, std::vector<std::string> &out, raw_kind kind,
                              Generated generated) {
    save_raws_collect_tokens(list.items(), out, kind, generated);
}

template <typename T> bool save_raws_never_generated(const T &) {
    return false;
}
template <typename T> bool save_raws_marked_generated(const T &record) {
    return record.generated;
}
// Plants carry the mark as their GENERATED flag.
bool save_raws_marked_generated(const plant_rawst &plant) {
    return plant.has_flag(plant_flag_generated);
}
bool save_raws_marked_generated(const itemdefst &definition) {
    return definition.is_generated();
}
bool save_raws_marked_generated(const interactionst &interaction) {
    return flagarray_is_set(interaction.flags, interaction_flag_generated);
}

// Calls f with the store's list of a kind.
template <typename F> auto save_raws_visit_list(raw_storest &raws, raw_kind kind, F f) {
    switch (kind) {
    case raw_kind::material_template:
        return f(raws.material_templates);
    case raw_kind::inorganic:
        return f(raws.inorganics);
    case raw_kind::plant:
        return f(raws.plants);
    case raw_kind::tissue_template:
        return f(raws.tissue_templates);
    case raw_kind::body_detail_plan:
        return f(raws.body_detail_plans);
    case raw_kind::creaturebody:
        return f(raws.bodies.templates);
    case raw_kind::creaturebodygloss:
        return f(raws.bodies.glosses);
    case raw_kind::creature_variation:
        return f(raws.creature_variations);
    case raw_kind::creature:
        return f(raws.creatures.all);
    case raw_kind::item:
        return f(raws.itemdefs->all);
    case raw_kind::entity:
        return f(raws.entities);
    case raw_kind::word:
        return f(raws.language.words);
    case raw_kind::symbol:
        return f(raws.language.symbols);
    case raw_kind::translation:
        return f(raws.language.translations);
    case raw_kind::color:
        return f(raws.descriptors.colors);
    case raw_kind::shape:
        return f(raws.descriptors.shapes);
    case raw_kind::color_pattern:
        return f(raws.descriptors.patterns);
    case raw_kind::reaction:
        return f(raws.reactions);
    case raw_kind::building:
        return f(raws.building_defs);
    case raw_kind::interaction:
        break;
    }
    return f(raws.interactions);
}

constexpr size_t save_raws_not_found = static_cast<size_t>(-1);

// Token -> position in a list of tokens, for one of each token: the first or
// the last. Open addressing over one flat array, so building and searching it
// touch the tokens and one array only.
class save_raws_token_indext {
public:
    save_raws_token_indext(const std::vector<std::string_view> &keys, bool prefer_last) : keys_(keys) {
        size_t size = 16;
        while (size < keys.size() * 2)
            size *= 2;
        slots_.assign(size, 0);
        mask_ = size - 1;
        for (size_t k = 0; k < keys.size(); ++k) {
            const size_t i = prefer_last ? keys.size() - 1 - k : k;
            size_t slot = std::hash<std::string_view>{}(keys[i]) & mask_;
            while (slots_[slot] != 0 && keys_[slots_[slot] - 1] != keys[i])
                slot = (slot + 1) & mask_;
            if (slots_[slot] == 0)
                slots_[slot] = i + 1;
        }
    }
    size_t find(std::string_view key) const {
        size_t slot = std::hash<std::string_view>{}(key) & mask_;
        while (slots_[slot] != 0) {
            if (keys_[slots_[slot] - 1] == key)
                return slots_[slot] - 1;
            slot = (slot + 1) & mask_;
        }
        return save_raws_not_found;
    }

private:
    const std::vector<std::string_view> &keys_;
    std::vector<size_t> slots_; // position + 1; 0 empty
    size_t mask_ = 0;
};

// Puts the list into the order of tokens: each token's definition (found the
// way the kind's lookup finds it among those not yet taken) is taken out in
// turn, every definition left over is deleted. False with the token when one
// is missing; the list is then left as it was.
template <typename T>
bool save_raws_rebuild_list(raw_listt<T> &list, const std::vector<std::string> &tokens, bool from_back,
                            std::string &missing) {
    // The records' tokens are read once, into one place.
    std::vector<std::string> ids;
    ids.reserve(list.size());
    for (const std::unique_ptr<T> &record : list)
        ids.push_back(raw_token(*record));
    const std::vector<std::string_view> views(ids.begin(), ids.end());
    const save_raws_token_indext index(views, from_back);
    std::vector<size_t> order;
    order.reserve(tokens.size());
    std::vector<bool> taken(list.size(), false);
    for (const std::string &token : tokens) {
        size_t at = index.find(token);
        if (at != save_raws_not_found && taken[at]) {
            // A token the table names twice: the next definition with it.
            at = save_raws_not_found;
            for (size_t k = 0; k < ids.size(); ++k) {
                const size_t i = from_back ? ids.size() - 1 - k : k;
                if (!taken[i] && ids[i] == token) {
                    at = i;
                    break;
                }
            }
        }
        if (at == save_raws_not_found) {
            missing = token;
            return false;
        }
        taken[at] = true;
        order.push_back(at);
    }
    raw_listt<T> kept;
    kept.reserve(order.size());
    for (size_t i : order)
        kept.push_back(std::move(list[i]));
    list = std::move(kept);
    return true;
}
template <typename T>
bool save_raws_rebuild_list(material_owner_listst<T> &list, const std::vector<std::string> &tokens, bool from_back,
                            std::string &missing) {
    return list.edit([&](raw_listt<T> &items) { return save_raws_rebuild_list(items, tokens, from_back, missing); });
}

// The box text of a missing definition and whether it ends with the token.
struct save_raws_missing_textst {
    raw_kind kind;
    const char *text;
    bool names_token;
};
constexpr std::array<save_raws_missing_textst, raw_kind_count> save_raws_missing_texts = {{
    {raw_kind::material_template, "Missing Material Template: ", true},
    {raw_kind::inorganic, "Missing Inorganic Gloss: ", true},
    {raw_kind::plant, "Missing Plant Gloss: ", true},
    {raw_kind::tissue_template, "Missing Tissue Template: ", true},
    {raw_kind::item, "Missing Item Definition: ", true},
    {raw_kind::building, "Missing Building Definition: ", true},
    {raw_kind::body_detail_plan, "Missing Body Detail Plan: ", true},
    {raw_kind::creaturebody, "Missing Creature Body Definition: ", true},
    {raw_kind::creaturebodygloss, "Missing Creature Body Gloss Definition", false},
    {raw_kind::creature_variation, "Missing Creature Variation: ", true},
    {raw_kind::creature, "Missing Creature Definition: ", true},
    {raw_kind::entity, "Missing Entity Definition", false},
    {raw_kind::word, "Missing Word Definition", false},
    {raw_kind::symbol, "Missing Symbol Definition", false},
    {raw_kind::translation, "Missing Translation Definition", false},
    {raw_kind::color, "Missing Color Definition", false},
    {raw_kind::shape, "Missing Shape Definition", false},
    {raw_kind::color_pattern, "Missing Color Pattern Definition", false},
    {raw_kind::reaction, "Missing Reaction Definition", false},
    {raw_kind::interaction, "Missing Interaction Definition: ", true},
}};

const save_raws_missing_textst &save_raws_missing_text(raw_kind kind) {
    for (const save_raws_missing_textst &message : save_raws_missing_texts)
        if (message.kind == kind)
            return message;
    return save_raws_missing_texts.back();
}

// The lists each of stages 1 to 15 rebuilds, in order.
const std::vector<raw_kind> &save_raws_stage_kinds(int32_t stage) {
    static const std::vector<std::vector<raw_kind>> kinds = {
        {raw_kind::material_template},
        {raw_kind::inorganic},
        {raw_kind::plant},
        {raw_kind::tissue_template},
        {raw_kind::item},
        {raw_kind::building},
        {raw_kind::body_detail_plan},
        {raw_kind::creaturebody, raw_kind::creaturebodygloss},
        {raw_kind::creature_variation},
        {raw_kind::creature},
        {raw_kind::entity},
        {raw_kind::word, raw_kind::symbol, raw_kind::translation},
        {raw_kind::color, raw_kind::shape, raw_kind::color_pattern},
        {raw_kind::reaction},
        {raw_kind::interaction},
    };
    return kinds[static_cast<size_t>(stage - 1)];
}

// The error log gets the line first (so it survives the end of the program),
// then the fatal box.
void save_raws_fatal(const std::string &log_line, const std::string &box_text) {
    errorlog_string(log_line);
    const raw_fatal_error_handler handler = set_raw_fatal_error_handler(nullptr);
    set_raw_fatal_error_handler(handler);
    handler(box_text);
}


// One of stages 1 to 15; false when it stopped fatally.
bool save_raws_rebuild_stage(int32_t stage, save_raw_tablest &table) {
    raw_storest &raws = world.raws;
    for (raw_kind kind : save_raws_stage_kinds(stage)) {
        const std::vector<std::string> &tokens = table.tokens(kind);
        const bool from_back = raw_kind_found_from_back(kind);
        std::string missing;
        const bool complete = save_raws_visit_list(
            raws, kind, [&](auto &list) { return save_raws_rebuild_list(list, tokens, from_back, missing); });
        if (!complete) {
            const save_raws_missing_textst &message = save_raws_missing_text(kind);
            std::string box = message.text;
            std::string line;
            if (message.names_token) {
                box += missing;
                line = box;
            } else {
                line = box + ": " + missing;
            }
            save_raws_fatal(line, box);
            return false;
        }
        if (kind == raw_kind::creature) {
            // Rebuilt by creature finalisation; its pointers may name deleted creatures.
            raws.creatures.alphabetical.clear();
        }
        if (kind == raw_kind::plant) {
            // Rebuilt by plant finalisation; the kind lists may name deleted plants.
            for (auto *kind_list : {&raws.shrub_raws, &raws.tree_raws, &raws.grass_raws})
                kind_list->clear();
            for (auto *index_list : {&raws.shrub_raw_indices, &raws.tree_raw_indices, &raws.grass_raw_indices})
                index_list->clear();
        }
        if (kind == raw_kind::item)
            raws.itemdefs->rebuild_kind_lists(); // subtypes are positions within the kind again
        // Stand-in: building definitions take ids and enter their type's list
        // again once they carry ids and the store keeps lists by type.
        const int32_t saved = table.saved_counts[static_cast<size_t>(kind)];
        const size_t rebuilt = save_raws_visit_list(raws, kind, [](auto &list) { return list.size(); });
        if (saved >= 0 && rebuilt < static_cast<size_t>(saved)) {
            const std::string text = std::string("Raw list shorter than saved: ") + raw_kind_name(kind) + " " +
                                     std::to_string(rebuilt) + " of " + std::to_string(saved);
            save_raws_fatal(text, text);
            return false;
        }
    }
    return true;
}

int32_t save_raws_size(size_t n) {
    return static_cast<int32_t>(std::min<size_t>(n, INT32_MAX));
}

void save_raws_finalize_stage(int32_t stage, const std::string &root) {
    raw_storest &raws = world.raws;
    switch (stage) {
    case 16:
        language_finish_stage();
        break;
    case 17:
        descriptors_finalize();
        break;
    case 18:
        material_template_finalize();
        break;
    case 19:
        inorganic_raws_finalize_range(0, save_raws_size(raws.inorganics.size()));
        break;
    case 20:
        plant_raws_finalize_range(0, save_raws_size(raws.plants.size()));
        break;
    case 21:
        tissue_templates_finalize();
        break;
    case 22:
        itemdef_finalize_range(0, save_raws_size(raws.itemdefs->all.size()));
        break;
    case 23:
        building_defs_finalize();
        break;
    case 26:
        creature_raws_finalize_range(raws.creatures, 0, save_raws_size(raws.creatures.all.size()));
        break;
    case 27:
        entity_raws_finalize_range(0, save_raws_size(raws.entities.size()));
        break;
    case 28:
        reaction_finalize_range(raws.reactions, 0, save_raws_size(raws.reactions.size()));
        break;
    case 29:
        interaction_finalize_range(0, save_raws_size(raws.interactions.size()), root);
        break;
    case 30:
        world_materials_finish();
        break;
    default: // 24 and 25
        break;
    }
}

// Each layer is handed over as its own line list, like a file.
template <typename Parse> void save_raws_parse_layers(const std::vector<raw_layert> &layers, Parse parse) {
    for (const raw_layert &layer : layers) {
        const std::vector<std::string> lines = layer;
        parse(lines);
    }
}

void save_raws_parse_stage(int32_t stage, const save_raw_tablest &table) {
    raw_storest &raws = world.raws;
    switch (stage) {
    case 31:
        save_raws_parse_layers(table.language_layers,
                               [](const std::vector<std::string> &lines) { language_parse_object(lines, true); });
        save_raws_parse_layers(table.inorganic_layers,
                               [](const std::vector<std::string> &lines) { inorganic_parse_object(lines, true); });
        break;
    case 32:
        save_raws_parse_layers(table.plant_layers,
                               [](const std::vector<std::string> &lines) { plant_parse_object(lines, true); });
        break;
    case 33:
        save_raws_parse_layers(table.item_layers,
                               [](const std::vector<std::string> &lines) { itemdef_read_raws(lines, true); });
        break;
    case 34:
        save_raws_parse_layers(table.creature_layers, [&](const std::vector<std::string> &lines) {
            creature_parse_object(lines, true, raws.creatures);
        });
        break;
    case 35:
        save_raws_parse_layers(table.entity_layers,
                               [](const std::vector<std::string> &lines) { entity_raw_read(lines, true); });
        break;
    case 36:
        save_raws_parse_layers(table.reaction_layers, [&](const std::vector<std::string> &lines) {
            reaction_read_object(raws.reactions, lines, true);
        });
        break;
    default: // 37
        save_raws_parse_layers(table.interaction_layers,
                               [](const std::vector<std::string> &lines) { interaction_read_raws(lines, true); });
        break;
    }
}

// A range a batch can have made: inside its list and not backwards. The
// reactions of a save older than the reaction layers have -1 and -1.
bool save_raws_range_valid(int32_t first, int32_t end, size_t list_size, bool may_be_absent) {
    if (may_be_absent && first == -1 && end == -1)
        return true;
    return first >= 0 && first <= end && static_cast<size_t>(end) <= list_size;
}

bool save_raws_record_valid(const raw_generation_recordst &r, const raw_storest &raws) {
    return save_raws_range_valid(r.inorganics_first, r.inorganics_end, raws.inorganics.size(), false) &&
           save_raws_range_valid(r.plants_first, r.plants_end, raws.plants.size(), false) &&
           save_raws_range_valid(r.itemdefs_first, r.itemdefs_end, raws.itemdefs->all.size(), false) &&
           save_raws_range_valid(r.creatures_first, r.creatures_end, raws.creatures.all.size(), false) &&
           save_raws_range_valid(r.entities_first, r.entities_end, raws.entities.size(), false) &&
           save_raws_range_valid(r.reactions_first, r.reactions_end, raws.reactions.size(), true) &&
           save_raws_range_valid(r.interactions_first, r.interactions_end, raws.interactions.size(), false) &&
           save_raws_range_valid(r.translations_first, r.translations_end, raws.language.translations.size(), false);
}

// Before the lists are known: every range must at least run forwards.
bool save_raws_record_well_formed(const raw_generation_recordst &r) {
    constexpr size_t any_size = static_cast<size_t>(INT32_MAX);
    return save_raws_range_valid(r.inorganics_first, r.inorganics_end, any_size, false) &&
           save_raws_range_valid(r.plants_first, r.plants_end, any_size, false) &&
           save_raws_range_valid(r.itemdefs_first, r.itemdefs_end, any_size, false) &&
           save_raws_range_valid(r.creatures_first, r.creatures_end, any_size, false) &&
           save_raws_range_valid(r.entities_first, r.entities_end, any_size, false) &&
           save_raws_range_valid(r.reactions_first, r.reactions_end, any_size, true) &&
           save_raws_range_valid(r.interactions_first, r.interactions_end, any_size, false) &&
           save_raws_range_valid(r.translations_first, r.translations_end, any_size, false);
}

void save_raws_finish_batches(save_raw_tablest &table, const std::string &root) {
    for (const std::unique_ptr<raw_generation_recordst> &record : table.generation_records) {
        // A range outside its list would finish definitions of another batch,
        // or none that exist.
        if (!save_raws_record_valid(*record, world.raws)) {
            report_compressed_file_damage();
            continue;
        }
        raws_finalize_generated_ranges(*record, root);
    }
    world.generation_records = std::move(table.generation_records);
    table.generation_records.clear();
}

bool save_raws_write_record(compressed_filest &file, const raw_generation_recordst &r) {
    const int32_t values[16] = {r.inorganics_first,   r.inorganics_end, r.plants_first,   r.plants_end,
                                r.itemdefs_first,     r.itemdefs_end,   r.creatures_first, r.creatures_end,
                                r.entities_first,     r.entities_end,   r.reactions_first, r.reactions_end,
                                r.interactions_first, r.interactions_end, r.translations_first, r.translations_end};
    for (int32_t v : values)
        if (!file.write_int32(v))
            return false;
    return true;
}

bool save_raws_read_record(compressed_filest &file, raw_generation_recordst &r, int32_t version) {
    int32_t *const before[10] = {&r.inorganics_first, &r.inorganics_end, &r.plants_first,  &r.plants_end,
                                 &r.itemdefs_first,   &r.itemdefs_end,   &r.creatures_first, &r.creatures_end,
                                 &r.entities_first,   &r.entities_end};
    for (int32_t *v : before)
        if (!file.read_int32(*v))
            return false;
    if (version >= save_version_reaction_layers) {
        if (!file.read_int32(r.reactions_first) || !file.read_int32(r.reactions_end))
            return false;
    } else {
        r.reactions_first = -1;
        r.reactions_end = -1;
    }
    int32_t *const after[4] = {&r.interactions_first, &r.interactions_end, &r.translations_first,
                               &r.translations_end};
    for (int32_t *v : after)
        if (!file.read_int32(*v))
            return false;
    return true;
}

bool save_raws_read_layers(compressed_filest &file, std::vector<raw_layert> &layers) {
    layers.clear();
    int32_t count = 0;
    // Every layer takes at least its own line count.
    if (!file_read_count(file, count, 4))
        return false;
    layers.reserve(std::min<size_t>(static_cast<size_t>(count), 4096));
    for (int32_t i = 0; i < count; ++i) {
        layers.emplace_back();
        if (!file_read_vector_strings(layers.back(), file))
            return false;
    }
    return true;
}

} // namespace

save_raw_tablest::save_raw_tablest() {
    saved_counts.fill(-1);
}
save_raw_tablest::~save_raw_tablest() = default;

const std::array<raw_kind, save_raw_token_list_count> &save_raw_token_field_order() {
    static const std::array<raw_kind, save_raw_token_list_count> order = [] {
        std::array<raw_kind, save_raw_token_list_count> kinds{};
        for (size_t i = 0; i < kinds.size(); ++i)
            kinds[i] = save_raws_token_fields[i].kind;
        return kinds;
    }();
    return order;
}

std::vector<std::string> &save_raw_tablest::tokens(raw_kind kind) {
    for (const save_raws_token_fieldst &f : save_raws_token_fields)
        if (f.kind == kind)
            return this->*f.field;
    return interaction_tokens;
}

const std::vector<std::string> &save_raw_tablest::tokens(raw_kind kind) const {
    return const_cast<save_raw_tablest *>(this)->tokens(kind);
}

bool save_raw_tablest::write_save(compressed_filest &file) const {
    for (const save_raws_layer_fieldst &f : save_raws_layer_fields) {
        const std::vector<raw_layert> &layers = this->*f.field;
        if (!file.write_int32(save_raws_size(layers.size())))
            return false;
        for (const raw_layert &layer : layers)
            if (!file_write_vector_strings(layer, file))
                return false;
    }
    for (const save_raws_token_fieldst &f : save_raws_token_fields)
        if (!file_write_vector_strings(this->*f.field, file))
            return false;
    if (!file.write_int32(save_raws_size(generation_records.size())))
        return false;
    for (const std::unique_ptr<raw_generation_recordst> &record : generation_records)
        if (!save_raws_write_record(file, *record))
            return false;
    return true;
}

bool save_raw_tablest::read_save(compressed_filest &file, int32_t version) {
    for (size_t i = 0; i < save_raws_layer_fields.size(); ++i) {
        std::vector<raw_layert> &layers = this->*save_raws_layer_fields[i].field;
        layers.clear();
        if (i == save_raws_layer_reaction && version < save_version_reaction_layers)
            continue;
        if (i == save_raws_layer_language && version < save_version_language_layers)
            continue;
        if (!save_raws_read_layers(file, layers))
            return false;
    }
    saved_counts.fill(-1);
    for (const save_raws_token_fieldst &f : save_raws_token_fields) {
        std::vector<std::string> &tokens = this->*f.field;
        if (!file_read_vector_strings(tokens, file))
            return false;
        saved_counts[static_cast<size_t>(f.kind)] = save_raws_size(tokens.size());
    }
    generation_records.clear();
    int32_t count = 0;
    const int64_t record_bytes = version >= save_version_reaction_layers ? 16 * 4 : 14 * 4;
    if (!file_read_count(file, count, record_bytes))
        return false;
    generation_records.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<raw_generation_recordst>();
        if (!save_raws_read_record(file, *record, version))
            return false;
        if (!save_raws_record_well_formed(*record))
            return file.report_damage();
        generation_records.push_back(std::move(record));
    }
    remove_duplicates();
    return true;
}

void save_raw_tablest::remove_duplicates() {
    for (raw_kind kind : save_raws_duplicate_order)
        report_duplicate_object(tokens(kind), raw_kind_name(kind));
}

void report_duplicate_object(std::vector<std::string> &tokens, const std::string &kind_name) {
    // One pass finds each token's first position; every later position is a
    // repeat. The lines go out from the last entry to the first.
    const std::vector<std::string_view> views(tokens.begin(), tokens.end());
    std::vector<bool> repeat(tokens.size(), false);
    bool any = false;
    {
        const save_raws_token_indext first(views, false);
        for (size_t i = tokens.size(); i-- > 0;) {
            if (first.find(views[i]) != i) {
                repeat[i] = true;
                any = true;
            }
        }
    }
    if (!any)
        return;
    for (size_t i = tokens.size(); i-- > 0;)
        if (repeat[i])
            errorlog_string("Duplicate Object: " + kind_name + " " + tokens[i]);
    size_t kept = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (repeat[i])
            continue;
        if (kept != i)
            tokens[kept] = std::move(tokens[i]);
        ++kept;
    }
    tokens.resize(kept);
}

void worldst::collect_raw_tokens(save_raw_tablest &table) const {
    for (const std::unique_ptr<raw_generation_recordst> &record : generation_records)
        table.generation_records.push_back(std::make_unique<raw_generation_recordst>(*record));

    write_generated_inorganics(raws.inorganics, table.inorganic_layers);
    write_generated_plants(raws.plants, table.plant_layers);
    itemdef_write_layer(*raws.itemdefs, table.item_layers);
    creature_raws_write_layer(raws.creatures, table.creature_layers);
    entity_layer_write(raws.entities, table.entity_layers);
    reaction_write_raws(raws.reactions, table.reaction_layers);
    interaction_collect_generated_raws(table.interaction_layers);
    language_write_layer(table.language_layers);
    for (const save_raws_layer_fieldst &f : save_raws_layer_fields)
        save_raws_log_long_layer_lines(table.*f.field, f.kind);

    const auto marked = [](const auto &record) { return save_raws_marked_generated(record); };
    const auto never = [](const auto &record) { return save_raws_never_generated(record); };
    save_raws_collect_tokens(raws.inorganics, table.inorganic_tokens, raw_kind::inorganic,
                             [](const inorganic_rawst &i) { return flagarray_is_set(i.flags, inorganic_flag_generated); });
    save_raws_collect_tokens(raws.plants, table.plant_tokens, raw_kind::plant, marked);
    save_raws_collect_tokens(raws.material_templates, table.material_template_tokens, raw_kind::material_template,
                             never);
    save_raws_collect_tokens(raws.tissue_templates, table.tissue_template_tokens, raw_kind::tissue_template, never);
    save_raws_collect_tokens(raws.body_detail_plans, table.body_detail_plan_tokens, raw_kind::body_detail_plan,
                             never);
    save_raws_collect_tokens(raws.creature_variations, table.creature_variation_tokens,
                             raw_kind::creature_variation, never);
    save_raws_collect_tokens(raws.bodies.templates, table.creature_body_tokens, raw_kind::creaturebody, never);
    save_raws_collect_tokens(raws.bodies.glosses, table.creature_body_gloss_tokens, raw_kind::creaturebodygloss,
                             never);
    save_raws_collect_tokens(raws.creatures.all, table.creature_tokens, raw_kind::creature,
                             [](const creature_rawst &c) { return flagarray_is_set(c.flags, creature_flag_generated); });
    save_raws_collect_tokens(raws.itemdefs->all, table.item_tokens, raw_kind::item, marked);
    save_raws_collect_tokens(raws.building_defs, table.building_tokens, raw_kind::building, never);
    save_raws_collect_tokens(raws.entities, table.entity_tokens, raw_kind::entity, marked);
    save_raws_collect_tokens(raws.language.words, table.word_tokens, raw_kind::word,
                             [](const word_defst &w) { return (w.flags & WORD_GENERATED) != 0; });
    save_raws_collect_tokens(raws.language.symbols, table.symbol_tokens, raw_kind::symbol,
                             [](const symbol_defst &s) { return (s.flags & LANGUAGE_ENTRY_GENERATED) != 0; });
    save_raws_collect_tokens(
        raws.language.translations, table.translation_tokens, raw_kind::translation,
        [](const translation_defst &t) { return (t.flags & LANGUAGE_ENTRY_GENERATED) != 0; });
    save_raws_collect_tokens(raws.descriptors.colors, table.color_tokens, raw_kind::color, never);
    save_raws_collect_tokens(raws.descriptors.shapes, table.shape_tokens, raw_kind::shape, never);
    save_raws_collect_tokens(raws.descriptors.patterns, table.color_pattern_tokens, raw_kind::color_pattern, never);
    save_raws_collect_tokens(raws.reactions, table.reaction_tokens, raw_kind::reaction, marked);
    save_raws_collect_tokens(raws.interactions, table.interaction_tokens, raw_kind::interaction, marked);
}

void worldst::check_save_raws(save_raw_tablest &table) {
    if (save_raws_stage < 0 || save_raws_stage >= save_raws_stage_done)
        return;
    const std::string root = "data/save/" + save_folder + "/raw/";
    const int32_t stage = save_raws_stage;
    if (stage == 0) {
        load_raw_files(root);
        if (raw_load_stage != raw_load_stage_done)
            return;
        // A load that ended without listing a single group was stopped by a
        // missing text file (only a test's fatal handler comes back).
        if (raw_load_lists_done == 0) {
            save_raws_stage = save_raws_stage_done;
            return;
        }
    } else if (stage <= 15) {
        if (!save_raws_rebuild_stage(stage, table)) {
            // Only a test's fatal handler comes back: nothing more is done.
            save_raws_stage = save_raws_stage_done;
            return;
        }
    } else if (stage <= 30) {
        save_raws_finalize_stage(stage, root);
    } else if (stage <= 37) {
        save_raws_parse_stage(stage, table);
    } else if (stage == 38) {
        save_raws_finish_batches(table, root);
    } else if (stage == 39) {
        load_book_text_objects(book_text_object_ids, root);
    } else {
        graphics_raws_load(root);
    }
    ++save_raws_steps_done;
    save_raws_stage = stage + 1;
}
