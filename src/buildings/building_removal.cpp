#include "buildings/building_removal.h"

#include <algorithm>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_barrier.h"
#include "buildings/building_classes.h"
#include "buildings/building_draw_view.h"
#include "buildings/building_finish.h"
#include "buildings/building_handler.h"
#include "buildings/building_link.h"
#include "buildings/building_map_standins.h"
#include "buildings/building_trap.h"
#include "buildings/building_update.h"
#include "buildings/building_workshop.h"
#include "buildings/building_zone.h"
#include "buildings/buildings_fwd.h"
#include "buildings/machine_handler.h"
#include "buildings/room.h"
#include "buildings/room_standins.h"
#include "core/announcements.h"
#include "core/item_placement.h"
#include "core/language_name_text.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/room_sharing.h"
#include "core/social_services_standin.h"
#include "core/sorted_vector.h"
#include "history/history_event_records_standin.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "items/item.h"
#include "items/item_claims.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_wear.h"
#include "jobs/job.h"
#include "map/block_events.h"
#include "map/cave_in_standins.h"
#include "map/liquid_services.h"
#include "map/map_scratch.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/square_placement.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "map/vermin_group.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "raws/creatures/body.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/reference_text_services.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_lookups.h"

bool reach_restart_flag = false;

namespace {

constexpr int32_t removal_ref_trigger = 32;
constexpr int32_t removal_ref_trigger_target = 33;
constexpr int32_t removal_ref_caged = 35;
constexpr int32_t removal_ref_civzone_assigned = 31;
constexpr int32_t removal_job_flags_holding = 0x20010;
constexpr int16_t removal_job_rest = 52;
constexpr int16_t removal_job_sleep = 21;
constexpr int16_t removal_job_link = 148;
constexpr int16_t removal_job_drink = 17;
constexpr int16_t removal_job_fill_waterskin = 19;
constexpr int16_t removal_job_clean_self = 208;
constexpr int32_t removal_emotion_masterwork_lost = 157;
constexpr uint32_t removal_designation_hidden_building = 0x8;
constexpr uint32_t removal_designation_liquid_level = 0x7;
constexpr uint32_t removal_occupancy_code = 0x7;
constexpr uint32_t removal_occupancy_square_bits = 0x1F80; // bits 7-12
constexpr int32_t removal_side_menu_building = 17;
constexpr int32_t removal_side_menu_zone = 23;
constexpr int32_t removal_part_flag_grasp = 9;
constexpr uint32_t removal_part_missing_bit = 0x2;

int16_t removal_i16(int32_t v) { return static_cast<int16_t>(v); }

bool removal_type_in(int32_t type, std::initializer_list<int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool removal_is_water_feature(int32_t tiletype) {
    return tiletype == 2 || tiletype == 3 || tiletype == 89 || tiletype == 90 ||
           (tiletype >= 361 && tiletype <= 376) || (tiletype >= 465 && tiletype <= 472);
}

// Tiles whose square bits go when a removal leaves them impassable.
bool removal_clears_square_bits(int32_t tiletype) {
    return tiletype == 35 || tiletype == 42 || tiletype == 259 || tiletype == 260 || tiletype == 67 ||
           (tiletype >= 70 && tiletype <= 76) || removal_is_water_feature(tiletype);
}

uint32_t *removal_word(uint32_t (local_blockst::*layer)[map_block_tiles], int32_t x, int32_t y, int32_t z) {
    local_blockst *block = get_map_block(removal_i16(x), removal_i16(y), removal_i16(z));
    if (block == nullptr)
        return nullptr;
    return &(block->*layer)[map_tile_index(removal_i16(x), removal_i16(y))];
}

// The body's first grasping part, -1 without one.
int32_t removal_first_grasping_part(const unitst &unit) {
    if (unit.body_plan == nullptr)
        return -1;
    const auto &parts = unit.body_plan->body_parts;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i] && flagarray_is_set(parts[i]->flags, removal_part_flag_grasp))
            return static_cast<int32_t>(i);
    return -1;
}

