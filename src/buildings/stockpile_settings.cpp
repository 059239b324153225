#include "buildings/stockpile_settings.h"

#include <algorithm>

#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/save_helpers.h"
#include "items/defs/itemdef.h"
#include "world/world.h"

namespace {

// Readers' version gates.
constexpr int32_t stockpile_save_plant_repair_until = 1445; // plant list may carry another world's size
constexpr int32_t stockpile_save_sheet_after = 1491;        // paper and parchment lists

void stockpile_size_all(stockpile_flag_list &list, int32_t count) {
    list.assign(static_cast<size_t>(std::max(count, 0)), 1);
}

void stockpile_quality_allow(stockpile_quality_pairst &quality) {
    stockpile_quality_set_all(quality, 1);
}

void stockpile_goods_resize(stockpile_goodsst &goods, int32_t types, int32_t others, int32_t inorganics) {
    stockpile_size_all(goods.type, types);
    stockpile_size_all(goods.other_mats, others);
    stockpile_size_all(goods.mats, inorganics);
    stockpile_quality_allow(goods.quality);
}

int32_t stockpile_defs_of(int32_t kind) {
    const itemdef_registryst *registry = world.raws.itemdefs.get();
    if (registry == nullptr)
        return 0;
    return static_cast<int32_t>(registry->by_kind.lists[static_cast<size_t>(kind)].size());
}

// One visitor for both directions keeps the save order in one place.
struct stockpile_save_writer {
    compressed_filest &file;
    bool u8(const uint8_t &v) { return file.write_uint8(v); }
    bool list(const stockpile_flag_list &v) { return file_write_vector(file, v); }
    bool quality(const stockpile_quality_pairst &q) {
        return file.write_bytes(q.core.data(), 7) && file.write_bytes(q.total.data(), 7);
    }
};

struct stockpile_save_reader {
    compressed_filest &file;
    bool u8(uint8_t &v) { return file.read_uint8(v); }
    // file_read_vector refuses a count the rest of the file cannot hold.
    bool list(stockpile_flag_list &v) { return file_read_vector(file, v); }
    bool quality(stockpile_quality_pairst &q) {
        return file.read_bytes(q.core.data(), 7) && file.read_bytes(q.total.data(), 7);
    }
};

template <class IO, class G> bool stockpile_save_goods(IO &io, G &g) {
    return io.list(g.type) && io.list(g.other_mats) && io.list(g.mats) && io.quality(g.quality);
}

template <class IO, class S> bool stockpile_save_head(IO &io, S &s) {
    if (!io.u8(s.animals.empty_cages) || !io.u8(s.animals.empty_traps) || !io.list(s.animals.creatures))
        return false;
    for (auto &list : s.food.lists)
        if (!io.list(list))
            return false;
    return io.u8(s.food.prepared_food);
}

template <class IO, class S> bool stockpile_save_body(IO &io, S &s) {
    auto &r = s.refuse;
    if (!stockpile_save_goods(io, s.furniture) || !io.list(r.type) || !io.list(r.corpses) ||
        !io.list(r.body_parts) || !io.list(r.skulls) || !io.list(r.bones) || !io.list(r.hair) || !io.list(r.shells) ||
        !io.list(r.teeth) || !io.list(r.horns) || !io.u8(r.fresh_raw_hide) || !io.u8(r.rotten_raw_hide))
        return false;
    if (!io.list(s.stone) || !io.list(s.spare) || !stockpile_save_goods(io, s.ammo) || !io.list(s.coins))
        return false;
    auto &bb = s.bars_blocks;
    auto &g = s.gems;
    if (!io.list(bb.bar_other_mats) || !io.list(bb.block_other_mats) || !io.list(bb.bar_mats) ||
        !io.list(bb.block_mats) || !io.list(g.rough_other_mats) || !io.list(g.cut_other_mats) ||
        !io.list(g.rough_mats) || !io.list(g.cut_mats))
        return false;
    if (!stockpile_save_goods(io, s.finished_goods) || !io.list(s.leather))
        return false;
    for (auto &list : s.cloth.thread)
        if (!io.list(list))
            return false;
    for (auto &list : s.cloth.cloth)
        if (!io.list(list))
            return false;
    auto &w = s.weapons;
    if (!io.list(s.wood) || !io.list(w.weapon_type) || !io.list(w.trapcomp_type) || !io.list(w.other_mats) ||
        !io.list(w.mats) || !io.u8(w.usable) || !io.u8(w.unusable) || !io.quality(w.quality))
        return false;
    auto &a = s.armor;
    return io.list(a.body) && io.list(a.head) && io.list(a.feet) && io.list(a.hands) && io.list(a.legs) &&
           io.list(a.shield) && io.list(a.other_mats) && io.list(a.mats) && io.u8(a.usable) && io.u8(a.unusable) &&
           io.quality(a.quality);
}

} // namespace

