#include "units/interaction_apply.h"

#include <algorithm>

#include "core/random.h"
#include "core/sorted_vector.h"
#include "core/vector_helpers.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_registration.h"
#include "raws/creatures/creature_raw.h"
#include "raws/interactions/interaction_effect.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/syndrome_effects.h"
#include "units/unit.h"
#include "world/world.h"
#include "world/world_records_standin.h"

namespace {

constexpr int16_t interaction_apply_profession_hammerman = 75;
constexpr int16_t interaction_apply_profession_recruit = 97;
constexpr int16_t interaction_apply_profession_standard = 102;
constexpr int32_t interaction_apply_body_part_flag_a = 0;
constexpr int32_t interaction_apply_body_part_flag_b = 9;
constexpr uint32_t interaction_apply_unit_dead = 0x2;
constexpr uint32_t interaction_apply_unit_inactive = 0x100;
constexpr uint32_t interaction_apply_unit_gone = 0x2000000;

interactionst *interaction_apply_own_interaction(const interaction_effectst &effect) {
    auto &list = world.raws.interactions;
    const int32_t i = effect.interaction_index;
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

historical_figurest *interaction_apply_unit_figure(const unitst &unit) {
    if (world.historical_figures.empty() || unit.hist_figure_id == -1)
        return nullptr;
    return binsearch_histfig_by_id(world.historical_figures, unit.hist_figure_id);
}

// Common start: the instance learns which units it touched.
void interaction_apply_note_instance(unitst &unit, interaction_instancest *instance) {
    if (instance)
        sorted_vector_insert_int(instance->affected_unit_ids, unit.id);
}

// "zombie " + the singular name of the race and caste.
std::string interaction_apply_zombie_name(int16_t race, int16_t caste) {
    std::string name;
    caste_name_string(world.raws.creatures, name, race, caste, 1, false);
    return "zombie " + name;
}

bool interaction_apply_keeps_profession(int16_t profession) {
    return (profession >= interaction_apply_profession_hammerman &&
            profession <= interaction_apply_profession_recruit) ||
           profession == profession_child || profession == profession_baby;
}

int16_t interaction_apply_int16(int32_t value) {
    return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

} // namespace

void unit_reanimationst::count_parts(const caste_bodyst &body, const std::vector<uint32_t> &part_states) {
    part_count_a = 0;
    part_count_b = 0;
    for (size_t i = part_states.size(); i-- > 0;) {
        if (part_states[i] & (unit_part_missing | unit_part_uncounted))
            continue;
        if (i >= body.body_parts.size() || !body.body_parts[i])
            continue;
        const body_part_rawst &part = *body.body_parts[i];
        if (flagarray_is_set(part.flags, interaction_apply_body_part_flag_a))
            ++part_count_a;
        if (flagarray_is_set(part.flags, interaction_apply_body_part_flag_b))
            ++part_count_b;
    }
}

void interaction_apply_give_syndromes(unitst &unit, const interaction_effect_syndromesst &effect) {
    const int16_t race = interaction_apply_int16(unit.race);
    for (const auto &syndrome : effect.syndromes) {
        if (syndrome && syndrome_affects_caste(world.raws.creatures, *syndrome, race, unit.caste))
            unit.add_syndrome(syndrome.get(), -1, -1, 0, 1);
    }
}

void interaction_apply_record_on_figure(historical_figurest &figure, interactionst *interaction,
                                        interaction_effect_syndromesst &effect) {
    histfig_curse_infost &curse = histfig_ensure_curse(figure);
    if (vector_find_ptr_pair(curse.active_interactions, curse.active_effects, interaction,
                             static_cast<interaction_effectst *>(&effect)) != -1)
        return;
    curse.active_interactions.push_back(interaction);
    curse.active_effects.push_back(&effect);
    for (const auto &syndrome : effect.syndromes) {
        if (!syndrome || !syndrome_affects_caste(world.raws.creatures, *syndrome, figure.race, figure.caste))
            continue;
        // Only what never ends becomes part of the figure.
        for (const auto &ce : syndrome->effects)
            if (ce && ce->end == -1)
                ce->apply_to_histfig(figure);
    }
}

void interaction_effect_animatest::apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t flag) {
    if (!unit || unit->reanimation)
        return;
    interaction_apply_note_instance(*unit, instance);
    auto record = std::make_unique<unit_reanimationst>();
    record->kind = 1;
    record->effect_word = reserved;
    if (instance)
        record->instance_id = instance->id;
    record->effect_index = index;
    record->body_choice = static_cast<int32_t>(random_next() % 2147483647u / 1073741824u);
    unit->reanimation = std::move(record);
    unit_reanimationst &reanimation = *unit->reanimation;
    if (flag)
        unit->apply_reanimation_choice(reanimation.body_choice);
    for (size_t i = 0; i < unit->body_part_status.size(); ++i) {
        if (!(unit->body_part_status[i] & unit_part_missing)) {
            reanimation.first_intact_part = static_cast<int16_t>(std::min<size_t>(i, INT16_MAX));
            break;
        }
    }
    if (const caste_bodyst *body =
            caste_get_body_info(world.raws.creatures, interaction_apply_int16(unit->race), unit->caste))
        reanimation.count_parts(*body, unit->body_part_status);

    // The raised body has no mind and no people.
    unit->minds.clear();
    unit->current_mind = nullptr;
    unit->civ_id = -1;
    if (!interaction_apply_keeps_profession(unit->profession))
        unit->profession = interaction_apply_profession_standard;

    interaction_apply_give_syndromes(*unit, *this);

    historical_figurest *figure = interaction_apply_unit_figure(*unit);
    if (!figure)
        return;
    histfig_curse_infost &curse = histfig_ensure_curse(*figure);
    if (!curse.animated_string.empty())
        reanimation.name = curse.animated_string;
    figure->remove_entity_links(-1, -1, 0, 0);
    for (size_t i = figure->site_links.size(); i-- > 0;)
        histfig_remove_site_link(*figure, i, false);
    if (figure->info && figure->info->skills &&
        figure->info->skills->profession != interaction_apply_profession_standard)
        figure->set_profession(interaction_apply_profession_standard, 0);
    if (curse.animated_string.empty()) {
        curse.animated_from_hfid = unit->first_figure_id == figure->id ? -1 : unit->first_figure_id;
        curse.animated_race = unit->race;
        curse.animated_caste = unit->caste;
        curse.curse_word_a = reanimation.first_intact_part;
        curse.animated_string = interaction_apply_zombie_name(interaction_apply_int16(unit->race), unit->caste);
    }
    interaction_apply_record_on_figure(*figure, interaction_apply_own_interaction(*this), *this);
}

void interaction_effect_resurrectst::apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t) {
    if (!unit || unit->reanimation)
        return;
    interaction_apply_note_instance(*unit, instance);
    interaction_apply_give_syndromes(*unit, *this);
    if (historical_figurest *figure = interaction_apply_unit_figure(*unit))
        interaction_apply_record_on_figure(*figure, interaction_apply_own_interaction(*this), *this);
}

