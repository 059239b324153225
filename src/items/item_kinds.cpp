#include "items/item_kinds.h"

#include <algorithm>
#include <array>

#include "items/defs/itemdef.h"
#include "items/item_equipment.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "units/unit_genes.h"
#include "world/world.h"

namespace {
constexpr int16_t item_kinds_skill_spear = 43;
constexpr int16_t item_kinds_skill_misc_weapon = 106;
constexpr int16_t item_kinds_tool_use_food_storage = 11;
constexpr int16_t item_kinds_tool_use_track_cart = 15;
constexpr int16_t item_kinds_tool_use_heavy_hauling = 16;

// ---- The class table: one row per type code, checked against its position.

using item_kinds_makerf = itemst *(*)();
struct item_kinds_rowst {
    int16_t code;
    item_kinds_makerf make;
};
template <class T> itemst *item_kinds_make() {
    return item_alloc<T>();
}
template <class T> constexpr item_kinds_rowst item_kinds_row() {
    return {T::kind_code, &item_kinds_make<T>};
}

constexpr std::array<item_kinds_rowst, item_type_count> item_kinds_table{
    item_kinds_row<item_barst>(),          item_kinds_row<item_smallgemst>(),
    item_kinds_row<item_blocksst>(),       item_kinds_row<item_roughst>(),
    item_kinds_row<item_boulderst>(),      item_kinds_row<item_woodst>(),
    item_kinds_row<item_doorst>(),         item_kinds_row<item_floodgatest>(),
    item_kinds_row<item_bedst>(),          item_kinds_row<item_chairst>(),
    item_kinds_row<item_chainst>(),        item_kinds_row<item_flaskst>(),
    item_kinds_row<item_gobletst>(),       item_kinds_row<item_instrumentst>(),
    item_kinds_row<item_toyst>(),          item_kinds_row<item_windowst>(),
    item_kinds_row<item_cagest>(),         item_kinds_row<item_barrelst>(),
    item_kinds_row<item_bucketst>(),       item_kinds_row<item_animaltrapst>(),
    item_kinds_row<item_tablest>(),        item_kinds_row<item_coffinst>(),
    item_kinds_row<item_statuest>(),       item_kinds_row<item_corpsest>(),
    item_kinds_row<item_weaponst>(),       item_kinds_row<item_armorst>(),
    item_kinds_row<item_shoesst>(),        item_kinds_row<item_shieldst>(),
    item_kinds_row<item_helmst>(),         item_kinds_row<item_glovesst>(),
    item_kinds_row<item_boxst>(),          item_kinds_row<item_binst>(),
    item_kinds_row<item_armorstandst>(),   item_kinds_row<item_weaponrackst>(),
    item_kinds_row<item_cabinetst>(),      item_kinds_row<item_figurinest>(),
    item_kinds_row<item_amuletst>(),       item_kinds_row<item_scepterst>(),
    item_kinds_row<item_ammost>(),         item_kinds_row<item_crownst>(),
    item_kinds_row<item_ringst>(),         item_kinds_row<item_earringst>(),
    item_kinds_row<item_braceletst>(),     item_kinds_row<item_gemst>(),
    item_kinds_row<item_anvilst>(),        item_kinds_row<item_corpsepiecest>(),
    item_kinds_row<item_remainsst>(),      item_kinds_row<item_meatst>(),
    item_kinds_row<item_fishst>(),         item_kinds_row<item_fish_rawst>(),
    item_kinds_row<item_verminst>(),       item_kinds_row<item_petst>(),
    item_kinds_row<item_seedsst>(),        item_kinds_row<item_plantst>(),
    item_kinds_row<item_skin_tannedst>(),  item_kinds_row<item_plant_growthst>(),
    item_kinds_row<item_threadst>(),       item_kinds_row<item_clothst>(),
    item_kinds_row<item_totemst>(),        item_kinds_row<item_pantsst>(),
    item_kinds_row<item_backpackst>(),     item_kinds_row<item_quiverst>(),
    item_kinds_row<item_catapultpartsst>(), item_kinds_row<item_ballistapartsst>(),
    item_kinds_row<item_siegeammost>(),    item_kinds_row<item_ballistaarrowheadst>(),
    item_kinds_row<item_trappartsst>(),    item_kinds_row<item_trapcompst>(),
    item_kinds_row<item_drinkst>(),        item_kinds_row<item_powder_miscst>(),
    item_kinds_row<item_cheesest>(),       item_kinds_row<item_foodst>(),
    item_kinds_row<item_liquid_miscst>(),  item_kinds_row<item_coinst>(),
    item_kinds_row<item_globst>(),         item_kinds_row<item_rockst>(),
    item_kinds_row<item_pipe_sectionst>(), item_kinds_row<item_hatch_coverst>(),
    item_kinds_row<item_gratest>(),        item_kinds_row<item_quernst>(),
    item_kinds_row<item_millstonest>(),    item_kinds_row<item_splintst>(),
    item_kinds_row<item_crutchst>(),       item_kinds_row<item_traction_benchst>(),
    item_kinds_row<item_orthopedic_castst>(), item_kinds_row<item_toolst>(),
    item_kinds_row<item_slabst>(),         item_kinds_row<item_eggst>(),
    item_kinds_row<item_bookst>(),         item_kinds_row<item_sheetst>(),
    item_kinds_row<item_branchst>(),
};

constexpr bool item_kinds_table_in_code_order() {
    for (size_t i = 0; i < item_kinds_table.size(); ++i)
        if (item_kinds_table[i].code != static_cast<int16_t>(i))
            return false;
    return true;
}
static_assert(item_kinds_table_in_code_order(), "the class table runs in type-code order");

// Sizes of one unit by type code; the negative entries name a rule.
constexpr int32_t item_kinds_size_definition = -1;
constexpr int32_t item_kinds_size_worn = -2;
constexpr int32_t item_kinds_size_rule = -3;
constexpr std::array<int32_t, item_type_count> item_kinds_sizes{
    600,  20,   600,  250,  10000, 5000, 3000, 3000, 3000, 3000, 500,  100,  100,  400,  100,  2000,  // 0-15
    3000, 2000, 300,  300,  3000,  3000, 6000, -3,   -1,   -2,   -2,   -2,   -2,   -2,   -3,   1500,  // 16-31
    1000, 1000, 3000, 100,  50,    300,  -1,   100,  5,    3,    20,   5,    1000, -3,   200,  200,   // 32-47
    200,  200,  -3,   -3,   10,    100,  500,  5,    -3,   -3,   500,  -2,   500,  300,  2000, 2000,  // 48-63
    3000, 1000, 2000, -1,   60,    60,   100,  100,  60,   1,    60,   200,  3000, 1000, 1000, 3000,  // 64-79
    3000, 200,  200,  3000, 200,   -1,   6000, -3,   100,  -3,   500,                                // 80-90
};

bool item_kinds_material_flag(const itemst &item, int32_t flag) {
    const materialst *material = world.get_material(item.get_material_type(), item.get_material_index());
    return material != nullptr && flagarray_is_set(material->flags, flag);
}

template <class T> const T &item_kinds_as(const itemst &item) {
    return static_cast<const T &>(item);
}
template <class T> T &item_kinds_as(itemst &item) {
    return static_cast<T &>(item);
}

int32_t item_kinds_read(const itemst &item, item_int_field field, int32_t neutral) {
    const int32_t *p = const_cast<itemst &>(item).int_field(field);
    return p ? *p : neutral;
}

const itemdef_toolst *item_kinds_tool_def(const itemst &item) {
    return item.get_type() == item_type_tool ? item_kinds_as<item_toolst>(item).itemdef : nullptr;
}
const itemdef_weaponst *item_kinds_weapon_def(const itemst &item) {
    return item.get_type() == item_type_weapon ? item_kinds_as<item_weaponst>(item).itemdef : nullptr;
}
const itemdef_trapcompst *item_kinds_trapcomp_def(const itemst &item) {
    return item.get_type() == item_type_trapcomp ? item_kinds_as<item_trapcompst>(item).itemdef : nullptr;
}
} // namespace

