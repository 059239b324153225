#pragma once
// The world's buildings: the owning list of every building and 91 further
// id-sorted lists that let the game walk one kind of building (the beds, the
// kilns, the machine parts) without scanning them all. Buildings join and leave
// the lists through their own add_to_world_lists and remove_from_world_lists.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct buildingst;
struct machine_point_list;

// List numbers: the index into building_handlerst::lists.
namespace building_list {
inline constexpr int32_t all_buildings = 0; // owning; kept in building_handlerst::all_buildings
inline constexpr int32_t active_buildings = 1;
inline constexpr int32_t located_buildings = 2;
inline constexpr int32_t all_stockpiles = 3;
inline constexpr int32_t all_zones = 4;
inline constexpr int32_t activity_zones = 5;
inline constexpr int32_t item_built_buildings = 6;
inline constexpr int32_t machine_parts = 7;
inline constexpr int32_t container_buildings = 8;
inline constexpr int32_t equipment_store_buildings = 9;
inline constexpr int32_t squad_store_buildings = 10;
inline constexpr int32_t table_coffin_chair_bed_list = 11;
inline constexpr int32_t bed_traction_bench_list = 12;
inline constexpr int32_t boxes = 13;
inline constexpr int32_t cabinets = 14;
inline constexpr int32_t traps = 15;
inline constexpr int32_t doors = 16;
inline constexpr int32_t floodgates = 17;
inline constexpr int32_t hatches = 18;
inline constexpr int32_t wall_grates = 19;
inline constexpr int32_t floor_grates = 20;
inline constexpr int32_t vertical_bars = 21;
inline constexpr int32_t floor_bars = 22;
inline constexpr int32_t windows = 23;
inline constexpr int32_t wells = 24;
inline constexpr int32_t tables = 25;
inline constexpr int32_t bridges = 26;
inline constexpr int32_t chairs = 27;
inline constexpr int32_t trade_depots = 28;
inline constexpr int32_t nests = 29;
inline constexpr int32_t nest_boxes = 30;
inline constexpr int32_t bookcases = 31;
inline constexpr int32_t hives = 32;
inline constexpr int32_t wagons = 33;
inline constexpr int32_t shops = 34;
inline constexpr int32_t beds = 35;
inline constexpr int32_t traction_benches = 36;
inline constexpr int32_t roads = 37;
inline constexpr int32_t farm_plots = 38;
inline constexpr int32_t gear_assemblies = 39;
inline constexpr int32_t rollers = 40;
inline constexpr int32_t horizontal_axles = 41;
inline constexpr int32_t vertical_axles = 42;
inline constexpr int32_t supports = 43;
inline constexpr int32_t archery_targets = 44;
inline constexpr int32_t screw_pumps = 45;
inline constexpr int32_t water_wheels = 46;
inline constexpr int32_t windmills = 47;
inline constexpr int32_t chains = 48;
inline constexpr int32_t cages = 49;
inline constexpr int32_t statues = 50;
inline constexpr int32_t slabs = 51;
inline constexpr int32_t coffins = 52;
inline constexpr int32_t weapon_racks = 53;
inline constexpr int32_t armor_stands = 54;
inline constexpr int32_t all_furnaces = 55;
inline constexpr int32_t wood_furnaces = 56;
inline constexpr int32_t smelters = 57; // smelters and magma smelters
inline constexpr int32_t magma_smelters = 58;
inline constexpr int32_t kilns = 59;          // both kinds
inline constexpr int32_t glass_furnaces = 60; // both kinds
inline constexpr int32_t custom_furnaces = 61;
inline constexpr int32_t all_workshops = 62;
inline constexpr int32_t butchers_shops = 63;
inline constexpr int32_t masons_workshops = 64;
inline constexpr int32_t kennels = 65;
inline constexpr int32_t fisheries = 66;
inline constexpr int32_t jewelers_workshops = 67;
inline constexpr int32_t looms = 68;
inline constexpr int32_t tanners_shops = 69;
inline constexpr int32_t dyers_shops = 70;
inline constexpr int32_t mills = 71; // querns and millstones
inline constexpr int32_t querns = 72;
inline constexpr int32_t tool_workshops = 73;
inline constexpr int32_t millstones = 74;
inline constexpr int32_t kitchens = 75;
inline constexpr int32_t stills = 76;
inline constexpr int32_t farmers_workshops = 77;
inline constexpr int32_t asheries = 78;
inline constexpr int32_t carpenters_workshops = 79;
inline constexpr int32_t craftsmans_workshops = 80;
inline constexpr int32_t mechanics_workshops = 81;
inline constexpr int32_t siege_workshops = 82;
inline constexpr int32_t clothiers_shops = 83;
inline constexpr int32_t leather_works = 84;
inline constexpr int32_t bowyers_workshops = 85;
inline constexpr int32_t magma_forges = 86;
inline constexpr int32_t forges = 87; // forges and magma forges
inline constexpr int32_t custom_workshops = 88;
inline constexpr int32_t upright_weapons = 89;
inline constexpr int32_t instruments = 90;
inline constexpr int32_t save_order_list = 91; // filled only while saving and loading
inline constexpr int32_t count = 92;
} // namespace building_list

