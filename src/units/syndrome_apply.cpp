#include "units/syndrome_apply.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/random.h"
#include "core/sorted_vector.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "platform/screen_stack.h"
#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/syndrome_effect_classes.h"
#include "units/unit.h"
#include "world/world.h"

void (*syndrome_add_spatter_seam)(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index,
                                  int16_t mat_state, int32_t amount) = nullptr;
void (*syndrome_add_vapor_seam)(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index, int16_t mat_state,
                                int32_t amount) = nullptr;
void (*syndrome_add_emotion_seam)(personalityst &personality, int32_t circumstance, int32_t subject, int32_t emotion,
                                  int32_t strength, bool can_feel) = nullptr;

namespace {

constexpr int32_t syndrome_apply_mode_colony = 0;
constexpr int32_t syndrome_apply_mode_adventure = 1;
// Second flag word bits cleared so the unit re-evaluates its body parts.
constexpr uint32_t syndrome_apply_body_recheck = 0x10 | 0x20;
// A unit without kept part temperatures takes this one.
constexpr uint16_t syndrome_apply_default_temperature = 10015;
constexpr int32_t syndrome_apply_colony_sleep_cap = 150000;
constexpr int32_t syndrome_apply_other_sleep_cap = 345600;
constexpr int16_t syndrome_apply_blood_color = 4;

// The three rolls: per mille 0-999, per ten thousand 0-10,000, percent 0-99.
int32_t syndrome_apply_roll_permille() {
    return static_cast<int32_t>(random_next() % 2147483647u / 2147484u);
}
int32_t syndrome_apply_roll_ten_thousand() {
    return static_cast<int32_t>(random_next() % 2147483647u / 214749u);
}
int32_t syndrome_apply_roll_percent() {
    return static_cast<int32_t>(random_next() % 2147483647u / 21474837u);
}

int32_t syndrome_apply_clamp(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The effect's value at this strength: s x sev / 100 + 1.
int32_t syndrome_apply_value(int32_t strength, int32_t sev) {
    return syndrome_apply_clamp(static_cast<int64_t>(strength) * sev / 100 + 1);
}

const creature_rawst *syndrome_apply_creature(const unitst &unit) {
    const auto &all = world.raws.creatures.all;
    if (unit.race < 0 || static_cast<size_t>(unit.race) >= all.size())
        return nullptr;
    return all[static_cast<size_t>(unit.race)].get();
}

const caste_rawst *syndrome_apply_caste(const unitst &unit) {
    const creature_rawst *creature = syndrome_apply_creature(unit);
    if (!creature || unit.caste < 0 || static_cast<size_t>(unit.caste) >= creature->caste.size())
        return nullptr;
    return creature->caste[static_cast<size_t>(unit.caste)].get();
}

// What the effects need to know of one tissue layer of the unit's body.
struct syndrome_apply_layerst {
    bool found = false;
    int32_t global_id = -1;
    int32_t pain_receptors = 0;
    int32_t vascular = 0;
    bool muscular = false;
    bool functional = false;
};

syndrome_apply_layerst syndrome_apply_layer(const unitst &unit, int16_t body_part, int16_t layer) {
    syndrome_apply_layerst info;
    const creature_rawst *creature = syndrome_apply_creature(unit);
    const caste_rawst *caste = syndrome_apply_caste(unit);
    if (!caste || body_part < 0 || layer < 0)
        return info;
    const auto &parts = caste->body_info.body_parts;
    if (static_cast<size_t>(body_part) >= parts.size() || !parts[static_cast<size_t>(body_part)])
        return info;
    const auto &layers = parts[static_cast<size_t>(body_part)]->layers;
    if (static_cast<size_t>(layer) >= layers.size() || !layers[static_cast<size_t>(layer)])
        return info;
    const body_part_layer_rawst &raw = *layers[static_cast<size_t>(layer)];
    info.found = true;
    info.global_id = raw.global_index;
    info.pain_receptors = raw.pain_receptors;
    info.vascular = raw.vascular;
    if (raw.tissue_id >= 0 && static_cast<size_t>(raw.tissue_id) < creature->tissues.size()) {
        const tissue_rawst &tissue = *creature->tissues[static_cast<size_t>(raw.tissue_id)];
        info.muscular = flagarray_is_set(tissue.flags, tissue_flag_muscular);
        info.functional = flagarray_is_set(tissue.flags, tissue_flag_functional);
    }
    return info;
}

bool syndrome_apply_whole_body(int16_t body_part, int16_t layer) {
    return body_part < 0 || layer < 0;
}

// The syndrome's wound on the unit, made on first use.
unit_woundst &syndrome_apply_wound(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                   unit_woundst *&wound) {
    if (!wound) {
        wound = unit.add_wound();
        wound->syndrome_id = syndrome.id;
        active.wound_id = wound->id;
    }
    return *wound;
}

wound_effectsst &syndrome_apply_record(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                             unit_woundst *&wound) {
    return syndrome_apply_wound(unit, active, syndrome, wound).ensure_effects();
}

void syndrome_apply_recheck_body(unitst &unit) {
    unit.flags2 &= ~syndrome_apply_body_recheck;
}

// Bruising, blisters and necrosis: a chance to raise one condition of the part.
void syndrome_apply_condition(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength,
                              int32_t sev, int16_t body_part, int16_t layer, unit_woundst *&wound, int16_t kind) {
    if (syndrome_apply_whole_body(body_part, layer))
        return;
    const int32_t v = syndrome_apply_value(strength, sev);
    if (syndrome_apply_roll_permille() >= std::min(v, 1000))
        return;
    const syndrome_apply_layerst info = syndrome_apply_layer(unit, body_part, layer);
    if (!info.found)
        return;
    unit_woundst &w = syndrome_apply_wound(unit, active, syndrome, wound);
    wound_partst *part = w.find_part(info.global_id);
    if (!part) {
        part = &w.ensure_part(info.global_id, body_part, layer);
        part->weight = 100;
        part->contact_area = -1;
    }
    auto at = std::lower_bound(part->condition_kinds.begin(), part->condition_kinds.end(), kind);
    const auto index = at - part->condition_kinds.begin();
    if (at == part->condition_kinds.end() || *at != kind) {
        part->condition_kinds.insert(at, kind);
        part->condition_levels.insert(part->condition_levels.begin() + index, 1);
        part->condition_max_levels.insert(part->condition_max_levels.begin() + index, 1);
    } else {
        int16_t &level = part->condition_levels[static_cast<size_t>(index)];
        if (level >= 100)
            return; // fully developed: nothing grows, nothing adds up
        ++level;
        int16_t &highest = part->condition_max_levels[static_cast<size_t>(index)];
        highest = std::max(highest, level);
        syndrome_mark_care(active, syndrome, level);
    }
    if (part->weight > 0 && info.global_id >= 0) {
        if (unit.layer_totals.size() <= static_cast<size_t>(info.global_id))
            unit.layer_totals.resize(static_cast<size_t>(info.global_id) + 1, 0);
        int32_t &total = unit.layer_totals[static_cast<size_t>(info.global_id)];
        total = static_cast<int32_t>(
            std::min<int64_t>(static_cast<int64_t>(total) + part->weight, syndrome_layer_total_cap));
    }
}

// Coughing and vomiting blood.
void syndrome_apply_blood_loss(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t strength,
                               int32_t sev, bool vomit) {
    if (unit.blood_count <= 0)
        return;
    const int32_t v = syndrome_apply_value(strength, sev);
    if (syndrome_apply_roll_ten_thousand() >= std::min(v, 1000))
        return;
    if (game_mode == syndrome_apply_mode_adventure && !world.active_units.empty()) {
        const auto type = vomit ? announcement_type::VOMIT_BLOOD : announcement_type::COUGH_BLOOD;
        if (announcement_flags[static_cast<size_t>(type)] & announcement_flag_adventure) {
            const bool adventurer = unit_is_adventurer(unit);
            std::string text;
            unit.get_name_phrase(text);
            if (vomit)
                text += adventurer ? " vomit" : " vomits";
            else
                text += adventurer ? " cough" : " coughs";
            text += vomit ? " blood." : " up blood.";
            announcement_paramsst params;
            params.type = static_cast<int16_t>(type);
            params.color = syndrome_apply_blood_color;
            params.bright = adventurer;
            params.pos_x = unit.pos_x;
            params.pos_y = unit.pos_y;
            params.pos_z = unit.pos_z;
            params.unit1 = &unit;
            add_announcement(world.announcements, text, params);
        }
    }
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
    unit.get_blood_material(mat_type, mat_index, mat_state);
    int16_t x = 0, y = 0, z = 0;
    unit.get_true_position(x, y, z);
    if (mat_type != -1) {
        auto *put = mat_state == material_state_gas ? syndrome_add_vapor_seam : syndrome_add_spatter_seam;
        if (put)
            put(x, y, z, mat_type, mat_index, mat_state, 1);
    }
    --unit.blood_count;
    syndrome_mark_care_bits(active, syndrome, unit_syndrome_care_serious);
}

// Nausea and dizziness: a whole-body value, always the highest in adventure play.
int32_t syndrome_apply_sickness_value(int32_t v) {
    return game_mode == syndrome_apply_mode_adventure ? 200 : v / 100 + 1;
}

} // namespace

// ---------------------------------------------------------------- shared helpers

void syndrome_mark_care_bits(unit_syndromest &active, const syndromest &syndrome, uint32_t bits) {
    if (syndrome.flags & syndrome_no_hospital)
        return;
    active.care_flags |= bits;
}

void syndrome_mark_care(unit_syndromest &active, const syndromest &syndrome, int32_t value) {
    if (value >= 20)
        syndrome_mark_care_bits(active, syndrome, unit_syndrome_care_serious);
    else if (value >= 5)
        syndrome_mark_care_bits(active, syndrome, unit_syndrome_care_mild);
}

bool unit_is_adventurer(const unitst &unit) {
    return game_mode == syndrome_apply_mode_adventure && !world.active_units.empty() &&
           world.active_units.front() == &unit;
}

bool syndrome_unit_belongs_to_entity(const unitst &unit) {
    const historical_figurest *figure = unit.get_histfig();
    if (!figure)
        return false;
    for (const auto &link : figure->entity_links) {
        const int32_t kind = link->get_type();
        if (kind != 0 && kind != 2 && kind != 4 && kind != 6)
            continue;
        const entityst *entity = binsearch_entity_by_id(world.entities, link->entity_id);
        if (!entity)
            continue;
        if (entity->type <= 7 && entity->type != 2 && entity->type != 5 && entity->type != 6)
            return true;
    }
    return false;
}

bool syndrome_hidden_change_shows(unitst &unit, bool flash) {
    const auto drinking_blood = [&unit] {
        const int32_t *counter = unit.find_counter(unit_counter_drinking_blood);
        return counter && *counter > 0;
    };
    if (game_mode == syndrome_apply_mode_colony)
        return !unit.get_current_identity() || drinking_blood();
    if (game_mode == syndrome_apply_mode_adventure) {
        if (!flash && unit_is_adventurer(unit))
            return drinking_blood();
        return !syndrome_unit_belongs_to_entity(unit);
    }
    return true;
}

// ---------------------------------------------------------------- severity classes

void creature_interaction_effect_painst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                               int32_t strength, int16_t body_part, int16_t layer,
                                               unit_woundst *&wound) {
    const int32_t v = syndrome_apply_value(strength, sev);
    if (syndrome_apply_whole_body(body_part, layer)) {
        unit_woundst &w = syndrome_apply_wound(unit, active, syndrome, wound);
        w.pain = v / 100 + 1;
        syndrome_mark_care(active, syndrome, w.pain);
        return;
    }
    const syndrome_apply_layerst info = syndrome_apply_layer(unit, body_part, layer);
    if (!info.found || info.pain_receptors <= 0)
        return;
    wound_partst &part =
        syndrome_apply_wound(unit, active, syndrome, wound).ensure_part(info.global_id, body_part, layer);
    part.pain = syndrome_apply_clamp(static_cast<int64_t>(info.pain_receptors) * v / 100 + 1);
    syndrome_mark_care(active, syndrome, part.pain);
}

