#include "colony/hauling.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_parts.h"
#include "buildings/building_storage.h"
#include "buildings/building_zone.h"
#include "buildings/stockpile_item_queries.h"
#include "buildings/stockpile_settings.h"
#include "buildings/zone_chores.h"
#include "colony/colony_state.h"
#include "colony/hauling_route.h"
#include "history/abstract_building.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_capacity.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/item_marks.h"
#include "items/item_name.h"
#include "items/item_use_tests.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/vehicle.h"
#include "map/tile_lookups.h"
#include "platform/dinit_options.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_lookups.h"

hauling_tallyst hauling_tally;
bool hauling_order_use_containers = true;
bool hauling_order_dump_refuse = true;
std::vector<hauling_dump_squarest> hauling_dump_squares;

namespace {

constexpr int32_t hauling_ref_contained_in_item = 11;
constexpr int32_t hauling_ref_building_holder = 36;
constexpr int32_t hauling_specific_ref_job = 2; // an item's reference to its job
constexpr int32_t hauling_ref_contains_item = 10;
constexpr int32_t hauling_ref_building_destination = 40;
constexpr int32_t hauling_zone_hospital_flags = zone_flag_active | zone_flag_hospital;
constexpr uint32_t hauling_item_flag_in_hospital = 1u << 25;
constexpr uint32_t hauling_item_flag2_in_location = 1u << 3;
constexpr int16_t hauling_tool_use_contain_writing = 20;
constexpr int32_t hauling_location_wants_goblets = 0x1;
constexpr int32_t hauling_location_wants_instruments = 0x2;
constexpr int32_t hauling_location_wants_tools = 0x4;
constexpr uint32_t hauling_instrument_placed_as_building = 0x2;
constexpr int32_t hauling_furniture_best_start = 3120;
constexpr int32_t hauling_cart_rest_ticks = 6;
constexpr int32_t hauling_tick_stride = 50;
constexpr int32_t hauling_tally_phase = 45;
constexpr int32_t hauling_backoff_limit = 100;
constexpr int32_t hauling_backoff_fallback = 80;
constexpr int32_t hauling_backoff_step = 20;
constexpr size_t hauling_tie_limit = 20;
constexpr int32_t hauling_join_reach = 20;
constexpr uint32_t hauling_container_square_mark = 0x8; // designation bit 3
constexpr int16_t hauling_tool_use_food_storage = 11;
constexpr uint32_t hauling_item_flag_bit5 = 1u << 5;
constexpr uint32_t hauling_item_flag_bit15 = 1u << 15;

// Never hauled: in a job, garbage, and the other states of step 1.
constexpr uint32_t hauling_never_flags = item_flag_in_job | item_flag_garbage | hauling_item_flag_bit5 |
                                         item_flag_bit9 | item_flag_bit10 | item_flag_bit11 | item_flag_bit13 |
                                         hauling_item_flag_bit15 | item_flag_owned | item_flag_marked |
                                         item_flag_on_fire;
// A bag that is busy or not free to fill.
constexpr uint32_t hauling_busy_bag_flags = item_flag_in_job | item_flag_garbage | hauling_item_flag_bit5 |
                                            item_flag_bit10 | item_flag_bit11 | item_flag_owned | item_flag_marked |
                                            item_flag_dump | item_flag_on_fire | item_flag_melt;
// A barrel or bin that is busy or not loose.
constexpr uint32_t hauling_busy_store_flags = hauling_busy_bag_flags | item_flag_in_inventory;
// A wheelbarrow that is busy.
constexpr uint32_t hauling_busy_vehicle_flags = hauling_busy_bag_flags | hauling_item_flag_bit15;
// A minecart that is busy (or stored in a hospital).
constexpr uint32_t hauling_busy_cart_flags = hauling_busy_vehicle_flags | (1u << 25);

struct hauling_pointst {
    int16_t x = -30000, y = -30000, z = -30000;
    bool valid() const { return x != -30000 && z != -30000; }
};

hauling_pointst hauling_position(const itemst &item) {
    hauling_pointst p;
    item_get_position(item, p.x, p.y, p.z);
    return p;
}

int32_t hauling_distance(const hauling_pointst &a, const hauling_pointst &b) {
    return std::abs(a.z - b.z) + std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

bool hauling_connected(const hauling_pointst &a, const hauling_pointst &b) {
    if (!a.valid() || !b.valid())
        return false;
    const int32_t ga = get_tile_walkable_group(a.x, a.y, a.z);
    return ga != 0 && ga == get_tile_walkable_group(b.x, b.y, b.z);
}

// Why the item must move, from step 2.
struct hauling_tiesst {
    bool in_container = false;
    bool misplaced = false;
    bool tied = false;
    bool held_by_building = false;
    std::vector<buildingst *> links; // the stockpiles a tied item must go to
    const hauling_stopst *unload_stop = nullptr; // the stop whose cart the item is unloaded from
    mutable building_stockpilest *holding = nullptr; // the pile the item lies in, once looked up
    mutable bool holding_known = false;
};

const item_stockpile_linkst *hauling_storage_link(const itemst &item) {
    if (const auto *s = dynamic_cast<const item_storage_fieldsst *>(&item))
        return &s->stockpile_link;
    if (const auto *t = dynamic_cast<const item_tool_fieldsst *>(&item))
        return &t->stockpile_link;
    return nullptr;
}

// The stockpile a barrel, bin or tool belongs to; null when none.
building_stockpilest *hauling_linked_pile(const itemst &container) {
    const item_stockpile_linkst *link = hauling_storage_link(container);
    if (link == nullptr || link->stockpile_id == -1)
        return nullptr;
    buildingst *b = world.buildings->find(link->stockpile_id);
    return b != nullptr && b->get_type() == building_type::stockpile ? static_cast<building_stockpilest *>(b)
                                                                     : nullptr;
}

bool hauling_pile_accepts(const building_stockpilest &pile, itemst &item) {
    int32_t category = 0;
    return pile.settings.accepts(&item, category, false) != 0;
}

// The stockpile whose area holds the item; null when none.
building_stockpilest *hauling_pile_holding(itemst &item) {
    for (buildingst *b : world.buildings->lists[building_list::all_stockpiles]) {
        if (b == nullptr || b->get_type() != building_type::stockpile)
            continue;
        auto *pile = static_cast<building_stockpilest *>(b);
        bool here = false;
        int32_t category = 0;
        pile->wants_item(&item, here, category, true);
        if (here)
            return pile;
    }
    return nullptr;
}

bool hauling_contains(const std::vector<buildingst *> &list, const buildingst *b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

bool hauling_settings_accept(const stockpile_settingst &settings, itemst &item) {
    int32_t category = 0;
    return settings.accepts(&item, category, false) != 0;
}

vehiclest *hauling_vehicle_of(const itemst &item) {
    const int32_t id = item.get_vehicle_id();
    return id == -1 ? nullptr : world.vehicles.find(id);
}

// Speeds and impulses, the six motion values that are not offsets or flags.
bool hauling_vehicle_moving(const vehiclest &vehicle) {
    for (size_t i = 3; i < 9; ++i)
        if (vehicle.motion[i] != 0)
            return true;
    return false;
}

// The stop of the cart's route at the cart's square; null when none.
const hauling_stopst *hauling_cart_stop_here(const itemst &cart) {
    const vehiclest *vehicle = hauling_vehicle_of(cart);
    const hauling_routest *route = vehicle != nullptr ? hauling_route_find(vehicle->ref) : nullptr;
    if (route == nullptr)
        return nullptr;
    const hauling_pointst at = hauling_position(cart);
    for (const auto &stop : route->stops)
        if (stop && stop->x == at.x && stop->y == at.y && stop->z == at.z)
            return stop.get();
    return nullptr;
}

// Whether the cart stands on the stop its route has it at.
bool hauling_cart_on_current_stop(const itemst &cart, const vehiclest &vehicle) {
    const hauling_routest *route = hauling_route_find(vehicle.ref);
    if (route == nullptr)
        return false;
    for (size_t i = 0; i < route->vehicle_ids.size() && i < route->vehicle_stops.size(); ++i) {
        if (route->vehicle_ids[i] != vehicle.id)
            continue;
        const int32_t index = route->vehicle_stops[i];
        if (index < 0 || static_cast<size_t>(index) >= route->stops.size() || !route->stops[static_cast<size_t>(index)])
            return false;
        const hauling_stopst &stop = *route->stops[static_cast<size_t>(index)];
        const hauling_pointst at = hauling_position(cart);
        return stop.x == at.x && stop.y == at.y && stop.z == at.z;
    }
    return false;
}

// A cart on the ground that is rolling, has rested fewer than six ticks or
// waits on its route's current stop is left alone.
bool hauling_cart_left_alone(const itemst &item) {
    if (!(item.flags & item_flag_on_ground))
        return false;
    const vehiclest *vehicle = hauling_vehicle_of(item);
    if (vehicle == nullptr)
        return false;
    return hauling_vehicle_moving(*vehicle) || vehicle->last_value < hauling_cart_rest_ticks ||
           hauling_cart_on_current_stop(item, *vehicle);
}

hauling_tiesst hauling_find_ties(itemst &item, bool forced) {
    hauling_tiesst ties;
    ties.in_container = (item.flags & item_flag_in_inventory) != 0;
    if (ties.in_container) {
        if (forced || (item.flags & item_flag_dump))
            return ties;
        itemst *container = item.find_general_ref_target(hauling_ref_contained_in_item);
        if (container != nullptr && container->get_vehicle_id() != -1) {
            // A cart at a stop that does not want the item unloads it toward the stop's links.
            const hauling_stopst *stop = hauling_cart_stop_here(*container);
            if (stop != nullptr && !stop->links.empty() && !hauling_settings_accept(stop->settings, item))
                ties.unload_stop = stop;
            return ties;
        }
        if (container == nullptr || !(container->is_food_storage() || container->get_type() == item_type_bin))
            return ties;
        building_stockpilest *pile = hauling_linked_pile(*container);
        if (pile == nullptr)
            return ties;
        if (!hauling_pile_accepts(*pile, item)) {
            ties.misplaced = true;
        } else if (!pile->links.give_to_pile.empty()) {
            ties.tied = true;
            ties.links = pile->links.give_to_pile;
        }
        return ties;
    }
    if (item.flags & item_flag_on_ground)
        return ties;
    if (buildingst *holder = item.find_general_ref_building(hauling_ref_building_holder)) {
        ties.held_by_building = true;
        if (stockpile_linksst *links = holder->get_stockpile_links(); links != nullptr && !links->give_to_pile.empty()) {
            ties.tied = true;
            ties.links = links->give_to_pile;
        }
    }
    return ties;
}

// A new job at the square, listed in the world's jobs (which own it).
jobst &hauling_new_job(int16_t type, const hauling_pointst &at, int32_t flags) {
    jobst *job = job_new().release();
    job->job_type = type;
    job->pos.x = at.x;
    job->pos.y = at.y;
    job->pos.z = at.z;
    job->flags |= flags;
    job_list_add(world.job_list, *job);
    return *job;
}

itemst *hauling_job_item(const jobst &job, int32_t role) {
    for (const auto &ref : job.items)
        if (ref && ref->role == role)
            return ref->item;
    return nullptr;
}

void hauling_count(int32_t category) {
    ++hauling_tally.total;
    if (category > 0 && category < hauling_category_count)
        ++hauling_tally.count[static_cast<size_t>(category)];
}

bool hauling_below_cap(int32_t category, bool forced) {
    const size_t c = static_cast<size_t>(category);
    return forced || hauling_tally.count[c] < hauling_tally.cap[c];
}

// The candidate search of the container steps: lower score wins, ties are
// kept up to twenty, one is drawn at the end.
struct hauling_containerst {
    itemst *container = nullptr;
    jobst *job = nullptr; // a pending job to join, or null for a new one
};
template <class T> struct hauling_searchst {
    int16_t best;
    std::vector<T> list;

    explicit hauling_searchst(int16_t start) : best(start) {}
    void offer(int32_t score_wide, const T &candidate) {
        const int16_t score = static_cast<int16_t>(score_wide);
        if (score < best) {
            best = score;
            list.clear();
            list.push_back(candidate);
        } else if (score == best && list.size() < hauling_tie_limit) {
            list.push_back(candidate);
        }
    }
    const T *choose() const {
        if (list.empty())
            return nullptr;
        return &list[list.size() < 2 ? 0 : random_below(static_cast<uint32_t>(list.size()))];
    }
};

enum class hauling_store_kind { bag, barrel, bin };

// The fit of a container for the item, with the combine bonus; 0 when it cannot take it.
int32_t hauling_fit(hauling_store_kind kind, const itemst &container, const itemst &item) {
    int32_t fit = 0;
    int32_t bonus = 0;
    if (kind == hauling_store_kind::bag) {
        fit = item_can_store(container, item, true, false);
        bonus = dinit_options.store_dist_seed_combine;
    } else if (kind == hauling_store_kind::barrel && item.get_type() == item_type_bucket) {
        fit = item_count_storable_from(container, item);
        bonus = dinit_options.store_dist_bucket_combine;
    } else {
        fit = item_can_store(container, item, false, true);
        bonus = kind == hauling_store_kind::barrel ? dinit_options.store_dist_barrel_combine
                                                   : dinit_options.store_dist_bin_combine;
    }
    if (fit > 1)
        fit += bonus;
    return fit;
}

bool hauling_square_marked(const hauling_pointst &p) {
    const local_blockst *block = map_block_at_tile(p.x, p.y, p.z);
    return block != nullptr && (block->designation[map_tile_index(p.x, p.y)] & hauling_container_square_mark) != 0;
}

// The link rules of barrels and bins (step 13) for the container's stockpile.
bool hauling_link_rules_pass(const building_stockpilest &container_pile, itemst &item, const hauling_tiesst &ties) {
    if (ties.unload_stop != nullptr) {
        const hauling_stop_linkst *link = hauling_stop_link_to(*ties.unload_stop, container_pile.id);
        return link != nullptr && (link->mode & hauling_stop_link_give_to);
    }
    if (ties.tied)
        return hauling_contains(ties.links, &container_pile);
    // The pile holding the item is looked up once per request.
    if (!ties.holding_known) {
        ties.holding = hauling_pile_holding(item);
        ties.holding_known = true;
    }
    building_stockpilest *item_pile = ties.holding;
    if (container_pile.stockpile_flags & 1)
        return item_pile != nullptr && hauling_contains(item_pile->links.give_to_pile, &container_pile);
    return item_pile == nullptr || !hauling_contains(item_pile->links.take_from_pile, &container_pile);
}

// Whether a bag, barrel or bin may be offered to the item at all.
bool hauling_container_usable(hauling_store_kind kind, itemst &container, itemst &item, const hauling_tiesst &ties) {
    if (&container == &item)
        return false;
    if (kind == hauling_store_kind::bag) {
        if (!container.is_bag() || (container.flags & hauling_busy_bag_flags))
            return false;
        if (!(container.flags & item_flag_in_inventory))
            return true;
        itemst *holder = container.find_general_ref_target(hauling_ref_contained_in_item);
        if (holder == nullptr || !holder->is_food_storage())
            return false;
        building_stockpilest *pile = hauling_linked_pile(*holder);
        return pile != nullptr && hauling_pile_accepts(*pile, item);
    }
    if (container.flags & hauling_busy_store_flags)
        return false;
    if (!hauling_square_marked(hauling_position(container)))
        return false;
    building_stockpilest *pile = hauling_linked_pile(container);
    if (pile == nullptr || !hauling_pile_accepts(*pile, item))
        return false;
    if (kind == hauling_store_kind::barrel && item.get_type() == item_type_bucket)
        return true;
    return hauling_link_rules_pass(*pile, item, ties);
}

int16_t hauling_store_job_type(hauling_store_kind kind) {
    switch (kind) {
    case hauling_store_kind::bag:
        return job_type_store_in_bag;
    case hauling_store_kind::barrel:
        return job_type_store_in_barrel;
    default:
        return job_type_store_in_bin;
    }
}

// The joinable jobs of the type, in the job list's order (newest first: a job
// is put at the list's front when made). They are found through their
// containers, each attached with role 2 and carrying a reference to its job,
// so the cost follows the containers and not every job of the world, which
// grows with each request of a tick.
std::vector<jobst *> hauling_pending_container_jobs(int16_t job_type, const std::vector<itemst *> &pool) {
    std::vector<jobst *> jobs;
    for (itemst *container : pool) {
        if (container == nullptr || !(container->flags & item_flag_in_job))
            continue;
        for (const item_specific_refst &ref : container->specific_refs) {
            if (ref.kind != hauling_specific_ref_job || ref.object == nullptr)
                continue;
            auto *job = static_cast<jobst *>(ref.object);
            if (job->job_type == job_type && (job->flags & hauling_job_flag_joinable) && job->list_link &&
                hauling_job_item(*job, hauling_role_carried) == container)
                jobs.push_back(job);
        }
    }
    std::sort(jobs.begin(), jobs.end(), [](const jobst *a, const jobst *b) { return a->id > b->id; });
    jobs.erase(std::unique(jobs.begin(), jobs.end()), jobs.end());
    return jobs;
}

// Steps 11-14: a bag, barrel or bin for the item, new or a pending job joined.
bool hauling_store_in_container(hauling_store_kind kind, itemst &item, const hauling_tiesst &ties,
                                int32_t category, hauling_resultst &result) {
    const hauling_pointst at = hauling_position(item);
    hauling_searchst<hauling_containerst> search(kind == hauling_store_kind::bin ? hauling_furniture_best_start
                                                                                 : 30000);
    const auto consider = [&](itemst &container, jobst *job) {
        const hauling_pointst c = hauling_position(container);
        if (!hauling_connected(at, c))
            return;
        const int32_t fit = hauling_fit(kind, container, item);
        if (fit < 1)
            return;
        search.offer(hauling_distance(at, c) - fit, {&container, job});
    };
    const int16_t container_type = kind == hauling_store_kind::bag      ? item_type_box
                                   : kind == hauling_store_kind::barrel ? item_type_barrel
                                                                        : item_type_bin;
    const std::vector<itemst *> &pool = item_type_list(container_type);
    for (size_t i = pool.size(); i-- > 0;)
        if (pool[i] != nullptr && hauling_connected(at, hauling_position(*pool[i])) &&
            hauling_container_usable(kind, *pool[i], item, ties))
            consider(*pool[i], nullptr);

    for (jobst *job : hauling_pending_container_jobs(hauling_store_job_type(kind), pool)) {
        itemst *container = hauling_job_item(*job, hauling_role_carried);
        if (container == nullptr)
            continue;
        // The job's container is in its job now; only the container test of a free one is asked.
        const uint32_t saved = container->flags;
        container->flags &= ~item_flag_in_job;
        const bool usable = hauling_container_usable(kind, *container, item, ties);
        container->flags = saved;
        if (!usable)
            continue;
        bool far = false;
        for (const auto &ref : job->items)
            if (ref && ref->role == hauling_role_into_container && ref->item != nullptr &&
                hauling_distance(hauling_position(*ref->item), at) > hauling_join_reach)
                far = true;
        if (!far)
            consider(*container, job);
    }

    const hauling_containerst *pick = search.choose();
    if (pick == nullptr)
        return false;
    if (pick->job != nullptr) {
        job_attach_item(*pick->job, item, hauling_role_into_container, -1);
        result.job = pick->job;
        result.joined = true;
        return true;
    }
    int32_t flags = hauling_job_flag_joinable;
    const bool bucket = kind == hauling_store_kind::barrel && item.get_type() == item_type_bucket;
    if (kind != hauling_store_kind::bag && !bucket && (ties.tied || ties.unload_stop != nullptr))
        flags |= hauling_job_flag_tied;
    jobst &job = hauling_new_job(hauling_store_job_type(kind), hauling_position(*pick->container), flags);
    job_attach_item(job, *pick->container, hauling_role_carried, -1);
    job_attach_item(job, item, hauling_role_into_container, -1);
    job.hauling_category = category;
    job.fill_item_requirements();
    hauling_count(category);
    result.job = &job;
    return true;
}

// Step 5: the best dump square, by rank and then distance.
bool hauling_dump(itemst &item, const hauling_pointst &at, hauling_resultst &result) {
    hauling_pointst best;
    int32_t best_distance = -1;
    int32_t best_rank = -1;
    for (const hauling_dump_squarest &s : hauling_dump_squares) {
        const hauling_pointst p{s.x, s.y, s.z};
        if (!hauling_connected(at, p))
            continue;
        const int32_t distance = hauling_distance(at, p);
        if (!best.valid() || s.rank > best_rank || (s.rank == best_rank && distance < best_distance)) {
            best = p;
            best_distance = distance;
            best_rank = s.rank;
        }
    }
    if (!best.valid())
        return false;
    jobst &job = hauling_new_job(job_type_dump_item, best, hauling_job_flag_joinable);
    job_attach_item(job, item, hauling_role_carried, -1);
    job.hauling_category = hauling_category_refuse;
    job.fill_item_requirements();
    hauling_count(hauling_category_refuse);
    result.job = &job;
    return true;
}

// Step 3: the special kinds an item in a container may still be moved for.
bool hauling_is_hospital_supply(const itemst &item) {
    switch (item.get_type()) {
    case item_type_bar:
    case item_type_bucket:
    case item_type_box:
    case item_type_thread:
    case item_type_cloth:
    case item_type_splint:
    case item_type_crutch:
        return true;
    default:
        return false;
    }
}

bool hauling_has_writing(const itemst &item) {
    const item_constructedst *made = item.as_constructed();
    if (made == nullptr)
        return false;
    for (const auto &improvement : made->improvements)
        if (improvement && improvement->get_type() == itemimprovement_type_writing)
            return true;
    return false;
}

// A definition that marks its items as no goods of their own: an instrument
// placed as a building, an incomplete tool (a part of another).
bool hauling_definition_excludes(const itemst &item) {
    if (item.get_type() == item_type_instrument) {
        const auto *def = static_cast<const item_instrumentst &>(item).itemdef;
        return def != nullptr && (def->flags & hauling_instrument_placed_as_building);
    }
    if (item.get_type() == item_type_tool) {
        const auto *def = static_cast<const item_toolst &>(item).itemdef;
        return def != nullptr && def->has_flag(itemdef_tool_incomplete_item);
    }
    return false;
}

bool hauling_is_location_good(const itemst &item) {
    switch (item.get_type()) {
    case item_type_goblet:
    case item_type_book:
        return true;
    case item_type_instrument:
        return !hauling_definition_excludes(item);
    case item_type_tool:
        return !hauling_definition_excludes(item) || hauling_has_writing(item);
    default:
        return false;
    }
}

bool hauling_is_writing_good(const itemst &item) {
    return item.get_type() == item_type_book || (item.get_type() == item_type_tool && hauling_has_writing(item));
}

jobst &hauling_new_destination_job(int16_t type, itemst &item, buildingst &furniture, const hauling_tiesst &ties) {
    const hauling_pointst at{static_cast<int16_t>(furniture.centre_x), static_cast<int16_t>(furniture.centre_y),
                             static_cast<int16_t>(furniture.z)};
    jobst &job = hauling_new_job(type, at, hauling_job_flag_joinable | (ties.tied ? hauling_job_flag_tied : 0));
    job_attach_item(job, item, hauling_role_carried, -1);
    if (auto ref = general_ref_create_by_type(hauling_ref_building_destination)) {
        ref->set_id(furniture.id);
        job.general_refs.push_back(std::move(ref));
    }
    job.hauling_category = hauling_category_item;
    job.fill_item_requirements();
    hauling_count(hauling_category_item);
    return job;
}

hauling_pointst hauling_building_square(const buildingst &b) {
    return {static_cast<int16_t>(b.centre_x), static_cast<int16_t>(b.centre_y), static_cast<int16_t>(b.z)};
}

bool hauling_is_hospital(const buildingst *b) {
    return b != nullptr && b->get_type() == building_type::civzone &&
           (static_cast<const building_civzonest *>(b)->zone_flags & hauling_zone_hospital_flags) ==
               hauling_zone_hospital_flags;
}

// Step 7: an item stored in a hospital stays while a hospital holds its
// building; otherwise it forgets it was stored there.
bool hauling_stays_in_hospital(itemst &item) {
    if (!(item.flags & hauling_item_flag_in_hospital))
        return false;
    if (const buildingst *holder = item.find_general_ref_building(hauling_ref_building_holder))
        for (const buildingst *zone : world.buildings->lists[building_list::activity_zones])
            if (hauling_is_hospital(zone) &&
                std::find(zone->children.begin(), zone->children.end(), holder) != zone->children.end())
                return true;
    item.flags &= ~hauling_item_flag_in_hospital;
    return false;
}

// The hospital supply an item is: its slot in the zone's record and the
// amount it brings; slot -1 for none.
struct hauling_supplyst {
    int32_t slot = -1;
    int32_t amount = 0;
};

hauling_supplyst hauling_hospital_supply(const itemst &item) {
    switch (item.get_type()) {
    case item_type_splint:
        return {0, 1};
    case item_type_thread:
        return {1, item.get_total_amount()};
    case item_type_cloth:
        return {2, item.get_total_amount()};
    case item_type_crutch:
        return {3, 1};
    case item_type_box: {
        if (!item.contains_plaster_powder())
            return {};
        int32_t amount = 0;
        for (const auto &ref : item.general_refs)
            if (ref && ref->get_type() == hauling_ref_contains_item)
                if (const itemst *inner = ref->get_item(); inner != nullptr && inner->is_plaster_powder())
                    amount += inner->get_total_amount();
        return {4, amount};
    }
    case item_type_bucket:
        return item_contents_have_storage_class(item) ? hauling_supplyst{} : hauling_supplyst{5, 1};
    case item_type_bar: {
        const materialst *material = world.get_material(item.get_material_type(), item.get_material_index());
        if (material == nullptr || !flagarray_is_set(material->flags, material_flag_soap))
            return {};
        return {6, item.get_total_amount()};
    }
    default:
        return {};
    }
}

struct hauling_furniture_pickst {
    buildingst *furniture = nullptr;
    building_civzonest *zone = nullptr;
    location_detailsst *location = nullptr;
};

// Step 8: storage furniture of a hospital zone that lacks the supply.
bool hauling_store_in_hospital(itemst &item, const hauling_pointst &at, const hauling_tiesst &ties,
                               hauling_resultst &result) {
    const hauling_supplyst supply = hauling_hospital_supply(item);
    if (supply.slot < 0)
        return false;
    hauling_searchst<hauling_furniture_pickst> search(hauling_furniture_best_start);
    const std::vector<buildingst *> &zones = world.buildings->lists[building_list::activity_zones];
    for (size_t i = zones.size(); i-- > 0;) {
        if (!hauling_is_hospital(zones[i]))
            continue;
        auto *zone = static_cast<building_civzonest *>(zones[i]);
        const auto &info = zone->zone_hospital_info;
        const auto slot = static_cast<size_t>(supply.slot);
        if (!(info[hospital_slot::flags] & (1 << supply.slot)) ||
            info[hospital_slot::current + slot] >= info[hospital_slot::desired + slot])
            continue;
        for (buildingst *furniture : zone->children) {
            if (furniture == nullptr || !furniture->can_store_item(item, true))
                continue;
            const hauling_pointst square = hauling_building_square(*furniture);
            if (hauling_connected(at, square))
                search.offer(hauling_distance(at, square), {furniture, zone, nullptr});
        }
    }
    const hauling_furniture_pickst *pick = search.choose();
    if (pick == nullptr)
        return false;
    result.job = &hauling_new_destination_job(job_type_store_in_hospital, item, *pick->furniture, ties);
    pick->zone->zone_hospital_info[hospital_slot::current + static_cast<size_t>(supply.slot)] += supply.amount;
    return true;
}

location_detailsst *hauling_location_details(abstract_buildingst &location) {
    switch (location.get_type()) {
    case abstract_building_temple:
        return &static_cast<abstract_building_templest &>(location).location;
    case abstract_building_inn_tavern:
        return &static_cast<abstract_building_inn_tavernst &>(location).location;
    case abstract_building_library:
        return &static_cast<abstract_building_libraryst &>(location).location;
    default:
        return nullptr;
    }
}

abstract_buildingst *hauling_site_location(world_sitest &site, int32_t id) {
    for (const auto &location : site.buildings)
        if (location && location->id == id)
            return location.get();
    return nullptr;
}

// Step 9: an item placed in a location stays while the building holding it
// serves a location of this site that takes it.
bool hauling_stays_in_location(itemst &item) {
    if (!(item.flags2 & hauling_item_flag2_in_location))
        return false;
    item.flags2 &= ~hauling_item_flag2_in_location;
    const buildingst *holder = item.find_general_ref_building(hauling_ref_building_holder);
    world_sitest *site = find_site_by_id(colony_state.site_id);
    if (holder == nullptr || site == nullptr || holder->site_id != site->id || holder->location_id == -1)
        return false;
    const abstract_buildingst *location = hauling_site_location(*site, holder->location_id);
    if (location == nullptr)
        return false;
    const int16_t type = item.get_type();
    bool takes = false;
    switch (location->get_type()) {
    case abstract_building_inn_tavern:
        takes = type == item_type_goblet || type == item_type_instrument;
        break;
    case abstract_building_temple:
        takes = type == item_type_instrument;
        break;
    case abstract_building_library:
        takes = hauling_is_writing_good(item) ||
                (type == item_type_tool && item.has_tool_use(hauling_tool_use_contain_writing));
        break;
    default:
        break;
    }
    if (takes)
        item.flags2 |= hauling_item_flag2_in_location;
    return takes;
}

// Whether the location asks for the item now.
bool hauling_location_asks(const abstract_buildingst &location, const location_detailsst &details,
                           const itemst &item) {
    switch (item.get_type()) {
    case item_type_goblet:
        return (details.setting & hauling_location_wants_goblets) && details.goblet_count < details.desired_goblets;
    case item_type_instrument:
        return (details.setting & hauling_location_wants_instruments) &&
               details.instrument_count < details.desired_instruments;
    case item_type_book:
        return location.get_type() == abstract_building_library;
    case item_type_tool:
        if (hauling_has_writing(item))
            return location.get_type() == abstract_building_library;
        return (details.setting & hauling_location_wants_tools) &&
               details.writing_material_count < details.desired_writing_material &&
               item.has_tool_use(hauling_tool_use_contain_writing);
    default:
        return false;
    }
}

// Step 10: furniture of a location of this site that asks for the item.
bool hauling_store_in_location(itemst &item, const hauling_pointst &at, const hauling_tiesst &ties,
                               hauling_resultst &result) {
    world_sitest *site = find_site_by_id(colony_state.site_id);
    if (site == nullptr)
        return false;
    const bool bookcase_only = hauling_is_writing_good(item);
    hauling_searchst<hauling_furniture_pickst> search(hauling_furniture_best_start);
    for (const auto &location : site->buildings) {
        location_detailsst *details = location ? hauling_location_details(*location) : nullptr;
        if (details == nullptr || !hauling_location_asks(*location, *details, item))
            continue;
        for (int32_t id : details->building_ids) {
            const buildingst *room = id == -1 ? nullptr : world.buildings->find(id);
            if (room == nullptr)
                continue;
            for (buildingst *furniture : room->children) {
                if (furniture == nullptr || (furniture->get_type() == building_type::bookcase) != bookcase_only ||
                    !furniture->can_store_item(item, true))
                    continue;
                const hauling_pointst square = hauling_building_square(*furniture);
                if (hauling_connected(at, square))
                    search.offer(hauling_distance(at, square), {furniture, nullptr, details});
            }
        }
    }
    const hauling_furniture_pickst *pick = search.choose();
    if (pick == nullptr)
        return false;
    result.job = &hauling_new_destination_job(job_type_store_in_location, item, *pick->furniture, ties);
    switch (item.get_type()) {
    case item_type_goblet:
        ++pick->location->goblet_count;
        break;
    case item_type_instrument:
        ++pick->location->instrument_count;
        break;
    case item_type_tool:
        if (item.has_tool_use(hauling_tool_use_contain_writing))
            ++pick->location->writing_material_count;
        break;
    default:
        break;
    }
    return true;
}

// Stand-in: the item classes' is_equipment_grade replaces this: weapons,
// armour, clothing, ammunition, crafts and the other made goods bins take.
bool item_is_equipment_grade_standin(const itemst &item) {
    switch (item.get_type()) {
    case item_type_weapon:
    case item_type_armor:
    case item_type_shoes:
    case item_type_shield:
    case item_type_helm:
    case item_type_gloves:
    case item_type_pants:
    case item_type_ammo:
    case item_type_figurine:
    case item_type_amulet:
    case item_type_scepter:
    case item_type_crown:
    case item_type_ring:
    case item_type_earring:
    case item_type_bracelet:
    case item_type_gem:
    case item_type_smallgem:
    case item_type_goblet:
    case item_type_instrument:
    case item_type_toy:
    case item_type_coin:
    case item_type_cloth:
    case item_type_skin_tanned:
    case item_type_bar:
    case item_type_trapcomp:
    case item_type_siegeammo:
    case item_type_totem:
    case item_type_flask:
    case item_type_backpack:
    case item_type_quiver:
    case item_type_splint:
    case item_type_crutch:
    case item_type_book:
    case item_type_sheet:
        return true;
    case item_type_thread:
        return (item.flags & item_flag_bit9) == 0;
    case item_type_tool:
        return !item.has_tool_use(hauling_tool_use_food_storage) && !item.is_available_furniture(false);
    default:
        return false;
    }
}

std::map<int32_t, int32_t> &hauling_priorities() {
    static std::map<int32_t, int32_t> priorities;
    return priorities;
}

// One offered stockpile square.
struct hauling_pile_offerst {
    building_stockpilest *pile = nullptr;
    hauling_pointst square;
};

// Step 16.6-7: the wheelbarrow and the job at the chosen square.
bool hauling_make_store_job(itemst &item, const hauling_pile_offerst &pick, const hauling_tiesst &ties,
                            int32_t category, hauling_resultst &result) {
    itemst *wheelbarrow = nullptr;
    const bool heavy = item.is_heavy_hauler();
    if (pick.pile->max_wheelbarrows > 0 && !heavy) {
        const hauling_pointst at = hauling_position(item);
        int32_t nearest = -1;
        for (size_t i = 0; i < pick.pile->container_item_id.size(); ++i) {
            itemst *w = world.items.find(pick.pile->container_item_id[i]);
            if (w == nullptr || !w->is_heavy_hauler() || !(w->flags & item_flag_on_ground) ||
                (w->flags & hauling_busy_vehicle_flags))
                continue;
            const hauling_pointst wp = hauling_position(*w);
            if (!hauling_connected(at, wp))
                continue;
            const int32_t d = hauling_distance(at, wp);
            if (nearest == -1 || d < nearest) {
                nearest = d;
                wheelbarrow = w;
            }
        }
        if (wheelbarrow == nullptr)
            return false;
    }

    int32_t flags = 0;
    if (ties.tied || ties.unload_stop != nullptr || heavy || wheelbarrow != nullptr)
        flags |= hauling_job_flag_tied;
    jobst &job = hauling_new_job(job_type_store_in_stockpile, pick.square, flags);
    job_attach_item(job, item, hauling_role_carried, -1);
    if (wheelbarrow != nullptr)
        job_attach_item(job, *wheelbarrow, hauling_role_wheelbarrow, -1);
    job.hauling_category = category;
    // Registered with the pile through a holder reference, so a deleted job leaves its list.
    if (auto ref = general_ref_create_by_type(hauling_ref_building_holder)) {
        ref->set_id(pick.pile->id);
        job.general_refs.push_back(std::move(ref));
    }
    pick.pile->jobs.push_back(&job);
    job.fill_item_requirements();
    hauling_count(category);
    result.job = &job;
    return true;
}

// The contents of a container, all accepted by the settings (at least one).
bool hauling_settings_accept_contents(const stockpile_settingst &settings, const itemst &container) {
    if (!(container.flags & item_flag_container))
        return false;
    bool any = false;
    for (const auto &ref : container.general_refs) {
        if (!ref || ref->get_type() != hauling_ref_contains_item)
            continue;
        itemst *inner = ref->get_item();
        if (inner == nullptr || !hauling_settings_accept(settings, *inner))
            return false;
        any = true;
    }
    return any;
}

// Steps 16.2 and 16.5: the cart of a route stop that takes from the pile,
// waiting loose with room for the item, is loaded with it. by_contents: the
// stop must want the item's contents (a linked container), else the item.
bool hauling_load_into_cart(itemst &item, const building_stockpilest &pile, bool by_contents,
                            hauling_resultst &result) {
    for (const hauling_stopst *stop : hauling_stops_linked_to(pile.id)) {
        const hauling_routest *route = hauling_route_of_stop(*stop);
        const hauling_stop_linkst *link = hauling_stop_link_to(*stop, pile.id);
        if (route == nullptr || route->vehicle_ids.empty() || link == nullptr ||
            !(link->mode & hauling_stop_link_take_from))
            continue;
        const vehiclest *vehicle = world.vehicles.find(route->vehicle_ids.front());
        itemst *cart = vehicle != nullptr ? world.items.find(vehicle->item_id) : nullptr;
        if (cart == nullptr || cart == &item || !(cart->flags & item_flag_on_ground) ||
            (cart->flags & hauling_busy_cart_flags) || (cart->flags2 & hauling_item_flag2_in_location))
            continue;
        if (by_contents ? !hauling_settings_accept_contents(stop->settings, item)
                        : !hauling_settings_accept(stop->settings, item))
            continue;
        if (item_contents_volume(*cart, true) < item.get_volume()) // the free room, pending loads counted
            continue;
        if (by_contents)
            if (item_stockpile_linkst *own = item_stockpile_link(item))
                stockpile_link_clear(*own, item.id);
        jobst &job = hauling_new_job(job_type_store_in_vehicle, hauling_position(*cart),
                                     hauling_job_flag_joinable | hauling_job_flag_tied);
        job_attach_item(job, item, hauling_role_carried, -1);
        job_attach_item(job, *cart, hauling_role_vehicle, -1);
        job.hauling_category = hauling_category_item;
        job.fill_item_requirements();
        hauling_count(hauling_category_item);
        result.job = &job;
        return true;
    }
    return false;
}

// Step 16: a stockpile square for the item.
bool hauling_store_in_stockpile(itemst &item, const hauling_tiesst &ties, bool forced, hauling_resultst &result) {
    int32_t category = hauling_category(item);
    // A barrel, bin or tool of a stockpile square: on its square it may be
    // loaded into a waiting cart; elsewhere it goes back to that square.
    std::vector<hauling_pile_offerst> list;
    const hauling_pointst at = hauling_position(item);
    if (const item_stockpile_linkst *link = hauling_storage_link(item); link != nullptr && link->stockpile_id != -1) {
        buildingst *b = world.buildings->find(link->stockpile_id);
        if (b != nullptr && b->get_type() == building_type::stockpile) {
            auto *home = static_cast<building_stockpilest *>(b);
            const hauling_pointst square{link->stockpile_x, link->stockpile_y, static_cast<int16_t>(home->z)};
            const bool on_square = at.x == square.x && at.y == square.y && at.z == square.z;
            if (on_square && hauling_load_into_cart(item, *home, true, result))
                return true;
            if (!on_square && hauling_connected(at, square)) {
                if (item.is_heavy_hauler() && hauling_pile_holding(item) == home)
                    return false;
                if (home->settings.category_word & (1 << stockpile_category_food))
                    category = hauling_category_food;
                list.push_back({home, square});
            }
        }
    }
    if (!hauling_below_cap(category, forced))
        return false;
    if (!list.empty())
        return hauling_make_store_job(item, list.front(), ties, category, result);


    int32_t best_priority = INT32_MIN;
    int32_t best_score = INT32_MAX;
    int32_t bar_priority = INT32_MIN; // a pile that holds the item and accepts it
    bool barred = false;
    const auto offer = [&](building_stockpilest &pile, int32_t priority) {
        hauling_pointst square;
        int32_t score = -1, occupied = 0;
        pile.find_free_tile(&item, square.x, square.y, square.z, score, occupied);
        if (!square.valid())
            return;
        if (barred && priority <= bar_priority)
            return;
        if (list.empty() || priority > best_priority || (priority == best_priority && score < best_score)) {
            list.clear();
            best_priority = priority;
            best_score = score;
        } else if (priority < best_priority || score > best_score || list.size() >= hauling_tie_limit) {
            return;
        }
        list.push_back({&pile, square});
    };

    const std::vector<buildingst *> &piles = world.buildings->lists[building_list::all_stockpiles];
    building_stockpilest *holding = nullptr;
    if (ties.unload_stop != nullptr) {
        // Unloaded from a cart: only the piles the stop gives to.
        for (const auto &link : ties.unload_stop->links) {
            if (!link || !(link->mode & hauling_stop_link_give_to))
                continue;
            buildingst *b = world.buildings->find(link->building_id);
            if (b == nullptr || b->get_type() != building_type::stockpile)
                continue;
            auto *pile = static_cast<building_stockpilest *>(b);
            if (hauling_pile_accepts(*pile, item))
                offer(*pile, hauling_stockpile_priority_standin(*pile));
        }
    }
    for (size_t i = ties.unload_stop != nullptr ? 0 : piles.size(); i-- > 0;) {
        buildingst *b = piles[i];
        if (b == nullptr || b->get_type() != building_type::stockpile)
            continue;
        auto *pile = static_cast<building_stockpilest *>(b);
        bool here = false;
        int32_t accepted_category = 0;
        const bool wants = pile->wants_item(&item, here, accepted_category, true) != 0;
        if (here) {
            if (hauling_pile_accepts(*pile, item)) {
                holding = pile;
                // Whatever was found so far only stands when its priority is strictly higher.
                const int32_t p = hauling_stockpile_priority_standin(*pile);
                if (!barred || p > bar_priority) {
                    barred = true;
                    bar_priority = p;
                }
                if (!list.empty() && best_priority <= bar_priority)
                    list.clear();
            }
            continue;
        }
        if (!wants)
            continue;
        if (ties.tied ? !hauling_contains(ties.links, pile) : (pile->stockpile_flags & 1) != 0)
            continue;
        offer(*pile, hauling_stockpile_priority_standin(*pile));
    }
    if (holding != nullptr && item.get_type() != item_type_seeds &&
        !(item.get_type() == item_type_bucket && item_contents_have_storage_class(item)) &&
        hauling_load_into_cart(item, *holding, false, result))
        return true;
    if (holding != nullptr) {
        // A pile that gives on: its accepting links offer their squares, the
        // lowest score wins, and when any offers, they replace the list.
        std::vector<hauling_pile_offerst> linked;
        int32_t link_best = INT32_MAX;
        for (buildingst *b : holding->links.give_to_pile) {
            if (b == nullptr || b->get_type() != building_type::stockpile || b == holding)
                continue;
            auto *pile = static_cast<building_stockpilest *>(b);
            if (!hauling_pile_accepts(*pile, item))
                continue;
            hauling_pointst square;
            int32_t score = -1, occupied = 0;
            pile->find_free_tile(&item, square.x, square.y, square.z, score, occupied);
            if (!square.valid())
                continue;
            if (score < link_best) {
                linked.clear();
                link_best = score;
            } else if (score > link_best || linked.size() >= hauling_tie_limit) {
                continue;
            }
            linked.push_back({pile, square});
        }
        if (!linked.empty())
            list = std::move(linked);
    }
    if (list.empty())
        return false;
    const hauling_pile_offerst &pick =
        list[list.size() < 2 ? 0 : random_below(static_cast<uint32_t>(list.size()))];
    return hauling_make_store_job(item, pick, ties, category, result);
}

} // namespace

int32_t hauling_stockpile_priority_standin(const building_stockpilest &pile) {
    const auto &p = hauling_priorities();
    const auto it = p.find(pile.id);
    return it == p.end() ? 0 : it->second;
}

void hauling_stockpile_set_priority_standin(int32_t building_id, int32_t priority) {
    hauling_priorities()[building_id] = priority;
}

int32_t hauling_category(const itemst &item) {
    if (item.is_available_furniture(false))
        return hauling_category_furniture;
    if (item_is_food_content(item))
        return hauling_category_food;
    if (item.is_set_trap())
        return hauling_category_animals;
    if (item.flags & item_flag_bit7)
        return hauling_category_body;
    if (item_counts_as_refuse(item))
        return hauling_category_refuse;
    switch (item.get_type()) {
    case item_type_boulder:
    case item_type_rough:
        return hauling_category_stone;
    case item_type_wood:
        return hauling_category_wood;
    default:
        return hauling_category_item;
    }
}

hauling_resultst &item_request_hauling(itemst &item, hauling_resultst &result, bool forced) {
    result = hauling_resultst{};
    // 1. Items that are never hauled.
    if ((item.flags & hauling_never_flags) || hauling_cart_left_alone(item))
        return result;
    // 2. Ties to stockpiles, and the cart the item is unloaded from.
    const hauling_tiesst ties = hauling_find_ties(item, forced);
    // 3. Special kinds; an item unloaded from a cart is none.
    const bool supply = ties.unload_stop == nullptr && hauling_is_hospital_supply(item);
    const bool good = ties.unload_stop == nullptr && hauling_is_location_good(item);
    const bool stays_in_container =
        ties.in_container && !ties.misplaced && !ties.tied && ties.unload_stop == nullptr;
    // 4. On the map, on a square a creature can stand in.
    const hauling_pointst at = hauling_position(item);
    if (!at.valid() || !world.is_square_passable(at.x, at.y, at.z, false, 0))
        return result;
    // 5. Dump.
    if (item_is_refuse_to_dump(item) && hauling_below_cap(hauling_category_refuse, forced) &&
        hauling_dump(item, at, result))
        return result;
    // 6. A contained item without reason to move stays, but for the
    // hospital and location steps when it is of a special kind.
    if (stays_in_container && !supply && !good)
        return result;
    // 7-8. Hospitals.
    if (hauling_stays_in_hospital(item))
        return result;
    if (supply && hauling_store_in_hospital(item, at, ties, result))
        return result;
    // 9-10. Locations.
    if (hauling_stays_in_location(item))
        return result;
    if (good && hauling_store_in_location(item, at, ties, result))
        return result;
    if (stays_in_container)
        return result;
    const int16_t type = item.get_type();
    const bool unloading = ties.unload_stop != nullptr;
    // 11. Seeds into bags.
    if (type == item_type_seeds) {
        if (hauling_order_use_containers && hauling_below_cap(hauling_category_food, forced) && !ties.tied &&
            !unloading &&
            hauling_store_in_container(hauling_store_kind::bag, item, ties, hauling_category_food, result))
            return result;
    } else if (type == item_type_bucket && item_contents_have_storage_class(item)) {
        // 12. A bucket's contents into a barrel.
        if (hauling_order_use_containers && hauling_below_cap(hauling_category_food, forced) && !unloading &&
            hauling_store_in_container(hauling_store_kind::barrel, item, ties, hauling_category_food, result))
            return result;
    } else if (item_is_food_content(item) && !item.is_food_storage()) {
        // 13. Food into barrels.
        if (hauling_order_use_containers && hauling_below_cap(hauling_category_food, forced) &&
            hauling_store_in_container(hauling_store_kind::barrel, item, ties, hauling_category_food, result))
            return result;
    } else if (item_is_equipment_grade_standin(item)) {
        // 14. Goods into bins.
        if (hauling_below_cap(hauling_category_item, forced) &&
            hauling_store_in_container(hauling_store_kind::bin, item, ties, hauling_category_item, result))
            return result;
    }
    // 15. A tied item not held by a building goes nowhere else.
    if (ties.tied && !ties.held_by_building)
        return result;
    // 16. A stockpile.
    hauling_store_in_stockpile(item, ties, forced, result);
    return result;
}

void item_request_hauling(itemst &item) {
    hauling_resultst result;
    item_request_hauling(item, result, false);
}

void colony_hauling_tick(int32_t tick) {
    const int32_t phase = ((tick % hauling_tick_stride) + hauling_tick_stride) % hauling_tick_stride;
    std::vector<itemst *> *loose = item_list(item_list_in_play);
    if (loose != nullptr) {
        hauling_resultst result;
        for (int64_t i = static_cast<int64_t>(loose->size()) - 1 - phase; i >= 0; i -= hauling_tick_stride) {
            if (static_cast<size_t>(i) >= loose->size())
                continue; // the list shrank under a request
            itemst *item = (*loose)[static_cast<size_t>(i)];
            if (item == nullptr)
                continue;
            if (item->haul_request_delay > 0) {
                --item->haul_request_delay;
                continue;
            }
            item_request_hauling(*item, result, false);
            int32_t backoff = item->haul_request_backoff + static_cast<int32_t>(random_below(hauling_backoff_step));
            if (backoff > hauling_backoff_limit)
                backoff = hauling_backoff_fallback;
            item->haul_request_backoff = static_cast<int8_t>(backoff);
            item->haul_request_delay = static_cast<int8_t>(backoff);
        }
    }
    if (phase == hauling_tally_phase)
        hauling_job_tally();
}

void hauling_job_tally() {
    hauling_tally.count.fill(0);
    for (job_list_linkst *link = world.job_list.next; link != nullptr; link = link->next) {
        const jobst *job = link->item;
        if (job != nullptr && job->hauling_category > 0 && job->hauling_category < hauling_category_count)
            ++hauling_tally.count[static_cast<size_t>(job->hauling_category)];
    }
    hauling_tally.cap.fill(0);
    for (unitst *unit : world.active_units) {
        if (unit == nullptr || (unit->flags1 & 0x2) || !unit->is_citizen())
            continue;
        for (int32_t c = 1; c < hauling_category_count; ++c)
            if (unit->labors[static_cast<size_t>(c)])
                ++hauling_tally.cap[static_cast<size_t>(c)];
    }
}