bool removal_part_missing(const unitst &unit, int32_t part) {
    return part >= 0 && static_cast<size_t>(part) < unit.body_part_status.size() &&
           (unit.body_part_status[static_cast<size_t>(part)] & removal_part_missing_bit) != 0;
}

// Stand-in: historical_figurest::remove_site_links_matching of the figure code
// replaces this: the figure's site links of the kind naming the site and the
// structure go.
void removal_figure_drop_site_links(historical_figurest &figure, int32_t kind, int32_t site_id, int32_t sub_id) {
    std::erase_if(figure.site_links, [&](const std::unique_ptr<histfig_site_linkst> &link) {
        return link && link->get_type() == kind && link->site_id == site_id && link->sub_id == sub_id;
    });
}

// "A masterwork of <name> has been lost!", the loss in history, and the
// maker's grief.
void removal_masterwork_lost(const buildingst &building, int32_t figure_id, int32_t event_id, int16_t type,
                             bool announce_it) {
    if (historical_figurest *figure = find_histfig_by_id(figure_id)) {
        if (announce_it) {
            std::string name;
            if (const language_namest *visible = histfig_visible_name(*figure))
                if (visible->has_name)
                    language_name_native_string(*visible, name);
            announcement_paramsst params;
            announcement_params_init(params);
            params.type = type;
            params.color = 4;
            params.bright = false;
            params.pos_x = removal_i16(building.centre_x);
            params.pos_y = removal_i16(building.centre_y);
            params.pos_z = removal_i16(building.z);
            params.duration = 2000;
            add_announcement(world.announcements, "A masterwork of " + name + " has been lost!", params);
        }
        if (event_id != -1) {
            if (history_event_masterpiece_lostst *event = history_event_masterpiece_lostst::create()) {
                event->creation_event = event_id;
                if (const world_sitest *site = world.find_site_at(removal_i16(building.centre_x),
                                                                   removal_i16(building.centre_y),
                                                                   removal_i16(building.z), true, false))
                    event->site_id = site->id;
                event->year = calendar_year;
                event->seconds = calendar_year_tick;
                event->apply_relations();
                historical_figure_infost &info = figure->ensure_info();
                if (!info.masterpieces)
                    info.masterpieces = std::make_unique<histfig_masterpiece_infost>();
                info.masterpieces->lost_masterpiece_events.push_back(event_id);
            }
        }
    }
    if (unitst *unit = find_unit_of_histfig(figure_id)) {
        emotion_paramsst params;
        emotion_params_init(params);
        params.kind = removal_emotion_masterwork_lost;
        params.strength = 100;
        unit_add_emotion(*unit, params);
    }
}

void removal_actual_clean_up(buildingst &building, bool announce) {
    if (stockpile_linksst *links = building.get_stockpile_links())
        stockpile_links_unlink(*links, building);
    if (!announce)
        return;
    auto *actual = dynamic_cast<building_actualst *>(&building);
    if (actual == nullptr || !actual->design)
        return;
    const building_design &design = *actual->design;
    const bool designed = design.architect_id != -1 && design.design_quality == 5;
    if (designed)
        removal_masterwork_lost(building, design.architect_id, design.design_event_id,
                                static_cast<int16_t>(announcement_type::MASTER_ARCHITECTURE_LOST), true);
    if (design.builder_id != -1 && design.build_quality == 5)
        removal_masterwork_lost(building, design.builder_id, design.build_event_id,
                                static_cast<int16_t>(announcement_type::MASTER_CONSTRUCTION_LOST),
                                !(designed && design.builder_id == design.architect_id));
}

// Drops every reference of the kind naming the building from the item.
void removal_drop_item_refs(itemst &item, int32_t kind, int32_t building_id) {
    auto &refs = item.general_refs;
    for (size_t r = refs.size(); r-- > 0;)
        if (refs[r] && refs[r]->get_type() == kind && refs[r]->get_id() == building_id)
            refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(r));
}

