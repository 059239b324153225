// The names of reference targets as they read inside a sentence.

#include <array>

#include "core/language_name_text.h"
#include "core/string_helpers.h"
#include "history/abstract_building.h"
#include "history/entity.h"
#include "history/historical_figure_info.h"
#include "history/history_event.h"
#include "history/history_records_standin.h"
#include "items/artifact.h"
#include "raws/language/language_raws.h"
#include "raws/vocabulary/sphere_words.h"
#include "world/general_ref_text_lookups.h"
#include "world/general_ref_types.h"
#include "world/knowledge_topic_table.h"
#include "core/creature_names.h"
#include "core/item_type_noun.h"
#include "world/reference_text_services.h"
#include "world/region.h"
#include "world/world.h"

namespace {

constexpr std::array<const char *, 33> ref_name_value_words{
    "law",         "loyalty",      "family",        "friendship",      "power",        "truth",
    "cunning",     "eloquence",    "fairness",      "decorum",         "tradition",    "artwork",
    "cooperation", "independence", "stoicism",      "introspection",   "self-control", "tranquility",
    "harmony",     "merriment",    "craftsmanship", "martial prowess", "skill",        "hard work",
    "sacrifice",   "competition",  "perseverance",  "leisure time",    "commerce",     "romance",
    "nature",      "peace",        "knowledge"};

std::string ref_name_translated(const language_namest &name) {
    std::string text;
    language_name_translated_string(name, text, 1);
    return text;
}

template <class T> T *ref_name_find_by_id(const std::vector<std::unique_ptr<T>> &list, int32_t id) {
    for (const auto &record : list)
        if (record && record->id == id)
            return record.get();
    return nullptr;
}

// The building word of an abstract building; empty for an unknown type.
const char *ref_name_building_word(const abstract_buildingst &building) {
    switch (building.get_type()) {
    case 0:
        return "mead hall";
    case 1:
        return "keep";
    case 2:
        return "temple";
    case 3:
        return "tower";
    case 4:
        return "market";
    case 5:
        return "tomb";
    case 6:
        switch (building.get_dungeon_kind()) {
        case 0:
            return "dungeon";
        case 1:
            return "sewers";
        case 2:
            return "catacombs";
        default:
            return "";
        }
    case 7:
        return "spire";
    case 8:
        return "tavern";
    case 9:
        return "library";
    default:
        return "";
    }
}

bool ref_name_race_valid(int32_t race) {
    return race >= 0 && static_cast<size_t>(race) < world.raws.creatures.all.size();
}

} // namespace

// ---- Lookups shared with the titles

artifactst *general_ref_find_artifact(int32_t id) {
    for (size_t i = world.artifacts.size(); i-- > 0;)
        if (world.artifacts[i]->id == id)
            return world.artifacts[i].get();
    return nullptr;
}

world_sitest *general_ref_find_site(int32_t id) {
    return world.region ? ref_name_find_by_id(world.region->sites, id) : nullptr;
}

abstract_buildingst *general_ref_find_structure(const world_sitest &site, int32_t id) {
    return ref_name_find_by_id(site.buildings, id);
}

world_subregionst *general_ref_find_subregion(int32_t id) {
    return world.region ? ref_name_find_by_id(world.region->subregions, id) : nullptr;
}

world_underground_layerst *general_ref_find_layer(int32_t id) {
    return world.region ? ref_name_find_by_id(world.region->underground_layers, id) : nullptr;
}

const interaction_secret_textsst *general_ref_find_secret(int32_t interaction, int32_t source) {
    // Indices come from records and saves: out of range names nothing.
    if (interaction < 0 || source < 0 || static_cast<size_t>(interaction) >= world.raws.interactions.size())
        return nullptr;
    return interaction_secret_source_texts(interaction, source);
}

// ---- get_name per class

void general_ref_artifactst::get_name(std::string &out) const {
    out.clear();
    const artifactst *artifact = general_ref_find_artifact(id);
    if (!artifact) {
        out = "an unknown artifact";
        return;
    }
    if (artifact->item)
        item_display_name(*artifact->item, out);
    if (artifact->name.has_name)
        out += " " + ref_name_translated(artifact->name);
}

