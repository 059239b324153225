#pragma once
// The 91 item kinds, one class per type code. Each class is item_kindt over
// its base layer and the record of its own fields; the template answers the
// data-shape queries of every kind from the fields the kind has, and clone
// copies exactly those fields before the base steps run.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/save_helpers.h"
#include "items/defs/itemdef_classes.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_material_props.h"
#include "world/population_key.h"

class compressed_filest;
struct unit_genesst;

// ---- Intermediate layers of the kinds

// Liquids and powders.
struct item_liquipowderst : item_actualst {
    int32_t liquipowder_flags = 0; // bit 0: not solid
    int32_t dimension = 150;

    using item_actualst::item_actualst;
};
struct item_liquidst : item_liquipowderst {
    using item_liquipowderst::item_liquipowderst;
};
struct item_powderst : item_liquipowderst {
    using item_liquipowderst::item_liquipowderst;
};

// Small living creatures carried as items.
struct item_critterst : item_actualst {
    int16_t race = 0;
    int16_t caste = 0;
    int32_t critter_value = 0; // carried through copies and saves; nothing here reads it
    int32_t critter_counter = 0;
    language_namest name;

    using item_actualst::item_actualst;
};

// The stockpile a container is assigned to, and the tile.
struct item_stockpile_linkst {
    int32_t stockpile_id = -1;
    int16_t stockpile_x = -30000;
    int16_t stockpile_y = -30000;
};

// One ingredient of a prepared food.
struct food_ingredientst {
    int16_t kind = 0; // 0 minced, else cooked
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t maker = -1;
    int16_t quality = 0;
    int32_t skill_rating = 0;
    int32_t extra = -1; // not carried by copies
};

// ---- Own fields of the kinds

struct item_no_fieldsst {};

struct item_bar_fieldsst {
    int16_t subtype = -1;
    int16_t mat_type = 0;
    int32_t mat_index = -1;
    int32_t dimension = 150;
};
struct item_smallgem_fieldsst {
    int16_t mat_type = 0;
    int32_t mat_index = 0;
    int32_t shape = -1;
};
struct item_stone_fieldsst { // BLOCKS, ROUGH, BOULDER
    int16_t mat_type = 0;
    int32_t mat_index = 0;
};
struct item_plant_material_fieldsst { // WOOD, BRANCH
    int16_t mat_type = 419;
    int32_t mat_index = 0;
};
struct item_creature_fieldsst { // REMAINS, FISH, FISH_RAW
    int16_t race = 0;
    int16_t caste = 0;
    int32_t rot_timer = 0;
};
struct item_meat_fieldsst { // MEAT, CHEESE
    int16_t mat_type = 19;
    int32_t mat_index = 0;
    int32_t rot_timer = 0;
};
struct item_plant_fieldsst {
    int16_t mat_type = 419;
    int32_t mat_index = 0;
    int32_t rot_timer = 0;
};
struct item_skin_tanned_fieldsst {
    int16_t mat_type = 19;
    int32_t mat_index = 0;
    int32_t tanned_value = 0; // carried through copies and saves; nothing here reads it
};
struct item_seeds_fieldsst {
    int16_t mat_type = 419;
    int32_t mat_index = 0;
    int32_t seed_value = 0; // carried through copies and saves; nothing here reads it
    int32_t seed_flags = 0; // set by the planting job from the planter

