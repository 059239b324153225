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
    {"BONE", 0, -1},
    {"MEAT", 1, -1},
    {"EDIBLE_VERMIN", 2, -1},
    {"EDIBLE_RAW", 3, -1},
    {"EDIBLE_COOKED", 4, -1},
    {"ALCOHOL", 5, -1},
    {"ITEMS_METAL", 6, -1},
    {"ITEMS_BARRED", 7, -1},
    {"ITEMS_SCALED", 8, -1},
    {"ITEMS_LEATHER", 9, -1},
    {"ITEMS_SOFT", 10, -1},
    {"ITEMS_HARD", 11, -1},
    {"IMPLIES_ANIMAL_KILL", 12, -1},
    {"ALCOHOL_PLANT", 13, 5},
    {"ALCOHOL_CREATURE", 14, 5},
    {"CHEESE_PLANT", 15, 39},
    {"CHEESE_CREATURE", 16, 39},
    {"POWDER_MISC_PLANT", 17, 34},
    {"POWDER_MISC_CREATURE", 18, 34},
    {"STOCKPILE_GLOB", 19, -1},
    {"STOCKPILE_GLOB_SOLID", 19, -1},
    {"LIQUID_MISC_PLANT", 20, 35},
    {"LIQUID_MISC_CREATURE", 21, 35},
    {"LIQUID_MISC_OTHER", 22, 35},
    {"WOOD", 23, -1},
    {"THREAD_PLANT", 24, -1},
    {"TOOTH", 25, -1},
    {"HORN", 26, -1},
    {"PEARL", 27, -1},
    {"SHELL", 28, -1},
    {"LEATHER", 29, -1},
    {"SILK", 30, -1},
    {"SOAP", 31, -1},
    {"ROTS", 32, -1},
    {"POWDER_MISC", 34, -1},
    {"LIQUID_MISC", 35, -1},
    {"STRUCTURAL_PLANT_MAT", 36, -1},
    {"SEED_MAT", 37, -1},
    {"STOCKPILE_PLANT_GROWTH", 38, -1},
    {"CHEESE", 39, -1},
    {"ENTERS_BLOOD", 40, -1},
    {"BLOOD_MAP_DESCRIPTOR", 41, -1},
    {"ICHOR_MAP_DESCRIPTOR", 42, -1},
    {"GOO_MAP_DESCRIPTOR", 43, -1},
    {"SLIME_MAP_DESCRIPTOR", 44, -1},
    {"PUS_MAP_DESCRIPTOR", 45, -1},
    {"GENERATES_MIASMA", 46, -1},
    {"IS_METAL", 47, -1},
    {"IS_GLASS", 49, -1},
    {"CRYSTAL_GLASSABLE", 50, -1},
    {"ITEMS_WEAPON", 51, -1},
    {"ITEMS_WEAPON_RANGED", 52, -1},
    {"ITEMS_ANVIL", 53, -1},
    {"ITEMS_AMMO", 54, -1},
    {"ITEMS_DIGGER", 55, -1},
    {"ITEMS_ARMOR", 56, -1},
    {"ITEMS_DELICATE", 57, -1},
    {"ITEMS_SIEGE_ENGINE", 58, -1},
    {"ITEMS_QUERN", 59, -1},
    {"IS_STONE", 60, -1},
    {"UNDIGGABLE", 61, -1},
    {"YARN", 62, -1},
    {"STOCKPILE_GLOB_PASTE", 63, -1},
    {"STOCKPILE_GLOB_PRESSED", 64, -1},
    {"DISPLAY_UNGLAZED", 65, -1},
    {"DO_NOT_CLEAN_GLOB", 66, -1},
    {"NO_STONE_STOCKPILE", 67, -1},
    {"STOCKPILE_THREAD_METAL", 68, -1},
    {"SWEAT_MAP_DESCRIPTOR", 69, -1},
    {"TEARS_MAP_DESCRIPTOR", 70, -1},
    {"SPIT_MAP_DESCRIPTOR", 71, -1},
    {"EVAPORATES", 72, -1},
    {"IS_CERAMIC", 74, -1},
}};

// A spatter shows one map descriptor: each of these bits excludes the others.
constexpr std::array<int16_t, 8> material_flag_map_descriptors{41, 42, 43, 44, 45, 69, 70, 71};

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
