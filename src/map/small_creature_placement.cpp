#include "map/small_creature_placement.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/coords.h"
#include "core/item_destruction.h"
#include "core/random.h"
#include "core/raw_colony_queries.h"
#include "core/text_context.h"
#include "items/item.h"
#include "items/item_lists.h"
#include "items/item_web.h"
#include "map/map_object.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "platform/screen_stack.h" // game_mode
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_queries.h"
#include "raws/creatures/creature_raw.h"
#include "raws/vocabulary/map_rejection_log.h" // site_bounds_rect
#include "world/population_key.h"
#include "world/region.h"
#include "world/world.h"

void (*small_creature_square_indices)(int16_t x, int16_t y, int16_t z, int16_t &feature, int32_t &layer) = nullptr;

namespace {

constexpr int32_t small_creature_tries = 100;
constexpr int32_t small_creature_web_tries = 10;
constexpr int32_t small_creature_area_per_cluster = 2000;
constexpr int32_t small_creature_area_per_colony = 6000;
constexpr int32_t small_creature_area_per_swarm = 10000;
constexpr int16_t small_creature_origin_swarm = 4;
constexpr int16_t small_creature_origin_colony = 5;
constexpr int32_t small_creature_colony_mark = 0x04;
constexpr int32_t small_creature_swarm_base = 10000;
constexpr uint32_t small_creature_swarm_divisor = 214727;
// Bare ground tiles a swarm also settles on besides the natural floors.
constexpr int16_t small_creature_swarm_tile_a = 34;
constexpr int16_t small_creature_swarm_tile_b = 389;

struct small_creature_areast {
    int32_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    int32_t zmin = coord_unset, zmax = coord_unset;
    population_keyst key;