void creature_interaction_effect_swellingst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                   int32_t strength, int16_t body_part, int16_t layer,
                                                   unit_woundst *&wound) {
    if (syndrome_apply_whole_body(body_part, layer))
        return;
    const syndrome_apply_layerst info = syndrome_apply_layer(unit, body_part, layer);
    if (!info.found || info.vascular <= 0)
        return;
    const int32_t v = syndrome_apply_value(strength, sev);
    wound_partst &part =
        syndrome_apply_wound(unit, active, syndrome, wound).ensure_part(info.global_id, body_part, layer);
    part.swelling = std::min(v, 100);
    syndrome_mark_care(active, syndrome, part.swelling);
}

void creature_interaction_effect_oozingst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                 int32_t strength, int16_t body_part, int16_t layer, unit_woundst *&) {
    if (syndrome_apply_whole_body(body_part, layer))
        return;
    const int32_t v = syndrome_apply_value(strength, sev);
    if (syndrome_apply_roll_permille() >= std::min(v, 1000))
        return;
    const syndrome_apply_layerst info = syndrome_apply_layer(unit, body_part, layer);
    if (!info.found || info.vascular <= 0)
        return;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
    unit.get_pus_material(mat_type, mat_index, mat_state);
    if (mat_type == -1)
        return;
    uint16_t temperature = syndrome_apply_default_temperature;
    if (!unit.body_part_temperatures.empty() && static_cast<size_t>(body_part) < unit.body_part_temperatures.size())
        temperature = unit.body_part_temperatures[static_cast<size_t>(body_part)]->temperature;
    int32_t source = -1;
    if (!active.source_ids.empty())
        source = active.source_ids[random_below(static_cast<uint32_t>(active.source_ids.size()))];
    unit.add_contaminant(mat_type, mat_index, mat_state, temperature, 1, body_part, source);
    syndrome_mark_care_bits(active, syndrome, unit_syndrome_care_mild);
}