struct building_handlerst {
    building_handlerst() = default; // lists empty, both flags raised
    ~building_handlerst();
    building_handlerst(const building_handlerst &) = delete;
    building_handlerst &operator=(const building_handlerst &) = delete;

    // List 0: every building that exists, owned here, sorted by id.
    std::vector<std::unique_ptr<buildingst>> all_buildings;
    // Lists 1-91 by number, borrowed, each sorted by id without duplicates.
    // lists[0] is never filled: list 0 is all_buildings.
    std::array<std::vector<buildingst *>, building_list::count> lists;

    // Raised when a bridge leaves the world, and when a building with machine
    // information does; the per-tick building pass re-checks the map and
    // lowers them. Raised again after a load.
    bool bridge_flag = true;
    bool machine_flag = true;

    // Takes ownership into list 0. Returns the building, or null when it is
    // null, has no id yet (-1 or below) or its id is taken; a refused building
    // stays with the caller.
    template <class T> T *add_building(std::unique_ptr<T> &&building) {
        if (!accepts(building.get()))
            return nullptr;
        T *raw = building.get();
        adopt(std::unique_ptr<buildingst>(building.release()));
        return raw;
    }
    // Whether add_building would take it.
    bool accepts(const buildingst *building) const;
    // The building with this id, or null.
    buildingst *find(int32_t id) const;
    // True when this very building is in list n (0-91); false for any other n.
    bool in_list(int32_t n, const buildingst *building) const;

    // Insertion into and removal from one borrowed list (1-91) by id; a
    // building already there, an absent one, null or another list number
    // changes nothing.
    void list_insert(int32_t n, buildingst *building);
    void list_remove(int32_t n, const buildingst *building);

    // Takes the building out of its lists (marking it removed first) and
    // deletes it. A building that is not in list 0 is left alone.
    void delete_building(buildingst *building);

    // After a game is loaded: every active building rejoins the other lists,
    // and both flags are raised.
    void rebuild_lists_after_load();

    // Deletes every building, from the last to the first, as delete_building
    // does, and empties every list.
    void clear();
    // Clear, then free the storage of all 92 lists, list 91 first.
    void destroy();

    // Map tile tests (map/passability.cpp): raised by every change of a
    // borrowed list, so that indexes built over a list know when to rebuild.
    uint32_t list_changes = 0;

    // The points through which a building of that kind and
    // rectangle offers power (machine_points.cpp). The orientation byte is the
    // horizontal axle's north_south, or 1 for a water wheel whose is_vertical
    // is above 0.
    static void collect_machine_points(machine_point_list &points, int32_t type, int16_t subtype, int32_t x1,
                                       int32_t y1, int32_t x2, int32_t y2, int32_t z, uint8_t orientation);

private:
    void adopt(std::unique_ptr<buildingst> &&building);
    // Out of list 0 and every borrowed list; the caller deletes it.
    std::unique_ptr<buildingst> take_out(size_t index);
};
