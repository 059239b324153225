#include "raws/creatures/caste_body_queries.h"

#include <algorithm>
#include <limits>

#include "core/sorted_vector.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {
constexpr int16_t caste_body_queries_creature_mat_first = 19;
constexpr int16_t caste_body_queries_plant_mat_first = 419;

const caste_rawst *caste_body_queries_caste(const creature_raw_listst &list, int16_t race, int16_t caste) {
    if (race < 0 || static_cast<size_t>(race) >= list.all.size() || !list.all[static_cast<size_t>(race)])
        return nullptr;
    const creature_rawst &creature = *list.all[static_cast<size_t>(race)];
    if (caste < 0 || static_cast<size_t>(caste) >= creature.caste.size())
        return nullptr;
    return creature.caste[static_cast<size_t>(caste)].get();
}

bool caste_body_queries_has(const body_part_rawst &part, int32_t flag) {
    return flagarray_is_set(part.flags, flag);
}

int32_t caste_body_queries_state(const std::vector<int32_t> &states, size_t part) {
    return part < states.size() ? states[part] : 0;
}

// What step 2 of the functional test notes for one kind of part.
struct caste_body_queries_presence {
    bool any = false;
    bool present = false;
    bool working = false;

    void note(int32_t state) {
        any = true;
        if (state & body_part_state_missing)
            return;
        present = true;
        if (!(state & body_part_state_disabled))
            working = true;
    }
    // A kind that is there but only in disabled parts.
    bool all_disabled() const { return present && !working; }
};

int32_t caste_body_queries_slot_kind(const body_part_rawst &part) {
    if (caste_body_queries_has(part, caste_body_flag_lowerbody))
        return body_slot_lowerbody;
    if (caste_body_queries_has(part, caste_body_flag_upperbody))
        return body_slot_upperbody;
    if (caste_body_queries_has(part, caste_body_flag_stance))
        return body_slot_stance;
    if (caste_body_queries_has(part, caste_body_flag_head))
        return body_slot_head;
    if (!caste_body_queries_has(part, caste_body_flag_grasp))
        return 0;
    int32_t kind = body_slot_grasp;
    if (caste_body_queries_has(part, caste_body_flag_right))
        kind |= body_slot_right;
    if (caste_body_queries_has(part, caste_body_flag_left))
        kind |= body_slot_left;
    return kind;
}
} // namespace

bool caste_body_is_functional(const caste_bodyst &body, const std::vector<int32_t> &part_states) {
    const auto &parts = body.body_parts;
    if (parts.empty())
        return false;
    int32_t pieces = 0;
    caste_body_queries_presence head, grasp, upper, lower;
    for (size_t p = 0; p < parts.size(); ++p) {
        const body_part_rawst &part = *parts[p];
        const int32_t state = caste_body_queries_state(part_states, p);
        if (!(state & body_part_state_missing)) {
            // A parent outside the body counts as none.
            const int32_t parent = part.con_part_id;
            const bool has_parent = parent >= 0 && static_cast<size_t>(parent) < parts.size();
            if (!has_parent ||
                (caste_body_queries_state(part_states, static_cast<size_t>(parent)) & body_part_state_missing))
                ++pieces;
        }
        if (caste_body_queries_has(part, caste_body_flag_head))
            head.note(state);
        if (caste_body_queries_has(part, caste_body_flag_grasp))
            grasp.note(state);
        if (caste_body_queries_has(part, caste_body_flag_upperbody))
            upper.note(state);
        if (caste_body_queries_has(part, caste_body_flag_lowerbody))
            lower.note(state);
    }
    if (pieces > 1)
        return false;
    if (!head.any && !grasp.any)
        return !(caste_body_queries_state(part_states, 0) & (body_part_state_missing | body_part_state_disabled));
    if (!head.present && !grasp.present)
        return false;
    if (head.all_disabled() || upper.all_disabled() || lower.all_disabled())
        return false;
    if (grasp.present)
        return grasp.working || head.present;
    return true;
}

void body_part_display_name(const caste_bodyst &body, std::string &out, int32_t part) {
    if (part < 0 || static_cast<size_t>(part) >= body.body_parts.size()) {
        out = "body part";
        return;
    }
    const body_part_rawst &bp = *body.body_parts[static_cast<size_t>(part)];
    if (bp.names_singular.empty()) {
        out = bp.number >= 2 ? "body parts" : "body part";
        return;
    }
    // A name pair always comes whole; a lone singular stands in for a missing plural.
    if (bp.number > 1 && !bp.names_plural.empty())
        out = bp.names_plural.front();
    else
        out = bp.names_singular.front();
}

