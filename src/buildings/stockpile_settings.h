#pragma once
// What a stockpile accepts: one enable bit per category and, per category,
// lists of yes/no bytes indexed by subtype, material, creature, food material
// and the like. An index outside a list counts as not allowed. The colony
// keeps one more record of this layout as its default.

#include <array>
#include <cstdint>
#include <vector>

class compressed_filest;
struct itemst;

// Bits of stockpile_settingst::category_word.
enum stockpile_category : int32_t {
    stockpile_category_animals = 0,
    stockpile_category_food = 1,
    stockpile_category_furniture = 2,
    stockpile_category_corpses = 3,
    stockpile_category_refuse = 4,
    stockpile_category_stone = 5,
    stockpile_category_ammo = 6,
    stockpile_category_coins = 7,
    stockpile_category_bars_blocks = 8,
    stockpile_category_gems = 9,
    stockpile_category_finished_goods = 10,
    stockpile_category_leather = 11,
    stockpile_category_cloth = 12,
    stockpile_category_wood = 13,
    stockpile_category_weapons = 14,
    stockpile_category_armor = 15,
    stockpile_category_sheet = 16,
};
inline constexpr int32_t stockpile_category_count = 17;

using stockpile_flag_list = std::vector<uint8_t>;

// Allowed core quality levels 0-6, then allowed total quality levels.
struct stockpile_quality_pairst {
    std::array<uint8_t, 7> core{};
    std::array<uint8_t, 7> total{};
};

// Positions of the food lists; stockpile_food_kinds gives each one's
// food-material kind.
enum stockpile_food_list : int32_t {
    stockpile_food_meat,
    stockpile_food_fish,
    stockpile_food_unprepared_fish,
    stockpile_food_egg,
    stockpile_food_plants,
    stockpile_food_drink_plant,
    stockpile_food_drink_animal,
    stockpile_food_cheese_plant,
    stockpile_food_cheese_animal,
    stockpile_food_seeds,
    stockpile_food_leaves,
    stockpile_food_powder_plant,
    stockpile_food_powder_creature,
    stockpile_food_glob,
    stockpile_food_glob_paste,
    stockpile_food_glob_pressed,
    stockpile_food_liquid_plant,
    stockpile_food_liquid_animal,
    stockpile_food_liquid_misc,
};
inline constexpr int32_t stockpile_food_list_count = 19;
inline constexpr std::array<int16_t, stockpile_food_list_count> stockpile_food_kinds = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 33, 34, 14, 15, 16};

// Thread and cloth lists, in member order; the kinds they are indexed by.
enum stockpile_cloth_kind : int32_t {
    stockpile_cloth_silk,
    stockpile_cloth_plant,
    stockpile_cloth_yarn,
    stockpile_cloth_metal,
};
inline constexpr std::array<int16_t, 4> stockpile_cloth_kinds = {18, 19, 35, 36};

inline constexpr int16_t stockpile_kind_leather = 17;
inline constexpr int16_t stockpile_kind_paper = 37;
inline constexpr int16_t stockpile_kind_parchment = 38;

// Fixed list lengths.
inline constexpr int32_t stockpile_furniture_type_count = 33;
inline constexpr int32_t stockpile_furniture_other_count = 15;
inline constexpr int32_t stockpile_goods_other_count = 16;
inline constexpr int32_t stockpile_ammo_other_count = 2;
inline constexpr int32_t stockpile_gear_other_count = 10;
inline constexpr int32_t stockpile_bar_other_count = 5;
inline constexpr int32_t stockpile_block_other_count = 4;
inline constexpr int32_t stockpile_item_type_count = 112;
inline constexpr int32_t stockpile_material_type_count = 659;

struct stockpile_animalsst {
    uint8_t empty_cages = 0;
    uint8_t empty_traps = 0;
    stockpile_flag_list creatures; // by creature raw
};

struct stockpile_foodst {
    std::array<stockpile_flag_list, stockpile_food_list_count> lists; // by food-material index of the kind
    uint8_t prepared_food = 0;
};

// Furniture, ammo and finished goods share this shape.
struct stockpile_goodsst {
    stockpile_flag_list type;
    stockpile_flag_list other_mats;
    stockpile_flag_list mats; // by inorganic raw
    stockpile_quality_pairst quality;
};

struct stockpile_refusest {
    stockpile_flag_list type; // by item type
    stockpile_flag_list corpses;
    stockpile_flag_list body_parts;
    stockpile_flag_list skulls;
    stockpile_flag_list bones;
    stockpile_flag_list hair;
    stockpile_flag_list shells;
    stockpile_flag_list teeth;
    stockpile_flag_list horns;
    uint8_t fresh_raw_hide = 0;
    uint8_t rotten_raw_hide = 0;
};

struct stockpile_bars_blocksst {
    stockpile_flag_list bar_other_mats;
    stockpile_flag_list block_other_mats;
    stockpile_flag_list bar_mats;
    stockpile_flag_list block_mats;
};

struct stockpile_gemsst {
    stockpile_flag_list rough_other_mats; // by material type
    stockpile_flag_list cut_other_mats;   // by material type
    stockpile_flag_list rough_mats;
    stockpile_flag_list cut_mats;
};

