// Plant finalisation, the kind lists and the queries and pickers over them.
#include <algorithm>

#include "core/random.h"
#include "platform/screen_state.h"
#include "raws/materials/world_material_tables.h"
#include "raws/plants/plant_raw.h"
#include "raws/vocabulary/material_token_refs.h"
#include "world/world.h"

namespace {

// Stand-in: the item type enumeration replaces these two numbers.
constexpr int16_t plant_item_type_seeds = 52;
constexpr int16_t plant_item_type_plant_growth = 55;

constexpr int32_t plant_flag_bits = plant_flag_bytes * 8;

struct plant_kind_listst {
    std::vector<plant_rawst *> &plants;
    std::vector<int32_t> &indices;
};

plant_kind_listst plant_kind_shrubs() {
    return {world.raws.shrub_raws, world.raws.shrub_raw_indices};
}
plant_kind_listst plant_kind_trees() {
    return {world.raws.tree_raws, world.raws.tree_raw_indices};
}
plant_kind_listst plant_kind_grasses() {
    return {world.raws.grass_raws, world.raws.grass_raw_indices};
}

const plant_rawst *plant_raws_entry_at(int32_t plant_index) {
    const auto &plants = world.raws.plants;
    if (plant_index < 0 || static_cast<size_t>(plant_index) >= plants.size())
        return nullptr;
    return plants[static_cast<size_t>(plant_index)].get();
}

bool plant_has_flag_bit(const plant_rawst &plant, int32_t flag) {
    return flag >= 0 && flag < plant_flag_bits && plant.has_flag(flag);
}

// The temperature test on the first material's temperatures (60001 is "not set").
bool plant_material_survives(const material_propertiesst *material, uint16_t t) {
    if (t == plant_temperature_none || material == nullptr)
        return true;
    const auto temperature = [material](int16_t kind) { return material_get_temperature(*material, kind); };
    if (temperature(6) != material_temperature_none) // a fixed temperature
        return true;
    for (int16_t kind : {5, 1, 2, 3}) { // ignition, boiling, melting, heat damage
        const uint16_t limit = temperature(kind);
        if (limit != material_temperature_none && t >= limit)
            return false;
    }
    const uint16_t cold = temperature(4);
    return cold == material_temperature_none || t > cold;
}

bool plant_alignment_passes(const plant_rawst &plant, bool savage, bool evil, bool good) {
    if (plant.has_flag(plant_flag_savage))
        return savage;
    if (plant.has_flag(plant_flag_evil))
        return evil;
    if (plant.has_flag(plant_flag_good))
        return good;
    return !savage && !evil && !good;
}

int32_t plant_raws_random_of_kind(const plant_kind_listst &kind) {
    const size_t n = std::min(kind.plants.size(), kind.indices.size());
    if (n == 0)
        return -1;
    if (n == 1)
        return kind.indices[0];
    return kind.indices[random_below(static_cast<uint32_t>(n))];
}

int32_t plant_raws_pick_from_kind(const plant_kind_listst &kind, int32_t required_flag, int32_t second_flag, bool savage,
                        bool evil, bool good, uint16_t temperature_a, uint16_t temperature_b, int32_t depth_min,
                        int32_t depth_max) {
    const size_t n = std::min(kind.plants.size(), kind.indices.size());
    if (n == 0)
        return -1;
    // Positions as 32 bits: a kind list may hold more plants than 16 bits count.
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < n; ++i) {
        const plant_rawst &plant = *kind.plants[i];
        if (plant.underground_depth_max < depth_min || plant.underground_depth_min > depth_max)
            continue;
        if (!plant_has_flag_bit(plant, required_flag))
            continue;
        if (second_flag != -1 && !plant_has_flag_bit(plant, second_flag))
            continue;
        if (!plant.survives_temperature(temperature_b) || !plant.survives_temperature(temperature_a))
            continue;
        if (!plant_alignment_passes(plant, savage, evil, good))
            continue;
        candidates.push_back(static_cast<int32_t>(i));
    }
    if (candidates.empty())
        return -1;
    const size_t chosen = candidates.size() == 1 ? 0 : random_below(static_cast<uint32_t>(candidates.size()));
    return kind.indices[static_cast<size_t>(candidates[chosen])];
}

