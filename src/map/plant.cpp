#include "map/plant.h"

#include <algorithm>

#include "core/compressed_file.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tree_shape.h"
#include "platform/screen_stack.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "simulation/calendar.h"
#include "world/world.h"

namespace {

constexpr int16_t plant_tile_shrub = 34;
constexpr int16_t plant_tile_dead_shrub = 389;
constexpr int16_t plant_tile_sapling = 227;
constexpr int16_t plant_tile_dead_sapling = 388;
constexpr int16_t plant_water_type = 6;
constexpr int32_t plant_rain_amount = 1000;
constexpr int16_t plant_job_fell_tree = 9;
constexpr int16_t plant_job_gather_plants = 10;
constexpr uint32_t plant_designation_outdoors = 0x10000;
constexpr uint32_t plant_occupancy_unit = 0x8 | 0x10;
constexpr uint32_t plant_occupancy_item = 0x20;
constexpr uint32_t plant_occupancy_building = 0x7;

const plant_rawst *plant_raw_of(const plantst &plant) {
    const auto &plants = world.raws.plants;
    if (plant.plant_raw < 0 || static_cast<size_t>(plant.plant_raw) >= plants.size())
        return nullptr;
    return plants[static_cast<size_t>(plant.plant_raw)].get();
}

std::vector<plantst *> *plant_kind_vector(int16_t kind) {
    if (kind < 0 || kind > 3)
        return nullptr;
    return &world.plant_lists[static_cast<size_t>(kind)];
}

// Stand-in: jobs carry no square yet, so there is no felling or gathering
// job to find; the job code's position lookup replaces this.
void plant_delete_jobs_at(int16_t job_type, int16_t x, int16_t y, int16_t z) {
    (void)job_type;
    (void)x;
    (void)y;
    (void)z;
}

std::string plant_capitalised(const std::string &text) {
    std::string out = text;
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

bool plant_tile_in(int16_t t, std::initializer_list<std::pair<int16_t, int16_t>> ranges) {
    for (const auto &r : ranges)
        if (t >= r.first && t <= r.second)
            return true;
    return false;
}

} // namespace

plantst::plantst() = default;
plantst::~plantst() = default;

plantst *plantst::construct() {
    world.plants.push_back(std::make_unique<plantst>());
    return world.plants.back().get();
}

void plantst::destroy() {
    tree.reset();
    spatters.clear();
    if (std::vector<plantst *> *column = plant_column_vector_at(x, y))
        plant_vector_remove(*column, this);
    if (std::vector<plantst *> *by_kind = plant_kind_vector(kind))
        plant_vector_remove(*by_kind, this);
    auto &all = world.plants;
    for (size_t i = all.size(); i-- > 0;)
        if (all[i].get() == this) {
            all.erase(all.begin() + static_cast<std::ptrdiff_t>(i)); // frees this
            return;
        }
}

std::vector<plantst *> *plant_column_vector_at(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= loaded_map.map_size[0] || y >= loaded_map.map_size[1])
        return nullptr;
    const int32_t rx = x / plant_region_tile_size * plant_region_tile_size;
    const int32_t ry = y / plant_region_tile_size * plant_region_tile_size;
    local_columnst *column = loaded_map.column_at(rx >> 4, ry >> 4);
    return column ? &column->plants : nullptr;
}

void plant_register_in_column(plantst &plant) {
    if (std::vector<plantst *> *column = plant_column_vector_at(plant.x, plant.y))
        column->push_back(&plant);
    if (std::vector<plantst *> *by_kind = plant_kind_vector(plant.kind))
        by_kind->push_back(&plant);
}

void plant_set_initial_values(plantst &plant) {
    plant.value = plant.is_tree() ? 400000 : 100000;
    plant.update_phase = static_cast<int16_t>(random_below(10));
}

plantst *find_plant_at(int16_t x, int16_t y, int16_t z) {
    std::vector<plantst *> *column = plant_column_vector_at(x, y);
    if (!column)
        return nullptr;
    for (plantst *plant : *column) {
        if (plant->x == x && plant->y == y && plant->z == z)
            return plant;
        if (plant->tree && plant->tree->occupies_square(*plant, x, y, z))
            return plant;
    }
    return nullptr;
}

void delete_plant_at(int16_t x, int16_t y, int16_t z) {
    std::vector<plantst *> *column = plant_column_vector_at(x, y);
    if (!column)
        return;
    for (size_t i = column->size(); i-- > 0;) {
        plantst *plant = (*column)[i];
        if (plant->x == x && plant->y == y && plant->z == z) {
            plant->destroy();
            return;
        }
    }
}

