// A site coming back onto the local map after time away: off-site steps
// still owed, items ageing and rotting, remains cleared, moss and erosion on
// worked stone under the sky, engravings whose surface is gone, loose
// valuables of an abandoned site scattered deeper the more they are worth,
// then its creatures and, on a return, its stored population placements.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/buildings_fwd.h"
#include "core/game_kind.h"
#include "core/item_destruction.h"
#include "core/logs.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_lists.h"
#include "items/item_wear.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "map/tiletype_shapes.h"
#include "platform/screen_stack.h"
#include "raws/vocabulary/map_rejection_log.h"
#include "simulation/calendar.h"
#include "simulation/offsite_catch_up.h"
#include "world/feature_map.h"
#include "world/region.h"
#include "world/world.h"

namespace {

constexpr int64_t catch_up_units_per_year = 40320;
constexpr int64_t catch_up_units_per_century = 4032000;
constexpr int32_t catch_up_steps_per_pending = 50;
constexpr int16_t catch_up_lair_unprotected = 3;

constexpr uint32_t catch_up_designation_sky = 0x10000;
constexpr uint32_t catch_up_occupancy_moss = 0x80;
constexpr uint32_t catch_up_occupancy_spared = 0x4000;

constexpr uint32_t catch_up_item_on_ground = 0x1;
constexpr uint32_t catch_up_item_in_job = 0x2;
constexpr uint32_t catch_up_item_in_container = 0x8;
constexpr uint32_t catch_up_item_unplaced = 0x10;
constexpr uint32_t catch_up_item_rotten = 0x100;
constexpr uint32_t catch_up_item_web = 0x200;
constexpr uint32_t catch_up_item_removed = 0x20000;
constexpr uint32_t catch_up_item_indestructible = 0x40000;
constexpr uint32_t catch_up_item2_stays = 0x10;

constexpr int32_t catch_up_ref_zone_assigned = 31;
constexpr int32_t catch_up_ref_building_holder = 36;
constexpr int32_t catch_up_rot_limit = 200;
constexpr int32_t catch_up_carry_weight = 99;
constexpr uint32_t catch_up_placement_mask = 0x1000a0;
constexpr int32_t catch_up_label_limit = 20000;
constexpr int32_t catch_up_label_thin = 15;
constexpr int32_t catch_up_label_floor = -49;

// The site's rectangle in local tiles; x and y only, levels never count.
struct catch_up_rectst {
    int32_t x1 = 0, x2 = -1, y1 = 0, y2 = -1;
    bool contains(int32_t x, int32_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    int32_t width() const { return x2 - x1 + 1; }
    int32_t height() const { return y2 - y1 + 1; }
    bool empty() const { return x2 < x1 || y2 < y1; }
};

int32_t catch_up_occupancy(int16_t x, int16_t y, int16_t z) {
    return get_tile_occupancy(x, y, z);
}

int16_t catch_up_tile(int16_t x, int16_t y, int16_t z) {
    const local_blockst *block = get_map_block(x, y, z);
    return block ? block->tiletype[map_tile_index(x, y)] : 0;
}

bool catch_up_inside(const catch_up_rectst &rect, const itemst &item) {
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    return x != -30000 && rect.contains(x, y);
}

// Items on a square the site keeps safe are left alone, unless the site is
// one that nothing protects; an item nowhere on the map is never spared.
bool catch_up_spared(const itemst &item, bool unprotected) {
    if (unprotected)
        return false;
    int16_t x = 0, y = 0, z = 0;
    item_get_position(item, x, y, z);
    return x != -30000 && (catch_up_occupancy(x, y, z) & catch_up_occupancy_spared) != 0;
}

bool catch_up_rot_exempt_building(const itemst &item) {
    const buildingst *holder = item.find_general_ref_building(catch_up_ref_building_holder);
    if (holder == nullptr)
        return false;
    switch (holder->get_type()) {
    case building_type::farm_plot:
    case building_type::trade_depot:
    case building_type::nest:
    case building_type::nest_box:
    case building_type::hive:
        return true;
    default:
        return false;
    }
}

void catch_up_age_items(const catch_up_rectst &rect, bool unprotected, int32_t elapsed) {
    std::vector<itemst *> worn;
    for (size_t i = world.items.size(); i-- > 0;) {
        itemst *item = world.items[i].get();
        if (item == nullptr || (item->flags & catch_up_item_indestructible) || !catch_up_inside(rect, *item) ||
            catch_up_spared(*item, unprotected))
            continue;
        if (item->advance_age(elapsed))
            worn.push_back(item);
    }
    for (itemst *item : worn)
        if (!(item->flags & catch_up_item_removed))
            item_apply_wear(*item, false);
}

void catch_up_clear_remains(const catch_up_rectst &rect, bool unprotected) {
    for (size_t i = world.items.size(); i-- > 0;) {
        if (i >= world.items.size())
            continue;
        itemst *item = world.items[i].get();
        // Already destroyed remains are not destroyed twice.
        if (item == nullptr || item->get_type() != 46 || (item->flags & catch_up_item_removed) ||
            !catch_up_inside(rect, *item) || catch_up_spared(*item, unprotected))
            continue;
        item_destroy_with_contents(*item, true, -30000, -30000, -30000, true);
    }
}

void catch_up_rot(const catch_up_rectst &rect, bool unprotected, int32_t elapsed) {
    const std::vector<itemst *> *listed = item_list(item_list_organic);
    if (listed == nullptr)
        return;
    const std::vector<itemst *> perishables = *listed; // rotting items leave the list
    std::vector<itemst *> rotted;
    for (size_t i = perishables.size(); i-- > 0;) {
        itemst *item = perishables[i];
        if (item == nullptr || !catch_up_inside(rect, *item) || !item->can_rot() ||
            (item->flags & catch_up_item_unplaced))
            continue;
        if (!(item->flags & catch_up_item_rotten)) {
            if ((item->flags & (catch_up_item_in_container | catch_up_item_in_job)) ||
                item->has_general_ref(catch_up_ref_zone_assigned)) {
                item->set_rot_timer(0);
                continue;
            }
            if (catch_up_rot_exempt_building(*item))
                continue;
        }
        if (catch_up_spared(*item, unprotected))
            continue;
        int64_t timer = int64_t{item->get_rot_timer()} + elapsed / 10;
        timer = std::min<int64_t>(timer, INT32_MAX);
        item->set_rot_timer(static_cast<int32_t>(timer));
        if (timer < catch_up_rot_limit)
            continue;
        if (item_try_destroy(*item)) {
            rotted.push_back(item);
            continue;
        }
        timer -= catch_up_rot_limit;
        if (timer > 0)
            item->set_rot_timer(static_cast<int32_t>(timer));
        if (timer >= catch_up_rot_limit && item_try_destroy(*item))
            rotted.push_back(item);
    }
    for (itemst *item : rotted) {
        item_detach_from_holders(*item, item_detach_remove);
        item->remove_from_world_lists();
        item->flags |= catch_up_item_unplaced | catch_up_item_removed;
    }
}

bool catch_up_can_try(const catch_up_rectst &rect) {
    return !rect.empty() && loaded_map.map_size[2] > 0;
}

// A random square of the rectangle on any level of the map; one draw each,
// in the order x, y, z.
void catch_up_random_square(const catch_up_rectst &rect, int16_t &x, int16_t &y, int16_t &z) {
    x = static_cast<int16_t>(rect.x1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(rect.width()))));
    y = static_cast<int16_t>(rect.y1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(rect.height()))));
    z = static_cast<int16_t>(random_below(static_cast<uint32_t>(loaded_map.map_size[2])));
}

