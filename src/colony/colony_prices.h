#pragma once
// The colony's prices follow its stock and its citizens' liking: a tally of
// both in the shape of the price tables, the factor a stock and demand give,
// and the setter rule that lets a higher office keep its prices.
// unitst::update_colony_prices (units/unit.h) runs the whole update.

#include <array>
#include <cstdint>
#include <vector>

#include "items/item_value_prices.h"

struct itemst;
struct unitst;

// One count per entry of each price table, sized to the tables when made.
struct colony_stock_tallyst {
    std::array<std::vector<int32_t>, colony_price_table_count> counts;

    explicit colony_stock_tallyst(const colony_price_tablesst &tables);
    // Adds to an entry the tables have; an entry they lack is ignored.
    void add(int32_t table, int32_t index, int32_t amount);
    int32_t get(int32_t table, int32_t index) const;
};

// The factor (over 128) a stock and a demand give: 512 for nothing held, down
// to 64 for plenty.
int32_t colony_price_from_stock(int32_t stock, int32_t demand);

// Sets one factor and its setter. A unit of lower precedence number than the
// entry's setter may only push the factor further from 128 and leaves the
// setter; true when the entry became the unit's.
bool colony_price_set(int32_t &factor, int32_t new_factor, unitst *&setter, unitst *unit);

// The stock and demand tallies of the colony as they stand.
void colony_prices_tally_stock(colony_stock_tallyst &stock);
void colony_prices_tally_demand(colony_stock_tallyst &demand);
