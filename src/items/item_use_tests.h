#pragma once
// What jobs, stockpiles, refuse handling, trade and fire ask of items. The
// per-kind tests are members of itemst (item.h); the ones that switch on the
// item type are here.

#include <cstdint>
#include <vector>

struct itemst;
struct unitst;
struct entityst;
struct buildingst;

// The colony's refuse orders as the side menu toggles them; all off in a new colony.
// Stand-in: the colony side menu's refuse settings replace this record.
struct colony_refuse_settingst {
    bool dump_skulls = false;
    bool dump_bones = false;
    bool dump_skins = false;
    bool dump_other = false;
    bool dump_hair_wool = false;
    bool dump_corpses = false;
    bool dump_shells = false;
};
extern colony_refuse_settingst colony_refuse_settings;

// Per inorganic index: non-zero when the colony keeps that metal's coins out
// of the citizens' hands. Stand-in: the colony records' list replaces it.
extern std::vector<uint8_t> colony_coin_metal_marks_standin;
// Per inorganic index: non-zero for stone the colony marks economic.
// Stand-in: the colony records' economic-stone list replaces it.
extern std::vector<uint8_t> colony_economic_stone_standin;

// The colony's civilisation lets products of intelligent creatures be used
// (its ethic response 1, 2 or 16); false without a civilisation.
bool colony_civ_allows_sapient_products();

// Food for the colony: unrotten food kinds, plant and creature powders, globs
// of a stockpiled glob material; barrels, boxes and tools holding food when
// look_inside.
bool item_is_food_content(const itemst &item, bool look_inside = true);
// A content is food (item_is_food_content) or drink: what keeps a barrel or
// box from being furniture for a strict request.
bool item_holds_food_or_drink(const itemst &container);
// Worn out, an unclaimed body, or rotten food.
bool item_is_refuse(const itemst &item);
// Designated for dumping, or refuse the standing orders send to the dump.
bool item_is_refuse_to_dump(const itemst &item);
// A personal good citizens may own and buy (every item outside colony mode).
bool item_is_available(const itemst &item);
bool item_is_tradeable(const itemst &item, bool allow_live_goods);
// Level 0: 11000, 1: 12000, 2: 50000.
bool item_is_destroyed_by_heat(const itemst &item, int32_t level);
bool item_is_cookable(const itemst &item, bool look_inside, bool check_kitchen, bool solid_only);
bool item_is_milk(const itemst &item, bool look_inside);
bool item_is_meltable(const itemst &item);
bool item_has_organic_origin_material(const itemst &item);
bool item_type_is_stack_product(int16_t item_type, int16_t mat_type);
bool item_is_stack_product(const itemst &item);
// 2: a building holding it that the unit may use; 1: on the ground inside a
// room the unit owns; 0 otherwise. found is the item when not 0.
int32_t item_in_unit_room(itemst &item, const unitst &unit, itemst *&found);
// Lying free: neither it nor any container up the chain is claimed, marked or
// held by a unit.
bool item_is_loose(const itemst &item);
bool item_is_ordinary_clothing(const itemst &item);
bool item_is_non_economic_stone(const itemst &item);
bool item_inorganic_has_flag_16(const itemst &item);
bool item_has_material_reaction_class(const itemst &item, const char *reaction_class);
bool item_has_material_reaction_product(const itemst &item, const char *product_id);

// Stand-ins for services other code will own.
// Stand-in: worldst::material_temperature_safe of the world tick replaces
// this: below each state change and ignition point, above the cold damage point.
bool material_temperature_safe_standin(int16_t mat_type, int32_t mat_index, uint16_t temperature);
// Stand-in: unitst::fire_immunity of the unit condition code replaces this;
// 2 for FIREIMMUNE_SUPER, 1 for FIREIMMUNE, else 0, by the unit's caste.
int32_t unit_fire_immunity_standin(const unitst &unit);
// Stand-in: entity_uses_ammo of the civilisation code replaces this; the
// ammunition's definition stands in the entity's ammunition list.
bool entity_uses_ammo_standin(const entityst &entity, const itemst &ammo);
// Stand-in: building_unit_access_code of the building code replaces this;
// 2 when the unit owns the building, 0 otherwise, -1 without a unit.
int16_t building_unit_access_code_standin(const buildingst &building, const unitst *unit);