    bool write_fields(compressed_filest &file) const;
    bool read_fields(compressed_filest &file);
};
struct item_plant_growth_fieldsst {
    int16_t subtype = 0;
    int32_t growth_variant = -1;
    int16_t mat_type = 419;
    int32_t mat_index = 0;
    int32_t rot_timer = 0;
};
struct item_thread_fieldsst {
    int16_t mat_type = 419;
    int32_t mat_index = 0;
    int16_t dye_mat_type = -1; // -1 undyed
    int32_t dye_mat_index = -1;
    int32_t dyer_hfid = -1;
    int32_t dye_masterpiece_event = -1;
    int16_t dye_quality = 0;
    int16_t dye_skill_rating = 0;
    int32_t dye_value = 0; // cleared whenever the thread is dyed
    uint8_t web_thick = 0; // a thick web: it still holds whoever walks into it
    int32_t dimension = 15000;
};
// CLOTH and SHEET take the crafted material 419/0.
struct item_cloth_fieldsst {
    static constexpr bool plant_material = true;
    int32_t dimension = 10000;
};
struct item_sheet_fieldsst {
    static constexpr bool plant_material = true;
    int32_t dimension = 10000;
    int32_t sheet_flags = 0; // bit 0 paste, bit 1 pressed
};
struct item_glob_fieldsst {
    int16_t mat_type = 419;
    int32_t mat_index = 0;
    int32_t rot_timer = 0;
    int32_t glob_flags = 0; // bit 0 not solid, bit 1 pressed, bit 2 paste
    int32_t dimension = 150;
};
struct item_rock_fieldsst {
    int16_t mat_type = 0;
    int32_t mat_index = 0;
    int32_t sharpness = 0;
    int32_t rock_flags = 0;
};
struct item_arrowhead_fieldsst {
    int16_t mat_type = 0;
    int32_t mat_index = -1;
    int32_t sharpness = 0; // set by the arrowhead's maker
};
struct item_drink_fieldsst {
    int16_t mat_type = -1; // set by the creator
    int32_t mat_index = 0;
};
struct item_powder_fieldsst {
    int16_t mat_type = 419;
    int32_t mat_index = 0;
};
struct item_liquid_misc_fieldsst {
    int16_t mat_type = 419;
    int32_t mat_index = 0;
    int32_t liquid_flags = 0; // bit 0 paste
};
struct item_pet_fieldsst {
    int32_t owner_unit_id = -1;
    int32_t pet_value = 0; // carried through copies and saves; nothing here reads it
};
template <class Def> struct item_def_fieldst {
    Def *itemdef = nullptr;
};
template <class Def> struct item_edged_fieldst { // WEAPON, AMMO, SIEGEAMMO, TRAPCOMP
    Def *itemdef = nullptr;
    int32_t sharpness = 0;
};
struct item_gloves_fieldsst {
    itemdef_glovesst *itemdef = nullptr;
    flagarrayst handedness{std::vector<uint8_t>(1)}; // bit 0 right, bit 1 left
};
struct item_tool_fieldsst {
    itemdef_toolst *itemdef = nullptr;
    int32_t sharpness = 0;
    item_stockpile_linkst stockpile_link;
    int32_t vehicle_id = -1;
};
struct item_storage_fieldsst { // BARREL, BIN
    item_stockpile_linkst stockpile_link;
};
struct item_art_fieldsst { // STATUE, FIGURINE
    int32_t art_image_chunk = -1;
    int16_t art_image_index = -1;
    int32_t art_entity_id = -1;
    int32_t art_site_id = -1;
    std::string statue_text;
};
struct item_totem_fieldsst {
    int16_t totem_race = -1;
    int16_t totem_caste = -1;
    int16_t totem_body_part = -1;
};
struct item_slab_fieldsst {
    std::string slab_text;
    int32_t slab_target_id = -1;
    int16_t slab_engraving_type = -1;
};
struct item_book_fieldsst {
    std::string book_title;
};
struct item_cast_fieldsst {
    std::string cast_text;
    std::string cast_text2;
};
struct item_coin_fieldsst {
    int16_t coin_batch = -1;
};
struct item_gem_fieldsst {
    int32_t shape = -1;
};
struct item_food_fieldsst {
    itemdef_foodst *itemdef = nullptr;
    int32_t food_value = -1; // carried through copies and saves; nothing here reads it
    int16_t food_word = -1;
    std::vector<food_ingredientst> ingredients;
    int32_t rot_timer = 0;