void creature_interaction_effect_bruisingst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                   int32_t strength, int16_t body_part, int16_t layer,
                                                   unit_woundst *&wound) {
    syndrome_apply_condition(unit, active, syndrome, strength, sev, body_part, layer, wound, wound_condition_bruising);
}

void creature_interaction_effect_blistersst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                   int32_t strength, int16_t body_part, int16_t layer,
                                                   unit_woundst *&wound) {
    syndrome_apply_condition(unit, active, syndrome, strength, sev, body_part, layer, wound, wound_condition_blisters);
}

void creature_interaction_effect_necrosisst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                   int32_t strength, int16_t body_part, int16_t layer,
                                                   unit_woundst *&wound) {
    syndrome_apply_condition(unit, active, syndrome, strength, sev, body_part, layer, wound, wound_condition_necrosis);
}

namespace {

// Numbness and paralysis: from 100 on, on the whole body or on a layer that
// can feel pain (numbness) or holds muscle (paralysis); the body is looked at
// again when the value crosses 100.
struct syndrome_disabling_fieldst {
    int32_t unit_woundst::*value;
    int32_t unit_woundst::*previous;
    int32_t wound_partst::*part_value;
    int32_t wound_partst::*part_previous;
    bool paralysis;
};
constexpr syndrome_disabling_fieldst syndrome_disabling_numbness{&unit_woundst::numbness, &unit_woundst::prev_numbness,
                                                                 &wound_partst::numbness, &wound_partst::prev_numbness,
                                                                 false};
constexpr syndrome_disabling_fieldst syndrome_disabling_paralysis{
    &unit_woundst::paralysis, &unit_woundst::prev_paralysis, &wound_partst::paralysis, &wound_partst::prev_paralysis,
    true};

void syndrome_apply_disabling(unitst &unit, unit_syndromest &active, const syndromest &syndrome, int32_t v,
                              int16_t body_part, int16_t layer, unit_woundst *&wound,
                              const syndrome_disabling_fieldst &fields) {
    if (v < 100)
        return;
    if (syndrome_apply_whole_body(body_part, layer)) {
        unit_woundst &w = syndrome_apply_wound(unit, active, syndrome, wound);
        w.*fields.value = v;
        if (w.*fields.previous < 100)
            syndrome_apply_recheck_body(unit);
        syndrome_mark_care(active, syndrome, v);
        return;
    }
    const syndrome_apply_layerst info = syndrome_apply_layer(unit, body_part, layer);
    if (!info.found || (fields.paralysis ? !info.muscular : info.pain_receptors <= 0))
        return;
    wound_partst &part =
        syndrome_apply_wound(unit, active, syndrome, wound).ensure_part(info.global_id, body_part, layer);
    part.*fields.part_value = v;
    if (part.*fields.part_previous < 100)
        syndrome_apply_recheck_body(unit);
    syndrome_mark_care(active, syndrome, v);
}

} // namespace

