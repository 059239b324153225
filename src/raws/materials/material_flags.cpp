#include <array>
#include <string_view>
#include <unordered_map>

#include "raws/materials/material.h"

namespace {

struct material_flag_tokenst {
    std::string_view token;
    int16_t bit;
    int16_t second; // a further bit the token implies, -1 none
};

// IS_GEM sets bit 48 but takes arguments, so the token parser handles it.
constexpr std::array<material_flag_tokenst, 73> material_flag_tokens{{
    {"BONE", material_flag_bone, -1},
    {"MEAT", material_flag_meat, -1},
    {"EDIBLE_VERMIN", material_flag_edible_vermin, -1},
    {"EDIBLE_RAW", material_flag_edible_raw, -1},
    {"EDIBLE_COOKED", material_flag_edible_cooked, -1},
    {"ALCOHOL", material_flag_alcohol, -1},
    {"ITEMS_METAL", material_flag_items_metal, -1},
    {"ITEMS_BARRED", material_flag_items_barred, -1},
    {"ITEMS_SCALED", material_flag_items_scaled, -1},
    {"ITEMS_LEATHER", material_flag_items_leather, -1},
    {"ITEMS_SOFT", material_flag_items_soft, -1},
    {"ITEMS_HARD", material_flag_items_hard, -1},
    {"IMPLIES_ANIMAL_KILL", material_flag_implies_animal_kill, -1},
    {"ALCOHOL_PLANT", material_flag_alcohol_plant, material_flag_alcohol},
    {"ALCOHOL_CREATURE", material_flag_alcohol_creature, material_flag_alcohol},
    {"CHEESE_PLANT", material_flag_cheese_plant, material_flag_cheese},
    {"CHEESE_CREATURE", material_flag_cheese_creature, material_flag_cheese},
    {"POWDER_MISC_PLANT", material_flag_powder_misc_plant, material_flag_powder_misc},
    {"POWDER_MISC_CREATURE", material_flag_powder_misc_creature, material_flag_powder_misc},
    {"STOCKPILE_GLOB", material_flag_stockpile_glob, -1},
    {"STOCKPILE_GLOB_SOLID", material_flag_stockpile_glob, -1},
    {"LIQUID_MISC_PLANT", material_flag_liquid_misc_plant, material_flag_liquid_misc},
    {"LIQUID_MISC_CREATURE", material_flag_liquid_misc_creature, material_flag_liquid_misc},
    {"LIQUID_MISC_OTHER", material_flag_liquid_misc_other, material_flag_liquid_misc},
    {"WOOD", material_flag_wood, -1},
    {"THREAD_PLANT", material_flag_thread_plant, -1},
    {"TOOTH", material_flag_tooth, -1},
    {"HORN", material_flag_horn, -1},
    {"PEARL", material_flag_pearl, -1},
    {"SHELL", material_flag_shell, -1},
    {"LEATHER", material_flag_leather, -1},
    {"SILK", material_flag_silk, -1},
    {"SOAP", material_flag_soap, -1},
    {"ROTS", material_flag_rots, -1},
    {"POWDER_MISC", material_flag_powder_misc, -1},
    {"LIQUID_MISC", material_flag_liquid_misc, -1},
    {"STRUCTURAL_PLANT_MAT", material_flag_structural_plant_mat, -1},
    {"SEED_MAT", material_flag_seed_mat, -1},
    {"STOCKPILE_PLANT_GROWTH", material_flag_stockpile_plant_growth, -1},
    {"CHEESE", material_flag_cheese, -1},
    {"ENTERS_BLOOD", material_flag_enters_blood, -1},
    {"BLOOD_MAP_DESCRIPTOR", material_flag_blood_map_descriptor, -1},
    {"ICHOR_MAP_DESCRIPTOR", material_flag_ichor_map_descriptor, -1},
    {"GOO_MAP_DESCRIPTOR", material_flag_goo_map_descriptor, -1},
    {"SLIME_MAP_DESCRIPTOR", material_flag_slime_map_descriptor, -1},
    {"PUS_MAP_DESCRIPTOR", material_flag_pus_map_descriptor, -1},
    {"GENERATES_MIASMA", material_flag_generates_miasma, -1},
    {"IS_METAL", material_flag_is_metal, -1},
    {"IS_GLASS", material_flag_is_glass, -1},
    {"CRYSTAL_GLASSABLE", material_flag_crystal_glassable, -1},
    {"ITEMS_WEAPON", material_flag_items_weapon, -1},
    {"ITEMS_WEAPON_RANGED", material_flag_items_weapon_ranged, -1},
    {"ITEMS_ANVIL", material_flag_items_anvil, -1},
    {"ITEMS_AMMO", material_flag_items_ammo, -1},
    {"ITEMS_DIGGER", material_flag_items_digger, -1},
    {"ITEMS_ARMOR", material_flag_items_armor, -1},
    {"ITEMS_DELICATE", material_flag_items_delicate, -1},
    {"ITEMS_SIEGE_ENGINE", material_flag_items_siege_engine, -1},
    {"ITEMS_QUERN", material_flag_items_quern, -1},
    {"IS_STONE", material_flag_is_stone, -1},
    {"UNDIGGABLE", material_flag_undiggable, -1},
    {"YARN", material_flag_yarn, -1},
    {"STOCKPILE_GLOB_PASTE", material_flag_stockpile_glob_paste, -1},
    {"STOCKPILE_GLOB_PRESSED", material_flag_stockpile_glob_pressed, -1},
    {"DISPLAY_UNGLAZED", material_flag_display_unglazed, -1},
    {"DO_NOT_CLEAN_GLOB", material_flag_do_not_clean_glob, -1},
    {"NO_STONE_STOCKPILE", material_flag_no_stone_stockpile, -1},
    {"STOCKPILE_THREAD_METAL", material_flag_stockpile_thread_metal, -1},
    {"SWEAT_MAP_DESCRIPTOR", material_flag_sweat_map_descriptor, -1},
    {"TEARS_MAP_DESCRIPTOR", material_flag_tears_map_descriptor, -1},
    {"SPIT_MAP_DESCRIPTOR", material_flag_spit_map_descriptor, -1},
    {"EVAPORATES", material_flag_evaporates, -1},
    {"IS_CERAMIC", material_flag_is_ceramic, -1},
}};

// A spatter shows one map descriptor: each of these bits excludes the others.
constexpr std::array<int16_t, 8> material_flag_map_descriptors{
    material_flag_blood_map_descriptor, material_flag_ichor_map_descriptor, material_flag_goo_map_descriptor,
    material_flag_slime_map_descriptor, material_flag_pus_map_descriptor,   material_flag_sweat_map_descriptor,
    material_flag_tears_map_descriptor, material_flag_spit_map_descriptor};

} // namespace

namespace {
// Every material token is offered here first, so the table is looked up by hash.
const material_flag_tokenst *material_flag_find(std::string_view token) {
    static const std::unordered_map<std::string_view, const material_flag_tokenst *> by_token = [] {
        std::unordered_map<std::string_view, const material_flag_tokenst *> map;
        for (const material_flag_tokenst &entry : material_flag_tokens)
            map.emplace(entry.token, &entry);
        return map;
    }();
    const auto found = by_token.find(token);
    return found == by_token.end() ? nullptr : found->second;
}
} // namespace

bool material_flag_set(flagarrayst &flags, const std::string &token) {
    if (const material_flag_tokenst *found = material_flag_find(token)) {
        const material_flag_tokenst &entry = *found;
        for (int16_t bit : material_flag_map_descriptors) {
            if (bit == entry.bit) {
                for (int16_t other : material_flag_map_descriptors)
                    flagarray_clear(flags, other);
                break;
            }
        }
        flagarray_set(flags, entry.bit);
        if (entry.second >= 0)
            flagarray_set(flags, entry.second);
        return true;
    }
    return false;
}
