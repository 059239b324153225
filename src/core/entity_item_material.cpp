#include "core/entity_item_material.h"

#include <limits>
#include <vector>

#include "core/item_type_queries.h"
#include "core/random.h"
#include "history/entity.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/inorganic_pick.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

constexpr int16_t entity_material_glass_green = 3;
constexpr size_t entity_material_plant_drink_slot = 2, entity_material_plant_thread_slot = 4,
                 entity_material_plant_wood_slot = 1;

int32_t entity_material_draw_word() {
    return static_cast<int32_t>(random_next() % 2147483647u);
}

// One entry of a list (n entries, material of entry i by at()): uniformly, or
// uniformly among the cheapest.
template <class At> size_t entity_material_pick_index(size_t n, bool cheapest, At at) {
    if (!cheapest)
        return random_below(static_cast<uint32_t>(n));
    std::vector<size_t> best;
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < n; ++i) {
        int16_t type = -1;
        int32_t index = -1;
        at(i, type, index);
        const materialst *material = world.get_material(type, index);
        const int32_t value = material != nullptr ? material->material_value : 1;
        if (value < lowest) {
            lowest = value;
            best.clear();
        }
        if (value == lowest)
            best.push_back(i);
    }
    return best[random_below(static_cast<uint32_t>(best.size()))];
}

bool entity_material_pick_from(const entity_material_listst &list, bool cheapest, int16_t &type, int32_t &index) {
    const size_t n = std::min(list.mat_type.size(), list.mat_index.size());
    if (n == 0)
        return false;
    const size_t i = entity_material_pick_index(n, cheapest, [&](size_t k, int16_t &t, int32_t &x) {
        t = list.mat_type[k];
        x = list.mat_index[k];
    });
    type = list.mat_type[i];
    index = list.mat_index[i];
    return true;
}

bool entity_material_pick_inorganic(const std::vector<int32_t> &list, bool cheapest, int16_t &type, int32_t &index) {
    if (list.empty())
        return false;
    const size_t i = entity_material_pick_index(list.size(), cheapest, [&](size_t k, int16_t &t, int32_t &x) {
        t = 0;
        x = list[k];
    });
    type = 0;
    index = list[i];
    return true;
}

// A random plant with the flag gives its material of the slot; false when none has the flag.
bool entity_material_random_plant(int32_t plant_flag, size_t slot, int16_t &type, int32_t &index) {
    std::vector<const plant_rawst *> candidates;
    for (const auto &plant : world.raws.plants)
        if (plant->has_flag(plant_flag))
            candidates.push_back(plant.get());
    if (candidates.empty())
        return false;
    const plant_rawst &plant = *candidates[random_below(static_cast<uint32_t>(candidates.size()))];
    type = plant.material_slot_types[slot];
    index = plant.material_slot_indices[slot];
    return true;
}

void entity_material_random_item_inorganic(int32_t material_flag, int16_t &type, int32_t &index) {
    type = 0;
    index = pick_random_raw_by_flags(-1, material_flag, inorganic_flag_special, -1);
}

// The active units whose likes can be marked.
template <class Mark> void entity_material_for_each_like(Mark mark) {
    for (unitst *unit : world.active_units) {
        if (unit == nullptr || (unit->flags1 & 0x2) || unit->current_mind == nullptr)
            continue;
        for (const auto &like : unit->current_mind->preferences)
            mark(*like);
    }
}

bool entity_material_keys_match(int32_t like, int32_t argument) {
    return like == argument || like == -1 || argument == -1;
}

} // namespace

