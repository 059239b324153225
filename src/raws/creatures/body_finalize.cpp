#include "raws/creatures/body_finalize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/logs.h"
#include "platform/dinit_options.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {

// Body part flags.
constexpr int32_t bodyfin_part_head = 0;
constexpr int32_t bodyfin_part_upperbody = 1;
constexpr int32_t bodyfin_part_lowerbody = 2;
constexpr int32_t bodyfin_part_embedded = 4;
constexpr int32_t bodyfin_part_internal = 5;
constexpr int32_t bodyfin_part_grasp = 9;
constexpr int32_t bodyfin_part_stance = 10;
constexpr int32_t bodyfin_part_joint = 15;
constexpr int32_t bodyfin_part_needs_tendons = 28;
constexpr int32_t bodyfin_part_needs_ligaments = 29;
constexpr int32_t bodyfin_part_no_solid_layer = 31;
constexpr int32_t bodyfin_part_vermin_butcher_item = 32;
constexpr int32_t bodyfin_part_has_head_child = 39;

// Layer flags.
constexpr int32_t bodyfin_layer_connects = 0;
constexpr int32_t bodyfin_layer_major_arteries = 1;

// Caste and creature flags without names of their own.
constexpr int32_t bodyfin_caste_has_special_butcher_mat = 56;
constexpr int32_t bodyfin_caste_grasps = 173;
constexpr int32_t bodyfin_caste_fly_gait_strength = 174;
constexpr int32_t bodyfin_caste_walk_gait_strength = 175;
constexpr int32_t bodyfin_creature_grasps = 113;
constexpr int32_t bodyfin_creature_walk_gait_strength = 114;
constexpr int32_t bodyfin_creature_fly_gait_strength = 115;

// Gait kinds and gait flag bits.
constexpr size_t bodyfin_gait_walk = 0;
constexpr size_t bodyfin_gait_fly = 1;
constexpr size_t bodyfin_gait_swim = 2;
constexpr size_t bodyfin_gait_crawl = 3;
constexpr size_t bodyfin_gait_climb = 4;
constexpr int32_t bodyfin_gait_strength_or_agility = 0x2 | 0x4;

constexpr int32_t bodyfin_appearance_length = 2;
constexpr uint16_t bodyfin_none = temperature_none;

// Material flags read here.
constexpr std::array<int32_t, 7> bodyfin_product_kind_flags{
    material_flag_meat,  material_flag_leather, material_flag_bone, material_flag_shell,
    material_flag_pearl, material_flag_horn,    material_flag_tooth};

bool bodyfin_part_has(const body_part_rawst &part, int32_t flag) {
    return flagarray_is_set(part.flags, flag);
}

body_part_rawst *bodyfin_part_at(caste_bodyst &body, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= body.body_parts.size())
        return nullptr;
    return body.body_parts[static_cast<size_t>(index)].get();
}

const tissue_rawst *bodyfin_tissue_at(const creature_rawst &creature, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= creature.tissues.size())
        return nullptr;
    return creature.tissues[static_cast<size_t>(index)].get();
}

int32_t bodyfin_tissue_by_id(const creature_rawst &creature, const std::string &id) {
    for (size_t t = 0; t < creature.tissues.size(); ++t)
        if (creature.tissues[t] && creature.tissues[t]->id == id)
            return static_cast<int32_t>(t);
    return -1;
}

// The tissue a layer is bound to, or, before binding, the one its name names.
const tissue_rawst *bodyfin_layer_tissue(const creature_rawst &creature, const body_part_layer_rawst &layer) {
    if (layer.tissue_id >= 0)
        return bodyfin_tissue_at(creature, layer.tissue_id);
    return bodyfin_tissue_at(creature, bodyfin_tissue_by_id(creature, layer.layer_name));
}

int16_t bodyfin_clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

int32_t bodyfin_clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int32_t bodyfin_adult_size(const caste_rawst &caste) {
    return caste.body_size_sizes.empty() ? 0 : caste.body_size_sizes.back();
}

// The appearance type of the part modifier behind a slot; -1 for a bad slot.
int32_t bodyfin_slot_type(const caste_rawst &caste, int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= caste.bp_modifier_slots.size())
        return -1;
    const int32_t m = caste.bp_modifier_slots[static_cast<size_t>(slot)];
    if (m < 0 || static_cast<size_t>(m) >= caste.bp_appearance_modifiers.size())
        return -1;
    return caste.bp_appearance_modifiers[static_cast<size_t>(m)]->type;
}

// Position of the (part, layer) pair in two parallel lists; -1 when absent.
int32_t bodyfin_pair_position(const std::vector<int16_t> &parts, const std::vector<int16_t> &layers, size_t part,
                              size_t layer) {
    const size_t n = std::min(parts.size(), layers.size());
    for (size_t i = 0; i < n; ++i)
        if (parts[i] == static_cast<int16_t>(part) && layers[i] == static_cast<int16_t>(layer))
            return static_cast<int32_t>(i);
    return -1;
}

