#include "items/item_history.h"

#include <algorithm>

#include "core/language_name_text.h"
#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "core/text_context.h"
#include "history/historical_figure.h"
#include "history/history_event.h"
#include "items/item.h"
#include "items/item_history_standins.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "units/unit.h"
#include "world/general_ref_text_lookups.h"
#include "world/reference_text_services.h"
#include "world/region.h"
#include "world/world.h"

namespace {

bool item_history_is_bogeyman(int16_t race, int16_t caste) {
    const creature_raw_listst &raws = world.raws.creatures;
    return caste_has_flag(raws, race, caste, caste_flag_night_creature_bogeyman) &&
           creature_raw_has_flag(raws, race, creature_flag_generated);
}

// The caste's sex when race and caste name one; -1 otherwise.
int32_t item_history_caste_sex(int16_t race, int16_t caste) {
    creature_rawst *raw = get_creature_raw(world.raws.creatures, race);
    if (raw == nullptr || caste < 0 || static_cast<size_t>(caste) >= raw->caste.size())
        return -1;
    const uint8_t sex = raw->caste[static_cast<size_t>(caste)]->sex;
    return sex <= 1 ? sex : -1;
}

std::string item_history_translated(const language_namest &name) {
    std::string text;
    language_name_translated_string(name, text, 1);
    return text;
}

void item_history_place(std::string &out, int32_t site_id, int32_t underground_id, int32_t region_id) {
    if (site_id != -1) {
        out += " in ";
        if (const world_sitest *site = general_ref_find_site(site_id))
            out += item_history_translated(site->name);
        return;
    }
    if (underground_id == -1 && region_id == -1) {
        out += " in the wilds";
        return;
    }
    if (underground_id == -1) {
        out += " in ";
        if (const world_subregionst *region = general_ref_find_subregion(region_id))
            out += item_history_translated(region->name);
        return;
    }
    out += " in ";
    const world_underground_layerst *layer = general_ref_find_layer(underground_id);
    if (layer == nullptr)
        out += "an unknown underground region";
    else if (layer->name.has_name)
        out += item_history_translated(layer->name);
    else if (layer->layer_type == 0)
        out += "the depths of the world";
    else if (layer->layer_type == 1)
        out += "the magma sea";
    else if (layer->layer_type == 2)
        out += "the Underworld";
}

template <class T> void item_history_insert_at(std::vector<T> &v, size_t index, T value) {
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(index), value);
}

bool item_history_heading_line(std::string &out, const char *color, const std::string &words, const char *noun,
                               int32_t n) {
    out += color;
    out += words;
    out += noun;
    if (n > 1)
        out += 's';
    out += "[C:7:0:0][B]";
    return true;
}

} // namespace

// ---- numbers and dates

