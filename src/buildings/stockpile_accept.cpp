// Whether a stockpile's settings take an item, and where on the pile it goes.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "buildings/build_req.h"
#include "buildings/building_zone.h"
#include "buildings/stockpile_item_queries.h"
#include "buildings/stockpile_settings.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_capacity.h"
#include "items/item_containment.h"
#include "items/item_tests.h"
#include "items/items_fwd.h"
#include "jobs/job.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/tile_lookups.h"
#include "raws/materials/material.h"
#include "raws/materials/world_material_tables.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

constexpr int16_t stockpile_creature_mat_first = 19;
constexpr int16_t stockpile_creature_mat_last = 418;
constexpr int16_t stockpile_plant_mat_first = 419;
constexpr int16_t stockpile_plant_mat_last = 618;

constexpr int16_t stockpile_tool_food_storage = 11;
constexpr int16_t stockpile_tool_track_cart = 15;
constexpr int16_t stockpile_tool_heavy_hauling = 16;

constexpr int32_t stockpile_ref_contains_item = 10;
constexpr int32_t stockpile_ref_contains_unit = 9;
constexpr int16_t stockpile_job_store = 37;
constexpr uint32_t stockpile_designation_outside = 1u << 16;
constexpr uint32_t stockpile_occupancy_item = 0x20;

// An other-material entry: a material flag, a built-in material type, or the
// wax reaction class.
struct stockpile_other_matst {
    enum kind_t : uint8_t { flag, type, wax } kind;
    int16_t value;
};

using stockpile_om = stockpile_other_matst;
constexpr stockpile_other_matst stockpile_furniture_others[16] = {
    {stockpile_om::flag, material_flag_wood},
    {stockpile_om::flag, material_flag_thread_plant},
    {stockpile_om::flag, material_flag_bone},
    {stockpile_om::flag, material_flag_tooth},
    {stockpile_om::flag, material_flag_horn},
    {stockpile_om::flag, material_flag_pearl},
    {stockpile_om::flag, material_flag_shell},
    {stockpile_om::flag, material_flag_leather},
    {stockpile_om::flag, material_flag_silk},
    {stockpile_om::type, 1},
    {stockpile_om::type, 2},
    {stockpile_om::type, 3},
    {stockpile_om::type, 4},
    {stockpile_om::type, 5},
    {stockpile_om::flag, material_flag_yarn},
    {stockpile_om::wax, 0},
};
constexpr stockpile_other_matst stockpile_gear_others[10] = {
    {stockpile_om::flag, material_flag_wood},
    {stockpile_om::flag, material_flag_thread_plant},
    {stockpile_om::flag, material_flag_bone},
    {stockpile_om::flag, material_flag_shell},
    {stockpile_om::flag, material_flag_leather},
    {stockpile_om::flag, material_flag_silk},
    {stockpile_om::type, 3},
    {stockpile_om::type, 4},
    {stockpile_om::type, 5},
    {stockpile_om::flag, material_flag_yarn},
};
constexpr stockpile_other_matst stockpile_ammo_others[2] = {{stockpile_om::flag, material_flag_wood},
                                                            {stockpile_om::flag, material_flag_bone}};
constexpr stockpile_other_matst stockpile_bar_others[5] = {{stockpile_om::type, 7},
                                                           {stockpile_om::type, 8},
                                                           {stockpile_om::type, 9},
                                                           {stockpile_om::type, 10},
                                                           {stockpile_om::flag, material_flag_soap}};
constexpr stockpile_other_matst stockpile_block_others[4] = {{stockpile_om::type, 3},
                                                             {stockpile_om::type, 4},
                                                             {stockpile_om::type, 5},
                                                             {stockpile_om::flag, material_flag_wood}};

// Calls fn on every item the container holds until fn returns false; false then.
template <class Fn> bool stockpile_each_content(const itemst &item, Fn fn) {
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == stockpile_ref_contains_item)
            if (itemst *inner = ref->get_item())
                if (!fn(*inner))
                    return false;
    return true;
}