// The wetness moss needs: the world square's rainfall, only a twelfth of it
// where it freezes hard, and none there on well-drained ground.
bool catch_up_wet_enough(int16_t x, int16_t y, int16_t z) {
    if (!world.region)
        return false;
    int16_t sx = 0, sy = 0;
    get_tile_region_coords(sx, sy, x, y, z);
    const world_squarest *square = world.region->square_at(sx, sy);
    if (square == nullptr)
        return false;
    int32_t wetness = square->rainfall;
    if (square->temperature <= -5) {
        if (square->drainage >= 75)
            return false;
        wetness = square->rainfall / 12;
    }
    return wetness >= 33;
}

// The random squares of the rectangle, tries of them, that have a block, are
// worked walls or floors floor_ok accepts, are open to the sky and are not ice:
// each goes to visit with its block, tile index, tile type and whether worked.
template <class FloorOk, class Visit>
void catch_up_visit_sky_squares(const catch_up_rectst &rect, int64_t tries, FloorOk floor_ok, Visit visit) {
    for (int64_t n = 0; n < tries; ++n) {
        int16_t x = 0, y = 0, z = 0;
        catch_up_random_square(rect, x, y, z);
        local_blockst *block = get_map_block(x, y, z);
        if (block == nullptr)
            continue;
        const int32_t k = map_tile_index(x, y);
        const int16_t t = block->tiletype[k];
        const bool worked = world.get_worked_wall_kind(x, y, z, false) == 1;
        if (!worked && !floor_ok(t))
            continue;
        if (tiletype_is_ice(t) || !(block->designation[k] & catch_up_designation_sky))
            continue;
        visit(*block, k, t, worked, x, y, z);
    }
}

