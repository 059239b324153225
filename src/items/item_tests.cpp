#include "items/item_tests.h"

#include <algorithm>
#include <array>
#include <vector>

#include "buildings/build_req.h"
#include "core/logs.h"
#include "core/random.h"
#include "core/text_context.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/figure_services_standin.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {
constexpr int32_t item_tests_caste_rotting_tissue = 56;
constexpr int32_t item_tests_body_rots = 1 << 11;
constexpr int32_t item_tests_ref_contains_item = 10;
constexpr int32_t item_tests_ref_contained_in = 11;
constexpr int32_t item_tests_ref_unit_holder = 18;
constexpr int32_t item_tests_specific_vermin_group = 10;
// A containment chain from a damaged save can loop; walks stop here.
constexpr int32_t item_tests_walk_limit = 1000;

bool item_tests_material_flag(int16_t type, int32_t index, int32_t flag) {
    const materialst *material = world.get_material(type, index);
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

bool item_tests_own_rots(const itemst &item) {
    return item_tests_material_flag(item.get_material_type(), item.get_material_index(), material_flag_rots);
}

void item_tests_mark(itemst &item, int32_t depth) {
    if (depth >= item_tests_walk_limit) {
        errorlog_string("Item containment chain too deep");
        return;
    }
    item.flags |= item_flag_marked;
    item_detach_from_holders(item, 3);
    if (!(item.flags & item_flag_container))
        return;
    std::vector<itemst *> contents;
    for (size_t i = item.general_refs.size(); i-- > 0;) {
        const auto &ref = item.general_refs[i];
        if (ref && ref->get_type() == item_tests_ref_contains_item)
            if (itemst *inside = ref->get_item())
                contents.push_back(inside);
    }
    for (itemst *inside : contents)
        item_tests_mark(*inside, depth + 1);
}

} // namespace

int32_t item_type_implies_animal_kill(int16_t item_type) {
    switch (item_type) {
    case item_type_corpse:
    case item_type_corpsepiece:
    case item_type_remains:
    case item_type_meat:
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_skin_tanned:
    case item_type_egg:
        return 1;
    case item_type_smallgem:
    case item_type_blocks:
    case item_type_rough:
    case item_type_boulder:
    case item_type_wood:
    case item_type_vermin:
    case item_type_pet:
    case item_type_seeds:
    case item_type_plant:
    case item_type_plant_growth:
    case item_type_drink:
    case item_type_cheese:
    case item_type_food:
    case item_type_liquid_misc:
    case item_type_coin:
    case item_type_rock:
        return 0;
    default:
        return item_type >= 90 || item_type < 0 ? 0 : -1;
    }
}

bool item_implies_animal_kill(int16_t item_type, int16_t mat_type, int32_t mat_index) {
    const int32_t by_type = item_type_implies_animal_kill(item_type);
    if (by_type >= 0)
        return by_type == 1;
    return item_tests_material_flag(mat_type, mat_index, material_flag_implies_animal_kill);
}

bool itemst::implies_animal_kill() const {
    if (get_type() == item_type_food) {
        for (const food_ingredientst &ingredient : static_cast<const item_foodst &>(*this).ingredients)
            if (item_implies_animal_kill(ingredient.item_type, ingredient.mat_type, ingredient.mat_index))
                return true;
        return false;
    }
    if (const item_constructedst *constructed = as_constructed()) {
        for (const auto &improvement : constructed->improvements)
            if (improvement &&
                item_implies_animal_kill(item_type_earring, improvement->mat_type, improvement->mat_index))
                return true;
    }
    return item_implies_animal_kill(get_type(), get_material_type(), get_material_index());
}

bool itemst::can_rot() const {
    switch (get_type()) {
    case item_type_remains:
    case item_type_meat:
    case item_type_plant:
    case item_type_plant_growth:
    case item_type_glob:
    case item_type_cheese:
    case item_type_food:
        return item_tests_own_rots(*this);
    case item_type_egg: {
        const auto &egg = static_cast<const item_eggst &>(*this);
        for (size_t i = 0; i < egg.egg_mat_types.size() && i < egg.egg_mat_indices.size(); ++i)
            if (item_tests_material_flag(egg.egg_mat_types[i], egg.egg_mat_indices[i], material_flag_rots))
                return true;
        return false;
    }
    case item_type_fish:
    case item_type_fish_raw:
        return caste_has_flag(world.raws.creatures, get_race(), get_caste(), item_tests_caste_rotting_tissue);
    case item_type_corpse:
    case item_type_corpsepiece:
        return (static_cast<const item_body_componentst &>(*this).body_flags & item_tests_body_rots) != 0;
    default:
        return false;
    }
}

void itemst::mark_recursively() {
    item_tests_mark(*this, 0);
}

bool item_is_hidden_via_holder(const itemst &item) {
    const itemst *current = &item;
    for (int32_t depth = 0; depth < item_tests_walk_limit; ++depth) {
        if ((current->flags & item_flag_garbage) || !(current->flags & item_flag_in_inventory))
            return false;
        const itemst *next = nullptr;
        for (const auto &ref : current->general_refs) {
            if (!ref)
                continue;
            if (ref->get_type() == item_tests_ref_contained_in) {
                next = ref->get_item();
                break;
            }
            if (ref->get_type() == item_tests_ref_unit_holder) {
                const unitst *unit = ref->get_unit();
                return unit != nullptr && unit->is_hidden_from_player();
            }
        }
        if (next == nullptr) {
            for (const item_specific_refst &ref : current->specific_refs)
                if (ref.kind == item_tests_specific_vermin_group)
                    return ref.object != nullptr && static_cast<const vermin_groupst *>(ref.object)->active != 0;
            return false;
        }
        current = next;
    }
    errorlog_string("Item holder chain too deep");
    return false;
}

