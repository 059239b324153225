#include "items/slab_text.h"

#include <array>
#include <cctype>
#include <vector>

#include "core/creature_names.h"
#include "core/item_type_noun.h"
#include "core/language_name_text.h"
#include "core/material_words.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "history/history_event_records_standin.h"
#include "history/history_records_standin.h"
#include "history/incident.h"
#include "items/artifact.h"
#include "items/item_kinds.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/figure_services_standin.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_lookups.h"

std::function<int32_t(const historical_figurest &)> slab_figure_renown;

namespace {

constexpr int32_t slab_creature_flag_slayer_title = 71;
constexpr int32_t slab_link_position = 10;
constexpr int32_t slab_link_former_position = 11;

enum class slab_cause_followt : uint8_t {
    none,
    by,         // S(" by ", " by a ")
    by_tail,    // S(" by ", " by a ") and the weapon tail
    slain_by,   // S(", slain by ", ", slain by a ")
    slain_tail, // slayer or ", slain" with the weapon tail
    dragon,
    burned,
    collapsed,
};

struct slab_causest {
    const char *text;
    slab_cause_followt follow;
};

constexpr std::array<slab_causest, 52> slab_causes{{
    {"Died peacefully", slab_cause_followt::none},
    {"Starved to death", slab_cause_followt::none},
    {"Died of thirst", slab_cause_followt::none},
    {"Shot and killed", slab_cause_followt::by_tail},
    {"Bled to death", slab_cause_followt::slain_tail},
    {"Drowned", slab_cause_followt::none},
    {"Suffocated", slab_cause_followt::slain_tail},
    {"Struck down", slab_cause_followt::by_tail},
    {"Scuttled", slab_cause_followt::none},
    {"Died after colliding with an obstacle", slab_cause_followt::slain_by},
    {"Burned up in magma", slab_cause_followt::none},
    {"Burned up in a magma mist", slab_cause_followt::none},
    {"Burned up in ", slab_cause_followt::dragon},
    {"Burned to death", slab_cause_followt::burned},
    {"Scalded to death", slab_cause_followt::none},
    {"Crushed under a collapsing ceiling", slab_cause_followt::none},
    {"Crushed by a drawbridge", slab_cause_followt::none},
    {"Killed by falling rocks", slab_cause_followt::none},
    {"Fell into a deep chasm", slab_cause_followt::none},
    {"Died in a cage", slab_cause_followt::none},
    {"Murdered", slab_cause_followt::by},
    {"Killed by a trap", slab_cause_followt::none},
    {"Vanished", slab_cause_followt::none},
    {"Starved to death", slab_cause_followt::none},
    {"Starved to death", slab_cause_followt::none},
    {"Died in the heat", slab_cause_followt::none},
    {"Froze to death", slab_cause_followt::none},
    {"Impaled on spikes", slab_cause_followt::slain_by},
    {"Encased in cooling lava", slab_cause_followt::none},
    {"Encased in cooling magma", slab_cause_followt::none},
    {"Encased in ice", slab_cause_followt::none},
    {"Beheaded", slab_cause_followt::by},
    {"Crucified", slab_cause_followt::by},
    {"Buried alive", slab_cause_followt::by},
    {"Drowned", slab_cause_followt::by},
    {"Burned alive", slab_cause_followt::by},
    {"Fed to beasts", slab_cause_followt::by},
    {"Hacked to pieces", slab_cause_followt::by},
    {"Left out in the air", slab_cause_followt::by},
    {"Boiled", slab_cause_followt::none},
    {"Melted", slab_cause_followt::none},
    {"Condensed", slab_cause_followt::none},
    {"Solidified", slab_cause_followt::none},
    {"Succumbed to infection", slab_cause_followt::slain_by},
    {"Put to rest", slab_cause_followt::none},
    {"Scared to death", slab_cause_followt::by},
    {"Died in the dark", slab_cause_followt::none},
    {"Collapsed", slab_cause_followt::collapsed},
    {"Drained of blood", slab_cause_followt::by},
    {"Slaughtered", slab_cause_followt::by_tail},
    {"Killed by a vehicle", slab_cause_followt::none},
    {"Killed by a flying object", slab_cause_followt::none},
}};

void slab_capitalise_words(std::string &text) {
    bool start = true;
    for (char &c : text) {
        if (start && std::isalpha(static_cast<unsigned char>(c)))
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = c == ' ';
    }
}

// Stand-in: the legends text of a figure's name; its translated name until
// the legends code offers its own form.
void slab_figure_legends_name(const historical_figurest &figure, std::string &out) {
    out.clear();
    language_name_translated_string(figure.name, out);
}

void slab_item_phrase(const history_death_itemst &rec, std::string &out) {
    out.clear();
    if (rec.item_id != -1)
        if (const itemst *item = world.items.find(rec.item_id); item != nullptr && (item->flags & item_flag_artifact))
            if (const artifactst *artifact = item->get_artifact_record()) {
                language_name_translated_string(artifact->name, out);
                return;
            }
    if (rec.item_type == -1)
        return;
    if (rec.item_type != item_type_drink)
        out += "a ";
    item_type_noun(out, rec.item_type, rec.item_subtype, rec.mat_type, rec.mat_index, 1, 0, true, false, -1, -1, false,
                   0, 0);
}

void slab_append_year(std::string &out, const char *lead, int32_t year) {
    out += lead + std::to_string(year);
}

// One raw word: 0 or 1, the even chance of the date and title forms.
uint32_t slab_even_chance() {
    return (random_next() % 2147483647u) >> 30;
}

void slab_life_dates(std::string &text, const historical_figurest &figure) {
    const int32_t b = figure.birth_year;
    const int32_t d = figure.death_year;
    if (b < 1 && d > 0) {
        text += " / ";
        text += slab_even_chance() == 0 ? "d." : "Died ";
        text += std::to_string(d);
    } else if (b > 0 && d > 0) {
        text += " / ";
        if (slab_even_chance() == 0)
            text += "b." + std::to_string(b) + " d." + std::to_string(d);
        else
            text += std::to_string(b) + " - " + std::to_string(d);
    }
}

void slab_birth(std::string &text, const historical_figurest &figure) {
    if (figure.birth_year > 0)
        slab_append_year(text, " / Born ", figure.birth_year);
}

bool slab_missing_line(std::string &text, const historical_figurest &figure, const unitst *unit) {
    if (figure.unit_id == -1 || unit == nullptr)
        return false;
    const incidentst *incident = world.incidents.find(unit->missing_incident_id);
    if (incident == nullptr || (incident->flags & 2))
        return false;
    slab_birth(text, figure);
    text += " / Went missing";
    if (incident->year > 0)
        slab_append_year(text, " in the year ", incident->year);
    return true;
}

bool slab_death_line(std::string &text, const historical_figurest &figure) {
    const history_event_hist_figure_diedst *death = nullptr;
    for (size_t i = world.history_events.size(); i-- > 0 && death == nullptr;) {
        const auto *e = dynamic_cast<const history_event_hist_figure_diedst *>(world.history_events[i].get());
        if (e != nullptr && e->victim_hf == figure.id)
            death = e;
    }
    if (death == nullptr)
        return false;
    slab_death_partsst parts;
    if (const historical_figurest *slayer = find_histfig_by_id(death->slayer_hf))
        slab_figure_legends_name(*slayer, parts.slayer);
    else if (death->slayer_race != -1)
        creature_caste_name(death->slayer_race, parts.slayer_race, false, death->slayer_caste);
    slab_item_phrase(death->weapon, parts.weapon);
    slab_item_phrase(death->launcher, parts.launcher);
    std::string cause;
    slab_death_cause_text(cause, death->death_cause, parts);
    if (cause.empty())
        return false;
    slab_birth(text, figure);
    text += " / " + cause;
    for (const auto &collection : world.history_event_collections) {
        if (!collection)
            continue;
        bool holds = false;
        for (int32_t id : collection->events)
            holds = holds || id == death->id;
        if (!holds)
            continue;
        if (!collection->name.empty())
            text += " in " + collection->name;
        break;
    }
    if (figure.death_year > 0)
        slab_append_year(text, " in the year ", figure.death_year);
    return true;
}

// The site suffix of an assignment: " of " + the site's translated name.
bool slab_site_suffix(const entityst &entity, int32_t assignment_id, std::string &out) {
    for (const auto &link : entity.site_links) {
        if (!link || link->assignment_id != assignment_id)
            continue;
        const world_sitest *site = find_site_by_id(link->site_id);
        if (site == nullptr)
            return false;
        std::string name;
        language_name_translated_string(site->name, name);
        out += " of " + name;
        return true;
    }
    return false;
}

void slab_office(std::string &text, const historical_figurest &figure) {
    const histfig_entity_linkst *best_link = nullptr;
    const entityst *best_entity = nullptr;
    const entity_positionst *best_position = nullptr;
    int32_t best_assignment = -1;
    for (const auto &link : figure.entity_links) {
        if (!link || (link->get_type() != slab_link_position && link->get_type() != slab_link_former_position))
            continue;
        const entityst *entity = world.entities.find(link->entity_id);
        if (entity == nullptr)
            continue;
        const entity_position_assignmentst *assignment = nullptr;
        for (const auto &a : entity->position_assignments)
            if (a && a->id == link->get_position_profile_id())
                assignment = a.get();
        if (assignment == nullptr)
            continue;
        const entity_positionst *position = nullptr;
        for (const auto &p : entity->positions)
            if (p && p->id == assignment->position_id)
                position = p.get();
        if (position == nullptr)
            continue;
        if (best_position == nullptr || position->precedence < best_position->precedence) {
            best_link = link.get();
            best_entity = entity;
            best_position = position;
            best_assignment = assignment->id;
        }
    }
    if (best_position == nullptr)
        return;
    std::string title;
    if (figure.sex == 0 && !best_position->name_female.empty())
        title = best_position->name_female;
    else if (figure.sex == 1 && !best_position->name_male.empty())
        title = best_position->name_male;
    else
        title = best_position->name;
    slab_capitalise_words(title);
    text += " / " + title;
    if (best_position->land_holder <= 0 || !slab_site_suffix(*best_entity, best_assignment, text)) {
        std::string name;
        language_name_translated_string(best_entity->name, name);
        text += " of " + name;
    }
    const int32_t s = best_link->get_start_year();
    const int32_t e = best_link->get_end_year() != -1 ? best_link->get_end_year() : figure.death_year;
    if (s == -1)
        return;
    if (s == e)
        text += " in " + std::to_string(s);
    else if (e == -1)
        text += ", from " + std::to_string(s); // still in office and alive: no end to show
    else
        text += ", " + std::to_string(s) + " to " + std::to_string(e);
}

void slab_kills(std::string &text, const historical_figurest &figure) {
    const histfig_kill_infost *kills = figure.info ? figure.info->kills.get() : nullptr;
    if (kills == nullptr)
        return;
    std::vector<const historical_figurest *> kept;
    int32_t best = 0;
    for (int32_t event_id : kills->kill_events) {
        const auto *death = dynamic_cast<const history_event_hist_figure_diedst *>(world.history_events.find(event_id));
        const historical_figurest *victim = death ? find_histfig_by_id(death->victim_hf) : nullptr;
        if (victim == nullptr)
            continue;
        const int32_t level = slab_figure_renown ? slab_figure_renown(*victim) : 0;
        if (kept.empty() || level > best) {
            kept.clear();
            best = level;
        } else if (level < best) {
            continue;
        }
        kept.push_back(victim);
    }
    if (!kept.empty()) {
        const historical_figurest *victim = kept.front();
        if (kept.size() > 1)
            victim = kept[random_below(static_cast<uint32_t>(kept.size()))];
        text += " / Slayer of";
        if (victim->race != figure.race) {
            std::string words;
            creature_caste_name(victim->race, words, false, victim->caste);
            slab_capitalise_words(words);
            text += " the " + words;
        }
        bool shared_race = false;
        for (const auto &other : world.historical_figures)
            shared_race = shared_race || (other && other.get() != victim && other->race == victim->race);
        if (shared_race) {
            std::string name;
            language_name_translated_string(victim->name, name);
            text += " " + name;
        }
        return;
    }
    int32_t race = -1, tally = 0;
    const size_t n = std::min({kills->kill_race.size(), kills->kill_kind.size(), kills->kill_count.size()});
    for (size_t i = 0; i < n; ++i) {
        if (kills->kill_kind[i] != 0)
            continue;
        if (race == -1) {
            race = kills->kill_race[i];
            tally = kills->kill_count[i];
        } else if (kills->kill_count[i] > tally) {
            race = kills->kill_race[i];
            tally = kills->kill_count[i];
        } else if (kills->kill_race[i] == race) {
            tally += kills->kill_count[i];
        }
    }
    if (race < 0 || tally < 5)
        return;
    const bool slayer =
        static_cast<size_t>(race) < world.raws.creatures.all.size() &&
        flagarray_is_set(world.raws.creatures.all[static_cast<size_t>(race)]->flags, slab_creature_flag_slayer_title);
    std::string words;
    creature_caste_name(static_cast<int16_t>(race), words, true, -1);
    slab_capitalise_words(words);
    text += std::string(" / ") + (slayer ? "Slayer of " : "Hunter of ") + words;
}

void slab_family(std::string &text, const historical_figurest &figure) {
    bool spouse = false, child = false;
    for (const auto &link : figure.histfig_links) {
        if (!link)
            continue;
        spouse = spouse || link->get_type() == histfig_hf_link_type::spouse;
        child = child || link->get_type() == histfig_hf_link_type::child;
    }
    if (!spouse && !child)
        return;
    text += " / ";
    text += random_below(2) == 0 ? "Loving " : "Devoted ";
    static constexpr const char *words[3][3] = {
        {"mother and wife", "mother", "wife"},
        {"father and husband", "father", "husband"},
        {"parent and spouse", "parent", "spouse"},
    };
    const int32_t row = figure.sex == 0 ? 0 : figure.sex == 1 ? 1 : 2;
    text += words[row][spouse && child ? 0 : child ? 1 : 2];
}

template <class List> const language_namest *slab_form_name(const List &list, int32_t id) {
    const auto *form = list.find(id);
    return form != nullptr && form->name.has_name ? &form->name : nullptr;
}

void slab_like(std::string &text, const historical_figurest &figure, const unitst *unit) {
    if (unit == nullptr || unit->current_mind == nullptr || unit->current_mind->preferences.empty())
        return;
    const auto &prefs = unit->current_mind->preferences;
    const unit_preferencest *pref = prefs[random_below(static_cast<uint32_t>(prefs.size()))].get();
    if (pref == nullptr)
        return;
    std::string words;
    switch (pref->type) {
    case 0: {
        static constexpr const char *leads[] = {"United with ", "At one with ", "Lover of "};
        const char *lead = leads[random_below(3)];
        const int16_t t = static_cast<int16_t>(pref->mat_type);
        material_word(words, t, pref->mat_index, 0, false, 0);
        text += std::string(" / ") + lead + words;
        if (t >= 419 && t <= 618)
            if (const materialst *m = world.get_material(t, pref->mat_index)) {
                if (flagarray_is_set(m->flags, material_flag_wood))
                    text += " wood";
                else if (flagarray_is_set(m->flags, material_flag_thread_plant))
                    text += " fabric";
            }
        return;
    }
    case 1: {
        const char *lead = random_below(2) == 0 ? "Friend of " : "Admirer of ";
        creature_caste_name(static_cast<int16_t>(pref->item_type), words, true, -1);
        text += std::string(" / ") + lead + words;
        return;
    }
    case 4:
        item_type_noun(words, static_cast<int16_t>(pref->item_type), static_cast<int16_t>(pref->item_subtype), -1, -1,
                       -1, 0, false, false, -1, -1, true, 0, 0);
        text += " / Lover of " + words;
        return;
    case 5:
    case 6: {
        const char *lead = random_below(2) == 0 ? "Lover of " : "Admirer of ";
        if (pref->item_type >= 0 && static_cast<size_t>(pref->item_type) < world.raws.plants.size())
            words = world.raws.plants[static_cast<size_t>(pref->item_type)]->name_plural;
        text += std::string(" / ") + lead + words;
        return;
    }
    case 7: {
        const auto &colors = world.raws.descriptors.colors;
        if (pref->item_type >= 0 && static_cast<size_t>(pref->item_type) < colors.size())
            words = colors[static_cast<size_t>(pref->item_type)]->name;
        std::string pronoun;
        pronoun_object(static_cast<uint8_t>(unit->sex), pronoun);
        text += " / The color " + words + " made " + pronoun + " happy";
        return;
    }
    case 8: {
        const auto &shapes = world.raws.descriptors.shapes;
        if (pref->item_type >= 0 && static_cast<size_t>(pref->item_type) < shapes.size())
            words = shapes[static_cast<size_t>(pref->item_type)]->name_plural;
        text += " / Admirer of " + words;
        return;
    }
    case 9:
    case 10:
    case 11: {
        const language_namest *name = pref->type == 9    ? slab_form_name(world.poetic_forms, pref->item_type)
                                      : pref->type == 10 ? slab_form_name(world.musical_forms, pref->item_type)
                                                         : slab_form_name(world.dance_forms, pref->item_type);
        if (name == nullptr)
            return;
        language_name_translated_string(*name, words);
        text += " / Lover of " + words;
        return;
    }
    default:
        return;
    }
    (void)figure;
}

} // namespace

