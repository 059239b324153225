#pragma once
// The world's lookup tables over materials: the organic category lists (all
// meats, all cheeses, all woods ...), the built-in material table and the
// lists that give every syndrome and syndrome effect its world number. Rebuilt
// whole by world_materials_finish once every raw is finished; positions and
// numbers hold only until the next rebuild.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "raws/materials/material_owner_list.h"

struct creature_raw_listst;
struct raw_storest;
struct materialst;
struct syndromest;
struct creature_interaction_effectst;

inline constexpr int32_t organic_category_count = 39;
// Categories that hold creature castes (race in the type list, caste in the
// index list) rather than material references.
inline constexpr int32_t organic_category_fish = 1;
inline constexpr int32_t organic_category_fish_second = 2;
inline constexpr int32_t organic_category_egg = 3;
// Liquids that are neither plant nor creature extracts; the built-in lye
// always stands first in it.
inline constexpr int32_t organic_category_liquid_misc_other = 16;
inline constexpr int32_t organic_category_paper = 37;
inline constexpr int32_t organic_category_parchment = 38;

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

// worldst::get_material's answers worked out in advance, so that a lookup is
// two loads and a clamp however the references mix. A row per material type
// (by type + 1, the last row answering every type past the built-in slots)
// points at a column with a cell per index; the cell after a column's last
// answers every other index, so a row of size 0 answers the same whatever the
// index. Rows without a column are answered off the table: figure types (the
// race comes from the figure) and every type while the table is not built.
inline constexpr uint32_t material_lookup_row_count = 661; // types -1 to 658, then all others
struct material_lookup_tablest {
    struct rowst {
        materialst *const *column = nullptr;
        uint32_t size = 0;
    };
    std::array<rowst, material_lookup_row_count> rows{};
    // The columns, one after another. Every list that owns a material the
    // cells point at is a material_owner_listst, whose changes forget the
    // table, so a built table always answers as the walk over the raws would.
    std::vector<materialst *> cells;
};

struct world_material_tablesst {
    world_material_tablesst();
    ~world_material_tablesst();
    world_material_tablesst(const world_material_tablesst &) = delete;
    world_material_tablesst &operator=(const world_material_tablesst &) = delete;

    // Per category, parallel: material type, material index and a mark that
    // the random pick rewrites.
    std::array<std::vector<int16_t>, organic_category_count> category_types;
    std::array<std::vector<int32_t>, organic_category_count> category_indices;
    std::array<std::vector<int32_t>, organic_category_count> category_marks;
    // Built-in materials by material type, 659 slots once filled (most stay
    // empty); empty until the built-in materials are made.
    material_owner_listst<materialst> builtin_materials;
    world_syndrome_tablest syndrome_table;
    material_lookup_tablest lookup;
};

// Builds the world's material lookup table from the raws as they are now;
// world_materials_finish and every change to a material list that should
// keep lookups fast call it.
void material_lookup_build();
// Empties the table: lookups walk the raws until the next build. Every
// change to a material_owner_listst calls it.
void material_lookup_forget();
// A lookup the table cannot answer (see material_lookup_tablest).
materialst *material_lookup_off_table(const raw_storest &raws, int16_t material_type, int32_t material_index);
// Whether a table answer is what the walk over the raws gives (for debug
// builds' assertion in worldst::get_material).
bool material_lookup_agrees(const raw_storest &raws, int16_t material_type, int32_t material_index,
                            const materialst *answer);

// Enters one material: numbers its syndromes and effects, then appends it to
// every category its flags and reaction classes select, keeping its position
// in each in category_index (-1 elsewhere). The first form works on the
// world's tables and creature raws.
void material_register_categories(materialst &material, int16_t material_type, int32_t material_index);
void material_register_categories(world_material_tablesst &tables, creature_raw_listst &creatures, materialst &material,
                                  int16_t material_type, int32_t material_index);

// The position of a material (or for categories 1-3 a caste: race as type,
// caste as index) in a category; -1 when it is not there, the material does
// not exist or the category is not 0-38.
int32_t material_get_int_property(int16_t category, int16_t material_type, int32_t material_index);

// The entry at position in the category; -1, -1 outside it.
void material_category_entry(int16_t category, int32_t position, int16_t &material_type, int32_t &material_index);

// A random entry of the category, leaving out the materials of creatures that
// are fanciful or do not exist; -1, -1 when none is left. Draws from the
// random stack only when there are two or more to choose from.
void material_category_random_entry(int16_t category, int16_t &material_type, int32_t &material_index);

// Drops from the world's tables every entry whose creature, stone, plant or
// interaction is no longer in the raws (run when the world is cleared). The
// positions stored in materials and castes are not renumbered; nothing reads
// them before the next world_materials_finish.
void world_material_tables_drop_stale();
void world_material_tables_drop_stale(world_material_tablesst &tables, int32_t creature_count, int32_t inorganic_count,
                                      int32_t plant_count, int32_t interaction_count);
