// Titles of written works about a reference's target: each class picks a
// subject word (often at random) and hands it to the title maker.

#include <array>
#include <vector>

#include "core/language_name_text.h"
#include "core/material_words.h"
#include "core/random.h"
#include "core/string_helpers.h"
#include "history/abstract_building.h"
#include "history/entity.h"
#include "history/historical_figure_info.h"
#include "history/history_event.h"
#include "history/history_records_standin.h"
#include "items/artifact.h"
#include "items/item.h"
#include "raws/creatures/creature_raw.h"
#include "raws/language/language_raws.h"
#include "raws/materials/material.h"
#include "raws/vocabulary/sphere_words.h"
#include "world/general_ref_text_lookups.h"
#include "world/general_ref_types.h"
#include "world/knowledge_topic_table.h"
#include "core/item_type_queries.h"
#include "core/creature_names.h"
#include "core/item_type_noun.h"
#include "world/reference_text_services.h"
#include "world/region.h"
#include "world/work_titles.h"
#include "world/world.h"

namespace {

using ref_title_words = std::vector<const char *>;

// The value words: the first entry of each row is drawn among; the low word
// (level below -10) replaces the last for values 4 and 6.
const std::array<ref_title_words, 33> ref_title_value_words{{
    {"Rules", "Customs", "Law", "Lawlessness"},
    {"Loyalty", "Betrayal", "Fidelity"},
    {"Family", "Kin"},
    {"Friendship", "Friends"},
    {"Power", "Might", "Mastery"},
    {"the Truth", "Truth", "Honesty", "Lies", "the Lie"},
    {"Cunning", "Strategems", "Plans"},
    {"Eloquence", "Words", "the Word"},
    {"Fairness", "Equality"},
    {"Decorum", "Manners", "Politeness"},
    {"Tradition", "Ritual"},
    {"Art", "Artwork", "Creation", "Creativity"},
    {"Cooperation", "Union"},
    {"Independence", "the Individual"},
    {"Emotions", "Complaints"},
    {"Introspection", "Self-Examination"},
    {"Willpower", "Self-Control"},
    {"Quiet", "Tranquility"},
    {"Harmony", "Union"},
    {"Merriment", "Gaiety", "Joy", "the Festival"},
    {"Crafts", "Quality"},
    {"Martial Prowess", "Battle", "Combat"},
    {"Skill", "Training", "Practice", "Study"},
    {"Hard Work", "Toil"},
    {"Sacrifice", "Altruism"},
    {"Competition", "the Competitor"},
    {"Perseverance", "Stubborness"},
    {"Leisure", "Rest"},
    {"Trade", "Commerce", "Caravans", "the Economy"},
    {"Romance", "Love"},
    {"Nature", "the Wilds"},
    {"Peace", "War"},
    {"Knowledge", "Ignorance"},
}};

std::string ref_title_pick(const ref_title_words &words) {
    if (words.empty())
        return {};
    if (words.size() == 1)
        return words.front();
    return words[random_below(static_cast<uint32_t>(words.size()))];
}

std::string ref_title_translated(const language_namest &name) {
    std::string text;
    language_name_translated_string(name, text, 1);
    return text;
}

// The usual pair: the name and its copy without articles.
void ref_title_write(int32_t written_form, std::string &out, const std::string &name) {
    std::string no_article = name;
    remove_title_articles(no_article);
    written_title_generate(out, written_form, name, no_article);
}

void ref_title_sphere(int32_t written_form, std::string &out, int16_t sphere) {
    general_ref_spherest temporary;
    temporary.sphere = sphere;
    temporary.get_description(written_form, out);
}

std::string ref_title_creature_words(int32_t race, int32_t caste, bool plural) {
    std::string name;
    creature_caste_name(static_cast<int16_t>(race), name, plural, static_cast<int16_t>(caste));
    std::string words = "the " + name;
    capitalize_string_words(words);
    return words;
}

const creature_rawst *ref_title_creature(int32_t race) {
    const auto &all = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= all.size())
        return nullptr;
    return all[static_cast<size_t>(race)].get();
}