    item_food_fieldsst() = default;
    item_food_fieldsst(const item_food_fieldsst &other) { *this = other; }
    // An ingredient's last word is not carried.
    item_food_fieldsst &operator=(const item_food_fieldsst &other);
};
struct item_egg_fieldsst {
    int16_t race = 0;
    int16_t caste = 0;
    int32_t rot_timer = 0;
    std::vector<int16_t> egg_mat_types;
    std::vector<int32_t> egg_mat_indices;
    int32_t egg_flags = 0;
    int32_t egg_value = 0;
    std::array<int32_t, 4> layer_values{-1, -1, -1, -1}; // copied from the laying unit
    std::unique_ptr<unit_genesst> mother_genes;
    int16_t mother_caste = -1;
    int32_t mother_hfid = -1;
    std::unique_ptr<unit_genesst> father_genes;
    int16_t father_caste = -1;
    int32_t father_hfid = -1;
    std::array<int32_t, 3> layer_words{}; // the first two are flag words of the laying unit
    int32_t egg_word = 0;
    int32_t hatch_word = 9; // from the laying unit when its flag bit 26 is set
    population_keyst population;
    int32_t mother_unit_id = -1;
    int32_t egg_size = 1; // the caste's egg size when laid; not saved

    item_egg_fieldsst();
    ~item_egg_fieldsst();
    item_egg_fieldsst(const item_egg_fieldsst &other);
    // Deep copies of the genes.
    item_egg_fieldsst &operator=(const item_egg_fieldsst &other);
};

// ---- Shared operations the template calls

// The definition list of a definition-backed type; null for other types.
const std::vector<itemdefst *> *item_definition_list(int16_t item_type);
// The size of one unit of an item of the type (the kind's table or rule).
int32_t item_kind_base_size(const itemst &item);
// The constructed, crafted, actual and root steps of a clone.
void item_clone_base_steps(itemst &source, itemst &copy, int32_t amount, bool full);

// The kind's own save fields (item_save.cpp, one instantiation per class).
template <class Kind> bool item_write_own_fields(const Kind &item, compressed_filest &file);
template <class Kind> bool item_read_own_fields(Kind &item, compressed_filest &file, int32_t version);

