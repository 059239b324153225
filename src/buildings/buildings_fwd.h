#pragma once
// Forward declarations of the building records, their type codes and the
// small constants that headers passing buildings around need.

#include <cstdint>

struct buildingst;
struct building_actualst;
struct building_handlerst;
struct building_design;
struct building_contained_item;
struct building_unit_entry;
struct building_activity_entry;
struct building_users;
struct building_squad_use;
struct building_extentsst;
struct building_specific_refst;
struct machine_info;
struct stockpile_linksst;
struct stockpile_settingst;
struct workshop_profilest;
struct trap_trigger;

struct building_chairst;
struct building_bedst;
struct building_tablest;
struct building_coffinst;
struct building_farmplotst;
struct building_furnacest;
struct building_tradedepotst;
struct building_shopst;
struct building_doorst;
struct building_floodgatest;
struct building_boxst;
struct building_weaponrackst;
struct building_armorstandst;
struct building_workshopst;
struct building_cabinetst;
struct building_statuest;
struct building_windowst;
struct building_window_glassst;
struct building_window_gemst;
struct building_wellst;
struct building_bridgest;
struct building_roadst;
struct building_road_dirtst;
struct building_road_pavedst;
struct building_siegeenginest;
struct building_trapst;
struct building_animaltrapst;
struct building_supportst;
struct building_archerytargetst;
struct building_chainst;
struct building_cagest;
struct building_stockpilest;
struct building_civzonest;
struct building_weaponst;
struct building_wagonst;
struct building_screw_pumpst;
struct building_constructionst;
struct building_hatchst;
struct building_grate_wallst;
struct building_grate_floorst;
struct building_bars_verticalst;
struct building_bars_floorst;
struct building_gear_assemblyst;
struct building_axle_horizontalst;
struct building_axle_verticalst;
struct building_water_wheelst;
struct building_windmillst;
struct building_traction_benchst;
struct building_slabst;
struct building_nestst;
struct building_nest_boxst;
struct building_hivest;
struct building_rollersst;
struct building_instrumentst;
struct building_bookcasest;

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
inline constexpr int32_t building_flag_complete = 0x1;
inline constexpr int32_t building_flag_items_on_footprint = 0x2;
inline constexpr int32_t building_flag_room_shared = 0x4;

// Bit 0 of a bridge's bridge_flags: raised.
inline constexpr int16_t bridge_flag_raised = 0x1;

// The general reference kind by which a job names the building it belongs to.
inline constexpr int32_t building_general_ref_holder = 36;
inline constexpr int32_t building_flag_justice = 0x10;
inline constexpr int32_t building_flag_removed = 0x20; // left the world; the per-tick update skips it
inline constexpr int32_t building_flag_updating = 0x40;

// The zone type whose zones also join the activity-zone list.
inline constexpr int32_t civzone_type_activity_zone = 9;
// Workshop types the lists and machines single out.
inline constexpr int16_t workshop_type_millstone = 22;
inline constexpr int16_t workshop_type_custom = 23;
inline constexpr int16_t furnace_type_custom = 7;

// Use codes of a contained-item entry.
inline constexpr int16_t building_use_held = 0;
inline constexpr int16_t building_use_built_in = 2;