void removal_unlink_trap(building_trapst &trap) {
    if (trap.trap_type != 0 && trap.trap_type != 1)
        return;
    for (size_t i = trap.linked_items.size(); i-- > 0;)
        if (itemst *item = trap.linked_items[i])
            removal_drop_item_refs(*item, removal_ref_trigger, trap.id);
}

void removal_release_chain(building_chainst &chain) {
    unitst *unit = chain.chained_unit;
    if (unit == nullptr)
        return;
    for (size_t i = chain.contained_items.size(); i-- > 0;) {
        if (i >= chain.contained_items.size())
            continue;
        itemst *item = chain.contained_items[i].item;
        if (item == nullptr || item->get_type() != item_type_chain)
            continue;
        const int32_t part = removal_first_grasping_part(*unit);
        if (part < 0 || removal_part_missing(*unit, part))
            continue;
        item_detach_from_holders(*item, item_detach_move);
        unit->add_inventory_item(*item, 2);
        if (!unit->inventory.empty() && unit->inventory.back() && unit->inventory.back()->item == item)
            unit->inventory.back()->body_part = static_cast<int16_t>(part);
    }
    // Stand-in: unitst::release_from_chain of the unit code adds the unit's own
    // side of the release; the chain lets go here.
    chain.chained_unit = nullptr;
}

void removal_release_cage(building_cagest &cage) {
    for (int32_t id : cage.assigned_items)
        if (itemst *item = world.items.find(id))
            removal_drop_item_refs(*item, removal_ref_caged, cage.id);
}

void removal_clean_up_stockpile(building_stockpilest &pile) {
    stockpile_links_unlink(pile.links, pile);
    for (size_t i = pile.container_item_id.size(); i-- > 0;)
        if (itemst *item = world.items.find(pile.container_item_id[i]))
            // Stand-in: itemst::leave_stockpile of the container code (barrels,
            // bins, tools) replaces this; no other item has anything to do.
            (void)item;
    pile.container_type.clear();
    pile.container_item_id.clear();
    pile.container_x.clear();
    pile.container_y.clear();
}

void removal_clean_up_zone(building_civzonest &zone) {
    if (stockpile_linksst *links = zone.get_stockpile_links())
        stockpile_links_unlink(*links, zone);
    unlink_children(zone);
    room_sharing_update();
    for (int32_t id : zone.assigned_items)
        if (itemst *item = world.items.find(id))
            removal_drop_item_refs(*item, removal_ref_civzone_assigned, zone.id);
    for (int32_t id : zone.assigned_units)
        if (unitst *unit = world.units.find(id); unit && unit->pit_assignment_id == zone.id)
            unit->pit_assignment_id = -1;
    for (int32_t figure_id : zone.zone_list)
        if (historical_figurest *figure = find_histfig_by_id(figure_id))
            removal_figure_drop_site_links(*figure, histfig_site_link_type::home_site_saved_civzone, zone.site_id,
                                           zone.id);
    zone.zone_list.clear();
}

// Every square of the box one larger than the building: passable ones, then
// merely clear ones.
void removal_drop_squares(const buildingst &building, std::vector<map_coordst> &passable,
                          std::vector<map_coordst> &clear) {
    const int16_t z = removal_i16(building.z);
    for (int32_t x = building.x1 - 1; x <= building.x2 + 1; ++x)
        for (int32_t y = building.y1 - 1; y <= building.y2 + 1; ++y) {
            const map_coordst at{removal_i16(x), removal_i16(y), z};
            if (world.is_square_passable(at.x, at.y, z, false, 0))
                passable.push_back(at);
            else if (world.is_square_clear(at.x, at.y, z, 0, true))
                clear.push_back(at);
        }
}

