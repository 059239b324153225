#include "raws/creatures/creature_finalize.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/logs.h"
#include "core/record_init.h"
#include "core/string_helpers.h"
#include "platform/platform_host.h"
#include "raws/creatures/body_finalize.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/creature_scoring.h"
#include "raws/creatures/descriptor.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material.h"
#include "raws/materials/syndrome.h"
#include "raws/plants/plant_raw.h"
#include "raws/vocabulary/material_token_refs.h"
#include "world/world.h"

namespace {

// Body part flags read or set here.
constexpr int32_t crfin_part_connector = 33;
constexpr int32_t crfin_part_has_connector_child = 34;
constexpr int32_t crfin_part_prevents_parent_collapse = 36;
constexpr int32_t crfin_part_has_collapse_guard_child = 37;
constexpr int32_t crfin_part_geldable = 38;

// Caste and creature flags without names of their own.
constexpr int32_t crfin_caste_has_secretion = 48;
constexpr int32_t crfin_caste_itemcorpse = 82;
constexpr int32_t crfin_caste_geldable = 92;

// Summary flags: a creature flag set when some caste meets the condition.
struct crfin_summaryst {
    int32_t caste_flag;
    int32_t creature_flag;
};
constexpr std::array<crfin_summaryst, 31> crfin_summary_rows{{
    {72, 116}, {58, 71},   {57, 89},   {93, 72},   {20, 74},  {5, 75},    {3, 96},    {34, 76},
    {96, 77},  {43, 106},  {110, 78},  {111, 79},  {131, 90}, {132, 92},  {133, 93},  {134, 98},
    {143, 99}, {144, 100}, {145, 101}, {124, 80},  {103, 81}, {19, 97},   {69, 107},  {10, 86},
    {16, 87},  {59, 88},   {61, 102},  {106, 108}, {49, 109}, {169, 110}, {170, 111},
}};
constexpr int32_t crfin_summary_heroes = 112;      // LOCAL_POPS_PRODUCE_HEROES
constexpr int32_t crfin_summary_not_living = 95;   // NOT_LIVING
constexpr int32_t crfin_summary_burns = 82;        // some caste is not FIREIMMUNE
constexpr int32_t crfin_summary_breathes_air = 83; // neither AMPHIBIOUS nor NOBREATHE
constexpr int32_t crfin_summary_water_only = 84;   // AQUATIC without NOBREATHE

constexpr std::array<int32_t, 21> crfin_wagon_caste_flags{13, 14, 15, 39, 40, 46, 63, 64, 66, 67, 68,
                                                          71, 73, 75, 76, 77, 78, 79, 80, 84, 107};

bool crfin_has(const caste_rawst &caste, int32_t flag) {
    return flagarray_is_set(caste.flags, flag);
}

std::string crfin_or(const std::string &text, const char *fallback) {
    return text.empty() ? std::string(fallback) : text;
}

void crfin_sorted_insert(std::vector<int32_t> &list, int32_t value) {
    auto at = std::lower_bound(list.begin(), list.end(), value);
    if (at == list.end() || *at != value)
        list.insert(at, value);
}

// The entry of a string list, or an empty string past its end.
const std::string &crfin_entry(const std::vector<std::string> &list, size_t i) {
    static const std::string none;
    return i < list.size() ? list[i] : none;
}

void crfin_clear_lists(std::vector<std::string> *lists, size_t count) {
    for (size_t i = 0; i < count; ++i)
        lists[i].clear();
}

void crfin_resolve_single(material_refst &ref, material_ref_textst &texts, int16_t race, const std::string &context) {
    if (texts[0].empty())
        return;
    material_token_resolve(ref.type, ref.index, race, texts[0], texts[1], texts[2], context);
    for (std::string &text : texts)
        text.clear();
}

void crfin_resolve_materials(creature_rawst &creature, int16_t race) {
    for (size_t j = creature.materials.size(); j-- > 0;) {
        materialst &material = *creature.materials[j];
        material.finalize(creature.creature_id + ":" + material.id, race);
    }
}

void crfin_resolve_tissues(creature_rawst &creature, int16_t race) {
    for (size_t t = creature.tissues.size(); t-- > 0;) {
        tissue_rawst &tissue = *creature.tissues[t];
        tissue.mat_type = 19;
        tissue.mat_index = race;
        const auto &tokens = tissue.tissue_material_tokens;
        material_token_resolve(tissue.mat_type, tissue.mat_index, race, tokens[0], tokens[1], tokens[2],
                               creature.creature_id + ":" + tissue.id);
        if (tissue.mat_type == -1)
            errorlog_string(creature.creature_id + ":" + "Creature Tissue Material Failure: " +
                            crfin_or(tissue.id, "(empty tissue)") + ":" + crfin_or(tokens[0], "(no mat1)") + ":" +
                            crfin_or(tokens[1], "(no mat2)") + ":" + crfin_or(tokens[2], "(no mat3)"));
        if (!tissue.subordinate_to_tissue.empty()) {
            for (size_t o = 0; o < creature.tissues.size(); ++o) {
                if (creature.tissues[o]->id == tissue.subordinate_to_tissue) {
                    tissue.subordinate_tissue_id = static_cast<int32_t>(o);
                    break;
                }
            }
        }
        const materialst *material = world.get_material(tissue.mat_type, tissue.mat_index);
        tissue.heatdam_point = material ? material->heatdam_point : temperature_none;
        tissue.colddam_point = material ? material->colddam_point : temperature_none;
        tissue.ignite_point = material ? material->ignite_point : temperature_none;
        tissue.melting_point = material ? material->melting_point : temperature_none;
        tissue.boiling_point = material ? material->boiling_point : temperature_none;
        tissue.spec_heat = material ? material->spec_heat : temperature_none;
        if (!tissue.custom_shape_token.empty()) {
            tissue.custom_shape_id = raw_list_index_second(world.raws.descriptors, tissue.custom_shape_token);
            if (tissue.custom_shape_id == -1) {
                errorlog_string("Custom tissue shape not found: " + tissue.custom_shape_token);
                tissue.tissue_shape = 0;
            }
            tissue.custom_shape_token.clear();
        }
    }
}

void crfin_numbered_parts(caste_rawst &caste) {
    caste_bodyst &body = caste.body_info;
    const size_t n = body.body_parts.size();
    for (size_t p = 0; p < n; ++p) {
        body_part_rawst &part = *body.body_parts[p];
        if (part.number > 1) {
            bool has_child = false;
            for (const auto &other : body.body_parts)
                has_child = has_child || other->con_part_id == static_cast<int16_t>(p);
            if (has_child) {
                part.number = 1;
                errorlog_string(caste.caste_id + " : " + part.token +
                                " : Numbered body parts cannot have children -- number set to 1 (make individual "
                                "parts if possible)");
            } else {
                part.numbered_index = static_cast<int32_t>(body.numbered_masks.size());
                body.numbered_masks.push_back(body_part_numbered_mask(part.number));
            }
        }
        body_part_rawst *parent = part.con_part_id >= 0 && static_cast<size_t>(part.con_part_id) < n
                                      ? body.body_parts[static_cast<size_t>(part.con_part_id)].get()
                                      : nullptr;
        if (parent && flagarray_is_set(part.flags, crfin_part_connector))
            flagarray_set(parent->flags, crfin_part_has_connector_child);
        if (parent && flagarray_is_set(part.flags, crfin_part_prevents_parent_collapse))
            flagarray_set(parent->flags, crfin_part_has_collapse_guard_child);
        if (flagarray_is_set(part.flags, crfin_part_geldable))
            flagarray_set(caste.flags, crfin_caste_geldable);
    }
}

void crfin_special_attacks(caste_rawst &caste, int16_t race, const std::string &caste_prefix) {
    const auto &interactions = world.raws.interactions;
    for (auto &attack_ptr : caste.body_info.attacks) {
        caste_attackst &attack = *attack_ptr;
        const size_t n = attack.special_kinds.size();
        attack.special_mat_types.resize(n, -1);
        attack.special_mat_indices.resize(n, -1);
        attack.special_mat_states.resize(n, -1);
        attack.special_interaction_ids.resize(n, -1);
        for (size_t k = 0; k < n; ++k) {
            attack.special_mat_types[k] = -1;
            attack.special_mat_indices[k] = -1;
            attack.special_interaction_ids[k] = -1;
            const std::string &token = crfin_entry(attack.special_mat_tokens, k);
            const std::string &arg1 = crfin_entry(attack.special_mat_args1, k);
            const std::string &arg2 = crfin_entry(attack.special_mat_args2, k);
            if (!token.empty() || !arg1.empty() || !arg2.empty()) {
                int16_t type = -1;
                int32_t index = -1;
                material_token_resolve(type, index, race, token, arg1, arg2, caste_prefix);
                if (type != -1) {
                    attack.special_mat_types[k] = type;
                    attack.special_mat_indices[k] = index;
                    if (attack.special_mat_states[k] == -1) {
                        attack.special_mat_states[k] = 1;
                        errorlog_string(caste.caste_id + " : " + attack.name +
                                        " : Special attack material missing state -- set to liquid");
                    }
                }
            }
            const std::string &interaction = crfin_entry(attack.special_interactions, k);
            if (!interaction.empty()) {
                attack.special_interaction_ids[k] = raw_list_index_from_front(interactions, interaction);
                if (attack.special_interaction_ids[k] == -1)
                    errorlog_string(caste.caste_id + " : " + attack.name +
                                    " : Special attack interaction token not recognized : " + interaction);
            }
        }
    }
}

void crfin_modifier_slots(caste_rawst &caste) {
    caste_bodyst &body = caste.body_info;
    size_t count = 0;
    for (const auto &m : caste.bp_appearance_modifiers)
        count += std::min(m->part_ids.size(), m->layer_ids.size());
    caste.bp_modifier_slots.assign(count, -1);
    caste.bp_modifier_slot_parts.assign(count, -1);
    caste.bp_modifier_slot_layers.assign(count, -1);
    size_t i = 0;
    for (size_t m = 0; m < caste.bp_appearance_modifiers.size(); ++m) {
        const bp_appearance_modifierst &modifier = *caste.bp_appearance_modifiers[m];
        const size_t pairs = std::min(modifier.part_ids.size(), modifier.layer_ids.size());
        for (size_t k = 0; k < pairs; ++k, ++i) {
            const int16_t part = modifier.part_ids[k];
            const int16_t layer = modifier.layer_ids[k];
            caste.bp_modifier_slots[i] = static_cast<int32_t>(m);
            caste.bp_modifier_slot_parts[i] = part;
            caste.bp_modifier_slot_layers[i] = layer;
            if (layer != -1 && part >= 0 && static_cast<size_t>(part) < body.body_parts.size()) {
                auto &layers = body.body_parts[static_cast<size_t>(part)]->layers;
                if (layer >= 0 && static_cast<size_t>(layer) < layers.size())
                    layers[static_cast<size_t>(layer)]->modifier_slots.push_back(static_cast<int32_t>(i));
            }
            if (modifier.growth_rate != 0 && modifier.growth_period >= 0 &&
                static_cast<size_t>(modifier.growth_period) < caste.growing_bp_modifier_slots.size())
                caste.growing_bp_modifier_slots[static_cast<size_t>(modifier.growth_period)].push_back(
                    static_cast<int32_t>(i));
        }
    }
    for (size_t m = 0; m < caste.body_appearance_modifiers.size(); ++m) {
        const body_appearance_modifierst &modifier = *caste.body_appearance_modifiers[m];
        if (modifier.growth_rate != 0 && modifier.growth_period >= 0 &&
            static_cast<size_t>(modifier.growth_period) < caste.growing_body_modifiers.size())
            caste.growing_body_modifiers[static_cast<size_t>(modifier.growth_period)].push_back(
                static_cast<int32_t>(m));
    }
}

void crfin_hive_products(creature_rawst &creature, int16_t race) {
    const size_t n = creature.hive_product_number.size();
    creature.hive_product_item_type.assign(n, -1);
    creature.hive_product_item_subtype.assign(n, -1);
    creature.hive_product_material_type.assign(n, -1);
    creature.hive_product_material_index.assign(n, -1);
    const auto &texts = creature.hive_product_item_str;
    for (size_t i = n; i-- > 0;) {
        int16_t item_type = -1, item_subtype = -1, mat_type = -1;
        int32_t mat_index = -1;
        material_tokens_to_reference(crfin_entry(texts[0], i), crfin_entry(texts[1], i), crfin_entry(texts[2], i),
                                     crfin_entry(texts[3], i), crfin_entry(texts[4], i), item_type, item_subtype,
                                     mat_type, mat_index, race, creature.creature_id);
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (item_type == -1) {
            creature.hive_product_number.erase(creature.hive_product_number.begin() + at);
            if (i < creature.hive_product_time.size())
                creature.hive_product_time.erase(creature.hive_product_time.begin() + at);
            creature.hive_product_item_type.erase(creature.hive_product_item_type.begin() + at);
            creature.hive_product_item_subtype.erase(creature.hive_product_item_subtype.begin() + at);
            creature.hive_product_material_type.erase(creature.hive_product_material_type.begin() + at);
            creature.hive_product_material_index.erase(creature.hive_product_material_index.begin() + at);
            continue;
        }
        creature.hive_product_item_type[i] = item_type;
        creature.hive_product_item_subtype[i] = item_subtype;
        creature.hive_product_material_type[i] = mat_type;
        creature.hive_product_material_index[i] = mat_index;
    }
    crfin_clear_lists(creature.hive_product_item_str.data(), creature.hive_product_item_str.size());
}

void crfin_register_speech(std::vector<std::string> &files, std::vector<int32_t> &ids) {
    if (ids.size() < files.size())
        ids.resize(files.size(), 0);
    for (size_t i = 0; i < files.size(); ++i)
        text_file_register(platform_host.text_files, "data/speech/" + files[i], ids[i]);
    files.clear();
}

void crfin_butcher_objects(caste_rawst &caste, int16_t race, const std::string &caste_prefix) {
    for (auto &object_ptr : caste.body_info.extra_butcher_objects) {
        caste_butcher_objectst &object = *object_ptr;
        int16_t item_type = -1, item_subtype = -1, mat_type = -1;
        int32_t mat_index = -1;
        material_tokens_to_reference(object.item_type_text, object.item_subtype_text, object.mat_token, object.mat_arg1,
                                     object.mat_arg2, item_type, item_subtype, mat_type, mat_index, race, caste_prefix);
        if (item_type != -1) {
            object.item_type = item_type;
            object.item_subtype = item_subtype;
            object.mat_type = mat_type;
            object.mat_index = mat_index;
        }
        object.item_type_text.clear();
        object.item_subtype_text.clear();
        object.mat_token.clear();
        object.mat_arg1.clear();
        object.mat_arg2.clear();
        if (!object.shape_text.empty()) {
            object.shape_index = raw_list_index_second(world.raws.descriptors, object.shape_text);
            if (object.shape_index == -1)
                errorlog_string("Custom butcher object shape not found: " + object.shape_text);
        }
    }
}

void crfin_specific_food(const creature_raw_listst &list, caste_rawst &caste, const std::string &caste_prefix) {
    for (const std::string &token : caste.specific_food_plants) {
        const int16_t plant = raw_list_index_last(raw_group_of(world.raws.plants), token);
        if (plant == -1)
            errorlog_string(caste_prefix + ": Cannot find SPECIFIC_FOOD:PLANT token " + token);
        else
            crfin_sorted_insert(caste.specific_food_plant_ids, plant);
    }
    for (const std::string &token : caste.specific_food_creatures) {
        const int32_t race = creature_raws_find_by_token(list, token);
        if (race == -1)
            errorlog_string(caste_prefix + ": Cannot find SPECIFIC_FOOD:CREATURE token " + token);
        else
            crfin_sorted_insert(caste.specific_food_creature_ids, race);
    }
    caste.specific_food_plants.clear();
    caste.specific_food_creatures.clear();
}

int32_t crfin_gene_bytes(int16_t model) {
    if (model == 0)
        return 1;
    if (model == 1 || model == 2)
        return 2;
    return 0;
}

void crfin_genes_and_colors(creature_rawst &creature, caste_rawst &caste) {
    caste.gene_byte_count = 0;
    caste.gene_short_count = 0;
    for (auto &m : caste.body_appearance_modifiers) {
        m->gene_position = caste.gene_byte_count;
        caste.gene_byte_count += crfin_gene_bytes(m->gene_kind);
    }
    for (auto &m : caste.bp_appearance_modifiers) {
        m->gene_position = caste.gene_byte_count;
        caste.gene_byte_count += crfin_gene_bytes(m->gene_kind);
    }
    const descriptor_raw_groupst &descriptors = world.raws.descriptors;
    auto &totals = creature.appearance_gene_weight_totals;
    for (auto &modifier_ptr : caste.color_modifiers) {
        color_modifierst &modifier = *modifier_ptr;
        const int32_t gene = modifier.modifier_id;
        const bool gene_valid = gene >= 0 && static_cast<size_t>(gene) < totals.size();
        const bool adds = gene_valid && totals[static_cast<size_t>(gene)] == 0;
        auto add_color = [&](int32_t color, int32_t weight) {
            modifier.color_ids.push_back(color);
            modifier.color_weights.push_back(weight);
            if (adds)
                totals[static_cast<size_t>(gene)] += weight;
        };
        for (size_t i = 0; i < modifier.color_tokens.size(); ++i) {
            const std::string &text = modifier.color_tokens[i];
            const int32_t color = token_list_index(descriptors, text);
            if (color == -1) {
                errorlog_string("Unrecognized Color Token: " + text);
                continue;
            }
            add_color(color, std::clamp(string_to_int(crfin_entry(modifier.frequency_texts, i)), 1, 10000));
        }
        if (modifier.color_ids.empty() && !descriptors.patterns.empty())
            add_color(0, 10000);
        modifier.color_tokens.clear();
        modifier.frequency_texts.clear();
        if (modifier.gene_kind >= 0 && modifier.gene_kind <= 2) {
            modifier.gene_position = caste.gene_short_count;
            caste.gene_short_count += 2;
        }
    }
}

void crfin_itemcorpse(caste_rawst &caste, int16_t race, const std::string &caste_prefix) {
    auto &texts = caste.itemcorpse;
    if (texts[0].empty())
        return;
    int16_t item_type = -1, item_subtype = -1, mat_type = -1;
    int32_t mat_index = -1;
    material_tokens_to_reference(texts[0], texts[1], texts[2], texts[3], texts[4], item_type, item_subtype, mat_type,
                                 mat_index, race, caste_prefix);
    caste.misc[9] = item_type;
    if (item_type != -1) {
        flagarray_set(caste.flags, crfin_caste_itemcorpse);
        caste.misc[10] = item_subtype;
        caste.misc[11] = mat_type;
        caste.misc[12] = static_cast<int16_t>(mat_index);
    }
}

void crfin_caste_products(caste_rawst &caste, int16_t race, const std::string &caste_prefix) {
    auto &eggs = caste.unusual_egg_items;
    size_t n = 0;
    for (const auto &list : eggs)
        n = std::max(n, list.size());
    for (size_t i = n; i-- > 0;) {
        int16_t item_type = -1, item_subtype = -1, mat_type = -1;
        int32_t mat_index = -1;
        material_tokens_to_reference(crfin_entry(eggs[0], i), crfin_entry(eggs[1], i), crfin_entry(eggs[2], i),
                                     crfin_entry(eggs[3], i), crfin_entry(eggs[4], i), item_type, item_subtype,
                                     mat_type, mat_index, race, caste_prefix);
        if (item_type == -1)
            continue;
        caste.unusual_egg_item_types.push_back(item_type);
        caste.unusual_egg_item_subtypes.push_back(item_subtype);
        caste.unusual_egg_mat_types.push_back(mat_type);
        caste.unusual_egg_mat_indices.push_back(mat_index);
    }
    crfin_clear_lists(eggs.data(), eggs.size());

    auto &extracts = caste.extract_mats;
    n = std::max({extracts[0].size(), extracts[1].size(), extracts[2].size()});
    for (size_t i = 0; i < n; ++i) {
        int16_t type = -1;
        int32_t index = -1;
        material_token_resolve(type, index, race, crfin_entry(extracts[0], i), crfin_entry(extracts[1], i),
                               crfin_entry(extracts[2], i), caste_prefix);
        if (type == -1)
            continue;
        caste.extract_mat_types.push_back(type);
        caste.extract_mat_indices.push_back(index);
    }
    crfin_clear_lists(extracts.data(), extracts.size());

    crfin_resolve_single(caste.milkable_mat, caste.milkable_mat_str, race, caste_prefix);
    crfin_resolve_single(caste.webber_mat, caste.webber_mat_str, race, caste_prefix);
    crfin_resolve_single(caste.vermin_bite_mat, caste.vermin_bite_mat_str, race, caste_prefix);
    crfin_resolve_single(caste.tendons_mat, caste.tendons_mat_str, race, caste_prefix);
    crfin_resolve_single(caste.ligaments_mat, caste.ligaments_mat_str, race, caste_prefix);
    crfin_resolve_single(caste.blood_mat, caste.blood_mat_str, race, caste_prefix);
    crfin_resolve_single(caste.pus_mat, caste.pus_mat_str, race, caste_prefix);

    auto &egg_mats = caste.egg_mats;
    n = std::max({egg_mats[0].size(), egg_mats[1].size(), egg_mats[2].size()});
    caste.egg_mat_types.assign(n, -1);
    caste.egg_mat_indices.assign(n, -1);
    for (size_t i = 0; i < n; ++i)
        material_token_resolve(caste.egg_mat_types[i], caste.egg_mat_indices[i], race, crfin_entry(egg_mats[0], i),
                               crfin_entry(egg_mats[1], i), crfin_entry(egg_mats[2], i), caste_prefix);
    crfin_clear_lists(egg_mats.data(), egg_mats.size());

    for (size_t i = caste.secretions.size(); i-- > 0;) {
        caste_secretionst &secretion = *caste.secretions[i];
        material_token_resolve(secretion.mat_type, secretion.mat_index, race, secretion.mat_token, secretion.mat_arg1,
                               secretion.mat_arg2, caste_prefix);
        if (secretion.mat_type == -1)
            caste.secretions.erase(caste.secretions.begin() + static_cast<std::ptrdiff_t>(i));
        else
            flagarray_set(caste.flags, crfin_caste_has_secretion);
    }

    for (auto &multiplier : caste.material_force_multipliers) {
        if (multiplier->mat_token.empty())
            continue;
        material_token_resolve(multiplier->mat_type, multiplier->mat_index, race, multiplier->mat_token,
                               multiplier->mat_arg1, multiplier->mat_arg2, caste_prefix);
        multiplier->mat_token.clear();
        multiplier->mat_arg1.clear();
        multiplier->mat_arg2.clear();
    }
}

void crfin_interaction_blocks(const creature_rawst &creature, caste_rawst &caste) {
    for (auto &block : caste.body_info.interaction_blocks) {
        creature_interactionst &usage = block->usage;
        if (usage.mat_token_1 == "LOCAL_CREATURE_MAT") {
            usage.mat_token_3 = usage.mat_token_2;
            usage.mat_token_2 = creature.creature_id;
            usage.mat_token_1 = "CREATURE_MAT";
        }
        creature_interaction_finalize(usage);
    }
}

void crfin_orientation(const creature_rawst &creature, caste_rawst &caste) {
    constexpr std::array<int32_t, 3> plain{100, 0, 0};
    constexpr std::array<int32_t, 3> towards{75, 20, 5};
    constexpr std::array<int32_t, 3> away{5, 20, 75};
    if (caste.orientation_male[0] == -1 && caste.orientation_female[0] == -1) {
        caste.orientation_male = plain;
        caste.orientation_female = plain;
        if (flagarray_is_set(creature.flags, creature_flag_has_both_sexes)) {
            if (caste.sex == 1) {
                caste.orientation_male = towards;
                caste.orientation_female = away;
            } else if (caste.sex == 0) {
                caste.orientation_male = away;
                caste.orientation_female = towards;
            }
        }
        return;
    }
    if (caste.orientation_male[0] == -1)
        caste.orientation_male = plain;
    if (caste.orientation_female[0] == -1)
        caste.orientation_female = plain;
}

} // namespace

