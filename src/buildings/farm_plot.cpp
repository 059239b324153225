#include "buildings/farm_plot.h"

#include <algorithm>
#include <vector>

#include "buildings/build_req.h"
#include "buildings/building_classes.h"
#include "buildings/building_finish.h"
#include "buildings/building_tile_queries.h"
#include "buildings/building_update.h"
#include "buildings/building_workshop_tick.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "map/tile_lookups.h"
#include "raws/plants/plant_raw.h"
#include "simulation/calendar.h"
#include "world/world.h"

namespace {

constexpr int16_t farm_plot_job_plant = 93;
constexpr int16_t farm_plot_job_harvest = 94;
constexpr int16_t farm_plot_job_fertilize = 190;
constexpr uint32_t farm_plot_planted = 0x20;
constexpr uint32_t farm_plot_seed_excluded = 0x2e90c32u;
constexpr uint32_t farm_plot_loose_excluded = 0x2e90c3au;

const plant_rawst *farm_plot_raw(int32_t plant) {
    const auto &plants = world.raws.plants;
    if (plant < 0 || static_cast<size_t>(plant) >= plants.size())
        return nullptr;
    return plants[static_cast<size_t>(plant)].get();
}

bool farm_plot_grows_in(int32_t plant, int32_t season) {
    const plant_rawst *raw = farm_plot_raw(plant);
    return raw && raw->has_flag(plant_flag_spring + ((season % 4) + 4) % 4);
}

// The footprint tiles, x outer and y inner, less the mask's 0 bytes.
template <class F> void farm_plot_each_tile(const building_farmplotst &plot, F f) {
    const bool masked = !plot.room_extents.empty();
    for (int32_t x = plot.x1; x <= plot.x2; ++x)
        for (int32_t y = plot.y1; y <= plot.y2; ++y)
            if (!masked || plot.footprint_mask_at(x, y) != 0)
                if (!f(static_cast<int16_t>(x), static_cast<int16_t>(y)))
                    return;
}

bool farm_plot_part_on(const building_farmplotst &plot, int16_t x, int16_t y) {
    for (const building_contained_item &entry : plot.contained_items)
        if (entry.use_code == building_use_built_in && entry.item && entry.item->x == x && entry.item->y == y &&
            entry.item->z == plot.z)
            return true;
    return false;
}

bool farm_plot_usable(const building_farmplotst &plot, int16_t x, int16_t y, int16_t plant) {
    const auto z = static_cast<int16_t>(plot.z);
    return farm_tile_problem(x, y, z) == 0 && world.plant_can_grow_at(x, y, z, plant);
}

bool farm_plot_fertilizable(int16_t x, int16_t y, int16_t z) {
    return !(static_cast<uint32_t>(get_tile_designation(x, y, z)) & 0x8000u) || tile_is_farmable(x, y, z);
}

// Used up: out of the plot and off the map.
void farm_plot_use_up(building_farmplotst &plot, size_t index, itemst &item) {
    plot.release_contained_item(index);
    item_relocate_with_contents(item, -30000, -30000, -30000);
}

void farm_plot_harvest_seed(building_farmplotst &plot, size_t index, itemst &seed, int32_t plant) {
    const plant_rawst *raw = farm_plot_raw(plant);
    int32_t stack = 1;
    if (plot.plot_counter_a > 0) {
        const int32_t a = plot.plot_counter_a, b = plot.plot_counter_b;
        for (int32_t bound : {b / 4, b / 2, 3 * b / 4, b})
            if (a >= bound)
                stack += static_cast<int32_t>(random_below(2));
    }
    const auto *seeds = dynamic_cast<const item_seedsst *>(&seed);
    const int64_t skill = seeds ? seeds->seed_flags : 0;
    for (uint32_t bound : {5u, 10u, 15u, 20u})
        if (random_below(bound) < skill)
            stack += static_cast<int32_t>(random_next() >> 31);
    if (random_below(25) < skill && random_below(3) == 0)
        stack += static_cast<int32_t>(random_below(2));

    itemst *grown = item_alloc_by_type(item_type_plant);
    if (grown) {
        int16_t mat_type = static_cast<int16_t>(plant_material_type_base);
        if (raw && raw->material_slot_types[plant_slot_basic_mat] >= 0)
            mat_type = raw->material_slot_types[plant_slot_basic_mat];
        grown->set_material_type(mat_type);
        grown->set_material_index(plant);
        grown->set_stack_size(stack);
        grown->x = seed.x;
        grown->y = seed.y;
        grown->z = seed.z;
        grown->flags |= farm_plot_planted;
        grown->add_to_world_lists(true);
        plot.contained_items.push_back({grown, building_use_built_in});
        grown->add_general_ref(building_general_ref_holder, plot.id);
    }
    // The seed's entry is still at index: the new plant went to the end.
    farm_plot_use_up(plot, index, seed);
}

bool farm_plot_job_at(const building_farmplotst &plot, int16_t job_type, int16_t x, int16_t y) {
    for (const jobst *job : plot.jobs)
        if (job && job->job_type == job_type && job->pos.x == x && job->pos.y == y && job->pos.z == plot.z)
            return true;
    return false;
}

void farm_plot_delete_jobs_of_type(building_farmplotst &plot, int16_t job_type) {
    for (size_t i = plot.jobs.size(); i-- > 0;)
        if (i < plot.jobs.size() && plot.jobs[i] && plot.jobs[i]->job_type == job_type)
            building_delete_job(plot, plot.jobs[i]);
}

void farm_plot_tend_plant(building_farmplotst &plot, size_t index, itemst &grown, bool destroying) {
    if (!destroying && !farm_plot_job_at(plot, farm_plot_job_harvest, grown.x, grown.y))
        building_add_new_job(plot, farm_plot_job_harvest, grown.x, grown.y, grown.z);
    // Stand-in: the item code's ageing step replaces the plain rot count.
    grown.increment_rot_timer();
    if (!world.plant_can_grow_at(grown.x, grown.y, grown.z, grown.get_plant_index()))
        for (int i = 0; i < 3; ++i)
            grown.increment_rot_timer();
    if (grown.get_rot_timer() < 200)
        return;
    farm_plot_delete_jobs_of_type(plot, farm_plot_job_harvest);
    const int16_t x = grown.x, y = grown.y, z = grown.z;
    plot.release_contained_item(index);
    grown.remove_from_world_lists();
    grown.add_to_world_lists(true);
    grown.flags = (grown.flags | item_flag_rotten | item_flag_on_ground) & ~farm_plot_planted;
    item_relocate_with_contents(grown, x, y, z);
}

// Seeds of the plant that a planting job could take.
int32_t farm_plot_available_seeds(int16_t plant) {
    int32_t count = 0;
    for (const auto &owned : world.items) {
        const itemst *seed = owned.get();
        if (!seed || seed->get_type() != item_type_seeds || seed->get_plant_index() != plant)
            continue;
        if (seed->flags2 & 0x8u)
            continue;
        if (!(seed->flags & item_flag_in_inventory)) {
            if (!(seed->flags & farm_plot_loose_excluded))
                ++count;
            continue;
        }
        if (seed->flags & farm_plot_seed_excluded)
            continue;
        const itemst *container = seed->find_general_ref_target(11);
        if (!container || (container->flags2 & 0x8u))
            continue;
        const int16_t type = container->get_type();
        if (type == item_type_box) {
            if (container->flags & farm_plot_seed_excluded)
                continue;
            if (container->flags & item_flag_in_inventory) {
                const itemst *outer = container->find_general_ref_target(11);
                if (!outer || (outer->get_type() != item_type_barrel && outer->get_type() != item_type_tool))
                    continue;
            }
            ++count;
        } else if (type == item_type_barrel || type == item_type_tool) {
            if (!(container->flags & farm_plot_loose_excluded))
                ++count;
        }
    }
    for (const job_list_linkst *node = world.job_list.next; node; node = node->next)
        if (node->item && node->item->job_type == farm_plot_job_plant && node->item->mat_index == plant &&
            node->item->items.empty())
            --count;
    return count;
}

} // namespace

