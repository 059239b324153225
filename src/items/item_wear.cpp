#include "items/item_wear.h"

#include <algorithm>
#include <vector>

#include "core/death_services_standin.h"
#include "core/item_destruction.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_lists.h"

namespace {
constexpr int16_t item_wear_last_level = 2; // a level owed above this destroys the item
constexpr int16_t item_wear_unset = -30000;
constexpr uint32_t item_wear_flag_indestructible = 0x40000;
constexpr uint32_t item_wear_flags_gone = 0x20010;

bool item_wear_listed_in(const itemst &item, int16_t list_id) {
    const std::vector<itemst *> &list = *item_list(list_id);
    return std::find(list.begin(), list.end(), &item) != list.end();
}
} // namespace

bool item_add_wear_time(itemst &item, int32_t amount) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr || (item.flags & item_flag_artifact))
        return false;
    actual->wear_timer =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{actual->wear_timer} + amount, 0, INT32_MAX));
    return actual->wear_timer > item_wear_period;
}

bool item_try_destroy(itemst &item) {
    if (item.flags & item_wear_flag_indestructible)
        return false;
    return death_services_hooks.try_destroy ? death_services_hooks.try_destroy(item) : true;
}

bool item_apply_wear(itemst &item, bool destroy_directly) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr)
        return false;
    while (actual->wear_timer > item_wear_period) {
        if (actual->wear > item_wear_last_level) {
            if (destroy_directly && item_try_destroy(item)) {
                item_detach_from_holders(item, item_detach_remove);
                item.remove_from_world_lists();
                item.flags |= item_wear_flags_gone;
            } else {
                int16_t x = 0, y = 0, z = 0;
                item_get_position(item, x, y, z);
                item_destroy_with_contents(item, x == item_wear_unset, x, y, z, true);
            }
            return true;
        }
        const bool listed = !(item.flags & item_flag_removed);
        // Leaving the lists also drops the in-play and on-ground entries,
        // which the rejoin would not bring back on its own.
        const bool in_play = listed && item_wear_listed_in(item, item_list_in_play);
        const bool on_ground = listed && item_wear_listed_in(item, item_list_on_ground);
        if (listed)
            item.remove_from_world_lists();
        actual->wear_timer -= item_wear_step;
        ++actual->wear;
        if (listed) {
            item.add_to_world_lists(in_play);
            if (on_ground && !item_wear_listed_in(item, item_list_on_ground))
                item_vector_insert_sorted(&item, *item_list(item_list_on_ground));
        }
    }
    return false;
}

bool item_add_wear(itemst &item, int32_t amount, bool destroy_directly) {
    return item_add_wear_time(item, amount) && item_apply_wear(item, destroy_directly);
}