void bodyfin_store_at(std::vector<int32_t> &list, int32_t position, int32_t value) {
    if (position < 0)
        return;
    if (static_cast<size_t>(position) >= list.size())
        list.resize(static_cast<size_t>(position) + 1, -1);
    list[static_cast<size_t>(position)] = value;
}

struct bodyfin_part_markst {
    bool solid = false;
    bool tendons = false;
    bool ligaments = false;
};

// The tissue-dependent facts of one bound layer.
void bodyfin_bind_layer(creature_rawst &creature, caste_rawst &caste, size_t p, size_t li, int32_t tissue_index,
                        int32_t global, bodyfin_part_markst &mark, std::vector<int32_t> &uses,
                        int32_t &styleable_count) {
    caste_bodyst &body = caste.body_info;
    body_part_rawst &part = *body.body_parts[p];
    body_part_layer_rawst &layer = *part.layers[li];
    const tissue_rawst &tissue = *creature.tissues[static_cast<size_t>(tissue_index)];
    layer.tissue_id = tissue_index;
    if (layer.thickness == -1)
        layer.thickness = tissue.relative_thickness;
    if (layer.healing_rate == -1)
        layer.healing_rate = tissue.healing_rate;
    if (layer.vascular == -1)
        layer.vascular = tissue.vascular;
    if (layer.pain_receptors == -1)
        layer.pain_receptors = tissue.pain_receptors;
    if (flagarray_is_set(tissue.flags, tissue_flag_connects))
        flagarray_set(layer.layer_flags, bodyfin_layer_connects);
    if (flagarray_is_set(tissue.flags, tissue_flag_major_arteries))
        flagarray_set(layer.layer_flags, bodyfin_layer_major_arteries);
    if (tissue.tissue_mat_state != 0) {
        layer.nonsolid_index = static_cast<int32_t>(body.nonsolid_layers.size());
        body.nonsolid_layers.push_back(global);
        body.layer_nonsolid_index.back() = layer.nonsolid_index;
    } else {
        mark.solid = true;
    }
    if (tissue.mat_type != -1)
        uses[static_cast<size_t>(tissue_index)]++;
    if (flagarray_is_set(tissue.flags, tissue_flag_connective_tissue_anchor) &&
        flagarray_is_set(layer.layer_flags, bodyfin_layer_connects)) {
        bool muscle = false;
        bool anchor = false;
        if (const body_part_rawst *parent = bodyfin_part_at(body, part.con_part_id)) {
            for (const auto &up : parent->layers) {
                const tissue_rawst *t = bodyfin_layer_tissue(creature, *up);
                if (!t)
                    continue;
                muscle = muscle || flagarray_is_set(t->flags, tissue_flag_muscular);
                anchor = anchor || flagarray_is_set(t->flags, tissue_flag_connective_tissue_anchor);
            }
        }
        if (flagarray_is_set(caste.flags, caste_flag_tendons) && muscle)
            mark.tendons = true;
        if (flagarray_is_set(caste.flags, caste_flag_ligaments) &&
            (anchor || bodyfin_part_has(part, bodyfin_part_joint)))
            mark.ligaments = true;
    }
    if (flagarray_is_set(tissue.flags, tissue_flag_styleable)) {
        layer.styleable_index = styleable_count;
        int32_t length_slot = -1;
        for (int32_t slot : layer.modifier_slots)
            if (bodyfin_slot_type(caste, slot) == bodyfin_appearance_length)
                length_slot = slot;
        caste.styleable_layer_parts.push_back(static_cast<int16_t>(p));
        caste.styleable_layer_layers.push_back(static_cast<int16_t>(li));
        caste.styleable_layer_length_slots.push_back(length_slot);
        for (auto &unit : caste.tissue_style_units)
            bodyfin_store_at(unit->layer_slots, bodyfin_pair_position(unit->part_ids, unit->layer_ids, p, li),
                             styleable_count);
        ++styleable_count;
    }
}

} // namespace

int32_t body_part_numbered_mask(int32_t number) {
    if (number < 1)
        return 0;
    // A 32-bit shift by 32 is undefined: 32 parts or more use every bit.
    if (number >= 32)
        return -1;
    return static_cast<int32_t>((uint32_t{1} << number) - 1u);
}

int32_t caste_grazer_value(int32_t adult_size, int32_t coefficient) {
    if (adult_size < 1)
        return 1000000;
    // size^-0.75 x c x 20000, written as a division so round sizes stay exact.
    const double value = static_cast<double>(coefficient) * 20000.0 / std::pow(static_cast<double>(adult_size), 0.75);
    return static_cast<int32_t>(std::max(150.0, std::min(3000000.0, value)));
}

