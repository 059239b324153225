#include "buildings/building_storage.h"

#include <algorithm>
#include <cstdlib>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/room_standins.h"
#include "items/defs/itemdef_classes.h"
#include "items/item.h"
#include "items/item_capacity.h"
#include "items/item_containment.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

constexpr int16_t storage_job_bring_to_shop = 14;
constexpr int16_t storage_job_eat = 15;
constexpr int16_t storage_job_drink = 17;
constexpr int16_t storage_job_sleep = 21;
constexpr int16_t storage_job_store_in_hospital = 39;
constexpr int16_t storage_job_store_in_location = 40;
constexpr int16_t storage_job_store_weapon = 42;
constexpr int16_t storage_job_store_armor = 43;
constexpr int16_t storage_job_rest = 52;
constexpr int16_t storage_job_first_mood = 55;
constexpr int16_t storage_job_last_mood = 67;

constexpr int32_t storage_ref_contains_item = 10;
constexpr int32_t storage_ref_item_owner = 16;
constexpr int32_t storage_ref_zone_assigned = 31;
constexpr int32_t storage_ref_building_destination = 40;

constexpr int16_t storage_profession_child = 103;
constexpr int16_t storage_profession_baby = 104;

constexpr int16_t storage_tool_use_contain_writing = 20;
constexpr int32_t storage_rack_slots = 5;

// Item flags that keep an item from counting as held for a unit.
constexpr uint32_t storage_holds_excluded = 0x2e80c3au;
constexpr uint32_t storage_item_for_sale = 0x20u;
constexpr uint32_t storage_item_hospital_counted = 0x2000000u;
constexpr uint32_t storage_item_location_counted2 = 0x8u;

bool storage_material_flag(const itemst &item, int32_t flag) {
    const materialst *material = world.get_material(item.get_material_type(), item.get_material_index());
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

// Stand-in: the item classes' rack, stand and cast-powder answers replace
// these three.
bool storage_is_rack_storable(const itemst &item) {
    const int16_t t = item.get_type();
    return t == item_type_weapon || t == item_type_siegeammo || t == item_type_trapcomp;
}
bool storage_is_stand_storable(const itemst &item) {
    return armor_stand_category_of(item.get_type()) != -1 && item.get_armor_level() > 0;
}
bool storage_is_cast_powder(const itemst &item) {
    return item.get_type() == item_type_powder_misc;
}

// Stand-in: itemst::adjusted_value of the trade code (buyer -1, flag 0)
// replaces it; the plain item value until then.
int32_t storage_adjusted_value(const itemst &item) {
    return item_value(item);
}

// Stand-in: item_holds_content of the item code replaces it; any contained
// item counts as content.
bool storage_item_holds_content(const itemst &item) {
    return (item.flags & item_flag_container) != 0 &&
           item.find_general_ref_target(storage_ref_contains_item) != nullptr;
}

bool storage_is_complete(const buildingst &b) {
    return b.get_build_stage() == b.get_max_build_stage();
}
bool storage_usable(const buildingst &b) {
    return !b.is_disabled() && b.get_build_stage() >= b.get_max_build_stage();
}

const building_actualst *storage_actual(const buildingst &b) {
    return dynamic_cast<const building_actualst *>(&b);
}

// The building named by the job's first building-destination reference.
buildingst *storage_job_destination(const jobst &job) {
    for (const auto &ref : job.general_refs)
        if (ref && ref->get_type() == storage_ref_building_destination)
            return ref->get_building();
    return nullptr;
}

template <class F> void storage_for_each_world_job(F f) {
    for (const job_list_linkst *node = world.job_list.next; node != nullptr; node = node->next)
        if (node->item)
            f(*node->item);
}

bool storage_passes_owner_test(const buildingst &b, const itemst &item) {
    int32_t deciding = -1;
    return b.access_for_unit(item.find_general_ref_unit(storage_ref_item_owner), deciding) != 0;
}

bool storage_box_refuses_type(int16_t t) {
    switch (t) {
    case item_type_boulder:
    case item_type_wood:
    case item_type_door:
    case item_type_floodgate:
    case item_type_bed:
    case item_type_chair:
    case item_type_window:
    case item_type_cage:
    case item_type_barrel:
    case item_type_table:
    case item_type_coffin:
    case item_type_statue:
    case item_type_weapon:
    case item_type_armor:
    case item_type_shoes:
    case item_type_shield:
    case item_type_helm:
    case item_type_gloves:
    case item_type_box:
    case item_type_bin:
    case item_type_armorstand:
    case item_type_weaponrack:
    case item_type_cabinet:
    case item_type_vermin:
    case item_type_pet:
    case item_type_pants:
    case item_type_siegeammo:
    case item_type_trapcomp:
    case item_type_drink:
    case item_type_powder_misc:
    case item_type_liquid_misc:
    case item_type_glob:
    case item_type_hatch_cover:
    case item_type_grate:
    case item_type_quern:
    case item_type_millstone:
    case item_type_traction_bench:
    case item_type_slab:
    case item_type_branch:
        return true;
    default:
        return false;
    }
}

bool storage_box_accepts(const itemst &item) {
    if (item.get_type() == item_type_box)
        return storage_material_flag(item, material_flag_thread_plant) ||
               storage_material_flag(item, material_flag_leather) || storage_material_flag(item, material_flag_silk) ||
               storage_material_flag(item, material_flag_yarn);
    return !storage_box_refuses_type(item.get_type());
}

bool storage_is_child(const unitst &u) {
    return u.profession == storage_profession_child || u.profession == storage_profession_baby;
}

int16_t storage_bed_flags(const buildingst &b) {
    const auto *bed = dynamic_cast<const building_bedst *>(&b);
    return bed ? bed->specific_flags : 0;
}

// A bed that is a room and marked as a dormitory.
bool storage_is_dormitory_room(const buildingst &b) {
    return b.get_type() == building_type::bed && b.is_room && (storage_bed_flags(b) & 2) != 0;
}

} // namespace