void catch_up_grow_moss(world_sitest &site, const catch_up_rectst &rect) {
    const int64_t years = site.moss_accumulator / catch_up_units_per_year;
    site.moss_accumulator = static_cast<int32_t>(site.moss_accumulator % catch_up_units_per_year);
    if (years <= 0 || !catch_up_can_try(rect))
        return;
    const int64_t tries = std::min<int64_t>(years, 1000) * (int64_t{rect.width()} * rect.height() / 200 + 1);
    catch_up_visit_sky_squares(
        rect, tries, [](int16_t t) { return (t >= 43 && t <= 47) || t == 489; },
        [](local_blockst &block, int32_t k, int16_t, bool, int16_t x, int16_t y, int16_t z) {
            if (catch_up_wet_enough(x, y, z))
                block.occupancy[k] |= catch_up_occupancy_moss;
        });
}

struct catch_up_erosion_groupst {
    bool (*in_group)(int16_t);
    int16_t walls[3];
    int16_t floors[4];
};
const catch_up_erosion_groupst catch_up_erosion_groups[] = {
    {tiletype_is_material_group_a, {172, 173, 174}, {332, 333, 334, 335}},
    {tiletype_is_material_group_b, {324, 325, 326}, {336, 337, 338, 339}},
    {tiletype_is_material_group_c, {328, 329, 330}, {340, 341, 342, 343}},
    {tiletype_is_material_group_d, {433, 434, 435}, {437, 438, 439, 440}},
};

void catch_up_erode(world_sitest &site, const catch_up_rectst &rect) {
    const int64_t centuries = site.erosion_accumulator / catch_up_units_per_century;
    site.erosion_accumulator = static_cast<int32_t>(site.erosion_accumulator % catch_up_units_per_century);
    if (centuries <= 0 || !catch_up_can_try(rect))
        return;
    const int64_t tries = std::min<int64_t>(centuries, 100) * (int64_t{rect.width()} * rect.height() / 20 + 1);
    catch_up_visit_sky_squares(
        rect, tries, [](int16_t t) { return t >= 43 && t <= 46; },
        [](local_blockst &block, int32_t k, int16_t t, bool worked, int16_t, int16_t, int16_t) {
            for (const catch_up_erosion_groupst &group : catch_up_erosion_groups) {
                if (!group.in_group(t))
                    continue;
                if (worked) {
                    block.tiletype[k] = group.walls[random_below(3)];
                } else {
                    // The top two bits of a 31-bit draw.
                    const uint32_t draw = random_next() % 2147483647u;
                    block.tiletype[k] = group.floors[draw >> 29];
                }
                break;
            }
        });
}

void catch_up_clear_engravings() {
    auto &engravings = world.map_objects.engravings;
    for (size_t i = engravings.size(); i-- > 0;) {
        const engraving_recordst *engraving = engravings[i];
        if (engraving == nullptr)
            continue;
        const int16_t t = catch_up_tile(engraving->x, engraving->y, engraving->z);
        if (world.get_worked_wall_kind(engraving->x, engraving->y, engraving->z, false) == 0 && !(t >= 43 && t <= 47) &&
            t != 489)
            world.delete_engraving(static_cast<int32_t>(i));
    }
}

// No current owner: the first current, unended link of kind 0 names no entity.
bool catch_up_site_abandoned(const world_sitest &site) {
    if (game_kind == 8 || site.type == 6 || site.type == 9)
        return false;
    for (const auto &link : site.entity_links)
        if (link && (link->flags & 1) && link->kind == 0 && link->end_year == -1)
            return link->entity_id == -1;
    return true;
}

