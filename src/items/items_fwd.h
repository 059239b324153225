#pragma once
// Forward declarations of the item records, the item type codes and the
// named bits of the item flag word.

#include <cstdint>

struct itemst;
struct item_weightst;
struct item_actualst;
struct item_craftedst;
struct item_constructedst;
struct item_liquipowderst;
struct item_critterst;
struct item_body_componentst;

// Item type codes, 0-90; -1 none.
inline constexpr int16_t item_type_none = -1;
inline constexpr int16_t item_type_bar = 0;
inline constexpr int16_t item_type_smallgem = 1;
inline constexpr int16_t item_type_blocks = 2;
inline constexpr int16_t item_type_rough = 3;
inline constexpr int16_t item_type_boulder = 4;
inline constexpr int16_t item_type_wood = 5;
inline constexpr int16_t item_type_door = 6;
inline constexpr int16_t item_type_floodgate = 7;
inline constexpr int16_t item_type_bed = 8;
inline constexpr int16_t item_type_chair = 9;
inline constexpr int16_t item_type_chain = 10;
inline constexpr int16_t item_type_flask = 11;
inline constexpr int16_t item_type_goblet = 12;
inline constexpr int16_t item_type_instrument = 13;
inline constexpr int16_t item_type_toy = 14;
inline constexpr int16_t item_type_window = 15;
inline constexpr int16_t item_type_cage = 16;
inline constexpr int16_t item_type_barrel = 17;
inline constexpr int16_t item_type_bucket = 18;
inline constexpr int16_t item_type_animaltrap = 19;
inline constexpr int16_t item_type_table = 20;
inline constexpr int16_t item_type_coffin = 21;
inline constexpr int16_t item_type_statue = 22;
inline constexpr int16_t item_type_corpse = 23;
inline constexpr int16_t item_type_weapon = 24;
inline constexpr int16_t item_type_armor = 25;
inline constexpr int16_t item_type_shoes = 26;
inline constexpr int16_t item_type_shield = 27;
inline constexpr int16_t item_type_helm = 28;
inline constexpr int16_t item_type_gloves = 29;
inline constexpr int16_t item_type_box = 30;
inline constexpr int16_t item_type_bin = 31;
inline constexpr int16_t item_type_armorstand = 32;
inline constexpr int16_t item_type_weaponrack = 33;
inline constexpr int16_t item_type_cabinet = 34;
inline constexpr int16_t item_type_figurine = 35;
inline constexpr int16_t item_type_amulet = 36;
inline constexpr int16_t item_type_scepter = 37;
inline constexpr int16_t item_type_ammo = 38;
inline constexpr int16_t item_type_crown = 39;
inline constexpr int16_t item_type_ring = 40;
inline constexpr int16_t item_type_earring = 41;
inline constexpr int16_t item_type_bracelet = 42;
inline constexpr int16_t item_type_gem = 43;
inline constexpr int16_t item_type_anvil = 44;
inline constexpr int16_t item_type_corpsepiece = 45;
inline constexpr int16_t item_type_remains = 46;
inline constexpr int16_t item_type_meat = 47;
inline constexpr int16_t item_type_fish = 48;
inline constexpr int16_t item_type_fish_raw = 49;
inline constexpr int16_t item_type_vermin = 50;
inline constexpr int16_t item_type_pet = 51;
inline constexpr int16_t item_type_seeds = 52;
inline constexpr int16_t item_type_plant = 53;
inline constexpr int16_t item_type_skin_tanned = 54;
inline constexpr int16_t item_type_plant_growth = 55;
inline constexpr int16_t item_type_thread = 56;
inline constexpr int16_t item_type_cloth = 57;
inline constexpr int16_t item_type_totem = 58;
inline constexpr int16_t item_type_pants = 59;
inline constexpr int16_t item_type_backpack = 60;
inline constexpr int16_t item_type_quiver = 61;
inline constexpr int16_t item_type_catapultparts = 62;
inline constexpr int16_t item_type_ballistaparts = 63;
inline constexpr int16_t item_type_siegeammo = 64;
inline constexpr int16_t item_type_ballistaarrowhead = 65;
inline constexpr int16_t item_type_trapparts = 66;
inline constexpr int16_t item_type_trapcomp = 67;
inline constexpr int16_t item_type_drink = 68;
inline constexpr int16_t item_type_powder_misc = 69;
inline constexpr int16_t item_type_cheese = 70;
inline constexpr int16_t item_type_food = 71;
inline constexpr int16_t item_type_liquid_misc = 72;
inline constexpr int16_t item_type_coin = 73;
inline constexpr int16_t item_type_glob = 74;
inline constexpr int16_t item_type_rock = 75;
inline constexpr int16_t item_type_pipe_section = 76;
inline constexpr int16_t item_type_hatch_cover = 77;
inline constexpr int16_t item_type_grate = 78;
inline constexpr int16_t item_type_quern = 79;
inline constexpr int16_t item_type_millstone = 80;
inline constexpr int16_t item_type_splint = 81;
inline constexpr int16_t item_type_crutch = 82;
inline constexpr int16_t item_type_traction_bench = 83;
inline constexpr int16_t item_type_orthopedic_cast = 84;
inline constexpr int16_t item_type_tool = 85;
inline constexpr int16_t item_type_slab = 86;
inline constexpr int16_t item_type_egg = 87;
inline constexpr int16_t item_type_book = 88;
inline constexpr int16_t item_type_sheet = 89;
inline constexpr int16_t item_type_branch = 90;
inline constexpr int16_t item_type_count = 91;

// Named bits of itemst::flags.
inline constexpr uint32_t item_flag_on_ground = 1u << 0;
inline constexpr uint32_t item_flag_in_job = 1u << 1;
inline constexpr uint32_t item_flag_in_inventory = 1u << 3;
inline constexpr uint32_t item_flag_garbage = 1u << 4;
inline constexpr uint32_t item_flag_container = 1u << 6;
inline constexpr uint32_t item_flag_bit7 = 1u << 7; // own world list; furniture and traps not in use, food not eaten
inline constexpr uint32_t item_flag_rotten = 1u << 8;
inline constexpr uint32_t item_flag_bit9 = 1u << 9;   // on thread: a loose web
inline constexpr uint32_t item_flag_bit10 = 1u << 10; // own world list
inline constexpr uint32_t item_flag_bit11 = 1u << 11; // own world list
inline constexpr uint32_t item_flag_bit13 = 1u << 13; // on remains: kept apart from refuse
inline constexpr uint32_t item_flag_foreign = 1u << 14;
inline constexpr uint32_t item_flag_owned = 1u << 16;
inline constexpr uint32_t item_flag_removed = 1u << 17;
inline constexpr uint32_t item_flag_artifact = 1u << 18;
inline constexpr uint32_t item_flag_marked = 1u << 19; // marked for removal, not offered for use
inline constexpr uint32_t item_flag_offloaded = 1u << 20;
inline constexpr uint32_t item_flag_dump = 1u << 21;
inline constexpr uint32_t item_flag_on_fire = 1u << 22;
inline constexpr uint32_t item_flag_melt = 1u << 23;
inline constexpr uint32_t item_flag_thermal_cache_valid = 1u << 28;
inline constexpr uint32_t item_flag_weight_valid = 1u << 29;
inline constexpr uint32_t item_flag_world_claimed = 1u << 31;