int32_t armor_stand_category_of(int16_t item_type) {
    switch (item_type) {
    case item_type_armor:
        return 0;
    case item_type_helm:
        return 1;
    case item_type_shoes:
        return 2;
    case item_type_gloves:
        return 3;
    case item_type_pants:
        return 4;
    case item_type_shield:
        return 5;
    default:
        return -1;
    }
}

// ---------------------------------------------------------------- contents and jobs

building_contained_item &building_actualst::add_contained_item(itemst &item) {
    item.add_general_ref(building_general_ref_holder, id);
    contained_items.push_back(building_contained_item{&item, building_use_held});
    if (item.flags & item_flag_on_ground)
        remove_from_map_tile(item, false, false);
    item.x = static_cast<int16_t>(centre_x);
    item.y = static_cast<int16_t>(centre_y);
    item.z = static_cast<int16_t>(z);
    return contained_items.back();
}

void building_actualst::add_job(jobst &job, bool at_front) {
    if (auto ref = general_ref_create_by_type(building_general_ref_holder)) {
        ref->set_id(id);
        job.general_refs.push_back(std::move(ref));
    }
    if (at_front && !jobs.empty())
        jobs.insert(jobs.begin(), &job);
    else
        jobs.push_back(&job);
}

void building_actualst::delete_job_at(size_t index) {
    if (index < jobs.size())
        building_delete_job(*this, jobs[index]);
}

building_contained_item *building_actualst::find_contained_entry(const itemst &item) {
    for (size_t i = contained_items.size(); i-- > 0;)
        if (contained_items[i].item == &item)
            return &contained_items[i];
    return nullptr;
}

itemst *building_actualst::find_part_at(int32_t x, int32_t y) const {
    for (const auto &c : contained_items)
        if (c.item && c.use_code == building_use_built_in && c.item->x == x && c.item->y == y && c.item->z == z)
            return c.item;
    return nullptr;
}

bool building_actualst::has_destroy_job() const {
    for (size_t i = jobs.size(); i-- > 0;)
        if (jobs[i] && jobs[i]->job_type == job_type_destroy_building)
            return true;
    return false;
}

bool building_actualst::first_job_is_mood() const {
    if (jobs.empty() || jobs.front() == nullptr)
        return false;
    const int16_t t = jobs.front()->job_type;
    return t >= storage_job_first_mood && t <= storage_job_last_mood;
}

