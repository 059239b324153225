#include "items/item_capacity.h"

#include <algorithm>
#include <string>

#include "history/historical_figure.h"
#include "items/item_kinds.h"
#include "platform/dinit_options.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

bool colony_mix_food_standin = false;

namespace {

constexpr int32_t item_capacity_ref_contains_unit = 9;
constexpr int32_t item_capacity_ref_contains_item = 10;
constexpr int16_t item_capacity_mat_water = 6;
constexpr int16_t item_capacity_mat_lye = 11;
// Material type ranges: creature materials, figure materials, plant materials.
constexpr int16_t item_capacity_creature_first = 19;
constexpr int16_t item_capacity_figure_first = 219;
constexpr int16_t item_capacity_plant_first = 419;
constexpr int16_t item_capacity_plant_last = 618;

bool item_capacity_plant_material(int16_t type) {
    return type >= item_capacity_plant_first && type <= item_capacity_plant_last;
}

int32_t item_capacity_store_limit() {
    return dinit_options.store_dist_item_decrease;
}

// Contents of the container (kind 10), first reference first.
template <class F> void item_capacity_each_content(const itemst &container, F each) {
    for (const auto &ref : container.general_refs)
        if (ref && ref->get_type() == item_capacity_ref_contains_item)
            if (itemst *item = ref->get_item())
                each(*item);
}

bool item_capacity_material_has_class(int16_t type, int32_t index, const char *reaction_class) {
    const materialst *material = world.get_material(type, index);
    if (material == nullptr)
        return false;
    return std::find(material->reaction_class.begin(), material->reaction_class.end(), reaction_class) !=
           material->reaction_class.end();
}

item_storage_keyst item_capacity_key(item_storage_kind kind, int32_t index = -1) {
    return {kind, index};
}

item_storage_keyst item_capacity_liquid_key(const itemst &item) {
    const int16_t type = item.get_material_type();
    const int32_t index = item.get_material_index();
    if (item_capacity_plant_material(type))
        return item_capacity_key(item_storage_kind::liquid_by_plant, index);
    if (type >= item_capacity_creature_first && type < item_capacity_figure_first)
        return item_capacity_key(item_storage_kind::liquid_by_creature_material, index);
    if (type >= item_capacity_figure_first && type < item_capacity_plant_first) {
        const historical_figurest *figure = world.historical_figures.find(index);
        return figure ? item_capacity_key(item_storage_kind::liquid_by_figure_race, figure->race) : item_storage_keyst{};
    }
    if (type == item_capacity_mat_lye)
        return item_capacity_key(item_storage_kind::liquid_lye);
    const materialst *material = world.get_material(type, index);
    if (material != nullptr && flagarray_is_set(material->flags, material_flag_liquid_misc_other))
        return item_capacity_key(item_storage_kind::liquid_other, type);
    return {};
}

item_storage_keyst item_capacity_glob_key(const itemst &item) {
    const int32_t glob_flags = static_cast<const item_globst &>(item).glob_flags;
    if (glob_flags & 2)
        return item_capacity_key(item_storage_kind::glob_pressed);
    if (glob_flags & 4)
        return item_capacity_key(item_storage_kind::glob_paste);
    if (item_capacity_material_has_class(item.get_material_type(), item.get_material_index(), "FAT"))
        return item_capacity_key(item_storage_kind::glob_fat);
    if (item_capacity_material_has_class(item.get_material_type(), item.get_material_index(), "TALLOW"))
        return item_capacity_key(item_storage_kind::glob_tallow);
    return {};
}

// Stand-in: job item links do not yet name their items and roles, so the
// items that pending jobs will bring add nothing; the job code fills this in.
template <class F> void item_capacity_each_pending(const itemst &, F) {}

} // namespace

int32_t item_container_capacity(const itemst &item) {
    switch (item.get_type()) {
    case item_type_flask:
    case item_type_goblet:
        return 180;
    case item_type_cage:
    case item_type_barrel:
    case item_type_coffin:
    case item_type_box:
    case item_type_bin:
    case item_type_armorstand:
    case item_type_weaponrack:
    case item_type_cabinet:
        return 6000;
    case item_type_bucket:
        return 600;
    case item_type_animaltrap:
    case item_type_backpack:
        return 3000;
    case item_type_quiver:
        return 1200;
    case item_type_tool: {
        const auto *def = static_cast<const itemdef_toolst *>(item.get_itemdef());
        return def ? def->container_capacity : 0;
    }
    default:
        return 0;
    }
}