void slab_death_cause_text(std::string &out, int16_t cause, const slab_death_partsst &parts) {
    out.clear();
    if (cause < 0 || static_cast<size_t>(cause) >= slab_causes.size())
        return;
    const slab_causest &row = slab_causes[static_cast<size_t>(cause)];
    const bool figure = !parts.slayer.empty();
    const bool race = !figure && !parts.slayer_race.empty();
    auto slayer = [&](const char *by, const char *by_a) {
        if (figure)
            out += by + parts.slayer;
        else if (race)
            out += by_a + parts.slayer_race;
    };
    auto tail = [&] {
        if (!parts.weapon.empty() && !parts.launcher.empty())
            out += " with " + parts.weapon + " from " + parts.launcher;
        else if (!parts.weapon.empty())
            out += " with " + parts.weapon;
        else if (!parts.launcher.empty())
            out += " with " + parts.launcher;
    };
    const bool armed = !parts.weapon.empty() || !parts.launcher.empty();
    switch (row.follow) {
    case slab_cause_followt::none:
        out += row.text;
        break;
    case slab_cause_followt::by:
        out += row.text;
        slayer(" by ", " by a ");
        break;
    case slab_cause_followt::by_tail:
        out += row.text;
        slayer(" by ", " by a ");
        tail();
        break;
    case slab_cause_followt::slain_by:
        out += row.text;
        slayer(", slain by ", ", slain by a ");
        break;
    case slab_cause_followt::slain_tail:
        out += row.text;
        if (figure || race) {
            slayer(", slain by ", ", slain by a ");
            tail();
        } else if (armed) {
            out += ", slain";
            tail();
        }
        break;
    case slab_cause_followt::dragon:
        out += row.text;
        if (figure)
            out += parts.slayer + "'s dragon fire";
        else if (race)
            out += "a " + parts.slayer_race + "'s dragon fire";
        else
            out += "dragon fire";
        break;
    case slab_cause_followt::burned:
        if (figure)
            out += "Burned to death by " + parts.slayer + "'s fire";
        else if (race)
            out += "Burned to death by a " + parts.slayer_race + " fire";
        else
            out += row.text;
        break;
    case slab_cause_followt::collapsed:
        out += row.text;
        slayer(", struck down by ", ", struck down by a ");
        if (armed && !figure && !race)
            out += ", struck down";
        tail();
        break;
    }
}