std::string ref_title_site_words(const world_sitest &site) {
    const bool large = (site.flag_byte & 0x8) != 0;
    switch (site.type) {
    case 0:
    case 3:
        return ref_title_pick({"the Mountain Halls", "the Mountainhome"});
    case 1:
        return large ? ref_title_pick({"the Fortress", "the Dark Fortress"})
                     : ref_title_pick({"the Pits", "the Trenches", "the Gutter"});
    case 2:
        return ref_title_pick({"the Cave", "the Pit", "the Dark", "the Darkness", "the Hole", "the Cavern"});
    case 4:
        return ref_title_pick({"the Tree", "the Trees", "the Forest", "the Forest Retreat"});
    case 5:
        return large ? ref_title_pick({"the City", "the Town", "the Market"})
                     : ref_title_pick({"the Farm", "the Village", "the Hamlet"});
    case 7:
        if (!site.has_details)
            return {};
        if (site.detail_kind == 2)
            return ref_title_pick({"the Labyrinth", "the Maze", "the Tunnels"});
        if (site.detail_kind == 3)
            return "the Shrine";
        return ref_title_pick({"the Lair", "the Burrow"});
    case 8:
        if (!site.has_details)
            return {};
        if (site.detail_kind == 1)
            return "the Tower";
        return ref_title_pick({"the Fortress", "the Castle", "the Keep"});
    case 9:
        return "the Camp";
    case 10:
        if (!site.has_details)
            return {};
        if (site.detail_kind == 0)
            return ref_title_pick({"the Tomb", "the Burial", "the Mausoleum"});
        if (site.detail_kind == 1)
            return "the Vault";
        return "the Monument";
    default:
        return "the Place";
    }
}

// The event's word by type; chance becomes 100 for types without one.
std::string ref_title_event_word(const history_eventst &event, int32_t &chance) {
    switch (event.get_type()) {
    case 0:
        return ref_title_pick({"the Attack", "the Invasion"});
    case 1:
    case 24:
    case 36:
    case 55:
        return ref_title_pick({"Destruction", "the Razing"});
    case 2:
        return ref_title_pick({"the Founders", "Construction"});
    case 3:
        return ref_title_pick({"Death", "Loss"});
    case 6:
    case 7:
        return "First Contact";
    case 8:
    case 9:
    case 10:
    case 76:
    case 78:
        return ref_title_pick({"the Agreement", "the Deal"});
    case 11:
        return "Peace";
    case 12:
        return "War";
    case 13:
        return ref_title_pick({"the Diplomat", "Tragedy"});
    case 15:
        return ref_title_pick({"Trade", "the Caravan", "the Merchants"});
    case 16:
        return ref_title_pick({"Concealment", "the Secret"});
    case 17:
        return ref_title_pick({"Jealousy", "Greed"});
    case 18:
        return ref_title_pick({"Creation", "Genius"});
    case 19:
    case 25:
    case 44:
        return ref_title_pick({"Tragedy", "Loss"});
    case 20:
    case 21:
        return ref_title_pick({"the Discovery", "the Treasure"});
    case 23:
        return ref_title_pick({"the Reclamation", "the Resettlement"});
    case 26:
        return "the Enlightenment";
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
        return ref_title_pick({"Masterpiece", "Genius"});
    case 47:
        return ref_title_pick({"the Battle", "War", "the Clash"});
    case 48:
        return ref_title_pick({"Pillage", "Plunder"});
    case 50:
        return "the Tribute";
    case 52:
        return "the Desecration";
    case 53:
        return ref_title_pick({"the Abduction", "the Kidnapping"});
    case 54:
        return ref_title_pick({"the Theft", "the Thief"});
    case 56:
        return ref_title_pick({"the Devouring", "Hunger"});
    case 57:
        return ref_title_pick({"the Wound", "the Wounding", "the Maiming"});
    case 58:
        return ref_title_pick({"the Duel", "the Struggle"});
    case 59:
        return "the Construction";
    case 60:
        return ref_title_pick({"the Reunion", "Joy"});
    case 61:
        return ref_title_pick({"the Summit", "the Explorer"});
    case 62:
        return ref_title_pick({"the Traveler", "the Journey"});
    case 63:
        return ref_title_pick({"the Pet", "the Companion"});
    case 64:
        return ref_title_pick({"the Impersonation", "Trickery", "Deceit"});
    case 66:
        return "Change";
    case 67:
        return ref_title_pick({"the Resurrection", "Rebirth"});
    case 68:
        return ref_title_pick({"the Secret", "the Mystery"});
    case 72:
        return "the Confrontation";
    case 74:
        return "the Obsession";
    case 75:
        return "Storage";
    case 77:
        return ref_title_pick({"the Dispute", "Squabbling", "Neighbors"});
    case 79:
        return ref_title_pick({"the Insurrection", "the Revolution", "the Revolt", "the Rebellion", "the Uprising"});
    case 80: {
        const int32_t outcome = history_event_outcome(event);
        if (outcome == 0)
            return ref_title_pick({"the Revolution", "the Overthrow"});
        if (outcome == 1 || outcome == 2)
            return ref_title_pick({"the Revolt", "the Punishment"});
        return "the Time";
    }
    case 81:
        return ref_title_pick({"the Attack", "the Rampage"});
    case 82:
        return "the Performance";
    case 83:
        return "the Competition";
    case 84:
        return "the Procession";
    case 85:
        return "the Ceremony";
    case 86:
        return ref_title_pick({"the Discovery", "the Knowledge"});
    case 87:
        return ref_title_pick({"Perfection", "Transformation"});
    case 88:
        return ref_title_pick({"Destruction", "Tragedy"});
    case 89:
        return "the Denial";
    case 90:
        return ref_title_pick({"Nature", "the Joining"});
    case 91:
        return "the Poetry";
    case 92:
        return "the Music";
    case 93:
        return "the Dance";
    case 94:
        return ref_title_pick({"the Composition", "the Author"});
    case 4:
    case 5:
    case 14:
    case 22:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 45:
    case 46:
    case 49:
    case 51:
    case 65:
    case 69:
    case 70:
    case 71:
    case 73:
        chance = 100;
        return "the Time";
    default:
        return "the Time";
    }
}

