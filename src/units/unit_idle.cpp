#include "units/unit_idle.h"

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "buildings/building_lookups.h"
#include "buildings/room.h"
#include "core/random.h"
#include "map/map_block.h"
#include "map/map_burrows.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

std::vector<int32_t> colony_alert_burrows;
void (*unit_choose_other_idle_goal_hook)(unitst &unit) = nullptr;

namespace {

constexpr uint32_t idle_flag1_no_decision = 0x40;
constexpr uint32_t idle_flag3_visitor = 0x80000000u;
constexpr uint32_t idle_designation_inside = 0x8000;
constexpr int16_t idle_profession_soldier_first = 75;
constexpr int16_t idle_profession_soldier_last = 97;
constexpr int16_t idle_profession_child = 103;
constexpr int16_t idle_profession_baby = 104;
constexpr int32_t idle_ref_zone_assigned = 31;
constexpr int32_t idle_location_stage_pause = 1200;
constexpr int32_t idle_random_tile_tries = 100;
constexpr int32_t idle_need_unmet = -1000;

bool idle_colony_mode() {
    return game_mode == 0;
}

// Stand-in: the personality's unmet-need flag; here any need at -1000 or below.
bool idle_has_unmet_need(const unitst &unit) {
    if (unit.current_mind == nullptr)
        return false;
    for (const auto &need : unit.current_mind->personality.needs)
        if (need && need->value <= idle_need_unmet)
            return true;
    return false;
}

bool idle_passes_burrows(const buildingst &b, const std::vector<int32_t> *filter) {
    if (filter == nullptr || filter->empty())
        return true;
    const local_blockst *block = get_map_block(static_cast<int16_t>(b.centre_x), static_cast<int16_t>(b.centre_y),
                                               static_cast<int16_t>(b.z));
    return block != nullptr && map_block_tile_in_burrows(*block, *filter, static_cast<int16_t>(b.centre_x & 15),
                                                         static_cast<int16_t>(b.centre_y & 15));
}

bool idle_complete(const buildingst &b) {
    return !b.is_disabled() && b.get_build_stage() >= b.get_max_build_stage();
}

// Stand-in: admission to a site location joins with the site records; a
// building or zone that serves no location needs none, and one that serves a
// location admits nobody until then.
bool idle_location_admits(const buildingst &b) {
    return b.location_id == -1;
}

const std::vector<buildingst *> &idle_list(int32_t list) {
    return world.buildings->lists[static_cast<size_t>(list)];
}

bool idle_zone_type_in(int32_t type, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    for (const auto &[lo, hi] : ranges)
        if (type >= lo && type <= hi)
            return true;
    return false;
}

void idle_set_station(unitst &unit, int16_t x, int16_t y, int16_t z, int32_t mode, int16_t kind) {
    unit.set_station(x, y, z, static_cast<int16_t>(mode), kind);
}

void idle_station_here(unitst &unit) {
    idle_set_station(unit, unit.pos_x, unit.pos_y, unit.pos_z, 3, -1);
}

// No usable tile: a colony citizen tries its other idle choice, anyone else stays.
void idle_no_tile(unitst &unit) {
    if (idle_colony_mode() && unit.is_citizen()) {
        if (unit_choose_other_idle_goal_hook)
            unit_choose_other_idle_goal_hook(unit);
        return;
    }
    idle_station_here(unit);
}

void idle_place_at_wagon(unitst &unit, int32_t station_mode) {
    struct tilest {
        int16_t x, y, z;
    };
    std::vector<tilest> kept;
    const auto &wagons = idle_list(building_list::wagons);
    for (size_t i = wagons.size(); i-- > 0;) {
        const buildingst *wagon = wagons[i];
        if (wagon == nullptr || wagon->is_disabled())
            continue;
        for (int32_t attempt = 0; attempt < 5; ++attempt) {
            const int32_t spread = attempt == 0 ? 3 : 7;
            const int32_t dx = static_cast<int32_t>(random_below(static_cast<uint32_t>(spread))) - spread / 2;
            const int32_t dy = static_cast<int32_t>(random_below(static_cast<uint32_t>(spread))) - spread / 2;
            const int16_t x = static_cast<int16_t>(wagon->centre_x + dx), y = static_cast<int16_t>(wagon->centre_y + dy);
            const int16_t z = static_cast<int16_t>(wagon->z);
            if (unit.can_reach_square(x, y, z, 1) && unit.can_enter_square(x, y, z, 0))
                kept.push_back({x, y, z});
        }
    }
    if (kept.empty()) {
        idle_no_tile(unit);
        return;
    }
    const tilest t = kept[random_below(static_cast<uint32_t>(kept.size()))];
    idle_set_station(unit, t.x, t.y, t.z, station_mode, idle_station_wagon);
}

void idle_place_at_random_tile(unitst &unit) {
    const int32_t *size = loaded_map.map_size;
    const bool inside_now = (static_cast<uint32_t>(get_tile_designation(unit.pos_x, unit.pos_y, unit.pos_z)) &
                             idle_designation_inside) != 0;
    for (int32_t attempt = 0; attempt < idle_random_tile_tries && size[0] > 0 && size[1] > 0 && size[2] > 0;
         ++attempt) {
        const int16_t x = static_cast<int16_t>(random_below(static_cast<uint32_t>(size[0])));
        const int16_t y = static_cast<int16_t>(random_below(static_cast<uint32_t>(size[1])));
        const int16_t z = static_cast<int16_t>(random_below(static_cast<uint32_t>(size[2])));
        idle_set_station(unit, x, y, z, 3, idle_station_random_tile);
        if (!unit.can_enter_square(x, y, z, 0) || !unit.can_reach_square(x, y, z, 1))
            continue;
        const bool inside_there =
            (static_cast<uint32_t>(get_tile_designation(x, y, z)) & idle_designation_inside) != 0;
        if (inside_now && !inside_there && random_below(1000) != 0)
            continue;
        // Stand-in: code 8 also needs a tile of an indexed material once the map gives tile materials.
        return;
    }
    idle_station_here(unit);
}

void idle_place_in_building(unitst &unit, const buildingst &place, int32_t station_mode) {
    struct tilest {
        int16_t x, y, z;
    };
    std::vector<tilest> tiles;
    const int16_t z = static_cast<int16_t>(place.z);
    for (int32_t y = place.room_y; y < place.room_y + place.room_height; ++y)
        for (int32_t x = place.room_x; x < place.room_x + place.room_width; ++x) {
            if (building_extents_at(&place, x, y, place.z) == 0)
                continue;
            const int16_t tx = static_cast<int16_t>(x), ty = static_cast<int16_t>(y);
            // Stand-in: the weather test (seasonal temperature against the
            // caste's tolerance) passes every tile until the world gives temperatures.
            if (unit.can_reach_square(tx, ty, z, 1) && unit.can_enter_square(tx, ty, z, 0))
                tiles.push_back({tx, ty, z});
        }
    if (tiles.empty()) {
        idle_no_tile(unit);
        return;
    }
    const tilest t = tiles[random_below(static_cast<uint32_t>(tiles.size()))];
    idle_set_station(unit, t.x, t.y, t.z, station_mode, idle_station_building);
}

void idle_location_stage(unitst &unit, idle_candidatesst &out) {
    if (!idle_colony_mode() || unit.find_counter(idle_counter_location_stage) != nullptr)
        return;
    if (!(unit.flags3 & idle_flag3_visitor) && !idle_has_unmet_need(unit))
        return;
    bool prayer = false, tavern = false, library = false;
    if (unit.profession != idle_profession_child && unit.profession != idle_profession_baby &&
        unit.current_mind != nullptr)
        for (const auto &need : unit.current_mind->personality.needs) {
            if (!need || need->value > idle_need_unmet)
                continue;
            prayer = prayer || need->type == 2;
            tavern = tavern || need->type == 0 || need->type == 4 || need->type == 5 || need->type == 29;
            library = library || need->type == 6 || need->type == 28;
        }
    const size_t before = out.codes.size();
    if (prayer || tavern || library)
        for (buildingst *b : idle_list(building_list::located_buildings)) {
            if (b == nullptr || b->location_id == -1 || b->room_extents.empty() || b->get_type() == building_type::bed)
                continue;
            // Stand-in: temples, taverns and libraries are told apart by the
            // site's location records; none admits until they come.
            if (!idle_location_admits(*b))
                continue;
        }
    if (out.codes.size() == before)
        unit.set_counter(idle_counter_location_stage, idle_location_stage_pause);
}

} // namespace