int32_t calendar_current_season() { return std::clamp(calendar_year_tick / 100800, 0, 3); }

void farm_plot_next_planting_tile(const building_farmplotst &plot, int16_t &out_x, int16_t &out_y, int16_t plant) {
    out_x = -30000;
    out_y = -30000;
    const auto z = static_cast<int16_t>(plot.z);
    farm_plot_each_tile(plot, [&](int16_t x, int16_t y) {
        if (!world.plant_can_grow_at(x, y, z, plant))
            return false;
        if (farm_tile_problem(x, y, z) != 0 || farm_plot_part_on(plot, x, y) ||
            farm_plot_job_at(plot, farm_plot_job_plant, x, y))
            return true;
        out_x = x;
        out_y = y;
        return false;
    });
}

bool farm_plot_has_room(const building_farmplotst &plot, int16_t plant) {
    int32_t usable = 0;
    farm_plot_each_tile(plot, [&](int16_t x, int16_t y) {
        if (farm_plot_usable(plot, x, y, plant))
            ++usable;
        return true;
    });
    for (const building_contained_item &entry : plot.contained_items)
        if (entry.use_code == building_use_built_in)
            --usable;
    return usable > 0;
}

bool plant_too_late_in_season(int16_t plant) {
    const int32_t season = calendar_current_season();
    if (!farm_plot_grows_in(plant, season))
        return false;
    const plant_rawst *raw = farm_plot_raw(plant);
    const int64_t growth = raw ? raw->growth_duration : 0;
    const int64_t step = (calendar_year_tick % 100800) / 10;
    if (step + 10 * growth < 9580)
        return false;
    return plant_season_list_contains(plant, static_cast<uint8_t>(season)) &&
           !farm_plot_grows_in(plant, (season + 1) % 4);
}