    int32_t width() const { return x2 - x1 + 1; }
    int32_t height() const { return y2 - y1 + 1; }
    bool holds(int32_t x, int32_t y, int32_t z) const {
        if (x < x1 || x > x2 || y < y1 || y > y2)
            return false;
        if (zmin == coord_unset || zmax == coord_unset)
            return true;
        return z >= std::min(zmin, zmax) && z <= std::max(zmin, zmax);
    }
};

struct small_creature_squarest {
    int16_t x = 0, y = 0, z = 0;
};

bool small_creature_key_matches(const population_keyst &a, const population_keyst &b) {
    return a.region_x == b.region_x && a.region_y == b.region_y && a.feature_index == b.feature_index &&
           a.layer_index == b.layer_index && a.site_id == b.site_id;
}

bool small_creature_subterranean(int16_t x, int16_t y, int16_t z) {
    return (static_cast<uint32_t>(get_tile_designation(x, y, z)) & designation_subterranean) != 0;
}

bool small_creature_square_belongs(const population_keyst &key, int16_t x, int16_t y, int16_t z) {
    int16_t feature = -1;
    int32_t layer = -1;
    if (small_creature_square_indices != nullptr)
        small_creature_square_indices(x, y, z, feature, layer);
    if (key.feature_index != -1)
        return feature == key.feature_index && (key.layer_index == -1 || layer == key.layer_index);
    if (key.layer_index != -1)
        return layer == key.layer_index;
    return feature == -1 && layer == -1 && !small_creature_subterranean(x, y, z);
}

// Low + a draw over span squares; low when the span is empty.
int32_t small_creature_draw_between(int32_t low, int32_t span) {
    return span <= 1 ? low : low + static_cast<int32_t>(random_below(static_cast<uint32_t>(span)));
}

int32_t small_creature_draw_z(const small_creature_areast &area) {
    if (area.zmin == coord_unset || area.zmax == coord_unset)
        return static_cast<int32_t>(random_below(static_cast<uint32_t>(std::max(loaded_map.map_size[2], 0))));
    if (area.zmax == area.zmin || area.zmax == area.zmin - 1)
        return area.zmin;
    return small_creature_draw_between(area.zmin, area.zmax - area.zmin + 1);
}

// x, y and z are drawn in that order.
small_creature_squarest small_creature_random_square(const small_creature_areast &area, bool web) {
    const int32_t low = web ? small_creature_web_low_margin : 0;
    const int32_t high = web ? small_creature_web_high_margin : 0;
    small_creature_squarest s;
    s.x = static_cast<int16_t>(small_creature_draw_between(area.x1 + low, area.width() - low - high));
    s.y = static_cast<int16_t>(small_creature_draw_between(area.y1 + low, area.height() - low - high));
    s.z = static_cast<int16_t>(small_creature_draw_z(area));
    return s;
}

bool small_creature_group_near(int32_t flag, const small_creature_squarest &s) {
    for (const auto &group : world.map_objects.all_vermin) {
        if (group == nullptr || !(group->flags & flag))
            continue;
        const int32_t d = std::max({std::abs(group->x - s.x), std::abs(group->y - s.y), std::abs(group->z - s.z)});
        if (d < small_creature_group_spacing)
            return true;
    }
    return false;
}

bool small_creature_race_active(const population_recordst &record, int32_t flag) {
    return !creature_caste_flag_test(record.object_index, static_cast<int16_t>(record.population_key.region_x), true,
                                     flag, -1);
}

int32_t small_creature_triggerable_roll(int16_t race) {
    const creature_rawst *raw = get_creature_raw(world.raws.creatures, race);
    if (raw == nullptr)
        return 0;
    return small_creature_draw_between(raw->triggerable_group_min,
                                       raw->triggerable_group_max - raw->triggerable_group_min + 1);
}

bool small_creature_dweller(int16_t race) {
    return creature_only_subterranean(world.raws.creatures, race);
}

void small_creature_remove_old_webs(const small_creature_areast &area) {
    const std::vector<itemst *> *list = item_list(item_list_flag_9_thread);
    if (list == nullptr)
        return;
    // Destroying a web takes it out of the list we walk.
    const std::vector<itemst *> webs = *list;
    for (size_t i = webs.size(); i-- > 0;) {
        itemst *web = webs[i];
        // A web somebody carries keeps its old position; only loose ones go.
        if (web == nullptr || !(web->flags & item_flag_on_ground) || !area.holds(web->x, web->y, web->z))
            continue;
        if (small_creature_square_belongs(area.key, web->x, web->y, web->z))
            item_destroy_with_contents(*web, true, coord_unset, coord_unset, coord_unset, true);
    }
}

struct small_creature_spinnerst {
    int16_t race = -1;
    int16_t caste = -1;
    material_refst web;
};

void small_creature_spin_webs(const small_creature_areast &area, const std::vector<population_recordst *> &candidates) {
    const creature_raw_listst &creatures = world.raws.creatures;
    std::vector<small_creature_spinnerst> spinners;
    for (size_t i = candidates.size(); i-- > 0;) {
        const population_recordst &record = *candidates[i];
        if (!small_creature_race_active(record, caste_flag_webber))
            continue;
        std::vector<int16_t> castes;
        creature_collect_castes(creatures, record.object_index, castes, record.population_key.region_x, true,
                                caste_flag_webber, -1);
        for (int16_t caste : castes) {
            const caste_rawst *c = get_caste_raw(creatures, record.object_index, caste);
            if (c != nullptr && c->webber_mat.type != -1)
                spinners.push_back({record.object_index, caste, c->webber_mat});
        }
    }
    // An area too narrow for the margins has no starting square.
    const int32_t margins = small_creature_web_low_margin + small_creature_web_high_margin;
    if (spinners.empty() || area.width() <= margins || area.height() <= margins)
        return;

    const int32_t clusters = area.width() * area.height() / small_creature_area_per_cluster + 1;
    for (int32_t n = 0; n < clusters; ++n) {
        const small_creature_spinnerst &spinner = spinners[random_below(static_cast<uint32_t>(spinners.size()))];
        const bool dweller = small_creature_dweller(spinner.race);
        bool found = false;
        small_creature_squarest start;
        for (int32_t t = 0; t < small_creature_tries && !found; ++t) {
            start = small_creature_random_square(area, true);
            found = world.can_place_web_at(start.x, start.y, start.z, spinner.web.type, spinner.web.index) &&
                    world.is_square_passable(start.x, start.y, start.z, false, 0) &&
                    (!dweller || small_creature_subterranean(start.x, start.y, start.z));
        }
        if (!found)
            continue;
        const caste_rawst *c = get_caste_raw(creatures, spinner.race, spinner.caste);
        const bool thick = c != nullptr && flagarray_is_set(c->flags, caste_flag_thickweb);
        for (int32_t t = 0; t < small_creature_web_tries; ++t) {
            const int32_t d = static_cast<int32_t>(random_below(5)) - 2;
            const int32_t e = static_cast<int32_t>(random_below(5)) - 2;
            const auto x = static_cast<int16_t>(start.x + d);
            const auto y = static_cast<int16_t>(start.y + e);
            if (world.can_place_web_at(x, y, start.z, spinner.web.type, spinner.web.index) &&
                world.is_square_passable(x, y, start.z, false, 0))
                item_make_web(spinner.web.type, spinner.web.index, thick, x, y, start.z);
        }
    }
}

// A candidate by FREQUENCY: a failed percentage picks again. Candidates that
// can never pass are dropped first so that the picking ends; null when none is left.
population_recordst *small_creature_pick(std::vector<population_recordst *> &candidates) {
    candidates.erase(
        std::remove_if(candidates.begin(), candidates.end(),
                       [](const population_recordst *r) { return creature_frequency(r->object_index) == 0; }),
        candidates.end());
    while (!candidates.empty()) {
        population_recordst *record = candidates[random_below(static_cast<uint32_t>(candidates.size()))];
        if (static_cast<int32_t>(random_below(100)) < creature_frequency(record->object_index))
            return record;
    }
    return nullptr;
}

// A random square of the area (into s) and whether a creature could stand
// there: passable, and underground for an underground dweller.
bool small_creature_random_standing(const small_creature_areast &area, bool dweller, small_creature_squarest &s) {
    s = small_creature_random_square(area, false);
    return world.is_square_passable(s.x, s.y, s.z, false, 0) &&
           (!dweller || small_creature_subterranean(s.x, s.y, s.z));
}

// A new vermin group of the record's race and population at s, inactive and
// kept for good; the caller sets its amount.
vermin_groupst *small_creature_new_group(const population_recordst &record, const small_creature_squarest &s,
                                         int32_t flags, int16_t origin) {
    vermin_groupst *group = world.map_objects.all_vermin.create();
    group->race = record.object_index;
    group->caste = -1;
    group->x = s.x;
    group->y = s.y;
    group->z = s.z;
    group->active = 0;
    group->lifetime = -1;
    group->flags = flags;
    group->population = record.population_key;
    group->origin = origin;
    return group;
}

void small_creature_place_colonies(const small_creature_areast &area,
                                   const std::vector<population_recordst *> &candidates) {
    std::vector<population_recordst *> colonies;
    for (population_recordst *record : candidates) {
        if (record->type != population_type_vermin && record->type != population_type_colony)
            continue;
        if (small_creature_race_active(*record, -1) && small_creature_triggerable_roll(record->object_index) >= 1)
            colonies.push_back(record);
    }
    if (colonies.empty() || random_below(5) != 0)
        return;
    const int32_t groups = area.width() * area.height() / small_creature_area_per_colony + 1;
    for (int32_t n = 0; n < groups; ++n) {
        population_recordst *record = small_creature_pick(colonies);
        if (record == nullptr)
            return;
        const bool dweller = small_creature_dweller(record->object_index);
        for (int32_t t = 0; t < small_creature_tries; ++t) {
            small_creature_squarest s;
            if (!small_creature_random_standing(area, dweller, s) ||
                small_creature_group_near(small_creature_colony_mark, s))
                continue;
            vermin_groupst *group =
                small_creature_new_group(*record, s, small_creature_colony_mark, small_creature_origin_colony);
            group->amount = small_creature_triggerable_roll(record->object_index);
            break;
        }
    }
}

void small_creature_place_swarms(const small_creature_areast &area,
                                 const std::vector<population_recordst *> &candidates) {
    std::vector<population_recordst *> swarms;
    for (population_recordst *record : candidates)
        if (record->type == population_type_swarm && small_creature_race_active(*record, -1))
            swarms.push_back(record);
    if (swarms.empty())
        return;
    const int32_t groups =
        static_cast<int32_t>(random_below(3)) + area.width() * area.height() / small_creature_area_per_swarm;
    for (int32_t n = 0; n < groups; ++n) {
        population_recordst *record = small_creature_pick(swarms);
        if (record == nullptr)
            return;
        const bool dweller = small_creature_dweller(record->object_index);
        for (int32_t t = 0; t < small_creature_tries; ++t) {
            small_creature_squarest s;
            if (!small_creature_random_standing(area, dweller, s))
                continue;
            const int16_t tile = get_tiletype_at(s.x, s.y, s.z);
            if (!tiletype_is_natural_floor(tile) && tile != small_creature_swarm_tile_a &&
                tile != small_creature_swarm_tile_b)
                continue;
            if (!small_creature_square_belongs(area.key, s.x, s.y, s.z) ||
                small_creature_group_near(vermin_flag_colony, s))
                continue;
            vermin_groupst *group =
                small_creature_new_group(*record, s, vermin_flag_colony, small_creature_origin_swarm);
            group->active = game_mode == 0 ? 1 : 0;
            group->amount = small_creature_swarm_base +
                            static_cast<int32_t>((random_next() % 2147483647u) / small_creature_swarm_divisor);
            group->register_colony();
            break;
        }
    }
}

} // namespace