// A form's title: its name on an even draw, else one of four words.
template <class Form>
void ref_title_form(const Form *form, int32_t written_form, std::string &out, const ref_title_words &words) {
    out.clear();
    if (!form)
        return;
    std::string name = random_below(2) == 1 ? ref_title_translated(form->name) : ref_title_pick(words);
    ref_title_write(written_form, out, name);
}

} // namespace

void general_ref_artifactst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    const artifactst *artifact = general_ref_find_artifact(id);
    if (!artifact)
        return;
    if (artifact->name.has_name && random_below(3) == 0) {
        ref_title_write(written_form, out, ref_title_translated(artifact->name));
        return;
    }
    if (random_below(20) != 0) {
        const itemst *item = artifact->item;
        const int16_t type = item ? item->get_type() : -1;
        const auto *crafted = dynamic_cast<const item_craftedst *>(item);
        if (crafted && item_type_uses_plain_material(type) && random_below(10) == 0) {
            std::string words;
            material_owner_prefix(words, crafted->mat_type, crafted->mat_index);
            if (const materialst *material = world.get_material(crafted->mat_type, crafted->mat_index)) {
                if (!material->prefix.empty())
                    words += material->prefix + " ";
                words += material->state_name[material_state_solid];
            } else {
                words += "unknown material";
            }
            capitalize_string_words(words);
            written_title_generate(out, written_form, words, words);
            return;
        }
        std::string words = "the ";
        item_type_noun(words, type, -1, -1, -1, 1, 0, true, false, -1, -1, false, 0, 0);
        capitalize_string_words(words);
        ref_title_write(written_form, out, words);
        return;
    }
    ref_title_write(written_form, out, random_below(2) == 0 ? "the Treasure" : "the Artifact");
}

void general_ref_item_typest::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    written_title_generate(out, written_form, "the Treasure", "Treasure");
}

void general_ref_coinbatchst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    written_title_generate(out, written_form, "the Coins", "Coins");
}

void general_ref_entity_art_imagest::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    written_title_generate(out, written_form, "the Art", "Art");
}