// An index outside the list, or negative, refuses.
inline bool stockpile_allows(const stockpile_flag_list &list, int64_t index) {
    return index >= 0 && static_cast<uint64_t>(index) < list.size() && list[static_cast<size_t>(index)] != 0;
}

// Read for every item a pile sorts, so inline rather than through
// flagarray_is_set; flags here are never negative.
bool stockpile_flag_of(const materialst *material, int32_t flag) {
    if (material == nullptr)
        return false;
    const std::vector<uint8_t> &bits = material->flags.bits;
    const size_t byte = static_cast<size_t>(flag) / 8;
    return byte < bits.size() && ((bits[byte] >> (flag % 8)) & 1) != 0;
}

// The item's type and material, read once per test: each read is a virtual
// call, and the items a pile sorts are of every kind. The material as
// stockpile_item_material finds it, with the table lookup inline.
struct stockpile_item_matst {
    int16_t item_type = -1;
    int16_t type = -1;
    int32_t index = -1;
    const materialst *material = nullptr;

    explicit stockpile_item_matst(const itemst &item)
        : item_type(item.get_type_fast()), type(item.get_material_type()), index(item.get_material_index()),
          material(type < 0 ? nullptr : world.get_material(type, index)) {}
    bool inorganic() const { return type == 0; }
    bool has(int32_t flag) const { return stockpile_flag_of(material, flag); }
    bool matches(const stockpile_other_matst &entry) const {
        switch (entry.kind) {
        case stockpile_other_matst::flag:
            return has(entry.value);
        case stockpile_other_matst::type:
            return type == entry.value;
        case stockpile_other_matst::wax:
            return material != nullptr && material->wax_class;
        }
        return false;
    }
};

// What acceptance asks of an item's type alone, gathered once from the item
// queries: one lookup per item instead of a call per question.
struct stockpile_type_factsst {
    int8_t storage = -1;     // item_storage_category
    int8_t animal_kill = 0;  // item_type_implies_animal_kill: 1, 0, or -1 when the material decides
    bool food_kind = false;  // item_type_is_food_kind
    bool furniture = false;  // item_is_furniture_kind
    bool holds_creatures = false;
};

const stockpile_type_factsst &stockpile_type_facts(int16_t type) {
    // The last entry answers for every type outside the list.
    static const std::array<stockpile_type_factsst, item_type_count + 1> table = [] {
        std::array<stockpile_type_factsst, item_type_count + 1> t{};
        for (int32_t i = 0; i <= item_type_count; ++i) {
            const int16_t code = static_cast<int16_t>(i < item_type_count ? i : -1);
            stockpile_type_factsst &f = t[static_cast<size_t>(i)];
            f.storage = static_cast<int8_t>(item_storage_category(code));
            f.animal_kill = static_cast<int8_t>(item_type_implies_animal_kill(code));
            f.food_kind = item_type_is_food_kind(code);
            f.furniture = item_is_furniture_kind(code);
            f.holds_creatures = item_holds_creatures(code);
        }
        return t;
    }();
    const auto slot = static_cast<uint16_t>(type);
    return table[slot < item_type_count ? slot : item_type_count];
}

// Bodies, meat and the like by type; the rest by the material's flag.
bool stockpile_is_organic(const stockpile_type_factsst &facts, const stockpile_item_matst &mat) {
    if (facts.animal_kill > 0 || (facts.animal_kill < 0 && mat.has(material_flag_implies_animal_kill)))
        return true;
    return mat.has(material_flag_organic);
}

template <size_t N>
bool stockpile_other_allowed(const stockpile_flag_list &list, const stockpile_other_matst (&table)[N],
                             const stockpile_item_matst &mat) {
    for (size_t i = 0; i < N; ++i)
        if (stockpile_allows(list, static_cast<int64_t>(i)) && mat.matches(table[i]))
            return true;
    return false;
}

bool stockpile_quality_ok(const stockpile_quality_pairst &quality, const itemst &item) {
    int32_t core = item.get_quality();
    int32_t total = item_get_total_quality(item);
    if (item.flags & item_flag_artifact)
        core = total = 6;
    auto in = [](const std::array<uint8_t, 7> &levels, int32_t level) {
        return level >= 0 && level < 7 && levels[static_cast<size_t>(level)] != 0;
    };
    return in(quality.core, core) && in(quality.total, total);
}

