#include "buildings/building_finish.h"

#include <algorithm>
#include <memory>

#include "buildings/build_req.h"
#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_barrier.h"
#include "buildings/building_classes.h"
#include "buildings/building_map_standins.h"
#include "buildings/buildings_fwd.h"
#include "buildings/machine_handler.h"
#include "colony/colony_state.h"
#include "core/announcements.h"
#include "core/compressed_file.h"
#include "core/language_name_text.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/social_services_standin.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "items/item.h"
#include "items/item_holders.h"
#include "jobs/job.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/map_object.h"
#include "map/square_placement.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "map/vermin_group.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/figure_services_standin.h"
#include "world/general_ref.h"
#include "world/reference_text_services.h"
#include "world/world.h"

bool buildings_changed_flag = false;

namespace {

constexpr uint32_t building_finish_item_built_in = 0x20;
constexpr uint32_t building_finish_item_construction = 0x400;
constexpr int16_t building_finish_floor = 489;
constexpr int16_t building_finish_ramp_top = 1;
constexpr uint32_t building_finish_mark_field = 0x3000000;
constexpr int32_t building_finish_ref_contains_unit = 9;
constexpr int32_t building_finish_ref_contains_item = 10;
constexpr int32_t building_finish_ref_zone_assigned = 31;
constexpr int32_t building_finish_ref_caged = 35;

int16_t building_finish_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp(v, static_cast<int32_t>(INT16_MIN), static_cast<int32_t>(INT16_MAX)));
}

// Open space and the other tiles a floor may be laid over above a wall.
bool building_finish_open_above(int16_t t) {
    return t == 1 || t == 32 || t == 35 || t == 42;
}

template <class F> void building_finish_each_tile(const buildingst &b, F f) {
    const bool masked = b.uses_footprint_mask() && !b.room_extents.empty();
    for (int32_t x = b.x1; x <= b.x2; ++x)
        for (int32_t y = b.y1; y <= b.y2; ++y) {
            if (masked && b.footprint_mask_at(x, y) == 0)
                continue;
            f(building_finish_i16(x), building_finish_i16(y), building_finish_i16(b.z));
        }
}

uint32_t *building_finish_designation(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = map_block_at_tile(x, y, z);
    return block ? &block->designation[map_tile_index(x, y)] : nullptr;
}

uint32_t *building_finish_occupancy(int16_t x, int16_t y, int16_t z) {
    local_blockst *block = map_block_at_tile(x, y, z);
    return block ? &block->occupancy[map_tile_index(x, y)] : nullptr;
}

// The constructed tile type of a construction subtype; -1 for none.
int16_t building_finish_constructed_type(int32_t subtype) {
    static constexpr int16_t base[7] = {490, 491, 489, 513, 512, 511, 514};
    if (subtype >= 0 && subtype <= 6)
        return base[subtype];
    if (subtype >= 7 && subtype <= 21)
        return static_cast<int16_t>(subtype + 583);
    if (subtype >= 22 && subtype <= 36)
        return static_cast<int16_t>(subtype + 658);
    return -1;
}

// Sets the tile type, clearing the frozen-liquid entry of an ice tile first.
void building_finish_set_centre_type(local_blockst &block, int16_t x, int16_t y, int16_t type) {
    const int32_t k = map_tile_index(x, y);
    if (tiletype_is_ice(block.tiletype[k]))
        for (auto &event : block.block_events)
            if (event->get_type() == block_event_frozen_liquid) {
                static_cast<block_square_event_frozen_liquidst &>(*event).tiles[static_cast<size_t>(k)] = 0;
                break;
            }
    block.tiletype[k] = type;
}

// The block above, made when missing.
local_blockst *building_finish_block_above(int16_t x, int16_t y, int16_t z) {
    const int16_t za = static_cast<int16_t>(z + 1);
    if (za >= loaded_map.map_size[2])
        return nullptr;
    if (!map_block_at_tile(x, y, za))
        world.allocate_map_blocks(x >> 4, x >> 4, y >> 4, y >> 4, za, za);
    return map_block_at_tile(x, y, za);
}

