#include "items/item_lists.h"

#include <array>

#include "core/sorted_vector.h"
#include "items/item_capacity.h"
#include "items/item_kinds.h"
#include "items/item_use_tests.h"
#include "map/vehicle.h"
#include "platform/screen_stack.h"
#include "raws/materials/material.h"
#include "world/world.h"

namespace {
constexpr int32_t item_lists_ref_contains_item = 10;
constexpr int32_t item_lists_ref_contained_in_item = 11;

// One type list: the type, its list number and the list id requirements store.
struct item_lists_type_rowst {
    int16_t type;
    int16_t number;
    int16_t id;
};

constexpr std::array<item_lists_type_rowst, item_type_count> item_lists_type_rows{{
    {item_type_weapon, 3, 3},          {item_type_shield, 9, 9},
    {item_type_quiver, 12, 12},        {item_type_splint, 13, 13},
    {item_type_orthopedic_cast, 14, 14}, {item_type_crutch, 15, 15},
    {item_type_backpack, 16, 16},      {item_type_ammo, 17, 17},
    {item_type_wood, 18, 18},          {item_type_branch, 19, 133},
    {item_type_boulder, 20, 19},       {item_type_rock, 21, 20},
    {item_type_door, 41, 40},          {item_type_floodgate, 42, 41},
    {item_type_hatch_cover, 43, 42},   {item_type_grate, 44, 43},
    {item_type_cage, 45, 44},          {item_type_flask, 46, 45},
    {item_type_window, 47, 46},        {item_type_goblet, 48, 47},
    {item_type_instrument, 49, 48},    {item_type_toy, 51, 49},
    {item_type_tool, 52, 124},         {item_type_bucket, 53, 50},
    {item_type_barrel, 54, 51},        {item_type_chain, 55, 52},
    {item_type_animaltrap, 56, 53},    {item_type_bed, 57, 54},
    {item_type_traction_bench, 58, 55}, {item_type_chair, 59, 56},
    {item_type_coffin, 60, 57},        {item_type_table, 61, 58},
    {item_type_statue, 62, 59},        {item_type_slab, 63, 125},
    {item_type_quern, 64, 60},         {item_type_millstone, 65, 61},
    {item_type_box, 66, 62},           {item_type_bin, 67, 63},
    {item_type_armorstand, 68, 64},    {item_type_weaponrack, 69, 65},
    {item_type_cabinet, 70, 66},       {item_type_anvil, 71, 67},
    {item_type_catapultparts, 72, 68}, {item_type_ballistaparts, 73, 69},
    {item_type_siegeammo, 74, 70},     {item_type_trapparts, 75, 71},
    {item_type_pipe_section, 77, 73},  {item_type_drink, 80, 76},
    {item_type_liquid_misc, 82, 78},   {item_type_powder_misc, 83, 79},
    {item_type_vermin, 86, 82},        {item_type_pet, 87, 83},
    {item_type_coin, 89, 85},          {item_type_glob, 90, 86},
    {item_type_trapcomp, 91, 90},      {item_type_bar, 92, 91},
    {item_type_smallgem, 93, 92},      {item_type_blocks, 94, 93},
    {item_type_rough, 95, 94},         {item_type_corpse, 97, 95},
    {item_type_book, 98, 129},         {item_type_figurine, 99, 96},
    {item_type_amulet, 100, 97},       {item_type_scepter, 101, 98},
    {item_type_crown, 102, 99},        {item_type_ring, 103, 100},
    {item_type_earring, 104, 101},     {item_type_bracelet, 105, 102},
    {item_type_gem, 106, 103},         {item_type_corpsepiece, 107, 104},
    {item_type_remains, 108, 105},     {item_type_meat, 109, 106},
    {item_type_fish, 110, 107},        {item_type_fish_raw, 111, 108},
    {item_type_egg, 112, 126},         {item_type_seeds, 113, 109},
    {item_type_plant, 114, 110},       {item_type_skin_tanned, 115, 111},
    {item_type_plant_growth, 116, 112}, {item_type_thread, 117, 113},
    {item_type_cloth, 118, 114},       {item_type_sheet, 119, 132},
    {item_type_totem, 120, 115},       {item_type_pants, 121, 116},
    {item_type_cheese, 122, 117},      {item_type_food, 123, 118},
    {item_type_ballistaarrowhead, 124, 119}, {item_type_armor, 125, 120},
    {item_type_shoes, 126, 121},       {item_type_helm, 127, 122},
    {item_type_gloves, 128, 123},
}};

// The list a list id names, as the colony screen maps them.
constexpr int16_t item_lists_number_of_id(int16_t id) {
    if (id < 0 || id > item_list_last)
        return -1;
    if (id <= 18)
        return id;
    if (id <= 48)
        return static_cast<int16_t>(id + 1);
    if (id == 49)
        return 51;
    if (id <= 59)
        return static_cast<int16_t>(id + 3);
    if (id <= 86)
        return static_cast<int16_t>(id + 4);
    if (id <= 89)
        return static_cast<int16_t>(id + 44); // 131, 132, 133
    if (id <= 94)
        return static_cast<int16_t>(id + 1);
    if (id == 95)
        return 97;
    if (id <= 108)
        return static_cast<int16_t>(id + 3);
    if (id <= 114)
        return static_cast<int16_t>(id + 4);
    if (id <= 123)
        return static_cast<int16_t>(id + 5);
    constexpr std::array<int16_t, 10> tail{52, 63, 112, 129, 96, 98, 130, 50, 119, 19}; // ids 124-133
    return tail[static_cast<size_t>(id - 124)];
}

// The type lists, by type code.
constexpr std::array<item_lists_type_rowst, item_type_count> item_lists_by_type = [] {
    std::array<item_lists_type_rowst, item_type_count> out{};
    for (auto &row : out)
        row = {-1, -1, -1};
    for (const auto &row : item_lists_type_rows)
        out[static_cast<size_t>(row.type)] = row;
    return out;
}();

constexpr bool item_lists_type_rows_sound() {
    std::array<bool, item_list_last + 1> number_seen{};
    for (size_t t = 0; t < item_lists_by_type.size(); ++t) {
        const auto &row = item_lists_by_type[t];
        if (row.type != static_cast<int16_t>(t))
            return false; // a type without its row
        if (item_lists_number_of_id(row.id) != row.number)
            return false; // the id names another list
        if (number_seen[static_cast<size_t>(row.number)])
            return false;
        number_seen[static_cast<size_t>(row.number)] = true;
    }
    return true;
}
static_assert(item_lists_type_rows_sound(), "every type has one list, and its id names that list");

bool item_lists_material_flag(const itemst &item, int32_t flag) {
    const materialst *material = world.get_material(item.get_material_type(), item.get_material_index());
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

int16_t item_lists_armor_list(int16_t type) {
    switch (type) {
    case item_type_armor: return item_list_body_armor;
    case item_type_helm: return item_list_head_armor;
    case item_type_gloves: return item_list_hand_armor;
    case item_type_shoes: return item_list_foot_armor;
    default: return item_list_leg_armor;
    }
}

// The lists the root step decides by flags and tests (steps 2-5 of adding).
void item_lists_root_lists(const itemst &item, item_list_setst &out) {
    if (item.flags & item_flag_artifact)
        out.add(item_list_artifacts);
    if (item.flags & item_flag_bit11)
        out.add(item_list_flag_11);
    if (item.flags & item_flag_bit10)
        out.add(item_list_flag_10);
    if (item.flags & item_flag_bit7)
        out.add(item_list_flag_7);
    if (item.is_available_furniture(false))
        out.add(item_list_furniture);
    if (item.is_set_trap())
        out.add(item_list_set_traps);
    if (item.get_type() != item_type_seeds) {
        if (item.is_food_for_plain_eater(-1))
            out.add(item_list_food_plain);
        if (item.is_food_for_carnivore(-1))
            out.add(item_list_food_carnivore);
        if (item.is_food_for_bone_eater(-1))
            out.add(item_list_food_bone_eater);
    }
    if (item.is_edible_vermin()) {
        out.add(item_list_vermin_edible);
        out.add(item_list_vermin_edible_and_storage);
    }
}

// The kind's own lists after its type list.
void item_lists_kind_lists(const itemst &item, item_list_setst &out) {
    const int16_t type = item.get_type();
    const bool rotten = (item.flags & item_flag_rotten) != 0;
    const bool marked_remains = (item.flags & item_flag_bit13) != 0;
    switch (type) {
    case item_type_weapon:
    case item_type_trapcomp:
        out.add(item_list_weapon_and_trapcomp);
        if (item.is_spear_like())
            out.add(item_list_spear_like);
        out.add(item_list_trap_weapons);
        break;
    case item_type_siegeammo: out.add(item_list_trap_weapons); break;
    case item_type_ammo:
    case item_type_ballistaarrowhead:
    case item_type_splint:
    case item_type_chain:
    case item_type_toy:
    case item_type_bar:
    case item_type_smallgem:
    case item_type_blocks:
    case item_type_skin_tanned:
    case item_type_book:
    case item_type_figurine:
    case item_type_amulet:
    case item_type_scepter:
    case item_type_crown:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet:
    case item_type_gem:
    case item_type_cloth:
    case item_type_sheet:
    case item_type_totem:
    case item_type_rough:
    case item_type_coin: out.add(item_list_small_goods); break;
    case item_type_armor:
    case item_type_helm:
    case item_type_gloves:
    case item_type_shoes:
    case item_type_pants:
        if (item.get_armor_level() > 0) {
            out.add(item_lists_armor_list(type));
            out.add(item_list_armor);
        } else if (!(item.flags & item_flag_artifact) && item.get_wear() == 3) {
            out.add(item_list_refuse);
        } else {
            out.add(item_list_clothing);
        }
        break;
    case item_type_shield: out.add(item_list_armor); break;
    case item_type_backpack:
    case item_type_quiver:
    case item_type_goblet:
        out.add(item_list_small_goods);
        out.add(item_list_containers);
        break;
    case item_type_flask:
        out.add(item_list_small_goods);
        out.add(item_list_cookable);
        out.add(item_list_containers);
        break;
    case item_type_instrument: {
        const auto *def = static_cast<const item_instrumentst &>(item).itemdef;
        if (def != nullptr && (def->flags & 0x2u))
            out.add(item_list_placed_instruments);
        out.add(item_list_small_goods);
        break;
    }
    case item_type_tool:
        out.add(item_list_small_goods);
        out.add(item_list_cookable);
        out.add(item_list_containers);
        out.add(item_list_food_storage);
        break;
    case item_type_cage:
    case item_type_animaltrap:
        out.add(item_list_cookable);
        out.add(item_list_trap_bait);
        out.add(item_list_creature_holding);
        out.add(item_list_containers);
        break;
    case item_type_barrel:
        out.add(item_list_vermin_edible_and_storage);
        out.add(item_list_cookable);
        out.add(item_list_containers);
        out.add(item_list_food_storage);
        break;
    case item_type_bucket:
        out.add(item_list_cookable);
        out.add(item_list_containers);
        break;
    case item_type_coffin:
    case item_type_bin:
    case item_type_armorstand:
    case item_type_weaponrack:
    case item_type_cabinet: out.add(item_list_containers); break;
    case item_type_box:
        if (item.is_bag())
            out.add(item_list_vermin_edible_and_storage);
        out.add(item_list_cookable);
        out.add(item_list_boxes);
        out.add(item_list_fresh_food);
        out.add(item_list_containers);
        break;
    case item_type_vermin:
        out.add(item_list_trap_bait);
        out.add(item_list_creature_holding);
        out.add(item_list_cookable);
        out.add(item_list_critters);
        break;
    case item_type_pet: out.add(item_list_critters); break;
    case item_type_food:
        out.add(rotten ? item_list_refuse : item_list_fresh_food);
        out.add(item_list_organic);
        break;
    case item_type_fish:
    case item_type_egg:
    case item_type_meat:
    case item_type_cheese:
    case item_type_plant_growth:
        out.add(rotten ? item_list_refuse : item_list_fresh_food);
        out.add(item_list_organic);
        out.add(item_list_cookable);
        break;
    case item_type_fish_raw:
    case item_type_plant:
        out.add(rotten ? item_list_refuse : item_list_fresh_food);
        out.add(item_list_trap_bait);
        out.add(item_list_organic);
        out.add(item_list_cookable);
        break;
    case item_type_seeds:
        out.add(rotten ? item_list_refuse : item_list_fresh_food);
        out.add(item_list_cookable);
        break;
    case item_type_corpse:
    case item_type_corpsepiece:
        if (marked_remains) {
            out.add(item_list_marked_remains);
        } else {
            out.add(item_list_refuse);
            out.add(item_list_creature_holding);
            out.add(item_list_organic);
        }
        break;
    case item_type_remains:
        if (marked_remains) {
            out.add(item_list_marked_remains);
        } else {
            out.add(item_list_refuse);
            out.add(item_list_organic);
        }
        break;
    case item_type_drink:
        out.add(item_list_drinks);
        out.add(item_list_cookable);
        out.add(item_list_liquid_and_powder);
        break;
    case item_type_liquid_misc:
        out.add(item_list_cookable);
        if (!item_lists_material_flag(item, material_flag_evaporates))
            out.add(item_list_liquid_and_powder);
        break;
    case item_type_powder_misc:
        out.add(item_list_cookable);
        out.add(item_list_liquid_and_powder);
        break;
    case item_type_glob:
        out.add(item_list_organic);
        if (item_lists_material_flag(item, material_flag_edible_cooked)) {
            out.add(item_list_cookable);
        } else if (!item_lists_material_flag(item, material_flag_do_not_clean_glob)) {
            out.add(item_list_liquid_and_powder);
            out.add(item_list_refuse);
        }
        break;
    case item_type_thread:
        out.add((item.flags & item_flag_bit9) ? item_list_flag_9_thread : item_list_small_goods);
        break;
    default: break;
    }
}

std::array<std::array<std::vector<itemst *>, 3>, item_type_count> item_lists_colony_equipment;
} // namespace

bool item_lists_equipment_type(int16_t type) {
    switch (type) {
    case item_type_flask:
    case item_type_weapon:
    case item_type_armor:
    case item_type_shoes:
    case item_type_shield:
    case item_type_helm:
    case item_type_gloves:
    case item_type_ammo:
    case item_type_pants:
    case item_type_backpack:
    case item_type_quiver: return true;
    default: return false;
    }
}

bool item_list_setst::has(int16_t number) const {
    for (int16_t i = 0; i < count; ++i)
        if (numbers[i] == number)
            return true;
    return false;
}

std::vector<itemst *> *item_list(int16_t number) {
    if (number < 1 || number > item_list_last)
        return nullptr;
    return &world.item_lists[static_cast<size_t>(number - 1)];
}

void item_vector_insert_sorted(itemst *item, std::vector<itemst *> &list) {
    sorted_insert(list, item);
}

void item_vector_remove_sorted(itemst *item, std::vector<itemst *> &list) {
    sorted_remove(list, item);
}

int16_t item_list_number_of_id(int16_t list_id) {
    return item_lists_number_of_id(list_id);
}

int16_t item_type_list_number(int16_t item_type) {
    if (item_type < 0 || item_type >= item_type_count)
        return item_list_in_play;
    return item_lists_by_type[static_cast<size_t>(item_type)].number;
}

int16_t item_type_list_id(int16_t item_type) {
    if (item_type < 0 || item_type >= item_type_count)
        return item_list_in_play;
    return item_lists_by_type[static_cast<size_t>(item_type)].id;
}

std::vector<itemst *> &item_type_list(int16_t item_type) {
    return *item_list(item_type_list_number(item_type));
}

std::vector<itemst *> *worldst::item_list_by_id(int16_t list_id) {
    // Id 0 names worldst::items, which owns its items and is read as such.
    return item_list(item_lists_number_of_id(list_id));
}

std::vector<itemst *> &colony_equipment_item_list(int16_t item_type, int32_t which) {
    if (item_type < 0 || item_type >= item_type_count)
        item_type = 0;
    return item_lists_colony_equipment[static_cast<size_t>(item_type)][static_cast<size_t>(which < 0 || which > 2 ? 0 : which)];
}

void item_expected_lists(const itemst &item, item_list_setst &out) {
    out.count = 0;
    const int16_t type = item.get_type();
    if (type < 0 || type >= item_type_count)
        return;
    item_lists_root_lists(item, out);
    if (type == item_type_corpse || type == item_type_corpsepiece)
        out.add(item_list_corpse_like);
    out.add(item_type_list_number(type));
    item_lists_kind_lists(item, out);
    // The melt designation keeps its list through every remove-add cycle.
    if (item.flags & item_flag_melt)
        out.add(item_list_melt);
}

void itemst::add_to_world_lists(bool in_play) {
    if (in_play)
        item_vector_insert_sorted(this, *item_list(item_list_in_play));
    item_list_setst lists;
    item_expected_lists(*this, lists);
    for (int16_t i = 0; i < lists.count; ++i)
        item_vector_insert_sorted(this, *item_list(lists.numbers[i]));
    const int32_t vehicle_id = get_vehicle_id();
    if (vehicle_id != -1) {
        if (vehiclest *vehicle = world.vehicles.find(vehicle_id))
            sorted_insert(world.vehicles_by_id, vehicle);
    }
}

void itemst::remove_from_world_lists() {
    item_vector_remove_sorted(this, *item_list(item_list_in_play));
    const int16_t type = get_type();
    if (game_mode == 0 && item_lists_equipment_type(type)) {
        for (int32_t which = 0; which < 3; ++which)
            item_vector_remove_sorted(this, colony_equipment_item_list(type, which));
    }
    item_vector_remove_sorted(this, *item_list(item_list_on_ground));
    item_vector_remove_sorted(this, *item_list(item_list_melt));
    item_list_setst lists;
    item_expected_lists(*this, lists);
    for (int16_t i = 0; i < lists.count; ++i)
        item_vector_remove_sorted(this, *item_list(lists.numbers[i]));
    const int32_t vehicle_id = get_vehicle_id();
    if (vehicle_id != -1) {
        if (vehiclest *vehicle = world.vehicles.find(vehicle_id))
            sorted_remove(world.vehicles_by_id, vehicle);
    }
}

bool itemst::is_available_furniture(bool require_empty) const {
    const bool in_use = (flags & item_flag_bit7) != 0;
    switch (get_type()) {
    case item_type_door:
    case item_type_floodgate:
    case item_type_bed:
    case item_type_chair:
    case item_type_window:
    case item_type_table:
    case item_type_coffin:
    case item_type_statue:
    case item_type_armorstand:
    case item_type_weaponrack:
    case item_type_cabinet:
    case item_type_anvil:
    case item_type_catapultparts:
    case item_type_ballistaparts:
    case item_type_trapparts:
    case item_type_pipe_section:
    case item_type_hatch_cover:
    case item_type_grate:
    case item_type_quern:
    case item_type_millstone:
    case item_type_traction_bench:
    case item_type_slab: return !in_use;
    case item_type_bucket:
    case item_type_bin: return !require_empty || item_is_empty(*this);
    case item_type_barrel:
    case item_type_box:
        // Held drink and food keep a barrel or box from strict use; other contents are cleared out first.
        return !require_empty || item_is_empty(*this) || !item_holds_food_or_drink(*this);
    case item_type_tool: {
        const auto *def = static_cast<const item_toolst &>(*this).itemdef;
        return def != nullptr && def->has_flag(itemdef_tool_furniture);
    }
    default: return false;
    }
}

bool itemst::is_set_trap() const {
    const int16_t type = get_type();
    return (type == item_type_animaltrap || type == item_type_cage) && !(flags & item_flag_bit7);
}

std::vector<std::string> item_lists_check() {
    std::vector<std::string> problems;
    auto item_name = [](const itemst *item) { return "item " + std::to_string(item->id); };
    // Every list sorted, without duplicates, holding live items only.
    for (int16_t number = 1; number <= item_list_last; ++number) {
        const auto &list = *item_list(number);
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == nullptr || world.items.find(list[i]->id) != list[i]) {
                problems.push_back("list " + std::to_string(number) + " holds an item that is not in the world");
                continue;
            }
            if (i > 0 && list[i - 1] != nullptr && list[i - 1]->id >= list[i]->id)
                problems.push_back("list " + std::to_string(number) + " is out of order at " + item_name(list[i]));
        }
    }
    for (const auto &owned : world.items) {
        const itemst *item = owned.get();
        // An item stands either in all its lists (its type list among them)
        // or, not yet entered or taken out, in none.
        item_list_setst expected;
        if (sorted_find_checked(item_type_list(item->get_type()), item->id) == item)
            item_expected_lists(*item, expected);
        for (int16_t number = 2; number <= item_list_last; ++number) {
            if (number == item_list_on_ground || number == item_list_offload)
                continue;
            const auto &list = *item_list(number);
            const bool present = sorted_find_checked(list, item->id) == item;
            const bool wanted = expected.has(number);
            if (present != wanted)
                problems.push_back(item_name(item) + (wanted ? " is missing from list " : " should not be in list ") +
                                   std::to_string(number));
        }
        // Container links stand on both sides.
        for (const auto &ref : item->general_refs) {
            const int32_t kind = ref->get_type();
            if (kind != item_lists_ref_contains_item && kind != item_lists_ref_contained_in_item)
                continue;
            const itemst *other = ref->get_item();
            const int32_t back = kind == item_lists_ref_contains_item ? item_lists_ref_contained_in_item
                                                                      : item_lists_ref_contains_item;
            if (other == nullptr) {
                problems.push_back(item_name(item) + " links to a missing item");
                continue;
            }
            bool linked_back = false;
            for (const auto &other_ref : other->general_refs)
                if (other_ref->get_type() == back && other_ref->get_id() == item->id)
                    linked_back = true;
            if (!linked_back)
                problems.push_back(item_name(item) + " is linked to " + item_name(other) + " on one side only");
        }
    }
    return problems;
}