int32_t stockpile_food_index(int16_t kind, int16_t type, int32_t index) {
    return material_get_int_property(kind, type, index);
}

// The same for a creature or plant material already looked up: its position
// in the kind's table, unless the lookup fell back to the stand-by material.
int32_t stockpile_food_index(int16_t kind, int16_t type, int32_t index, const materialst *material) {
    const auto &builtin = world.raws.material_tables.builtin_materials;
    auto standby = [&builtin](size_t slot) { return slot < builtin.size() ? builtin[slot].get() : nullptr; };
    if (material == nullptr || kind < 0 || kind >= material_category_count || (kind >= 1 && kind <= 3) ||
        type < stockpile_creature_mat_first || type > stockpile_plant_mat_last ||
        material == standby(stockpile_creature_mat_first) || material == standby(stockpile_plant_mat_first))
        return stockpile_food_index(kind, type, index);
    return material->category_index[static_cast<size_t>(kind)];
}

bool stockpile_is_plant_mat(int16_t type) {
    return type >= stockpile_plant_mat_first && type <= stockpile_plant_mat_last;
}
bool stockpile_is_creature_mat(int16_t type) {
    return type >= stockpile_creature_mat_first && type <= stockpile_creature_mat_last;
}

// The food list of each food-material kind: the first one stockpile_food_kinds
// gives it, worked out here once rather than searched for every item.
constexpr int32_t stockpile_food_kind_limit = 64;
static_assert(std::ranges::all_of(stockpile_food_kinds, [](int16_t k) { return k >= 0 && k < stockpile_food_kind_limit; }));
constexpr std::array<int8_t, stockpile_food_kind_limit> stockpile_food_list_by_kind = [] {
    std::array<int8_t, stockpile_food_kind_limit> t{};
    t.fill(-1);
    for (size_t i = stockpile_food_kinds.size(); i-- > 0;)
        t[static_cast<size_t>(stockpile_food_kinds[i])] = static_cast<int8_t>(i);
    return t;
}();

// The food list of a food-material kind; the first list for a kind without one.
const stockpile_flag_list &stockpile_food_list_of(const stockpile_foodst &food, int16_t kind) {
    const int8_t list = kind >= 0 && kind < stockpile_food_kind_limit
                            ? stockpile_food_list_by_kind[static_cast<size_t>(kind)]
                            : int8_t{-1};
    return food.lists[list >= 0 ? static_cast<size_t>(list) : 0];
}

bool stockpile_test_food(const stockpile_foodst &food, itemst &item, const stockpile_item_matst &mat);

bool stockpile_food_container(const stockpile_foodst &food, itemst &item, int16_t type) {
    if (type == item_type_tool) {
        if (item.has_tool_use(stockpile_tool_track_cart) || item.has_tool_use(stockpile_tool_heavy_hauling))
            return false;
        // Stand-in: a food-storage tool's own storage test passes until the item code gives it.
        (void)stockpile_tool_food_storage;
    }
    return stockpile_each_content(
        item, [&food](itemst &inner) { return stockpile_test_food(food, inner, stockpile_item_matst(inner)); });
}