bool building_actualst::user_has_use_kind_6(int32_t unit_id) {
    const building_users *users = get_users();
    if (users == nullptr)
        return false;
    const size_t n = std::min(users->unit_ids.size(), users->use_kinds.size());
    for (size_t i = n; i-- > 0;)
        if (users->unit_ids[i] == unit_id && users->use_kinds[i] == 6)
            return true;
    return false;
}

// ---------------------------------------------------------------- storage

int32_t buildingst::get_free_capacity(bool count_pending) const {
    const int32_t type = get_type();
    if (type != building_type::box && type != building_type::cabinet && type != building_type::bookcase)
        return 0;
    const building_actualst *self = storage_actual(*this);
    if (self == nullptr || is_disabled() || !storage_is_complete(*this))
        return 0;
    int64_t free = 0;
    for (const auto &c : self->contained_items)
        if (c.use_code == building_use_built_in) {
            if (c.item)
                free = item_container_capacity(*c.item);
            break;
        }
    if (count_pending)
        storage_for_each_world_job([&](const jobst &job) {
            if (job.job_type != storage_job_store_in_hospital && job.job_type != storage_job_store_in_location)
                return;
            if (storage_job_destination(job) != this)
                return;
            for (const auto &link : job.items)
                if (link && link->item)
                    free -= link->item->get_volume();
        });
    for (const auto &c : self->contained_items)
        if (c.item && c.use_code != building_use_built_in)
            free -= c.item->get_volume();
    return free < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(free, INT32_MAX));
}

int32_t building_actualst::weapon_rack_free_slots(int32_t needed, bool count_pending) const {
    int64_t free = 0;
    if (!is_disabled() && storage_is_complete(*this)) {
        free = storage_rack_slots;
        if (count_pending)
            for (const jobst *job : jobs)
                if (job && job->job_type == storage_job_store_weapon)
                    for (const auto &link : job->items)
                        if (link && link->item)
                            free -= link->item->get_rack_units();
        for (const auto &c : contained_items)
            if (c.item && c.use_code != building_use_built_in)
                free -= c.item->get_rack_units();
        if (free < 0)
            free = 0;
    }
    if (needed == 0)
        return static_cast<int32_t>(free);
    return free >= needed ? 1 : 0;
}

bool building_actualst::armor_stand_category_free(int32_t category, bool count_pending) const {
    if (category < 0 || category > 5 || is_disabled() || !storage_is_complete(*this))
        return false;
    if (count_pending)
        for (const jobst *job : jobs)
            if (job && job->job_type == storage_job_store_armor)
                for (const auto &link : job->items)
                    if (link && link->item && armor_stand_category_of(link->item->get_type()) == category)
                        return false;
    for (const auto &c : contained_items)
        if (c.item && c.use_code != building_use_built_in && armor_stand_category_of(c.item->get_type()) == category)
            return false;
    return true;
}

bool buildingst::can_store_item(const itemst &item, bool count_pending) const {
    const building_actualst *self = storage_actual(*this);
    if (self == nullptr || !storage_usable(*this))
        return false;
    const int32_t type = get_type();
    const bool owned = is_owned_or_in_owned_room();
    switch (type) {
    case building_type::bookcase:
        if ((owned || is_room) && !storage_passes_owner_test(*this, item))
            return false;
        if (!(item.get_type() == item_type_tool && item.has_tool_use(storage_tool_use_contain_writing)) &&
            item.get_type() != item_type_book)
            return false;
        return get_free_capacity(count_pending) >= item.get_volume();
    case building_type::box:
        if ((owned || is_room) && !storage_passes_owner_test(*this, item))
            return false;
        if (!storage_box_accepts(item))
            return false;
        return get_free_capacity(count_pending) >= item.get_volume();
    case building_type::cabinet:
        if ((owned || is_room) && !storage_passes_owner_test(*this, item))
            return false;
        if (!item.is_clothing())
            return false;
        return get_free_capacity(count_pending) >= item.get_volume();
    case building_type::weapon_rack:
        if (owned && !storage_passes_owner_test(*this, item))
            return false;
        if (!storage_is_rack_storable(item))
            return false;
        return self->weapon_rack_free_slots(item.get_rack_units(), count_pending) != 0;
    case building_type::armor_stand:
        if (owned && !storage_passes_owner_test(*this, item))
            return false;
        if (!storage_is_stand_storable(item))
            return false;
        return self->armor_stand_category_free(armor_stand_category_of(item.get_type()), count_pending);
    default:
        return false;
    }
}