struct stockpile_clothst {
    std::array<stockpile_flag_list, 4> thread; // stockpile_cloth_kind order
    std::array<stockpile_flag_list, 4> cloth;
};

struct stockpile_weaponsst {
    stockpile_flag_list weapon_type;
    stockpile_flag_list trapcomp_type;
    stockpile_flag_list other_mats;
    stockpile_flag_list mats;
    stockpile_quality_pairst quality;
    uint8_t usable = 0;
    uint8_t unusable = 0;
};

struct stockpile_armorst {
    stockpile_flag_list body;
    stockpile_flag_list head;
    stockpile_flag_list feet;
    stockpile_flag_list hands;
    stockpile_flag_list legs;
    stockpile_flag_list shield;
    stockpile_flag_list other_mats;
    stockpile_flag_list mats;
    stockpile_quality_pairst quality;
    uint8_t usable = 0;
    uint8_t unusable = 0;
};

struct stockpile_sheetst {
    stockpile_flag_list paper;
    stockpile_flag_list parchment;
};

// The sizes of the world's lists that settings are sized to.
struct stockpile_world_countsst {
    int32_t creatures = 0;
    int32_t inorganics = 0;
    int32_t plants = 0;
    std::array<int32_t, 39> food_kinds{}; // materials per food-material kind
    int32_t ammo_defs = 0;
    int32_t weapon_defs = 0;
    int32_t trapcomp_defs = 0;
    int32_t armor_defs = 0;
    int32_t helm_defs = 0;
    int32_t shoes_defs = 0;
    int32_t gloves_defs = 0;
    int32_t pants_defs = 0;
    int32_t shield_defs = 0;
};
// The counts of the loaded world.
stockpile_world_countsst stockpile_world_counts();

struct stockpile_settingst {
    int32_t category_word = 0; // stockpile_category bits
    stockpile_animalsst animals;
    stockpile_foodst food;
    stockpile_goodsst furniture;
    stockpile_refusest refuse;
    stockpile_flag_list stone;
    stockpile_flag_list spare; // saved with the record; nothing reads or sizes it
    stockpile_goodsst ammo;
    stockpile_flag_list coins;
    stockpile_bars_blocksst bars_blocks;
    stockpile_gemsst gems;
    stockpile_goodsst finished_goods;
    stockpile_flag_list leather;
    stockpile_clothst cloth;
    stockpile_flag_list wood;
    stockpile_weaponsst weapons;
    stockpile_armorst armor;
    stockpile_sheetst sheet;
    uint8_t allow_organic = 1;
    uint8_t allow_inorganic = 1;

    // Every list empty, no category, both origins allowed.
    void construct() { *this = stockpile_settingst{}; }
    void destroy() { construct(); }

    // Sizes and allows everything in each given category, then sets the bits.
    void enable_categories(int32_t bits);
    void enable_categories(int32_t bits, const stockpile_world_countsst &counts);

    bool write_save(compressed_filest &file) const;
    // Old saves lack the sheet lists; very old ones may carry a plant list of
    // another world size, which is resized and allowed whole.
    bool read_save(compressed_filest &file, int32_t version);

    // 1 when the settings accept the item and it is not here yet; 0 when it
    // is here already or refused. category_result is -1 when the item passed
    // the origin switch but no category took it, else 0.
    uint8_t accepts(itemst *item, int32_t &category_result, bool already_here) const;
};

// Fill operations: every entry, quality byte and extra byte of the block.
void stockpile_list_set_all(stockpile_flag_list &list, uint8_t value);
void stockpile_quality_set_all(stockpile_quality_pairst &quality, uint8_t value);
void stockpile_animals_set_all(stockpile_animalsst &animals);
void stockpile_food_set_all(stockpile_foodst &food, uint8_t value);
void stockpile_refuse_set_all(stockpile_refusest &refuse, uint8_t value);
void stockpile_furniture_set_all(stockpile_goodsst &goods, uint8_t value); // also ammo and finished goods
void stockpile_four_lists_set_all(stockpile_bars_blocksst &block, uint8_t value);
void stockpile_four_lists_set_all(stockpile_gemsst &block, uint8_t value);
void stockpile_cloth_set_all(stockpile_clothst &cloth, uint8_t value);
void stockpile_weapons_set_all(stockpile_weaponsst &weapons, uint8_t value);
void stockpile_armor_set_all(stockpile_armorst &armor, uint8_t value);
void stockpile_sheet_set_all(stockpile_sheetst &sheet, uint8_t value);

// Size-and-allow operations: the block's lists to the world, then all 1.
void stockpile_food_resize(stockpile_foodst &food, const stockpile_world_countsst &counts);
void stockpile_refuse_resize(stockpile_refusest &refuse, const stockpile_world_countsst &counts);
void stockpile_bars_blocks_resize(stockpile_bars_blocksst &block, const stockpile_world_countsst &counts);
void stockpile_gems_resize(stockpile_gemsst &gems, const stockpile_world_countsst &counts);
void stockpile_cloth_resize(stockpile_clothst &cloth, const stockpile_world_countsst &counts);
void stockpile_weapons_resize(stockpile_weaponsst &weapons, const stockpile_world_countsst &counts);
void stockpile_armor_resize(stockpile_armorst &armor, const stockpile_world_countsst &counts);