int32_t creature_alphabetical_compare(const creature_rawst *a, const creature_rawst *b) {
    if (!a)
        return b ? -1 : 0;
    if (!b)
        return 1;
    const int c = a->name_sort_key.compare(b->name_sort_key);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void creature_finalize(creature_raw_listst &list, creature_rawst &creature, int16_t race) {
    errorlog_pending_header = "*** Error(s) finalizing the creature " + creature.creature_id;

    for (int32_t flag : {3, 4, 5, 6, 7, 9}) {
        if (flagarray_is_set(creature.flags, flag)) {
            flagarray_set(creature.flags, creature_flag_vermin);
            break;
        }
    }
    creature.caste_pop_ratio.resize(creature.caste.size());
    crfin_resolve_materials(creature, race);
    crfin_resolve_tissues(creature, race);

    // First pass: numbering, summaries, numbered parts, sizes, attacks, slots.
    bool male = false, female = false, all_living = true;
    int64_t size_sum = 0;
    for (size_t c = 0; c < creature.caste.size(); ++c) {
        caste_rawst &caste = *creature.caste[c];
        const std::string caste_prefix = creature.creature_id + ":" + caste.caste_id;
        caste.global_caste_number = list.caste_count++;
        list.caste_race.push_back(race);
        list.caste_index.push_back(static_cast<int32_t>(c));
        caste.int_values[14] = 19;
        caste.int_values[15] = race;
        male = male || caste.sex == 1;
        female = female || caste.sex == 0;
        all_living = all_living && !crfin_has(caste, caste_flag_not_living);

        for (const crfin_summaryst &row : crfin_summary_rows)
            if (crfin_has(caste, row.caste_flag))
                flagarray_set(creature.flags, row.creature_flag);
        if (crfin_has(caste, caste_flag_local_pops_produce_heroes))
            flagarray_set(creature.flags, crfin_summary_heroes);
        if (crfin_has(caste, caste_flag_not_living))
            flagarray_set(creature.flags, crfin_summary_not_living);
        if (!crfin_has(caste, caste_flag_fireimmune))
            flagarray_set(creature.flags, crfin_summary_burns);
        if (!crfin_has(caste, caste_flag_breathes_water) && !crfin_has(caste, caste_flag_nobreathe))
            flagarray_set(creature.flags, crfin_summary_breathes_air);
        if (crfin_has(caste, caste_flag_aquatic) && !crfin_has(caste, caste_flag_nobreathe))
            flagarray_set(creature.flags, crfin_summary_water_only);

        crfin_numbered_parts(caste);

        if (caste.body_size_sizes.empty()) {
            caste.body_size_sizes.push_back(10000);
            caste.body_size_ages.push_back(0);
        }
        caste.int_values[13] = caste.body_size_sizes.back();
        size_sum += caste.int_values[13];
        creature.caste_pop_ratio[c] = caste.int_values[12];

        crfin_special_attacks(caste, race, caste_prefix);
        if (flagarray_is_set(creature.flags, creature_flag_equipment_wagon))
            for (int32_t flag : crfin_wagon_caste_flags)
                flagarray_set(caste.flags, flag);
        crfin_modifier_slots(caste);
        if (caste.lair_types.empty() && !crfin_has(caste, caste_flag_megabeast) &&
            !crfin_has(caste, caste_flag_semimegabeast) && !crfin_has(caste, caste_flag_demon) &&
            !crfin_has(caste, caste_flag_night_creature) && !crfin_has(caste, caste_flag_titan)) {
            caste.lair_types.push_back(1);
            caste.lair_chances.push_back(100);
        }
    }
    if (!creature.caste.empty()) {
        creature.average_adult_size = static_cast<int32_t>(size_sum / static_cast<int64_t>(creature.caste.size()));
        if (male)
            flagarray_set(creature.flags, creature_flag_has_male);
        if (female)
            flagarray_set(creature.flags, creature_flag_has_female);
        if (male && female) {
            flagarray_set(creature.flags, creature_flag_has_any_sex);
            flagarray_set(creature.flags, creature_flag_has_both_sexes);
        }
        if (all_living)
            flagarray_set(creature.flags, creature_flag_has_living);
    }

    for (auto &caste : creature.caste)
        caste_body_finalize_layers(creature, *caste);

    crfin_hive_products(creature, race);
    crfin_register_speech(creature.speech_files, creature.speech_file_ids);
    for (auto &caste : creature.caste)
        crfin_register_speech(caste->lair_hunter_speech_files, caste->lair_hunter_speech_ids);

    creature.min_temperature = 0;
    creature.max_temperature = 60000;
    for (size_t c = 0; c < creature.caste.size(); ++c) {
        caste_rawst &caste = *creature.caste[c];
        const std::string caste_prefix = creature.creature_id + ":" + caste.caste_id;
        crfin_butcher_objects(caste, race, caste_prefix);
        crfin_specific_food(list, caste, caste_prefix);
        crfin_genes_and_colors(creature, caste);
        crfin_itemcorpse(caste, race, caste_prefix);
        crfin_caste_products(caste, race, caste_prefix);
        caste_finalize_temperatures(creature, caste);
        caste_set_mannerism_flags(caste);
        caste_set_wear_sizes(caste);
        caste_store_threat_rating(world.raws.creatures, caste);
        caste_finalize_butchering(creature, caste, race, static_cast<int16_t>(c));
        crfin_interaction_blocks(creature, caste);
        crfin_orientation(creature, caste);
    }

    for (auto &caste : creature.caste)
        caste_finalize_gaits(creature, *caste);

    errorlog_pending_header.clear();
}

void creature_raws_finalize_range(creature_raw_listst &list, int32_t first, int32_t end) {
    if (first == 0) {
        list.caste_count = 0;
        list.caste_race.clear();
        list.caste_index.clear();
    }
    for (int32_t race = std::max(first, 0); race < end && static_cast<size_t>(race) < list.all.size(); ++race)
        if (list.all[static_cast<size_t>(race)])
            creature_finalize(list, *list.all[static_cast<size_t>(race)], static_cast<int16_t>(race));

    list.alphabetical.resize(list.all.size());
    for (size_t i = 0; i < list.all.size(); ++i) {
        creature_rawst *creature = list.all[i].get();
        list.alphabetical[i] = creature;
        if (creature) {
            creature->name_sort_key = creature->name[0];
            fold_string_to_plain_lower(creature->name_sort_key);
        }
    }
    if (!list.all.empty()) {
        // Stable, so creatures of one name keep their load order on every platform.
        std::stable_sort(
            list.alphabetical.begin(), list.alphabetical.end(),
            [](const creature_rawst *a, const creature_rawst *b) { return creature_alphabetical_compare(a, b) < 0; });
        for (const auto &creature : list.all)
            if (creature)
                creature->name_sort_key.clear();
    }
}