// ---------------------------------------------------------------- access and choice

bool buildingst::is_owned_or_in_owned_room() const {
    if (owner_id != -1)
        return true;
    return std::any_of(parents.begin(), parents.end(), [](const buildingst *p) { return p && p->owner_id != -1; });
}

bool buildingst::in_room_of_type(int32_t type) const {
    if (is_room)
        return get_type() == type;
    return std::any_of(parents.begin(), parents.end(),
                       [type](const buildingst *p) { return p && p->get_type() == type; });
}

int32_t buildingst::access_for_unit(const unitst *unit, int32_t &deciding_type) const {
    if (unit == nullptr) {
        deciding_type = -1;
        return 0;
    }
    if (game_mode == 1) {
        deciding_type = get_type();
        const building_actualst *self = storage_actual(*this);
        if (!has_contents() || self == nullptr || self->contained_items.empty())
            return 1;
        const building_civzonest *home = nullptr;
        for (const auto &ref : unit->general_refs) {
            if (!ref || ref->get_type() != storage_ref_zone_assigned)
                continue;
            const auto *zone = dynamic_cast<const building_civzonest *>(ref->get_building());
            if (zone != nullptr && zone->zone_type == 0) {
                home = zone;
                break;
            }
        }
        const itemst *first = self->contained_items.front().item;
        if (home == nullptr || first == nullptr || !first->has_general_ref(storage_ref_zone_assigned))
            return 1;
        return first->has_general_ref_to(storage_ref_zone_assigned, home->id) ? 2 : 0;
    }
    if (owner == unit) {
        deciding_type = get_type();
        return 2;
    }
    if (owner != nullptr && is_shared_with_partner() && owner->id == unit->relation_ids[1]) {
        deciding_type = get_type();
        return 2;
    }
    if (owner != nullptr || (is_room && colony_room_group_of(*this) != -1)) {
        deciding_type = get_type();
        return 0;
    }
    for (size_t i = parents.size(); i-- > 0;) {
        if (parents[i] == nullptr)
            continue;
        const int32_t a = parents[i]->access_for_unit(unit, deciding_type);
        if (a == 0 || a == 2)
            return a;
    }
    // Furniture inside rooms keeps the type the last room wrote.
    if (is_room)
        deciding_type = get_type();
    else if (parents.empty())
        deciding_type = -1;
    return 1;
}

int32_t buildingst::holds_item_for_unit(const itemst &item, const unitst *unit) const {
    if ((item.flags & storage_holds_excluded) != 0 || (item.flags2 & storage_item_location_counted2) != 0)
        return 0;
    int32_t deciding = -1;
    if (item.has_general_ref_to(building_general_ref_holder, id))
        return access_for_unit(unit, deciding) != 0 ? 2 : 0;
    if ((item.flags & item_flag_on_ground) && building_extents_at(this, item.x, item.y, item.z) != 0 &&
        access_for_unit(unit, deciding) == 2)
        return 1;
    return 0;
}