void general_ref_item_typest::get_name(std::string &out) const {
    out.clear();
    out = "a ";
    item_type_noun(out, static_cast<int16_t>(item_type), static_cast<int16_t>(item_subtype), mat_type, mat_index, 1, 0,
                   true, false, -1, -1, false, 0, 0);
}

void general_ref_entityst::get_name(std::string &out) const {
    out.clear();
    const entityst *entity = world.entities.empty() || id == -1 ? nullptr : world.entities.find(id);
    if (!entity)
        return;
    out = entity->name.has_name ? ref_name_translated(entity->name) : "an unnamed group";
}

void general_ref_interactionst::get_name(std::string &out) const {
    out.clear();
    if (interaction_index == -1 || source_index == -1)
        return;
    if (const interaction_secret_textsst *secret = general_ref_find_secret(interaction_index, source_index))
        out = secret->name;
}

void general_ref_abstract_buildingst::get_name(std::string &out) const {
    out.clear();
    const world_sitest *site = general_ref_find_site(site_id);
    const abstract_buildingst *building = site ? general_ref_find_structure(*site, building_id) : nullptr;
    if (!building)
        return;
    const char *word = ref_name_building_word(*building);
    const language_namest *own = building->get_name_record();
    if (own && own->has_name) {
        out = std::string("the ") + word + " " + ref_name_translated(*own);
        return;
    }
    out = std::string("a ") + word;
    if (site->name.has_name)
        out += " in " + ref_name_translated(site->name);
}

void general_ref_historical_eventst::get_name(std::string &out) const {
    out.clear();
    const history_eventst *event = world.history_events.find(id);
    if (event)
        history_event_noun_phrase(*event, out);
}

void general_ref_spherest::get_name(std::string &out) const {
    out.clear();
    sphere_noun(sphere, out);
}

void general_ref_sitest::get_name(std::string &out) const {
    out.clear();
    const world_sitest *site = general_ref_find_site(id);
    if (!site)
        return;
    out = site->name.has_name ? "the " : "a ";
    std::string type;
    site_type_name(*site, type);
    out += type;
    if (site->name.has_name)
        out += " " + ref_name_translated(site->name);
}

void general_ref_subregionst::get_name(std::string &out) const {
    out.clear();
    if (const world_subregionst *region = general_ref_find_subregion(id))
        out = ref_name_translated(region->name);
}

void general_ref_feature_layerst::get_name(std::string &out) const {
    out.clear();
    const world_underground_layerst *layer = general_ref_find_layer(id);
    if (!layer)
        return;
    if (layer->name.has_name) {
        out = ref_name_translated(layer->name);
        return;
    }
    switch (layer->layer_type) {
    case 0:
        out = "the depths of the world";
        break;
    case 1:
        out = "the fiery bowels of the earth";
        break;
    case 2:
        out = "the Underworld";
        break;
    default:
        break;
    }
}

void general_ref_historical_figurest::get_name(std::string &out) const {
    out.clear();
    const historical_figurest *figure = world.historical_figures.find(id);
    if (!figure)
        return;
    const bool named = figure->name.has_name;
    const std::string article = named ? "the " : "a ";
    const histfig_curse_infost *curse = histfig_curse(*figure);
    if (flagarray_is_set(figure->flags, histfig_flag_deity)) {
        out = article + "deity";
    } else if (flagarray_is_set(figure->flags, histfig_flag_force)) {
        out = article + "force";
    } else if (curse && curse->animated_race != -1) {
        const int32_t body_of = curse->animated_from_hfid;
        if (body_of == -1 || !world.historical_figures.find(body_of))
            out = article;
        out += curse->animated_string;
    } else {
        out = article;
        if (flagarray_is_set(figure->flags, histfig_flag_ghost))
            out += "ghostly ";
        std::string creature;
        legends_creature_name(creature, figure->race, false, figure->caste);
        out += creature;
        if (curse && curse->display_name_set)
            out += " " + curse->display_name;
    }
    if (named)
        out += " " + ref_name_translated(figure->name);
}

