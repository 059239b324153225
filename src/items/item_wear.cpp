#include "items/item_wear.h"

#include <algorithm>

#include "core/item_destruction.h"
#include "items/item.h"
#include "items/item_containment.h"

namespace {
constexpr int16_t item_wear_last_level = 2; // a level owed above this destroys the item
constexpr int16_t item_wear_unset = -30000;
} // namespace

bool item_add_wear_time(itemst &item, int32_t amount) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || (item.flags & item_flag_artifact))
        return false;
    actual->wear_timer =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{actual->wear_timer} + amount, 0, INT32_MAX));
    return actual->wear_timer > item_wear_period;
}

bool item_apply_wear(itemst &item, bool destroy_directly) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr)
        return false;
    // Stand-in: with destroy_directly, itemst::try_destroy of the item code
    // (freeing the item from every record that uses it, then dropping it from
    // the lists) replaces the drop below once it exists; until then both
    // paths fall apart where the item lies.
    (void)destroy_directly;
    while (actual->wear_timer > item_wear_period) {
        if (actual->wear > item_wear_last_level) {
            int16_t x = 0, y = 0, z = 0;
            item_get_position(item, x, y, z);
            item_destroy_with_contents(item, x == item_wear_unset, x, y, z, true);
            return true;
        }
        const bool listed = !(item.flags & item_flag_removed);
        if (listed)
            item.remove_from_world_lists();
        actual->wear_timer -= item_wear_step;
        ++actual->wear;
        if (listed)
            item.add_to_world_lists(true);
    }
    return false;
}

bool item_add_wear(itemst &item, int32_t amount, bool destroy_directly) {
    return item_add_wear_time(item, amount) && item_apply_wear(item, destroy_directly);
}