// ---- Own-field records with their own copies

item_food_fieldsst &item_food_fieldsst::operator=(const item_food_fieldsst &other) {
    if (this == &other)
        return *this;
    itemdef = other.itemdef;
    food_value = other.food_value;
    food_word = other.food_word;
    rot_timer = other.rot_timer;
    ingredients = other.ingredients;
    for (auto &ingredient : ingredients)
        ingredient.extra = -1;
    return *this;
}

item_egg_fieldsst::item_egg_fieldsst() = default;
item_egg_fieldsst::~item_egg_fieldsst() = default;
item_egg_fieldsst::item_egg_fieldsst(const item_egg_fieldsst &other) {
    *this = other;
}

item_egg_fieldsst &item_egg_fieldsst::operator=(const item_egg_fieldsst &other) {
    if (this == &other)
        return *this;
    race = other.race;
    caste = other.caste;
    rot_timer = other.rot_timer;
    egg_mat_types = other.egg_mat_types;
    egg_mat_indices = other.egg_mat_indices;
    egg_flags = other.egg_flags;
    egg_value = other.egg_value;
    layer_values = other.layer_values;
    mother_genes.reset();
    if (other.mother_genes) {
        mother_genes = std::make_unique<unit_genesst>();
        genes_copy(*mother_genes, *other.mother_genes);
    }
    mother_caste = other.mother_caste;
    mother_hfid = other.mother_hfid;
    father_genes.reset();
    if (other.father_genes) {
        father_genes = std::make_unique<unit_genesst>();
        genes_copy(*father_genes, *other.father_genes);
    }
    father_caste = other.father_caste;
    father_hfid = other.father_hfid;
    layer_words = other.layer_words;
    egg_word = other.egg_word;
    hatch_word = other.hatch_word;
    population = other.population;
    mother_unit_id = other.mother_unit_id;
    egg_size = other.egg_size;
    return *this;
}