void building_finish_construction(building_constructionst &c) {
    int16_t item_type = -1, item_subtype = -1, mat_type = -1;
    int32_t mat_index = -1;
    for (size_t i = c.contained_items.size(); i-- > 0;) {
        c.contained_items[i].use_code = building_use_held;
        // The detach takes the item's entry out of this very list.
        itemst *item = c.contained_items[i].item;
        if (!item)
            continue;
        item_detach_from_holders(*item, 2);
        item->flags |= building_finish_item_construction;
        item_type = item->get_type();
        item_subtype = item_get_subtype(*item);
        mat_type = item->get_material_type();
        mat_index = item->get_material_index();
    }

    const int16_t x = building_finish_i16(c.centre_x), y = building_finish_i16(c.centre_y), z = building_finish_i16(c.z);
    local_blockst *block = map_block_at_tile(x, y, z);
    int16_t replaced = block ? block->tiletype[map_tile_index(x, y)] : 0;
    if (tiletype_is_constructed(replaced))
        if (const map_constructionst *old = world.find_construction(x, y, z))
            replaced = old->replaced_tile;

    const int32_t subtype = c.get_subtype();
    const int16_t new_type = building_finish_constructed_type(subtype);
    if (block && new_type >= 0)
        building_finish_set_centre_type(*block, x, y, new_type);
    const bool wall = subtype == 1, ramp = subtype == 6 || (subtype >= 22 && subtype <= 36);
    if (wall || ramp) {
        if (local_blockst *above = building_finish_block_above(x, y, z)) {
            int16_t &t = above->tiletype[map_tile_index(x, y)];
            if (building_finish_open_above(t)) {
                if (wall) {
                    auto record = std::make_unique<map_constructionst>();
                    record->x = x, record->y = y, record->z = static_cast<int16_t>(z + 1);
                    record->item_type = item_type;
                    record->item_subtype = item_subtype;
                    record->material_type = mat_type;
                    record->material_index = mat_index;
                    record->flags = 0x2;
                    record->replaced_tile = t;
                    auto &list = world.map_objects.constructions;
                    position_list_remove(list, x, y, static_cast<int16_t>(z + 1), 0,
                                         static_cast<int32_t>(list.size()) - 1);
                    position_list_insert(list, std::move(record));
                    t = building_finish_floor;
                } else {
                    t = building_finish_ramp_top;
                }
            }
        }
    }

    if (block && new_type >= 515 && new_type <= 694) {
        // Clear the two-bit field before marking it: an OR would turn a
        // 0x2000000 mark into 0x3000000.
        uint32_t &d = block->designation[map_tile_index(x, y)];
        const uint32_t field = d & building_finish_mark_field;
        if (field == 0 || field == 0x2000000)
            d = (d & ~building_finish_mark_field) | 0x1000000;
    }

    auto &list = world.map_objects.constructions;
    position_list_remove(list, x, y, z, 0, static_cast<int32_t>(list.size()) - 1);
    auto record = std::make_unique<map_constructionst>();
    record->x = x, record->y = y, record->z = z;
    record->item_type = item_type;
    record->item_subtype = item_subtype;
    record->material_type = mat_type;
    record->material_index = mat_index;
    record->flags = 0;
    record->replaced_tile = replaced;
    position_list_insert(list, std::move(record));
    refresh_buildings_near(x, y, z);
}

void building_finish_masterpiece(buildingst &b, building_design &design, bool is_design) {
    const int32_t figure_id = is_design ? design.architect_id : design.builder_id;
    if (figure_id == -1 || world.historical_figures.empty())
        return;
    historical_figurest *figure = world.historical_figures.find(figure_id);
    if (!figure)
        return;

    std::string text;
    if (const language_namest *name = histfig_visible_name(*figure))
        language_name_native_string(*name, text);
    text += is_design ? " has designed a masterpiece!" : " has constructed a masterpiece!";

    if (figure->unit_id != -1)
        if (unitst *unit = world.units.find(figure->unit_id))
            if (unit->current_mind && (unit->flags1 & 0x502u) != 0x2u && !(unit->flags3 & 0x1000u) &&
                unit->has_emotions()) {
                emotion_paramsst thought;
                thought.kind = 9;
                thought.strength = 100;
                unit_add_emotion(*unit, thought);
            }

    announcement_paramsst params;
    announcement_params_init(params);
    params.type = static_cast<int16_t>(is_design ? 97 : 98);
    params.color = 3;
    params.bright = true;
    params.pos_x = building_finish_i16(b.centre_x);
    params.pos_y = building_finish_i16(b.centre_y);
    params.pos_z = building_finish_i16(b.z);
    params.duration = 2000;
    add_announcement(world.announcements, text, params);

    std::unique_ptr<history_event_masterpiece_created_archst> ev;
    if (is_design)
        ev = std::make_unique<history_event_masterpiece_created_arch_designst>();
    else
        ev = std::make_unique<history_event_masterpiece_created_arch_constructst>();
    ev->id = take_next_id(id_kind::history_event);
    ev->year = calendar_year;
    ev->seconds = calendar_year_tick;
    ev->maker_id = figure_id;
    ev->entity_id = colony_state.site_government_id;
    ev->site_id = colony_state.site_id;
    ev->skill_level = is_design ? design.architect_skill : design.builder_skill;
    ev->building_type = building_finish_i16(b.get_type());
    ev->building_subtype = b.get_subtype();
    ev->building_custom = b.get_custom_type();
    ev->building_id = b.id;
    const int32_t event_id = ev->id;
    if (world.history_events.insert(std::move(ev)) < 0)
        return; // the id was taken: the world's counter is out of step
    (is_design ? design.design_event_id : design.build_event_id) = event_id;
    historical_figure_infost &info = figure->ensure_info();
    if (!info.masterpieces)
        info.masterpieces = std::make_unique<histfig_masterpiece_infost>();
    auto &events = info.masterpieces->masterpiece_events;
    if (std::find(events.begin(), events.end(), event_id) == events.end())
        events.push_back(event_id);
}