void removal_drop_actual(building_actualst &building, bool quiet) {
    std::vector<map_coordst> passable, clear;
    if (!quiet)
        removal_drop_squares(building, passable, clear);
    for (size_t i = building.contained_items.size(); i-- > 0;) {
        if (i >= building.contained_items.size())
            continue;
        itemst *item = building.contained_items[i].item;
        if (item == nullptr)
            continue;
        const std::vector<map_coordst> *choices = !passable.empty() ? &passable : !clear.empty() ? &clear : nullptr;
        if (quiet || choices == nullptr) {
            item_relocate_with_contents(*item, -30000, -30000, -30000);
            continue;
        }
        const map_coordst at = (*choices)[random_below(static_cast<uint32_t>(choices->size()))];
        item_detach_from_holders(*item, item_detach_move);
        move_to_position(*item, at.x, at.y, at.z);
    }
}

void removal_open_if_closed(buildingst &building) {
    if (!(building.flags & building_flag_complete))
        return;
    if (auto *door = dynamic_cast<building_doorst *>(&building)) {
        if (door->door_flags & door_flag_closed)
            door->open(false);
    } else if (auto *hatch = dynamic_cast<building_hatchst *>(&building)) {
        if (hatch->door_flags & door_flag_closed)
            hatch->open(false);
    } else if (auto *gate = dynamic_cast<building_gate_tilest *>(&building)) {
        if (gate->gate_flags & gate_flag_closed)
            gate->open(false);
    }
}

} // namespace

bool building_blocks_connectivity(int32_t type) {
    return removal_type_in(type, {building_type::furnace, building_type::door, building_type::floodgate,
                                  building_type::workshop, building_type::statue, building_type::window_glass,
                                  building_type::window_gem, building_type::well, building_type::bridge,
                                  building_type::animal_trap, building_type::screw_pump, building_type::hatch,
                                  building_type::grate_wall, building_type::grate_floor, building_type::bars_vertical,
                                  building_type::bars_floor});
}

void stockpile_links_unlink(stockpile_linksst &links, const buildingst &building) {
    const bool pile = building.get_type() == building_type::stockpile;
    auto unmirror = [&](std::vector<buildingst *> &peers, bool peer_gives) {
        for (buildingst *peer : peers) {
            if (peer == nullptr)
                continue;
            stockpile_linksst *theirs = peer->get_stockpile_links();
            if (theirs == nullptr)
                continue;
            // A peer we give to takes from us, and the other way round.
            std::vector<buildingst *> &mirror = peer_gives ? (pile ? theirs->give_to_pile : theirs->give_to_workshop)
                                                           : (pile ? theirs->take_from_pile : theirs->take_from_workshop);
            sorted_vector_remove_building(mirror, &building);
        }
        peers.clear();
    };
    unmirror(links.give_to_pile, false);
    unmirror(links.take_from_pile, true);
    unmirror(links.give_to_workshop, false);
    unmirror(links.take_from_workshop, true);
}

void clear_footprint(buildingst &building, bool cleared) {
    if (game_mode == 1)
        adventure_redraw_flag = true;
    if (building.occupies_tiles())
        building.for_each_footprint_tile([&](int32_t x, int32_t y) {
            const int32_t z = building.z;
            world.wake_liquids_at(removal_i16(x), removal_i16(y), removal_i16(z));
            if (uint32_t *d = removal_word(&local_blockst::designation, x, y, z))
                *d &= ~removal_designation_hidden_building;
            if (uint32_t *o = removal_word(&local_blockst::occupancy, x, y, z))
                *o &= ~removal_occupancy_code;
            set_tile_occupancy_bits(x, y, z, cleared ? 0u : 1u);
            map_refresh_neighbour_tiles(x, y, z);
        });
    building_refresh_area(building);
}