void creature_interaction_effect_numbnessst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                   int32_t strength, int16_t body_part, int16_t layer,
                                                   unit_woundst *&wound) {
    syndrome_apply_disabling(unit, active, syndrome, syndrome_apply_value(strength, sev), body_part, layer, wound,
                             syndrome_disabling_numbness);
}

void creature_interaction_effect_paralysisst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                    int32_t strength, int16_t body_part, int16_t layer,
                                                    unit_woundst *&wound) {
    syndrome_apply_disabling(unit, active, syndrome, syndrome_apply_value(strength, sev), body_part, layer, wound,
                             syndrome_disabling_paralysis);
}

void creature_interaction_effect_feverst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                int32_t strength, int16_t, int16_t, unit_woundst *&wound) {
    const int32_t v = syndrome_apply_value(strength, sev);
    if (v < 100)
        return;
    unit_woundst &w = syndrome_apply_wound(unit, active, syndrome, wound);
    w.fever = v / 100;
    syndrome_mark_care(active, syndrome, w.fever);
}

void creature_interaction_effect_bleedingst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                   int32_t strength, int16_t body_part, int16_t layer,
                                                   unit_woundst *&wound) {
    if (syndrome_apply_whole_body(body_part, layer))
        return;
    const int32_t v = syndrome_apply_value(strength, sev);
    if (syndrome_apply_roll_permille() >= std::min(v, 1000))
        return;
    const syndrome_apply_layerst info = syndrome_apply_layer(unit, body_part, layer);
    if (!info.found || info.vascular <= 0)
        return;
    const int64_t most = static_cast<int64_t>(info.vascular) * 3;
    wound_partst &part =
        syndrome_apply_wound(unit, active, syndrome, wound).ensure_part(info.global_id, body_part, layer);
    if (part.bleeding >= most)
        return;
    part.bleeding = syndrome_apply_clamp(std::min<int64_t>(static_cast<int64_t>(part.bleeding) + info.vascular, most));
    syndrome_mark_care_bits(active, syndrome, unit_syndrome_care_serious);
}