bool stockpile_test_food(const stockpile_foodst &food, itemst &item, const stockpile_item_matst &mat) {
    const int16_t type = mat.item_type;
    const int16_t mt = mat.type;
    const int32_t mi = mat.index;
    auto by_material = [&](int16_t kind) {
        return stockpile_allows(stockpile_food_list_of(food, kind), stockpile_food_index(kind, mt, mi, mat.material));
    };
    auto by_caste = [&](int16_t kind) {
        return stockpile_allows(stockpile_food_list_of(food, kind),
                                stockpile_food_index(kind, item.get_race(), item.get_caste()));
    };
    auto split = [&](int16_t plant_kind, int16_t animal_kind) {
        if (stockpile_is_plant_mat(mt))
            return by_material(plant_kind);
        if (stockpile_is_creature_mat(mt))
            return by_material(animal_kind);
        return true;
    };
    switch (type) {
    case item_type_bucket:
    case item_type_box:
    case item_type_tool:
        return stockpile_food_container(food, item, type);
    case item_type_barrel:
        return false;
    case item_type_meat:
        return by_material(0);
    case item_type_fish:
        return by_caste(1);
    case item_type_fish_raw:
        return by_caste(2);
    case item_type_egg:
        return by_caste(3);
    case item_type_plant:
        return by_material(4);
    case item_type_seeds:
        return by_material(9);
    case item_type_plant_growth:
        return by_material(10);
    case item_type_drink:
        return split(5, 6);
    case item_type_powder_misc:
        return split(11, 12);
    case item_type_cheese:
        return split(7, 8);
    case item_type_food:
        return food.prepared_food != 0;
    case item_type_liquid_misc:
        if (stockpile_is_plant_mat(mt))
            return by_material(14);
        if (stockpile_is_creature_mat(mt))
            return by_material(15);
        return by_material(16);
    case item_type_glob: {
        const int32_t *f = item.int_field(item_int_field::form_flags);
        const int32_t flags = f ? *f : 0;
        if (flags & 2)
            return by_material(34);
        if (flags & 4)
            return by_material(33);
        return by_material(13);
    }
    default:
        return true;
    }
}

bool stockpile_test_animals(const stockpile_animalsst &animals, const itemst &item) {
    bool creature_found = false;
    for (const auto &ref : item.general_refs) {
        if (!ref)
            continue;
        int64_t race = -1;
        if (ref->get_type() == stockpile_ref_contains_unit) {
            const unitst *unit = ref->get_unit();
            if (unit == nullptr)
                continue;
            race = unit->race;
        } else if (ref->get_type() == stockpile_ref_contains_item) {
            const itemst *inner = ref->get_item();
            if (inner == nullptr || inner->get_type() != item_type_vermin)
                continue;
            race = inner->get_race();
        } else {
            continue;
        }
        creature_found = true;
        if (stockpile_allows(animals.creatures, race))
            return true;
    }
    if (creature_found)
        return false;
    if (item.get_type() == item_type_cage)
        return animals.empty_cages != 0;
    if (item.get_type() == item_type_animaltrap)
        return animals.empty_traps != 0;
    return false;
}

int32_t stockpile_furniture_type_of(const itemst &item, int16_t type) {
    switch (type) {
    case item_type_floodgate: return 0;
    case item_type_hatch_cover: return 1;
    case item_type_grate: return 2;
    case item_type_door: return 3;
    case item_type_catapultparts: return 4;
    case item_type_ballistaparts: return 5;
    case item_type_trapparts: return 6;
    case item_type_bed: return 7;
    case item_type_traction_bench: return 8;
    case item_type_window: return 9;
    case item_type_chair: return 10;
    case item_type_table: return 11;
    case item_type_coffin: return 12;
    case item_type_statue: return 13;
    case item_type_slab: return 14;
    case item_type_quern: return 15;
    case item_type_millstone: return 16;
    case item_type_armorstand: return 17;
    case item_type_weaponrack: return 18;
    case item_type_cabinet: return 19;
    case item_type_anvil: return 20;
    case item_type_bucket: return 21;
    case item_type_bin: return 22;
    case item_type_box: return 23;
    case item_type_siegeammo: return 24;
    case item_type_barrel: return 25;
    case item_type_ballistaarrowhead: return 26;
    case item_type_pipe_section: return 27;
    case item_type_tool:
        if (item.has_tool_use(stockpile_tool_food_storage))
            return 28;
        if (item.has_tool_use(stockpile_tool_track_cart))
            return 29;
        if (item.has_tool_use(stockpile_tool_heavy_hauling))
            return 30;
        return 31;
    default:
        return -1;
    }
}