int32_t buildingst::score_for_unit(const unitst *unit, int32_t job_type) const {
    const bool sleeping = job_type == storage_job_sleep || job_type == storage_job_rest;
    int32_t deciding = -1;
    int32_t a = access_for_unit(unit, deciding);
    if (sleeping && unit != nullptr && unit->profession == storage_profession_child && a == 0) {
        int32_t mother_type = -1, father_type = -1;
        const int32_t mother = access_for_unit(world.units.find(unit->relation_ids[2]), mother_type);
        const int32_t father = access_for_unit(world.units.find(unit->relation_ids[3]), father_type);
        if (mother > 0) {
            a = mother;
            deciding = mother_type;
        }
        if (father > a) {
            a = father;
            deciding = father_type;
        }
    }
    if (a == 0)
        return 0;
    const bool assigning = colony_rooms.room_assignment != 0;
    if (a == 2) {
        if (deciding == building_type::coffin)
            return 0;
        const building_actualst *self = storage_actual(*this);
        const itemst *first =
            self != nullptr && !self->contained_items.empty() ? self->contained_items.front().item : nullptr;
        const int32_t p = first != nullptr && unit != nullptr ? unit_preference_value_of_item(*unit, *first) : 0;
        const int32_t s = p <= 0 ? 4 : p / 100 + 5;
        switch (job_type) {
        case storage_job_eat:
            if (get_type() == building_type::table) {
                int32_t v = s;
                if (self != nullptr && self->contained_items.size() == 1)
                    v += 10;
                if (!is_room)
                    v -= 5;
                return v + 5;
            }
            if (get_type() == building_type::chair) {
                int32_t v = s;
                if (deciding == building_type::table)
                    v += 100;
                else if (deciding == building_type::chair)
                    v += 50;
                int32_t best = 0;
                bool found = false;
                for (buildingst *table : world.buildings->lists[building_list::tables]) {
                    if (table == nullptr || table->z != z || !storage_is_complete(*table) || table->is_disabled())
                        continue;
                    if (std::abs(int64_t{table->centre_x} - x1) + std::abs(int64_t{table->centre_y} - y1) > 1)
                        continue;
                    const int32_t t = table->score_for_unit(unit, storage_job_eat);
                    if (!found || t > best) {
                        best = t;
                        found = true;
                    }
                }
                return v + best;
            }
            return 0;
        case storage_job_drink:
            return s;
        case storage_job_sleep:
        case storage_job_rest:
            return s + (is_room ? 1 : 0);
        default:
            return 0;
        }
    }
    if (sleeping && assigning && a == 1) {
        if (get_type() != building_type::bed)
            return 0;
        if (is_room) {
            if ((storage_bed_flags(*this) & 2) == 0)
                return 0;
        } else if (std::none_of(parents.begin(), parents.end(),
                                [](const buildingst *p) { return p && storage_is_dormitory_room(*p); })) {
            return 0;
        }
    }
    if (!is_room)
        return 1;
    if (job_type == storage_job_sleep && !assigning && owner == nullptr && get_type() == building_type::bed &&
        (storage_bed_flags(*this) & 3) == 0)
        return 3;
    return 2;
}