void slab_inscription_text(itemst &item, int32_t figure_id) {
    auto *slab = dynamic_cast<item_slabst *>(&item);
    if (slab == nullptr)
        return;
    slab->slab_target_id = figure_id;
    slab->slab_engraving_type = 0;
    std::string &text = slab->slab_text;
    text = "In memory of";
    const historical_figurest *figure = find_histfig_by_id(figure_id);
    if (figure == nullptr) {
        text += "...";
        return;
    }
    if (figure->name.has_name) {
        std::string name;
        language_name_native_string(figure->name, name);
        text += " " + name;
    } else {
        std::string name;
        creature_caste_name(figure->race, name, false, figure->caste);
        text += " a " + name;
    }
    const unitst *unit = figure->unit_id != -1 ? world.units.find(figure->unit_id) : nullptr;
    if (!slab_missing_line(text, *figure, unit) && !slab_death_line(text, *figure))
        slab_life_dates(text, *figure);
    if (unit != nullptr && (unit->flags1 & 0x8)) {
        std::string name;
        language_name_translated_string(unit->made_artifact_name, name);
        text += " / Creator of " + name;
    }
    slab_office(text, *figure);
    slab_kills(text, *figure);
    slab_family(text, *figure);
    slab_like(text, *figure, unit);
}