namespace {

// Links between the layers of one part, thickness scaling and insulation.
void bodyfin_finish_part(creature_rawst &creature, caste_rawst &caste, body_part_rawst &part,
                         const bodyfin_part_markst &mark) {
    caste_bodyst &body = caste.body_info;
    if (!mark.solid)
        flagarray_set(part.flags, bodyfin_part_no_solid_layer);
    if (bodyfin_part_has(part, bodyfin_part_head))
        if (body_part_rawst *parent = bodyfin_part_at(body, part.con_part_id))
            flagarray_set(parent->flags, bodyfin_part_has_head_child);

    const size_t n = part.layers.size();
    std::vector<int32_t> subordinate_before(n);
    for (size_t l = 0; l < n; ++l)
        subordinate_before[l] = part.layers[l]->subordinate_layer;
    for (size_t l = 0; l < n; ++l) {
        body_part_layer_rawst &layer = *part.layers[l];
        layer.outer_connecting_layer = -1;
        for (size_t k = l; k-- > 0;) {
            const body_part_layer_rawst &outer = *part.layers[k];
            if (flagarray_is_set(outer.layer_flags, bodyfin_layer_connects) && outer.position == -1 &&
                subordinate_before[k] == -1) {
                layer.outer_connecting_layer = static_cast<int32_t>(k);
                break;
            }
        }
        const tissue_rawst *tissue = bodyfin_tissue_at(creature, layer.tissue_id);
        if (tissue && tissue->subordinate_tissue_id != -1) {
            for (size_t k = 0; k < n; ++k) {
                if (k != l && part.layers[k]->tissue_id == tissue->subordinate_tissue_id) {
                    layer.subordinate_layer = static_cast<int32_t>(k);
                    layer.subordinate_global_index = part.layers[k]->global_index;
                    break;
                }
            }
        }
    }
    if (mark.tendons)
        flagarray_set(part.flags, bodyfin_part_needs_tendons);
    if (mark.ligaments)
        flagarray_set(part.flags, bodyfin_part_needs_ligaments);

    int64_t sum = 0;
    for (const auto &layer : part.layers)
        sum += layer->thickness;
    if (sum > 0) {
        int64_t scaled_sum = 0;
        for (auto &layer : part.layers) {
            if (layer->thickness != 0)
                layer->thickness = bodyfin_clamp32(std::max<int64_t>(1, int64_t{layer->thickness} * 1000 / sum));
            scaled_sum += layer->thickness;
        }
        sum = scaled_sum;
    }
    part.total_thickness = bodyfin_clamp32(sum);

    int64_t thick_plain = part.thickness_plain, thick_energy = part.thickness_energy;
    int64_t thick_strength = part.thickness_strength;
    int64_t ins_plain = part.insulation_plain, ins_energy = part.insulation_energy;
    int64_t ins_strength = part.insulation_strength;
    for (const auto &layer : part.layers) {
        const int64_t t = layer->thickness;
        const tissue_rawst *tissue = bodyfin_tissue_at(creature, layer->tissue_id);
        const int64_t ins = tissue ? tissue->insulation : 0;
        const bool strength = tissue && flagarray_is_set(tissue->flags, tissue_flag_thickens_on_strength);
        const bool energy = tissue && flagarray_is_set(tissue->flags, tissue_flag_thickens_on_energy_storage);
        if (strength && energy) {
            thick_strength += (t + 1) / 2;
            ins_strength += ins * ((t + 1) / 2) / 1000;
            thick_energy += t / 2;
            ins_energy += ins * (t / 2) / 1000;
        } else if (strength) {
            thick_strength += t;
            ins_strength += ins * t / 1000;
        } else if (energy) {
            thick_energy += t;
            ins_energy += ins * t / 1000;
        } else {
            thick_plain += t;
            ins_plain += ins * t / 1000;
        }
    }
    part.thickness_plain = bodyfin_clamp32(thick_plain);
    part.thickness_energy = bodyfin_clamp32(thick_energy);
    part.thickness_strength = bodyfin_clamp32(thick_strength);
    part.insulation_plain = bodyfin_clamp16(ins_plain);
    part.insulation_energy = bodyfin_clamp16(ins_energy);
    part.insulation_strength = bodyfin_clamp16(ins_strength);

    if (part.total_thickness == 0) {
        part.total_thickness = 1000;
        part.thickness_plain = 1000;
        errorlog_string(creature.creature_id + ":" + caste.caste_id + ":" +
                        (part.names_singular.empty() ? std::string() : part.names_singular.front()) +
                        ": No tissue thickness");
    }
    body.body_thickness_total = bodyfin_clamp32(int64_t{body.body_thickness_total} + part.total_thickness);
    body.body_thickness_plain = bodyfin_clamp32(int64_t{body.body_thickness_plain} + part.thickness_plain);
    body.body_thickness_energy = bodyfin_clamp32(int64_t{body.body_thickness_energy} + part.thickness_energy);
    body.body_thickness_strength = bodyfin_clamp32(int64_t{body.body_thickness_strength} + part.thickness_strength);
}

} // namespace