void creature_interaction_effect_cough_bloodst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                      int32_t strength, int16_t, int16_t, unit_woundst *&) {
    syndrome_apply_blood_loss(unit, active, syndrome, strength, sev, false);
}

void creature_interaction_effect_vomit_bloodst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                      int32_t strength, int16_t, int16_t, unit_woundst *&) {
    syndrome_apply_blood_loss(unit, active, syndrome, strength, sev, true);
}

void creature_interaction_effect_nauseast::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                 int32_t strength, int16_t, int16_t, unit_woundst *&wound) {
    const int32_t v = syndrome_apply_value(strength, sev);
    if (v < 100)
        return;
    unit_woundst &w = syndrome_apply_wound(unit, active, syndrome, wound);
    w.nausea = syndrome_apply_sickness_value(v);
    syndrome_mark_care(active, syndrome, w.nausea);
}

void creature_interaction_effect_dizzinessst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                    int32_t strength, int16_t, int16_t, unit_woundst *&wound) {
    const int32_t v = syndrome_apply_value(strength, sev);
    if (v < 100)
        return;
    unit_woundst &w = syndrome_apply_wound(unit, active, syndrome, wound);
    w.dizziness = syndrome_apply_sickness_value(v);
    syndrome_mark_care(active, syndrome, w.dizziness);
}