void building_clean_up_on_removal(buildingst &building, bool quiet, bool announce) {
    switch (building.get_type()) {
    case building_type::stockpile:
        if (auto *pile = dynamic_cast<building_stockpilest *>(&building))
            removal_clean_up_stockpile(*pile);
        return;
    case building_type::civzone:
        if (auto *zone = dynamic_cast<building_civzonest *>(&building))
            removal_clean_up_zone(*zone);
        return;
    default:
        break;
    }
    removal_actual_clean_up(building, announce);
    auto *actual = dynamic_cast<building_actualst *>(&building);
    switch (building.get_type()) {
    case building_type::animal_trap:
        if (actual && !quiet && actual->contained_items.size() >= 2) {
            itemst *trap_item = actual->contained_items[0].item;
            itemst *caught = actual->contained_items[1].item;
            if (trap_item && caught && caught->get_type() == item_type_vermin)
                move_into_container(*caught, *trap_item);
        }
        break;
    case building_type::trap:
        if (auto *trap = dynamic_cast<building_trapst *>(&building))
            removal_unlink_trap(*trap);
        break;
    case building_type::archery_target:
    case building_type::armor_stand:
    case building_type::bed:
    case building_type::box:
    case building_type::cabinet:
    case building_type::chair:
    case building_type::coffin:
    case building_type::slab:
    case building_type::statue:
    case building_type::table:
    case building_type::weapon_rack:
    case building_type::well:
        if (actual)
            unmake_room(*actual, true);
        break;
    case building_type::support:
        world.update_column(removal_i16(building.centre_x), removal_i16(building.centre_y));
        break;
    case building_type::chain:
        if (auto *chain = dynamic_cast<building_chainst *>(&building)) {
            removal_release_chain(*chain);
            unmake_room(*chain, true);
        }
        break;
    case building_type::cage:
        if (auto *cage = dynamic_cast<building_cagest *>(&building)) {
            removal_release_cage(*cage);
            unmake_room(*cage, true);
        }
        break;
    default:
        break;
    }
}

void building_drop_contents(buildingst &building, bool quiet, bool) {
    auto *actual = dynamic_cast<building_actualst *>(&building);
    if (actual == nullptr)
        return;
    if (auto *well = dynamic_cast<building_wellst *>(&building); well && well->bucket_z != well->z) {
        for (size_t i = well->contained_items.size(); i-- > 0;) {
            if (i >= well->contained_items.size())
                continue;
            itemst *item = well->contained_items[i].item;
            if (item == nullptr || item->get_type() != item_type_bucket)
                continue;
            item_detach_from_holders(*item, item_detach_move);
            move_to_position(*item, removal_i16(well->x1), removal_i16(well->y1), well->bucket_z);
        }
    }
    removal_drop_actual(*actual, quiet);
}

void building_refresh_area(buildingst &building) {
    const int32_t type = building.get_type();
    if (building_blocks_connectivity(type))
        map_connectivity_update_box(removal_i16(building.x1 - 1), removal_i16(building.x2 + 1),
                                    removal_i16(building.y1 - 1), removal_i16(building.y2 + 1),
                                    removal_i16(building.z - 1), removal_i16(building.z + 1));
    switch (type) {
    case building_type::rollers:
    case building_type::axle_horizontal:
    case building_type::axle_vertical:
    case building_type::gear_assembly:
    case building_type::water_wheel:
    case building_type::windmill:
    case building_type::screw_pump:
        if (machine_info *info = building.get_machine_info(); info && info->machine_id != -1 && world.machines)
            if (machinest *machine = world.machines->find(info->machine_id))
                machine->split_network(building.id);
        if (type == building_type::water_wheel || type == building_type::windmill ||
            type == building_type::screw_pump) {
            const int16_t z = removal_i16(building.z);
            world.wake_liquids_at(removal_i16(building.x1), removal_i16(building.y1), z);
            world.wake_liquids_at(removal_i16(building.x2), removal_i16(building.y1), z);
            world.wake_liquids_at(removal_i16(building.x1), removal_i16(building.y2), z);
            world.wake_liquids_at(removal_i16(building.x2), removal_i16(building.y2), z);
        }
        break;
    case building_type::door:
    case building_type::hatch:
    case building_type::floodgate:
    case building_type::grate_wall:
    case building_type::grate_floor:
    case building_type::bars_vertical:
    case building_type::bars_floor:
        removal_open_if_closed(building);
        break;
    default:
        break;
    }
}