void plant_raws_set_screen_colors(int32_t plant_index, uint8_t fallback_back, plant_colorst plant_rawst::*which) {
    const plant_rawst *plant = plant_raws_entry_at(plant_index);
    if (!plant)
        return;
    const plant_colorst &color = plant->*which;
    screen_state.fg = color.fore;
    screen_state.bg = color.back != 0 ? color.back : fallback_back;
    screen_state.bright = color.bright;
}

// Lines of the reference readers start with the plant's id and ":".
void plant_finalize_growths(plant_rawst &plant) {
    for (size_t g = 0; g < plant.growths.size(); ++g) {
        plant_growthst &growth = *plant.growths[g];
        material_tokens_to_reference(growth.item_token, growth.item_subtype_token, growth.material_tokens[0],
                                     growth.material_tokens[1], growth.material_tokens[2], growth.item_type,
                                     growth.item_subtype, growth.material_type, growth.material_index,
                                     static_cast<int16_t>(plant.index), plant.id);
        // A growth item is its own subtype: its position in the plant.
        if (growth.item_subtype_token.empty() || growth.item_subtype_token == "NONE")
            growth.item_subtype = static_cast<int16_t>(g);
        if (growth.item_type != plant_item_type_seeds && growth.item_type != plant_item_type_plant_growth)
            continue;
        const materialst *material = world.get_material(growth.material_type, growth.material_index);
        if (!material)
            continue;
        const bool raw = flagarray_is_set(material->flags, material_flag_edible_raw);
        const bool cooked = flagarray_is_set(material->flags, material_flag_edible_cooked);
        if (!raw && !cooked)
            continue;
        flagarray_set(plant.flags, plant_flag_has_edible_growth);
        plant.edible_growths.push_back(static_cast<int32_t>(g));
        plant.edible_growth_kinds.push_back((raw ? 1 : 0) + (cooked ? 2 : 0));
    }
}

} // namespace

void plant_rawst::register_materials() {
    for (size_t i = 0; i < materials.size(); ++i)
        material_register_categories(*materials[i], static_cast<int16_t>(plant_material_type_base + i), index);
}

bool plant_rawst::survives_temperature(uint16_t t) const {
    return plant_material_survives(materials.empty() ? nullptr : materials[0].get(), t);
}

void plant_raw_finalize(plant_rawst &plant, int32_t index) {
    const std::string prefix = plant.id + ":";
    plant.index = index;
    const plant_kind_listst kind = plant.has_flag(plant_flag_tree)    ? plant_kind_trees()
                                   : plant.has_flag(plant_flag_grass) ? plant_kind_grasses()
                                                                      : plant_kind_shrubs();
    kind.plants.push_back(&plant);
    kind.indices.push_back(plant.index);

    for (const std::unique_ptr<materialst> &material : plant.materials)
        material->finalize(prefix + material->id, static_cast<int16_t>(plant.index));

    for (int32_t slot = 0; slot < plant_slot_count; ++slot) {
        int16_t &type = plant.material_slot_types[static_cast<size_t>(slot)];
        int32_t &material_index = plant.material_slot_indices[static_cast<size_t>(slot)];
        type = -1;
        material_index = -1;
        const std::array<std::string, 3> &tokens = plant.material_slot_tokens[static_cast<size_t>(slot)];
        if (tokens[0].empty())
            continue;
        material_token_resolve(type, material_index, static_cast<int16_t>(plant.index), tokens[0], tokens[1],
                               tokens[2], plant.id);
        if (slot == plant_slot_basic_mat && type != -1)
            if (materialst *material = world.get_material(type, material_index))
                flagarray_set(material->flags, material_flag_organic);
    }
    plant_finalize_growths(plant);
}