void creature_interaction_effect_impair_functionst::apply(unitst &unit, unit_syndromest &active,
                                                          const syndromest &syndrome, int32_t strength,
                                                          int16_t body_part, int16_t layer, unit_woundst *&wound) {
    if (syndrome_apply_whole_body(body_part, layer))
        return;
    const syndrome_apply_layerst info = syndrome_apply_layer(unit, body_part, layer);
    if (!info.found || !info.functional)
        return;
    const int32_t v = syndrome_apply_value(strength, sev);
    wound_partst &part =
        syndrome_apply_wound(unit, active, syndrome, wound).ensure_part(info.global_id, body_part, layer);
    part.impairment = v;
    if ((part.prev_impairment < 100) != (v < 100))
        syndrome_apply_recheck_body(unit);
    syndrome_mark_care(active, syndrome, v);
}

void creature_interaction_effect_unconsciousnessst::apply(unitst &unit, unit_syndromest &active,
                                                          const syndromest &syndrome, int32_t strength, int16_t,
                                                          int16_t, unit_woundst *&) {
    const int32_t v = syndrome_apply_value(strength, sev);
    if (v < 100)
        return;
    if (game_mode == syndrome_apply_mode_adventure)
        unit.unconscious = static_cast<int16_t>(5 + random_below(5));
    else
        unit.unconscious = static_cast<int16_t>(std::min(std::max<int32_t>(unit.unconscious, v), 100));
    if (unit.unconscious > 0)
        syndrome_mark_care_bits(active, syndrome, unit_syndrome_care_serious);
}

void creature_interaction_effect_drowsinessst::apply(unitst &unit, unit_syndromest &active, const syndromest &syndrome,
                                                     int32_t strength, int16_t, int16_t, unit_woundst *&) {
    const int32_t v = syndrome_apply_value(strength, sev);
    const bool colony = game_mode == syndrome_apply_mode_colony;
    const int32_t cap = colony ? syndrome_apply_colony_sleep_cap : syndrome_apply_other_sleep_cap;
    if (colony ? unit.sleepiness >= cap : unit.sleepiness > cap)
        return;
    unit.sleepiness =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(unit.sleepiness) + v, cap));
    syndrome_mark_care(active, syndrome, v);
}

// ---------------------------------------------------------------- effect-record classes

void creature_interaction_effect_add_simple_flagst::apply(unitst &unit, unit_syndromest &active,
                                                          const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                          unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    record.added_flags_a |= flags1;
    record.added_flags_b |= flags2;
}

void creature_interaction_effect_remove_simple_flagst::apply(unitst &unit, unit_syndromest &active,
                                                             const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                             unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    record.removed_flags_a |= flags1;
    record.removed_flags_b |= flags2;
}