void buildingst::release_world_claim() {
    if (world_claim_id == -1)
        return;
    world_location_return_value(world_claim_id, world_claim_index);
    world_claim_id = -1;
    if (auto *actual = dynamic_cast<building_actualst *>(this))
        for (const building_contained_item &entry : actual->contained_items)
            if (entry.item != nullptr) {
                item_commit_pending_store_id(*entry.item);
                entry.item->flags &= ~item_flag_world_claimed;
            }
}

void buildingst::remove_from_world(bool quiet, bool announce) {
    if (flags & building_flag_removed)
        return;
    flags |= building_flag_removed;
    clear_footprint(*this, true);
    const int32_t type = get_type();
    if (type == building_type::farm_plot)
        quiet = true;
    building_clean_up_on_removal(*this, quiet, announce);

    for (size_t p = colony_rooms.parties.size(); p-- > 0;)
        if (colony_rooms.parties[p].building == this)
            colony_remove_party(static_cast<int32_t>(p));
    unlink_from_rooms(*this);
    // Every unit, not only those in play: none may keep a freed building.
    for (const auto &unit : world.units)
        if (unit && unit->building_to_destroy == this)
            unit->building_to_destroy = nullptr;
    std::erase(colony_rooms.building_ids, id);
    for (colony_activity_recordst &record : colony_rooms.activities)
        if (record.building == this)
            record.building = nullptr;

    for (job_list_linkst *node = world.job_list.next; node; node = node->next)
        if (jobst *job = node->item; job && (job->flags & removal_job_flags_holding)) {
            auto &refs = job->general_refs;
            for (size_t r = refs.size(); r-- > 0;)
                if (refs[r] && refs[r]->get_type() == building_general_ref_holder && refs[r]->get_id() == id)
                    refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(r));
        }
    std::vector<jobst *> doomed;
    for (job_list_linkst *node = world.job_list.next; node; node = node->next) {
        jobst *job = node->item;
        if (job == nullptr)
            continue;
        bool drop = false;
        if (type == building_type::bed || type == building_type::traction_bench) {
            drop = (job->job_type == removal_job_rest || job->job_type == removal_job_sleep) && job->pos.x == x1 &&
                   job->pos.y == y1 && job->pos.z == z;
        } else if (removal_type_in(type, {building_type::door, building_type::floodgate, building_type::bridge,
                                          building_type::support, building_type::chain, building_type::cage,
                                          building_type::weapon, building_type::hatch, building_type::grate_wall,
                                          building_type::grate_floor, building_type::bars_vertical,
                                          building_type::bars_floor, building_type::gear_assembly})) {
            if (job->job_type == removal_job_link)
                for (const auto &ref : job->general_refs)
                    if (ref && ref->get_type() == removal_ref_trigger_target && ref->get_id() == id)
                        drop = true;
        } else if (type == building_type::well) {
            drop = (job->job_type == removal_job_drink || job->job_type == removal_job_fill_waterskin ||
                    job->job_type == removal_job_clean_self) &&
                   job->pos.z == z && std::abs(job->pos.x - x1) + std::abs(job->pos.y - y1) <= 1;
        }
        if (drop)
            doomed.push_back(job);
    }
    for (jobst *job : doomed) {
        job->destroy();
        delete job;
    }

    if (removal_type_in(type, {building_type::bridge, building_type::door, building_type::floodgate,
                               building_type::hatch, building_type::grate_wall, building_type::grate_floor,
                               building_type::bars_vertical, building_type::bars_floor}))
        reach_restart_flag = true;
    if (type == building_type::bridge)
        world.buildings->bridge_flag = true;
    if (get_machine_info() != nullptr)
        world.buildings->machine_flag = true;

    building_drop_contents(*this, quiet, announce);

    if (has_contents()) {
        const int16_t bz = removal_i16(z);
        for (int32_t x = x1; x <= x2; ++x)
            for (int32_t y = y1; y <= y2; ++y) {
                const int16_t tx = removal_i16(x), ty = removal_i16(y);
                tile_resettle_items(tx, ty, bz);
                tile_resettle_items(tx, ty, removal_i16(bz + 1));
                if (!world.is_square_passable(tx, ty, bz, false, 0)) {
                    const uint32_t *d = removal_word(&local_blockst::designation, x, y, z);
                    if (removal_clears_square_bits(get_tiletype_at(tx, ty, bz)) ||
                        (d && (*d & removal_designation_liquid_level) != 0)) {
                        if (local_blockst *block = get_map_block(tx, ty, bz))
                            map_block_clear_spatter_at(*block, tx, ty);
                        remove_vermin_colony(tx, ty, bz);
                        if (uint32_t *o = removal_word(&local_blockst::occupancy, x, y, z))
                            *o &= ~removal_occupancy_square_bits;
                    }
                }
                world.update_column_sky_exposure(tx, ty, true);
            }
        for (int32_t size : {1, 2})
            for (int32_t dx = -size; dx <= size; ++dx)
                for (int32_t dy = -size; dy <= size; ++dy)
                    rederive_tile_shapes(removal_i16(centre_x + dx), removal_i16(centre_y + dy), bz);
    }

    if (flags & building_flag_updating)
        return;
    const buildingst *self = this;
    world.buildings->delete_building(this);
    buildings_changed_flag = true;
    building_unpowered_check_flag = true;
    building_map_recheck_flag = true;
    if ((colony_side_menu_state.mode == removal_side_menu_building ||
         colony_side_menu_state.mode == removal_side_menu_zone) &&
        (colony_side_menu_state.selected_building == self || colony_side_menu_state.selected_zone == self)) {
        colony_side_menu_state.selected_building = nullptr;
        colony_side_menu_state.selected_zone = nullptr;
        colony_side_menu_state.selection_lost = 1;
    }
}

