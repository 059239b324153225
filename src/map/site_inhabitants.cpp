// A loaded site's people and animals brought onto the map as units: resident
// figures, armies standing at the site (adventure mode; their named members
// join the placement, their troops stand on the surface at once and the army
// is dismissed), anonymous inhabitant groups (who get figures now) and animal
// populations. Units without a home of their own are spread by the depth
// labels of the dungeon flood, later arrivals deeper.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_zone.h"
#include "buildings/zone_chores.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "core/social_services_standin.h"
#include "core/text_context.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "items/defs/itemdef_classes.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/item_physics_standins.h"
#include "map/dungeon_flood.h"
#include "map/map_block.h"
#include "map/map_connectivity.h"
#include "map/site_inhabitants.h"
#include "map/site_inhabitants_standins.h"
#include "map/square_update.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_queries.h"
#include "raws/interactions/interaction_effect.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/vocabulary/map_rejection_log.h"
#include "simulation/army.h"
#include "simulation/army_controller.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "units/unit_food.h"
#include "units/unit_helpers.h"
#include "units/unit_movement.h"
#include "world/figure_services_standin.h"
#include "world/figure_unit.h"
#include "world/nemesis.h"
#include "world/population_key.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_dat_pieces.h"
#include "world/world_records_standin.h"

namespace {

constexpr uint32_t flag1_arrived_in_adventure = 0x40000;
constexpr uint32_t flag1_cannot_learn = 0x4000000;
constexpr uint32_t flag2_site_loaded = 0x80000;
constexpr uint32_t flag2_site_animal = 0x40000000;
constexpr uint32_t occupancy_standing = 0x8;
constexpr uint32_t occupancy_lying = 0x10;

constexpr int32_t tries_plain = 10000;
constexpr int32_t tries_in_group = 1000;
constexpr int32_t underground_rule_tries = 1000; // the last tries take any square
constexpr int32_t smallest_usable_label = 15;    // squares a label needs to be used
constexpr int32_t no_world_position = -1000000;
constexpr int16_t profession_wrestler = 81;
constexpr int16_t profession_standard_value = 102;
constexpr int16_t counter_cannot_learn = 54;
constexpr int32_t counter_cannot_learn_value = 100800;
constexpr int16_t link_slot_leader = 5;
constexpr int16_t counter_blood_thirst = 50;
constexpr int16_t caste_draw_arms = 7; // the mind takes up a weapon it finds
constexpr int32_t limb_usable_grasp = 3;
constexpr int32_t training_level_tame = 7;
constexpr int32_t army_flag_unplaceable_a = 0; // the adventurer's own party
constexpr int32_t army_flag_unplaceable_b = 1;

struct placementst {
    nemesisst *nemesis = nullptr;
    bool is_new = false; // made in this call
    armyst *army = nullptr;
    army_controllerst *controller = nullptr;
    bool controller_switch = false;
    std::unique_ptr<army_memberst> member; // the unit's entry, taken out of the army

    placementst(nemesisst *n, bool made) : nemesis(n), is_new(made) {}
};

struct squarest {
    int16_t x = -30000, y = -30000, z = -30000;
};

// The site's rectangle in local tiles, both ends included.
struct site_areast {
    int32_t x1 = 0, x2 = -1, y1 = 0, y2 = -1;
};

int32_t draw_season_timer() {
    return static_cast<int32_t>(random_next() % 2147483647u / 213045u);
}

bool is_candidate(const nemesisst &nemesis) {
    const historical_figurest &figure = *nemesis.figure;
    const bool ghost = flagarray_is_set(figure.flags, histfig_flag_ghost);
    if (figure.death_year != -1 && !ghost)
        return false;
    if (game_mode == 0) {
        const int32_t mark = histfig_year_mark(figure);
        if (!(mark == -1 || mark > calendar_year + 2 || !histfig_state_test(figure)))
            return false;
    }
    return nemesis.unit == nullptr || (nemesis.unit->flags1 & unit_flag1_on_map) == 0;
}

bool is_to_wake(const nemesisst &nemesis) {
    const historical_figurest &figure = *nemesis.figure;
    return figure.death_year != -1 && !flagarray_is_set(figure.flags, histfig_flag_ghost) &&
           (nemesis.unit == nullptr || (nemesis.unit->flags1 & unit_flag1_on_map) == 0);
}

bool controller_switch_of(const army_controllerst *controller) {
    if (controller == nullptr)
        return false;
    switch (controller->type) {
    case 0: case 1: case 2: case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 15:
        return true;
    case 4:
        return controller->payload && controller->payload->words.size() > 1 && (controller->payload->words[1] & 0x2);
    default:
        return false;
    }
}

bool square_is_free(int16_t x, int16_t y, int16_t z) {
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr || (block->occupancy[map_tile_index(x, y)] & occupancy_standing) != 0)
        return false;
    return world.is_square_passable(x, y, z, false, 0);
}