int32_t entityst::pick_item_material(const entityst *entity, int16_t &mat_type, int32_t &mat_index, int16_t use_kind,
                                     bool cheapest) {
    if (!entity_material_random_plant(plant_flag_thread, entity_material_plant_thread_slot, mat_type, mat_index)) {
        mat_type = -1;
        mat_index = -1;
    }
    if (entity == nullptr || use_kind > 33)
        return -1;
    const auto &lists = entity->item_material_lists;
    if (use_kind == 1 && lists[1].mat_type.empty())
        use_kind = 0;
    auto from = [&](size_t list) { return entity_material_pick_from(lists[list], cheapest, mat_type, mat_index); };
    auto inorganic_none = [&] {
        mat_type = 0;
        mat_index = -1;
    };
    // Draws one of several sources until a non-empty one comes up.
    auto from_sources = [&](const std::vector<size_t> &sources, auto draw) -> int32_t {
        bool any = false;
        for (size_t list : sources)
            any = any || !lists[list].mat_type.empty();
        if (!any)
            return -1;
        for (;;) {
            const size_t list = sources[draw()];
            if (from(list))
                return static_cast<int32_t>(list);
        }
    };
    switch (use_kind) {
    case 1:
        from(1);
        return 1;
    case 2:
        return from_sources({27, 28, 29}, [] { return random_below(3); });
    case 3:
    case 6:
    case 10:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 4: {
        const size_t list = use_kind == 4 ? 6 : static_cast<size_t>(use_kind);
        if (!from(list)) {
            inorganic_none();
            return -1;
        }
        return static_cast<int32_t>(list);
    }
    case 5:
    case 17:
        if (!entity_material_pick_inorganic(use_kind == 5 ? entity->stone_inorganics : entity->gem_inorganics, cheapest,
                                            mat_type, mat_index)) {
            inorganic_none();
            return -1;
        }
        return use_kind;
    case 7:
        if (!from(7)) {
            mat_type = entity_material_glass_green;
            mat_index = -1;
            return -1;
        }
        return 7;
    case 8:
        if (!from(8)) {
            const auto &trees = world.raws.tree_raws;
            if (!trees.empty()) {
                const plant_rawst &tree = *trees[random_below(static_cast<uint32_t>(trees.size()))];
                mat_type = tree.material_slot_types[entity_material_plant_wood_slot];
                mat_index = tree.material_slot_indices[entity_material_plant_wood_slot];
            }
            return -1;
        }
        return 8;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 24: {
        const int32_t flag = use_kind == 11   ? material_flag_items_weapon
                             : use_kind == 12 ? material_flag_items_weapon_ranged
                             : use_kind == 15 ? material_flag_items_digger
                             : use_kind == 16 ? material_flag_items_armor
                             : use_kind == 24 ? material_flag_items_anvil
                                              : material_flag_items_ammo;
        if (!from(static_cast<size_t>(use_kind))) {
            entity_material_random_item_inorganic(flag, mat_type, mat_index);
            return -1;
        }
        return use_kind;
    }
    case 25:
        if (!from(25)) {
            entity_material_random_plant(plant_flag_drink, entity_material_plant_drink_slot, mat_type, mat_index);
            return -1;
        }
        return 25;
    case 26: {
        entity_material_listst hard_metals;
        for (int32_t index : entity->metal_inorganics) {
            const materialst *material = world.get_material(0, index);
            if (material != nullptr && flagarray_is_set(material->flags, material_flag_items_hard)) {
                hard_metals.mat_type.push_back(0);
                hard_metals.mat_index.push_back(index);
            }
        }
        const bool any = !lists[1].mat_type.empty() || !lists[27].mat_type.empty() || !lists[28].mat_type.empty() ||
                         !hard_metals.mat_type.empty() || !lists[29].mat_type.empty();
        if (!any)
            return -1;
        for (;;) {
            const int32_t source = entity_material_draw_word() / 429496730;
            if (source == 3) {
                if (entity_material_pick_from(hard_metals, cheapest, mat_type, mat_index))
                    return 26;
                continue;
            }
            const size_t list = source == 0 ? 1 : source == 1 ? 27 : source == 2 ? 28 : 29;
            if (from(list))
                return static_cast<int32_t>(list);
        }
    }
    case 27:
    case 28:
    case 29:
    case 33:
        return from(static_cast<size_t>(use_kind)) ? use_kind : -1;
    case 30:
    case 31: {
        const size_t first = use_kind == 30 ? 30 : 31, second = use_kind == 30 ? 31 : 30;
        if (from(first))
            return static_cast<int32_t>(first);
        if (from(second))
            return static_cast<int32_t>(second);
        inorganic_none();
        return -1;
    }
    default: // 0, 9, 32 and the kinds no list belongs to: the four general lists
        return from_sources({1, 27, 28, 29}, [] { return static_cast<size_t>(entity_material_draw_word() >> 29); });
    }
}

void unit_preferences_mark_race_materials(int32_t race, int32_t material_flag) {
    entity_material_for_each_like([&](unit_preferencest &like) {
        if (like.type != 0 || material_flag < 0)
            return;
        const materialst *material = world.get_material(static_cast<int16_t>(like.mat_type), like.mat_index);
        if (material == nullptr || !flagarray_is_set(material->flags, material_flag))
            return;
        if (like.mat_index == race || like.mat_index == -1 || race == -1)
            like.flags |= 1;
    });
}

void unit_preferences_mark_matching(int16_t kind, int16_t key_one, int16_t key_two, int32_t key_three) {
    entity_material_for_each_like([&](unit_preferencest &like) {
        if (like.type != kind)
            return;
        if (kind == 4 && like.item_type == -1 && !item_type_uses_plain_material(key_one))
            return;
        if (entity_material_keys_match(like.item_type, key_one) && entity_material_keys_match(like.mat_type, key_two) &&
            entity_material_keys_match(like.mat_index, key_three))
            like.flags |= 1;
    });
}