void farm_plot_queue_fertilize_jobs(building_farmplotst &plot) {
    int64_t n = int64_t{plot.plot_counter_b} - plot.plot_counter_a;
    for (const jobst *job : plot.jobs)
        if (job && job->job_type == farm_plot_job_fertilize)
            --n;
    if (n <= 0)
        return;
    const auto z = static_cast<int16_t>(plot.z);
    std::vector<std::pair<int16_t, int16_t>> tiles;
    farm_plot_each_tile(plot, [&](int16_t x, int16_t y) {
        if (farm_plot_fertilizable(x, y, z))
            tiles.emplace_back(x, y);
        return true;
    });
    if (tiles.empty())
        return;
    // A damaged record cannot ask for more jobs than the plot has tiles.
    n = std::min<int64_t>(n, static_cast<int64_t>(tiles.size()) * 4 + 1);
    for (int64_t i = 0; i < n; ++i) {
        const auto &tile =
            tiles.size() == 1 ? tiles[0] : tiles[random_below(static_cast<uint32_t>(tiles.size()))];
        jobst *job = building_add_new_job(plot, farm_plot_job_fertilize, tile.first, tile.second, z);
        // The newest fertilize job goes to the front.
        if (job && plot.jobs.size() > 1) {
            plot.jobs.pop_back();
            plot.jobs.insert(plot.jobs.begin(), job);
        }
    }
}

void building_farmplotst::update_tick() {
    const bool destroying = building_has_job_of_type(*this, job_type_destroy_building);
    if (--plot_fertility < 0) {
        const auto fz = static_cast<int16_t>(z);
        farm_plot_each_tile(*this, [&](int16_t x, int16_t y) {
            world.clear_vegetation_at(x, y, fz, true, 1);
            return true;
        });
        plot_fertility = 500;
    }
    if (calendar_year_tick % 100 != 0)
        return;
    const int32_t season = calendar_current_season();

    for (size_t i = contained_items.size(); i-- > 0;) {
        if (i >= contained_items.size())
            continue;
        itemst *item = contained_items[i].item;
        if (!item || !(item->flags & farm_plot_planted))
            continue;
        if (item->get_type() == item_type_seeds) {
            const int16_t plant = item->get_plant_index();
            if (plant == -1)
                continue;
            auto *seed = dynamic_cast<item_seedsst *>(item);
            if (seed && seed->seed_value < INT32_MAX)
                ++seed->seed_value;
            if (farm_plot_grows_in(plant, season) && world.plant_can_grow_at(item->x, item->y, item->z, plant)) {
                const plant_rawst *raw = farm_plot_raw(plant);
                if (seed && raw && seed->seed_value >= raw->growth_duration)
                    farm_plot_harvest_seed(*this, i, *item, plant);
                continue;
            }
            const auto previous = static_cast<uint8_t>((season + 3) % 4);
            if (!plant_season_list_contains(plant, previous))
                plant_season_list_add(plant, previous);
            farm_plot_use_up(*this, i, *item);
        } else if (item->get_type() == item_type_plant) {
            farm_plot_tend_plant(*this, i, *item, destroying);
        }
    }

    const int16_t plant = plant_ids[static_cast<size_t>(season)];
    const bool restricted = plant == -1 || plant_too_late_in_season(plant);
    for (size_t i = jobs.size(); i-- > 0;)
        if (i < jobs.size() && jobs[i] && jobs[i]->job_type == farm_plot_job_plant &&
            (restricted || jobs[i]->mat_index != plant))
            building_delete_job(*this, jobs[i]);

    if (plot_state < season) {
        farm_plot_count_fertilizable(*this);
        if (plot_value & 1)
            farm_plot_queue_fertilize_jobs(*this);
    }
    plot_state = static_cast<uint8_t>(season);

    if (!jobs.empty() || restricted || destroying || !farm_plot_has_room(*this, plant))
        return;
    const plant_rawst *raw = farm_plot_raw(plant);
    int32_t seeds = farm_plot_available_seeds(plant);
    while (seeds > 0) {
        int16_t x = -30000, y = -30000;
        farm_plot_next_planting_tile(*this, x, y, plant);
        if (x == -30000)
            break;
        jobst *job = building_add_new_job(*this, farm_plot_job_plant, x, y, z);
        if (job) {
            job->mat_type = raw ? raw->material_slot_types[plant_slot_seed] : int16_t(-1);
            job->mat_index = plant;
        }
        --seeds;
    }
}
