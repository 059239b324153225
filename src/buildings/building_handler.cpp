#include "buildings/building_handler.h"

#include <utility>

#include "buildings/building.h"
#include "core/sorted_vector.h"

namespace {
// The lists one building belongs to besides 0-2; no class joins more than five.
struct building_handler_list_set {
    std::array<int32_t, 8> numbers{};
    int32_t size = 0;
    void add(int32_t n) {
        if (n >= 0 && size < static_cast<int32_t>(numbers.size()))
            numbers[size++] = n;
    }
};

constexpr int8_t building_handler_no_list = -1;

// Lists of each type code, item-built list aside (see building_handler_class_lists).
// Furnaces and workshops add their subtype's lists; zones add the activity list.
constexpr std::array<std::array<int8_t, 4>, building_type::count> building_handler_type_lists = {{
    {building_list::table_coffin_chair_bed_list, building_list::chairs, -1, -1}, // chair
    {building_list::squad_store_buildings, building_list::table_coffin_chair_bed_list,
     building_list::bed_traction_bench_list, building_list::beds},                // bed
    {building_list::table_coffin_chair_bed_list, building_list::tables, -1, -1},  // table
    {building_list::table_coffin_chair_bed_list, building_list::coffins, -1, -1}, // coffin
    {building_list::farm_plots, -1, -1, -1},                                      // farm plot
    {building_list::all_furnaces, -1, -1, -1},                                    // furnace
    {building_list::trade_depots, -1, -1, -1},                                    // trade depot
    {building_list::shops, -1, -1, -1},                                           // shop
    {building_list::doors, -1, -1, -1},                                           // door
    {building_list::floodgates, -1, -1, -1},                                      // floodgate
    {building_list::container_buildings, building_list::equipment_store_buildings, building_list::squad_store_buildings,
     building_list::boxes}, // box
    {building_list::equipment_store_buildings, building_list::squad_store_buildings, building_list::weapon_racks,
     -1}, // weapon rack
    {building_list::equipment_store_buildings, building_list::squad_store_buildings, building_list::armor_stands,
     -1},                                       // armor stand
    {building_list::all_workshops, -1, -1, -1}, // workshop
    {building_list::container_buildings, building_list::equipment_store_buildings, building_list::squad_store_buildings,
     building_list::cabinets},                                                         // cabinet
    {building_list::statues, -1, -1, -1},                                              // statue
    {building_list::windows, -1, -1, -1},                                              // glass window
    {building_list::windows, -1, -1, -1},                                              // gem window
    {building_list::wells, -1, -1, -1},                                                // well
    {building_list::bridges, -1, -1, -1},                                              // bridge
    {building_list::roads, -1, -1, -1},                                                // dirt road
    {building_list::roads, -1, -1, -1},                                                // paved road
    {-1, -1, -1, -1},                                                                  // siege engine
    {building_list::traps, -1, -1, -1},                                                // trap
    {-1, -1, -1, -1},                                                                  // animal trap
    {building_list::supports, -1, -1, -1},                                             // support
    {building_list::archery_targets, -1, -1, -1},                                      // archery target
    {building_list::chains, -1, -1, -1},                                               // chain
    {building_list::cages, -1, -1, -1},                                                // cage
    {building_list::all_stockpiles, -1, -1, -1},                                       // stockpile
    {building_list::all_zones, -1, -1, -1},                                            // zone
    {building_list::upright_weapons, -1, -1, -1},                                      // weapon
    {building_list::wagons, -1, -1, -1},                                               // wagon
    {building_list::machine_parts, building_list::screw_pumps, -1, -1},                // screw pump
    {-1, -1, -1, -1},                                                                  // construction
    {building_list::hatches, -1, -1, -1},                                              // hatch
    {building_list::wall_grates, -1, -1, -1},                                          // wall grate
    {building_list::floor_grates, -1, -1, -1},                                         // floor grate
    {building_list::vertical_bars, -1, -1, -1},                                        // vertical bars
    {building_list::floor_bars, -1, -1, -1},                                           // floor bars
    {building_list::machine_parts, building_list::gear_assemblies, -1, -1},            // gear assembly
    {building_list::machine_parts, building_list::horizontal_axles, -1, -1},           // horizontal axle
    {building_list::machine_parts, building_list::vertical_axles, -1, -1},             // vertical axle
    {building_list::machine_parts, building_list::water_wheels, -1, -1},               // water wheel
    {building_list::machine_parts, building_list::windmills, -1, -1},                  // windmill
    {building_list::bed_traction_bench_list, building_list::traction_benches, -1, -1}, // traction bench
    {building_list::slabs, -1, -1, -1},                                                // slab
    {building_list::nests, -1, -1, -1},                                                // nest
    {building_list::nest_boxes, -1, -1, -1},                                           // nest box
    {building_list::hives, -1, -1, -1},                                                // hive
    {building_list::machine_parts, building_list::rollers, -1, -1},                    // rollers
    {building_list::instruments, -1, -1, -1},                                          // instrument
    {building_list::equipment_store_buildings, building_list::bookcases, -1, -1},      // bookcase
}};

// By furnace type 0-7.
constexpr std::array<std::array<int8_t, 2>, 8> building_handler_furnace_lists = {{
    {building_list::wood_furnaces, -1},
    {building_list::smelters, -1},
    {building_list::glass_furnaces, -1},
    {building_list::kilns, -1},
    {building_list::smelters, building_list::magma_smelters},
    {building_list::glass_furnaces, -1},
    {building_list::kilns, -1},
    {building_list::custom_furnaces, -1},
}};

// By workshop type 0-24; the millstone is also a machine part.
constexpr std::array<std::array<int8_t, 3>, 25> building_handler_workshop_lists = {{
    {building_list::carpenters_workshops, -1, -1},
    {building_list::farmers_workshops, -1, -1},
    {building_list::masons_workshops, -1, -1},
    {building_list::craftsmans_workshops, -1, -1},
    {building_list::jewelers_workshops, -1, -1},
    {building_list::forges, -1, -1},
    {building_list::magma_forges, building_list::forges, -1},
    {building_list::bowyers_workshops, -1, -1},
    {building_list::mechanics_workshops, -1, -1},
    {building_list::siege_workshops, -1, -1},
    {building_list::butchers_shops, -1, -1},
    {building_list::leather_works, -1, -1},
    {building_list::tanners_shops, -1, -1},
    {building_list::clothiers_shops, -1, -1},
    {building_list::fisheries, -1, -1},
    {building_list::stills, -1, -1},
    {building_list::looms, -1, -1},
    {building_list::mills, building_list::querns, -1},
    {building_list::kennels, -1, -1},
    {building_list::kitchens, -1, -1},
    {building_list::asheries, -1, -1},
    {building_list::dyers_shops, -1, -1},
    {building_list::mills, building_list::millstones, building_list::machine_parts},
    {building_list::custom_workshops, -1, -1},
    {building_list::tool_workshops, -1, -1},
}};

template <size_t N, size_t W>
void building_handler_add_row(building_handler_list_set &set, const std::array<std::array<int8_t, W>, N> &table,
                              int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(N))
        return; // a type outside the table has no lists of its own
    for (int8_t n : table[static_cast<size_t>(row)])
        if (n != building_handler_no_list)
            set.add(n);
}