bool catch_up_is_placement_square(int16_t x, int16_t y, int16_t z) {
    return world.is_square_passable(x, y, z, true, catch_up_placement_mask);
}

int32_t catch_up_label_at(int16_t x, int16_t y, int16_t z) {
    const local_blockst *block = get_map_block(x, y, z);
    return block ? block->flood_label[map_tile_index(x, y)] : 0;
}

int32_t catch_up_label_count(const dungeon_flood_resultst &depth, int32_t label) {
    const int64_t index = int64_t{label} + 2;
    return index >= 0 && index < dungeon_flood_result_size ? depth[static_cast<size_t>(index)] : 0;
}

// A square an item could ever be placed on: a placement square whose label
// is not one of the thinly held ones. Without one the tries would only run
// out, so the items are left unplaced at once.
bool catch_up_any_placement_square(const catch_up_rectst &rect, const dungeon_flood_resultst &depth) {
    const int32_t x1 = std::max(rect.x1, 0), x2 = std::min(rect.x2, loaded_map.map_size[0] - 1);
    const int32_t y1 = std::max(rect.y1, 0), y2 = std::min(rect.y2, loaded_map.map_size[1] - 1);
    for (int32_t z = 0; z < loaded_map.map_size[2]; ++z)
        for (int32_t x = x1; x <= x2; ++x)
            for (int32_t y = y1; y <= y2; ++y) {
                const auto sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y), sz = static_cast<int16_t>(z);
                if (!catch_up_is_placement_square(sx, sy, sz))
                    continue;
                const int32_t label = catch_up_label_at(sx, sy, sz);
                if (label < 1 || label > catch_up_label_limit ||
                    catch_up_label_count(depth, label) >= catch_up_label_thin)
                    return true;
            }
    return false;
}

void catch_up_leave_unplaced(itemst &item) {
    item.flags |= catch_up_item_unplaced;
    item.flags &= ~catch_up_item_on_ground; // it lies on no square
}

// Tries squares of the item's zone; true when the item found its place there.
bool catch_up_place_in_zone(itemst &item, buildingst &zone, int32_t budget) {
    const int32_t w = zone.x2 - zone.x1 + 1, h = zone.y2 - zone.y1 + 1;
    if (w <= 0 || h <= 0)
        return false;
    const auto z = static_cast<int16_t>(zone.z);
    auto draw = [&](int16_t &x, int16_t &y) {
        x = static_cast<int16_t>(zone.x1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(w))));
        y = static_cast<int16_t>(zone.y1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(h))));
    };
    for (int32_t n = 0; n < budget; ++n) {
        int16_t x = 0, y = 0;
        draw(x, y);
        if (building_extents_at(&zone, x, y, z) != 0 && catch_up_is_placement_square(x, y, z)) {
            move_to_position(item, x, y, z);
            return true;
        }
    }
    int16_t x = 0, y = 0;
    draw(x, y);
    move_to_position(item, x, y, z);
    // It goes on to a depth placement, which must not find it on two squares.
    if (item.flags & catch_up_item_on_ground)
        remove_from_map_tile(item, false, true);
    return false;
}

void catch_up_place_by_depth(itemst &item, const catch_up_rectst &rect, const dungeon_flood_resultst &depth,
                             int64_t share, int32_t budget) {
    int32_t level = 1;
    int64_t sum = 0;
    for (; level < catch_up_label_limit; ++level) {
        sum += catch_up_label_count(depth, level);
        if (sum >= share)
            break;
    }
    while (true) {
        for (int32_t n = 0; n < budget; ++n) {
            int16_t x = 0, y = 0, z = 0;
            catch_up_random_square(rect, x, y, z);
            const int32_t label = catch_up_label_at(x, y, z);
            if (label >= 1 && label <= catch_up_label_limit && catch_up_label_count(depth, label) < catch_up_label_thin)
                continue;
            if (label >= level && catch_up_is_placement_square(x, y, z)) {
                move_to_position(item, x, y, z);
                return;
            }
        }
        if (--level < catch_up_label_floor) {
            catch_up_leave_unplaced(item);
            return;
        }
    }
}