template <int16_t Code, class Base, class Fields = item_no_fieldsst> struct item_kindt final : Base, Fields {
    // item_actual_layer relies on it.
    static_assert(std::is_base_of_v<item_actualst, Base>);
    static constexpr int16_t kind_code = Code;
    using base_type = Base;
    using fields_type = Fields;

    explicit item_kindt(bool loading = false) : Base(loading) {
        this->type_code = Code;
        if constexpr (requires { Fields::plant_material; }) {
            this->mat_type = 419;
            this->mat_index = 0;
        }
        if constexpr (requires(Fields &f) { f.handedness; }) {
            if (loading)
                this->handedness.bits.clear(); // the file supplies it
        }
    }

    int16_t get_type() const override { return Code; }

    int16_t get_subtype() const override {
        if constexpr (requires(const Fields &f) { f.itemdef; })
            return this->itemdef ? this->itemdef->subtype : int16_t(-1);
        else if constexpr (requires(const Fields &f) { f.subtype; })
            return this->subtype;
        else
            return -1;
    }
    void set_subtype(int16_t value) override {
        if constexpr (requires(Fields &f) { f.itemdef; }) {
            const std::vector<itemdefst *> *list = item_definition_list(Code);
            if (list == nullptr || list->empty())
                return;
            if (value < 0 || static_cast<size_t>(value) >= list->size())
                value = 0;
            this->itemdef = static_cast<decltype(this->itemdef)>((*list)[static_cast<size_t>(value)]);
        } else if constexpr (requires(Fields &f) { f.subtype; }) {
            this->subtype = value;
        }
    }
    itemdefst *get_itemdef() const override {
        if constexpr (requires(const Fields &f) { f.itemdef; })
            return this->itemdef;
        else
            return nullptr;
    }
    void set_itemdef(itemdefst *definition) override {
        if constexpr (requires(Fields &f) { f.itemdef; })
            this->itemdef = static_cast<decltype(this->itemdef)>(definition);
    }

    static constexpr bool own_material = requires(const Fields &f) { f.mat_type; };
    static constexpr bool creature_material =
        requires(const item_kindt &k) { k.race; } && !std::is_base_of_v<item_body_componentst, Base>;

    int16_t get_material_type() const override {
        if constexpr (own_material)
            return this->mat_type;
        else if constexpr (creature_material)
            return this->race;
        else
            return Base::get_material_type();
    }
    int32_t get_material_index() const override {
        if constexpr (own_material)
            return this->mat_index;
        else if constexpr (creature_material)
            return this->caste;
        else
            return Base::get_material_index();
    }
    void set_material_type(int16_t value) override {
        if constexpr (own_material)
            this->mat_type = value;
        else
            Base::set_material_type(value);
    }
    void set_material_index(int32_t value) override {
        if constexpr (own_material)
            this->mat_index = value;
        else
            Base::set_material_index(value);
    }
    // Creature kinds are made of their caste's own material; an egg of its
    // first egg material when it has one.
    int16_t get_actual_material_type() const override {
        if constexpr (own_material) {
            return this->mat_type;
        } else if constexpr (creature_material) {
            if constexpr (requires(const Fields &f) { f.egg_mat_types; })
                if (!this->egg_mat_types.empty())
                    return this->egg_mat_types.front();
            return item_creature_actual_material_type(this->race, this->caste);
        } else {
            return Base::get_actual_material_type();
        }
    }
    int32_t get_actual_material_index() const override {
        if constexpr (own_material) {
            return this->mat_index;
        } else if constexpr (creature_material) {
            if constexpr (requires(const Fields &f) { f.egg_mat_indices; })
                if (!this->egg_mat_indices.empty())
                    return this->egg_mat_indices.front();
            return item_creature_actual_material_index(this->race, this->caste);
        } else {
            return Base::get_actual_material_index();
        }
    }
    int16_t get_race() const override {
        if constexpr (requires(const item_kindt &k) { k.race; })
            return this->race;
        else
            return Base::get_race();
    }
    int16_t get_caste() const override {
        if constexpr (requires(const item_kindt &k) { k.caste; })
            return this->caste;
        else
            return Base::get_caste();
    }

    int32_t get_base_size() const override { return item_kind_base_size(*this); }

    int32_t *int_field(item_int_field field) override {
        switch (field) {
        case item_int_field::dimension:
            if constexpr (requires(item_kindt &k) { k.dimension; })
                return &this->dimension;
            break;
        case item_int_field::rot_timer:
            if constexpr (requires(item_kindt &k) { k.rot_timer; })
                return &this->rot_timer;
            break;
        case item_int_field::sharpness:
            if constexpr (requires(item_kindt &k) { k.sharpness; })
                return &this->sharpness;
            break;
        case item_int_field::growth_variant:
            if constexpr (requires(item_kindt &k) { k.growth_variant; })
                return &this->growth_variant;
            break;
        case item_int_field::vehicle_id:
            if constexpr (requires(item_kindt &k) { k.vehicle_id; })
                return &this->vehicle_id;
            break;
        case item_int_field::critter_counter:
            if constexpr (requires(item_kindt &k) { k.critter_counter; })
                return &this->critter_counter;
            break;
        case item_int_field::shape:
            if constexpr (requires(item_kindt &k) { k.shape; })
                return &this->shape;
            break;
        case item_int_field::form_flags:
            if constexpr (requires(item_kindt &k) { k.glob_flags; })
                return &this->glob_flags;
            else if constexpr (requires(item_kindt &k) { k.sheet_flags; })
                return &this->sheet_flags;
            else if constexpr (requires(item_kindt &k) { k.liquid_flags; })
                return &this->liquid_flags;
            break;
        case item_int_field::liquipowder_flags:
            if constexpr (requires(item_kindt &k) { k.liquipowder_flags; })
                return &this->liquipowder_flags;
            break;
        }
        return nullptr;
    }

    itemst *clone(int32_t amount, bool full) override {
        item_kindt *copy = item_alloc<item_kindt>();
        if (copy == nullptr)
            return nullptr;
        static_cast<Fields &>(*copy) = static_cast<const Fields &>(*this);
        if constexpr (std::is_base_of_v<item_critterst, Base>) {
            copy->race = this->race;
            copy->caste = this->caste;
            copy->critter_value = this->critter_value;
            copy->critter_counter = this->critter_counter;
            copy->name = this->name;
        }
        if constexpr (std::is_base_of_v<item_liquipowderst, Base>) {
            copy->liquipowder_flags = this->liquipowder_flags;
            copy->dimension = this->dimension;
        }
        item_clone_base_steps(*this, *copy, amount, full);
        if constexpr (std::is_base_of_v<item_body_componentst, Base>)
            this->item_body_componentst::copy_into(*copy);
        return copy;
    }

    bool write_save(compressed_filest &file) const override {
        return Base::write_save(file) && item_write_own_fields(*this, file);
    }
    bool read_save(compressed_filest &file, int32_t version) override {
        return Base::read_save(file, version) && item_read_own_fields(*this, file, version);
    }

    void set_seed_flags(int16_t value) override {
        if constexpr (requires(Fields &f) { f.seed_flags; })
            this->seed_flags = value; // sign-extended
    }
};

