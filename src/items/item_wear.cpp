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
constexpr int32_t item_wear_period = 806400;
constexpr int16_t item_wear_falls_apart_above = 2;
constexpr uint32_t item_wear_flag_indestructible = 0x40000;
constexpr uint32_t item_wear_flags_gone = 0x20010;
} // namespace

bool item_try_destroy(itemst &item) {
    if (item.flags & item_wear_flag_indestructible)
        return false;
    return death_services_hooks.try_destroy ? death_services_hooks.try_destroy(item) : true;
}

bool item_apply_wear(itemst &item, bool destroy_directly) {
    item_actualst *actual = item.as_actual();
    if (actual == nullptr)
        return false;
    while (actual->wear_timer >= item_wear_period) {
        if (actual->wear > item_wear_falls_apart_above) {
            if (destroy_directly && item_try_destroy(item)) {
                item_detach_from_holders(item, item_detach_remove);
                item.remove_from_world_lists();
                item.flags |= item_wear_flags_gone;
            } else {
                int16_t x = 0, y = 0, z = 0;
                item_get_position(item, x, y, z);
                item_destroy_with_contents(item, false, x, y, z, false);
            }
            return true;
        }
        // Leaving the lists also drops the in-play and on-ground entries,
        // which the rejoin would not bring back on its own.
        const std::vector<itemst *> &in_play = *item_list(item_list_in_play);
        const bool was_in_play = std::find(in_play.begin(), in_play.end(), &item) != in_play.end();
        const std::vector<itemst *> &on_ground = *item_list(item_list_on_ground);
        const bool was_on_ground = std::find(on_ground.begin(), on_ground.end(), &item) != on_ground.end();
        item.remove_from_world_lists();
        ++actual->wear;
        actual->wear_timer -= item_wear_period;
        item.add_to_world_lists(was_in_play);
        if (was_on_ground)
            item_vector_insert_sorted(&item, *item_list(item_list_on_ground));
    }
    return false;
}
