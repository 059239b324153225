#pragma once
// The world's lookup tables over materials: the organic category lists and
// the lists that give every syndrome and syndrome effect its world number.

#include <array>
#include <cstdint>
#include <vector>

struct syndromest;
struct creature_interaction_effectst;

inline constexpr int32_t organic_category_count = 39;
// Categories that hold creature castes (race in the type list, caste in the
// index list) rather than material references.
inline constexpr int32_t organic_category_fish = 1;
inline constexpr int32_t organic_category_fish_second = 2;
inline constexpr int32_t organic_category_egg = 3;

// Syndromes and effects by world number, each with the material (type,
// index) or the interaction it came with. Parallel lists; the pointers are
// borrowed from the owning material or interaction effect.
struct world_syndrome_tablest {
    std::vector<int16_t> syndrome_mat_types;
    std::vector<int32_t> syndrome_mat_indices;
    std::vector<int32_t> syndrome_interactions;
    std::vector<syndromest *> syndromes;
    std::vector<int16_t> effect_mat_types;
    std::vector<int32_t> effect_mat_indices;
    std::vector<int32_t> effect_interactions;
    std::vector<creature_interaction_effectst *> effects;
};

// Stand-in: only the organic category lists and the syndrome table. The
// world's full material tables (the built-in table beside them, their rebuild
// and trimming, their place in the raw store) replace this record.
struct world_material_tablesst {
    std::array<std::vector<int16_t>, organic_category_count> category_types;
    std::array<std::vector<int32_t>, organic_category_count> category_indices;
    std::array<std::vector<int32_t>, organic_category_count> category_marks;
    world_syndrome_tablest syndrome_table;
};