bool buildingst::is_used_by_stranger(const unitst *unit) const {
    const building_users *users = const_cast<buildingst *>(this)->get_users();
    if (users == nullptr || users->unit_ids.empty()) {
        const int32_t occupancy =
            get_tile_occupancy(static_cast<int16_t>(centre_x), static_cast<int16_t>(centre_y), static_cast<int16_t>(z));
        if ((occupancy & 0x18) == 0)
            return false;
    }
    for (const unitst *other : world.active_units) {
        if (other == nullptr || other == unit || (other->flags1 & (0x2u | 0x2000000u)) != 0)
            continue;
        const bool at_centre = other->pos_x == centre_x && other->pos_y == centre_y && other->pos_z == z;
        const bool resting_here =
            other->job != nullptr &&
            (other->job->job_type == storage_job_sleep || other->job->job_type == storage_job_rest) &&
            other->job->pos.x == centre_x && other->job->pos.y == centre_y && other->job->pos.z == z;
        if (!((other->flags1 & 0x8000u) && at_centre) && !resting_here)
            continue;
        if (unit == nullptr)
            continue;
        if (other->id == unit->relation_ids[1])
            return false;
        if (storage_is_child(*unit) && (other->id == unit->relation_ids[2] || other->id == unit->relation_ids[3]))
            return false;
        if (storage_is_child(*other) && (other->relation_ids[2] == unit->id || other->relation_ids[3] == unit->id))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- shops

int32_t building_actualst::shop_stock_value() const {
    int64_t v = 200;
    for (const auto &c : contained_items)
        if (c.item && c.use_code == building_use_held && (c.item->flags & storage_item_for_sale))
            v += storage_adjusted_value(*c.item);
    for (const jobst *job : jobs)
        if (job && job->job_type == storage_job_bring_to_shop)
            for (const auto &link : job->items)
                if (link && link->item && link->role == 2)
                    v += storage_adjusted_value(*link->item);
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

void building_actualst::reset_shop() {
    if (auto *shop = dynamic_cast<building_shopst *>(this)) {
        shop->shop_flags |= 1;
        shop->owner_unit = nullptr;
        shop->shop_type = 0;
    }
    for (const auto &c : contained_items)
        if (c.item && c.use_code == building_use_held)
            c.item->flags &= ~storage_item_for_sale;
    for (size_t i = jobs.size(); i-- > 0;)
        if (i < jobs.size() && jobs[i] && jobs[i]->job_type == storage_job_bring_to_shop)
            delete_job_at(i);
}

// ---------------------------------------------------------------- tallies

namespace {

// Adds the item to the seven supply counts; false when it is no supply.
bool storage_count_supply(int32_t *counts, itemst &item) {
    switch (item.get_type()) {
    case item_type_splint:
        counts[0] += 1;
        return true;
    case item_type_thread:
        counts[1] += item.get_total_amount();
        return true;
    case item_type_cloth:
        counts[2] += item.get_total_amount();
        return true;
    case item_type_crutch:
        counts[3] += 1;
        return true;
    case item_type_box:
        if ((item.flags & item_flag_container) == 0)
            return false;
        for (const auto &ref : item.general_refs)
            if (ref && ref->get_type() == storage_ref_contains_item)
                if (const itemst *inner = ref->get_item(); inner && storage_is_cast_powder(*inner))
                    counts[4] += inner->get_total_amount();
        return true;
    case item_type_bucket:
        if (storage_item_holds_content(item))
            return false;
        counts[5] += 1;
        return true;
    case item_type_bar:
        if (!storage_material_flag(item, material_flag_soap))
            return false;
        counts[6] += item.get_total_amount();
        return true;
    default:
        return false;
    }
}

} // namespace

void building_actualst::tally_contents(int32_t *hospital_record) {
    if (hospital_record == nullptr)
        return;
    int32_t *counts = hospital_record + hospital_slot::current;
    for (const auto &c : contained_items)
        if (c.item && c.use_code != building_use_built_in && storage_count_supply(counts, *c.item))
            c.item->flags |= storage_item_hospital_counted;
}

void building_actualst::tally_contents_alt(building_location_tally &record) {
    for (const auto &c : contained_items) {
        if (!c.item || c.use_code == building_use_built_in)
            continue;
        const int16_t t = c.item->get_type();
        if (t == item_type_goblet)
            ++record.goblets;
        else if (t == item_type_instrument)
            ++record.instruments;
        else if (t == item_type_tool && c.item->has_tool_use(storage_tool_use_contain_writing))
            ++record.writing_containers;
        else
            continue;
        c.item->flags2 |= storage_item_location_counted2;
    }
}

void hospital_recount(building_civzonest &zone) {
    auto &info = zone.zone_hospital_info;
    int32_t *counts = info.data() + hospital_slot::current;
    std::fill(counts, counts + hospital_slot::supply_count, 0);
    for (buildingst *child : zone.children)
        if (auto *actual = dynamic_cast<building_actualst *>(child))
            actual->tally_contents(info.data());
    storage_for_each_world_job([&](jobst &job) {
        if (job.job_type != storage_job_store_in_hospital)
            return;
        const buildingst *dest = storage_job_destination(job);
        if (dest == nullptr ||
            (dest != &zone && std::find(zone.children.begin(), zone.children.end(), dest) == zone.children.end()))
            return;
        for (const auto &link : job.items)
            if (link && link->item) {
                storage_count_supply(counts, *link->item);
                break;
            }
    });
    for (int32_t k = 0; k < hospital_slot::supply_count; ++k) {
        const int32_t bit = 1 << k;
        if (counts[k] < info[static_cast<size_t>(hospital_slot::desired + k)])
            info[hospital_slot::flags] |= bit;
        else
            info[hospital_slot::flags] &= ~bit;
    }
}
