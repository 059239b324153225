#pragma once
// A building on the local map: the root record of the building class family
// and its classes.
// Stand-in: the record carries only what the world's building lists and the
// room-extents test read (id, geometry, room mask, location, the removed flag,
// type, subtype and machine information); the classes are empty but for their
// type code, the subtype of furnaces, workshops and zones, and the machine
// record of machine parts. The buildings subsystem replaces it with the full
// record, its virtual operations and each class's own fields.

#include <cstdint>
#include <vector>

#include "world/next_ids.h"

struct building_handlerst;
struct jobst;

// Type codes (`get_type`); -1 from the two base classes. Any other value is no
// building type.
namespace building_type {
inline constexpr int32_t chair = 0;
inline constexpr int32_t bed = 1;
inline constexpr int32_t table = 2;
inline constexpr int32_t coffin = 3;
inline constexpr int32_t farm_plot = 4;
inline constexpr int32_t furnace = 5;
inline constexpr int32_t trade_depot = 6;
inline constexpr int32_t shop = 7;
inline constexpr int32_t door = 8;
inline constexpr int32_t floodgate = 9;
inline constexpr int32_t box = 10;
inline constexpr int32_t weapon_rack = 11;
inline constexpr int32_t armor_stand = 12;
inline constexpr int32_t workshop = 13;
inline constexpr int32_t cabinet = 14;
inline constexpr int32_t statue = 15;
inline constexpr int32_t window_glass = 16;
inline constexpr int32_t window_gem = 17;
inline constexpr int32_t well = 18;
inline constexpr int32_t bridge = 19;
inline constexpr int32_t road_dirt = 20;
inline constexpr int32_t road_paved = 21;
inline constexpr int32_t siege_engine = 22;
inline constexpr int32_t trap = 23;
inline constexpr int32_t animal_trap = 24;
inline constexpr int32_t support = 25;
inline constexpr int32_t archery_target = 26;
inline constexpr int32_t chain = 27;
inline constexpr int32_t cage = 28;
inline constexpr int32_t stockpile = 29;
inline constexpr int32_t civzone = 30;
inline constexpr int32_t weapon = 31;
inline constexpr int32_t wagon = 32;
inline constexpr int32_t screw_pump = 33;
inline constexpr int32_t construction = 34;
inline constexpr int32_t hatch = 35;
inline constexpr int32_t grate_wall = 36;
inline constexpr int32_t grate_floor = 37;
inline constexpr int32_t bars_vertical = 38;
inline constexpr int32_t bars_floor = 39;
inline constexpr int32_t gear_assembly = 40;
inline constexpr int32_t axle_horizontal = 41;
inline constexpr int32_t axle_vertical = 42;
inline constexpr int32_t water_wheel = 43;
inline constexpr int32_t windmill = 44;
inline constexpr int32_t traction_bench = 45;
inline constexpr int32_t slab = 46;
inline constexpr int32_t nest = 47;
inline constexpr int32_t nest_box = 48;
inline constexpr int32_t hive = 49;
inline constexpr int32_t rollers = 50;
inline constexpr int32_t instrument = 51;
inline constexpr int32_t bookcase = 52;
inline constexpr int32_t count = 53;
} // namespace building_type

// Bits of buildingst::flags.
inline constexpr int32_t building_flag_removed = 0x20; // left the world; the per-tick update skips it

// The zone type whose zones also join the activity-zone list.
inline constexpr int32_t civzone_type_activity_zone = 9;
// The workshop type of the millstone, the one workshop that is a machine part.
inline constexpr int16_t workshop_type_millstone = 22;

// The power network a machine part belongs to.
struct machine_info {
    int32_t machine_id = -1; // -1 while in no network
    int32_t machine_flags = 0;
};

struct buildingst {
    // Takes the next building id unless loading; the loader sets the id itself.
    // Joining the world's list of all buildings is the caller's step
    // (building_handlerst::add_building), which takes ownership.
    explicit buildingst(bool loading = false) {
        if (!loading)
            id = take_next_id(id_kind::building);
    }
    virtual ~buildingst() = default;
    buildingst(const buildingst &) = delete;
    buildingst &operator=(const buildingst &) = delete;