const std::vector<int32_t> *unit_idle_burrow_filter(const unitst &unit) {
    if (unit.profession >= idle_profession_soldier_first && unit.profession <= idle_profession_soldier_last)
        return nullptr;
    if (!idle_colony_mode())
        return &unit.burrows;
    if (!unit.is_citizen())
        return nullptr;
    return colony_alert_burrows.empty() ? &unit.burrows : &colony_alert_burrows;
}

bool unit_gather_idle_candidates(unitst &unit, idle_candidatesst &out) {
    out = {};
    // Stand-in: a meeting in its second state also holds the unit once the meeting records are linked.
    if (unit.flags1 & idle_flag1_no_decision)
        return false;
    const std::vector<int32_t> *filter = unit_idle_burrow_filter(unit);
    idle_location_stage(unit, out);
    // Stand-in: occupations add their buildings once the occupation records give their sites.
    if (out.codes.empty())
        for (buildingst *b : unit.owned_buildings) {
            if (b == nullptr || !idle_passes_burrows(*b, filter))
                continue;
            switch (b->get_type()) {
            case building_type::bed: out.add(b, idle_option_bed); break;
            case building_type::statue:
            case building_type::slab: out.add(b, idle_option_statue); break;
            case building_type::cage:
            case building_type::chain: out.add(b, idle_option_chain_cage); break;
            default: break;
            }
        }
    auto common = [&](const buildingst &b) {
        return idle_complete(b) && b.is_room && b.owner == nullptr && idle_passes_burrows(b, filter);
    };
    if (idle_colony_mode()) {
        for (buildingst *b : idle_list(building_list::tables)) {
            const auto *table = dynamic_cast<const building_tablest *>(b);
            if (table != nullptr && (table->specific_flags & 1) && common(*b) && idle_location_admits(*b))
                out.add(b, idle_option_common_place);
        }
        for (buildingst *b : idle_list(building_list::wells))
            if (b != nullptr && common(*b))
                out.add(b, idle_option_common_place);
        for (buildingst *b : idle_list(building_list::all_zones)) {
            const auto *zone = dynamic_cast<const building_civzonest *>(b);
            if (zone != nullptr && (zone->zone_flags & 0x48) == 0x48 && idle_location_admits(*b) &&
                zone_any_reachable(*b, unit))
                out.add(b, idle_option_common_place);
        }
        for (int32_t list : {building_list::statues, building_list::slabs})
            for (buildingst *b : idle_list(list))
                if (b != nullptr && common(*b))
                    out.add(b, idle_option_statue);
        for (int32_t list : {building_list::chains, building_list::cages})
            for (buildingst *b : idle_list(list))
                if (b != nullptr && !is_marked_room(*b) && common(*b))
                    out.add(b, idle_option_chain_cage);
    } else if (game_mode == 1) {
        std::vector<buildingst *> assigned;
        for (const auto &ref : unit.general_refs)
            if (ref && ref->get_type() == idle_ref_zone_assigned)
                if (buildingst *b = ref->get_building(); b != nullptr && b->get_type() == building_type::civzone)
                    assigned.push_back(b);
        auto zone_type = [](const buildingst *b) { return static_cast<const building_civzonest *>(b)->zone_type; };
        for (buildingst *b : assigned)
            if (idle_zone_type_in(zone_type(b), {{1, 3}, {7, 8}, {10, 12}, {15, 19}, {23, 29}}))
                out.add(b, idle_option_zone);
        if (out.codes.empty())
            for (buildingst *b : assigned)
                if (idle_zone_type_in(zone_type(b), {{0, 0}, {20, 21}}))
                    out.add(b, idle_option_zone);
        if (out.codes.empty())
            for (buildingst *b : idle_list(building_list::all_zones))
                if (b != nullptr && b->get_type() == building_type::civzone &&
                    idle_zone_type_in(zone_type(b), {{1, 3}, {7, 8}, {15, 19}, {23, 23}, {28, 28}, {46, 46}}))
                    out.add(b, idle_option_zone);
    }
    if (out.codes.empty())
        out.add(nullptr, idle_colony_mode() ? idle_option_wagon : idle_option_random_tile);
    return true;
}

int32_t unit_choose_idle_destination(unitst &unit, void *) {
    idle_candidatesst candidates;
    if (!unit_gather_idle_candidates(unit, candidates))
        return 0;
    const int32_t station_mode = game_mode == 1 ? 0 : 1;
    const size_t pick = random_below(static_cast<uint32_t>(candidates.codes.size()));
    const int16_t code = candidates.codes[pick];
    unit.idle_option = code;
    switch (code) {
    case idle_option_wagon:
        idle_place_at_wagon(unit, station_mode);
        break;
    case idle_option_random_tile:
    case idle_option_material_tile:
        idle_place_at_random_tile(unit);
        break;
    default: {
        // One place of the picked kind, uniformly.
        std::vector<buildingst *> same;
        for (size_t i = 0; i < candidates.codes.size(); ++i)
            if (candidates.codes[i] == code && candidates.places[i] != nullptr)
                same.push_back(candidates.places[i]);
        if (same.empty()) {
            idle_no_tile(unit);
            break;
        }
        idle_place_in_building(unit, *same[random_below(static_cast<uint32_t>(same.size()))], station_mode);
        break;
    }
    }
    return 0;
}