// A standing unit there already: this one lies down beside it.
void mark_square(unitst &unit) {
    local_blockst *block = map_block_at_tile(unit.pos_x, unit.pos_y, unit.pos_z);
    if (block == nullptr)
        return;
    uint32_t &occupancy = block->occupancy[map_tile_index(unit.pos_x, unit.pos_y)];
    if (occupancy & occupancy_standing) {
        occupancy |= occupancy_lying;
        unit.flags1 |= unit_flag1_lying;
    } else {
        occupancy |= occupancy_standing;
    }
}

void take_square(unitst &unit, const squarest &s) {
    unit.pos_x = s.x;
    unit.pos_y = s.y;
    unit.pos_z = s.z;
    unit.station_pos = unit_posst{s.x, s.y, s.z}; // the old position
    unit.station_mode = 3;
    unit.station_kind = -1;
    unit.path.x.clear();
    unit.path.y.clear();
    unit.path.z.clear();
    unit.path_dest = unit_posst{};
}

bool label_too_small(const dungeon_flood_resultst &depth, int32_t label) {
    return label >= 1 && label <= dungeon_flood_label_max && depth[static_cast<size_t>(label + 2)] < smallest_usable_label;
}

// The smallest label at which the labels so far hold the share n / N of the
// labelled squares, plus 1.
int32_t depth_threshold(const dungeon_flood_resultst &depth, int64_t n, int64_t count) {
    const int64_t wanted = count > 0 ? int64_t{depth[0]} * n / count : 0;
    int64_t sum = 0;
    int32_t label = 1;
    for (;; ++label) {
        sum += depth[static_cast<size_t>(label + 2)];
        if (sum >= wanted || label == dungeon_flood_label_max)
            break;
    }
    return label + 1;
}

struct depth_placerst {
    const dungeon_flood_resultst &depth;
    site_areast area;

    squarest random_square() const {
        squarest s;
        s.x = static_cast<int16_t>(area.x1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(area.x2 - area.x1 + 1))));
        s.y = static_cast<int16_t>(area.y1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(area.y2 - area.y1 + 1))));
        s.z = static_cast<int16_t>(random_below(static_cast<uint32_t>(std::max(loaded_map.map_size[2], 0))));
        return s;
    }

    bool accepts(const squarest &s, int32_t threshold, bool underground, bool strict_underground, int32_t group) const {
        if (!square_is_free(s.x, s.y, s.z))
            return false;
        const local_blockst *block = map_block_at_tile(s.x, s.y, s.z);
        const int32_t k = map_tile_index(s.x, s.y);
        const int32_t label = block->flood_label[k];
        if (label < threshold)
            return false;
        if (underground && strict_underground && (block->designation[k] & designation_subterranean) == 0)
            return false;
        if (group != 0 && get_tile_walkable_group(s.x, s.y, s.z) != group)
            return false;
        return !label_too_small(depth, label);
    }

    // The random search lowers its threshold round by round; once a round at
    // threshold 0 or below has failed, a scan of the rectangle takes the first
    // square that would do, then any free square out of the group, so that a
    // site without room cannot keep the search going.
    bool find(int64_t n, int64_t count, bool underground, int32_t group, squarest &out) const {
        if (area.x2 < area.x1 || area.y2 < area.y1 || loaded_map.map_size[2] <= 0)
            return false;
        int32_t threshold = depth_threshold(depth, n, count);
        int32_t tries = group != 0 ? tries_in_group : tries_plain;
        for (;;) {
            if (tries == 0) {
                if (threshold <= 0)
                    break;
                --threshold;
                tries = tries_plain;
            }
            --tries;
            const squarest s = random_square();
            if (accepts(s, threshold, underground, tries > underground_rule_tries, group)) {
                out = s;
                return true;
            }
        }
        for (int32_t pass_group : {group, 0}) {
            const int32_t x1 = std::max(area.x1, 0), x2 = std::min(area.x2, loaded_map.map_size[0] - 1);
            const int32_t y1 = std::max(area.y1, 0), y2 = std::min(area.y2, loaded_map.map_size[1] - 1);
            for (int32_t z = 0; z < loaded_map.map_size[2]; ++z)
                for (int32_t x = x1; x <= x2; ++x)
                    for (int32_t y = y1; y <= y2; ++y) {
                        const squarest s{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z)};
                        if (accepts(s, 0, underground, false, pass_group)) {
                            out = s;
                            return true;
                        }
                    }
            if (group == 0)
                break;
        }
        return false;
    }
};

