#pragma once
// A loose valuable for tests and benchmarks of what moves items by value:
// type 5, a fixed weight, and a worth that sets its value (50 a point,
// through an extra record).

#include <cstdint>
#include <memory>
#include <vector>

#include "items/item.h"

struct valuable_itemst : item_actualst {
    using item_actualst::item_actualst;
    int16_t get_type() const override { return 5; }
    void recompute_total_weight() override { flags |= item_flag_weight_valid; }
    void set_worth(int16_t worth) {
        extra_records = std::make_unique<std::vector<item_extra_recordst>>();
        extra_records->push_back({0, worth, 0, 0});
    }
};
