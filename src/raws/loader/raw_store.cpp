#include "raws/loader/raw_store.h"

#include "buildings/building_def.h"
#include "history/entity_raw.h"
#include "items/defs/itemdef.h"
#include "jobs/reaction_raw.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/creature_variation.h"
#include "raws/creatures/descriptor.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "raws/materials/material_template.h"
#include "raws/plants/plant_raw.h"
#include "raws/loader/raw_lookups.h"

raw_storest::raw_storest() : itemdefs(std::make_unique<itemdef_registryst>()) {}
raw_storest::~raw_storest() = default;

void raw_storest::clear() {
    // The syndrome and effect lists borrow from the definitions deleted below.
    material_tables.syndrome_table = world_syndrome_tablest{};
    for (size_t c = 0; c < material_tables.category_types.size(); ++c) {
        material_tables.category_types[c].clear();
        material_tables.category_indices[c].clear();
        material_tables.category_marks[c].clear();
    }
    material_tables.builtin_materials.clear();
    material_tables.lookup = material_lookup_tablest{};
    interactions.clear();
    building_def_workshops.clear();
    building_def_furnaces.clear();
    building_defs.clear();
    reaction_categories.clear();
    reactions.clear();
    descriptors.patterns.clear();
    descriptors.shapes.clear();
    descriptors.colors.clear();
    language.secondary_word_selectors.clear();
    language.primary_word_selectors.clear();
    language.translations.clear();
    language.symbols.clear();
    language.words.clear();
    entities.clear();
    itemdefs = std::make_unique<itemdef_registryst>();
    creatures.alphabetical.clear();
    creatures.all.clear();
    creature_variations.clear();
    bodies.glosses.clear();
    bodies.templates.clear();
    body_detail_plans.clear();
    tissue_templates.clear();
    grass_raw_indices.clear();
    grass_raws.clear();
    tree_raw_indices.clear();
    tree_raws.clear();
    shrub_raw_indices.clear();
    shrub_raws.clear();
    plants.clear();
    low_value_inorganic_raws.clear();
    inorganics.clear();
    material_templates.clear();
}

const std::string &raw_token(const creature_rawst &creature) {
    return creature.creature_id;
}

const char *raw_kind_name(raw_kind kind) {
    static const char *const names[raw_kind_count] = {
        "material_template", "inorganic", "plant",       "tissue_template", "body_detail_plan", "creaturebody",
        "creaturebodygloss", "creature_variation",        "creature",        "item",            "entity",
        "word",              "symbol",    "translation", "color",           "shape",            "color_pattern",
        "reaction",          "building",  "interaction"};
    const auto n = static_cast<int32_t>(kind);
    return n >= 0 && n < raw_kind_count ? names[n] : "";
}

bool raw_kind_found_from_back(raw_kind kind) {
    switch (kind) {
    case raw_kind::entity:
    case raw_kind::word:
    case raw_kind::symbol:
    case raw_kind::translation:
    case raw_kind::shape:
    case raw_kind::color_pattern:
    case raw_kind::reaction:
    case raw_kind::interaction:
        return false;
    default:
        return true;
    }
}

int32_t raw_storest::index_by_token(raw_kind kind, const std::string &token) const {
    switch (kind) {
    case raw_kind::material_template:
        return raw_list_index_from_back(material_templates, token);
    case raw_kind::inorganic:
        return raw_list_index_from_back(inorganics, token);
    case raw_kind::plant:
        return static_cast<int16_t>(raw_list_index_from_back(plants, token));
    case raw_kind::tissue_template:
        return raw_list_index_from_back(tissue_templates, token);
    case raw_kind::body_detail_plan:
        return raw_list_index_from_back(body_detail_plans, token);
    case raw_kind::creaturebody:
        return raw_list_index_from_back(bodies.templates, token);
    case raw_kind::creaturebodygloss:
        return raw_list_index_from_back(bodies.glosses, token);
    case raw_kind::creature_variation:
        return raw_list_index_from_back(creature_variations, token);
    case raw_kind::creature:
        return static_cast<int16_t>(raw_list_index_from_back(creatures.all, token));
    case raw_kind::item:
        return raw_list_index_from_back(itemdefs->all, token);
    case raw_kind::entity:
        return raw_list_index_from_front(entities, token);
    case raw_kind::word:
        return raw_list_index_from_front(language.words, token);
    case raw_kind::symbol:
        return raw_list_index_from_front(language.symbols, token);
    case raw_kind::translation:
        return raw_list_index_from_front(language.translations, token);
    case raw_kind::color:
        return static_cast<int16_t>(raw_list_index_from_back(descriptors.colors, token));
    case raw_kind::shape:
        return raw_list_index_from_front(descriptors.shapes, token);
    case raw_kind::color_pattern:
        return raw_list_index_from_front(descriptors.patterns, token);
    case raw_kind::reaction:
        return raw_list_index_from_front(reactions, token);
    case raw_kind::building:
        return raw_list_index_from_back(building_defs, token);
    case raw_kind::interaction:
        return raw_list_index_from_front(interactions, token);
    }
    return -1;
}
