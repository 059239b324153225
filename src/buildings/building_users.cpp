#include "buildings/building_users.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_parts.h"
#include "core/sorted_vector.h"
#include "units/activity.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

void users_list_insert(std::vector<int32_t> &in_use, int32_t id) {
    auto at = std::lower_bound(in_use.begin(), in_use.end(), id);
    if (at == in_use.end() || *at != id)
        in_use.insert(at, id);
}

void users_list_remove(std::vector<int32_t> &in_use, int32_t id) {
    auto at = std::lower_bound(in_use.begin(), in_use.end(), id);
    if (at != in_use.end() && *at == id)
        in_use.erase(at);
}

void users_erase_at(building_users &users, size_t k) {
    users.unit_ids.erase(users.unit_ids.begin() + static_cast<std::ptrdiff_t>(k));
    if (k < users.use_kinds.size())
        users.use_kinds.erase(users.use_kinds.begin() + static_cast<std::ptrdiff_t>(k));
}

bool users_unit_holds(const unitst &unit, int32_t building_id) {
    for (int32_t kind : {38, 39})
        for (const auto &ref : unit.general_refs)
            if (ref && ref->get_type() == kind && ref->get_id() == building_id)
                return true;
    for (int32_t activity_id : unit.activities) {
        const activity_entryst *entry = world.activities.find(activity_id);
        if (entry == nullptr)
            continue;
        for (const auto &event : entry->events) {
            if (!event || (event->event_flags & 0x1))
                continue;
            for (const auto &[b, u] : event->building_users)
                if (b == building_id && u == unit.id)
                    return true;
        }
    }
    return false;
}

} // namespace

void building_add_user(std::vector<int32_t> &in_use, buildingst *building, int32_t unit_id, int16_t use_kind) {
    if (building == nullptr)
        return;
    users_list_insert(in_use, building->id);
    if (building_users *users = building->get_users()) {
        users->unit_ids.push_back(unit_id);
        users->use_kinds.push_back(use_kind);
    }
}

void building_remove_user(std::vector<int32_t> &in_use, buildingst *building, int32_t unit_id) {
    if (building == nullptr)
        return;
    building_users *users = building->get_users();
    if (users != nullptr)
        for (size_t k = users->unit_ids.size(); k-- > 0;)
            if (users->unit_ids[k] == unit_id)
                users_erase_at(*users, k);
    if (users == nullptr || users->unit_ids.empty())
        users_list_remove(in_use, building->id);
}

void buildings_in_use_prune(std::vector<int32_t> &in_use) {
    for (size_t i = in_use.size(); i-- > 0;) {
        const int32_t id = in_use[i];
        buildingst *building = nullptr;
        if (id != -1 && world.buildings && !world.buildings->all_buildings.empty())
            building = world.buildings->find(id);
        building_users *users = building ? building->get_users() : nullptr;
        if (users == nullptr) {
            in_use.erase(in_use.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        for (size_t k = users->unit_ids.size(); k-- > 0;) {
            const unitst *unit = world.units.find(users->unit_ids[k]);
            if (unit == nullptr || !users_unit_holds(*unit, id))
                users_erase_at(*users, k);
        }
        if (users->unit_ids.empty())
            in_use.erase(in_use.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool buildings_in_use_prune_due(bool adventure, int32_t tick) {
    return adventure ? tick % 7200 == 2880 : tick % 50 == 20;
}