bool stockpile_test_furniture(const stockpile_goodsst &f, itemst &item, const stockpile_item_matst &mat) {
    const bool holds_sand = !stockpile_each_content(item, [](itemst &inner) { return !item_is_sand(inner); });
    if (holds_sand)
        return stockpile_allows(f.type, 32) && stockpile_quality_ok(f.quality, item);
    // Type and material first: they turn most items away, and the quality is two more calls.
    if (!stockpile_allows(f.type, stockpile_furniture_type_of(item, mat.item_type)))
        return false;
    const bool material_ok = mat.inorganic() ? (mat.has(material_flag_is_metal) || mat.has(material_flag_is_stone)) &&
                                                   stockpile_allows(f.mats, mat.index)
                                             : stockpile_other_allowed(f.other_mats, stockpile_furniture_others, mat);
    return material_ok && stockpile_quality_ok(f.quality, item);
}

bool stockpile_test_ammo(const stockpile_goodsst &a, const itemst &item, const stockpile_item_matst &mat) {
    if (!stockpile_quality_ok(a.quality, item) || !stockpile_allows(a.type, item.get_subtype()))
        return false;
    if (mat.inorganic() && mat.has(material_flag_is_metal))
        return stockpile_allows(a.mats, mat.index);
    return stockpile_other_allowed(a.other_mats, stockpile_ammo_others, mat);
}

bool stockpile_test_bars_blocks(const stockpile_bars_blocksst &b, const itemst &item, const stockpile_item_matst &mat) {
    if (mat.item_type == item_type_bar) {
        if (!mat.inorganic())
            return stockpile_other_allowed(b.bar_other_mats, stockpile_bar_others, mat);
        return mat.has(material_flag_is_metal) && stockpile_allows(b.bar_mats, mat.index);
    }
    if (mat.item_type == item_type_blocks) {
        if (!mat.inorganic())
            return stockpile_other_allowed(b.block_other_mats, stockpile_block_others, mat);
        return (mat.has(material_flag_is_metal) || mat.has(material_flag_is_stone)) &&
               stockpile_allows(b.block_mats, mat.index);
    }
    return true;
}

bool stockpile_test_gems(const stockpile_gemsst &g, const stockpile_item_matst &mat) {
    const int16_t type = mat.item_type;
    if (type != item_type_smallgem && type != item_type_rough)
        return true;
    const bool cut = type == item_type_smallgem;
    if (!mat.inorganic())
        return mat.type >= 0 && stockpile_allows(cut ? g.cut_other_mats : g.rough_other_mats, mat.type);
    return stockpile_allows(cut ? g.cut_mats : g.rough_mats, mat.index);
}

bool stockpile_test_finished_goods(const stockpile_goodsst &f, const itemst &item, const stockpile_item_matst &mat) {
    if (!stockpile_quality_ok(f.quality, item) || !stockpile_allows(f.type, mat.item_type))
        return false;
    if (mat.inorganic())
        return (mat.has(material_flag_is_metal) || mat.has(material_flag_is_stone) || mat.has(material_flag_is_gem)) &&
               stockpile_allows(f.mats, mat.index);
    return stockpile_other_allowed(f.other_mats, stockpile_furniture_others, mat);
}

bool stockpile_test_cloth(const stockpile_clothst &c, const stockpile_item_matst &mat) {
    const int16_t type = mat.item_type;
    if (type != item_type_thread && type != item_type_cloth)
        return true;
    const auto &lists = type == item_type_thread ? c.thread : c.cloth;
    for (stockpile_cloth_kind k : {stockpile_cloth_plant, stockpile_cloth_silk, stockpile_cloth_yarn,
                                   stockpile_cloth_metal}) {
        const int16_t kind = stockpile_cloth_kinds[static_cast<size_t>(k)];
        if (stockpile_allows(lists[static_cast<size_t>(k)], stockpile_food_index(kind, mat.type, mat.index, mat.material)))
            return true;
    }
    return false;
}

// Usable means it fits some race of the colony.
bool stockpile_usable_ok(uint8_t usable, uint8_t unusable, const itemst &item) {
    if (usable && unusable)
        return true;
    bool fits = false;
    for (int16_t race : colony_member_races)
        if (item_size_fit(item.get_type(), item.get_subtype(), item.get_maker_race(), race) == 0) {
            fits = true;
            break;
        }
    return fits ? usable != 0 : unusable != 0;
}