void catch_up_collect_from_buildings(const catch_up_rectst &rect, std::vector<itemst *> &collected) {
    const auto &built = world.buildings->lists[static_cast<size_t>(building_list::item_built_buildings)];
    const std::vector<buildingst *> listed = built; // detaching contents may touch the lists
    for (size_t i = listed.size(); i-- > 0;) {
        auto *building = dynamic_cast<building_actualst *>(listed[i]);
        if (building == nullptr)
            continue;
        const int32_t type = building->get_type();
        if (type != building_type::weapon_rack && type != building_type::armor_stand &&
            type != building_type::trade_depot)
            continue;
        const auto cx = static_cast<int16_t>(building->centre_x), cy = static_cast<int16_t>(building->centre_y);
        const auto cz = static_cast<int16_t>(building->z);
        if (!rect.contains(cx, cy) || (catch_up_occupancy(cx, cy, cz) & catch_up_occupancy_spared))
            continue;
        // The first entry is the building's own item.
        for (size_t k = building->contained_items.size(); k-- > 1;) {
            if (k >= building->contained_items.size())
                continue;
            const building_contained_item entry = building->contained_items[k];
            itemst *item = entry.item;
            if (item == nullptr || entry.use_code == building_use_built_in ||
                item->get_total_weight() > catch_up_carry_weight || item->get_vehicle_id() != -1)
                continue;
            item_detach_from_holders(*item, item_detach_move);
            item->flags |= catch_up_item_on_ground;
            collected.push_back(item);
        }
    }
}

void catch_up_scatter_valuables(world_sitest &site, const catch_up_rectst &rect, const dungeon_flood_resultst &depth,
                                int32_t elapsed) {
    const bool abandoned = catch_up_site_abandoned(site);
    std::vector<itemst *> collected;
    for (size_t i = world.items.size(); i-- > 0;) {
        itemst *item = world.items[i].get();
        // Items that rotted away or were destroyed stay gone.
        if (item == nullptr || (item->flags & catch_up_item_removed))
            continue;
        if (item->flags & catch_up_item_unplaced) {
            if (rect.contains(item->x, item->y) && !(item->flags2 & catch_up_item2_stays) &&
                !(catch_up_occupancy(item->x, item->y, item->z) & catch_up_occupancy_spared)) {
                item->flags &= ~catch_up_item_unplaced;
                item->flags |= catch_up_item_on_ground;
                collected.push_back(item);
            }
            continue;
        }
        if (elapsed >= 10 && abandoned && (item->flags & catch_up_item_on_ground) &&
            !(item->flags & catch_up_item_web) && item->get_total_weight() <= catch_up_carry_weight &&
            catch_up_inside(rect, *item) && item->get_vehicle_id() == -1) {
            int16_t x = 0, y = 0, z = 0;
            item_get_position(*item, x, y, z);
            if (catch_up_occupancy(x, y, z) & catch_up_occupancy_spared)
                continue;
            remove_from_map_tile(*item, false, true);
            collected.push_back(item);
        }
    }
    if (abandoned)
        catch_up_collect_from_buildings(rect, collected);
    if (collected.empty())
        return;

    // Cheapest first; an item goes before the first one worth more.
    std::vector<std::pair<int32_t, itemst *>> by_value;
    by_value.reserve(collected.size());
    for (size_t i = collected.size(); i-- > 0;) {
        const int32_t value = collected[i]->value_with_contents(nullptr, nullptr, false);
        auto at = std::find_if(by_value.begin(), by_value.end(), [value](const auto &e) { return e.first > value; });
        by_value.insert(at, {value, collected[i]});
    }

    const bool can_place = catch_up_can_try(rect) && catch_up_any_placement_square(rect, depth);
    const auto count = static_cast<int64_t>(by_value.size());
    for (int64_t n = 0; n < count; ++n) {
        itemst &item = *by_value[static_cast<size_t>(n)].second;
        const int64_t share = n * depth[0] / count;
        const int32_t budget = (item.flags & catch_up_item_indestructible) ? 10000 : 1000;
        if (buildingst *zone = item.find_general_ref_building(catch_up_ref_zone_assigned))
            if (catch_up_place_in_zone(item, *zone, budget))
                continue;
        if (!can_place) {
            catch_up_leave_unplaced(item);
            continue;
        }
        catch_up_place_by_depth(item, rect, depth, share, budget);
    }
}

