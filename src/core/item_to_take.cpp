#include "core/item_to_take.h"

#include <algorithm>

#include "core/random.h"
#include "core/text_context.h"
#include "items/item.h"
#include "map/tile_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "units/unit.h"
#include "world/world.h"

item_to_take_servicesst item_to_take_services;

namespace {

constexpr int16_t item_to_take_master_thief = 100, item_to_take_thief = 101;
constexpr uint32_t item_to_take_excluded_flags = 0x2 | 0x10 | 0x20 | 0x400 | 0x800 | 0x400000;
constexpr uint32_t item_to_take_in_inventory = 0x8;
constexpr uint32_t item_to_take_subterranean = 0x8000;

// Drinks, powders and other liquids.
bool item_to_take_is_liquid_or_powder(const itemst &item) {
    const int16_t type = item.get_type();
    return type == 68 || type == 69 || type == 72;
}

} // namespace

itemst *unit_choose_item_to_take(int16_t x, int16_t y, int16_t z, unitst &unit) {
    const item_to_take_servicesst &services = item_to_take_services;
    const int32_t limit = std::max<int32_t>(30, unit.body_measures[0] / 20);
    const bool thief = unit.profession == item_to_take_master_thief || unit.profession == item_to_take_thief;
    const auto race = static_cast<int16_t>(unit.race);
    auto has = [&](int32_t flag) { return caste_has_flag(world.raws.creatures, race, unit.caste, flag); };
    const bool has_target = services.unit_has_target != nullptr && services.unit_has_target(unit);

    std::vector<itemst *> best;
    int32_t best_value = -1;
    for (int32_t category = 0; category < 6; ++category) {
        if (category == 0 && !has(caste_flag_curious_beast_eater))
            continue;
        if (category == 1 && !has(caste_flag_curious_beast_guzzler))
            continue;
        if (category >= 2 && !has(caste_flag_curious_beast_item) && !thief)
            break;
        for (itemst *item : services.category_lists[static_cast<size_t>(category)]) {
            if (item == nullptr || (item->flags & item_to_take_excluded_flags))
                continue;
            if (category != 1 && item_to_take_is_liquid_or_powder(*item))
                continue;
            if ((item->flags & item_to_take_in_inventory) &&
                (services.in_loose_container == nullptr || !services.in_loose_container(*item)))
                continue;
            // Stand-in: the position follows the item's holders once items keep them.
            const int16_t ix = item->x, iy = item->y, iz = item->z;
            if (iz == -30000)
                continue;
            if (services.can_reach_square != nullptr && !services.can_reach_square(unit, ix, iy, iz))
                continue;
            if (thief && services.item_civilisation != nullptr && services.item_civilisation(*item) == unit.civ_id)
                continue;
            if (!thief && !has_target && (get_tile_designation(ix, iy, iz) & item_to_take_subterranean))
                continue;
            if (item->get_total_weight() > limit)
                continue;
            if (x != -30000 && (ix != x || iy != y || iz != z))
                continue;
            const int32_t value = services.item_value != nullptr ? services.item_value(*item) : 0;
            if (value > best_value) {
                best_value = value;
                best.assign(1, item);
            } else if (value == best_value) {
                best.push_back(item);
            }
        }
    }
    if (best.empty())
        return nullptr;
    if (best.size() == 1)
        return best[0];
    return best[random_below(static_cast<uint32_t>(best.size()))];
}
