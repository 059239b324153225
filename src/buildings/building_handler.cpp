#include "buildings/building_handler.h"

#include <utility>

#include "buildings/building.h"
#include "buildings/building_traits.h"
#include "buildings/building_zone.h"
#include "core/sorted_vector.h"

namespace {
// The lists one building belongs to besides 0-2; every subtype of a workshop fits.
struct building_handler_list_set {
    std::array<int32_t, 64> numbers{};
    int32_t size = 0;
    void add(int32_t n) {
        if (n >= 0 && size < static_cast<int32_t>(numbers.size()))
            numbers[size++] = n;
    }
    template <size_t N> void add_all(const std::array<int8_t, N> &lists) {
        for (int8_t n : lists)
            add(n);
    }
};

bool building_handler_is_borrowed_list(int32_t n) {
    return n > building_list::all_buildings && n < building_list::count;
}

// The lists of the building's class, read from its current type and subtype;
// with every_subtype, the lists of every subtype the class can have.
building_handler_list_set building_handler_class_lists(const buildingst &building, bool every_subtype) {
    building_handler_list_set set;
    if (dynamic_cast<const building_actualst *>(&building) != nullptr)
        set.add(building_list::item_built_buildings);
    const int32_t type = building.get_type();
    set.add_all(building_type_traits(type).lists);
    if (type == building_type::furnace) {
        if (every_subtype) {
            for (int32_t t = 0; t < building_furnace_type_count; ++t)
                set.add_all(building_furnace_type_lists(t));
        } else {
            set.add_all(building_furnace_type_lists(building.get_subtype()));
        }
    } else if (type == building_type::workshop) {
        if (every_subtype) {
            for (int32_t t = 0; t < building_workshop_type_count; ++t)
                set.add_all(building_workshop_type_lists(t));
        } else {
            set.add_all(building_workshop_type_lists(building.get_subtype()));
        }
    } else if (type == building_type::civzone) {
        // The full zone type, not its 16-bit subtype view.
        const auto *zone = dynamic_cast<const building_civzonest *>(&building);
        if (every_subtype || (zone != nullptr && zone->zone_type == civzone_type_activity_zone))
            set.add(building_list::activity_zones);
    }
    return set;
}
} // namespace

// ---------------------------------------------------------------- the building's list operations

void buildingst::add_to_world_lists(building_handlerst &handler, bool also_active) {
    if (also_active)
        handler.list_insert(building_list::active_buildings, this);
    if (location_id != -1)
        handler.list_insert(building_list::located_buildings, this);
    building_handler_list_set set = building_handler_class_lists(*this, false);
    for (int32_t i = 0; i < set.size; ++i)
        handler.list_insert(set.numbers[static_cast<size_t>(i)], this);
}

void buildingst::remove_from_world_lists(building_handlerst &handler) {
    handler.list_remove(building_list::active_buildings, this);
    handler.list_remove(building_list::located_buildings, this);
    // Every list the class can be in, so that a type changed while listed
    // leaves no pointer behind; removing an absent entry changes nothing.
    building_handler_list_set set = building_handler_class_lists(*this, true);
    for (int32_t i = 0; i < set.size; ++i)
        handler.list_remove(set.numbers[static_cast<size_t>(i)], this);
    if (get_type() == building_type::bridge)
        handler.bridge_flag = true;
    if (get_machine_info() != nullptr)
        handler.machine_flag = true;
}

// ---------------------------------------------------------------- the handler

building_handlerst::~building_handlerst() {
    destroy();
}

bool building_handlerst::accepts(const buildingst *building) const {
    return building != nullptr && building->id >= 0 && find(building->id) == nullptr;
}

void building_handlerst::adopt(std::unique_ptr<buildingst> &&building) {
    sorted_vector_insert_building(all_buildings, std::move(building));
}

buildingst *building_handlerst::find(int32_t id) const {
    return find_building_by_id_in(all_buildings, id);
}

bool building_handlerst::in_list(int32_t n, const buildingst *building) const {
    if (building == nullptr)
        return false;
    if (n == building_list::all_buildings)
        return find(building->id) == building;
    if (!building_handler_is_borrowed_list(n))
        return false;
    return sorted_find(lists[static_cast<size_t>(n)], building->id) == building;
}

void building_handlerst::list_insert(int32_t n, buildingst *building) {
    ++list_changes;
    if (building_handler_is_borrowed_list(n))
        sorted_vector_insert_building(lists[static_cast<size_t>(n)], building);
}

void building_handlerst::list_remove(int32_t n, const buildingst *building) {
    ++list_changes;
    if (building_handler_is_borrowed_list(n))
        sorted_vector_remove_building(lists[static_cast<size_t>(n)], building);
}

std::unique_ptr<buildingst> building_handlerst::take_out(size_t index) {
    std::unique_ptr<buildingst> building = std::move(all_buildings[index]);
    all_buildings.erase(all_buildings.begin() + static_cast<std::ptrdiff_t>(index));
    // The class lists were left by the current type; a building whose type
    // changed while listed, or that still stands in the save list, must not
    // leave a pointer behind once it is deleted.
    for (int32_t n = building_list::count - 1; n > building_list::all_buildings; --n)
        list_remove(n, building.get());
    return building;
}

void building_handlerst::delete_building(buildingst *building) {
    if (building == nullptr)
        return;
    for (size_t i = all_buildings.size(); i-- > 0;) {
        if (all_buildings[i].get() != building)
            continue;
        building->flags |= building_flag_removed;
        building->remove_from_world_lists(*this); // borrowed lists only; list 0 keeps its order
        take_out(i).reset();
        return;
    }
}

void building_handlerst::rebuild_lists_after_load() {
    // A copy: a building's list operations must not move the walk.
    std::vector<buildingst *> active = lists[building_list::active_buildings];
    for (buildingst *building : active)
        building->add_to_world_lists(*this, false);
    bridge_flag = true;
    machine_flag = true;
}

void building_handlerst::clear() {
    while (!all_buildings.empty()) {
        buildingst *building = all_buildings.back().get();
        building->flags |= building_flag_removed;
        building->remove_from_world_lists(*this);
        take_out(all_buildings.size() - 1).reset();
    }
    for (auto &list : lists)
        list.clear();
    ++list_changes;
}

void building_handlerst::destroy() {
    clear();
    for (size_t n = lists.size(); n-- > 1;)
        std::vector<buildingst *>().swap(lists[n]);
    std::vector<std::unique_ptr<buildingst>>().swap(all_buildings);
}
