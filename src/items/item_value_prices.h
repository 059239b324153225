#pragma once
// The colony's price tables: factors over 128 by item type, definition,
// material category, inorganic, food category and creature, each entry with
// the unit who last set it.

#include <array>
#include <cstdint>
#include <vector>

struct unitst;

inline constexpr int32_t colony_price_table_count = 32;
inline constexpr int32_t colony_price_unchanged = 128;
inline constexpr int32_t colony_price_item_type_entries = 112;

struct colony_price_tablesst {
    std::array<std::vector<int32_t>, colony_price_table_count> prices;
    std::array<std::vector<unitst *>, colony_price_table_count> setters; // borrowed; null none

    // The factor of an entry; 128 for an entry the table does not have.
    int32_t factor(int32_t table, int32_t index) const;
};

// Every factor back to 128 and every setter to none; the item type table
// gets its 112 entries.
void colony_prices_reset(colony_price_tablesst &tables);
// Every setter entry naming the unit becomes none (the unit left or died).
void colony_prices_forget_unit(colony_price_tablesst &tables, const unitst *unit);
