// The unit's side of syndromes: its wound list, its figure and identity, the
// materials it bleeds and oozes, and the answers the syndrome effects ask of it.

#include <string>

#include "core/sorted_vector.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "history/history_records_standin.h"
#include "raws/creatures/caste_rolls.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "units/syndrome_apply.h"
#include "units/unit.h"
#include "world/world.h"
#include "world/world_lookups.h"

namespace {

constexpr uint32_t unit_syndromes_flag1_dead = 0x2;
constexpr uint32_t unit_syndromes_noemotion = 0x1000; // NOEMOTION in the syndrome trait word

// Creature materials of a race are 19-218; the same race's figure materials are 200 further on.
constexpr int16_t unit_syndromes_creature_mat_first = 19;
constexpr int16_t unit_syndromes_creature_mat_last = 218;
constexpr int16_t unit_syndromes_figure_mat_offset = 200;

// A figure whose race is still its race of origin bleeds its own material.
void unit_syndromes_figure_material(const unitst &unit, int16_t &type, int32_t &index) {
    if (type < unit_syndromes_creature_mat_first || type > unit_syndromes_creature_mat_last)
        return;
    const historical_figurest *figure = unit.get_histfig();
    if (!figure)
        return;
    int32_t origin = figure->race;
    if (figure->info && figure->info->curse && figure->info->curse->natural_race != -1)
        origin = figure->info->curse->natural_race;
    if (origin != unit.race || index != unit.race)
        return;
    type = static_cast<int16_t>(type + unit_syndromes_figure_mat_offset);
    index = figure->id;
}

} // namespace

// Stand-in: the wound code replaces this with the full unitst::add_wound.
unit_woundst *unitst::add_wound() {
    auto wound = std::make_unique<unit_woundst>();
    wound->id = next_wound_id++;
    wounds.push_back(std::move(wound));
    wounds_changed = true;
    return wounds.back().get();
}

unit_woundst *unitst::find_wound(int32_t wound_id) const {
    for (const auto &w : wounds)
        if (w->id == wound_id)
            return w.get();
    return nullptr;
}

historical_figurest *unitst::get_histfig() const {
    return find_histfig_by_id(hist_figure_id);
}

identityst *unitst::get_current_identity() const {
    const historical_figurest *figure = get_histfig();
    if (!figure || !figure->info || !figure->info->reputation)
        return nullptr;
    const int32_t id = figure->info->reputation->current_identity_id;
    return id == -1 ? nullptr : world.identities.find(id);
}

void unitst::get_blood_material(int16_t &type, int32_t &index, int16_t &state) const {
    type = -1;
    index = -1;
    caste_get_blood_material(world.raws.creatures, static_cast<int16_t>(race), caste, type, index, state);
    unit_syndromes_figure_material(*this, type, index);
}

void unitst::get_pus_material(int16_t &type, int32_t &index, int16_t &state) const {
    type = -1;
    index = -1;
    caste_get_pus_material(world.raws.creatures, static_cast<int16_t>(race), caste, type, index, state);
    unit_syndromes_figure_material(*this, type, index);
}

bool unitst::has_emotions() const {
    if (flags1 & unit_syndromes_flag1_dead)
        return false;
    if (syndrome_removed_flags & unit_syndromes_noemotion)
        return true;
    if (syndrome_added_flags & unit_syndromes_noemotion)
        return false;
    const auto &all = world.raws.creatures.all;
    if (race < 0 || static_cast<size_t>(race) >= all.size())
        return true;
    const creature_rawst &creature = *all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return true;
    return !flagarray_is_set(creature.caste[static_cast<size_t>(caste)]->flags, caste_flag_noemotion);
}

// Stand-in: the unit description code replaces this with the full name phrase
// (names, professions and status words).
void unitst::get_name_phrase(std::string &out) const {
    if (unit_is_adventurer(*this)) {
        out = "You";
        return;
    }
    const auto &all = world.raws.creatures.all;
    if (race >= 0 && static_cast<size_t>(race) < all.size() && all[static_cast<size_t>(race)])
        out = "The " + all[static_cast<size_t>(race)]->name[0];
    else
        out = "It";
}

// Stand-in: the unit condition code replaces this with the full contaminant
// merge (spreading, mixing and evaporation); here each call adds one entry.
void unitst::add_contaminant(int16_t mat_type, int32_t mat_index, int16_t mat_state, uint16_t temperature,
                             int32_t amount, int16_t body_part, int32_t) {
    auto entry = std::make_unique<unit_contaminantst>();
    entry->mat_type = mat_type;
    entry->mat_index = mat_index;
    entry->mat_state = mat_state;
    entry->temperature = temperature;
    entry->size = amount;
    entry->body_part = body_part;
    contaminants.push_back(std::move(entry));
}