// Random squares of the zone's or building's rectangle on its level.
bool find_square_in(const buildingst &place, int32_t group, squarest &out) {
    const int32_t width = place.x2 - place.x1 + 1, height = place.y2 - place.y1 + 1;
    if (width <= 0 || height <= 0)
        return false;
    for (int32_t tries = group != 0 ? tries_in_group : tries_plain; tries > 0; --tries) {
        squarest s;
        s.x = static_cast<int16_t>(place.x1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(width))));
        s.y = static_cast<int16_t>(place.y1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(height))));
        s.z = static_cast<int16_t>(place.z);
        if (!square_is_free(s.x, s.y, s.z))
            continue;
        if (!place.room_extents.empty() && place.footprint_mask_at(s.x, s.y) == 0)
            continue;
        if (group != 0 && get_tile_walkable_group(s.x, s.y, s.z) != group)
            continue;
        out = s;
        return true;
    }
    return false;
}

bool underground_dweller(const unitst &unit) {
    return creature_only_subterranean(world.raws.creatures, static_cast<int16_t>(unit.race)) ||
           caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, caste_flag_semimegabeast);
}

// A world position in local tiles as a position on the loaded map; wide, so
// that a far-off or damaged position cannot wrap into the map.
std::array<int64_t, 3> local_position(const std::array<int32_t, 3> &pos) {
    return {int64_t{pos[0]} - int64_t{loaded_map.map_origin[0]} * 48,
            int64_t{pos[1]} - int64_t{loaded_map.map_origin[1]} * 48, int64_t{pos[2]} - loaded_map.map_origin[2]};
}

bool inside_map(const std::array<int64_t, 3> &p) {
    for (size_t i = 0; i < 3; ++i)
        if (p[i] < 0 || p[i] >= loaded_map.map_size[i])
            return false;
    return true;
}

squarest clamped_into_map(const std::array<int64_t, 3> &p) {
    auto axis = [&](size_t i) {
        return static_cast<int16_t>(std::clamp<int64_t>(p[i], 0, std::max(loaded_map.map_size[i] - 1, 0)));
    };
    return squarest{axis(0), axis(1), axis(2)};
}

void reset_timed_record(unitst &unit, bool random_timer) {
    unit_ghost_infost *record = unit.ghost_info.get();
    if (record == nullptr)
        return;
    record->action = -1;
    record->target_id = -1;
    record->target_pos = unit_posst{-30000, -30000, -30000};
    record->deed_ticks = 0;
    record->flags = 0;
    if (!random_timer) {
        record->rest_timer = 0;
        return;
    }
    record->rest_timer = static_cast<int32_t>(random_next() % 2147483647u / 21305u);
    if (record->kind <= 7)
        record->rest_timer -= 100800;
}

void apply_interaction_effect(unitst &unit, int32_t interaction, int32_t effect, interaction_instancest *instance) {
    if (interaction < 0 || effect < 0 || static_cast<size_t>(interaction) >= world.raws.interactions.size())
        return;
    interactionst *raw = world.raws.interactions[static_cast<size_t>(interaction)].get();
    if (raw == nullptr || static_cast<size_t>(effect) >= raw->effects.size() || !raw->effects[static_cast<size_t>(effect)])
        return;
    raw->effects[static_cast<size_t>(effect)]->apply_to_unit(&unit, instance, 0);
}