void interaction_effect_add_syndromest::apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t) {
    if (!unit)
        return;
    interaction_apply_note_instance(*unit, instance);
    interaction_apply_give_syndromes(*unit, *this);
    if (historical_figurest *figure = interaction_apply_unit_figure(*unit)) {
        interaction_apply_record_on_figure(*figure, interaction_apply_own_interaction(*this), *this);
        return;
    }
    const size_t count = std::min(unit->applied_interaction_ids.size(), unit->applied_effect_indexes.size());
    for (size_t i = 0; i < count; ++i)
        if (unit->applied_interaction_ids[i] == interaction_index && unit->applied_effect_indexes[i] == index)
            return;
    unit->applied_interaction_ids.push_back(interaction_index);
    unit->applied_effect_indexes.push_back(index);
}

void interaction_effect_cleanst::apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t) {
    if (!unit)
        return;
    interaction_apply_note_instance(*unit, instance);
    auto &contaminants = unit->contaminants;
    for (size_t i = contaminants.size(); i-- > 0;)
        if (contaminants[i]->unit_flags & 0x1)
            contaminants.erase(contaminants.begin() + static_cast<std::ptrdiff_t>(i));
    const uint32_t level = static_cast<uint32_t>(std::clamp(grime_level, 0, 7));
    for (size_t i = unit->body_part_status.size(); i-- > 0;) {
        uint32_t &status = unit->body_part_status[i];
        if (((status & unit_part_grime_mask) >> unit_part_grime_shift) > level)
            status = (status & ~unit_part_grime_mask) | (level << unit_part_grime_shift);
    }
    if (unit->health_record) {
        unit->health_record->care_flags &= ~0x20u;
        for (size_t i = unit->health_record->part_care.size(); i-- > 0;)
            unit->health_record->part_care[i] &= ~0x4u;
    }
}

void interaction_effect_hidest::apply_to_unit(unitst *unit, interaction_instancest *instance, int32_t) {
    if (!unit)
        return;
    interaction_apply_note_instance(*unit, instance);
    if (unit->flags1 & unit_flag1_hidden_in_ambush)
        return;
    unit->flags1 |= unit_flag1_hidden_in_ambush;
    constexpr uint32_t ignored =
        interaction_apply_unit_dead | interaction_apply_unit_inactive | interaction_apply_unit_gone;
    for (unitst *other : world.active_units) {
        if (!other || (other->flags1 & ignored) || other->rest_counter > 0)
            continue;
        if (other->combat_target == unit)
            other->combat_target = nullptr;
    }
}

void interaction_effect_animatest::apply_to_histfig(historical_figurest *figure, interactionst *interaction) {
    if (!figure)
        return;
    histfig_curse_infost &curse = histfig_ensure_curse(*figure);
    if (vector_find_ptr_pair(curse.active_interactions, curse.active_effects, interaction,
                             static_cast<interaction_effectst *>(this)) != -1)
        return;
    if (curse.animated_string.empty()) {
        curse.animated_from_hfid = -1;
        curse.animated_race = figure->race;
        curse.animated_caste = figure->caste;
        curse.curse_word_a = 0;
        curse.animated_string = interaction_apply_zombie_name(figure->race, figure->caste);
    }
    interaction_apply_record_on_figure(*figure, interaction, *this);
}

void interaction_effect_resurrectst::apply_to_histfig(historical_figurest *figure, interactionst *interaction) {
    if (figure)
        interaction_apply_record_on_figure(*figure, interaction, *this);
}

void interaction_effect_add_syndromest::apply_to_histfig(historical_figurest *figure, interactionst *interaction) {
    if (figure)
        interaction_apply_record_on_figure(*figure, interaction, *this);
}
