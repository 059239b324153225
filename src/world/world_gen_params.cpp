#include "world/world_gen_params.h"

#include <algorithm>

#include "core/compressed_file.h"
#include "core/save_helpers.h"

namespace {

bool world_gen_layer_valid(int32_t layer) {
    return layer >= 0 && layer < world_gen_layer_count;
}

size_t world_gen_grid_area(const world_gen_square_paramsst &grid) {
    if (grid.width <= 0 || grid.height <= 0)
        return 0;
    return static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height);
}

// Reads the int32 fields in the order given.
template <class... T> bool world_gen_read_int32s(compressed_filest &file, T &...values) {
    return (file.read_int32(values) && ...);
}
template <class... T> bool world_gen_write_int32s(compressed_filest &file, T... values) {
    return (file.write_int32(values) && ...);
}

} // namespace

// ---------------------------------------------------------------- grid

bool world_gen_square_paramsst::has_layer(int32_t layer) const {
    return world_gen_layer_valid(layer) && layers[static_cast<size_t>(layer)] != nullptr;
}

int16_t *world_gen_square_paramsst::value_at(int32_t layer, int32_t x, int32_t y) {
    if (!has_layer(layer) || x < 0 || y < 0 || x >= width || y >= height)
        return nullptr;
    auto &values = *layers[static_cast<size_t>(layer)];
    size_t at = static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
    return at < values.size() ? &values[at] : nullptr;
}

void world_gen_square_paramsst::allocate_slot(int32_t layer, bool fill, int16_t value) {
    if (!world_gen_layer_valid(layer) || layers[static_cast<size_t>(layer)])
        return;
    layers[static_cast<size_t>(layer)] =
        std::make_unique<std::vector<int16_t>>(world_gen_grid_area(*this), fill ? value : int16_t{0});
}

void world_gen_square_paramsst::copy_slot(const world_gen_square_paramsst &other, int32_t layer) {
    if (&other == this || !other.has_layer(layer) || other.width != width || other.height != height)
        return;
    layers[static_cast<size_t>(layer)] =
        std::make_unique<std::vector<int16_t>>(*other.layers[static_cast<size_t>(layer)]);
}

void world_gen_square_paramsst::free_slot(int32_t layer) {
    if (world_gen_layer_valid(layer))
        layers[static_cast<size_t>(layer)].reset();
}

void world_gen_square_paramsst::free_all() {
    for (auto &l : layers)
        l.reset();
}

bool world_gen_square_paramsst::write_save(compressed_filest &file) const {
    if (!file.write_int32(width) || !file.write_int32(height))
        return false;
    size_t area = world_gen_grid_area(*this);
    for (const auto &layer : layers) {
        if (!file.write_uint8(layer ? 1 : 0))
            return false;
        if (!layer)
            continue;
        // A layer is always width * height values; pad or cut one that is not
        // rather than let the file lose its shape.
        std::vector<int16_t> values(*layer);
        values.resize(area, 0);
        uint8_t block[4096];
        size_t used = 0;
        for (int16_t v : values) {
            if (used + 2 > sizeof block) {
                if (!file.write_bytes(block, static_cast<int32_t>(used)))
                    return false;
                used = 0;
            }
            compressed_filest::encode_le(block + used, v);
            used += 2;
        }
        if (!file.write_bytes(block, static_cast<int32_t>(used)))
            return false;
    }
    return true;
}