stockpile_world_countsst stockpile_world_counts() {
    stockpile_world_countsst c;
    const raw_storest &raws = world.raws;
    c.creatures = static_cast<int32_t>(raws.creatures.all.size());
    c.inorganics = static_cast<int32_t>(raws.inorganics.size());
    c.plants = static_cast<int32_t>(raws.plants.size());
    for (size_t k = 0; k < c.food_kinds.size(); ++k)
        c.food_kinds[k] = static_cast<int32_t>(raws.material_tables.category_types[k].size());
    c.ammo_defs = stockpile_defs_of(itemdef_kind_ammo);
    c.weapon_defs = stockpile_defs_of(itemdef_kind_weapon);
    c.trapcomp_defs = stockpile_defs_of(itemdef_kind_trapcomp);
    c.armor_defs = stockpile_defs_of(itemdef_kind_armor);
    c.helm_defs = stockpile_defs_of(itemdef_kind_helm);
    c.shoes_defs = stockpile_defs_of(itemdef_kind_shoes);
    c.gloves_defs = stockpile_defs_of(itemdef_kind_gloves);
    c.pants_defs = stockpile_defs_of(itemdef_kind_pants);
    c.shield_defs = stockpile_defs_of(itemdef_kind_shield);
    return c;
}

// ---------------------------------------------------------------- fill operations

void stockpile_list_set_all(stockpile_flag_list &list, uint8_t value) {
    std::fill(list.begin(), list.end(), value);
}

void stockpile_quality_set_all(stockpile_quality_pairst &quality, uint8_t value) {
    quality.core.fill(value);
    quality.total.fill(value);
}

void stockpile_animals_set_all(stockpile_animalsst &animals) {
    animals.empty_cages = 1;
    animals.empty_traps = 1;
    stockpile_list_set_all(animals.creatures, 1);
}

void stockpile_food_set_all(stockpile_foodst &food, uint8_t value) {
    for (auto &list : food.lists)
        stockpile_list_set_all(list, value);
    food.prepared_food = value;
}

void stockpile_refuse_set_all(stockpile_refusest &r, uint8_t value) {
    for (stockpile_flag_list *list :
         {&r.type, &r.corpses, &r.body_parts, &r.skulls, &r.bones, &r.hair, &r.shells, &r.teeth, &r.horns})
        stockpile_list_set_all(*list, value);
    r.fresh_raw_hide = value;
    r.rotten_raw_hide = value;
}

void stockpile_furniture_set_all(stockpile_goodsst &goods, uint8_t value) {
    stockpile_list_set_all(goods.type, value);
    stockpile_list_set_all(goods.other_mats, value);
    stockpile_list_set_all(goods.mats, value);
    stockpile_quality_set_all(goods.quality, value);
}

void stockpile_four_lists_set_all(stockpile_bars_blocksst &b, uint8_t value) {
    for (stockpile_flag_list *list : {&b.bar_other_mats, &b.block_other_mats, &b.bar_mats, &b.block_mats})
        stockpile_list_set_all(*list, value);
}

void stockpile_four_lists_set_all(stockpile_gemsst &g, uint8_t value) {
    for (stockpile_flag_list *list : {&g.rough_other_mats, &g.cut_other_mats, &g.rough_mats, &g.cut_mats})
        stockpile_list_set_all(*list, value);
}