bool item_is_hidden(const itemst &item) {
    if ((item.flags & item_flag_removed) || item_is_hidden_via_holder(item))
        return true;
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    return (static_cast<uint32_t>(get_tile_designation(x, y, z)) & designation_hidden) != 0;
}

bool item_is_loose_or_in_usable_bin(const itemst &item) {
    if (!(item.flags & item_flag_in_inventory))
        return true;
    constexpr uint32_t claimed = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 10) | (1u << 11) |
                                 (1u << 19) | (1u << 22) | (1u << 25);
    for (size_t i = item.general_refs.size(); i-- > 0;) {
        const auto &ref = item.general_refs[i];
        if (!ref || ref->get_type() != item_tests_ref_contained_in)
            continue;
        const itemst *container = ref->get_item();
        if (container == nullptr)
            continue;
        if ((container->flags & claimed) || (container->flags2 & (1u << 3)))
            return false;
        if (container->get_type() == item_type_bin)
            return true;
    }
    return false;
}

// ---- extra records

void item_actualst::get_extra_capacities(std::array<int16_t, 9> &out, int32_t second, bool subtract) const {
    out.fill(0);
    auto set = [&](std::initializer_list<int32_t> kinds) {
        for (int32_t k : kinds)
            out[static_cast<size_t>(k)] = 100;
    };
    switch (get_type()) {
    case item_type_flask:
    case item_type_goblet:
    case item_type_instrument:
    case item_type_toy:
    case item_type_figurine:
    case item_type_amulet:
    case item_type_scepter:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet:
    case item_type_gem:
    case item_type_totem:
    case item_type_tool:
    case item_type_book:
        set({0, 4, 5, 6, 7});
        break;
    case item_type_barrel:
    case item_type_box:
    case item_type_bin:
    case item_type_cabinet:
    case item_type_backpack:
    case item_type_quiver:
        set({1});
        break;
    case item_type_weapon:
        set({0, 2});
        break;
    case item_type_armor:
    case item_type_shoes:
    case item_type_shield:
    case item_type_helm:
    case item_type_gloves:
    case item_type_crown:
    case item_type_pants:
        set({0, 3, 4, 5, 6, 7});
        break;
    case item_type_ammo:
        if (second == 0)
            set({8});
        break;
    default:
        break;
    }
    if (!subtract || !extra_records)
        return;
    for (const item_extra_recordst &record : *extra_records) {
        if (record.kind < 0 || record.kind >= 9)
            continue;
        int16_t &value = out[static_cast<size_t>(record.kind)];
        value = static_cast<int16_t>(std::max(0, value - record.amount));
    }
}

void item_actualst::add_extra_record(int16_t kind, int32_t a, int32_t b) {
    if (!extra_records)
        extra_records = std::make_unique<std::vector<item_extra_recordst>>();
    const auto amount = static_cast<int16_t>(std::min(a, b));
    for (item_extra_recordst &record : *extra_records) {
        if (record.kind == kind) {
            record.amount = static_cast<int16_t>(record.amount + amount);
            return;
        }
    }
    item_extra_recordst record;
    record.kind = kind;
    record.amount = amount;
    record.roll = static_cast<int16_t>(random_below(100));
    std::vector<item_extra_recordst> &list = *extra_records;
    if (list.empty()) {
        list.push_back(record);
        return;
    }
    const auto n = static_cast<uint32_t>(list.size());
    if (random_below(n + 1) == 0) {
        list.push_back(record);
        return;
    }
    const uint32_t index = n == 1 ? 0 : random_below(n);
    list.insert(list.begin() + index, record);
}

void item_actualst::list_extra_kinds_a(int32_t, int32_t x) {
    std::array<int16_t, 9> capacities{};
    get_extra_capacities(capacities, x, true);
    std::vector<int16_t> kinds;
    for (int16_t k = 0; k < 9; ++k)
        if (capacities[static_cast<size_t>(k)] != 0)
            kinds.push_back(k);
    if (kinds.empty())
        return;
    const int16_t kind = kinds[random_below(static_cast<uint32_t>(kinds.size()))];
    add_extra_record(kind, capacities[static_cast<size_t>(kind)], capacities[static_cast<size_t>(kind)]);
}

void item_actualst::list_extra_kinds_b(int32_t, int32_t x) {
    // The second table is all zero, so no kind ever qualifies.
    static constexpr std::array<int16_t, 9> second_table{};
    std::array<int16_t, 9> capacities{};
    get_extra_capacities(capacities, x, true);
    std::vector<int16_t> kinds;
    for (int16_t k = 0; k < 9; ++k)
        if (capacities[static_cast<size_t>(k)] != 0 && second_table[static_cast<size_t>(k)] != 0)
            kinds.push_back(k);
    if (kinds.empty())
        return;
    const int16_t kind = kinds[random_below(static_cast<uint32_t>(kinds.size()))];
    add_extra_record(kind, capacities[static_cast<size_t>(kind)], capacities[static_cast<size_t>(kind)]);
}