void general_ref_entityst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    const entityst *entity = world.entities.empty() || id == -1 ? nullptr : world.entities.find(id);
    if (!entity)
        return;
    if (entity->name.has_name && random_below(3) == 0) {
        ref_title_write(written_form, out, ref_title_translated(entity->name));
        return;
    }
    std::string words;
    bool made = false;
    if (random_below(2) == 0 && entity->race != -1) {
        const creature_rawst *creature = ref_title_creature(entity->race);
        if (creature && !creature->sphere.empty() && random_below(3) == 0) {
            ref_title_sphere(written_form, out,
                             creature->sphere[random_below(static_cast<uint32_t>(creature->sphere.size()))]);
            return;
        }
        words = ref_title_creature_words(entity->race, -1, random_below(2) == 1);
        made = true;
    }
    if (!made) {
        switch (entity->type) {
        case 0:
            words = ref_title_pick({"Civilization", "the People"});
            break;
        case 1:
            words = ref_title_pick({"the Group", "the Settlement", "the People"});
            break;
        case 2:
            words = "the Vessel";
            break;
        case 3:
            words = ref_title_pick({"the Journey", "the Migration", "the People"});
            break;
        case 4:
            words = ref_title_pick({"the Journey", "the People"});
            break;
        case 5:
            words = ref_title_pick({"the Religion", "the Faith", "Beliefs"});
            break;
        case 6:
            words = ref_title_pick({"the Fighters", "the Squad"});
            break;
        case 7:
            words = ref_title_pick({"the Outcasts", "the Criminals"});
            break;
        case 8:
            words = ref_title_pick({"the Performance", "the Show", "Entertainment", "the Troupe"});
            break;
        default:
            break;
        }
    }
    ref_title_write(written_form, out, words);
}

void general_ref_interactionst::get_description(int32_t, std::string &out) const {
    out.clear();
    if (interaction_index == -1 || source_index == -1)
        return;
    const interaction_secret_textsst *secret = general_ref_find_secret(interaction_index, source_index);
    if (!secret || secret->template_set == -1 || secret->name_set == -1)
        return;
    out += text_set_first_element(secret->template_set);
    const std::string name = text_set_first_element(secret->name_set);
    std::string no_article = name;
    remove_title_articles(no_article);
    art_phrase_generate(out, name, no_article);
}

void general_ref_abstract_buildingst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    const world_sitest *site = general_ref_find_site(site_id);
    const abstract_buildingst *building = site ? general_ref_find_structure(*site, building_id) : nullptr;
    if (!building)
        return;
    const language_namest *own = building->get_name_record();
    std::string words;
    if (own && own->has_name && random_below(3) == 0) {
        words = ref_title_translated(*own);
    } else {
        switch (building->get_type()) {
        case 0:
            words = "the Mead Hall";
            break;
        case 1:
            words = "the Keep";
            break;
        case 2:
            words = "the Temple";
            break;
        case 3:
            words = "the Tower";
            break;
        case 4:
            words = "the Market";
            break;
        case 5:
            words = "the Tomb";
            break;
        case 6:
            switch (building->get_dungeon_kind()) {
            case 0:
                words = "the Dungeon";
                break;
            case 1:
                words = "the Sewers";
                break;
            case 2:
                words = "the Catacombs";
                break;
            default:
                break;
            }
            break;
        case 7:
            words = "the Spire";
            break;
        case 8:
            words = "the Tavern";
            break;
        case 9:
            words = "the Library";
            break;
        default:
            break;
        }
    }
    ref_title_write(written_form, out, words);
}

void general_ref_historical_eventst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    const history_eventst *event = world.history_events.find(id);
    if (!event)
        return;
    int32_t chance = 50;
    const std::string word = ref_title_event_word(*event, chance);
    if (static_cast<int32_t>(random_below(100)) < chance) {
        struct candidatest {
            int32_t type;
            int32_t first;
            int32_t second;
        };
        std::vector<candidatest> candidates;
        auto gather = [&](int32_t type, const std::vector<int32_t> &ids) {
            for (int32_t value : ids)
                candidates.push_back({type, value, -1});
        };
        std::vector<int32_t> ids;
        event->collect_related_hfs(ids);
        gather(54, ids);
        ids.clear();
        event->collect_related_sites(ids);
        gather(51, ids);
        std::vector<int32_t> sites, buildings;
        event->collect_related_structures(sites, buildings);
        for (size_t i = 0; i < sites.size() && i < buildings.size(); ++i)
            candidates.push_back({48, sites[i], buildings[i]});
        ids.clear();
        event->collect_related_artifacts(ids);
        gather(0, ids);
        ids.clear();
        event->collect_related_regions(ids);
        gather(52, ids);
        ids.clear();
        event->collect_related_entities(ids);
        gather(42, ids);
        ids.clear();
        event->collect_related_layers(ids);
        gather(53, ids);
        if (candidates.size() > 100)
            candidates.resize(100);
        if (!candidates.empty()) {
            const candidatest &pick = candidates[random_below(static_cast<uint32_t>(candidates.size()))];
            switch (pick.type) {
            case 54: {
                general_ref_historical_figurest r;
                r.id = pick.first;
                r.get_description(written_form, out);
                break;
            }
            case 51: {
                general_ref_sitest r;
                r.id = pick.first;
                r.get_description(written_form, out);
                break;
            }
            case 48: {
                general_ref_abstract_buildingst r;
                r.site_id = pick.first;
                r.building_id = pick.second;
                r.get_description(written_form, out);
                break;
            }
            case 0: {
                general_ref_artifactst r;
                r.id = pick.first;
                r.get_description(written_form, out);
                break;
            }
            case 52: {
                general_ref_subregionst r;
                r.id = pick.first;
                r.get_description(written_form, out);
                break;
            }
            case 42: {
                general_ref_entityst r;
                r.id = pick.first;
                r.get_description(written_form, out);
                break;
            }
            default: {
                general_ref_feature_layerst r;
                r.id = pick.first;
                r.get_description(written_form, out);
                break;
            }
            }
            return;
        }
    }
    ref_title_write(written_form, out, word);
}