void stockpile_cloth_set_all(stockpile_clothst &cloth, uint8_t value) {
    for (auto &list : cloth.thread)
        stockpile_list_set_all(list, value);
    for (auto &list : cloth.cloth)
        stockpile_list_set_all(list, value);
}

void stockpile_weapons_set_all(stockpile_weaponsst &w, uint8_t value) {
    for (stockpile_flag_list *list : {&w.weapon_type, &w.trapcomp_type, &w.other_mats, &w.mats})
        stockpile_list_set_all(*list, value);
    stockpile_quality_set_all(w.quality, value);
    w.usable = value;
    w.unusable = value;
}

void stockpile_armor_set_all(stockpile_armorst &a, uint8_t value) {
    for (stockpile_flag_list *list :
         {&a.body, &a.head, &a.feet, &a.hands, &a.legs, &a.shield, &a.other_mats, &a.mats})
        stockpile_list_set_all(*list, value);
    stockpile_quality_set_all(a.quality, value);
    a.usable = value;
    a.unusable = value;
}

void stockpile_sheet_set_all(stockpile_sheetst &sheet, uint8_t value) {
    stockpile_list_set_all(sheet.paper, value);
    stockpile_list_set_all(sheet.parchment, value);
}

// ---------------------------------------------------------------- size and allow

void stockpile_food_resize(stockpile_foodst &food, const stockpile_world_countsst &counts) {
    for (size_t i = 0; i < food.lists.size(); ++i)
        stockpile_size_all(food.lists[i], counts.food_kinds[static_cast<size_t>(stockpile_food_kinds[i])]);
    food.prepared_food = 1;
}

void stockpile_refuse_resize(stockpile_refusest &r, const stockpile_world_countsst &counts) {
    stockpile_size_all(r.type, stockpile_item_type_count);
    for (stockpile_flag_list *list : {&r.corpses, &r.body_parts, &r.skulls, &r.bones, &r.hair, &r.shells, &r.teeth,
                                      &r.horns})
        stockpile_size_all(*list, counts.creatures);
    r.fresh_raw_hide = 1;
    r.rotten_raw_hide = 1;
}

void stockpile_bars_blocks_resize(stockpile_bars_blocksst &b, const stockpile_world_countsst &counts) {
    stockpile_size_all(b.bar_other_mats, stockpile_bar_other_count);
    stockpile_size_all(b.block_other_mats, stockpile_block_other_count);
    stockpile_size_all(b.bar_mats, counts.inorganics);
    stockpile_size_all(b.block_mats, counts.inorganics);
}

void stockpile_gems_resize(stockpile_gemsst &g, const stockpile_world_countsst &counts) {
    stockpile_size_all(g.rough_other_mats, stockpile_material_type_count);
    stockpile_size_all(g.cut_other_mats, stockpile_material_type_count);
    stockpile_size_all(g.rough_mats, counts.inorganics);
    stockpile_size_all(g.cut_mats, counts.inorganics);
}

void stockpile_cloth_resize(stockpile_clothst &cloth, const stockpile_world_countsst &counts) {
    for (size_t i = 0; i < stockpile_cloth_kinds.size(); ++i) {
        const int32_t n = counts.food_kinds[static_cast<size_t>(stockpile_cloth_kinds[i])];
        stockpile_size_all(cloth.thread[i], n);
        stockpile_size_all(cloth.cloth[i], n);
    }
}

void stockpile_weapons_resize(stockpile_weaponsst &w, const stockpile_world_countsst &counts) {
    stockpile_size_all(w.weapon_type, counts.weapon_defs);
    stockpile_size_all(w.trapcomp_type, counts.trapcomp_defs);
    stockpile_size_all(w.other_mats, stockpile_gear_other_count);
    stockpile_size_all(w.mats, counts.inorganics);
    stockpile_quality_allow(w.quality);
    w.usable = 1;
    w.unusable = 1;
}