// One person of an inhabitant group, made historical; null when no figure came of it.
nemesisst *make_group_person(const site_inhabitant_groupst &group, entityst &civ, bool camp,
                             const std::vector<int16_t> &professions) {
    unitst *unit = unit_new();
    if (unit == nullptr)
        return nullptr;
    unit->set_race_caste(group.race, -1, 0);
    unit->create_mind();
    unit->civ_id = civ.id;
    unit->entity_population_id = group.entity_population_id;
    unit->init_body_and_appearance();
    unit_choose_profession(*unit, group.assignment_entity_id, camp, professions);
    unit->init_mind();
    unit->enter_active_list();
    unit->job = nullptr;
    if (group.assignment_entity_id != -1)
        unit_join_assignment_squad(*unit, group.assignment_entity_id, group.assignment_id);
    unit->flags2 |= flag2_site_loaded;
    unit->departure_countdown = -1;
    apply_interaction_effect(*unit, group.interaction_index, group.interaction_effect, nullptr);
    if (unit->hist_figure_id == -1 && unit_speaks_civ_language(*unit, &civ))
        unit_generate_name(*unit);
    unit->recompute_syndrome_effects();
    unit_ready_or_stow_weapons(*unit);
    nemesisst *nemesis = unit->make_historical();
    if (nemesis == nullptr || nemesis->figure == nullptr || unit->hist_figure_id == -1)
        return nullptr;
    if (civ.id != group.entity_id)
        histfig_add_entity_link(*nemesis->figure, 0, civ.id, 100);
    return nemesis;
}

// A free square on the surface of a random column of the rectangle; after
// 10,000 columns a scan of them all, then any free square by depth, so that a
// site without room ends the search. False when the site has no free square.
bool find_troop_square(const depth_placerst &depth, bool underground, squarest &out) {
    const site_areast &area = depth.area;
    if (area.x2 < area.x1 || area.y2 < area.y1)
        return false;
    auto surface_square = [&](int32_t x, int32_t y) {
        const int16_t z = world.find_surface_level(static_cast<int16_t>(x), static_cast<int16_t>(y), 0, 0);
        if (z == -30000 || !square_is_free(static_cast<int16_t>(x), static_cast<int16_t>(y), z))
            return false;
        out = squarest{static_cast<int16_t>(x), static_cast<int16_t>(y), z};
        return true;
    };
    for (int32_t tries = tries_plain; tries > 0; --tries) {
        const int32_t x = area.x1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(area.x2 - area.x1 + 1)));
        const int32_t y = area.y1 + static_cast<int32_t>(random_below(static_cast<uint32_t>(area.y2 - area.y1 + 1)));
        if (surface_square(x, y))
            return true;
    }
    const int32_t x1 = std::max(area.x1, 0), x2 = std::min(area.x2, loaded_map.map_size[0] - 1);
    const int32_t y1 = std::max(area.y1, 0), y2 = std::min(area.y2, loaded_map.map_size[1] - 1);
    for (int32_t x = x1; x <= x2; ++x)
        for (int32_t y = y1; y <= y2; ++y)
            if (surface_square(x, y))
                return true;
    return depth.find(0, 1, underground, 0, out);
}

struct army_at_sitest {
    armyst &army;
    army_controllerst *controller;
    bool controller_switch;
};

// One creature of an army's troop, made and put on the surface at once; false
// (and nothing made) when the site has no free square for it.
bool make_troop_unit(const army_at_sitest &at, const creation_templatest &creature, const depth_placerst &depth) {
    unitst *unit = unit_new();
    if (unit == nullptr)
        return false;
    unit->set_race_caste(creature.race(), -1, 0);
    unit->create_mind();
    entityst *civ = nullptr;
    if (at.controller != nullptr) {
        unit->army_controller = at.controller;
        unit->civ_id = at.controller->entity_id;
        civ = world.entities.find(at.controller->entity_id);
    }
    unit->set_pending_plan_from_army(at.army);
    unit->entity_population_id = creature.entity_population_id();
    unit->aux8 = creature.origin_word();
    unit->cultural_identity_id = creature.cultural_identity_id();
    unit->init_body_and_appearance();
    std::vector<int16_t> professions;
    if (civ != nullptr)
        entity_list_soldier_professions(*civ, professions);
    unit_choose_profession(*unit, creature.assignment_entity_id(), at.controller_switch, professions);
    unit->init_mind();
    unit->enter_active_list();
    unit->job = nullptr;
    if (creature.assignment_entity_id() != -1)
        unit_join_assignment_squad(*unit, creature.assignment_entity_id(), creature.assignment_id());
    unit->flags2 |= flag2_site_loaded;
    unit->departure_countdown = -1;

    squarest square;
    if (!find_troop_square(depth, underground_dweller(*unit), square)) {
        unit_delete(unit);
        return false;
    }
    take_square(*unit, square);
    int16_t square_x = 0, square_y = 0;
    get_tile_region_coords(square_x, square_y, square.x, square.y, square.z);
    const int32_t temperature = world_get_latitude_temperature(square_x, square_y);
    if (unit->hist_figure_id == -1 && unit_can_learn(*unit) && civ != nullptr)
        entity_produce_items(*civ, *unit, 0, 1, temperature);
    mark_square(*unit);
    unit_set_temperature_standin(*unit, static_cast<uint16_t>(std::clamp(temperature, 0, 65535)));
    unit->extinguish_body_parts();
    apply_interaction_effect(*unit, creature.interaction_index(), creature.interaction_effect(), nullptr);
    if (unit->hist_figure_id == -1 && unit_speaks_civ_language(*unit, civ))
        unit_generate_name(*unit);
    unit->recompute_syndrome_effects();
    unit_ready_or_stow_weapons(*unit);
    return true;
}

