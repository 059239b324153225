#include "items/item_web.h"

#include "items/item_factory.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"

itemst *item_make_web(int16_t mat_type, int32_t mat_index, bool thick, int16_t x, int16_t y, int16_t z) {
    itemst *item = item_new_by_type(item_type_thread, -1, mat_type, mat_index, -1, false);
    if (item == nullptr)
        return nullptr;
    auto &thread = static_cast<item_threadst &>(*item);
    thread.web_thick = thick ? 1 : 0;
    item->flags |= item_flag_bit9;
    item->add_to_world_lists(true);
    move_to_position(*item, x, y, z);
    return item;
}