bool stockpile_test_weapons(const stockpile_weaponsst &w, const itemst &item, const stockpile_item_matst &mat) {
    if (!stockpile_quality_ok(w.quality, item) || !stockpile_usable_ok(w.usable, w.unusable, item))
        return false;
    if (mat.item_type == item_type_weapon && !stockpile_allows(w.weapon_type, item.get_subtype()))
        return false;
    if (mat.item_type == item_type_trapcomp && !stockpile_allows(w.trapcomp_type, item.get_subtype()))
        return false;
    if (mat.inorganic() && (mat.has(material_flag_is_metal) || mat.has(material_flag_is_stone)))
        return stockpile_allows(w.mats, mat.index);
    return stockpile_other_allowed(w.other_mats, stockpile_gear_others, mat);
}

bool stockpile_test_armor(const stockpile_armorst &a, const itemst &item, const stockpile_item_matst &mat) {
    if (!stockpile_quality_ok(a.quality, item) || !stockpile_usable_ok(a.usable, a.unusable, item))
        return false;
    const stockpile_flag_list *types = nullptr;
    switch (mat.item_type) {
    case item_type_armor: types = &a.body; break;
    case item_type_helm: types = &a.head; break;
    case item_type_shoes: types = &a.feet; break;
    case item_type_gloves: types = &a.hands; break;
    case item_type_pants: types = &a.legs; break;
    case item_type_shield: types = &a.shield; break;
    default: break;
    }
    if (types != nullptr && !stockpile_allows(*types, item.get_subtype()))
        return false;
    if (mat.inorganic() && mat.has(material_flag_is_metal))
        return stockpile_allows(a.mats, mat.index);
    return stockpile_other_allowed(a.other_mats, stockpile_gear_others, mat);
}

bool stockpile_test_sheet(const stockpile_sheetst &s, const stockpile_item_matst &mat) {
    if (mat.item_type != item_type_sheet)
        return true;
    return stockpile_allows(s.paper, stockpile_food_index(stockpile_kind_paper, mat.type, mat.index, mat.material)) ||
           stockpile_allows(s.parchment,
                            stockpile_food_index(stockpile_kind_parchment, mat.type, mat.index, mat.material));
}

bool stockpile_test_refuse(const stockpile_refusest &r, const itemst &item) {
    const int16_t type = item.get_type();
    if (type != item_type_corpse && type != item_type_corpsepiece)
        return stockpile_allows(r.type, type);
    const int64_t race = item.get_race();
    const auto *body = dynamic_cast<const item_body_componentst *>(&item);
    const int32_t state = body ? body->body_state_flags : 0;
    if (!(state & body_state_processed)) {
        const materialst *material =
            world.get_material(item.get_actual_material_type(), item.get_actual_material_index());
        if (material != nullptr && material->tan_mat_product)
            return (item.flags & item_flag_rotten) ? r.rotten_raw_hide != 0 : r.fresh_raw_hide != 0;
    }
    if (state & body_state_skull)
        return stockpile_allows(r.skulls, race);
    if (body != nullptr) {
        const auto &counts = body->part_kind_counts;
        const stockpile_flag_list *lists[4] = {&r.bones, &r.shells, &r.teeth, &r.horns};
        bool carried = false;
        for (size_t i = 0; i < 4; ++i) {
            if (counts[i] <= 0)
                continue;
            carried = true;
            if (stockpile_allows(*lists[i], race))
                return true;
        }
        if (counts[4] > 0)
            return stockpile_allows(r.hair, race);
        if (carried)
            return false;
    }
    return stockpile_allows(type == item_type_corpse ? r.corpses : r.body_parts, race);
}

// Refuse lying outside needs its own orders; an item with no loaded block
// counts as inside, one nowhere on the map as outside.
bool stockpile_item_lies_inside(const itemst &item) {
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    if (z == -30000 || x == -30000)
        return false;
    local_blockst *block = get_map_block(x, y, z);
    if (block == nullptr)
        return true;
    return (block->designation[map_tile_index(x, y)] & stockpile_designation_outside) == 0;
}