void general_ref_spherest::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    std::string words;
    sphere_noun(sphere, words);
    capitalize_string_words(words);
    written_title_generate(out, written_form, words, words);
}

void general_ref_sitest::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    const world_sitest *site = general_ref_find_site(id);
    if (!site)
        return;
    if (site->name.has_name && random_below(3) == 0)
        ref_title_write(written_form, out, ref_title_translated(site->name));
    else
        ref_title_write(written_form, out, ref_title_site_words(*site));
}

void general_ref_subregionst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    const world_subregionst *region = general_ref_find_subregion(id);
    if (!region)
        return;
    std::string words;
    if (region->name.has_name && random_below(3) == 0) {
        words = ref_title_translated(region->name);
    } else if (region->evil && random_below(3) == 0) {
        words = ref_title_pick({"Evil", "the Darkness", "the Horror"});
    } else if (region->good && random_below(3) == 0) {
        words = ref_title_pick({"Goodness", "Peace", "the Joy"});
    } else if (random_below(10) != 0) {
        switch (region->type) {
        case 0:
            words = ref_title_pick({"the Wetland", "the Marsh", "the Swamp", "the Bog", "the Mire", "the Murk"});
            break;
        case 1:
            words = ref_title_pick({"the Desert", "the Sand", "the Rocks"});
            break;
        case 2:
            words = ref_title_pick({"the Forest", "the Trees", "the Canopy", "the Undergrowth"});
            break;
        case 3:
            words = ref_title_pick({"the Mountains", "the Peaks", "the Mountain"});
            break;
        case 4:
            words = ref_title_pick({"the Ocean", "the Waves", "the Deep", "the Sea"});
            break;
        case 5:
            words = ref_title_pick({"the Lake", "the Waters"});
            break;
        case 6:
            words = ref_title_pick({"the Glacier", "the Ice"});
            break;
        case 7:
            words = ref_title_pick({"the Tundra", "the Frozen Wastes"});
            break;
        case 8:
            words = ref_title_pick({"the Grassland", "the Plains", "the Savanna", "the Shrubland"});
            break;
        case 9:
            words = "the Hills";
            break;
        default:
            break;
        }
    } else {
        words = ref_title_pick({"the World", "the Region", "the Universe"});
    }
    ref_title_write(written_form, out, words);
}

void general_ref_feature_layerst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    const world_underground_layerst *layer = general_ref_find_layer(id);
    if (!layer)
        return;
    std::string words;
    if (layer->name.has_name && random_below(3) == 0) {
        words = ref_title_translated(layer->name);
    } else {
        switch (layer->layer_type) {
        case 0:
            words = ref_title_pick({"the Depths", "the Underground", "the Darkness", "the Caverns"});
            break;
        case 1:
            words = ref_title_pick({"the Fire", "the Flames", "the Magma", "the Fiery Depths"});
            break;
        case 2:
            words = ref_title_pick({"the Underworld", "Hell"});
            break;
        default:
            break;
        }
    }
    ref_title_write(written_form, out, words);
}

