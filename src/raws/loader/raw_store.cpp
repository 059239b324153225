#include "raws/loader/raw_store.h"

#include "buildings/building_def.h"
#include "history/entity_raw.h"
#include "items/itemdef.h"
#include "jobs/reaction_raw.h"
#include "raws/creatures/body.h"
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

raw_storest::raw_storest() : itemdefs(std::make_unique<itemdef_listst>()) {}
raw_storest::~raw_storest() = default;

void raw_storest::clear() {
    interactions.clear();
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
    itemdefs = std::make_unique<itemdef_listst>();
    creatures.alphabetical.clear();
    creatures.all.clear();
    creature_variations.clear();
    bodies.glosses.clear();
    bodies.templates.clear();
    body_detail_plans.clear();
    tissue_templates.clear();
    plants.clear();
    inorganics.clear();
    material_templates.clear();
}

const std::string &raw_token(const creature_rawst &creature) {
    return creature.creature_id;
}