void caste_body_finalize_layers(creature_rawst &creature, caste_rawst &caste) {
    caste_bodyst &body = caste.body_info;
    size_t layer_count = 0;
    for (const auto &part : body.body_parts)
        layer_count += part->layers.size();
    body.layer_parts.assign(layer_count, -1);
    body.layer_indices.assign(layer_count, -1);
    body.layer_nonsolid_index.clear();
    body.nonsolid_layers.clear();
    body.material_types.clear();
    body.material_indices.clear();
    body.total_relsize = 0;
    body.body_thickness_total = body.body_thickness_plain = 0;
    body.body_thickness_energy = body.body_thickness_strength = 0;
    std::vector<int32_t> uses(creature.tissues.size(), 0);
    int32_t global = 0;
    int32_t styleable_count = 0;

    int64_t relsize_sum = 0;
    for (size_t p = 0; p < body.body_parts.size(); ++p) {
        body_part_rawst &part = *body.body_parts[p];
        if (!bodyfin_part_has(part, bodyfin_part_internal) && !bodyfin_part_has(part, bodyfin_part_embedded))
            relsize_sum += part.relsize;
        bodyfin_part_markst mark;
        for (size_t li = 0; li < part.layers.size(); ++li) {
            body_part_layer_rawst &layer = *part.layers[li];
            layer.global_index = global;
            body.layer_parts[static_cast<size_t>(global)] = static_cast<int16_t>(p);
            body.layer_indices[static_cast<size_t>(global)] = static_cast<int16_t>(li);
            body.layer_nonsolid_index.push_back(-1);
            int32_t t = bodyfin_tissue_by_id(creature, layer.layer_name);
            if (t < 0) {
                errorlog_string(creature.creature_id + ":" + caste.caste_id + ":" +
                                (part.names_singular.empty() ? std::string() : part.names_singular.front()) +
                                ", layer " + std::to_string(li + 1) + ": Tissue " + layer.layer_name +
                                " was not found, using first tissue instead");
                t = 0;
            }
            // A missing tissue is stood in for by the first one, with its values.
            if (bodyfin_tissue_at(creature, t))
                bodyfin_bind_layer(creature, caste, p, li, t, global, mark, uses, styleable_count);
            else
                layer.tissue_id = t;
            for (auto &shearable : caste.shearable_tissue_layers) {
                const int32_t position = bodyfin_pair_position(shearable->part_ids, shearable->layer_ids, p, li);
                if (position < 0)
                    continue;
                for (int32_t slot : layer.modifier_slots) {
                    if (bodyfin_slot_type(caste, slot) == shearable->type) {
                        bodyfin_store_at(shearable->layer_slots, position, slot);
                        break;
                    }
                }
            }
            ++global;
        }
        bodyfin_finish_part(creature, caste, part, mark);
    }
    body.total_relsize = bodyfin_clamp32(std::max<int64_t>(relsize_sum, 1));

    int32_t best = -1;
    for (size_t t = 0; t < creature.tissues.size(); ++t) {
        if (uses[t] < 1)
            continue;
        const tissue_rawst &tissue = *creature.tissues[t];
        bool listed = false;
        for (size_t m = 0; m < body.material_types.size(); ++m)
            listed =
                listed || (body.material_types[m] == tissue.mat_type && body.material_indices[m] == tissue.mat_index);
        if (!listed) {
            body.material_types.push_back(tissue.mat_type);
            body.material_indices.push_back(tissue.mat_index);
        }
        if (best < 0 || uses[t] > uses[static_cast<size_t>(best)])
            best = static_cast<int32_t>(t);
    }
    if (best >= 0) {
        caste.int_values[14] = creature.tissues[static_cast<size_t>(best)]->mat_type;
        caste.int_values[15] = creature.tissues[static_cast<size_t>(best)]->mat_index;
    }
}