void creature_interaction_effect_display_symbolst::apply(unitst &unit, unit_syndromest &active,
                                                         const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                         unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    if ((hide_flags & syndrome_effect_can_be_hidden) && !syndrome_hidden_change_shows(unit, false))
        return;
    record.display_tile = {tile, fg, bg, bright};
}

void creature_interaction_effect_flash_symbolst::apply(unitst &unit, unit_syndromest &active,
                                                       const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                       unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    if ((hide_flags & syndrome_effect_can_be_hidden) && !syndrome_hidden_change_shows(unit, true))
        return;
    record.flash_tile = {tile, fg, bg, bright};
    record.flash_period = period;
    record.flash_time = time;
}

void creature_interaction_effect_display_namest::apply(unitst &unit, unit_syndromest &active,
                                                       const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                       unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    if ((hide_flags & syndrome_effect_can_be_hidden) && !syndrome_hidden_change_shows(unit, false))
        return;
    record.has_display_name = true;
    record.display_name = {name1, name2, name3};
}

void creature_interaction_effect_speed_changest::apply(unitst &unit, unit_syndromest &active,
                                                       const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                       unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    record.speed_add = speed_add;
    record.speed_percent = speed_perc;
}

namespace {
template <size_t N>
void syndrome_apply_attributes(std::array<int32_t, N> &percent, std::array<int32_t, N> &add,
                               const std::array<int32_t, N> &effect_percent, const std::array<int32_t, N> &effect_add) {
    for (size_t i = 0; i < N; ++i) {
        percent[i] = syndrome_apply_clamp(static_cast<int64_t>(percent[i]) * effect_percent[i] / 100);
        add[i] = syndrome_apply_clamp(static_cast<int64_t>(add[i]) + effect_add[i]);
    }
}

attribute_changest &syndrome_apply_attribute_block(wound_effectsst &record) {
    if (!record.attribute_changes)
        record.attribute_changes = std::make_unique<attribute_changest>();
    return *record.attribute_changes;
}
} // namespace

void creature_interaction_effect_phys_att_changest::apply(unitst &unit, unit_syndromest &active,
                                                          const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                          unit_woundst *&wound) {
    attribute_changest &block = syndrome_apply_attribute_block(syndrome_apply_record(unit, active, syndrome, wound));
    syndrome_apply_attributes(block.physical_percent, block.physical_add, phys_att_perc, phys_att_add);
}

void creature_interaction_effect_ment_att_changest::apply(unitst &unit, unit_syndromest &active,
                                                          const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                          unit_woundst *&wound) {
    attribute_changest &block = syndrome_apply_attribute_block(syndrome_apply_record(unit, active, syndrome, wound));
    syndrome_apply_attributes(block.mental_percent, block.mental_add, ment_att_perc, ment_att_add);
}

void creature_interaction_effect_change_personalityst::apply(unitst &unit, unit_syndromest &active,
                                                             const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                             unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    if (!record.facet_changes)
        record.facet_changes = std::make_unique<std::array<int16_t, personality_facet_count>>();
    std::copy(facet_change.begin(), facet_change.end(), record.facet_changes->begin());
}

void creature_interaction_effect_erratic_behaviorst::apply(unitst &unit, unit_syndromest &active,
                                                           const syndromest &syndrome, int32_t strength, int16_t,
                                                           int16_t, unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    const int32_t v = syndrome_apply_value(strength, sev);
    if (v < 100)
        return;
    record.erratic_behavior = std::max(record.erratic_behavior, std::min(v / 100, 100));
}

void creature_interaction_effect_skill_roll_adjustst::apply(unitst &unit, unit_syndromest &active,
                                                            const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                            unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    if (syndrome_apply_roll_percent() < perc_on)
        record.skill_roll_percent = perc;
}

void creature_interaction_effect_sense_creature_classst::apply(unitst &unit, unit_syndromest &active,
                                                               const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                               unit_woundst *&wound) {
    syndrome_apply_record(unit, active, syndrome, wound).effect_flags |= wound_effect_sense_creature_class;
}