// Removes the item's cage or zone reference (of that kind) naming the building.
void building_finish_drop_ref(itemst &item, int32_t kind, int32_t building_id) {
    auto &refs = item.general_refs;
    for (size_t i = refs.size(); i-- > 0;)
        if (refs[i] && refs[i]->get_type() == kind && refs[i]->get_id() == building_id) {
            refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// A finished cage takes over the creatures its cage item holds.
void building_finish_cage_occupants(building_cagest &cage) {
    itemst *cage_item = cage.contained_items.front().item;
    if (!cage_item)
        return;
    auto &handler = *world.buildings;
    for (size_t r = cage_item->general_refs.size(); r-- > 0;) {
        const general_refst *ref = cage_item->general_refs[r].get();
        if (!ref)
            continue;
        if (ref->get_type() == building_finish_ref_contains_unit) {
            unitst *unit = world.units.find(ref->get_id());
            if (!unit || (unit->flags1 & 0x2u))
                continue;
            for (buildingst *b : handler.lists[building_list::cages]) {
                auto &ids = static_cast<building_cagest *>(b)->assigned_units;
                ids.erase(std::remove(ids.begin(), ids.end(), unit->id), ids.end());
            }
            for (buildingst *b : handler.lists[building_list::chains]) {
                auto *chain = static_cast<building_chainst *>(b);
                if (chain->assigned_unit == unit || chain->chained_unit == unit)
                    chain->remove_unit(unit);
            }
            for (buildingst *b : handler.lists[building_list::all_zones])
                if (auto *zone = dynamic_cast<building_civzonest *>(b))
                    zone->assigned_units.erase(
                        std::remove(zone->assigned_units.begin(), zone->assigned_units.end(), unit->id),
                        zone->assigned_units.end());
            if (std::find(cage.assigned_units.begin(), cage.assigned_units.end(), unit->id) ==
                cage.assigned_units.end())
                cage.assigned_units.push_back(unit->id);
        } else if (ref->get_type() == building_finish_ref_contains_item) {
            itemst *item = world.items.find(ref->get_id());
            if (!item || (item->get_type() != 50 && item->get_type() != 51)) // VERMIN, PET
                continue;
            for (buildingst *b : handler.lists[building_list::cages]) {
                auto &ids = static_cast<building_cagest *>(b)->assigned_items;
                auto at = std::find(ids.begin(), ids.end(), item->id);
                if (at == ids.end())
                    continue;
                ids.erase(at);
                building_finish_drop_ref(*item, building_finish_ref_caged, b->id);
            }
            for (buildingst *b : handler.lists[building_list::all_zones])
                if (auto *zone = dynamic_cast<building_civzonest *>(b)) {
                    auto &ids = zone->assigned_items;
                    auto at = std::find(ids.begin(), ids.end(), item->id);
                    if (at == ids.end())
                        continue;
                    ids.erase(at);
                    building_finish_drop_ref(*item, building_finish_ref_zone_assigned, b->id);
                }
            if (std::find(cage.assigned_items.begin(), cage.assigned_items.end(), item->id) ==
                cage.assigned_items.end()) {
                cage.assigned_items.push_back(item->id);
                auto caged = general_ref_create_by_type(building_finish_ref_caged);
                caged->set_id(cage.id);
                item->general_refs.push_back(std::move(caged));
            }
        }
    }
}

bool building_finish_changes_map(int32_t type) {
    switch (type) {
    case building_type::furnace:
    case building_type::door:
    case building_type::floodgate:
    case building_type::workshop:
    case building_type::statue:
    case building_type::window_glass:
    case building_type::window_gem:
    case building_type::well:
    case building_type::bridge:
    case building_type::animal_trap:
    case building_type::screw_pump:
    case building_type::hatch:
    case building_type::grate_wall:
    case building_type::grate_floor:
    case building_type::bars_vertical:
    case building_type::bars_floor:
        return true;
    default:
        return false;
    }
}

bool building_finish_in_footprint(const buildingst &b, int32_t x, int32_t y) {
    if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2)
        return false;
    if (b.uses_footprint_mask() && !b.room_extents.empty())
        return b.footprint_mask_at(x, y) != 0;
    return true;
}

} // namespace

