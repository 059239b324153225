#include "items/item.h"

#include "core/compressed_file.h"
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

// Stand-in: the base save form of an item holds the fields the root record
// has so far; the item save code replaces both with the full base form.
bool itemst::write_save(compressed_filest &file) const {
    return file.write_int16(x) && file.write_int16(y) && file.write_int16(z) && file.write_value(flags) &&
           file.write_value(flags2) && file.write_int32(age) && file.write_int32(id);
}

bool itemst::read_save(compressed_filest &file, int32_t) {
    return file.read_int16(x) && file.read_int16(y) && file.read_int16(z) && file.read_value(flags) &&
           file.read_value(flags2) && file.read_int32(age) && file.read_int32(id);
}

void item_actualst::split_stack_into(item_actualst &target, int32_t amount) {
    // Never more than the stack holds, never a negative amount.
    if (amount < 0)
        amount = 0;
    if (amount > stack_size)
        amount = stack_size;
    stack_size -= amount;
    target.stack_size = amount;
}