// Every troop of the army becomes units on the site's surface; true when all
// of them found room (the army is then dismissed). A troop that ran out of
// room keeps the rest of its count, and the army stays.
bool place_army_troops(const army_at_sitest &at, const depth_placerst &depth) {
    bool all_placed = true, any = false;
    auto &troops = at.army.troops;
    for (size_t t = 0; t < troops.size();) {
        army_troopst *troop = troops[t].get();
        if (troop == nullptr || troop->count <= 0) {
            ++t;
            continue;
        }
        any = true;
        while (troop->count > 0 && make_troop_unit(at, troop->creature, depth))
            --troop->count;
        if (troop->count > 0) {
            all_placed = false;
            ++t;
            continue;
        }
        troops.erase(troops.begin() + static_cast<std::ptrdiff_t>(t));
    }
    return any && all_placed;
}

// The first loose melee weapon on the ground inside the site (not a
// training weapon); null none.
itemst *ground_weapon_in(const site_areast &area) {
    for (itemst *item : world.item_lists[item_list_in_play]) {
        if (item == nullptr || item->get_type() != item_type_weapon || (item->flags & item_flag_on_ground) == 0 ||
            (item->flags & (item_flag_bit9 | item_flag_garbage)) != 0 || item->x < area.x1 || item->x > area.x2 ||
            item->y < area.y1 || item->y > area.y2 || item->get_ranged_skill() != -1)
            continue;
        const auto *weapon = dynamic_cast<const item_weaponst *>(item);
        if (weapon != nullptr && weapon->itemdef != nullptr && (weapon->itemdef->flags & itemdef_weapon_flag_training))
            continue;
        return item;
    }
    return nullptr;
}

// A unit of an arming caste who holds no weapon picks one up from the ground.
void arm_from_ground(unitst &unit, const site_areast &area) {
    if (!caste_has_flag(world.raws.creatures, static_cast<int16_t>(unit.race), unit.caste, caste_flag_equips) ||
        !unit_mind_has_caste_draw(unit, caste_draw_arms) || unit_get_wielded_weapon(unit) != nullptr)
        return;
    unit.recompute_body_part_flags();
    if (unit.limb_counts[limb_usable_grasp] <= 0)
        return;
    if (itemst *weapon = ground_weapon_in(area)) {
        remove_from_map_tile(*weapon, true, true);
        unit.add_inventory_item(*weapon, 1);
    }
}

const world_site_unit_recordst *find_home(const world_sitest &site, int32_t unit_id) {
    auto it = std::lower_bound(site.unit_records.begin(), site.unit_records.end(), unit_id,
                               [](const auto &record, int32_t id) { return record->unit_id < id; });
    if (it == site.unit_records.end() || (*it)->unit_id != unit_id)
        return nullptr;
    return it->get();
}

struct inhabitant_placerst {
    world_sitest &site;
    depth_placerst depth;