namespace {

struct bodyfin_mat_entryst {
    const materialst *material = nullptr;
    int16_t state = 0;
};

bool bodyfin_set(uint16_t t) {
    return t != bodyfin_none;
}

// The lower of two temperatures, an unset one giving way to the other.
uint16_t bodyfin_lower(uint16_t a, uint16_t b) {
    if (!bodyfin_set(a))
        return b;
    if (!bodyfin_set(b))
        return a;
    return std::min(a, b);
}

uint16_t bodyfin_higher(uint16_t a, uint16_t b) {
    if (!bodyfin_set(a))
        return b;
    if (!bodyfin_set(b))
        return a;
    return std::max(a, b);
}

void bodyfin_entry_temperatures(caste_rawst &caste, body_part_rawst &part, const body_part_rawst *parent,
                                const bodyfin_mat_entryst &entry) {
    const materialst &m = *entry.material;
    uint16_t hot = bodyfin_lower(m.heatdam_point, m.ignite_point);
    uint16_t cold = m.colddam_point;
    const uint16_t melt = m.melting_point;
    const uint16_t boil = m.boiling_point;
    auto raise_cold_to = [&](uint16_t point) {
        if (bodyfin_set(point) && point != 0 && (!bodyfin_set(cold) || cold < point))
            cold = static_cast<uint16_t>(point - 1);
    };
    switch (entry.state) {
    case material_state_liquid:
        raise_cold_to(melt);
        hot = bodyfin_lower(hot, boil);
        break;
    case material_state_gas:
        raise_cold_to(melt);
        raise_cold_to(boil);
        break;
    case material_state_solid:
    case material_state_powder:
    case material_state_paste:
    case material_state_pressed:
        hot = bodyfin_lower(hot, melt);
        hot = bodyfin_lower(hot, boil);
        break;
    default:
        break;
    }
    part.heat_damage_temperature = bodyfin_lower(part.heat_damage_temperature, hot);
    part.cold_damage_temperature = bodyfin_higher(part.cold_damage_temperature, cold);

    bool hot_counts = bodyfin_set(hot);
    if (bodyfin_set(caste.homeotherm)) {
        const int32_t home = caste.homeotherm;
        if (bodyfin_set(cold) && cold < home) {
            int32_t ins = part.insulation_energy + part.insulation_plain + part.insulation_strength;
            if (parent)
                ins = std::max(ins, parent->insulation_energy + parent->insulation_plain + parent->insulation_strength);
            const int32_t shifted = 2 * int32_t{cold} - home - ins / 4;
            cold = shifted >= 0 ? static_cast<uint16_t>(std::min(shifted, 60000)) : bodyfin_none;
        }
        if (hot_counts && hot > home) {
            const int32_t raised = hot + (hot - home) / 2;
            if (raised > 60000)
                hot_counts = false;
            else
                hot = static_cast<uint16_t>(raised);
        }
    }
    if (hot_counts && bodyfin_set(caste.max_temperature) && caste.max_temperature >= hot)
        caste.max_temperature = hot == 0 ? bodyfin_none : static_cast<uint16_t>(hot - 1);
    if (bodyfin_set(cold) && bodyfin_set(caste.min_temperature) && caste.min_temperature <= cold)
        caste.min_temperature = cold >= 60000 ? bodyfin_none : static_cast<uint16_t>(cold + 1);
}

} // namespace

void caste_finalize_temperatures(creature_rawst &creature, caste_rawst &caste) {
    caste.min_temperature = 0;
    caste.max_temperature = 60000;
    caste_bodyst &body = caste.body_info;
    for (size_t p = body.body_parts.size(); p-- > 0;) {
        body_part_rawst &part = *body.body_parts[p];
        part.cold_damage_temperature = bodyfin_none;
        part.heat_damage_temperature = bodyfin_none;
        std::vector<bodyfin_mat_entryst> entries;
        bool vascular = false;
        for (const auto &layer : part.layers) {
            vascular = vascular || layer->vascular > 0;
            const tissue_rawst *tissue = bodyfin_tissue_at(creature, layer->tissue_id);
            if (tissue)
                entries.push_back({world.get_material(tissue->mat_type, tissue->mat_index), tissue->tissue_mat_state});
        }
        if (vascular && caste.blood_mat.type != -1)
            entries.push_back({world.get_material(caste.blood_mat.type, caste.blood_mat.index), caste.blood_state});
        if (caste.ligaments_mat.type != -1)
            entries.push_back(
                {world.get_material(caste.ligaments_mat.type, caste.ligaments_mat.index), material_state_solid});
        if (caste.tendons_mat.type != -1)
            entries.push_back(
                {world.get_material(caste.tendons_mat.type, caste.tendons_mat.index), material_state_solid});

        const body_part_rawst *parent = bodyfin_part_at(body, part.con_part_id);
        int64_t heat_sum = 0;
        bool heat_seen = false;
        for (size_t e = entries.size(); e-- > 0;) {
            if (!entries[e].material)
                continue;
            if (bodyfin_set(entries[e].material->spec_heat)) {
                heat_sum += entries[e].material->spec_heat;
                heat_seen = true;
            }
            if (!bodyfin_set(caste.fixed_temp))
                bodyfin_entry_temperatures(caste, part, parent, entries[e]);
        }
        // A sum past 60000 would read as a temperature of its own or wrap.
        part.total_specific_heat = heat_seen ? static_cast<uint16_t>(std::min<int64_t>(heat_sum, 60000)) : bodyfin_none;
    }
    if (bodyfin_set(creature.min_temperature))
        creature.min_temperature = bodyfin_set(caste.min_temperature)
                                       ? std::max(creature.min_temperature, caste.min_temperature)
                                       : bodyfin_none;
    if (bodyfin_set(creature.max_temperature))
        creature.max_temperature = bodyfin_set(caste.max_temperature)
                                       ? std::min(creature.max_temperature, caste.max_temperature)
                                       : bodyfin_none;
}