int16_t building_roll_quality(int16_t quality, int32_t skill) {
    int32_t q = quality;
    for (uint32_t n : {5u, 10u, 15u, 20u})
        if (static_cast<int64_t>(random_below(n)) < skill)
            ++q;
    if (static_cast<int64_t>(random_below(25)) < skill && random_below(3) == 0)
        ++q;
    // Qualities run 0-5; a quality already high before the roll stays at 5.
    return static_cast<int16_t>(std::clamp(q, 0, 5));
}

void farm_plot_count_fertilizable(building_farmplotst &plot) {
    int32_t count = 0;
    building_finish_each_tile(plot, [&](int16_t x, int16_t y, int16_t z) {
        const uint32_t *d = building_finish_designation(x, y, z);
        if ((d && !(*d & 0x8000u)) || tile_is_farmable(x, y, z))
            ++count;
    });
    plot.plot_counter_a = 0;
    plot.plot_counter_b = count / 4 + 1;
}

void finish_building_construction(buildingst &b, bool in_play) {
    if (!(b.flags & building_flag_complete)) {
        b.flags |= building_flag_complete;
        building_reset_plot_state(b);
    }
    auto *actual = dynamic_cast<building_actualst *>(&b);

    // 2. The parts are built in; the last part gives the material.
    if (b.has_contents() && actual && !actual->contained_items.empty()) {
        bool first = true;
        for (size_t i = actual->contained_items.size(); i-- > 0;) {
            building_contained_item &entry = actual->contained_items[i];
            if (!entry.item)
                continue;
            if (first) {
                b.mat_type = entry.item->get_material_type();
                b.mat_index = entry.item->get_material_index();
                first = false;
            }
            entry.item->flags |= building_finish_item_built_in;
            entry.use_code = building_use_built_in;
        }
    }

    const int16_t cx = building_finish_i16(b.centre_x), cy = building_finish_i16(b.centre_y),
                  cz = building_finish_i16(b.z);
    for (int32_t r : {1, 2})
        for (int32_t dx = -r; dx <= r; ++dx)
            for (int32_t dy = -r; dy <= r; ++dy)
                rederive_tile_shapes(building_finish_i16(cx + dx), building_finish_i16(cy + dy), cz);

    if (b.occupies_tiles())
        building_finish_each_tile(b, [&](int16_t x, int16_t y, int16_t z) {
            b.set_tile_occupancy(x, y);
            world.update_column(x, y);
            if (uint32_t *d = building_finish_designation(x, y, z))
                *d &= ~0x70u;
        });

    if (b.alters_terrain()) {
        const int32_t type = b.get_type();
        building_finish_each_tile(b, [&](int16_t x, int16_t y, int16_t z) {
            if (type == building_type::road_dirt || type == building_type::road_paved ||
                type == building_type::construction)
                world.clear_vegetation_at(x, y, z, true, 3);
            else if (type == building_type::farm_plot)
                world.clear_vegetation_at(x, y, z, true, 1);
            else if (type == building_type::well || type == building_type::floodgate)
                world.clear_vegetation_at(x, y, z, true, 2);
            const int16_t t = get_tiletype_at(x, y, z);
            if (b.is_blocking_tile(x - b.x1, y - b.y1) &&
                (t == 34 || t == 227 || (t >= 344 && t <= 347) || (t >= 383 && t <= 386) || (t >= 388 && t <= 397)))
                world.clear_vegetation_at(x, y, z, false, 3);
            local_blockst *block = map_block_at_tile(x, y, z);
            if (!block)
                return;
            set_tile_liquid_at(x, y, z, 0, false);
            if (type != building_type::farm_plot)
                map_block_clear_spatter_at(*block, x, y);
            remove_vermin_colony(x, y, z);
            block->occupancy[map_tile_index(x, y)] &= ~0x1F80u;
        });
    }

    if (in_play && b.get_type() == building_type::cage && actual && !actual->contained_items.empty())
        building_finish_cage_occupants(static_cast<building_cagest &>(b));

    if (b.get_type() == building_type::farm_plot)
        farm_plot_count_fertilizable(static_cast<building_farmplotst &>(b));

    bool map_changed = false;
    if (b.get_type() == building_type::construction) {
        building_finish_construction(static_cast<building_constructionst &>(b));
        map_changed = true;
    }

    if (in_play) {
        if (building_finish_changes_map(b.get_type()))
            map_changed = true;
        const bool occupies = b.occupies_tiles();
        if (game_mode == 0 && occupies)
            for (int32_t x = b.x1; x <= b.x2; ++x)
                for (int32_t y = b.y1; y <= b.y2; ++y) {
                    if (!building_finish_in_footprint(b, x, y))
                        continue;
                    const int16_t tx = building_finish_i16(x), ty = building_finish_i16(y);
                    if (uint32_t *d = building_finish_designation(tx, ty, cz))
                        *d &= ~0x180u;
                    if (uint32_t *o = building_finish_occupancy(tx, ty, cz))
                        *o &= ~0x3C0000u;
                }
        if (occupies) {
            for (job_list_linkst *link = world.job_list.next; link;) {
                jobst *job = link->item;
                link = link->next;
                if (!job || (job->job_type != 2 && job->job_type != 227))
                    continue;
                if (job->pos.z != b.z || !building_finish_in_footprint(b, job->pos.x, job->pos.y))
                    continue;
                job->destroy();
                delete job;
            }
        }
        if (b.has_contents())
            for (int32_t x = b.x1; x <= b.x2; ++x)
                for (int32_t y = b.y1; y <= b.y2; ++y)
                    world.update_column_sky_exposure(building_finish_i16(x), building_finish_i16(y), true);
    }

    // 10. Design and quality.
    if (actual && actual->design) {
        building_design &design = *actual->design;
        int32_t work = 0;
        for (const building_contained_item &entry : actual->contained_items) {
            if (entry.use_code != building_use_built_in || !entry.item)
                continue;
            switch (entry.item->get_type()) {
            case 0: // BAR
                work += 161280;
                break;
            case 2: // BLOCKS
                work += 80640;
                break;
            case 4: // BOULDER
                work += 40320;
                break;
            case 5: // WOOD
                work += 20160;
                break;
            default:
                break;
            }
        }
        design.material_work = design.material_work_copy = work;
        if (!(design.design_flags & 0x2)) {
            design.design_quality = building_roll_quality(design.design_quality, design.architect_skill);
            if (in_play && design.design_quality == 5)
                building_finish_masterpiece(b, design, true);
            design.build_quality = building_roll_quality(design.build_quality, design.builder_skill);
            if (in_play && design.build_quality == 5)
                building_finish_masterpiece(b, design, false);
            design.design_flags |= 0x2;
        }
    }

    // 11. Machine parts join a power network.
    if (b.get_machine_info() != nullptr && world.machines)
        world.machines->attach_building(&b);

    buildings_changed_flag = true;
    if (map_changed)
        map_connectivity_update_box(building_finish_i16(b.x1 - 1), building_finish_i16(b.x2 + 1),
                                    building_finish_i16(b.y1 - 1), building_finish_i16(b.y2 + 1),
                                    building_finish_i16(cz - 1), building_finish_i16(cz + 1));

    if (colony_rooms.room_assignment)
        for (buildingst *room : b.parents)
            for (colony_room_groupst &group : colony_rooms.groups)
                if (std::find(group.rooms.begin(), group.rooms.end(), room) != group.rooms.end())
                    colony_room_group_recompute(group);
}

bool history_event_masterpiece_created_archst::write_save(compressed_filest &file) const {
    return history_eventst::write_save(file) && file.write_int32(maker_id) && file.write_int32(entity_id) &&
           file.write_int32(site_id) && file.write_int32(skill_level) && file.write_int16(building_type) &&
           file.write_int16(building_subtype) && file.write_int32(building_custom) && file.write_int32(building_id);
}

bool history_event_masterpiece_created_archst::read_save(compressed_filest &file, int32_t version) {
    return history_eventst::read_save(file, version) && file.read_int32(maker_id) && file.read_int32(entity_id) &&
           file.read_int32(site_id) && file.read_int32(skill_level) && file.read_int16(building_type) &&
           file.read_int16(building_subtype) && file.read_int32(building_custom) && file.read_int32(building_id);
}

void building_reset_plot_state(buildingst &) {}


void refresh_buildings_near(int16_t, int16_t, int16_t) {}