void plant_raws_finalize_range(int32_t first, int32_t end) {
    auto &plants = world.raws.plants;
    for (int32_t i = std::max(first, 0); i < end && static_cast<size_t>(i) < plants.size(); ++i)
        plant_raw_finalize(*plants[static_cast<size_t>(i)], i);
}

void plant_kind_lists_forget(const plant_rawst *plant) {
    for (const plant_kind_listst &kind : {plant_kind_shrubs(), plant_kind_trees(), plant_kind_grasses()}) {
        for (size_t i = kind.plants.size(); i-- > 0;) {
            if (kind.plants[i] != plant)
                continue;
            kind.plants.erase(kind.plants.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < kind.indices.size())
                kind.indices.erase(kind.indices.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void plant_raws_remove_generated() {
    auto &plants = world.raws.plants;
    bool removed = false;
    for (size_t i = plants.size(); i-- > 0;) {
        if (!plants[i]->has_flag(plant_flag_generated))
            continue;
        plant_kind_lists_forget(plants[i].get());
        plants.erase(plants.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    if (!removed)
        return;
    // Plants after a removed one move up: their indices follow.
    for (size_t i = 0; i < plants.size(); ++i)
        if (plants[i]->index >= 0)
            plants[i]->index = static_cast<int32_t>(i);
    for (const plant_kind_listst &kind : {plant_kind_shrubs(), plant_kind_trees(), plant_kind_grasses()}) {
        kind.indices.clear();
        for (const plant_rawst *plant : kind.plants)
            kind.indices.push_back(plant->index);
    }
}

bool plant_raws_survive_temperature(int32_t plant_index, uint16_t t) {
    const plant_rawst *plant = plant_raws_entry_at(plant_index);
    if (!plant || plant->materials.empty())
        return true;
    return plant_material_survives(plant->materials[0].get(), t);
}

void plant_raws_set_picked_color(int32_t plant_index, uint8_t fallback_back) {
    plant_raws_set_screen_colors(plant_index, fallback_back, &plant_rawst::picked_color);
}

void plant_raws_set_dead_picked_color(int32_t plant_index, uint8_t fallback_back) {
    plant_raws_set_screen_colors(plant_index, fallback_back, &plant_rawst::dead_picked_color);
}

int32_t plant_raws_random_tree() {
    return plant_raws_random_of_kind(plant_kind_trees());
}

int32_t plant_raws_random_shrub() {
    return plant_raws_random_of_kind(plant_kind_shrubs());
}

int32_t plant_raws_pick_tree(int32_t required_flag, int32_t second_flag, bool savage, bool evil, bool good,
                             uint16_t temperature_a, uint16_t temperature_b, int32_t depth_min, int32_t depth_max) {
    return plant_raws_pick_from_kind(plant_kind_trees(), required_flag, second_flag, savage, evil, good, temperature_a,
                           temperature_b, depth_min, depth_max);
}

int32_t plant_raws_pick_shrub(int32_t required_flag, int32_t second_flag, bool savage, bool evil, bool good,
                              uint16_t temperature_a, uint16_t temperature_b, int32_t depth_min, int32_t depth_max) {
    return plant_raws_pick_from_kind(plant_kind_shrubs(), required_flag, second_flag, savage, evil, good, temperature_a,
                           temperature_b, depth_min, depth_max);
}

int32_t plant_raws_pick_grass(int32_t required_flag, int32_t second_flag, bool savage, bool evil, bool good,
                              uint16_t temperature_a, uint16_t temperature_b, int32_t depth_min, int32_t depth_max) {
    return plant_raws_pick_from_kind(plant_kind_grasses(), required_flag, second_flag, savage, evil, good, temperature_a,
                           temperature_b, depth_min, depth_max);
}
