#include "colony/colony_prices.h"

#include <algorithm>
#include <array>

#include "colony/colony_state.h"
#include "core/social_services_standin.h"
#include "platform/screen_stack.h"
#include "items/item.h"
#include "items/item_use_tests.h"
#include "items/item_lists.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/world_material_tables.h"
#include "units/unit.h"
#include "units/unit_food.h"
#include "units/unit_helpers.h"
#include "units/unit_records.h"
#include "world/world.h"

namespace {

constexpr int16_t colony_prices_plant_first = 419;
constexpr int16_t colony_prices_plant_last = 618;
constexpr int16_t colony_prices_creature_first = 19;
constexpr int16_t colony_prices_creature_last = 418;
constexpr int32_t colony_prices_inorganic_table = 20;
constexpr int32_t colony_prices_pet_table = 31;
constexpr uint32_t colony_prices_unit_inactive = 0x2; // first flag word bit 1

// Tables 8-19 by goods category, in the order of the tables.
constexpr std::array<int16_t, 12> colony_prices_goods_categories{22, 19, 37, 38, 20, 25, 23, 24, 21, 17, 18, 35};

struct colony_prices_foodst {
    int16_t item_type;
    int16_t plant_category, plant_table, creature_category, creature_table; // -1 none
};
// MEAT, FISH, PLANT, DRINK have one table; the others one per origin.
constexpr std::array<colony_prices_foodst, 7> colony_prices_food{{
    {item_type_meat, 0, 21, -1, -1},
    {item_type_fish, 1, 22, -1, -1},
    {item_type_plant, 4, 23, -1, -1},
    {item_type_drink, 27, 24, -1, -1},
    {item_type_liquid_misc, 14, 26, 15, 25},
    {item_type_powder_misc, 11, 28, 12, 27},
    {item_type_cheese, 7, 30, 8, 29},
}};

bool colony_prices_is_plant(int16_t mat_type) {
    return mat_type >= colony_prices_plant_first && mat_type <= colony_prices_plant_last;
}
bool colony_prices_is_creature(int16_t mat_type) {
    return mat_type >= colony_prices_creature_first && mat_type <= colony_prices_creature_last;
}

// The subtype table (1-7) of WEAPON, ARMOR, GLOVES, SHOES, HELM, PANTS, FOOD; -1 for other types.
int32_t colony_prices_subtype_table(int32_t item_type) {
    switch (item_type) {
    case item_type_weapon:
        return 1;
    case item_type_armor:
        return 2;
    case item_type_gloves:
        return 3;
    case item_type_shoes:
        return 4;
    case item_type_helm:
        return 5;
    case item_type_pants:
        return 6;
    case item_type_food:
        return 7;
    default:
        return -1;
    }
}

bool colony_prices_goods_type(int16_t t) {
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
    case item_type_crown:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet:
    case item_type_gem:
    case item_type_pants:
    case item_type_tool:
    case item_type_book:
        return true;
    default:
        return false;
    }
}

// Every goods category table holding the material, and the inorganic table for type 0.
void colony_prices_add_goods(colony_stock_tallyst &tally, int16_t mat_type, int32_t mat_index, int32_t amount) {
    for (size_t k = 0; k < colony_prices_goods_categories.size(); ++k) {
        const int32_t position = material_get_int_property(colony_prices_goods_categories[k], mat_type, mat_index);
        if (position >= 0)
            tally.add(8 + static_cast<int32_t>(k), position, amount);
    }
    if (mat_type == 0)
        tally.add(colony_prices_inorganic_table, mat_index, amount);
}

void colony_prices_add_category(colony_stock_tallyst &tally, int16_t category, int32_t table, int16_t mat_type,
                                int32_t mat_index, int32_t amount) {
    const int32_t position = material_get_int_property(category, mat_type, mat_index);
    if (position >= 0)
        tally.add(table, position, amount);
}

