#include "items/item.h"

#include "world/next_ids.h"

itemst::itemst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::item);
}

void itemst::recompute_total_weight() {
    // The item classes add their own weight, contents and caged units here;
    // the root has nothing of its own to weigh.
    flags |= item_flag_weight_valid;
}

int32_t itemst::get_total_weight() {
    if (!(flags & item_flag_weight_valid))
        recompute_total_weight();
    return weight.whole;
}

std::unique_ptr<item_woodst> item_wood_new() {
    return std::make_unique<item_woodst>(false);
}