bool stockpile_holds_something(const itemst &item) {
    if (!(item.flags & item_flag_container))
        return false;
    for (const auto &ref : item.general_refs)
        if (ref && ref->get_type() == stockpile_ref_contains_item && ref->get_item() != nullptr)
            return true;
    return false;
}

} // namespace

uint8_t stockpile_settingst::accepts(itemst *item, int32_t &category_result, bool already_here) const {
    category_result = 0;
    if (item == nullptr)
        return 0;
    const uint8_t accept = already_here ? 0 : 1;
    // Type and material are read once for the origin switch and every test.
    const stockpile_item_matst mat(*item);
    const int16_t type = mat.item_type;
    const stockpile_type_factsst &facts = stockpile_type_facts(type);
    if (!(stockpile_is_organic(facts, mat) ? allow_organic : allow_inorganic))
        return 0;
    auto on = [this](stockpile_category c) { return (category_word & (1 << c)) != 0; };
    const colony_standing_orderst &orders = colony_standing_orders;

    const int32_t storage = facts.storage;
    if (storage >= 0 && storage < stockpile_category_count && on(static_cast<stockpile_category>(storage))) {
        bool ok = false;
        switch (storage) {
        case stockpile_category_weapons: ok = stockpile_test_weapons(weapons, *item, mat); break;
        case stockpile_category_armor: ok = stockpile_test_armor(armor, *item, mat); break;
        case stockpile_category_ammo: ok = stockpile_test_ammo(ammo, *item, mat); break;
        case stockpile_category_coins: ok = mat.inorganic() && stockpile_allows(coins, mat.index); break;
        case stockpile_category_bars_blocks: ok = stockpile_test_bars_blocks(bars_blocks, *item, mat); break;
        case stockpile_category_gems: ok = stockpile_test_gems(gems, mat); break;
        case stockpile_category_finished_goods: ok = stockpile_test_finished_goods(finished_goods, *item, mat); break;
        case stockpile_category_leather:
            ok = stockpile_allows(leather,
                                  stockpile_food_index(stockpile_kind_leather, mat.type, mat.index, mat.material));
            break;
        case stockpile_category_cloth: ok = stockpile_test_cloth(cloth, mat); break;
        case stockpile_category_sheet: ok = stockpile_test_sheet(sheet, mat); break;
        default: break;
        }
        if (ok)
            return accept;
    }
    if (type == item_type_wood && on(stockpile_category_wood) && orders.gather_wood && stockpile_allows(wood, mat.index))
        return accept;
    if (type == item_type_boulder && on(stockpile_category_stone) && orders.gather_minerals &&
        stockpile_allows(stone, mat.index))
        return accept;
    if ((item->flags & item_flag_bit7) && on(stockpile_category_corpses) && orders.gather_bodies)
        return accept;
    if (facts.holds_creatures && on(stockpile_category_animals) && orders.gather_animals &&
        stockpile_test_animals(animals, *item))
        return accept;
    if (on(stockpile_category_food) && orders.gather_food) {
        const bool food_like =
            (facts.food_kind && item_counts_as_food(*item, type, mat.type, mat.index)) || type == item_type_drink ||
            type == item_type_liquid_misc ||
            ((type == item_type_bucket || type == item_type_tool) && stockpile_holds_something(*item));
        if (food_like && stockpile_test_food(food, *item, mat))
            return accept;
    }
    if (on(stockpile_category_furniture) && orders.gather_furniture) {
        const bool furniture_like =
            facts.furniture || (type == item_type_barrel && item_is_empty(*item)) ||
            (type == item_type_tool && item_is_empty(*item) && facts.storage < 0) ||
            type == item_type_siegeammo || type == item_type_ballistaarrowhead;
        if (furniture_like && stockpile_test_furniture(furniture, *item, mat))
            return accept;
    }
    // Refuse last: any category that takes the item gives the same answer, and
    // this one reads the item's wear whatever its type. The pile's own
    // switches first: they are cheaper than asking the item.
    if (on(stockpile_category_refuse) && orders.gather_refuse && item_counts_as_refuse(*item, type)) {
        bool allowed = true;
        if (!stockpile_item_lies_inside(*item))
            allowed = orders.gather_refuse_outside && (type != item_type_remains || orders.gather_vermin_remains);
        if (allowed && stockpile_test_refuse(refuse, *item))
            return accept;
    }
    category_result = -1;
    return 0;
}