void stockpile_armor_resize(stockpile_armorst &a, const stockpile_world_countsst &counts) {
    stockpile_size_all(a.body, counts.armor_defs);
    stockpile_size_all(a.head, counts.helm_defs);
    stockpile_size_all(a.feet, counts.shoes_defs);
    stockpile_size_all(a.hands, counts.gloves_defs);
    stockpile_size_all(a.legs, counts.pants_defs);
    stockpile_size_all(a.shield, counts.shield_defs);
    stockpile_size_all(a.other_mats, stockpile_gear_other_count);
    stockpile_size_all(a.mats, counts.inorganics);
    stockpile_quality_allow(a.quality);
    a.usable = 1;
    a.unusable = 1;
}

// ---------------------------------------------------------------- the record

void stockpile_settingst::enable_categories(int32_t bits) {
    enable_categories(bits, stockpile_world_counts());
}

void stockpile_settingst::enable_categories(int32_t bits, const stockpile_world_countsst &counts) {
    auto on = [bits](stockpile_category c) { return (bits & (1 << c)) != 0; };
    if (on(stockpile_category_animals)) {
        stockpile_size_all(animals.creatures, counts.creatures);
        animals.empty_cages = 1;
        animals.empty_traps = 1;
    }
    if (on(stockpile_category_food))
        stockpile_food_resize(food, counts);
    if (on(stockpile_category_furniture))
        stockpile_goods_resize(furniture, stockpile_furniture_type_count, stockpile_furniture_other_count,
                               counts.inorganics);
    if (on(stockpile_category_refuse))
        stockpile_refuse_resize(refuse, counts);
    if (on(stockpile_category_stone))
        stockpile_size_all(stone, counts.inorganics);
    if (on(stockpile_category_ammo))
        stockpile_goods_resize(ammo, counts.ammo_defs, stockpile_ammo_other_count, counts.inorganics);
    if (on(stockpile_category_coins))
        stockpile_size_all(coins, counts.inorganics);
    if (on(stockpile_category_bars_blocks))
        stockpile_bars_blocks_resize(bars_blocks, counts);
    if (on(stockpile_category_gems))
        stockpile_gems_resize(gems, counts);
    if (on(stockpile_category_finished_goods))
        stockpile_goods_resize(finished_goods, stockpile_item_type_count, stockpile_goods_other_count,
                               counts.inorganics);
    if (on(stockpile_category_leather))
        stockpile_size_all(leather, counts.food_kinds[stockpile_kind_leather]);
    if (on(stockpile_category_cloth))
        stockpile_cloth_resize(cloth, counts);
    if (on(stockpile_category_wood))
        stockpile_size_all(wood, counts.plants);
    if (on(stockpile_category_weapons))
        stockpile_weapons_resize(weapons, counts);
    if (on(stockpile_category_armor))
        stockpile_armor_resize(armor, counts);
    if (on(stockpile_category_sheet)) {
        stockpile_size_all(sheet.paper, counts.food_kinds[stockpile_kind_paper]);
        stockpile_size_all(sheet.parchment, counts.food_kinds[stockpile_kind_parchment]);
    }
    category_word |= bits & ((1 << stockpile_category_count) - 1);
}

bool stockpile_settingst::write_save(compressed_filest &file) const {
    stockpile_save_writer io{file};
    return file.write_int32(category_word) && stockpile_save_head(io, *this) && stockpile_save_body(io, *this) &&
           io.list(sheet.paper) && io.list(sheet.parchment) && io.u8(allow_organic) && io.u8(allow_inorganic);
}

bool stockpile_settingst::read_save(compressed_filest &file, int32_t version) {
    stockpile_save_reader io{file};
    if (!file.read_int32(category_word) || !stockpile_save_head(io, *this))
        return false;
    if (version <= stockpile_save_plant_repair_until) {
        stockpile_flag_list &plants = food.lists[stockpile_food_plants];
        const size_t world_plants = world.raws.material_tables.category_types[4].size();
        if (!plants.empty() && plants.size() != world_plants) {
            plants.assign(world_plants, 1);
            errorlog_string("old save: resizing plant stockpile, permit all");
        }
    }
    if (!stockpile_save_body(io, *this))
        return false;
    sheet.paper.clear();
    sheet.parchment.clear();
    if (version > stockpile_save_sheet_after && (!io.list(sheet.paper) || !io.list(sheet.parchment)))
        return false;
    return io.u8(allow_organic) && io.u8(allow_inorganic);
}
