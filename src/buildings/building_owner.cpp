#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_storage.h"
#include "buildings/room_standins.h"
#include "colony/squad.h"
#include "core/social_services_standin.h"
#include "history/abstract_building.h"
#include "map/tile_lookups.h"
#include "platform/dinit_options.h"
#include "units/personality.h"
#include "units/unit.h"
#include "world/general_ref_text_lookups.h"
#include "world/occupation.h"
#include "world/world.h"

namespace {

constexpr int16_t owner_bed_barracks = 0x1;
constexpr int16_t owner_bed_dormitory = 0x2;
constexpr int32_t owner_tiles_per_region_tile = 48;

void owner_give_loss_thought(unitst &unit) {
    emotion_paramsst params;
    emotion_params_init(params);
    params.kind = building_owner_lost_emotion;
    params.strength = building_owner_lost_strength;
    params.subject_id = -1;
    unit_add_emotion(unit, params);
}

unitst *owner_spouse_of(const unitst &unit) {
    return world.units.find(unit.relation_ids[1]);
}

void owner_add_owned(unitst &unit, buildingst &building, bool claimed) {
    if (std::find(unit.owned_buildings.begin(), unit.owned_buildings.end(), &building) == unit.owned_buildings.end())
        unit.owned_buildings.push_back(&building);
    if (claimed)
        unit.set_counter(building_owner_claim_counter, building_owner_claim_ticks);
}

// The owner (and a sharing spouse) forget the building; the building keeps no owner.
void owner_drop(buildingst &building, bool announce) {
    unitst *owner = building.owner;
    if (owner != nullptr) {
        unit_remove_owned_building(*owner, building);
        if (announce)
            owner_give_loss_thought(*owner);
        if (building.is_shared_with_partner())
            if (unitst *spouse = owner_spouse_of(*owner)) {
                unit_remove_owned_building(*spouse, building);
                if (announce)
                    owner_give_loss_thought(*spouse);
            }
    }
    building.owner = nullptr;
    building.owner_id = -1;
}

int16_t *owner_bed_flags(buildingst &building) {
    auto *bed = dynamic_cast<building_bedst *>(&building);
    return bed ? &bed->specific_flags : nullptr;
}

// The tavern the bed serves, or null.
abstract_building_inn_tavernst *owner_served_tavern(const buildingst &building) {
    world_sitest *site = general_ref_find_site(building.site_id);
    if (site == nullptr)
        return nullptr;
    abstract_buildingst *location = general_ref_find_structure(*site, building.location_id);
    if (location == nullptr || location->get_type() != abstract_building_inn_tavern)
        return nullptr;
    return static_cast<abstract_building_inn_tavernst *>(location);
}

void owner_world_position(const buildingst &building, int32_t &x, int32_t &y, int32_t &z) {
    x = loaded_map.map_origin[0] * owner_tiles_per_region_tile + building.centre_x;
    y = loaded_map.map_origin[1] * owner_tiles_per_region_tile + building.centre_y;
    z = loaded_map.map_origin[2] + building.z;
}

} // namespace

void buildingst::set_owner(unitst *unit, bool claimed, bool announce) {
    if (!can_have_owner())
        return;
    if (!claimed && unit != nullptr)
        colony_remove_room_group(colony_room_group_of(*this));
    if (owner != nullptr)
        owner_drop(*this, announce);
    owner = unit;
    owner_id = unit ? unit->id : -1;
    for (size_t i = colony_rooms.parties.size(); i-- > 0;)
        if (colony_rooms.parties[i].building == this)
            colony_remove_party(static_cast<int32_t>(i));
    if (unit != nullptr && is_burial_furniture()) {
        // One coffin per unit: the earlier one goes back to nobody.
        for (buildingst *other : unit->owned_buildings)
            if (other != nullptr && other != this && other->get_type() == get_type()) {
                other->set_owner(nullptr, false, false);
                break;
            }
    }
    clear_burial_flags(*this);
    if (unit == nullptr)
        return;
    owner_add_owned(*unit, *this, claimed);
    if (is_shared_with_partner())
        if (unitst *spouse = owner_spouse_of(*unit))
            owner_add_owned(*spouse, *this, claimed);
}