const colony_prices_foodst *colony_prices_food_row(int32_t item_type) {
    for (const colony_prices_foodst &row : colony_prices_food)
        if (row.item_type == item_type)
            return &row;
    return nullptr;
}

// A unit the colony counts: active, a citizen.
bool colony_prices_counts_unit(const unitst &unit) {
    return (unit.flags1 & colony_prices_unit_inactive) == 0 && unit.is_citizen();
}

} // namespace

colony_stock_tallyst::colony_stock_tallyst(const colony_price_tablesst &tables) {
    for (size_t t = 0; t < counts.size(); ++t)
        counts[t].assign(tables.prices[t].size(), 0);
}

void colony_stock_tallyst::add(int32_t table, int32_t index, int32_t amount) {
    if (table < 0 || table >= colony_price_table_count || index < 0)
        return;
    std::vector<int32_t> &c = counts[static_cast<size_t>(table)];
    if (static_cast<size_t>(index) >= c.size())
        return;
    int32_t &entry = c[static_cast<size_t>(index)];
    entry = static_cast<int32_t>(std::clamp<int64_t>(int64_t(entry) + amount, 0, INT32_MAX));
}

int32_t colony_stock_tallyst::get(int32_t table, int32_t index) const {
    if (table < 0 || table >= colony_price_table_count || index < 0)
        return 0;
    const std::vector<int32_t> &c = counts[static_cast<size_t>(table)];
    return static_cast<size_t>(index) < c.size() ? c[static_cast<size_t>(index)] : 0;
}

int32_t colony_price_from_stock(int32_t stock, int32_t demand) {
    static constexpr std::array<int32_t, 22> by_count{512, 256, 200, 180, 170, 162, 155, 149, 143, 138, 134,
                                                      131, 129, 128, 127, 127, 126, 126, 126, 125, 125, 125};
    const int32_t h = demand / 2;
    int32_t c = h > 0 ? stock / h : stock;
    if (c <= 0 && stock > 0)
        c = 1;
    if (c < 0)
        c = 0;
    if (c < static_cast<int32_t>(by_count.size()))
        return by_count[static_cast<size_t>(c)];
    return std::max(64, 124 - (c - 21) / 4);
}

bool colony_price_set(int32_t &factor, int32_t new_factor, unitst *&setter, unitst *unit) {
    if (setter != nullptr && unit != nullptr && setter != unit) {
        const auto precedence = [](const unitst &u) {
            return unit_best_position_precedence_hook ? unit_best_position_precedence_hook(u) : 30001;
        };
        if (precedence(*unit) < precedence(*setter)) {
            const bool further = (factor > colony_price_unchanged && new_factor > factor) ||
                                 (factor < colony_price_unchanged && new_factor < factor);
            if (further)
                factor = new_factor;
            return false;
        }
    }
    factor = new_factor;
    setter = unit;
    return true;
}

void colony_prices_tally_stock(colony_stock_tallyst &stock) {
    for (const auto &owned : world.items) {
        itemst *item = owned.get();
        if (item == nullptr || (item->flags & item_flag_garbage) || !item_is_available(*item))
            continue;
        const int16_t type = item->get_type();
        const int32_t s = item->get_stack_size();
        stock.add(0, type, s);
        if (const int32_t sub = colony_prices_subtype_table(type); sub >= 0)
            stock.add(sub, item->get_subtype(), s);
        const int16_t mat_type = item->get_material_type();
        const int32_t mat_index = item->get_material_index();
        if (colony_prices_goods_type(type)) {
            colony_prices_add_goods(stock, mat_type, mat_index, s);
            continue;
        }
        const colony_prices_foodst *row = colony_prices_food_row(type);
        if (row == nullptr)
            continue;
        if (row->creature_table < 0) {
            colony_prices_add_category(stock, row->plant_category, row->plant_table, mat_type, mat_index, s);
            continue;
        }
        if (colony_prices_is_plant(mat_type))
            colony_prices_add_category(stock, row->plant_category, row->plant_table, mat_type, mat_index, s);
        if (colony_prices_is_creature(mat_type))
            colony_prices_add_category(stock, row->creature_category, row->creature_table, mat_type, mat_index, s);
    }

    for (itemst *item : item_type_list(item_type_pet))
        if (item != nullptr)
            stock.add(colony_prices_pet_table, item->get_race(), 1);
    for (unitst *unit : world.active_units) {
        if (unit == nullptr || !colony_prices_counts_unit(*unit))
            continue;
        if (unit->profession != profession_standard && unit->profession != profession_child &&
            unit->profession != profession_baby)
            continue;
        if (caste_can_be_pet(unit->race, unit->caste))
            stock.add(colony_prices_pet_table, unit->race, 1);
    }
}