namespace {

// Mannerism texts by position: 0 and 1 FINGERS, then these.
constexpr size_t bodyfin_m_fingers2 = 1, bodyfin_m_nose = 2, bodyfin_m_ear = 3, bodyfin_m_head = 4, bodyfin_m_eyes = 5,
                 bodyfin_m_mouth = 6, bodyfin_m_hair = 7, bodyfin_m_lips = 9, bodyfin_m_cheek = 10,
                 bodyfin_m_nails = 11, bodyfin_m_feet = 12, bodyfin_m_arms = 13, bodyfin_m_hands = 14,
                 bodyfin_m_tongue = 15, bodyfin_m_leg = 16;

void bodyfin_set_range(flagarrayst &flags, int32_t first, int32_t last) {
    for (int32_t f = first; f <= last; ++f)
        flagarray_set(flags, f);
}

} // namespace

void caste_set_mannerism_flags(caste_rawst &caste) {
    auto has = [&](int32_t flag) { return flagarray_is_set(caste.flags, flag); };
    auto text = [&](size_t slot) { return !caste.mannerisms[slot].empty(); };
    flagarrayst &f2 = caste.flags2;
    flagarrayst &f3 = caste.flags3;
    const bool speaks = has(caste_flag_can_speak);
    const bool thinks = !has(caste_flag_nothought);
    const bool feels = !has(caste_flag_noemotion);
    if (speaks) {
        bodyfin_set_range(f2, 0, 26);
        bodyfin_set_range(f3, 7, 10);
        if (thinks) {
            flagarray_set(f3, 1);
            flagarray_set(f3, 5);
            if (feels) {
                for (int32_t f : {0, 2, 3, 4, 6, 11, 12})
                    flagarray_set(f3, f);
                if (has(caste_flag_mannerism_laugh))
                    bodyfin_set_range(f2, 36, 41);
            }
        }
    }
    if (has(caste_flag_mannerism_posture))
        bodyfin_set_range(f2, 45, 46);
    if (has(caste_flag_mannerism_stretch))
        flagarray_set(f2, 63);
    if (text(bodyfin_m_fingers2)) {
        for (int32_t f : {27, 28, 33})
            flagarray_set(f2, f);
        if (text(bodyfin_m_nose))
            flagarray_set(f2, 29);
        if (text(bodyfin_m_ear))
            flagarray_set(f2, 30);
        if (text(bodyfin_m_head))
            flagarray_set(f2, 31);
        if (text(bodyfin_m_eyes))
            flagarray_set(f2, 32);
        if (text(bodyfin_m_hair))
            bodyfin_set_range(f2, 34, 35);
    }
    if (text(bodyfin_m_mouth)) {
        if (text(bodyfin_m_lips))
            flagarray_set(f2, 47);
        if (text(bodyfin_m_cheek))
            flagarray_set(f2, 48);
        if (text(bodyfin_m_nails))
            flagarray_set(f2, 49);
    }
    if (has(caste_flag_mannerism_smile) && feels && thinks)
        flagarray_set(f2, 51);
    if (has(caste_flag_mannerism_walk)) {
        flagarray_set(f2, 42);
        if (feels && thinks)
            bodyfin_set_range(f2, 43, 44);
    }
    if (has(caste_flag_mannerism_sit)) {
        bodyfin_set_range(f2, 13, 14);
        if (text(bodyfin_m_leg))
            flagarray_set(f2, 64);
    }
    if (text(bodyfin_m_feet))
        flagarray_set(f2, 53);
    if (text(bodyfin_m_arms))
        flagarray_set(f2, 50);
    if (text(bodyfin_m_hands))
        flagarray_set(f2, 52);
    if (text(bodyfin_m_eyes)) {
        for (int32_t f : {54, 55, 57})
            flagarray_set(f2, f);
        if (has(caste_flag_mannerism_eyelids))
            flagarray_set(f2, 56);
    }
    if (has(caste_flag_mannerism_breath))
        bodyfin_set_range(f2, 58, 59);
    if (text(bodyfin_m_tongue)) {
        flagarray_set(f2, 60);
        if (text(bodyfin_m_mouth))
            flagarray_set(f2, 61);
        if (text(bodyfin_m_lips))
            flagarray_set(f2, 62);
    }
}

namespace {

// The share of the adult size a part with this relative size has.
int64_t bodyfin_part_size(const caste_bodyst &body, int32_t relsize, int32_t adult) {
    const int64_t total = std::max(body.total_relsize, 1);
    return int64_t{relsize} * adult / total;
}

} // namespace