    int32_t x1 = -30000;
    int32_t y1 = -30000;
    int32_t centre_x = -30000;
    int32_t x2 = -30000;
    int32_t y2 = -30000;
    int32_t centre_y = -30000;
    int32_t z = -30000;
    int32_t flags = 0;
    // Footprint or room mask: one byte per tile of the room box, row by row;
    // 0 marks a tile outside. Empty when the building has none.
    std::vector<uint8_t> room_extents;
    int32_t room_x = -30000;
    int32_t room_y = -30000;
    int32_t room_width = 0;
    int32_t room_height = 0;
    int32_t id = -1;
    bool is_room = false;
    int32_t site_id = -1;
    int32_t location_id = -1; // the site location the building serves; -1 none

    virtual int32_t get_type() const { return -1; }
    virtual int16_t get_subtype() const { return -1; }
    virtual void set_subtype(int16_t) {}
    // The network record of a machine part; null for everything else.
    virtual machine_info *get_machine_info() { return nullptr; }

    // Joins the world lists of this building's class (and the active list when
    // asked, the located list when it has a location). Already listed: no change.
    // Stand-in: the handler argument goes once the world object owns the
    // handler and the building can reach it.
    virtual void add_to_world_lists(building_handlerst &handler, bool also_active);
    // Leaves the active and located lists and the lists of its class by its
    // current type and subtype; raises the handler's bridge and machine flags.
    virtual void remove_from_world_lists(building_handlerst &handler);

    // Map tile tests (map/passability.cpp, buildings/building_map_queries.cpp).
    // Stand-in: plain values until the construction and door mechanics of the
    // building code bring their own fields.
    int16_t build_stage = 0;
    int16_t max_build_stage = 0;
    int32_t door_flags = 0;     // doors and hatches: 0x10 closed
    uint8_t gate_flags = 0;     // bars and grates: 0x1 closed
    int16_t material_type = -1; // what it is built of
    int32_t material_index = -1;
    // Active, on level z, and over (x, y) by its room extents or else its
    // rectangle; with_neighbours also counts the four orthogonal neighbours.
    bool covers_tile(int32_t x, int32_t y, int32_t z, bool with_neighbours) const;

    // needed by h27: the building's jobs (listed and owned by the world's job list).
    std::vector<jobst *> jobs;
};

// Buildings made of items.
struct building_actualst : buildingst {
    using buildingst::buildingst;
};

// The room-mask byte of the tile: 0 off the building's level, without a mask,
// or outside the mask box.
inline uint8_t building_extents_at(const buildingst *building, int32_t x, int32_t y, int32_t z) {
    if (building == nullptr || z != building->z || building->room_extents.empty())
        return 0;
    int64_t dx = int64_t{x} - building->room_x;
    int64_t dy = int64_t{y} - building->room_y;
    if (dx < 0 || dy < 0 || dx >= building->room_width || dy >= building->room_height)
        return 0;
    uint64_t index =
        static_cast<uint64_t>(dy) * static_cast<uint64_t>(building->room_width) + static_cast<uint64_t>(dx);
    // A mask shorter than its box reads as outside past its end.
    return index < building->room_extents.size() ? building->room_extents[index] : 0;
}

// ---- The classes (type code, and subtype where the lists read it) ----