// ---- Allocation

itemst *item_alloc_by_type(int16_t item_type) {
    if (item_type == item_type_none)
        return nullptr;
    if (item_type < 0 || item_type >= item_type_count)
        item_type = item_type_figurine;
    return item_kinds_table[static_cast<size_t>(item_type)].make();
}

std::string item_kind_class_name(int16_t item_type) {
    if (item_type < 0 || item_type >= item_type_count)
        return {};
    std::string name = "item_";
    for (const char *c = item_kind_tokens[item_type]; *c; ++c)
        name += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return name + "st";
}

item_woodst *item_wood_new() {
    return item_alloc<item_woodst>();
}

const std::vector<itemdefst *> *item_definition_list(int16_t item_type) {
    int32_t kind = -1;
    switch (item_type) {
    case item_type_weapon: kind = itemdef_kind_weapon; break;
    case item_type_toy: kind = itemdef_kind_toy; break;
    case item_type_tool: kind = itemdef_kind_tool; break;
    case item_type_instrument: kind = itemdef_kind_instrument; break;
    case item_type_trapcomp: kind = itemdef_kind_trapcomp; break;
    case item_type_armor: kind = itemdef_kind_armor; break;
    case item_type_ammo: kind = itemdef_kind_ammo; break;
    case item_type_siegeammo: kind = itemdef_kind_siegeammo; break;
    case item_type_gloves: kind = itemdef_kind_gloves; break;
    case item_type_shoes: kind = itemdef_kind_shoes; break;
    case item_type_shield: kind = itemdef_kind_shield; break;
    case item_type_helm: kind = itemdef_kind_helm; break;
    case item_type_pants: kind = itemdef_kind_pants; break;
    case item_type_food: kind = itemdef_kind_food; break;
    default: return nullptr;
    }
    if (!world.raws.itemdefs)
        return nullptr;
    return &world.raws.itemdefs->by_kind.lists[static_cast<size_t>(kind)];
}

int32_t item_kind_base_size(const itemst &item) {
    const int16_t type = item.get_type();
    if (type < 0 || type >= item_type_count)
        return 600;
    const int32_t size = item_kinds_sizes[static_cast<size_t>(type)];
    if (size > 0)
        return size;
    if (size == item_kinds_size_worn)
        return item_worn_base_size(item);
    if (size == item_kinds_size_definition) {
        switch (type) {
        case item_type_weapon:
            if (const auto *def = item_kinds_weapon_def(item))
                return def->size;
            break;
        case item_type_tool:
            if (const auto *def = item_kinds_tool_def(item))
                return def->size;
            break;
        case item_type_trapcomp:
            if (const auto *def = item_kinds_trapcomp_def(item))
                return def->size;
            break;
        case item_type_ammo:
            if (const auto *def = item_kinds_as<item_ammost>(item).itemdef)
                return def->size;
            break;
        default: break;
        }
        return 600; // no definition: the base layers' size
    }
    static_assert(item_kinds_size_rule < 0);
    switch (type) {
    case item_type_box: return item.is_bag() ? 100 : 2000;
    case item_type_thread: return (item_kinds_as<item_threadst>(item).dimension + 499) / 500;
    case item_type_cloth: return (item_kinds_as<item_clothst>(item).dimension + 499) / 500;
    case item_type_sheet: return (item_kinds_as<item_sheetst>(item).dimension + 499) / 500;
    case item_type_egg: return item_kinds_as<item_eggst>(item).egg_size;
    case item_type_vermin:
    case item_type_pet: {
        const auto &critter = static_cast<const item_critterst &>(item);
        const auto &creatures = world.raws.creatures.all;
        if (critter.race < 0 || static_cast<size_t>(critter.race) >= creatures.size())
            return 1;
        const auto &castes = creatures[static_cast<size_t>(critter.race)]->caste;
        if (critter.caste < 0 || static_cast<size_t>(critter.caste) >= castes.size() || !castes[static_cast<size_t>(critter.caste)])
            return 1;
        const auto &sizes = castes[static_cast<size_t>(critter.caste)]->body_size_sizes;
        return sizes.empty() ? 1 : sizes.back();
    }
    case item_type_corpse:
    case item_type_corpsepiece:
        return static_cast<const item_body_componentst &>(item).item_body_componentst::get_base_size();
    default:
        return 600;
    }
}