int32_t item_contents_volume(const itemst &container, bool pending) {
    int64_t used = 0;
    for (const auto &ref : container.general_refs) {
        if (!ref)
            continue;
        if (ref->get_type() == item_capacity_ref_contains_item) {
            if (const itemst *item = ref->get_item())
                used += item->get_volume();
        } else if (ref->get_type() == item_capacity_ref_contains_unit) {
            if (const unitst *unit = ref->get_unit())
                used += unit->body_measures[0];
        }
    }
    if (pending)
        item_capacity_each_pending(container, [&](const itemst &item) { used += item.get_volume(); });
    const int64_t free_room = item_container_capacity(container) - used;
    return static_cast<int32_t>(std::clamp<int64_t>(free_room, INT32_MIN, INT32_MAX));
}

bool item_is_empty(const itemst &item) {
    for (const auto &ref : item.general_refs)
        if (ref && (ref->get_type() == item_capacity_ref_contains_unit ||
                    ref->get_type() == item_capacity_ref_contains_item))
            return false;
    return true;
}

item_storage_keyst item_storage_class(const itemst &item, bool separate, bool nested) {
    if (item.flags & item_flag_bit9)
        return {};
    const bool mix = colony_mix_food_standin && !separate;
    using k = item_storage_kind;
    switch (item.get_type()) {
    case item_type_bar:
    case item_type_blocks:
        return item_capacity_key(k::bars_blocks);
    case item_type_smallgem:
    case item_type_rough:
        return item_capacity_key(k::gems);
    case item_type_chain:
    case item_type_flask:
    case item_type_goblet:
    case item_type_instrument:
    case item_type_toy:
    case item_type_figurine:
    case item_type_amulet:
    case item_type_scepter:
    case item_type_crown:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet:
    case item_type_gem:
    case item_type_totem:
    case item_type_backpack:
    case item_type_quiver:
    case item_type_splint:
    case item_type_crutch:
    case item_type_book:
        return item_capacity_key(k::finished_goods);
    case item_type_armor:
    case item_type_shoes:
    case item_type_helm:
    case item_type_gloves:
    case item_type_pants:
        return item_capacity_key(item.get_armor_level() > 0 ? k::armor : k::finished_goods);
    case item_type_shield:
        return item_capacity_key(k::armor);
    case item_type_weapon:
    case item_type_trapcomp:
        return item_capacity_key(k::weapons);
    case item_type_ammo:
    case item_type_siegeammo:
    case item_type_ballistaarrowhead:
        return item_capacity_key(k::ammunition);
    case item_type_coin:
        return item_capacity_key(k::coins);
    case item_type_skin_tanned:
        return item_capacity_key(k::hides);
    case item_type_thread:
    case item_type_cloth:
        return item_capacity_key(k::thread_cloth);
    case item_type_sheet:
        return item_capacity_key(k::sheets);
    case item_type_food:
        return item_capacity_key(k::prepared_food);
    case item_type_meat:
        return mix ? item_capacity_key(k::meat) : item_capacity_key(k::meat_fish_by_race, item.get_race());
    case item_type_fish:
    case item_type_fish_raw:
        return mix ? item_capacity_key(k::fish) : item_capacity_key(k::meat_fish_by_race, item.get_race());
    case item_type_egg:
        return mix ? item_capacity_key(k::eggs) : item_capacity_key(k::eggs_by_race, item.get_race());
    case item_type_seeds:
        return mix ? item_capacity_key(k::seeds) : item_capacity_key(k::seeds_by_plant, item.get_material_index());
    case item_type_plant:
        return mix ? item_capacity_key(k::plants) : item_capacity_key(k::plants_by_plant, item.get_material_index());
    case item_type_plant_growth:
        return mix ? item_capacity_key(k::growths) : item_capacity_key(k::growths_by_plant, item.get_material_index());
    case item_type_cheese:
        return mix ? item_capacity_key(k::cheese)
                   : item_capacity_key(k::cheese_by_material, item.get_material_index());
    case item_type_powder_misc:
        if (!item_capacity_plant_material(item.get_material_type()))
            return {};
        return mix ? item_capacity_key(k::powder) : item_capacity_key(k::powder_by_plant, item.get_material_index());
    case item_type_liquid_misc:
        return item_capacity_liquid_key(item);
    case item_type_glob:
        return item_capacity_glob_key(item);
    case item_type_tool:
        if (!item.is_food_storage())
            return item_capacity_key(k::finished_goods);
        [[fallthrough]];
    case item_type_barrel:
    case item_type_box:
    case item_type_bin: {
        if (nested)
            return {};
        const itemst *first = nullptr;
        item_capacity_each_content(item, [&](itemst &content) {
            if (first == nullptr)
                first = &content;
        });
        return first ? item_storage_class(*first, false, true) : item_storage_keyst{};
    }
    default:
        return {};
    }
}

