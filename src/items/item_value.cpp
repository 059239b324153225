#include "items/item_value.h"

#include <algorithm>

#include "colony/colony_state.h"
#include "core/item_type_queries.h"
#include "core/random.h"
#include "core/raw_colony_queries.h"
#include "core/save_helpers.h"
#include "history/entity.h"
#include "items/defs/itemdef.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

item_value_hooksst item_value_hooks;

namespace {

constexpr int16_t item_value_plant_first = 419;
constexpr int16_t item_value_plant_last = 618;
constexpr int16_t item_value_creature_first = 19;
constexpr int16_t item_value_creature_last = 418;
constexpr int32_t caste_slot_pet_value_divisor = 23;
constexpr int32_t caste_slot_fish_mat_type = 14;
constexpr int32_t caste_slot_fish_mat_index = 15;

bool item_value_is_plant_mat(int16_t mat_type) {
    return mat_type >= item_value_plant_first && mat_type <= item_value_plant_last;
}
bool item_value_is_creature_mat(int16_t mat_type) {
    return mat_type >= item_value_creature_first && mat_type <= item_value_creature_last;
}

int32_t item_value_material_value(int16_t mat_type, int32_t mat_index) {
    const materialst *m = world.get_material(mat_type, mat_index);
    return m ? m->material_value : 1;
}

// Values stay in int32 like the saved prices; the products are taken wide and
// clamped so a huge stack or price never wraps into a negative value.
int32_t item_value_clamp(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
int32_t item_value_scale(int32_t v, int32_t num, int32_t den) {
    return item_value_clamp(int64_t(v) * num / den);
}

// Base value of the definition-backed kinds, with the fallback for a subtype
// the definition list does not have.
int32_t item_value_definition_base(int16_t item_type, int16_t item_subtype) {
    const std::vector<itemdefst *> *list = item_definition_list(item_type);
    if (list != nullptr && item_subtype >= 0 && static_cast<size_t>(item_subtype) < list->size() &&
        (*list)[static_cast<size_t>(item_subtype)] != nullptr) {
        const itemdefst *def = (*list)[static_cast<size_t>(item_subtype)];
        switch (item_type) {
        case item_type_instrument:
            return static_cast<const itemdef_instrumentst *>(def)->value;
        case item_type_weapon:
            return static_cast<const itemdef_weaponst *>(def)->value;
        case item_type_armor:
            return static_cast<const itemdef_armorst *>(def)->value;
        case item_type_shoes:
            return static_cast<const itemdef_shoesst *>(def)->value;
        case item_type_shield:
            return static_cast<const itemdef_shieldst *>(def)->value;
        case item_type_helm:
            return static_cast<const itemdef_helmst *>(def)->value;
        case item_type_gloves:
            return static_cast<const itemdef_glovesst *>(def)->value;
        case item_type_ammo:
            return static_cast<const itemdef_ammost *>(def)->value;
        case item_type_pants:
            return static_cast<const itemdef_pantsst *>(def)->value;
        case item_type_trapcomp:
            return static_cast<const itemdef_trapcompst *>(def)->value;
        case item_type_tool:
            return static_cast<const itemdef_toolst *>(def)->value;
        default:
            break;
        }
    }
    switch (item_type) {
    case item_type_shoes:
    case item_type_gloves:
        return 5;
    case item_type_ammo:
        return 1;
    default:
        return 10;
    }
}

// One price factor (over 128), applied only when the economy runs.
void item_value_apply_table(int32_t &v, int32_t table, int32_t index) {
    v = item_value_scale(v, colony_state.price_tables.factor(table, index), colony_price_unchanged);
}

// The goods category of each of tables 8-19, and the order they apply in
// (the inorganic table 20 sits between categories 19 and 25).
constexpr std::array<int32_t, 12> item_value_goods_categories{22, 19, 37, 38, 20, 25, 23, 24, 21, 17, 18, 35};
constexpr std::array<int32_t, 13> item_value_goods_order{37, 38, 22, 19, -1, 25, 23, 24, 20, 21, 17, 18, 35};

int32_t item_value_goods_table(int32_t category) {
    for (size_t k = 0; k < item_value_goods_categories.size(); ++k)
        if (item_value_goods_categories[k] == category)
            return 8 + static_cast<int32_t>(k);
    return -1;
}

void item_value_apply_category(int32_t &v, const materialst *m, int32_t category, int32_t table) {
    if (m == nullptr)
        return;
    const int32_t position = m->category_index[static_cast<size_t>(category)];
    if (position >= 0)
        item_value_apply_table(v, table, position);
}

bool item_value_goods_type(int16_t t) {
    switch (t) {
    case item_type_flask:
    case item_type_goblet:
    case item_type_instrument:
    case item_type_toy:
    case item_type_weapon:
    case item_type_armor:
    case item_type_shoes:
    case item_type_helm:
    case item_type_gloves:
    case item_type_figurine:
    case item_type_amulet:
    case item_type_scepter:
    case item_type_ammo:
    case item_type_crown:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet:
    case item_type_gem:
    case item_type_pants:
    case item_type_coin:
    case item_type_tool:
    case item_type_book:
        return true;
    default:
        return false;
    }
}

// The material factors of the colony tables (the economy is on).
void item_value_apply_material_tables(int32_t &v, int16_t t, int16_t mat_type, int32_t mat_index) {
    const materialst *m = world.get_material(mat_type, mat_index);
    if (item_value_goods_type(t)) {
        for (int32_t category : item_value_goods_order) {
            if (category < 0) {
                if (mat_type == 0)
                    item_value_apply_table(v, 20, mat_index);
            } else {
                item_value_apply_category(v, m, category, item_value_goods_table(category));
            }
        }
        return;
    }
    struct food_tablest {
        int16_t type;
        int32_t plant_category, plant_table, creature_category, creature_table;
    };
    constexpr food_tablest food_tables[] = {
        {item_type_meat, 0, 21, -1, -1},         {item_type_fish, 1, 22, -1, -1},
        {item_type_plant, 4, 23, -1, -1},        {item_type_drink, 27, 24, -1, -1},
        {item_type_liquid_misc, 14, 26, 15, 25}, {item_type_powder_misc, 11, 28, 12, 27},
        {item_type_cheese, 7, 30, 8, 29},
    };
    for (const food_tablest &row : food_tables) {
        if (row.type != t)
            continue;
        if (row.creature_table < 0) {
            item_value_apply_category(v, m, row.plant_category, row.plant_table);
            return;
        }
        if (item_value_is_plant_mat(mat_type))
            item_value_apply_category(v, m, row.plant_category, row.plant_table);
        if (item_value_is_creature_mat(mat_type))
            item_value_apply_category(v, m, row.creature_category, row.creature_table);
        return;
    }
}

// Each set bit of a wanted-goods material test must pass.
bool item_value_material_test(const itemst &item, int32_t test) {
    if (test == 0)
        return true;
    const int16_t type = item.get_type();
    if (!item_type_uses_plain_material(type))
        return false;
    const int16_t mat_type = item.get_material_type();
    if ((test & 1) && !item_value_is_plant_mat(mat_type))
        return false;
    if ((test & 2) && type != item_type_wood)
        return false;
    if ((test & ~3) == 0)
        return true;
    const materialst *m = world.get_material(mat_type, item.get_material_index());
    if (m == nullptr)
        return false;
    // Bits 2-12 and the material flag each asks for.
    constexpr std::array<int32_t, 11> flag_of_bit{
        material_flag_thread_plant, material_flag_silk,  material_flag_leather, material_flag_bone,
        material_flag_shell,        material_flag_wood,  material_flag_soap,    material_flag_tooth,
        material_flag_horn,         material_flag_pearl, material_flag_yarn};
    for (int32_t bit = 2; bit <= 12; ++bit)
        if ((test & (1 << bit)) && !flagarray_is_set(m->flags, flag_of_bit[static_cast<size_t>(bit - 2)]))
            return false;
    return true;
}

bool item_value_is_worn_equipment(int16_t t) {
    switch (t) {
    case item_type_armor:
    case item_type_shoes:
    case item_type_shield:
    case item_type_helm:
    case item_type_gloves:
    case item_type_pants:
        return true;
    default:
        return false;
    }
}

} // namespace

int32_t item_quality_factor(int16_t quality) {
    if (quality <= 0)
        return 1;
    return quality == item_quality_masterwork ? (quality + 1) * 2 : quality + 1;
}

const char *item_quality_list_word(int16_t quality) {
    static constexpr const char *words[] = {"Standard",    "Well-crafted", "Finely-crafted", "Superior Quality",
                                            "Exceptional", "Masterwork",   "Artifact"};
    if (quality < 0 || quality > 6)
        return "";
    return words[quality];
}

int32_t item_base_value(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index) {
    if (item_type > 90 || item_type < 0)
        return 0;
    int32_t b = 10;
    switch (item_type) {
    case item_type_bar:
    case item_type_smallgem:
    case item_type_blocks:
    case item_type_skin_tanned:
    case item_type_sheet:
        b = 5;
        break;
    case item_type_rough:
    case item_type_boulder:
    case item_type_wood:
        b = 3;
        break;
    case item_type_window:
    case item_type_statue:
        b = 25;
        break;
    case item_type_catapultparts:
    case item_type_ballistaparts:
    case item_type_trapparts:
        b = 30;
        break;
    case item_type_siegeammo:
    case item_type_traction_bench:
        b = 20;
        break;
    case item_type_meat:
    case item_type_plant:
    case item_type_plant_growth:
        b = 2;
        break;
    case item_type_seeds:
    case item_type_drink:
    case item_type_powder_misc:
    case item_type_liquid_misc:
    case item_type_coin:
    case item_type_glob:
    case item_type_orthopedic_cast:
    case item_type_branch:
        b = 1;
        break;
    case item_type_thread:
        b = 6;
        break;
    case item_type_cloth:
        b = 7;
        break;
    case item_type_instrument:
    case item_type_weapon:
    case item_type_armor:
    case item_type_shoes:
    case item_type_shield:
    case item_type_helm:
    case item_type_gloves:
    case item_type_ammo:
    case item_type_pants:
    case item_type_trapcomp:
    case item_type_tool:
        b = item_value_definition_base(item_type, item_subtype);
        break;
    default:
        break;
    }
    switch (item_type) {
    case item_type_corpse:
    case item_type_corpsepiece:
    case item_type_remains:
    case item_type_rock:
        return 0;
    case item_type_food:
        return 10;
    case item_type_vermin:
        return std::max(1, caste_pet_value(mat_type, static_cast<int16_t>(mat_index)) / 2);
    case item_type_pet:
        return caste_pet_value(mat_type, static_cast<int16_t>(mat_index));
    case item_type_fish:
    case item_type_fish_raw:
    case item_type_egg: {
        const int16_t race = mat_type;
        const int16_t caste = static_cast<int16_t>(mat_index);
        b = 2;
        mat_type = static_cast<int16_t>(caste_raw_int_at(world.raws.creatures, race, caste, caste_slot_fish_mat_type));
        mat_index = caste_raw_int_at(world.raws.creatures, race, caste, caste_slot_fish_mat_index);
        break;
    }
    default:
        break;
    }
    const materialst *m = world.get_material(mat_type, mat_index);
    return m ? item_value_clamp(int64_t(b) * m->material_value) : b;
}

int32_t itemimprovement_value(const itemimprovementst &improvement, const entityst *entity, const itemst &) {
    int32_t a = 10;
    if (entity != nullptr && world.entities.find(entity->id) != nullptr && item_value_hooks.improvement_factor) {
        const int32_t factor = item_value_hooks.improvement_factor(*entity, improvement.get_type());
        if (factor != 256)
            a = item_value_scale(factor, 10, 256);
        // Stand-in: the improvement classes' art images add their element
        // factors and creature values here once images hang off improvements.
    }
    a = item_value_clamp(int64_t(a) * item_value_material_value(improvement.mat_type, improvement.mat_index));
    a = item_value_clamp(int64_t(a) * item_quality_factor(improvement.quality));
    a = item_value_clamp(int64_t(a) + improvement.get_dye_value(entity));
    return std::max(a, 1);
}

// ---- Quality

int16_t itemst::get_overall_quality() const {
    const item_constructedst *c = as_constructed();
    if (c == nullptr)
        return get_quality();
    int16_t q = c->quality;
    for (const auto &imp : c->improvements)
        if (imp)
            q = std::max(q, imp->quality);
    return q;
}

int16_t itemst::get_improvement_quality() const {
    const item_constructedst *c = as_constructed();
    if (c == nullptr)
        return get_quality();
    int16_t q = 0;
    for (const auto &imp : c->improvements)
        if (imp)
            q = std::max(q, imp->quality);
    return q;
}

int32_t itemst::get_improvements_value(const entityst *entity) const {
    int64_t sum = 0;
    if (const auto *food = dynamic_cast<const item_foodst *>(this)) {
        for (const food_ingredientst &ing : food->ingredients)
            sum += int64_t(item_base_value(ing.item_type, ing.item_subtype, ing.mat_type, ing.mat_index)) *
                   item_quality_factor(ing.quality);
        return item_value_clamp(sum);
    }
    if (const item_constructedst *c = as_constructed())
        for (const auto &imp : c->improvements)
            if (imp)
                sum += itemimprovement_value(*imp, entity, *this);
    return item_value_clamp(sum);
}

int32_t itemst::get_dye_value(const entityst *) const {
    const auto *thread = dynamic_cast<const item_threadst *>(this);
    if (thread == nullptr || !item_value_is_plant_mat(thread->dye_mat_type))
        return 0;
    return item_value_clamp(int64_t(item_value_material_value(thread->dye_mat_type, thread->dye_mat_index)) *
                            item_quality_factor(thread->dye_quality));
}

int16_t itemst::quality_from_skill(unitst *unit, int16_t skill, int32_t roll) {
    if (unit == nullptr)
        return 0;
    item_craftedst *crafted = as_crafted();
    if (crafted != nullptr) {
        crafted->skill_rating = item_value_hooks.effective_skill ? item_value_hooks.effective_skill(*unit, skill) : 0;
        if (item_value_hooks.has_matching_preference) {
            if (item_value_hooks.has_matching_preference(*unit, 4, get_type(), get_subtype(), -1, -1))
                roll += 10;
            if (crafted->mat_type != -1 &&
                item_value_hooks.has_matching_preference(*unit, 0, -1, -1, crafted->mat_type, crafted->mat_index))
                roll += 10;
        }
    }
    int16_t q = 0;
    if (roll >= 55 && random_below(3) == 0)
        q = 5;
    else if (roll >= 45)
        q = 4;
    else if (roll >= 35)
        q = 3;
    else if (roll >= 30)
        q = 2;
    else if (roll >= 23)
        q = 1;
    if (crafted != nullptr)
        set_quality(q);
    return q;
}

int16_t itemst::roll_quality_for_unit(unitst *unit, int16_t skill) {
    if (unit == nullptr || skill == -1)
        return 0;
    const int32_t r = item_value_hooks.quality_skill_roll ? item_value_hooks.quality_skill_roll(*unit, skill) : 0;
    return quality_from_skill(unit, skill, r);
}

// ---- Values

int32_t itemst::item_value(const caravan_statest *caravan, const entityst *entity) const {
    const int16_t type = get_type();
    int32_t v = item_base_value(type, get_subtype(), get_material_type(), get_material_index());

    if (entity != nullptr) {
        const int32_t f = item_value_hooks.equipment_factor ? item_value_hooks.equipment_factor(*entity) : 256;
        if (f != 256) {
            const bool fits = !item_value_hooks.fits_race || item_value_hooks.fits_race(*this, entity->race);
            bool scaled = false;
            if (type == item_type_weapon)
                scaled = fits;
            else if (type == item_type_ammo || type == item_type_backpack || type == item_type_quiver)
                scaled = true;
            else if (item_value_is_worn_equipment(type))
                scaled = fits && static_cast<int8_t>(get_armor_level()) > 0;
            if (scaled)
                v = item_value_scale(v, f, 256);
        }
    }

    v = item_value_clamp(int64_t(v) * item_quality_factor(get_quality()));

    int32_t parts = item_value_clamp(int64_t(get_dye_value(entity)) + get_improvements_value(entity));
    if (type == item_type_ammo)
        parts /= 30;
    v = item_value_clamp(int64_t(v) + parts);

    switch (get_wear()) {
    case 1:
        v = item_value_scale(v, 3, 4);
        break;
    case 2:
        v /= 2;
        break;
    case 3:
        v /= 4;
        break;
    default:
        break;
    }

    if (const item_actualst *a = as_actual(); a != nullptr && a->extra_records)
        for (const item_extra_recordst &rec : *a->extra_records)
            if (rec.kind >= 0 && rec.kind <= 8 && (rec.record_flags & 1) == 0)
                v = item_value_clamp(int64_t(v) + 50 * int64_t(rec.amount));

    if (flags & item_flag_made_as_artifact)
        v = item_value_clamp(int64_t(v) * 10);

    if (caravan != nullptr) {
        int32_t l = colony_price_unchanged;
        const size_t n = caravan->wanted_type.size();
        const bool lists_match = caravan->wanted_subtype.size() == n && caravan->wanted_mat_type.size() == n &&
                                 caravan->wanted_mat_index.size() == n && caravan->wanted_mat_test.size() == n &&
                                 caravan->wanted_factor.size() == n;
        for (size_t i = 0; lists_match && i < n; ++i) {
            auto matches = [](int32_t wanted, int32_t have) { return wanted == -1 || wanted == have; };
            if (matches(caravan->wanted_type[i], type) && matches(caravan->wanted_subtype[i], get_subtype()) &&
                matches(caravan->wanted_mat_type[i], get_material_type()) &&
                matches(caravan->wanted_mat_index[i], get_material_index()) &&
                item_value_material_test(*this, caravan->wanted_mat_test[i]))
                l = std::max(l, caravan->wanted_factor[i]);
        }
        if (caravan->trade_entity_id != -1 && item_value_hooks.trade_price) {
            if (const entityst *trader = world.entities.find(caravan->trade_entity_id))
                l = std::max(l, item_value_hooks.trade_price(*trader, type, get_subtype(), get_material_type(),
                                                             get_material_index()));
        }
        if (l != colony_price_unchanged) {
            v = item_value_scale(v, l, colony_price_unchanged);
            if (v < 0)
                v = 1;
        }
    }

    v = item_value_clamp(int64_t(v) * get_stack_size());

    if (type == item_type_coin && v > 0)
        v = std::max(1, item_value_scale(v, 10, 500));
    if ((type == item_type_vermin || type == item_type_pet) && v > 0) {
        const int32_t divisor =
            caste_raw_int_at(world.raws.creatures, get_material_type(), static_cast<int16_t>(get_material_index()),
                             caste_slot_pet_value_divisor);
        if (divisor > 1)
            v = std::max(1, v / divisor);
    }
    return v;
}

int32_t itemst::value_with_contents(const caravan_statest *caravan, const entityst *entity, bool skip_flagged) const {
    int64_t v = (skip_flagged && (flags & item_flag_foreign)) ? 0 : item_value(caravan, entity);
    for (const auto &ref : general_refs) {
        if (!ref)
            continue;
        if (ref->get_type() == 10) {
            if (const itemst *inner = ref->get_item(); inner != nullptr && inner != this)
                v += inner->value_with_contents(caravan, entity, skip_flagged);
        } else if (ref->get_type() == 9) {
            if (const unitst *u = ref->get_unit(); u != nullptr && item_value_hooks.unit_value)
                v += item_value_hooks.unit_value(*u, caravan);
        }
    }
    return item_value_clamp(v);
}

int32_t itemst::adjusted_value(int32_t count, bool shop_markup) const {
    const int16_t type = get_type();
    const int16_t subtype = get_subtype();
    const int16_t mat_type = get_material_type();
    const int32_t mat_index = get_material_index();
    int32_t v = item_base_value(type, subtype, mat_type, mat_index);
    const bool economy = colony_state.economy_on != 0;

    if (v > 0 && economy) {
        item_value_apply_table(v, 0, type);
        v = std::max(v, 1);
        constexpr std::array<int16_t, 7> subtype_types{item_type_weapon, item_type_armor, item_type_gloves,
                                                       item_type_shoes,  item_type_helm,  item_type_pants,
                                                       item_type_food};
        for (size_t k = 0; k < subtype_types.size(); ++k)
            if (subtype_types[k] == type)
                item_value_apply_table(v, 1 + static_cast<int32_t>(k), subtype);
        item_value_apply_material_tables(v, type, mat_type, mat_index);
        v = std::max(v, 1);
    }
    if (v > 0)
        v = item_value_clamp(int64_t(v) * item_quality_factor(get_quality()));

    if (const item_constructedst *c = as_constructed())
        for (const auto &imp : c->improvements)
            if (imp)
                v = item_value_clamp(int64_t(v) + std::max(1, itemimprovement_value(*imp, nullptr, *this)));

    if (const auto *food = dynamic_cast<const item_foodst *>(this)) {
        for (const food_ingredientst &ing : food->ingredients) {
            int32_t part = item_value_clamp(
                int64_t(item_base_value(ing.item_type, ing.item_subtype, ing.mat_type, ing.mat_index)) *
                item_quality_factor(ing.quality));
            if (economy)
                item_value_apply_material_tables(part, ing.item_type, ing.mat_type, ing.mat_index);
            v = item_value_clamp(int64_t(v) + std::max(part, 1));
        }
    }

    if (shop_markup && v > 0)
        v = item_value_clamp(int64_t(v) * 11 / 10 + 1);
    v = item_value_clamp(int64_t(v) * (count == -1 ? get_stack_size() : count));
    if (type == item_type_coin && v >= 1)
        v = std::max(1, item_value_scale(v, 10, 500));
    return v;
}

// ---- Colony price tables

int32_t colony_price_tablesst::factor(int32_t table, int32_t index) const {
    if (table < 0 || table >= colony_price_table_count || index < 0)
        return colony_price_unchanged;
    const std::vector<int32_t> &t = prices[static_cast<size_t>(table)];
    return static_cast<size_t>(index) < t.size() ? t[static_cast<size_t>(index)] : colony_price_unchanged;
}

void colony_prices_reset(colony_price_tablesst &tables) {
    if (tables.prices[0].size() < static_cast<size_t>(colony_price_item_type_entries))
        tables.prices[0].resize(colony_price_item_type_entries);
    for (int32_t t = 0; t < colony_price_table_count; ++t) {
        std::vector<int32_t> &p = tables.prices[static_cast<size_t>(t)];
        std::fill(p.begin(), p.end(), colony_price_unchanged);
        tables.setters[static_cast<size_t>(t)].assign(p.size(), nullptr);
    }
}

void colony_prices_forget_unit(colony_price_tablesst &tables, const unitst *unit) {
    for (std::vector<unitst *> &setters : tables.setters)
        for (unitst *&s : setters)
            if (s == unit)
                s = nullptr;
}
