#pragma once
// Trees, saplings and shrubs on the loaded local map. The world owns every
// plant in one vector; four borrowed vectors hold them by kind, and each
// 48 x 48 region tile keeps its plants in the plant vector of its first block
// column, so a square is searched only in its own region tile.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/contaminant.h"

class compressed_filest;
struct tree_shapest;

// Growth ticks: one per counted update; a step is a tenth of a year.
inline constexpr int32_t plant_growth_counter_max = 50400000;
inline constexpr int32_t plant_growth_step = 40320;
// A sapling older than three steps tries to become a tree.
inline constexpr int32_t plant_sapling_grown_counter = 120959;
inline constexpr int32_t plant_region_tile_size = 48;

inline constexpr uint32_t plant_flag_doomed = 0x2;
inline constexpr uint32_t plant_flag_dead = 0x4;

inline constexpr int16_t plant_kind_tree = 0;
inline constexpr int16_t plant_kind_tree_wet = 1;
inline constexpr int16_t plant_kind_shrub = 2;
inline constexpr int16_t plant_kind_shrub_wet = 3;

// A saved plant holds at most this many spatters; more is a damaged file.
inline constexpr int32_t plant_spatter_count_max = 10000;

struct plantst {
    plantst();
    ~plantst();
    plantst(const plantst &) = delete;
    plantst &operator=(const plantst &) = delete;

    int16_t kind = plant_kind_tree;
    int16_t plant_raw = -1;
    int16_t x = -30000;
    int16_t y = -30000;
    int16_t z = -30000;
    int32_t growth_counter = 0;
    uint32_t flags = 0;
    int32_t value = 0;
    int16_t update_phase = 0;
    // While the first is not -1 the tree does not grow.
    int32_t reference_a = -1;
    int32_t reference_b = -1;
    std::vector<std::unique_ptr<contaminantst>> spatters;
    std::unique_ptr<tree_shapest> tree; // a grown tree's shape, or null

    // A new plant appended to the world's vector of all plants.
    static plantst *construct();
    // Takes the plant out of every world vector and frees it; `this` is gone after.
    void destroy();

    bool is_tree() const { return kind == plant_kind_tree || kind == plant_kind_tree_wet; }
    bool is_dead() const { return (flags & plant_flag_dead) != 0; }

    // One update; true when the plant's square has no block (nothing done).
    // walkable_covered is set (never cleared) when tree tiles covered a
    // square of a walkable group.
    bool update(bool &walkable_covered);
    void check_rain();
    void rain_on(uint16_t temperature);
    void decay_spatters();
    // Appends the name of the plant's part at a square of that tile type.
    void get_part_name(std::string &out, int16_t tiletype) const;
    // Deletes the felling and gathering jobs of the square and clears its marks.
    void clear_square_marks();

    bool write_save(compressed_filest &file) const;
    // False on a short or damaged stream (the stream is then marked failed).
    bool read_save(compressed_filest &file, int32_t version);
};

// The plant vector of the square's region tile; null outside the map or without a column.
std::vector<plantst *> *plant_column_vector_at(int32_t x, int32_t y);
void plant_register_in_column(plantst &plant);
void plant_set_initial_values(plantst &plant);
plantst *find_plant_at(int16_t x, int16_t y, int16_t z);
void delete_plant_at(int16_t x, int16_t y, int16_t z);
void plant_vector_remove(std::vector<plantst *> &plants, plantst *plant);
void plant_vector_delete(std::vector<plantst *> &plants, plantst *plant);
void delete_plants_outside_map();

// Stand-in: the world tick's plant step (in colony mode the plants whose
// phase is the pass's phase, otherwise every plant); the world tick replaces
// it. Destroys plants without a block; returns how many updates covered a
// walkable square, and marks the connectivity for recomputation then.
int32_t plants_update_pass(int16_t phase);

// A new plant of the kind and raw at the square, counter as given, with its
// initial values, filed in its column and kind vectors. A sprouting sapling
// starts at counter 0 so that it grows up in its own time.
plantst *plant_place(int16_t kind, int16_t plant_raw, int16_t x, int16_t y, int16_t z, int32_t growth_counter);