void item_clone_base_steps(itemst &source, itemst &copy, int32_t amount, bool full) {
    if (const item_constructedst *from = source.as_constructed())
        from->item_constructedst::copy_into(*copy.as_constructed());
    if (const item_craftedst *from = source.as_crafted())
        from->item_craftedst::copy_into(*copy.as_crafted());
    if (item_actualst *from = source.as_actual()) {
        from->split_stack_into(*copy.as_actual(), amount);
        from->copy_status_into(*copy.as_actual(), full);
    }
}

// ---- Fields read through the layout

int32_t itemst::get_dimension() const {
    return item_kinds_read(*this, item_int_field::dimension, 1);
}

void itemst::set_dimension(int32_t value) {
    if (int32_t *p = int_field(item_int_field::dimension))
        *p = value;
}

int32_t itemst::get_total_amount() const {
    if (const int32_t *dimension = const_cast<itemst *>(this)->int_field(item_int_field::dimension)) {
        const int64_t total = int64_t(*dimension) * get_stack_size();
        return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
    }
    return get_stack_size();
}

bool itemst::subtract_amount(int32_t amount) {
    item_actualst *actual = as_actual();
    if (actual == nullptr)
        return amount > 0;
    flags &= ~item_flag_weight_valid;
    int32_t *dimension = int_field(item_int_field::dimension);
    if (dimension == nullptr) {
        const int64_t left = int64_t(actual->stack_size) - amount;
        actual->stack_size = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
        return left <= 0;
    }
    int32_t &stack = actual->stack_size;
    if (stack == 1) {
        const int64_t left = int64_t(*dimension) - amount;
        *dimension = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
        return left < 1;
    }
    if (stack < 1 || *dimension <= 0)
        return true;
    if (amount <= 0)
        return false;
    stack -= amount / *dimension;
    if (stack < 1)
        return true;
    if (amount % *dimension > 0) {
        const int32_t held = stack;
        stack -= 1;
        return held == 1;
    }
    return false;
}

int32_t itemst::get_rot_timer() const {
    return item_kinds_read(*this, item_int_field::rot_timer, 0);
}

void itemst::set_rot_timer(int32_t value) {
    if (int32_t *p = int_field(item_int_field::rot_timer))
        *p = value;
}

void itemst::increment_rot_timer() {
    if (int32_t *p = int_field(item_int_field::rot_timer); p && *p < INT32_MAX)
        ++*p;
}

int32_t itemst::get_sharpness() const {
    return item_kinds_read(*this, item_int_field::sharpness, 0);
}

int16_t itemst::get_plant_index() const {
    const int16_t type = get_type();
    if (type != item_type_plant && type != item_type_seeds && type != item_type_plant_growth)
        return -1;
    const int16_t mat_type = get_material_type();
    if (mat_type < 419 || mat_type > 618)
        return -1;
    return static_cast<int16_t>(get_material_index() & 0xffff);
}

int32_t itemst::get_growth_variant() const {
    return item_kinds_read(*this, item_int_field::growth_variant, -1);
}

void itemst::set_growth_variant(int32_t value) {
    if (int32_t *p = int_field(item_int_field::growth_variant))
        *p = value;
}

int32_t itemst::get_vehicle_id() const {
    return item_kinds_read(*this, item_int_field::vehicle_id, -1);
}

int32_t itemst::get_size_shift() const {
    return get_type() == item_type_coin ? 4 : 0;
}