void catch_up_queue_stored_placements() {
    auto &stored = world.map_objects.pending_placements;
    pending_population_placementsst &out = world.pending_population_placements;
    for (size_t i = stored.size(); i-- > 0;) {
        const pending_placementst *record = stored[i];
        if (record == nullptr)
            continue;
        const int16_t x = record->head[0], y = record->head[1];
        const int16_t feature_index = record->head[4];
        const int32_t layer_index = record->ids[0];
        feature_initst *description = nullptr;
        if (feature_index != -1) {
            feature_map_load(x, y);
            const std::vector<feature_initst *> *features = feature_map_square_list(x, y);
            if (features == nullptr || feature_index < 0 || static_cast<size_t>(feature_index) >= features->size()) {
                errorlog("corrupt feature population");
                continue;
            }
            description = (*features)[static_cast<size_t>(feature_index)];
        } else if (layer_index != -1) {
            const size_t layers = world.region ? world.region->underground_layers.size() : 0;
            if (layer_index < 0 || static_cast<size_t>(layer_index) >= layers) {
                errorlog("corrupt feature layer population");
                continue;
            }
            description = underground_layer_feature(layer_index);
        }
        out.descriptions.push_back(description);
        out.x.push_back(x);
        out.y.push_back(y);
        out.a.push_back(record->head[2]);
        out.b.push_back(record->head[3]);
        out.feature_index.push_back(feature_index);
        out.layer_index.push_back(layer_index);
        out.value.push_back(record->ids[1]);
        for (size_t k = 0; k < 4; ++k)
            out.tail[k].push_back(record->tail[k]);
        out.tail[4].push_back(record->tail[3]); // the fourth fills two lists
        out.tail[5].push_back(record->tail[4]);
        out.flags.push_back(1);
    }
}

int32_t catch_up_add_saturated(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

} // namespace

void worldst::catch_up_site(world_sitest *site, bool first_time) {
    if (site == nullptr)
        return;
    int32_t bounds[4];
    site_bounds_rect(bounds, site, true);
    catch_up_rectst rect;
    rect.x1 = bounds[0];
    rect.x2 = bounds[1];
    rect.y1 = bounds[2];
    rect.y2 = bounds[3];

    if (site->pending_step_count >= catch_up_steps_per_pending) {
        site_offsite_catch_up(*site, site->pending_step_count / catch_up_steps_per_pending, site->pending_step_value);
        site->pending_step_count %= catch_up_steps_per_pending;
    }

    const int64_t now = int64_t{calendar_year} * catch_up_units_per_year + calendar_year_tick / 10;
    const int64_t then = int64_t{site->last_catch_up_year} * catch_up_units_per_year + site->last_catch_up_tick / 10;
    // A site stamped later than now (a damaged save) has been away for no time.
    const auto elapsed = static_cast<int32_t>(std::clamp<int64_t>(now - then, 0, INT32_MAX));
    site->last_catch_up_year = calendar_year;
    site->last_catch_up_tick = calendar_year_tick;
    site->moss_accumulator = catch_up_add_saturated(site->moss_accumulator, elapsed);
    site->erosion_accumulator = catch_up_add_saturated(site->erosion_accumulator, elapsed);

    auto depth = std::make_unique<dungeon_flood_resultst>();
    depth->fill(0);
    dungeon_flood_fill(site, *depth);

    const bool unprotected = site->lair_kind == catch_up_lair_unprotected;
    catch_up_age_items(rect, unprotected, elapsed);
    catch_up_clear_remains(rect, unprotected);
    catch_up_rot(rect, unprotected, elapsed);

    place_site_inhabitants(site, *depth);
    place_small_creatures(site->pos_x, site->pos_y, -1, -1, 0, site, -30000, -30000, -30000, -30000);

    if (site->type == 0 || site->type == 7) {
        catch_up_grow_moss(*site, rect);
        catch_up_erode(*site, rect);
    }

    catch_up_clear_engravings();

    if (elapsed >= 10 || first_time)
        catch_up_scatter_valuables(*site, rect, *depth, elapsed);

    if (game_mode == 0)
        prepare_map_for_play();

    if (!first_time)
        catch_up_queue_stored_placements();
}