void caste_set_wear_sizes(caste_rawst &caste) {
    caste.wear_sizes.fill(0);
    const caste_bodyst &body = caste.body_info;
    const int32_t adult = bodyfin_adult_size(caste);
    auto scaled = [](int64_t size, int64_t step) { return bodyfin_clamp32(size * (4 + step) / 4); };
    for (size_t p = body.body_parts.size(); p-- > 0;) {
        const body_part_rawst &part = *body.body_parts[p];
        const int64_t size = bodyfin_part_size(body, part.relsize, adult);
        if (bodyfin_part_has(part, bodyfin_part_upperbody))
            for (size_t i = 0; i < 4; ++i)
                for (size_t j = 0; j < 4; ++j)
                    caste.wear_sizes[4 * i + j] = scaled(size, static_cast<int64_t>(i + j));
        if (bodyfin_part_has(part, bodyfin_part_lowerbody))
            for (size_t i = 0; i < 4; ++i)
                caste.wear_sizes[16 + i] = scaled(size, static_cast<int64_t>(i));
        if (bodyfin_part_has(part, bodyfin_part_head))
            caste.wear_sizes[20] = bodyfin_clamp32(size);
        if (bodyfin_part_has(part, bodyfin_part_grasp))
            for (size_t i = 0; i < 4; ++i)
                caste.wear_sizes[21 + i] = caste.wear_sizes[29 + i] = scaled(size, static_cast<int64_t>(i));
        if (bodyfin_part_has(part, bodyfin_part_stance))
            for (size_t i = 0; i < 4; ++i)
                caste.wear_sizes[25 + i] = scaled(size, static_cast<int64_t>(i));
    }
}

void caste_finalize_butchering(const creature_rawst &creature, caste_rawst &caste, int16_t race, int16_t caste_index) {
    const caste_bodyst &body = caste.body_info;
    const int32_t adult = bodyfin_adult_size(caste);
    const int32_t strength = std::max(caste.phys_att_range[0][3], 0);
    int64_t largest = -1;
    for (size_t p = body.body_parts.size(); p-- > 0;) {
        const body_part_rawst &part = *body.body_parts[p];
        for (size_t l = part.layers.size(); l-- > 0;) {
            const body_part_layer_rawst &layer = *part.layers[l];
            const tissue_rawst *tissue = bodyfin_tissue_at(creature, layer.tissue_id);
            if (!tissue)
                continue;
            const materialst *material = world.get_material(tissue->mat_type, tissue->mat_index);
            if (!material)
                continue;
            if (flagarray_is_set(material->flags, material_flag_rots))
                flagarray_set(caste.flags, bodyfin_caste_has_special_butcher_mat);
            if (flagarray_is_set(caste.flags, caste_flag_fishitem) &&
                flagarray_is_set(material->flags, material_flag_meat))
                continue;
            const int32_t thickness =
                tissue_layer_scaled_thickness(world.raws.creatures, race, caste_index, layer.thickness, strength, 50000,
                                              flagarray_is_set(tissue->flags, tissue_flag_thickens_on_strength),
                                              flagarray_is_set(tissue->flags, tissue_flag_thickens_on_energy_storage));
            int64_t part_size = bodyfin_part_size(body, part.relsize, adult);
            if (part.relsize > 0 && part_size < 1 && adult >= 1)
                part_size = 1;
            // A total left at or below zero by odd raws yields nothing rather than a division by it.
            const int64_t volume =
                part.total_thickness > 0 ? bodyfin_clamp32(part_size * thickness / part.total_thickness) : 0;
            bool small;
            if (volume > 25)
                small = false;
            else if (part_size <= 25)
                small = true;
            else
                small = !flagarray_is_set(layer.layer_flags, bodyfin_layer_connects);
            if (bodyfin_part_has(part, bodyfin_part_vermin_butcher_item))
                small = false;
            if (flagarray_is_set(material->flags, material_flag_meat) && volume > largest) {
                largest = volume;
                caste.largest_product_mat = {tissue->mat_type, tissue->mat_index};
            }
            int32_t kind = -1;
            for (int32_t f : bodyfin_product_kind_flags) {
                if (flagarray_is_set(material->flags, f)) {
                    kind = f;
                    break;
                }
            }
            const int32_t amount = static_cast<int32_t>(std::max<int64_t>(1, volume / 2500));
            int32_t at = -1;
            for (size_t b = 0; b < caste.butcher_mat_types.size() && b < caste.butcher_mat_indices.size(); ++b) {
                if (caste.butcher_mat_types[b] == tissue->mat_type &&
                    caste.butcher_mat_indices[b] == tissue->mat_index) {
                    at = static_cast<int32_t>(b);
                    break;
                }
            }
            if (at < 0) {
                caste.butcher_mat_types.push_back(tissue->mat_type);
                caste.butcher_mat_indices.push_back(tissue->mat_index);
                caste.butcher_mat_states.push_back(tissue->tissue_mat_state);
                caste.butcher_small.push_back(small ? 1 : 0);
                caste.butcher_amounts.push_back(amount);
                caste.butcher_product_kinds.push_back(kind);
            } else if (!small) {
                const size_t b = static_cast<size_t>(at);
                if (b < caste.butcher_mat_states.size())
                    caste.butcher_mat_states[b] = tissue->tissue_mat_state;
                if (b < caste.butcher_small.size())
                    caste.butcher_small[b] = 0;
                if (b < caste.butcher_amounts.size())
                    caste.butcher_amounts[b] = bodyfin_clamp32(int64_t{caste.butcher_amounts[b]} + amount);
            }
        }
    }
}