void plant_vector_remove(std::vector<plantst *> &plants, plantst *plant) {
    for (size_t i = plants.size(); i-- > 0;)
        if (plants[i] == plant) {
            plants.erase(plants.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void plant_vector_delete(std::vector<plantst *> &plants, plantst *plant) {
    for (size_t i = plants.size(); i-- > 0;)
        if (plants[i] == plant) {
            plant->destroy();
            return;
        }
}

void plantst::clear_square_marks() {
    if (kind < 0 || kind > 3)
        return;
    plant_delete_jobs_at(plant_job_fell_tree, x, y, z);
    plant_delete_jobs_at(plant_job_gather_plants, x, y, z);
    if (game_mode == 1)
        return;
    if (local_blockst *block = get_map_block(x, y, z)) {
        const int32_t k = map_tile_index(x, y);
        block->designation[k] &= ~uint32_t{0x10 | 0x20 | 0x40 | 0x80 | 0x100};
        block->occupancy[k] &= ~uint32_t{0x3c0000};
    }
}

void delete_plants_outside_map() {
    auto &all = world.plants;
    for (size_t i = all.size(); i-- > 0;) {
        if (i >= all.size())
            continue;
        plantst *plant = all[i].get();
        if (get_map_block(plant->x, plant->y, plant->z))
            continue;
        plant->clear_square_marks();
        plant->destroy();
    }
}

bool plantst::update(bool &walkable_covered) {
    local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return true;
    const int32_t k = map_tile_index(x, y);
    const int16_t tile = block->tiletype[k];
    const uint32_t designation = block->designation[k];
    const plant_rawst *raw = plant_raw_of(*this);

    bool stepped = false;
    if (!is_dead() && (game_mode == 0 || calendar_year_tick % 1440 == 0)) {
        const int32_t old_step = growth_counter / plant_growth_step;
        if (growth_counter >= plant_growth_counter_max - 1)
            growth_counter = plant_growth_counter_max;
        else
            ++growth_counter;
        stepped = growth_counter / plant_growth_step > old_step;
    }

    const int32_t depth = static_cast<int32_t>(designation & designation_liquid_depth);
    if (!is_tree() && (tile == plant_tile_shrub || tile == plant_tile_dead_shrub) && !is_dead()) {
        const int32_t drown = raw ? raw->shrub_drown_level : 0;
        if ((flags & plant_flag_doomed) || (drown >= 1 && depth >= drown)) {
            block->tiletype[k] = plant_tile_dead_shrub;
            flags |= plant_flag_dead;
            plant_delete_jobs_at(plant_job_gather_plants, x, y, z);
            if (game_mode == 0)
                block->designation[k] &= ~uint32_t{0x10 | 0x20 | 0x40};
        }
    } else if (is_tree()) {
        bool sapling = tile == plant_tile_sapling && !is_dead();
        if (sapling && raw && raw->sapling_drown_level >= 1 && depth >= raw->sapling_drown_level) {
            block->tiletype[k] = plant_tile_dead_sapling;
            flags |= plant_flag_dead;
            sapling = false;
        }
        if (sapling && growth_counter > plant_sapling_grown_counter) {
            const uint32_t occupancy = block->occupancy[k];
            const bool taken = (occupancy & (plant_occupancy_unit | plant_occupancy_item)) != 0 ||
                               (occupancy & plant_occupancy_building) != 0;
            if (!taken && !tree_shape_create_from_sapling(*this, walkable_covered)) {
                block->tiletype[k] = plant_tile_dead_sapling;
                flags |= plant_flag_dead;
            }
        } else if (tree && stepped && reference_a == -1 && !is_dead()) {
            tree_shape_grow_step(*this, walkable_covered);
        }
    }

    if (tree)
        tree->drop_growths(*this);
    check_rain();
    decay_spatters();
    return false;
}

void plantst::check_rain() {
    local_blockst *block = get_map_block(x, y, z);
    if (!block)
        return;
    const int32_t k = map_tile_index(x, y);
    if ((block->designation[k] & plant_designation_outdoors) && world.get_weather_at(x, y, z) == 1)
        rain_on(block->temperature[k]);
}

void plantst::rain_on(uint16_t temperature) {
    contaminantst *rain = nullptr;
    bool soaked = false;
    for (size_t i = spatters.size(); i-- > 0;) {
        contaminantst &s = *spatters[i];
        if (s.mat_type == plant_water_type) {
            if (s.mat_index == -1) {
                rain = &s;
                break;
            }
            if (s.size > plant_rain_amount) {
                soaked = true;
                continue;
            }
            spatters.erase(spatters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!(s.flags & contaminant_flag_evaporates) && x != -30000)
            world.add_spatter_at(x, y, z, s.mat_type, s.mat_index, s.mat_state, std::min(s.size, plant_rain_amount),
                                 true);
        s.size -= plant_rain_amount;
        if (s.size <= 0)
            spatters.erase(spatters.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (soaked)
        return;
    if (!rain) {
        auto fresh = std::make_unique<contaminantst>();
        fresh->mat_type = plant_water_type;
        fresh->mat_index = -1;
        fresh->temperature = 10050;
        fresh->size = 0;
        const materialst *water = world.get_material(plant_water_type, -1);
        fresh->flags = water && flagarray_is_set(water->flags, material_flag_evaporates) ? contaminant_flag_evaporates
                                                                                         : uint16_t{0};
        spatters.push_back(std::move(fresh));
        rain = spatters.back().get();
    }
    rain->mat_state = material_state_liquid;
    rain->temperature = temperature;
    rain->size = std::min(rain->size + plant_rain_amount, plant_rain_amount);
}

void plantst::decay_spatters() {
    for (size_t i = spatters.size(); i-- > 0;) {
        contaminantst &s = *spatters[i];
        if (s.flags & contaminant_flag_evaporates)
            --s.size;
        if (s.size == 0)
            spatters.erase(spatters.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void plantst::get_part_name(std::string &out, int16_t tiletype) const {
    const plant_rawst *raw = plant_raw_of(*this);
    if (!raw)
        return;
    if (!is_tree()) {
        out += plant_capitalised(raw->name_plural);
        return;
    }
    if (tiletype == plant_tile_sapling || tiletype == plant_tile_dead_sapling) {
        out += plant_capitalised(raw->name);
        return;
    }
    const auto custom = [&](const std::string &name, const std::string &fallback) {
        out += name.empty() ? fallback : name;
    };
    const std::string light = raw->light_branches_name.empty() ? raw->name + " branches" : raw->light_branches_name;
    if (plant_tile_in(tiletype, {{91, 92}, {131, 132}}))
        custom(raw->roots_name, raw->name + " roots");
    else if (plant_tile_in(tiletype, {{93, 106}, {133, 146}, {185, 200}}))
        custom(raw->trunk_name, raw->name + " trunk");
    else if (plant_tile_in(tiletype, {{107, 108}, {111, 114}, {147, 148}, {151, 154}, {175, 184}}))
        custom(raw->heavy_branches_name, "thick " + raw->name + " branches");
    else if (plant_tile_in(tiletype, {{109, 110}}))
        out += "smooth " + light;
    else if (plant_tile_in(tiletype, {{115, 115}, {155, 155}}))
        out += light;
    else if (plant_tile_in(tiletype, {{116, 116}, {156, 156}}))
        custom(raw->twigs_name, raw->name + " twigs");
    else if (plant_tile_in(tiletype, {{117, 130}, {157, 170}}))
        custom(raw->cap_name, raw->name + " cap");
}

bool plantst::write_save(compressed_filest &file) const {
    bool ok = file.write_int16(kind) && file.write_int16(plant_raw) && file.write_int32(growth_counter) &&
              file.write_int16(x) && file.write_int16(y) && file.write_int16(z) &&
              file.write_int32(static_cast<int32_t>(flags)) && file.write_int32(value) &&
              file.write_int16(update_phase) && file.write_int32(reference_a) && file.write_int32(reference_b) &&
              file.write_int32(static_cast<int32_t>(spatters.size()));
    for (const auto &s : spatters)
        ok = ok && s->write_save(file);
    ok = ok && file.write_uint8(tree ? 1 : 0);
    if (tree)
        ok = ok && tree->write_save(file);
    return ok;
}

bool plantst::read_save(compressed_filest &file, int32_t version) {
    int32_t flag_word = 0, count = 0;
    if (!(file.read_int16(kind) && file.read_int16(plant_raw) && file.read_int32(growth_counter) &&
          file.read_int16(x) && file.read_int16(y) && file.read_int16(z) && file.read_int32(flag_word) &&
          file.read_int32(value) && file.read_int16(update_phase) && file.read_int32(reference_a) &&
          file.read_int32(reference_b) && file.read_int32(count)))
        return false;
    flags = static_cast<uint32_t>(flag_word);
    // A spatter takes at least 16 bytes.
    if (count < 0 || count > plant_spatter_count_max || int64_t{count} * 16 > file.remaining_bound())
        return file.report_damage();
    spatters.clear();
    spatters.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto s = std::make_unique<contaminantst>();
        s->mat_type = -1;
        s->mat_index = -1;
        s->temperature = 10050;
        s->size = 0;
        s->flags = 0;
        if (!s->read_save(file, version))
            return false;
        spatters.push_back(std::move(s));
    }
    uint8_t has_tree = 0;
    if (!file.read_uint8(has_tree))
        return false;
    tree.reset();
    if (has_tree) {
        tree = std::make_unique<tree_shapest>();
        if (!tree->read_save(file)) {
            tree.reset();
            return false;
        }
    }
    return true;
}

int32_t plants_update_pass(int16_t phase) {
    int32_t covered = 0;
    auto &all = world.plants;
    for (size_t i = all.size(); i-- > 0;) {
        if (i >= all.size())
            continue;
        plantst *plant = all[i].get();
        if (game_mode == 0 && plant->update_phase != phase)
            continue;
        bool walkable_covered = false;
        if (plant->update(walkable_covered)) {
            plant->destroy();
            continue;
        }
        if (walkable_covered) {
            ++covered;
            world.connectivity_dirty = true;
        }
    }
    return covered;
}

plantst *plant_place(int16_t kind, int16_t plant_raw, int16_t x, int16_t y, int16_t z, int32_t growth_counter) {
    plantst *plant = plantst::construct();
    plant->kind = kind;
    plant->plant_raw = plant_raw;
    plant->x = x;
    plant->y = y;
    plant->z = z;
    plant->growth_counter = std::clamp(growth_counter, 0, plant_growth_counter_max);
    plant_set_initial_values(*plant);
    plant_register_in_column(*plant);
    return plant;
}