// ---- The 91 classes, by type code

using item_barst = item_kindt<item_type_bar, item_actualst, item_bar_fieldsst>;
using item_smallgemst = item_kindt<item_type_smallgem, item_actualst, item_smallgem_fieldsst>;
using item_blocksst = item_kindt<item_type_blocks, item_actualst, item_stone_fieldsst>;
using item_roughst = item_kindt<item_type_rough, item_actualst, item_stone_fieldsst>;
using item_boulderst = item_kindt<item_type_boulder, item_actualst, item_stone_fieldsst>;
using item_woodst = item_kindt<item_type_wood, item_actualst, item_plant_material_fieldsst>;
using item_doorst = item_kindt<item_type_door, item_constructedst>;
using item_floodgatest = item_kindt<item_type_floodgate, item_constructedst>;
using item_bedst = item_kindt<item_type_bed, item_constructedst>;
using item_chairst = item_kindt<item_type_chair, item_constructedst>;
using item_chainst = item_kindt<item_type_chain, item_constructedst>;
using item_flaskst = item_kindt<item_type_flask, item_constructedst>;
using item_gobletst = item_kindt<item_type_goblet, item_constructedst>;
using item_instrumentst = item_kindt<item_type_instrument, item_constructedst, item_def_fieldst<itemdef_instrumentst>>;
using item_toyst = item_kindt<item_type_toy, item_constructedst, item_def_fieldst<itemdef_toyst>>;
using item_windowst = item_kindt<item_type_window, item_constructedst>;
using item_cagest = item_kindt<item_type_cage, item_constructedst>;
using item_barrelst = item_kindt<item_type_barrel, item_constructedst, item_storage_fieldsst>;
using item_bucketst = item_kindt<item_type_bucket, item_constructedst>;
using item_animaltrapst = item_kindt<item_type_animaltrap, item_constructedst>;
using item_tablest = item_kindt<item_type_table, item_constructedst>;
using item_coffinst = item_kindt<item_type_coffin, item_constructedst>;
using item_statuest = item_kindt<item_type_statue, item_constructedst, item_art_fieldsst>;
using item_corpsest = item_kindt<item_type_corpse, item_body_componentst>;
using item_weaponst = item_kindt<item_type_weapon, item_constructedst, item_edged_fieldst<itemdef_weaponst>>;
using item_armorst = item_kindt<item_type_armor, item_constructedst, item_def_fieldst<itemdef_armorst>>;
using item_shoesst = item_kindt<item_type_shoes, item_constructedst, item_def_fieldst<itemdef_shoesst>>;
using item_shieldst = item_kindt<item_type_shield, item_constructedst, item_def_fieldst<itemdef_shieldst>>;
using item_helmst = item_kindt<item_type_helm, item_constructedst, item_def_fieldst<itemdef_helmst>>;
using item_glovesst = item_kindt<item_type_gloves, item_constructedst, item_gloves_fieldsst>;
using item_boxst = item_kindt<item_type_box, item_constructedst>;
using item_binst = item_kindt<item_type_bin, item_constructedst, item_storage_fieldsst>;
using item_armorstandst = item_kindt<item_type_armorstand, item_constructedst>;
using item_weaponrackst = item_kindt<item_type_weaponrack, item_constructedst>;
using item_cabinetst = item_kindt<item_type_cabinet, item_constructedst>;
using item_figurinest = item_kindt<item_type_figurine, item_constructedst, item_art_fieldsst>;
using item_amuletst = item_kindt<item_type_amulet, item_constructedst>;
using item_scepterst = item_kindt<item_type_scepter, item_constructedst>;
using item_ammost = item_kindt<item_type_ammo, item_constructedst, item_edged_fieldst<itemdef_ammost>>;
using item_crownst = item_kindt<item_type_crown, item_constructedst>;
using item_ringst = item_kindt<item_type_ring, item_constructedst>;
using item_earringst = item_kindt<item_type_earring, item_constructedst>;
using item_braceletst = item_kindt<item_type_bracelet, item_constructedst>;
using item_gemst = item_kindt<item_type_gem, item_constructedst, item_gem_fieldsst>;
using item_anvilst = item_kindt<item_type_anvil, item_constructedst>;
using item_corpsepiecest = item_kindt<item_type_corpsepiece, item_body_componentst>;
using item_remainsst = item_kindt<item_type_remains, item_actualst, item_creature_fieldsst>;
using item_meatst = item_kindt<item_type_meat, item_actualst, item_meat_fieldsst>;
using item_fishst = item_kindt<item_type_fish, item_actualst, item_creature_fieldsst>;
using item_fish_rawst = item_kindt<item_type_fish_raw, item_actualst, item_creature_fieldsst>;
using item_verminst = item_kindt<item_type_vermin, item_critterst>;
using item_petst = item_kindt<item_type_pet, item_critterst, item_pet_fieldsst>;
using item_seedsst = item_kindt<item_type_seeds, item_actualst, item_seeds_fieldsst>;
using item_plantst = item_kindt<item_type_plant, item_actualst, item_plant_fieldsst>;
using item_skin_tannedst = item_kindt<item_type_skin_tanned, item_actualst, item_skin_tanned_fieldsst>;
using item_plant_growthst = item_kindt<item_type_plant_growth, item_actualst, item_plant_growth_fieldsst>;
using item_threadst = item_kindt<item_type_thread, item_actualst, item_thread_fieldsst>;
using item_clothst = item_kindt<item_type_cloth, item_constructedst, item_cloth_fieldsst>;
using item_totemst = item_kindt<item_type_totem, item_constructedst, item_totem_fieldsst>;
using item_pantsst = item_kindt<item_type_pants, item_constructedst, item_def_fieldst<itemdef_pantsst>>;
using item_backpackst = item_kindt<item_type_backpack, item_constructedst>;
using item_quiverst = item_kindt<item_type_quiver, item_constructedst>;
using item_catapultpartsst = item_kindt<item_type_catapultparts, item_constructedst>;
using item_ballistapartsst = item_kindt<item_type_ballistaparts, item_constructedst>;
using item_siegeammost = item_kindt<item_type_siegeammo, item_constructedst, item_edged_fieldst<itemdef_siegeammost>>;
using item_ballistaarrowheadst = item_kindt<item_type_ballistaarrowhead, item_actualst, item_arrowhead_fieldsst>;
using item_trappartsst = item_kindt<item_type_trapparts, item_constructedst>;
using item_trapcompst = item_kindt<item_type_trapcomp, item_constructedst, item_edged_fieldst<itemdef_trapcompst>>;
using item_drinkst = item_kindt<item_type_drink, item_liquidst, item_drink_fieldsst>;
using item_powder_miscst = item_kindt<item_type_powder_misc, item_powderst, item_powder_fieldsst>;
using item_cheesest = item_kindt<item_type_cheese, item_actualst, item_meat_fieldsst>;
using item_foodst = item_kindt<item_type_food, item_craftedst, item_food_fieldsst>;
using item_liquid_miscst = item_kindt<item_type_liquid_misc, item_liquidst, item_liquid_misc_fieldsst>;
using item_coinst = item_kindt<item_type_coin, item_constructedst, item_coin_fieldsst>;
using item_globst = item_kindt<item_type_glob, item_actualst, item_glob_fieldsst>;
using item_rockst = item_kindt<item_type_rock, item_actualst, item_rock_fieldsst>;
using item_pipe_sectionst = item_kindt<item_type_pipe_section, item_constructedst>;
using item_hatch_coverst = item_kindt<item_type_hatch_cover, item_constructedst>;
using item_gratest = item_kindt<item_type_grate, item_constructedst>;
using item_quernst = item_kindt<item_type_quern, item_constructedst>;
using item_millstonest = item_kindt<item_type_millstone, item_constructedst>;
using item_splintst = item_kindt<item_type_splint, item_constructedst>;
using item_crutchst = item_kindt<item_type_crutch, item_constructedst>;
using item_traction_benchst = item_kindt<item_type_traction_bench, item_constructedst>;
using item_orthopedic_castst = item_kindt<item_type_orthopedic_cast, item_constructedst, item_cast_fieldsst>;
using item_toolst = item_kindt<item_type_tool, item_constructedst, item_tool_fieldsst>;
using item_slabst = item_kindt<item_type_slab, item_constructedst, item_slab_fieldsst>;
using item_eggst = item_kindt<item_type_egg, item_actualst, item_egg_fieldsst>;
using item_bookst = item_kindt<item_type_book, item_constructedst, item_book_fieldsst>;
using item_sheetst = item_kindt<item_type_sheet, item_constructedst, item_sheet_fieldsst>;
using item_branchst = item_kindt<item_type_branch, item_actualst, item_plant_material_fieldsst>;