void buildingst::release_assignment() {
    if (auto *tavern = owner_served_tavern(*this)) {
        auto room = std::make_unique<abstract_building_roomst>();
        room->id = tavern->next_room_id++;
        owner_world_position(*this, room->x, room->y, room->z);
        auto &rooms = tavern->rooms;
        auto at = std::lower_bound(rooms.begin(), rooms.end(), room->id,
                                   [](const auto &r, int32_t id) { return r->id < id; });
        rooms.insert(at, std::move(room));
    }
    int16_t *bed_flags = owner_bed_flags(*this);
    if (bed_flags != nullptr && (*bed_flags & owner_bed_barracks))
        for (const auto &squad : world.squads)
            if (squad)
                std::erase_if(squad->rooms, [this](const auto &r) { return r && r->building_id == id; });
    owner_drop(*this, false);
    if (bed_flags != nullptr)
        *bed_flags &= static_cast<int16_t>(~(owner_bed_barracks | owner_bed_dormitory));
    if (colony_rooms.room_assignment)
        colony_remove_room_group(colony_room_group_of(*this));
}

void check_owner_record(buildingst &building) {
    abstract_building_inn_tavernst *tavern = owner_served_tavern(building);
    if (tavern == nullptr)
        return;
    int32_t x = 0, y = 0, z = 0;
    owner_world_position(building, x, y, z);
    auto &rooms = tavern->rooms;
    auto it = std::find_if(rooms.begin(), rooms.end(),
                           [&](const auto &r) { return r && r->x == x && r->y == y && r->z == z; });
    if (it == rooms.end())
        return;
    const int32_t room_id = (*it)->id;
    rooms.erase(it);
    if (room_id == -1)
        return;
    bool rented = false;
    for (occupationst *occupation : tavern->occupations) {
        if (occupation == nullptr)
            continue;
        rented |= std::erase_if(occupation->services, [room_id](const auto &s) {
                      return s && s->kind == occupation_service_kind_room && s->room_id == room_id;
                  }) > 0;
    }
    if (rented)
        owner_drop(building, false);
}

void clear_burial_flags(buildingst &building) {
    if (auto *coffin = dynamic_cast<building_coffinst *>(&building))
        coffin->burial_flags &= static_cast<int16_t>(~0x7);
}

void reset_burial_flags(buildingst &building) {
    auto *coffin = dynamic_cast<building_coffinst *>(&building);
    if (coffin == nullptr)
        return;
    coffin->burial_flags &= static_cast<int16_t>(~0x7);
    const int32_t bit = DINIT_LIMIT_FLAG_COFFIN_NO_PETS_DEFAULT;
    if (dinit_options.limit_flags[bit / 8] & (1u << (bit % 8)))
        coffin->burial_flags |= 0x2; // no pets
}

// ---------------------------------------------------------------- squads

building_squad_use *buildingst::set_squad_use(int32_t squad_id, int32_t use_flags) {
    std::vector<building_squad_use> *list = get_squad_use_list();
    if (list == nullptr)
        return nullptr;
    auto it = std::lower_bound(list->begin(), list->end(), squad_id,
                               [](const building_squad_use &u, int32_t id) { return u.squad_id < id; });
    if (it != list->end() && it->squad_id == squad_id) {
        it->use_flags = use_flags;
        return &*it;
    }
    if (use_flags == 0)
        return nullptr;
    return &*list->insert(it, building_squad_use{squad_id, use_flags});
}

namespace {

// Whether the building's own squad-use list lets the squad use it.
bool owner_squad_entry_passes(buildingst &building, int32_t squad_id, int32_t use) {
    const std::vector<building_squad_use> *list = building.get_squad_use_list();
    if (list == nullptr)
        return false;
    auto it = std::lower_bound(list->begin(), list->end(), squad_id,
                               [](const building_squad_use &u, int32_t id) { return u.squad_id < id; });
    if (it == list->end() || it->squad_id != squad_id)
        return false;
    int32_t mask = use;
    if (mask == 0) {
        const int32_t type = building.get_type();
        mask = type == building_type::bed ? 1 : type == building_type::weapon_rack ? 6 : 4;
    }
    return (it->use_flags & mask) != 0;
}

} // namespace

bool buildingst::squad_may_use(int32_t squad_id, int32_t use) {
    if (owner_squad_entry_passes(*this, squad_id, use))
        return true;
    for (size_t i = parents.size(); i-- > 0;)
        if (parents[i] != nullptr && owner_squad_entry_passes(*parents[i], squad_id, use))
            return true;
    return false;
}