void worldst::place_small_creatures(int16_t key_x, int16_t key_y, int16_t feature_index, int32_t layer_index, int32_t,
                                    world_sitest *site, int16_t x1, int16_t y1, int16_t zmin, int16_t zmax) {
    small_creature_areast area;
    if (site != nullptr) {
        int32_t rect[4];
        site_bounds_rect(rect, site, true);
        area.x1 = rect[0];
        area.x2 = rect[1];
        area.y1 = rect[2];
        area.y2 = rect[3];
        area.key.region_x = static_cast<uint16_t>(site->pos_x);
        area.key.region_y = site->pos_y;
        area.key.site_id = site->id;
    } else {
        area.x1 = x1;
        area.y1 = y1;
        area.x2 = x1 + 47;
        area.y2 = y1 + 47;
        area.zmin = zmin;
        area.zmax = zmax;
        area.key.region_x = static_cast<uint16_t>(key_x);
        area.key.region_y = key_y;
        area.key.feature_index = feature_index;
        area.key.layer_index = layer_index;
    }
    // A site without a rectangle on this map has no area.
    if (area.width() <= 0 || area.height() <= 0)
        return;

    std::vector<population_recordst *> candidates;
    for (const auto &record : population_records)
        if (record != nullptr && !(record->flags & (population_record_flag_held | population_record_flag_release)) &&
            small_creature_key_matches(record->population_key, area.key))
            candidates.push_back(record.get());

    small_creature_remove_old_webs(area);
    small_creature_spin_webs(area, candidates);
    small_creature_place_colonies(area, candidates);
    small_creature_place_swarms(area, candidates);
}