struct building_chairst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::chair; }
};
struct building_bedst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::bed; }
};
struct building_tablest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::table; }
};
struct building_coffinst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::coffin; }
};
struct building_farmplotst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::farm_plot; }
};
struct building_furnacest : building_actualst {
    using building_actualst::building_actualst;
    int16_t furnace_type = 1;
    int32_t get_type() const override { return building_type::furnace; }
    int16_t get_subtype() const override { return furnace_type; }
    void set_subtype(int16_t subtype) override { furnace_type = subtype; }
};
struct building_tradedepotst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::trade_depot; }
};
struct building_shopst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::shop; }
};
struct building_doorst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::door; }
};
struct building_floodgatest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::floodgate; }
};
struct building_boxst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::box; }
};
struct building_weaponrackst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::weapon_rack; }
};
struct building_armorstandst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::armor_stand; }
};
struct building_workshopst : building_actualst {
    using building_actualst::building_actualst;
    int16_t workshop_type = -1; // set by the creator
    machine_info machine;       // used by the millstone
    int32_t get_type() const override { return building_type::workshop; }
    int16_t get_subtype() const override { return workshop_type; }
    void set_subtype(int16_t subtype) override { workshop_type = subtype; }
    machine_info *get_machine_info() override { return workshop_type == workshop_type_millstone ? &machine : nullptr; }
};
struct building_cabinetst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::cabinet; }
};
struct building_statuest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::statue; }
};
struct building_windowst : building_actualst {
    using building_actualst::building_actualst;
};
struct building_window_glassst : building_windowst {
    using building_windowst::building_windowst;
    int32_t get_type() const override { return building_type::window_glass; }
};
struct building_window_gemst : building_windowst {
    using building_windowst::building_windowst;
    int32_t get_type() const override { return building_type::window_gem; }
};
struct building_wellst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::well; }
};
struct building_bridgest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::bridge; }

    // needed by h27: 0x1 raised, 0x2 raising, 0x4 lowering, 0x8 to be removed, 0x10 anchored.
    int16_t bridge_flags = 0;
};
struct building_roadst : building_actualst {
    using building_actualst::building_actualst;
};
struct building_road_dirtst : building_roadst {
    using building_roadst::building_roadst;
    int32_t get_type() const override { return building_type::road_dirt; }
};
struct building_road_pavedst : building_roadst {
    using building_roadst::building_roadst;
    int32_t get_type() const override { return building_type::road_paved; }
};
struct building_siegeenginest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::siege_engine; }
};
struct building_trapst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::trap; }
};
struct building_animaltrapst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::animal_trap; }
};
struct building_supportst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::support; }
};
struct building_archerytargetst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::archery_target; }
};
struct building_chainst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::chain; }
};
struct building_cagest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::cage; }
};
struct building_stockpilest : buildingst {
    using buildingst::buildingst;
    int32_t get_type() const override { return building_type::stockpile; }
};
struct building_civzonest : buildingst {
    using buildingst::buildingst;
    int32_t zone_type = -1; // set by the creator

    // Figures settling at a site.
    int32_t realization_building_id = -1;
    int32_t realization_sub_id = -1;
    std::vector<int32_t> assigned_units;    // unit ids, in order of assignment
    std::vector<int32_t> saved_for_figures; // figure ids, ascending
    int32_t get_type() const override { return building_type::civzone; }
    int16_t get_subtype() const override { return static_cast<int16_t>(zone_type); }
    void set_subtype(int16_t subtype) override { zone_type = subtype; }
};
struct building_weaponst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::weapon; }
};
struct building_wagonst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::wagon; }
};
struct building_screw_pumpst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t get_type() const override { return building_type::screw_pump; }
    machine_info *get_machine_info() override { return &machine; }
};
struct building_constructionst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::construction; }
};
struct building_hatchst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::hatch; }
};
struct building_grate_wallst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::grate_wall; }
};
struct building_grate_floorst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::grate_floor; }
};
struct building_bars_verticalst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::bars_vertical; }
};
struct building_bars_floorst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::bars_floor; }
};
struct building_gear_assemblyst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t get_type() const override { return building_type::gear_assembly; }
    machine_info *get_machine_info() override { return &machine; }
};
struct building_axle_horizontalst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t get_type() const override { return building_type::axle_horizontal; }
    machine_info *get_machine_info() override { return &machine; }
};
struct building_axle_verticalst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t get_type() const override { return building_type::axle_vertical; }
    machine_info *get_machine_info() override { return &machine; }
};
struct building_water_wheelst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t get_type() const override { return building_type::water_wheel; }
    machine_info *get_machine_info() override { return &machine; }
};
struct building_windmillst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t get_type() const override { return building_type::windmill; }
    machine_info *get_machine_info() override { return &machine; }
};
struct building_traction_benchst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::traction_bench; }
};
struct building_slabst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::slab; }
};
struct building_nestst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::nest; }
};
struct building_nest_boxst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::nest_box; }
};
struct building_hivest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::hive; }
};
struct building_rollersst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t get_type() const override { return building_type::rollers; }
    machine_info *get_machine_info() override { return &machine; }
};
struct building_instrumentst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::instrument; }
};
struct building_bookcasest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::bookcase; }
};