bool building_take_damage(buildingst &building, unitst &unit) {
    const int32_t blow = unit.body_measures[4];
    if (blow == 0)
        return false;
    if (building.get_build_stage() < building.get_max_build_stage()) {
        building.remove_from_world(false, true);
        return true;
    }
    auto *actual = dynamic_cast<building_actualst *>(&building);
    if (actual && actual->design) {
        actual->design->material_work -= blow;
        if (actual->design->material_work > 0)
            return false;
        building.remove_from_world(false, true);
        return true;
    }
    const int32_t type = building.get_type();
    if (actual && removal_type_in(type, {building_type::chair, building_type::bed, building_type::table,
                                         building_type::coffin, building_type::door, building_type::floodgate,
                                         building_type::box, building_type::weapon_rack, building_type::armor_stand,
                                         building_type::cabinet, building_type::window_glass,
                                         building_type::siege_engine, building_type::chain, building_type::cage,
                                         building_type::hatch, building_type::grate_wall, building_type::grate_floor,
                                         building_type::traction_bench})) {
        std::vector<itemst *> parts;
        for (const building_contained_item &entry : actual->contained_items)
            if (entry.item != nullptr && entry.use_code == building_use_built_in)
                parts.push_back(entry.item);
        if (!parts.empty()) {
            itemst *part = parts[random_below(static_cast<uint32_t>(parts.size()))];
            // Keep the id: wearing the part away may take the building with it.
            const int32_t id = building.id;
            if (!item_add_wear(*part, static_cast<int32_t>(std::min<int64_t>(int64_t{blow} * 10, INT32_MAX)), false))
                return false;
            buildingst *still = binsearch_building_by_id(world.buildings->all_buildings, id);
            if (still != nullptr && !(still->flags & building_flag_removed))
                still->remove_from_world(false, true);
            return true;
        }
    }
    building.remove_from_world(false, true);
    return true;
}

void prune_buildings_off_map() {
    auto &all = world.buildings->all_buildings;
    for (size_t i = all.size(); i-- > 0;) {
        if (i >= all.size())
            continue;
        buildingst *building = all[i].get();
        const int32_t x = building->centre_x, y = building->centre_y, z = building->z;
        const bool inside = map_block_at_tile(x, y, z) != nullptr;
        if (!inside)
            world.buildings->delete_building(building);
    }
}