int32_t itemst::get_rack_units() const {
    return get_type() == item_type_siegeammo ? 5 : 1;
}

int32_t itemst::get_critter_counter() const {
    return item_kinds_read(*this, item_int_field::critter_counter, 0);
}

void itemst::set_critter_counter(int32_t value) {
    if (int32_t *p = int_field(item_int_field::critter_counter))
        *p = value;
}

void itemst::increment_critter_counter() {
    if (int32_t *p = int_field(item_int_field::critter_counter); p && *p < INT32_MAX)
        ++*p;
}

int32_t itemst::get_handedness() const {
    if (get_type() != item_type_gloves)
        return 0;
    const auto &bits = item_kinds_as<item_glovesst>(*this).handedness.bits;
    if (bits.empty())
        return 0;
    return (bits[0] & 1) + 2 * ((bits[0] >> 1) & 1);
}

void itemst::set_handedness(int32_t value) {
    if (get_type() != item_type_gloves)
        return;
    auto &bits = item_kinds_as<item_glovesst>(*this).handedness.bits;
    if (bits.empty())
        bits.resize(1);
    bits[0] = static_cast<uint8_t>((bits[0] & ~3u) | (value & 3));
}

int32_t itemst::get_shape() const {
    return item_kinds_read(*this, item_int_field::shape, -1);
}

void itemst::set_shape(int32_t value) {
    if (int32_t *p = int_field(item_int_field::shape))
        *p = value;
}

bool itemst::is_gem() const {
    return get_type() == item_type_gem || get_type() == item_type_smallgem;
}

bool itemst::gem_test() const {
    if (!is_gem())
        return false;
    const int16_t mat_type = get_material_type();
    return (mat_type >= 3 && mat_type <= 5) || item_kinds_material_flag(*this, material_flag_is_gem);
}

int16_t itemst::get_slab_engraving_type() const {
    return get_type() == item_type_slab ? item_kinds_as<item_slabst>(*this).slab_engraving_type : int16_t(-1);
}

void itemst::make_paste() {
    switch (get_type()) {
    case item_type_glob: item_kinds_as<item_globst>(*this).glob_flags |= 4; break;
    case item_type_sheet: item_kinds_as<item_sheetst>(*this).sheet_flags |= 1; break;
    case item_type_liquid_misc: item_kinds_as<item_liquid_miscst>(*this).liquid_flags |= 1; break;
    default: break;
    }
}

void itemst::make_pressed() {
    switch (get_type()) {
    case item_type_glob: item_kinds_as<item_globst>(*this).glob_flags |= 2; break;
    case item_type_sheet: item_kinds_as<item_sheetst>(*this).sheet_flags |= 2; break;
    default: break;
    }
}

bool itemst::is_pressed() const {
    switch (get_type()) {
    case item_type_glob: return (item_kinds_as<item_globst>(*this).glob_flags & 2) != 0;
    case item_type_sheet: return (item_kinds_as<item_sheetst>(*this).sheet_flags & 2) != 0;
    default: return false;
    }
}

bool itemst::is_solid() const {
    if (get_type() == item_type_glob)
        return (item_kinds_as<item_globst>(*this).glob_flags & 1) == 0;
    if (is_liquid_or_powder())
        return (static_cast<const item_liquipowderst &>(*this).liquipowder_flags & 1) == 0;
    return true;
}

bool itemst::is_liquid_or_powder() const {
    const int16_t type = get_type();
    return type == item_type_drink || type == item_type_powder_misc || type == item_type_liquid_misc;
}

bool itemst::is_liquid() const {
    return get_type() == item_type_drink || get_type() == item_type_liquid_misc;
}

bool itemst::is_critter() const {
    return get_type() == item_type_vermin || get_type() == item_type_pet;
}

// ---- Definition-backed answers

bool itemst::has_tool_use(int16_t use) const {
    const itemdef_toolst *def = item_kinds_tool_def(*this);
    return def != nullptr && std::binary_search(def->tool_uses.begin(), def->tool_uses.end(), use);
}

bool itemst::is_food_storage() const {
    if (get_type() == item_type_barrel)
        return true;
    if (!has_tool_use(item_kinds_tool_use_food_storage))
        return false;
    // Stand-in: a glaze's absorption comes with the improvement code; the
    // material's own absorption until then.
    const materialst *material = world.get_material(get_material_type(), get_material_index());
    return material == nullptr || material->absorption < 1;
}