    // Where the unit goes (4.5); false when no square was found. caged is set
    // when the unit went into its home's cage.
    bool place(nemesisst &nemesis, unitst &unit, int64_t n, int64_t count, squarest &out, bool &caged) {
        caged = false;
        const unit_activationst activation = nemesis_activate_unit(nemesis);
        if ((unit.flags3 & unit_flag3_ghost) && unit.ghost_info && unit.ghost_info->death_pos[0] != no_world_position) {
            out = clamped_into_map(local_position(unit.ghost_info->death_pos));
            return true;
        }
        int32_t group = 0;
        if (const world_site_unit_recordst *home = find_home(site, unit.id)) {
            itemst *cage = home->item_id != -1 ? world.items.find(home->item_id) : nullptr;
            if (cage != nullptr) {
                unit_put_into_cage(unit, *cage);
                out = squarest{cage->x, cage->y, cage->z};
                caged = true;
                return true;
            }
            const std::array<int64_t, 3> p = local_position(home->home_pos);
            if (home->home_pos[0] != no_world_position && inside_map(p)) {
                const squarest s = clamped_into_map(p);
                if (world.is_square_passable(s.x, s.y, s.z, false, 0))
                    group = get_tile_walkable_group(s.x, s.y, s.z);
            }
        }
        if (world.buildings)
            for (buildingst *b : world.buildings->lists[building_list::activity_zones]) {
                const auto *zone = dynamic_cast<const building_civzonest *>(b);
                if (zone == nullptr || (zone->zone_flags & zone_flag_active) == 0 ||
                    std::find(zone->assigned_units.begin(), zone->assigned_units.end(), unit.id) ==
                        zone->assigned_units.end())
                    continue;
                if (find_square_in(*zone, group, out))
                    return true;
            }
        if (activation.kind == 1 && activation.x != -30000) {
            out = squarest{activation.x, activation.y, activation.z};
            return true;
        }
        if (activation.place != nullptr && find_square_in(*activation.place, group, out))
            return true;
        return depth.find(n, count, underground_dweller(unit), group, out);
    }
};

} // namespace

void unit_choose_profession(unitst &unit, int32_t assignment_entity_id, bool controller_switch,
                            const std::vector<int16_t> &professions) {
    if (!unit_can_learn(unit)) {
        unit.flags1 |= flag1_cannot_learn;
        unit.profession = profession_standard_value;
        unit.profession2 = profession_standard_value;
        unit.training_level = training_level_tame;
        unit.set_counter(counter_cannot_learn, counter_cannot_learn_value);
        return;
    }
    if (!controller_switch && assignment_entity_id == -1)
        return;
    if (professions.empty())
        unit.profession = profession_wrestler;
    else
        unit.profession = professions[random_below(static_cast<uint32_t>(professions.size()))];
}