namespace {

int32_t bodyfin_gait_name_index(const std::string &name) {
    for (size_t i = 0; i < gait_name_list.size(); ++i)
        if (gait_name_list[i] == name)
            return static_cast<int32_t>(i);
    gait_name_list.push_back(name);
    return static_cast<int32_t>(gait_name_list.size()) - 1;
}

void bodyfin_add_gait(caste_bodyst &body, size_t kind, const char *name, int32_t full_speed) {
    auto gait = std::make_unique<caste_gaitst>();
    gait->name_index = bodyfin_gait_name_index(name);
    gait->full_speed = full_speed;
    body.gaits[kind].push_back(std::move(gait));
}

bool bodyfin_has_flagged_gait(const caste_bodyst &body, size_t kind) {
    for (const auto &gait : body.gaits[kind])
        if (gait->flags & bodyfin_gait_strength_or_agility)
            return true;
    return false;
}

} // namespace

void caste_finalize_gaits(creature_rawst &creature, caste_rawst &caste) {
    caste_bodyst &body = caste.body_info;
    auto has = [&](int32_t flag) { return flagarray_is_set(caste.flags, flag); };
    bool grasps = false;
    for (const auto &part : body.body_parts)
        grasps = grasps || bodyfin_part_has(*part, bodyfin_part_grasp);

    if (!flagarray_is_set(creature.flags, creature_flag_equipment_wagon) &&
        !flagarray_is_set(creature.flags, creature_flag_does_not_exist)) {
        if (has(caste_flag_flier) && body.gaits[bodyfin_gait_fly].empty())
            bodyfin_add_gait(body, bodyfin_gait_fly, "Fly", 900);
        if (!has(caste_flag_immobile) && !has(caste_flag_immobile_land)) {
            if (body.gaits[bodyfin_gait_walk].empty())
                bodyfin_add_gait(body, bodyfin_gait_walk, "Walk", 900);
            if (body.gaits[bodyfin_gait_crawl].empty())
                bodyfin_add_gait(body, bodyfin_gait_crawl, "Crawl", 2900);
        }
        if (has(caste_flag_swims) && body.gaits[bodyfin_gait_swim].empty())
            bodyfin_add_gait(body, bodyfin_gait_swim, "Swim", 2900);
        if ((grasps || has(caste_flag_stance_climber)) && body.gaits[bodyfin_gait_climb].empty())
            bodyfin_add_gait(body, bodyfin_gait_climb, "Climb", 2900);
    }

    for (size_t kind = 0; kind < body.gaits.size(); ++kind) {
        const auto &gaits = body.gaits[kind];
        int32_t fastest = -1, resting = -1, tiring = -1;
        for (size_t g = 0; g < gaits.size(); ++g) {
            const int32_t speed = gaits[g]->full_speed;
            const int32_t i = static_cast<int32_t>(g);
            if (fastest < 0 || speed < gaits[static_cast<size_t>(fastest)]->full_speed)
                fastest = i;
            if (gaits[g]->energy_use <= 0) {
                if (resting < 0 || speed < gaits[static_cast<size_t>(resting)]->full_speed)
                    resting = i;
            } else if (tiring < 0 || speed > gaits[static_cast<size_t>(tiring)]->full_speed) {
                tiring = i;
            }
        }
        body.fastest_gaits[kind] = fastest;
        body.default_gaits[kind] = resting >= 0 ? resting : tiring;
    }

    if (has(caste_flag_grazer) && caste.int_values[22] == -1)
        caste.int_values[22] = caste_grazer_value(caste.int_values[13], dinit_options.graze_coefficient);

    if (grasps) {
        flagarray_set(caste.flags, bodyfin_caste_grasps);
        flagarray_set(creature.flags, bodyfin_creature_grasps);
    }
    if (bodyfin_has_flagged_gait(body, bodyfin_gait_walk) || bodyfin_has_flagged_gait(body, bodyfin_gait_crawl)) {
        flagarray_set(caste.flags, bodyfin_caste_walk_gait_strength);
        flagarray_set(creature.flags, bodyfin_creature_walk_gait_strength);
    }
    if (bodyfin_has_flagged_gait(body, bodyfin_gait_fly)) {
        flagarray_set(caste.flags, bodyfin_caste_fly_gait_strength);
        flagarray_set(creature.flags, bodyfin_creature_fly_gait_strength);
    }
}