void general_ref_historical_figurest::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    const historical_figurest *figure = world.historical_figures.find(id);
    if (!figure)
        return;
    if (figure->name.has_name && random_below(3) == 0) {
        ref_title_write(written_form, out, ref_title_translated(figure->name));
        return;
    }
    const histfig_position_namest *position = figure->get_highest_position();
    if (position && random_below(3) == 0) {
        std::string title = figure->sex == 0 ? position->name_female : figure->sex == 1 ? position->name_male : "";
        if (title.empty())
            title = position->name;
        std::string words = "the " + title;
        capitalize_string_words(words);
        ref_title_write(written_form, out, words);
        return;
    }
    const std::vector<int16_t> *spheres = histfig_spheres(*figure);
    if (spheres && !spheres->empty() && random_below(3) == 0) {
        ref_title_sphere(written_form, out, (*spheres)[random_below(static_cast<uint32_t>(spheres->size()))]);
        return;
    }
    const creature_rawst *creature = ref_title_creature(figure->race);
    if (creature && !creature->sphere.empty() && random_below(3) == 0) {
        ref_title_sphere(written_form, out,
                         creature->sphere[random_below(static_cast<uint32_t>(creature->sphere.size()))]);
        return;
    }
    if (flagarray_is_set(figure->flags, histfig_flag_ghost) && random_below(3) == 0) {
        ref_title_write(written_form, out, ref_title_pick({"the Spirit", "the Dead", "the Ghost"}));
        return;
    }
    const histfig_curse_infost *curse = histfig_curse(*figure);
    if (curse && !curse->animated_string.empty() && random_below(3) == 0) {
        ref_title_write(written_form, out, ref_title_pick({"the Corpse", "the Dead"}));
        return;
    }
    const int32_t caste = random_below(2) == 1 ? figure->caste : -1;
    const bool plural = random_below(5) == 0;
    ref_title_write(written_form, out, ref_title_creature_words(figure->race, caste, plural));
}

void general_ref_entity_popst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    written_title_generate(out, written_form, "the Creatures", "Creatures");
}

void general_ref_creaturest::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    written_title_generate(out, written_form, "the Creature", "Creature");
}

void general_ref_value_levelst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    std::string words = "Values";
    if (value >= 0 && value < static_cast<int32_t>(ref_title_value_words.size())) {
        ref_title_words choices = ref_title_value_words[static_cast<size_t>(value)];
        if (level < -10 && value == 4)
            choices.back() = "Tyranny";
        if (level < -10 && value == 6)
            choices.back() = "Schemes";
        words = ref_title_pick(choices);
    }
    ref_title_write(written_form, out, words);
}

void general_ref_languagest::get_description(int32_t written_form, std::string &out) const {
    if (language_index == -1)
        return;
    out.clear();
    const auto &translations = world.raws.language.translations;
    if (language_index < 0 || static_cast<size_t>(language_index) >= translations.size())
        return;
    std::string token = translations[static_cast<size_t>(language_index)]->id;
    lower_case_string(token);
    capitalize_string_words(token);
    ref_title_write(written_form, out, "the " + token + " Language");
}

void general_ref_written_contentst::get_description(int32_t written_form, std::string &out) const {
    const written_contentst *content = world.written_contents.find(written_content_id);
    if (!content)
        return;
    out.clear();
    std::string title = content->title;
    if (title.size() > 3 && title.starts_with("The "))
        title[0] = 't';
    ref_title_write(written_form, out, title);
}

void general_ref_poetic_formst::get_description(int32_t written_form, std::string &out) const {
    ref_title_form(world.poetic_forms.find(form_id), written_form, out,
                   {"the Words", "the Verse", "the Poem", "the Poetry"});
}

void general_ref_musical_formst::get_description(int32_t written_form, std::string &out) const {
    ref_title_form(world.musical_forms.find(form_id), written_form, out,
                   {"the Music", "the Notes", "the Rhythm", "the Voice"});
}

void general_ref_dance_formst::get_description(int32_t written_form, std::string &out) const {
    ref_title_form(world.dance_forms.find(form_id), written_form, out,
                   {"the Dance", "the Steps", "the Moves", "the Rhythm"});
}

void general_ref_knowledge_scholar_flagst::get_description(int32_t written_form, std::string &out) const {
    out.clear();
    std::string word = "Knowledge";
    if (const knowledge_topic_rowst *row = knowledge_topic_find(category, flag)) {
        const knowledge_title_listst &list = knowledge_topic_title_list(*row);
        const uint32_t pick = list.count >= 2 ? random_below(static_cast<uint32_t>(list.count)) : 0;
        word = list.words[pick];
    }
    ref_title_write(written_form, out, word);
}