bool itemst::is_track_cart() const {
    return has_tool_use(item_kinds_tool_use_track_cart);
}

bool itemst::is_heavy_hauler() const {
    return has_tool_use(item_kinds_tool_use_heavy_hauling);
}

bool itemst::has_inverted_tile() const {
    const itemdef_toolst *def = item_kinds_tool_def(*this);
    return def != nullptr && def->has_flag(itemdef_tool_inverted_tile);
}

bool itemst::is_spear_like() const {
    if (const auto *def = item_kinds_weapon_def(*this))
        return def->skill_melee == item_kinds_skill_spear;
    if (const auto *def = item_kinds_tool_def(*this))
        return def->skill_melee == item_kinds_skill_spear;
    if (const auto *def = item_kinds_trapcomp_def(*this))
        return (def->flags & itemdef_trapcomp_flag_is_spike) != 0;
    return false;
}

bool itemst::is_screw() const {
    const auto *def = item_kinds_trapcomp_def(*this);
    return def != nullptr && (def->flags & itemdef_trapcomp_flag_is_screw) != 0;
}

bool itemst::is_grasp_item() const {
    const int16_t type = get_type();
    if (type == item_type_shield || type == item_type_weapon)
        return true;
    const auto *def = item_kinds_tool_def(*this);
    return def != nullptr && !def->attacks.empty();
}

std::string itemst::get_ammo_class() const {
    if (const auto *def = item_kinds_weapon_def(*this))
        return def->ranged_ammo;
    if (const auto *def = item_kinds_tool_def(*this))
        return def->ranged_ammo;
    return {};
}

bool itemst::uses_ammo() const {
    return !get_ammo_class().empty();
}

bool itemst::matches_ammo_class(const std::string &ammo_class) const {
    if (get_type() == item_type_ammo) {
        const auto *def = item_kinds_as<item_ammost>(*this).itemdef;
        return def != nullptr && def->ammo_class == ammo_class;
    }
    if (get_type() == item_type_siegeammo) {
        const auto *def = item_kinds_as<item_siegeammost>(*this).itemdef;
        return def != nullptr && def->ammo_class == ammo_class;
    }
    return false;
}

int16_t itemst::get_melee_skill() const {
    if (const auto *def = item_kinds_weapon_def(*this))
        return def->skill_melee;
    if (const auto *def = item_kinds_tool_def(*this))
        return def->skill_melee;
    return item_kinds_skill_misc_weapon;
}

int16_t itemst::get_ranged_skill() const {
    if (const auto *def = item_kinds_weapon_def(*this))
        return def->skill_ranged;
    if (const auto *def = item_kinds_tool_def(*this))
        return def->skill_ranged;
    return -1;
}

int32_t itemst::get_material_size() const {
    if (const auto *def = item_kinds_weapon_def(*this))
        return def->material_size;
    if (const auto *def = item_kinds_tool_def(*this))
        return def->material_size;
    return 1;
}

// ---- Plant processing tests

namespace {
const plant_rawst *item_kinds_plant_raw(const itemst &item) {
    if (item.get_type() != item_type_plant)
        return nullptr;
    const int32_t index = item.get_material_index();
    const auto &plants = world.raws.plants;
    if (index < 0 || static_cast<size_t>(index) >= plants.size())
        return nullptr;
    return plants[static_cast<size_t>(index)].get();
}
} // namespace

bool itemst::is_millable() const {
    const plant_rawst *plant = item_kinds_plant_raw(*this);
    return plant != nullptr && plant->has_flag(plant_flag_mill);
}

bool itemst::is_threadable() const {
    const plant_rawst *plant = item_kinds_plant_raw(*this);
    return plant != nullptr && plant->has_flag(plant_flag_thread);
}

bool itemst::has_vial_extract() const {
    const plant_rawst *plant = item_kinds_plant_raw(*this);
    return plant != nullptr && plant->has_flag(plant_flag_extract_vial);
}

bool itemst::has_barrel_extract() const {
    const plant_rawst *plant = item_kinds_plant_raw(*this);
    return plant != nullptr && plant->has_flag(plant_flag_extract_barrel);
}

bool itemst::is_bag() const {
    if (get_type() != item_type_box)
        return false;
    return item_kinds_material_flag(*this, material_flag_thread_plant) ||
           item_kinds_material_flag(*this, material_flag_silk) || item_kinds_material_flag(*this, material_flag_yarn) ||
           item_kinds_material_flag(*this, material_flag_leather);
}