// The token of each type code, in code order; the class of code c is
// "item_" + lower-case token + "st".
inline constexpr const char *item_kind_tokens[item_type_count] = {
    "BAR", "SMALLGEM", "BLOCKS", "ROUGH", "BOULDER", "WOOD", "DOOR", "FLOODGATE", "BED", "CHAIR", "CHAIN",
    "FLASK", "GOBLET", "INSTRUMENT", "TOY", "WINDOW", "CAGE", "BARREL", "BUCKET", "ANIMALTRAP", "TABLE",
    "COFFIN", "STATUE", "CORPSE", "WEAPON", "ARMOR", "SHOES", "SHIELD", "HELM", "GLOVES", "BOX", "BIN",
    "ARMORSTAND", "WEAPONRACK", "CABINET", "FIGURINE", "AMULET", "SCEPTER", "AMMO", "CROWN", "RING", "EARRING",
    "BRACELET", "GEM", "ANVIL", "CORPSEPIECE", "REMAINS", "MEAT", "FISH", "FISH_RAW", "VERMIN", "PET", "SEEDS",
    "PLANT", "SKIN_TANNED", "PLANT_GROWTH", "THREAD", "CLOTH", "TOTEM", "PANTS", "BACKPACK", "QUIVER",
    "CATAPULTPARTS", "BALLISTAPARTS", "SIEGEAMMO", "BALLISTAARROWHEAD", "TRAPPARTS", "TRAPCOMP", "DRINK",
    "POWDER_MISC", "CHEESE", "FOOD", "LIQUID_MISC", "COIN", "GLOB", "ROCK", "PIPE_SECTION", "HATCH_COVER",
    "GRATE", "QUERN", "MILLSTONE", "SPLINT", "CRUTCH", "TRACTION_BENCH", "ORTHOPEDIC_CAST", "TOOL", "SLAB", "EGG",
    "BOOK", "SHEET", "BRANCH",
};

// A new item of the class of the type code (0-90, any other code a figurine),
// filed in worldst::items; null for -1. The caller sets subtype and material.
itemst *item_alloc_by_type(int16_t item_type);
// The class name of a type code by the naming rule; empty outside 0-90.
std::string item_kind_class_name(int16_t item_type);
// A new log filed in worldst::items.
item_woodst *item_wood_new();