uint16_t item_can_store(const itemst &container, const itemst &item, bool separate, bool pending) {
    if (!container.is_bag() && !container.is_food_storage() && container.get_type() != item_type_bin)
        return 0;
    const item_storage_keyst key = item_storage_class(item, separate, false);
    if (key.is_none())
        return 0;
    const int32_t limit = item_capacity_store_limit();
    int32_t n = 1;
    for (size_t i = container.general_refs.size(); i-- > 0;) {
        const auto &ref = container.general_refs[i];
        if (!ref)
            continue;
        if (ref->get_type() == item_capacity_ref_contains_unit)
            return 0;
        if (ref->get_type() != item_capacity_ref_contains_item)
            continue;
        const itemst *content = ref->get_item();
        if (content == nullptr)
            continue;
        if (!(item_storage_class(*content, separate, false) == key))
            return 0;
        if (n < limit)
            ++n;
    }
    if (pending) {
        bool refused = false;
        item_capacity_each_pending(container, [&](const itemst &coming) {
            if (!(item_storage_class(coming, separate, false) == key))
                refused = true;
            else if (n < limit)
                ++n;
        });
        if (refused)
            return 0;
    }
    if (item_contents_volume(container, pending) < item.get_volume())
        return 0;
    return static_cast<uint16_t>(std::max(n, 0));
}

int16_t item_count_storable_from(const itemst &container, const itemst &other) {
    const int32_t limit = item_capacity_store_limit();
    int32_t sum = 0;
    item_capacity_each_content(other, [&](itemst &content) {
        if (sum < limit)
            sum += item_can_store(container, content, false, false);
    });
    return static_cast<int16_t>(std::min(sum, 32767));
}

item_storage_keyst item_contents_storage_class(const itemst &container) {
    item_storage_keyst common;
    bool first = true;
    for (const auto &ref : container.general_refs) {
        if (!ref)
            continue;
        if (ref->get_type() == item_capacity_ref_contains_unit)
            return {};
        if (ref->get_type() != item_capacity_ref_contains_item)
            continue;
        const itemst *content = ref->get_item();
        if (content == nullptr)
            continue;
        const item_storage_keyst key = item_storage_class(*content, false, true);
        if (first) {
            common = key;
            first = false;
        } else if (!(key == common)) {
            return {};
        }
    }
    return common;
}

bool item_contents_have_storage_class(const itemst &container) {
    return !item_contents_storage_class(container).is_none();
}

namespace {

int32_t item_capacity_count_type(const itemst &container, int16_t item_type, int16_t subtype, int32_t depth) {
    if (depth > 1000)
        return 0; // a loop from a damaged save
    int64_t total = 0;
    item_capacity_each_content(container, [&](itemst &content) {
        const int16_t type = content.get_type();
        if (type == item_type && (subtype == -1 || content.get_subtype() == subtype))
            total += content.get_stack_size();
        if (type == item_type_backpack || type == item_type_quiver)
            total += item_capacity_count_type(content, item_type, subtype, depth + 1);
    });
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

} // namespace

int32_t item_count_contents_of_type(const itemst &container, int16_t item_type, int16_t subtype) {
    return item_capacity_count_type(container, item_type, subtype, 0);
}

itemst *item_first_liquid_or_powder_content(const itemst &container) {
    itemst *found = nullptr;
    item_capacity_each_content(container, [&](itemst &content) {
        if (found == nullptr && content.is_liquid_or_powder())
            found = &content;
    });
    return found;
}

bool item_contains_water(const itemst &container) {
    bool water = false;
    item_capacity_each_content(container, [&](itemst &content) {
        if (content.get_type() == item_type_liquid_misc && content.get_material_type() == item_capacity_mat_water)
            water = true;
    });
    return water;
}