bool world_gen_square_paramsst::read_save(compressed_filest &file) {
    free_all();
    width = 0;
    height = 0;
    int32_t w = 0;
    int32_t h = 0;
    if (!file.read_int32(w) || !file.read_int32(h))
        return false;
    // A grid is indexed with int32 positions: a larger one cannot have been written.
    int64_t area = static_cast<int64_t>(w) * h;
    if (w < 0 || h < 0 || area > INT32_MAX)
        return file.report_damage();
    width = w;
    height = h;
    for (auto &layer : layers) {
        uint8_t present = 0;
        if (!file.read_uint8(present))
            return false;
        if (present == 0)
            continue;
        // Checked before allocating: a size the rest of the file cannot hold is damage.
        if (area > file.remaining_bound() / 2)
            return file.report_damage();
        auto values = std::make_unique<std::vector<int16_t>>(static_cast<size_t>(area), int16_t{0});
        uint8_t block[4096];
        int64_t done = 0;
        bool ok = true;
        while (done < area) {
            int32_t take = static_cast<int32_t>(std::min<int64_t>(area - done, sizeof block / 2));
            if (!file.read_bytes(block, take * 2)) {
                ok = false;
                break;
            }
            for (int32_t i = 0; i < take; ++i)
                (*values)[static_cast<size_t>(done + i)] = compressed_filest::decode_le<int16_t>(block + i * 2);
            done += take;
        }
        layer = std::move(values);
        if (!ok)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- parameter set

world_gen_param_set::world_gen_param_set() {
    seed = "Seed text";
    history_seed = "Seed text";
    name_seed = "Seed text";
    creature_seed = "Seed text";
    world_params_set_defaults(*this);
}

void world_gen_param_set::assign(const world_gen_param_set &source) {
    if (&source == this)
        return;
    static_cast<world_gen_param_valuesst &>(*this) = static_cast<const world_gen_param_valuesst &>(source);
    if (!source.square_params) {
        square_params.reset();
        return;
    }
    auto grid = std::make_unique<world_gen_square_paramsst>();
    grid->width = source.square_params->width;
    grid->height = source.square_params->height;
    for (int32_t layer = 0; layer < world_gen_layer_count; ++layer)
        grid->copy_slot(*source.square_params, layer);
    square_params = std::move(grid);
}

void world_gen_param_set::destroy() {
    square_params.reset();
    for (std::string *s : {&title, &seed, &history_seed, &name_seed, &creature_seed, &custom_name}) {
        s->clear();
        s->shrink_to_fit();
    }
}

bool world_gen_param_set::write_save(compressed_filest &file) const {
    bool ok = file.write_string(title) && file.write_string(seed) && file.write_string(history_seed) &&
              file.write_string(name_seed) && file.write_string(creature_seed) && file.write_string(custom_name) &&
              file.write_bool(seed_given) && file.write_bool(history_seed_given) && file.write_bool(name_seed_given) &&
              file.write_bool(creature_seed_given);
    ok = ok && world_gen_write_int32s(file, dim_x, dim_y, embark_points, peak_number_min, partial_ocean_edge_min,
                                      complete_ocean_edge_min, volcano_min);
    for (size_t k = 0; ok && k < region_counts_a.size(); ++k)
        ok = world_gen_write_int32s(file, region_counts_a[k], region_counts_b[k], region_counts_c[k]);
    ok = ok && file_write_array(file, river_mins) &&
         world_gen_write_int32s(file, subregion_max, cavern_layer_count, cavern_layer_openness_min,
                                cavern_layer_openness_max, cavern_layer_passage_density_min,
                                cavern_layer_passage_density_max, cavern_layer_water_min, cavern_layer_water_max) &&
         file.write_bool(have_bottom_layer_1) && file.write_bool(have_bottom_layer_2);
    ok = ok &&
         world_gen_write_int32s(file, levels_above_ground, levels_above_layer_1, levels_above_layer_2,
                                levels_above_layer_3, levels_above_layer_4, levels_above_layer_5, levels_at_bottom,
                                cave_min_size, cave_max_size, mountain_cave_min, non_mountain_cave_min,
                                total_civ_number) &&
         file_write_array(file, rain_ranges) && file_write_array(file, drainage_ranges) &&
         file_write_array(file, savagery_ranges) && file_write_array(file, volcanism_ranges);
    for (size_t l = 0; ok && l < layer_min.size(); ++l)
        ok = world_gen_write_int32s(file, layer_min[l], layer_max[l], layer_x_variance[l], layer_y_variance[l]);
    ok = ok &&
         world_gen_write_int32s(file, beast_end_year_a, end_year, beast_end_year_b, total_civ_population, site_cap) &&
         file_write_array(file, elevation_ranges) &&
         world_gen_write_int32s(file, mineral_scarcity, megabeast_cap, semimegabeast_cap, titan_number) &&
         file_write_array(file, titan_attack_trigger) &&
         world_gen_write_int32s(file, demon_number, night_troll_number, bogeyman_number, vampire_number,
                                werebeast_number, secret_number, regional_interaction_number,
                                disturbance_interaction_number, evil_cloud_number, evil_rain_number) &&
         file.write_bool(generate_divine_materials);
    ok = ok &&
         world_gen_write_int32s(file, good_sq_counts_a, evil_sq_counts_a, good_sq_counts_b, evil_sq_counts_b,
                                good_sq_counts_c, evil_sq_counts_c) &&
         file_write_array(file, elevation_frequency) && file_write_array(file, rain_frequency) &&
         file_write_array(file, drainage_frequency);
    // Temperature comes before savagery here, unlike the field order.
    ok = ok && file_write_array(file, temperature_frequency) && file_write_array(file, savagery_frequency) &&
         file_write_array(file, volcanism_frequency);
    ok = ok && file.write_bool(square_params != nullptr);
    if (ok && square_params)
        ok = square_params->write_save(file);
    return ok && world_gen_write_int32s(file, reveal_all_history, cull_historical_figures, erosion_cycle_count,
                                        periodically_erode_extremes, orographic_precipitation,
                                        playable_civilization_required, all_caves_visible, show_embark_tunnel, pole);
}

bool world_gen_param_set::read_save(compressed_filest &file, int32_t version) {
    bool ok = file.read_string(title) && file.read_string(seed) && file.read_string(history_seed) &&
              file.read_string(name_seed) && file.read_string(creature_seed) && file.read_string(custom_name) &&
              file.read_bool(seed_given) && file.read_bool(history_seed_given) && file.read_bool(name_seed_given) &&
              file.read_bool(creature_seed_given);
    ok = ok && world_gen_read_int32s(file, dim_x, dim_y, embark_points, peak_number_min, partial_ocean_edge_min,
                                     complete_ocean_edge_min, volcano_min);
    for (size_t k = 0; ok && k < region_counts_a.size(); ++k)
        ok = world_gen_read_int32s(file, region_counts_a[k], region_counts_b[k], region_counts_c[k]);
    ok = ok && file_read_array(file, river_mins) &&
         world_gen_read_int32s(file, subregion_max, cavern_layer_count, cavern_layer_openness_min,
                               cavern_layer_openness_max, cavern_layer_passage_density_min,
                               cavern_layer_passage_density_max, cavern_layer_water_min, cavern_layer_water_max) &&
         file.read_bool(have_bottom_layer_1) && file.read_bool(have_bottom_layer_2);
    ok = ok &&
         world_gen_read_int32s(file, levels_above_ground, levels_above_layer_1, levels_above_layer_2,
                               levels_above_layer_3, levels_above_layer_4, levels_above_layer_5, levels_at_bottom,
                               cave_min_size, cave_max_size, mountain_cave_min, non_mountain_cave_min,
                               total_civ_number) &&
         file_read_array(file, rain_ranges) && file_read_array(file, drainage_ranges) &&
         file_read_array(file, savagery_ranges) && file_read_array(file, volcanism_ranges);
    for (size_t l = 0; ok && l < layer_min.size(); ++l)
        ok = world_gen_read_int32s(file, layer_min[l], layer_max[l], layer_x_variance[l], layer_y_variance[l]);
    ok = ok &&
         world_gen_read_int32s(file, beast_end_year_a, end_year, beast_end_year_b, total_civ_population, site_cap) &&
         file_read_array(file, elevation_ranges) &&
         world_gen_read_int32s(file, mineral_scarcity, megabeast_cap, semimegabeast_cap, titan_number) &&
         file_read_array(file, titan_attack_trigger) &&
         world_gen_read_int32s(file, demon_number, night_troll_number, bogeyman_number, vampire_number,
                               werebeast_number, secret_number, regional_interaction_number,
                               disturbance_interaction_number, evil_cloud_number, evil_rain_number) &&
         file.read_bool(generate_divine_materials);
    ok = ok &&
         world_gen_read_int32s(file, good_sq_counts_a, evil_sq_counts_a, good_sq_counts_b, evil_sq_counts_b,
                               good_sq_counts_c, evil_sq_counts_c) &&
         file_read_array(file, elevation_frequency) && file_read_array(file, rain_frequency) &&
         file_read_array(file, drainage_frequency) && file_read_array(file, temperature_frequency) &&
         file_read_array(file, savagery_frequency) && file_read_array(file, volcanism_frequency);
    if (!ok)
        return false;
    bool has_grid = false;
    if (!file.read_bool(has_grid))
        return false;
    if (has_grid) {
        square_params = std::make_unique<world_gen_square_paramsst>();
        if (!square_params->read_save(file))
            return false;
    } else {
        square_params.reset();
    }
    if (!world_gen_read_int32s(file, reveal_all_history, cull_historical_figures, erosion_cycle_count,
                               periodically_erode_extremes, orographic_precipitation, playable_civilization_required,
                               all_caves_visible, show_embark_tunnel))
        return false;
    if (version < world_gen_params_pole_version) {
        pole = 1;
        return true;
    }
    return file.read_int32(pole);
}

void world_params_set_defaults(world_gen_param_set &params) {
    // Stand-in: every size-derived field goes back to zero and the grid is
    // freed; the real defaults of the world-generation settings replace this.
    world_gen_param_valuesst keep;
    keep.title = params.title;
    keep.seed = params.seed;
    keep.history_seed = params.history_seed;
    keep.name_seed = params.name_seed;
    keep.creature_seed = params.creature_seed;
    keep.dim_x = params.dim_x;
    keep.dim_y = params.dim_y;
    keep.custom_name = params.custom_name;
    keep.seed_given = params.seed_given;
    keep.history_seed_given = params.history_seed_given;
    keep.name_seed_given = params.name_seed_given;
    keep.creature_seed_given = params.creature_seed_given;
    static_cast<world_gen_param_valuesst &>(params) = std::move(keep);
    params.square_params.reset();
}
