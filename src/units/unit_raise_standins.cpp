// Stand-in: least forms of the unit services that raising a corpse calls.
// The unit record, condition and temperature code replace each of them; until
// then they do the smallest part of their work that raising relies on.

#include <algorithm>

#include "history/historical_figure.h"
#include "items/item_body_pieces.h"
#include "units/unit.h"
#include "units/unit_wounds.h"
#include "world/nemesis.h"
#include "world/world.h"
#include "world/world_lookups.h"

void unitst::take_body_from_corpse(const item_body_componentst &body) {
    race = body.race;
    caste = body.caste;
    if (body.hist_figure_id != -1) {
        hist_figure_id = body.hist_figure_id;
        first_figure_id = body.hist_figure_id;
    }
    body_part_status.assign(body.part_states.begin(), body.part_states.end());
    layer_status = body.layer_states;
    wounds.clear();
    for (const auto &w : body.wounds) {
        if (!w)
            continue;
        unit_woundst &copy = *add_wound();
        const int32_t id = copy.id;
        copy.syndrome_id = w->syndrome_id;
        for (const auto &p : w->parts)
            if (p)
                copy.parts.push_back(std::make_unique<wound_partst>(*p));
        if (w->effects)
            copy.effects = std::make_unique<wound_effectsst>(*w->effects);
        copy.id = id;
    }
    appearance_modifiers = body.appearance_body_values;
    bp_modifiers = body.appearance_part_values;
    color_choices = body.appearance_colors;
}

void unitst::reset_for_reanimation() {
    flags1 &= ~unit_flag1_dead;
}

void unitst::reset_for_revival() {
    flags1 &= ~unit_flag1_dead;
}

void unitst::leave_active_list() {
    std::erase(world.active_units, this);
    world.unit_slots.release_slot(unit_slot);
    unit_slot = -1;
}

void unitst::enter_active_list() {
    if (std::find(world.active_units.begin(), world.active_units.end(), this) == world.active_units.end())
        world.active_units.push_back(this);
}

void unitst::init_temperature() {}

void unitst::extinguish_body_parts() {
    for (uint32_t &status : body_part_status)
        status &= ~0x1u;
}

void unitst::recompute_syndrome_effects() {}

nemesisst *unitst::make_historical() {
    if (nemesisst *existing = get_nemesis())
        return existing;
    historical_figurest *figure = find_histfig_by_id(hist_figure_id);
    if (figure == nullptr) {
        auto made = historical_figure_new();
        made->race = static_cast<int16_t>(race);
        made->caste = caste;
        made->sex = sex;
        made->name = name;
        made->unit_id = id;
        figure = made.get();
        world.historical_figures.insert(std::move(made));
        hist_figure_id = figure->id;
    }
    flags2 |= unit_flag2_has_figure;
    nemesisst *nemesis = nemesis_new();
    nemesis->figure = figure;
    nemesis->unit = this;
    nemesis->unit_id = id;
    figure->nemesis_id = nemesis->id;
    return nemesis;
}

nemesisst *unitst::get_nemesis() const {
    if (hist_figure_id == -1)
        return nullptr;
    return find_nemesis_of_figure(world.nemesis.all, hist_figure_id);
}
