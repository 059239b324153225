#pragma once
// The world-generation parameter set: title, seeds, size and the numbers that
// steer terrain, caves, civilisations, beasts and history, with the optional
// painted per-square grid. The world holds the set in use; the creation
// screen copies the chosen set into it with assign.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;

// Layers of the per-square grid and of the per-layer arrays: one per 16-bit
// value of a world square (0 elevation, 1 rainfall, 3 temperature,
// 5 drainage, 6 volcanism, 7 savagery; the rest carry no text key).
inline constexpr int32_t world_gen_layer_count = 24;
inline constexpr int32_t world_gen_region_kind_count = 10;

// Files older than this hold no pole; it then reads as 1 (north or south).
inline constexpr int32_t world_gen_params_pole_version = 1451;

// The painted per-square values. A layer is absent (null) or width * height
// int16 values, column by column: the value at (x, y) is at x * height + y.
struct world_gen_square_paramsst {
    int32_t width = 0;
    int32_t height = 0;
    std::array<std::unique_ptr<std::vector<int16_t>>, world_gen_layer_count> layers;

    bool has_layer(int32_t layer) const;
    // Null when the layer is absent or (x, y) lies outside the grid.
    int16_t *value_at(int32_t layer, int32_t x, int32_t y);
    // Allocates an absent layer (filled with value when fill is set, else 0);
    // a present layer is left alone.
    void allocate_slot(int32_t layer, bool fill, int16_t value);
    // Copies the other grid's layer when it is present there and both grids
    // have the same size.
    void copy_slot(const world_gen_square_paramsst &other, int32_t layer);
    void free_slot(int32_t layer);
    void free_all();

    // Width, height, then per layer a presence byte and its values.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// Every field of a set that assign copies as it is: all but the grid and the
// edited mark.
struct world_gen_param_valuesst {
    std::string title;
    std::string seed;
    std::string history_seed;
    std::string name_seed;
    std::string creature_seed;
    int32_t dim_x = 257; // world squares
    int32_t dim_y = 257;
    std::string custom_name; // empty: the generator names the world
    // Whether the matching seed string holds a seed to use.
    bool seed_given = false;
    bool history_seed_given = false;
    bool name_seed_given = false;
    bool creature_seed_given = false;
    int32_t embark_points = 0;
    int32_t peak_number_min = 0;
    int32_t partial_ocean_edge_min = 0;
    int32_t complete_ocean_edge_min = 0;
    int32_t volcano_min = 0;
    // Indexed by region kind; kind 5 is carried but has no text key.
    std::array<int32_t, world_gen_region_kind_count> region_counts_a{};
    std::array<int32_t, world_gen_region_kind_count> region_counts_b{};
    std::array<int32_t, world_gen_region_kind_count> region_counts_c{};
    std::array<int32_t, 2> river_mins{};
    int32_t subregion_max = 0;
    int32_t cavern_layer_count = 0;
    int32_t cavern_layer_openness_min = 0;
    int32_t cavern_layer_openness_max = 0;
    int32_t cavern_layer_passage_density_min = 0;
    int32_t cavern_layer_passage_density_max = 0;
    int32_t cavern_layer_water_min = 0;
    int32_t cavern_layer_water_max = 0;
    bool have_bottom_layer_1 = false;
    bool have_bottom_layer_2 = false;
    int32_t levels_above_ground = 0;
    int32_t levels_above_layer_1 = 0;
    int32_t levels_above_layer_2 = 0;
    int32_t levels_above_layer_3 = 0;
    int32_t levels_above_layer_4 = 0;
    int32_t levels_above_layer_5 = 0;
    int32_t levels_at_bottom = 0;
    int32_t cave_min_size = 0;
    int32_t cave_max_size = 0;
    int32_t mountain_cave_min = 0;
    int32_t non_mountain_cave_min = 0;
    int32_t total_civ_number = 0;
    // Square minimums of mid, low and high values, in that order.
    std::array<int32_t, 3> rain_ranges{};
    std::array<int32_t, 3> drainage_ranges{};
    std::array<int32_t, 3> savagery_ranges{};
    std::array<int32_t, 3> volcanism_ranges{};
    std::array<int32_t, world_gen_layer_count> layer_min{};
    std::array<int32_t, world_gen_layer_count> layer_max{};
    std::array<int32_t, world_gen_layer_count> layer_x_variance{};
    std::array<int32_t, world_gen_layer_count> layer_y_variance{};
    int32_t beast_end_year_a = 0;
    int32_t end_year = 0;
    int32_t beast_end_year_b = 0;
    int32_t total_civ_population = 0;
    int32_t site_cap = 0;
    std::array<int32_t, 3> elevation_ranges{};
    int32_t mineral_scarcity = 0;
    int32_t megabeast_cap = 0;
    int32_t semimegabeast_cap = 0;
    int32_t titan_number = 0;
    std::array<int32_t, 3> titan_attack_trigger{};
    int32_t demon_number = 0;
    int32_t night_troll_number = 0;
    int32_t bogeyman_number = 0;
    int32_t vampire_number = 0;
    int32_t werebeast_number = 0;
    int32_t secret_number = 0;
    int32_t regional_interaction_number = 0;
    int32_t disturbance_interaction_number = 0;
    int32_t evil_cloud_number = 0;
    int32_t evil_rain_number = 0;
    bool generate_divine_materials = false;
    int32_t good_sq_counts_a = 0;
    int32_t evil_sq_counts_a = 0;
    int32_t good_sq_counts_b = 0;
    int32_t evil_sq_counts_b = 0;
    int32_t good_sq_counts_c = 0;
    int32_t evil_sq_counts_c = 0;
    // Each a mesh size and five weights.
    std::array<int32_t, 6> elevation_frequency{};
    std::array<int32_t, 6> rain_frequency{};
    std::array<int32_t, 6> drainage_frequency{};
    std::array<int32_t, 6> savagery_frequency{};
    std::array<int32_t, 6> temperature_frequency{};
    std::array<int32_t, 6> volcanism_frequency{};
    int32_t reveal_all_history = 0;
    int32_t cull_historical_figures = 0;
    int32_t erosion_cycle_count = 0;
    int32_t periodically_erode_extremes = 0;
    int32_t orographic_precipitation = 0;
    int32_t playable_civilization_required = 0;
    int32_t all_caves_visible = 0;
    int32_t show_embark_tunnel = 0;
    int32_t pole = 0; // 0 none ... 5 north and south
};

struct world_gen_param_set : world_gen_param_valuesst {
    std::unique_ptr<world_gen_square_paramsst> square_params; // owned; null when nothing is painted
    bool edited = false;                                      // neither copied nor saved

    // The four seeds "Seed text", 257 x 257, no grid, then the defaults.
    world_gen_param_set();
    world_gen_param_set(const world_gen_param_set &) = delete;
    world_gen_param_set &operator=(const world_gen_param_set &) = delete;

    // Every field but edited; the grid is copied deeply, and a source without
    // one leaves this set without one.
    void assign(const world_gen_param_set &source);
    // Frees the grid and empties the strings.
    void destroy();

    bool write_save(compressed_filest &file) const;
    // The pole only from world_gen_params_pole_version on.
    bool read_save(compressed_filest &file, int32_t version);
};

// Fills every field that has a default from the dimensions and frees the grid.
void world_params_set_defaults(world_gen_param_set &params);