// The lists of the building's class, read from its current type and subtype.
building_handler_list_set building_handler_class_lists(const buildingst &building) {
    building_handler_list_set set;
    if (dynamic_cast<const building_actualst *>(&building) != nullptr)
        set.add(building_list::item_built_buildings);
    int32_t type = building.get_type();
    building_handler_add_row(set, building_handler_type_lists, type);
    if (type == building_type::furnace)
        building_handler_add_row(set, building_handler_furnace_lists, building.get_subtype());
    else if (type == building_type::workshop)
        building_handler_add_row(set, building_handler_workshop_lists, building.get_subtype());
    else if (type == building_type::civzone) {
        // The full zone type, not its 16-bit subtype view.
        const auto *zone = dynamic_cast<const building_civzonest *>(&building);
        if (zone != nullptr && zone->zone_type == civzone_type_activity_zone)
            set.add(building_list::activity_zones);
    }
    return set;
}

bool building_handler_is_borrowed_list(int32_t n) {
    return n > building_list::all_buildings && n < building_list::count;
}
} // namespace

// ---------------------------------------------------------------- the building's list operations

void buildingst::add_to_world_lists(building_handlerst &handler, bool also_active) {
    if (also_active)
        handler.list_insert(building_list::active_buildings, this);
    if (location_id != -1)
        handler.list_insert(building_list::located_buildings, this);
    building_handler_list_set set = building_handler_class_lists(*this);
    for (int32_t i = 0; i < set.size; ++i)
        handler.list_insert(set.numbers[static_cast<size_t>(i)], this);
}

void buildingst::remove_from_world_lists(building_handlerst &handler) {
    handler.list_remove(building_list::active_buildings, this);
    handler.list_remove(building_list::located_buildings, this);
    building_handler_list_set set = building_handler_class_lists(*this);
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