void colony_prices_tally_demand(colony_stock_tallyst &demand) {
    for (unitst *unit : world.active_units) {
        if (unit == nullptr || !colony_prices_counts_unit(*unit) || !unit_is_eligible_for_office(*unit) ||
            !unit_can_learn(*unit) || unit->current_mind == nullptr)
            continue;
        for (const auto &pref : unit->current_mind->preferences) {
            if (pref == nullptr || (pref->flags & 1) == 0)
                continue;
            const int16_t mat_type = static_cast<int16_t>(pref->mat_type);
            const int32_t mat_index = pref->mat_index;
            switch (pref->type) {
            case 0:
                if (mat_index != -1)
                    colony_prices_add_goods(demand, mat_type, mat_index, 1);
                break;
            case 1:
                demand.add(colony_prices_pet_table, pref->item_type, 1);
                break;
            case 2: {
                const colony_prices_foodst *row = colony_prices_food_row(pref->item_type);
                if (row == nullptr)
                    break;
                if (row->creature_table < 0) {
                    colony_prices_add_category(demand, row->plant_category, row->plant_table, mat_type, mat_index, 1);
                } else if (pref->item_type == item_type_cheese) {
                    if (colony_prices_is_plant(mat_type))
                        colony_prices_add_category(demand, row->plant_category, row->plant_table, mat_type, mat_index,
                                                   1);
                    else if (colony_prices_is_creature(mat_type))
                        colony_prices_add_category(demand, row->creature_category, row->creature_table, mat_type,
                                                   mat_index, 1);
                } else {
                    if (colony_prices_is_plant(mat_type))
                        colony_prices_add_category(demand, row->plant_category, row->plant_table, mat_type, mat_index,
                                                   1);
                    if (colony_prices_is_creature(mat_type))
                        colony_prices_add_category(demand, row->creature_category, row->creature_table, mat_type,
                                                   mat_index, 1);
                }
                break;
            }
            case 4:
                if (pref->item_type == -1)
                    break;
                demand.add(0, pref->item_type, 1);
                if (const int32_t sub = colony_prices_subtype_table(pref->item_type); sub >= 0 && pref->item_subtype != -1)
                    demand.add(sub, pref->item_subtype, 1);
                break;
            default:
                break;
            }
        }
    }
}

void unitst::update_colony_prices() {
    colony_price_tablesst &tables = colony_state.price_tables;
    colony_stock_tallyst stock(tables);
    colony_stock_tallyst demand(tables);
    colony_prices_tally_stock(stock);
    colony_prices_tally_demand(demand);
    for (int32_t t = colony_price_table_count - 1; t >= 0; --t) {
        std::vector<int32_t> &prices = tables.prices[static_cast<size_t>(t)];
        std::vector<unitst *> &setters = tables.setters[static_cast<size_t>(t)];
        if (setters.size() < prices.size())
            setters.resize(prices.size(), nullptr);
        for (size_t i = prices.size(); i-- > 0;) {
            const int32_t index = static_cast<int32_t>(i);
            colony_price_set(prices[i], colony_price_from_stock(stock.get(t, index), demand.get(t, index)), setters[i],
                             this);
        }
    }
}