void creature_interaction_effect_can_do_interactionst::apply(unitst &unit, unit_syndromest &active,
                                                             const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                             unit_woundst *&wound) {
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    int_map_set(record.interactions, record.interaction_keys, record.interaction_key, effect_id);
}

void creature_interaction_effect_body_transformationst::apply(unitst &unit, unit_syndromest &active,
                                                              const syndromest &syndrome, int32_t, int16_t, int16_t,
                                                              unit_woundst *&wound) {
    // A target the raws never named stays 0 and 0: that would turn the unit
    // into the first creature, so nothing happens.
    if (!resolved)
        return;
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    record.transform_race = race;
    record.transform_caste = caste;
}

void creature_interaction_effect_body_appearance_modifierst::apply(unitst &unit, unit_syndromest &active,
                                                                   const syndromest &syndrome, int32_t, int16_t,
                                                                   int16_t, unit_woundst *&wound) {
    const caste_rawst *caste_raw = syndrome_apply_caste(unit);
    if (!caste_raw)
        return;
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    const auto &modifiers = caste_raw->body_appearance_modifiers;
    record.appearance_percents.resize(modifiers.size(), 100);
    for (size_t i = 0; i < modifiers.size(); ++i)
        if (modifiers[i] && modifiers[i]->type == modifier)
            record.appearance_percents[i] = value;
}

void creature_interaction_effect_bp_appearance_modifierst::apply(unitst &unit, unit_syndromest &active,
                                                                 const syndromest &syndrome, int32_t, int16_t body_part,
                                                                 int16_t layer, unit_woundst *&wound) {
    const caste_rawst *caste_raw = syndrome_apply_caste(unit);
    if (!caste_raw)
        return;
    wound_effectsst &record = syndrome_apply_record(unit, active, syndrome, wound);
    const auto &slots = caste_raw->bp_modifier_slots;
    const auto &modifiers = caste_raw->bp_appearance_modifiers;
    record.bp_appearance_percents.resize(slots.size(), 100);
    for (size_t s = 0; s < slots.size(); ++s) {
        const int32_t m = slots[s];
        if (m < 0 || static_cast<size_t>(m) >= modifiers.size() || !modifiers[static_cast<size_t>(m)])
            continue;
        if (modifiers[static_cast<size_t>(m)]->type != modifier)
            continue;
        if (s >= caste_raw->bp_modifier_slot_parts.size() || s >= caste_raw->bp_modifier_slot_layers.size())
            continue;
        if (caste_raw->bp_modifier_slot_parts[s] == body_part && caste_raw->bp_modifier_slot_layers[s] == layer)
            record.bp_appearance_percents[s] = value;
    }
}

// ---------------------------------------------------------------- the others

void creature_interaction_effect_feel_emotionst::apply(unitst &unit, unit_syndromest &, const syndromest &syndrome,
                                                       int32_t strength, int16_t, int16_t, unit_woundst *&) {
    if (!unit.current_mind)
        return;
    // Dead or otherwise beyond feeling, and ghosts.
    if ((unit.flags1 & 0x502) == 2 || (unit.flags3 & 0x1000))
        return;
    const int32_t feeling = std::min(syndrome_apply_value(strength, sev), 100);
    if (syndrome_add_emotion_seam)
        syndrome_add_emotion_seam(unit.current_mind->personality, syndrome_emotion_circumstance, syndrome.id, emotion,
                                  feeling, unit.has_emotions());
}

void creature_interaction_effect_body_mat_interactionst::apply(unitst &unit, unit_syndromest &, const syndromest &,
                                                               int32_t, int16_t, int16_t, unit_woundst *&) {
    historical_figurest *figure = unit.get_histfig();
    if (!figure)
        return;
    histfig_curse_infost &curse = histfig_ensure_curse(*figure);
    if (effect_id >= 0)
        sorted_insert(curse.curse_ids_b, effect_id, value_key{});
}