void general_ref_entity_popst::get_name(std::string &out) const {
    out.clear();
    out = "a population of ";
    if (flags & general_ref_flag_ghostly)
        out += "ghostly ";
    if (flags & general_ref_flag_animated)
        out += "animated ";
    std::string creature;
    if (ref_name_race_valid(race))
        creature_caste_name(static_cast<int16_t>(race), creature, false, -1);
    else
        creature = "creature";
    out += creature;
    if (flags & general_ref_flag_animated)
        out += " corpses";
}

void general_ref_creaturest::get_name(std::string &out) const {
    out.clear();
    out = "a ";
    if (flags & general_ref_flag_ghostly)
        out += "ghostly ";
    if (flags & general_ref_flag_animated)
        out += "animated ";
    std::string creature;
    if (ref_name_race_valid(race))
        creature_caste_name(static_cast<int16_t>(race), creature, false, static_cast<int16_t>(caste));
    else
        creature = "creature";
    out += creature;
    if (flags & general_ref_flag_animated)
        out += " corpse";
}

void general_ref_value_levelst::get_name(std::string &out) const {
    if (level < -10)
        out = "the worthlessness";
    else if (level <= 10)
        out = "nuances";
    else
        out = "the value";
    out += " of ";
    if (value >= 0 && value < static_cast<int32_t>(ref_name_value_words.size()))
        out += ref_name_value_words[static_cast<size_t>(value)];
}

void general_ref_languagest::get_name(std::string &out) const {
    if (language_index == -1)
        return;
    out.clear();
    const auto &translations = world.raws.language.translations;
    if (language_index < 0 || static_cast<size_t>(language_index) >= translations.size())
        return; // a bad index from a save names nothing
    std::string token = translations[static_cast<size_t>(language_index)]->id;
    lower_case_string(token);
    capitalize_string_words(token);
    out = "the " + token + " language";
}

void general_ref_written_contentst::get_name(std::string &out) const {
    const written_contentst *content = world.written_contents.find(written_content_id);
    if (!content)
        return;
    out = content->title;
    if (out.size() >= 4 && out.starts_with("The "))
        out[0] = 't';
}

void general_ref_poetic_formst::get_name(std::string &out) const {
    if (const poetic_formst *form = world.poetic_forms.find(form_id))
        out = ref_name_translated(form->name) + " as a poetic form";
}

void general_ref_musical_formst::get_name(std::string &out) const {
    if (const musical_formst *form = world.musical_forms.find(form_id))
        out = ref_name_translated(form->name) + " as a musical form";
}

void general_ref_dance_formst::get_name(std::string &out) const {
    if (const dance_formst *form = world.dance_forms.find(form_id))
        out = ref_name_translated(form->name) + " as a dance form";
}

// ---- Knowledge topics

void general_ref_knowledge_scholar_flagst::get_name(std::string &out) const {
    out.clear();
    if (const knowledge_topic_rowst *row = knowledge_topic_find(category, flag))
        out = row->description;
}

void general_ref_knowledge_scholar_flagst::get_topic_name(std::string &out) const {
    if (const knowledge_topic_rowst *row = knowledge_topic_find(category, flag))
        out = row->short_name;
}

void general_ref_knowledge_scholar_flagst::get_topic_path(std::string &out) const {
    if (const knowledge_topic_rowst *row = knowledge_topic_find(category, flag))
        out = row->path;
}

void general_ref_knowledge_scholar_flagst::knowledge_topic_discourse(std::string &out) const {
    out.clear();
    if (static_cast<uint32_t>(category) >= 14)
        return;
    if (const knowledge_topic_rowst *row = knowledge_topic_find(category, flag)) {
        if (const char *phrase = knowledge_topic_discourse_phrase(row->category, row->bit)) {
            out = phrase;
            return;
        }
    }
    get_name(out);
}