std::string item_history_number_title(int32_t n) {
    std::string words;
    number_to_words(n, words);
    bool start = true;
    for (char &c : words) {
        if (start && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        start = c == ' ' || c == '-';
    }
    return words;
}

std::string item_history_number_first_cap(int32_t n) {
    std::string words;
    number_to_words(n, words);
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words;
}

void item_history_life_dates(std::string &out, int32_t birth_year, int32_t death_year, int32_t mode) {
    const bool show_birth = birth_year > 0 && mode != 0;
    if (!show_birth && death_year <= 0)
        return;
    out += ", ";
    if (show_birth) {
        out += "b. " + int_to_string(birth_year);
        if (death_year != -1)
            out += "  ";
    }
    if (death_year > 0)
        out += "d. " + int_to_string(death_year);
}

// ---- records

void item_kill_recordst::credit_slayer(int32_t figure_id, int32_t count) {
    auto at = std::lower_bound(slayer_figures.begin(), slayer_figures.end(), figure_id);
    const size_t index = static_cast<size_t>(at - slayer_figures.begin());
    if (at != slayer_figures.end() && *at == figure_id) {
        if (index < slayer_kill_counts.size())
            slayer_kill_counts[index] += count;
        return;
    }
    slayer_figures.insert(at, figure_id);
    item_history_insert_at(slayer_kill_counts, std::min(index, slayer_kill_counts.size()), count);
}

bool item_kill_recordst::write_save(compressed_filest &file) const {
    return file_write_vector(file, notable_kill_events) && file_write_vector(file, other_kill_races) &&
           file_write_vector(file, other_kill_castes) && file_write_vector(file, other_kill_underground_regions) &&
           file_write_vector(file, other_kill_regions) && file_write_vector(file, other_kill_sites) &&
           file_write_vector(file, other_kill_flags) && file_write_vector(file, other_kill_counts) &&
           file_write_vector(file, slayer_figures) && file_write_vector(file, slayer_kill_counts);
}

bool item_kill_recordst::read_save(compressed_filest &file) {
    if (!(file_read_vector(file, notable_kill_events) && file_read_vector(file, other_kill_races) &&
          file_read_vector(file, other_kill_castes) && file_read_vector(file, other_kill_underground_regions) &&
          file_read_vector(file, other_kill_regions) && file_read_vector(file, other_kill_sites) &&
          file_read_vector(file, other_kill_flags) && file_read_vector(file, other_kill_counts) &&
          file_read_vector(file, slayer_figures) && file_read_vector(file, slayer_kill_counts)))
        return false;
    // Vectors out of step would be indexed past their ends later.
    const size_t n = other_kill_races.size();
    if (other_kill_castes.size() != n || other_kill_underground_regions.size() != n ||
        other_kill_regions.size() != n || other_kill_sites.size() != n || other_kill_flags.size() != n ||
        other_kill_counts.size() != n || slayer_figures.size() != slayer_kill_counts.size())
        return file.report_damage();
    return true;
}

item_historyst &item_historyst::operator=(const item_historyst &other) {
    if (this == &other)
        return *this;
    kills = other.kills ? std::make_unique<item_kill_recordst>(*other.kills) : nullptr;
    offensive_uses = other.offensive_uses;
    defensive_uses = other.defensive_uses;
    return *this;
}

bool item_historyst::write_save(compressed_filest &file) const {
    if (!file.write_bool(kills != nullptr))
        return false;
    if (kills && !kills->write_save(file))
        return false;
    return file.write_int32(offensive_uses) && file.write_int32(defensive_uses);
}

bool item_historyst::read_save(compressed_filest &file) {
    bool has_kills = false;
    if (!file.read_bool(has_kills))
        return false;
    kills.reset();
    if (has_kills) {
        kills = std::make_unique<item_kill_recordst>();
        if (!kills->read_save(file))
            return false;
    }
    return file.read_int32(offensive_uses) && file.read_int32(defensive_uses);
}

void item_history_infost::copy_from(const item_history_infost &source) {
    if (this == &source)
        return;
    history = source.history ? std::make_unique<item_historyst>(*source.history) : nullptr;
}

// ---- the item's operations

item_historyst &item_actualst::ensure_history() {
    if (!history_info)
        history_info = std::make_unique<item_history_infost>();
    if (!history_info->history)
        history_info->history = std::make_unique<item_historyst>();
    return *history_info->history;
}

item_kill_recordst &item_actualst::ensure_kill_record() {
    item_historyst &history = ensure_history();
    if (!history.kills)
        history.kills = std::make_unique<item_kill_recordst>();
    return *history.kills;
}

void item_actualst::record_notable_kill(int32_t event_id, int32_t slayer_figure_id) {
    item_kill_recordst &kills = ensure_kill_record();
    auto at = std::lower_bound(kills.notable_kill_events.begin(), kills.notable_kill_events.end(), event_id);
    if (at == kills.notable_kill_events.end() || *at != event_id)
        kills.notable_kill_events.insert(at, event_id);
    if (slayer_figure_id != -1)
        kills.credit_slayer(slayer_figure_id, 1);
}

void item_actualst::record_other_kill(int16_t race, int16_t caste, int32_t region_id, int32_t underground_id,
                                      int32_t site_id, int16_t kill_flags, int32_t slayer_figure_id, int32_t count) {
    item_kill_recordst &kills = ensure_kill_record();
    const bool bogeyman = item_history_is_bogeyman(race, caste);
    bool merged = false;
    for (size_t i = kills.other_kill_races.size(); i-- > 0;) {
        const bool same_kind = (kills.other_kill_races[i] == race && kills.other_kill_castes[i] == caste) ||
                               (bogeyman && item_history_is_bogeyman(kills.other_kill_races[i], kills.other_kill_castes[i]));
        if (same_kind && kills.other_kill_underground_regions[i] == underground_id &&
            kills.other_kill_regions[i] == region_id && kills.other_kill_sites[i] == site_id &&
            kills.other_kill_flags[i] == kill_flags) {
            kills.other_kill_counts[i] += count;
            merged = true;
            break;
        }
    }
    if (!merged) {
        kills.other_kill_races.push_back(race);
        kills.other_kill_castes.push_back(caste);
        kills.other_kill_underground_regions.push_back(underground_id);
        kills.other_kill_regions.push_back(region_id);
        kills.other_kill_sites.push_back(site_id);
        kills.other_kill_flags.push_back(kill_flags);
        kills.other_kill_counts.push_back(count);
    }
    if (slayer_figure_id != -1)
        kills.credit_slayer(slayer_figure_id, count);
}

void item_actualst::count_defensive_use() {
    ++ensure_history().defensive_uses;
}

void item_actualst::count_offensive_use() {
    ++ensure_history().offensive_uses;
}

void item_actualst::get_history_text(std::string &out) const {
    if (!history_info || !history_info->history || !history_info->history->kills)
        return;
    const item_kill_recordst &kills = *history_info->history->kills;
    const int32_t notable = static_cast<int32_t>(kills.notable_kill_events.size());
    const int32_t entries = static_cast<int32_t>(kills.other_kill_counts.size());
    int32_t total = 0;
    for (int32_t c : kills.other_kill_counts)
        total += c;

    if (notable == 0)
        item_history_heading_line(out, "[C:4:0:1]", item_history_number_title(total), " Kill", total);
    else
        item_history_heading_line(out, "[C:4:0:1]", item_history_number_title(notable),
                                  entries == 0 ? " Kill" : " Notable Kill", notable);

    if (notable > 0) {
        for (int32_t event_id : kills.notable_kill_events) {
            const history_eventst *event = world.history_events.find(event_id);
            if (event == nullptr || event->get_type() != history_event_type_hist_figure_died) {
                out += "Unknown creature[R]";
                continue;
            }
            const int32_t victim_id = history_event_victim_figure(*event);
            const historical_figurest *victim = victim_id == -1 ? nullptr : world.historical_figures.find(victim_id);
            if (victim == nullptr) {
                out += "Unknown creature in ";
                history_date_phrase(out, event->year, event->seconds);
                out += "[R]";
                continue;
            }
            legends_figure_name(out, *victim, legends_name_mode::name_then_race);
            item_history_life_dates(out, victim->birth_year, victim->death_year, game_mode);
            out += "[R]";
        }
        out += "[B]";
        if (entries > 0)
            item_history_heading_line(out, "[C:4:0:1]", item_history_number_title(total), " Other Kill", total);
    }

    for (int32_t i = 0; i < entries; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int32_t count = kills.other_kill_counts[k];
        const int16_t race = kills.other_kill_races[k];
        const int16_t caste = kills.other_kill_castes[k];
        out += item_history_number_first_cap(count) + " ";
        if (kills.other_kill_flags[k] & 1)
            out += "zombie ";
        if (kills.other_kill_flags[k] & 2)
            out += "ghostly ";
        std::string creature;
        legends_creature_name(creature, race, count != 1, caste);
        out += creature;
        const int32_t sex = item_history_caste_sex(race, caste);
        if (sex == 0 || sex == 1) {
            out += " (";
            out += static_cast<char>(sex == 0 ? 12 : 11);
            out += ")";
        }
        item_history_place(out, kills.other_kill_sites[k], kills.other_kill_underground_regions[k],
                           kills.other_kill_regions[k]);
        out += "[R]";
    }

    if (!kills.slayer_figures.empty()) {
        out += "[B]";
        item_history_heading_line(out, "[C:5:0:1]", "", "Slayer", static_cast<int32_t>(kills.slayer_figures.size()));
        for (size_t i = 0; i < kills.slayer_figures.size(); ++i) {
            const int32_t figure_id = kills.slayer_figures[i];
            const historical_figurest *figure = figure_id == -1 ? nullptr : world.historical_figures.find(figure_id);
            if (figure == nullptr) {
                out += "Unknown creature";
            } else {
                const unitst *unit =
                    game_mode == 0 && figure->unit_id != -1 ? world.units.find(figure->unit_id) : nullptr;
                if (unit != nullptr) {
                    std::string title;
                    unit_profession_title(*unit, title);
                    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z')
                        title[0] = static_cast<char>(title[0] - 'a' + 'A');
                    out += title;
                } else {
                    legends_figure_name(out, *figure, legends_name_mode::plain);
                }
                item_history_life_dates(out, figure->birth_year, figure->death_year, game_mode);
            }
            const int32_t count = i < kills.slayer_kill_counts.size() ? kills.slayer_kill_counts[i] : 0;
            std::string words;
            number_to_words(count, words);
            out += ", " + words + " kill";
            if (count > 1)
                out += 's';
            out += "[R]";
        }
    }
}