void caste_body_slot_reset(body_equipment_slotst &slot) {
    slot.kind_flags &= ~(0x20 | 0x100);
    static constexpr int32_t group_values[5] = {0, -1, 0, 1000000, 0};
    for (size_t g = 0; g < slot.values.size(); ++g)
        slot.values[g].fill(group_values[g]);
}

std::vector<std::unique_ptr<body_equipment_slotst>> &caste_body_equipment_slots(caste_bodyst &body) {
    if (!body.equipment_slots) {
        body.equipment_slots = std::make_unique<std::vector<std::unique_ptr<body_equipment_slotst>>>();
        for (size_t p = 0; p < body.body_parts.size(); ++p) {
            body_part_rawst &part = *body.body_parts[p];
            const int32_t kind = caste_body_queries_slot_kind(part);
            if (kind == 0)
                continue;
            auto slot = std::make_unique<body_equipment_slotst>();
            slot->part_index = static_cast<int16_t>(p);
            slot->kind_flags = kind;
            part.equipment_slot_index = static_cast<int32_t>(body.equipment_slots->size());
            body.equipment_slots->push_back(std::move(slot));
        }
    }
    for (const auto &slot : *body.equipment_slots)
        caste_body_slot_reset(*slot);
    return *body.equipment_slots;
}

const materialst *caste_body_material_lookup(const creature_raw_listst &list, int16_t type, int32_t index) {
    if (type >= caste_body_queries_creature_mat_first && type < caste_body_queries_plant_mat_first)
        return creature_material_from_reference(list, type, index);
    return world.get_material(type, index);
}

void caste_collect_body_materials(const creature_raw_listst &list, const caste_body_material_requestst &request) {
    const caste_rawst *caste = caste_body_queries_caste(list, request.race, request.caste);
    if (!caste || !request.types || !request.indices)
        return;
    const caste_bodyst &body = caste->body_info;
    const size_t count = std::min(body.material_types.size(), body.material_indices.size());
    for (size_t m = count; m-- > 0;) {
        const int16_t type = body.material_types[m];
        const int32_t index = body.material_indices[m];
        if (const materialst *material = caste_body_material_lookup(list, type, index)) {
            const flagarrayst &f = material->flags;
            if (flagarray_is_set(f, 9) && flagarray_is_set(f, 10) && flagarray_is_set(f, 11) &&
                flagarray_is_set(f, 8) && !flagarray_is_set(f, 7))
                continue;
        }
        request.types->push_back(type);
        request.indices->push_back(index);
    }
}

void caste_collect_main_attack_skills(const creature_raw_listst &list, int16_t race, int16_t caste,
                                      std::vector<int16_t> &skills) {
    const caste_rawst *c = caste_body_queries_caste(list, race, caste);
    if (!c)
        return;
    const auto &attacks = c->body_info.attacks;
    for (size_t a = attacks.size(); a-- > 0;)
        if (attacks[a] && (attacks[a]->attack_flags & caste_attack_flag_main))
            sorted_vector_insert_int16(skills, attacks[a]->skill);
}

int32_t tissue_layer_scaled_thickness(const creature_raw_listst &list, int16_t race, int16_t caste, int32_t base,
                                      int32_t strength, int32_t energy, bool thickens_on_strength,
                                      bool thickens_on_energy_storage) {
    if ((!thickens_on_strength && !thickens_on_energy_storage) || !caste_body_queries_caste(list, race, caste))
        return base;
    const bool both = thickens_on_strength && thickens_on_energy_storage;
    // Products of big bases and strengths pass int32; the sum is clamped back.
    int64_t strength_part = 0;
    if (thickens_on_strength) {
        strength_part = both ? base / 2 + (base > 0 && base % 2 != 0 ? 1 : 0) : base;
        if (strength_part > 0)
            strength_part = strength_part * std::min(strength, 5000) / 1000;
    }
    int64_t energy_part = 0;
    if (thickens_on_energy_storage) {
        energy_part = both ? base / 2 : base;
        if (energy_part > 0)
            energy_part = energy_part * (std::min(energy, 999999) / 2500) / 100;
    }
    const int64_t sum = strength_part + energy_part;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