void worldst::place_site_inhabitants(world_sitest *site, const dungeon_flood_resultst &depth) {
    if (site == nullptr)
        return;
    int32_t rect[4];
    site_bounds_rect(rect, site, true);
    inhabitant_placerst placer{*site, depth_placerst{depth, site_areast{rect[0], rect[1], rect[2], rect[3]}}};

    auto &nemeses = nemesis.all;
    std::vector<placementst> placements;
    std::vector<nemesisst *> to_wake;
    // A figure listed twice (at the site and in an army, or a damaged list) is placed once.
    auto listed = [&](const nemesisst *n) {
        return std::any_of(placements.begin(), placements.end(), [n](const placementst &p) { return p.nemesis == n; }) ||
               std::find(to_wake.begin(), to_wake.end(), n) != to_wake.end();
    };

    // Residents.
    for (int32_t id : site->nemesis_ids) {
        nemesisst *nemesis = id == -1 ? nullptr : nemeses.find(id);
        if (nemesis == nullptr || nemesis->figure == nullptr || listed(nemesis))
            continue;
        if (is_candidate(*nemesis))
            placements.emplace_back(nemesis, false);
        else if (is_to_wake(*nemesis))
            to_wake.push_back(nemesis);
    }

    // Armies standing at the site, adventure mode only. Those whose troops all
    // came onto the map are dismissed after the placement.
    std::vector<armyst *> to_dismiss;
    if (game_mode == 1)
        for (size_t a = armies.size(); a-- > 0;) {
            armyst *army = armies[a].get();
            if (army == nullptr || flagarray_is_set(army->flags, army_flag_unplaceable_a) ||
                flagarray_is_set(army->flags, army_flag_unplaceable_b) || army->pos_x / 3 < site->x1 ||
                army->pos_x / 3 > site->x2 || army->pos_y / 3 < site->y1 || army->pos_y / 3 > site->y2)
                continue;
            army_controllerst *controller =
                army->controller != nullptr ? army->controller : army_controllers.find(army->controller_id);
            const bool controller_switch = controller_switch_of(controller);
            for (size_t m = army->members.size(); m-- > 0;) {
                if (!army->members[m])
                    continue;
                nemesisst *nemesis = nemeses.find(army->members[m]->nemesis_id);
                if (nemesis == nullptr || nemesis->figure == nullptr || listed(nemesis) || !is_candidate(*nemesis))
                    continue;
                placementst entry(nemesis, false);
                entry.army = army;
                entry.controller = controller;
                entry.controller_switch = controller_switch;
                entry.member = std::move(army->members[m]);
                army->members.erase(army->members.begin() + static_cast<std::ptrdiff_t>(m));
                placements.push_back(std::move(entry));
            }
            if (place_army_troops(army_at_sitest{*army, controller, controller_switch}, placer.depth))
                to_dismiss.push_back(army);
        }

    // Anonymous inhabitant groups: each person gets a figure now.
    const bool camp = site->type == world_site_type_camp;
    for (auto &group : site->inhabitant_groups) {
        if (!group)
            continue;
        entityst *entity = group->entity_id == -1 ? nullptr : entities.find(group->entity_id);
        std::vector<int16_t> professions;
        if (camp && entity != nullptr)
            entity_list_soldier_professions(*entity, professions);
        entity_populationst *population = entity_populations.find(group->entity_population_id);
        if (population != nullptr && !population->race_counts.empty())
            population->race_counts[0] -= group->count;
        entityst *civ = nullptr;
        if (entity != nullptr)
            civ = find_parent_civ(entity);
        else if (entityst *owner = entities.find(histfig_member_entity_id(*site)))
            civ = find_parent_civ(owner);
        if (civ != nullptr && population != nullptr)
            for (int32_t i = 0; i < group->count; ++i)
                if (nemesisst *nemesis = make_group_person(*group, *civ, camp, professions))
                    placements.emplace_back(nemesis, true);
        group->count = 0;
    }

    // Placement: later entries deeper.
    const auto count = static_cast<int64_t>(placements.size());
    for (int64_t n = 0; n < count; ++n) {
        placementst &entry = placements[static_cast<size_t>(n)];
        nemesisst &nemesis = *entry.nemesis;
        if (game_mode == 0)
            if (int32_t *timer = colony_unit_timer(nemesis.unit_id))
                *timer = draw_season_timer();
        if (!entry.is_new) {
            nemesis_ensure_unit_loaded(nemesis);
            if (nemesis.unit != nullptr)
                register_inventory_items(*nemesis.unit);
        }
        unitst *unit = nemesis.unit;
        if (unit == nullptr)
            continue;
        unit->flags1 |= unit_flag1_on_map;
        if (!entry.is_new) {
            unit->enter_active_list();
            unit->job = nullptr;
        }
        if (entry.controller != nullptr)
            unit->army_controller = entry.controller;
        if (entry.controller_switch)
            unit->profession = unit->get_soldier_profession();
        if (nemesis.leader_nemesis_id != -1)
            if (nemesisst *leader = nemeses.find(nemesis.leader_nemesis_id); leader && leader->unit)
                unit->relation_ids[link_slot_leader] = leader->unit->id;
        if (entry.army != nullptr)
            unit->set_pending_plan_from_army(*entry.army);
        if (entry.member) {
            unit->hunger = entry.member->counters[0];
            unit->thirst = entry.member->counters[1];
            unit->sleepiness = entry.member->counters[2];
            unit->fat_store = entry.member->counters[3];
            if (entry.member->blood_thirst > 0)
                unit->set_counter(counter_blood_thirst, entry.member->blood_thirst);
        }
        reset_timed_record(*unit, game_mode != 1);
        if (game_mode == 1)
            unit->flags1 |= flag1_arrived_in_adventure;

        const bool ghost = (unit->flags3 & unit_flag3_ghost) != 0;
        const bool alive = nemesis.figure != nullptr && nemesis.figure->death_year == -1;
        bool placed = false, caged = false;
        squarest square;
        if ((ghost && (unit->flags1 & unit_flag1_dead) == 0) || alive)
            placed = placer.place(nemesis, *unit, n, count, square, caged);
        if (placed)
            take_square(*unit, square);
        if (!ghost) {
            nemesis.equip_unit(unit->pos_x, unit->pos_y, unit->pos_z);
            unit_ready_or_stow_weapons(*unit);
            if (placed && !caged)
                mark_square(*unit);
        } else if (placed && !caged) {
            if (local_blockst *block = map_block_at_tile(unit->pos_x, unit->pos_y, unit->pos_z))
                block->occupancy[map_tile_index(unit->pos_x, unit->pos_y)] |= occupancy_lying;
        }
        unit->flags3 &= ~unit_flag3_visitor_record;
        unit->flags2 &= ~unit_flag2_speaking_resident;
        unit->flags2 |= flag2_site_loaded;
        unit->departure_countdown = -1;
        arm_from_ground(*unit, placer.depth.area);
        if (!ghost)
            unit->init_temperature();
        unit->extinguish_body_parts();
    }

    for (armyst *army : to_dismiss)
        army->destroy();

    // The dead who wait at the site: loaded and active, but not moved.
    for (nemesisst *nemesis : to_wake) {
        if (game_mode == 0)
            if (int32_t *timer = colony_unit_timer(nemesis->unit_id))
                *timer = draw_season_timer();
        nemesis_ensure_unit_loaded(*nemesis);
        unitst *unit = nemesis->unit;
        if (unit == nullptr)
            continue;
        unit->flags1 |= unit_flag1_on_map;
        unit->enter_active_list();
        unit->job = nullptr;
        reset_timed_record(*unit, true);
        unit->flags3 &= ~unit_flag3_visitor_record;
        unit->flags2 &= ~unit_flag2_speaking_resident;
        unit->flags2 |= flag2_site_loaded;
        unit->departure_countdown = -1;
    }

    // Animal populations, last entry first.
    for (size_t l = site->animal_populations.size(); l-- > 0;) {
        site_animal_populationst *entry = site->animal_populations[l].get();
        if (entry == nullptr)
            continue;
        population_recordst *record = nullptr;
        for (size_t r = population_records.size(); r-- > 0;) {
            population_recordst *candidate = population_records[r].get();
            if (candidate && candidate->population_key.site_id == site->id &&
                candidate->population_key.population_index == static_cast<int32_t>(l)) {
                record = candidate;
                break;
            }
        }
        if (record != nullptr) {
            if (entry->count != 0 && record->count != unbounded_count) {
                if (entry->count == unbounded_count) {
                    record->count = unbounded_count;
                    record->initial_count = unbounded_count;
                } else {
                    population_count_add(record->count, entry->count);
                    entry->count = 0;
                    population_count_add(record->initial_count, record->count);
                }
            }
        } else {
            auto made = std::make_unique<population_recordst>();
            made->type = entry->type;
            made->object_index = entry->race;
            made->population_key.region_x = static_cast<uint16_t>(site->pos_x);
            made->population_key.region_y = site->pos_y;
            made->population_key.feature_index = -1;
            made->population_key.layer_index = -1;
            made->population_key.site_id = site->id;
            made->population_key.population_index = static_cast<int32_t>(l);
            made->population_key.last = 0xffff;
            made->count = entry->count;
            made->initial_count = entry->count;
            if (entry->count != unbounded_count)
                entry->count = 0;
            made->flags = 0;
            made->values = entry->values;
            record = made.get();
            population_records.push_back(std::move(made));
        }
        // An unbounded population would ask for ten million animals; none are made from it.
        if (record->type != population_type_large_roaming || record->count <= 0 || record->count == unbounded_count)
            continue;
        const int64_t animals = record->count;
        interaction_instancest *instance = record->values[1] == -1 ? nullptr : interaction_instances.find(record->values[1]);
        while (record->count > 0) {
            const int64_t n = record->count - 1;
            --record->count;
            unitst *unit = unit_new();
            if (unit == nullptr) {
                ++record->count;
                break;
            }
            unit->aux8 = record->values[0];
            unit->set_race_caste(record->object_index, -1, 0);
            unit->create_mind();
            unit->population = record->population_key;
            unit->flags2 |= flag2_site_animal;
            if (instance != nullptr && record->values[2] != -1) {
                apply_interaction_effect(*unit, instance->interaction_id, record->values[2], instance);
                unit->recompute_syndrome_effects();
            }
            squarest square;
            if (!placer.depth.find(n, animals, underground_dweller(*unit), 0, square)) {
                // No room left at the site: the animal goes back to its population.
                unit_delete(unit);
                ++record->count;
                break;
            }
            unit->init_body_and_appearance();
            unit->init_mind();
            unit->enter_active_list();
            unit->job = nullptr;
            unit->init_temperature();
            unit->extinguish_body_parts();
            unit->flags2 |= flag2_site_loaded;
            unit->departure_countdown = -1;
            take_square(*unit, square);
            unit->recompute_syndrome_effects();
            mark_square(*unit);
        }
    }
}