uint8_t building_stockpilest::wants_item(itemst *item, bool &already_here, int32_t &category_result,
                                         bool check_position) const {
    if (check_position && item != nullptr) {
        already_here = false;
        int16_t x = 0, y = 0, z = 0;
        item_get_position(*item, x, y, z);
        if (z == this->z) {
            if (x >= x1 && x <= x2 && y >= y1 && y <= y2)
                already_here = true;
            else if (!room_extents.empty() && building_extents_at(this, x, y, z) != 0)
                already_here = true;
        }
    }
    return settings.accepts(item, category_result, already_here);
}

void building_stockpilest::find_free_tile(itemst *item, int16_t &out_x, int16_t &out_y, int16_t &out_z,
                                          int32_t &best_distance, int32_t &occupied) const {
    out_x = -30000;
    best_distance = -1;
    occupied = 0;
    if (item == nullptr)
        return;
    int16_t ix = 0, iy = 0, iz = 0;
    item_get_position(*item, ix, iy, iz);
    if (iz == -30000 || ix == -30000)
        return;
    const int32_t item_group = get_tile_walkable_group(ix, iy, iz);
    const bool masked = !room_extents.empty();
    const int32_t ex1 = masked ? room_x : x1, ex2 = masked ? room_x + room_width - 1 : x2;
    const int32_t ey1 = masked ? room_y : y1, ey2 = masked ? room_y + room_height - 1 : y2;
    if (ex2 < ex1 || ey2 < ey1)
        return;
    // Tiles already promised to a store job count as taken.
    const int64_t width = int64_t{ex2} - ex1 + 1, height = int64_t{ey2} - ey1 + 1;
    std::vector<uint8_t> targeted(static_cast<size_t>(width * height), 0);
    for (const jobst *job : jobs)
        if (job != nullptr && job->job_type == stockpile_job_store && job->pos.z == z && job->pos.x >= ex1 &&
            job->pos.x <= ex2 && job->pos.y >= ey1 && job->pos.y <= ey2)
            targeted[static_cast<size_t>((job->pos.y - ey1) * width + (job->pos.x - ex1))] = 1;
    for (int32_t y = ey1; y <= ey2; ++y) {
        for (int32_t x = ex1; x <= ex2; ++x) {
            if (masked && building_extents_at(this, x, y, z) == 0)
                continue;
            const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y), tz = static_cast<int16_t>(z);
            const local_blockst *block = map_block_at_tile(x, y, z);
            if (block == nullptr)
                continue;
            const bool has_item = (block->occupancy[map_tile_index(x, y)] & stockpile_occupancy_item) != 0;
            if (has_item || targeted[static_cast<size_t>((y - ey1) * width + (x - ex1))]) {
                ++occupied;
                continue;
            }
            if (block->walkable_group[map_tile_index(x, y)] != item_group)
                continue;
            const int32_t distance = std::max({std::abs(x - ix), std::abs(y - iy), std::abs(z - iz)});
            if (best_distance == -1 || distance <= best_distance) {
                best_distance = distance;
                out_x = tx;
                out_y = ty;
                out_z = tz;
            }
        }
    }
}

bool building_stockpilest::container_holds_rejected(itemst *container) const {
    if (container == nullptr || !(container->flags & item_flag_container))
        return false;
    return !stockpile_each_content(*container, [this](itemst &inner) {
        const int16_t type = inner.get_type();
        if (type != item_type_drink && type != item_type_liquid_misc)
            return true;
        int32_t result = 0;
        return settings.accepts(&inner, result, false) != 0;
    });
}

bool building_stockpilest::accepts_all_contents(itemst *container) const {
    if (container == nullptr)
        return false;
    return stockpile_each_content(*container, [this](itemst &inner) {
        int32_t result = 0;
        return settings.accepts(&inner, result, false) != 0;
    });
}
