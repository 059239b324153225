#include "buildings/build_req.h"

#include <algorithm>

#include "buildings/building.h"
#include "buildings/building_def.h"
#include "buildings/building_handler.h"
#include "buildings/building_traits.h"
#include "buildings/buildings_fwd.h"
#include "buildings/machine_handler.h"
#include "core/building_placement.h"
#include "items/item.h"
#include "items/item_containment.h"
#include "map/map_connectivity.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "world/world.h"

buildreqst *buildreq = nullptr;
colony_placement_statest colony_placement_state;

namespace {

namespace bt = building_type;

// Condition sets of the requirement table.
constexpr int32_t build_req_a = build_req_flag::can_use_artifact;
constexpr int32_t build_req_bna =
    build_req_flag::buildmat | build_req_flag::worthless_stone_only | build_req_flag::can_use_artifact;

constexpr int16_t build_req_item_bar = 0, build_req_item_smallgem = 1, build_req_item_blocks = 2,
                  build_req_item_wood = 5, build_req_item_door = 6, build_req_item_floodgate = 7,
                  build_req_item_bed = 8, build_req_item_chair = 9, build_req_item_chain = 10,
                  build_req_item_window = 15, build_req_item_cage = 16, build_req_item_barrel = 17,
                  build_req_item_bucket = 18, build_req_item_animaltrap = 19, build_req_item_table = 20,
                  build_req_item_coffin = 21, build_req_item_statue = 22, build_req_item_box = 30,
                  build_req_item_armorstand = 32, build_req_item_weaponrack = 33, build_req_item_cabinet = 34,
                  build_req_item_anvil = 44, build_req_item_catapultparts = 62, build_req_item_ballistaparts = 63,
                  build_req_item_trapparts = 66, build_req_item_trapcomp = 67, build_req_item_pipe = 76,
                  build_req_item_hatch = 77, build_req_item_grate = 78, build_req_item_quern = 79,
                  build_req_item_millstone = 80, build_req_item_traction = 83, build_req_item_tool = 85,
                  build_req_item_slab = 86;

build_requirementst &build_req_add(buildreqst &r, int16_t item_type, int16_t quantity, int32_t flags2,
                                   int32_t flags1 = 0, int32_t list = build_req_list::by_item_type) {
    auto req = std::make_unique<build_requirementst>();
    req->item.item_type = item_type;
    req->item.flags1 = flags1;
    req->item.flags2 = flags2;
    req->quantity = quantity;
    req->search_list = item_type == -1 && list == build_req_list::by_item_type ? build_req_list::in_play : list;
    r.requirements.push_back(std::move(req));
    return *r.requirements.back();
}

void build_req_add_custom(buildreqst &r) {
    const building_defst *def = building_def_for(r.building_type, r.building_subtype, r.custom_id);
    if (!def)
        return;
    for (const auto &bi : def->build_items) {
        auto req = std::make_unique<build_requirementst>();
        req->item.item_type = bi->item_type;
        req->item.item_subtype = bi->item_subtype;
        req->item.mat_type = bi->mat_type;
        req->item.mat_index = bi->mat_index;
        req->item.flags1 = static_cast<int32_t>(bi->flags1);
        req->item.flags2 = static_cast<int32_t>(bi->flags2);
        req->item.reaction_class = bi->reaction_class;
        req->item.has_material_reaction_product = bi->reaction_product;
        req->item.metal_ore = bi->metal_ore;
        req->item.min_dimension = bi->min_dimension;
        req->quantity = static_cast<int16_t>(std::clamp(bi->quantity, 0, static_cast<int32_t>(INT16_MAX)));
        req->search_list = build_req_list::in_play;
        r.requirements.push_back(std::move(req));
    }
}

void build_req_fill_list(buildreqst &r) {
    const int32_t t = r.building_type;
    const int16_t s = r.building_subtype;
    using namespace build_req_flag;
    switch (t) {
    case bt::chair:
        build_req_add(r, build_req_item_chair, 1, build_req_a);
        return;
    case bt::bed:
        build_req_add(r, build_req_item_bed, 1, build_req_a);
        return;
    case bt::table:
        build_req_add(r, build_req_item_table, 1, build_req_a);
        return;
    case bt::coffin:
        build_req_add(r, build_req_item_coffin, 1, build_req_a);
        return;
    case bt::door:
        build_req_add(r, build_req_item_door, 1, build_req_a);
        return;
    case bt::floodgate:
        build_req_add(r, build_req_item_floodgate, 1, build_req_a);
        return;
    case bt::box:
        build_req_add(r, build_req_item_box, 1, build_req_a, empty);
        return;
    case bt::weapon_rack:
        build_req_add(r, build_req_item_weaponrack, 1, build_req_a);
        return;
    case bt::armor_stand:
        build_req_add(r, build_req_item_armorstand, 1, build_req_a);
        return;
    case bt::cabinet:
        build_req_add(r, build_req_item_cabinet, 1, build_req_a);
        return;
    case bt::statue:
        build_req_add(r, build_req_item_statue, 1, build_req_a);
        return;
    case bt::window_glass:
        build_req_add(r, build_req_item_window, 1, build_req_a);
        return;
    case bt::window_gem:
        build_req_add(r, build_req_item_smallgem, 3, build_req_a);
        return;
    case bt::furnace:
        if (s == furnace_type_custom)
            build_req_add_custom(r);
        else if (s >= 4 && s <= 6)
            build_req_add(r, -1, 1, build_req_bna | magma_build_safe);
        else
            build_req_add(r, -1, 1, build_req_bna | fire_build_safe);
        return;
    case bt::trade_depot:
    case bt::shop:
        build_req_add(r, -1, 3, build_req_bna);
        return;
    case bt::workshop:
        switch (s) {
        case 5: // metalsmith's forge
            build_req_add(r, build_req_item_anvil, 1, build_req_a | fire_build_safe);
            build_req_add(r, -1, 1, build_req_bna | fire_build_safe);
            return;
        case 6: // magma forge
            build_req_add(r, build_req_item_anvil, 1, build_req_a | magma_build_safe);
            build_req_add(r, -1, 1, build_req_bna | magma_build_safe);
            return;
        case 9: // siege workshop
            build_req_add(r, -1, 3, build_req_bna);
            return;
        case 17: // quern
            build_req_add(r, build_req_item_quern, 1, build_req_a);
            return;
        case 20: // ashery
            build_req_add(r, build_req_item_blocks, 1, build_req_a);
            build_req_add(r, build_req_item_barrel, 1, build_req_a, empty);
            build_req_add(r, build_req_item_bucket, 1, build_req_a | not_contain_barrel_item);
            return;
        case 21: // dyer's shop
            build_req_add(r, build_req_item_barrel, 1, build_req_a, empty);
            build_req_add(r, build_req_item_bucket, 1, build_req_a | not_contain_barrel_item);
            return;
        case 22: // millstone
            build_req_add(r, build_req_item_millstone, 1, build_req_a);
            build_req_add(r, build_req_item_trapparts, 1, build_req_a);
            return;
        case workshop_type_custom:
            build_req_add_custom(r);
            return;
        default:
            build_req_add(r, -1, 1, build_req_bna);
            return;
        }
    case bt::well:
        build_req_add(r, build_req_item_blocks, 1, build_req_a);
        build_req_add(r, build_req_item_bucket, 1, build_req_a | not_contain_barrel_item);
        build_req_add(r, build_req_item_chain, 1, build_req_a);
        build_req_add(r, build_req_item_trapparts, 1, build_req_a);
        return;
    case bt::bridge:
    case bt::road_paved:
    case bt::support:
    case bt::archery_target:
    case bt::construction:
        build_req_add(r, -1, 1, build_req_bna);
        return;
    case bt::siege_engine:
        if (s == 0)
            build_req_add(r, build_req_item_catapultparts, 3, build_req_a);
        else if (s == 1)
            build_req_add(r, build_req_item_ballistaparts, 3, build_req_a);
        return;
    case bt::trap:
        if (s >= 0 && s <= 3) {
            build_req_add(r, build_req_item_trapparts, 1, build_req_a);
        } else if (s == 4) {
            build_req_add(r, build_req_item_trapparts, 1, build_req_a);
            build_req_add(r, -1, 1, build_req_a, 0, build_req_list::weapons_and_trap_components).upper_count = 10;
        } else if (s == 5) {
            build_req_add(r, -1, 1, build_req_bna);
        }
        return;
    case bt::animal_trap:
        build_req_add(r, build_req_item_animaltrap, 1, build_req_a, empty);
        return;
    case bt::chain:
        build_req_add(r, build_req_item_chain, 1, build_req_a);
        return;
    case bt::cage:
        build_req_add(r, build_req_item_cage, 1, build_req_a);
        return;
    case bt::weapon:
        build_req_add(r, -1, 1, build_req_a, 0, build_req_list::upright_weapons).upper_count = 10;
        return;
    case bt::screw_pump:
        build_req_add(r, build_req_item_blocks, 1, build_req_a);
        build_req_add(r, build_req_item_trapcomp, 1, build_req_a | screw, 0,
                      build_req_list::weapons_and_trap_components);
        build_req_add(r, build_req_item_pipe, 1, build_req_a);
        return;
    case bt::hatch:
        build_req_add(r, build_req_item_hatch, 1, build_req_a);
        return;
    case bt::grate_wall:
    case bt::grate_floor:
        build_req_add(r, build_req_item_grate, 1, build_req_a);
        return;
    case bt::bars_vertical:
    case bt::bars_floor:
        build_req_add(r, build_req_item_bar, 1, build_req_a);
        return;
    case bt::gear_assembly:
        build_req_add(r, build_req_item_trapparts, 1, build_req_a);
        return;
    case bt::axle_horizontal:
    case bt::axle_vertical:
        build_req_add(r, build_req_item_wood, 1, build_req_a);
        return;
    case bt::water_wheel:
        build_req_add(r, build_req_item_wood, 3, build_req_a);
        return;
    case bt::windmill:
        build_req_add(r, build_req_item_wood, 4, build_req_a);
        return;
    case bt::traction_bench:
        build_req_add(r, build_req_item_traction, 1, build_req_a);
        return;
    case bt::slab:
        build_req_add(r, build_req_item_slab, 1, build_req_a);
        return;
    case bt::nest_box:
    case bt::hive:
    case bt::bookcase:
        build_req_add(r, build_req_item_tool, 1, build_req_a).item.has_tool_use =
            t == bt::nest_box ? 13 : (t == bt::hive ? 12 : 21);
        return;
    case bt::rollers:
        build_req_add(r, build_req_item_trapparts, 1, build_req_a);
        build_req_add(r, build_req_item_chain, 1, build_req_a);
        return;
    case bt::instrument:
        build_req_add(r, -1, 1, build_req_a, 0, build_req_list::instruments);
        return;
    default:
        return;
    }
}

struct build_req_boxst {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, z = 0;
    int32_t width() const { return x2 - x1 + 1; }
    int32_t height() const { return y2 - y1 + 1; }
};

build_req_boxst build_req_footprint(const buildreqst &r) {
    int16_t west = 0, north = 0, east = 0, south = 0;
    building_footprint(static_cast<int16_t>(r.building_type), r.building_subtype, r.custom_id, west, north, east,
                       south);
    const colony_placement_statest &c = colony_placement_state;
    build_req_boxst b;
    b.x1 = c.cursor_x - west;
    b.x2 = c.cursor_x + east;
    b.y1 = c.cursor_y - north;
    b.y2 = c.cursor_y + south;
    b.z = c.cursor_z;
    // The grid holds 31 x 31 tiles: a larger footprint is cut to it.
    b.x2 = std::min(b.x2, b.x1 + build_req_grid_side - 1);
    b.y2 = std::min(b.y2, b.y1 + build_req_grid_side - 1);
    return b;
}

int16_t build_req_i16(int32_t v) {
    return static_cast<int16_t>(std::clamp(v, static_cast<int32_t>(INT16_MIN), static_cast<int32_t>(INT16_MAX)));
}

int32_t build_req_check(const build_req_boxst &b, int32_t x, int32_t y, int32_t mode) {
    return building_placement_check(build_req_i16(x), build_req_i16(y), build_req_i16(b.z), true, mode, true, false);
}

bool build_req_is_road(int32_t t) {
    return t == bt::road_dirt || t == bt::road_paved;
}

bool build_req_is_magma_building(const buildreqst &r) {
    if (r.building_type == bt::workshop) {
        if (r.building_subtype == 6)
            return true;
        if (r.building_subtype == workshop_type_custom) {
            const building_defst *def = building_def_for(r.building_type, r.building_subtype, r.custom_id);
            return def && def->needs_magma;
        }
        return false;
    }
    if (r.building_type == bt::furnace) {
        if (r.building_subtype >= 4 && r.building_subtype <= 6)
            return true;
        if (r.building_subtype == furnace_type_custom) {
            const building_defst *def = building_def_for(r.building_type, r.building_subtype, r.custom_id);
            return def && def->needs_magma;
        }
    }
    return false;
}

// The passing test of an irregular footprint's tile: 0 passes.
int32_t build_req_irregular_test(int32_t type, int32_t x, int32_t y, int32_t z) {
    if (build_req_is_road(type))
        return check_road_tile(build_req_i16(x), build_req_i16(y), build_req_i16(z), type == bt::road_dirt);
    if (type == bt::farm_plot)
        return farm_tile_problem(build_req_i16(x), build_req_i16(y), build_req_i16(z));
    return 0;
}

void build_req_add_area(std::vector<int32_t> &areas, int32_t x, int32_t y, int32_t z) {
    const int32_t a = get_tile_walkable_group(build_req_i16(x), build_req_i16(y), build_req_i16(z));
    if (a != 0 && std::find(areas.begin(), areas.end(), a) == areas.end())
        areas.push_back(a);
}

bool build_req_ring_type(const buildreqst &r) {
    switch (r.building_type) {
    case bt::bridge:
    case bt::animal_trap:
    case bt::floodgate:
    case bt::construction:
    case bt::well:
    case bt::hatch:
    case bt::bars_floor:
    case bt::grate_floor:
    case bt::statue:
    case bt::water_wheel:
    case bt::windmill:
    case bt::bars_vertical:
    case bt::gear_assembly:
    case bt::rollers:
    case bt::axle_horizontal:
    case bt::axle_vertical:
    case bt::grate_wall:
        return true;
    case bt::workshop:
        return r.building_subtype == 22;
    default:
        return false;
    }
}

} // namespace

void buildreqst::reset(int32_t type, int16_t subtype, int32_t custom) {
    choice_cursor = 0;
    reasons.clear();
    warnings.clear();
    building_type = type;
    building_subtype = subtype;
    custom_id = custom;
    current_requirement = 0;
    choice_requirement = -1;
    min_weight_races.clear();
    max_weight_races.clear();
    state = 1;
    display_toggle = 1;
    creature_weight_min = 5000;
    creature_weight_max = 200000;
    water_min = 1, water_max = 7, magma_min = 1, magma_max = 7;
    track_weight_min = 1;
    track_weight_max = 2000;
    trigger_flags = 16;
    friction = 50000;
    dump_flags = 0;
    dump_x = dump_y = 0;
    roller_speed = 50000;
}

void buildreqst::clear_requirements() {
    while (!requirements.empty())
        requirements.pop_back();
}

void buildreqst::release() {
    clear_requirements();
    choices.clear();
    reasons.clear();
    warnings.clear();
    min_weight_races.clear();
    max_weight_races.clear();
}

void build_req_start_up() {
    if (!buildreq)
        buildreq = new buildreqst;
}

void build_req_shut_down() {
    if (!buildreq)
        return;
    buildreq->release();
    delete buildreq;
    buildreq = nullptr;
}

void choose_building_type(int32_t type, int16_t subtype, int32_t custom_id) {
    build_req_start_up();
    buildreq->reset(type, subtype, custom_id);
    build_requirements_list();
}

void buildreqst::get_centre_tile(int32_t &x, int32_t &y) const {
    const build_req_boxst b = build_req_footprint(*this);
    x = (b.x1 + b.x2) >> 1;
    y = (b.y1 + b.y2) >> 1;
    if (const building_defst *def = building_def_for(building_type, building_subtype, custom_id)) {
        x = b.x1 + def->workloc_x;
        y = b.y1 + def->workloc_y;
        return;
    }
    if (building_type == bt::screw_pump) {
        switch (colony_placement_state.direction) {
        case 0:
        case 3:
            x = b.x1, y = b.y1;
            break;
        case 1:
            x = b.x1 + 1, y = b.y1;
            break;
        case 2:
            x = b.x1, y = b.y1 + 1;
            break;
        default:
            break;
        }
    }
}

void build_requirements_list() {
    build_req_start_up();
    buildreqst &r = *buildreq;
    r.clear_requirements();
    build_req_fill_list(r);

    for (auto &req : r.requirements) {
        req->candidates.clear();
        job_item_search_collect(req->item, req->search_list, req->candidates);
        if (static_cast<int32_t>(req->candidates.size()) < req->quantity) {
            std::string text;
            job_item_condition_text(req->item, text, req->quantity);
            r.reasons.push_back("Needs " + text);
            r.state = 0;
        }
    }

    placement_in_progress.width = 1;
    placement_in_progress.height = 1;
    switch (r.building_type) {
    case bt::rollers:
    case bt::axle_horizontal:
        colony_placement_state.direction = 0;
        break;
    case bt::bridge:
        colony_placement_state.direction = -1;
        break;
    case bt::screw_pump:
        colony_placement_state.direction = 0;
        placement_in_progress.height = 2;
        break;
    case bt::water_wheel:
        colony_placement_state.direction = 1;
        placement_in_progress.height = 3;
        break;
    default:
        break;
    }

    if (r.state != 1)
        return;
    for (auto &req : r.requirements) {
        const size_t n = req->candidates.size();
        req->candidate_scratch.assign(n, 0);
        req->candidate_areas.assign(n, 0);
        req->candidate_marks.assign(n, 0);
        for (size_t i = n; i-- > 0;) {
            int16_t x = 0, y = 0, z = 0;
            item_get_position(*req->candidates[i], x, y, z);
            req->candidate_areas[i] = z == -30000 ? 0 : get_tile_walkable_group(x, y, z);
        }
    }
    r.check_placement();
}

void buildreqst::check_placement() {
    reasons.clear();
    warnings.clear();
    placement_in_progress.type = static_cast<int16_t>(building_type);
    placement_in_progress.subtype = building_subtype;
    placement_in_progress.custom_id = custom_id;
    const build_req_boxst b = build_req_footprint(*this);
    const int32_t t = building_type;
    const int16_t s = building_subtype;
    const bool irregular = build_req_is_road(t) || t == bt::farm_plot || t == bt::civzone;
    const int32_t trigger_count = ((trigger_flags & 1) != 0) + ((trigger_flags & 2) != 0) +
                                  ((trigger_flags & 4) != 0) + ((trigger_flags & 32) != 0);

    // 2. The amount of material the size asks for.
    if (!requirements.empty()) {
        int16_t &q = requirements[0]->quantity;
        const int32_t area = b.width() * b.height();
        if (t == bt::bridge || build_req_is_road(t) || t == bt::axle_horizontal || t == bt::rollers)
            q = build_req_i16(area / 4 + 1);
        else if (t == bt::construction)
            q = build_req_i16(area);
        else if (t == bt::trap && s == 1)
            q = static_cast<int16_t>(std::max(trigger_count, 1));
    }

    // 3. Irregular footprints keep only their passing tiles, which must hang together.
    bool no_tile_passes = true;
    if (irregular) {
        for (int32_t x = b.x1; x <= b.x2; ++x)
            for (int32_t y = b.y1; y <= b.y2; ++y)
                if (t != bt::civzone && build_req_irregular_test(t, x, y, b.z) == 0)
                    no_tile_passes = false;
        if (!no_tile_passes && placement_tiles_disconnected())
            reasons.emplace_back("Disconnected");
    }

    // 4.
    if (t == bt::trap && s == 1 && trigger_count == 0)
        reasons.emplace_back("Need trigger type");

    // 5. Machine connection.
    bool machine_component = false, near_machine = false;
    {
        machine_point_list points;
        building_handlerst::collect_machine_points(points, t, s, b.x1, b.y1, b.x2, b.y2, b.z,
                                                   colony_placement_state.direction > 0 ? 1 : 0);
        machine_component = points.size() != 0;
        if (machine_component && world.buildings) {
            const auto &parts = world.buildings->lists[building_list::machine_parts];
            for (size_t i = parts.size(); i-- > 0 && !near_machine;)
                near_machine = parts[i] != nullptr && parts[i]->connects_to_machine(points);
        }
    }

    // 6-7. The grid.
    for (int32_t x = b.x1; x <= b.x2; ++x)
        for (int32_t y = b.y1; y <= b.y2; ++y)
            tile_codes[static_cast<size_t>((x - b.x1) * build_req_grid_side + (y - b.y1))] = 0;

    const bool magma_building = build_req_is_magma_building(*this);
    bool farm_has_soil = false;
    const bool ring_passable_cached = (t == bt::construction || t == bt::well || t == bt::animal_trap ||
                                       t == bt::bridge) &&
                                      footprint_ring_passable(b.x1, b.x2, b.y1, b.y2, b.z);
    for (int32_t x = b.x1; x <= b.x2; ++x) {
        for (int32_t y = b.y1; y <= b.y2; ++y) {
            const int32_t dx = x - b.x1, dy = y - b.y1;
            int32_t &code = tile_codes[static_cast<size_t>(dx * build_req_grid_side + dy)];
            const bool last_tile = x == b.x2 && y == b.y2;
            [&] {
                const int32_t base = build_req_check(b, x, y, 0);
                int32_t mode_code = 6, last_mode = 0;
                bool mode_tried = false;
                const bool hidden = (static_cast<uint32_t>(get_tile_designation(
                                         build_req_i16(x), build_req_i16(y), build_req_i16(b.z))) &
                                     0x200u) != 0;
                if (hidden && !irregular) {
                    code = 7;
                    return;
                }
                if (build_req_is_road(t) || t == bt::farm_plot) {
                    const int32_t r = build_req_irregular_test(t, x, y, b.z);
                    if (r != 0) {
                        code = no_tile_passes ? r : build_req_code_left_out;
                        return;
                    }
                }
                bool perimeter_allowed = true;
                if (near_machine) {
                    mode_code = build_req_check(b, x, y, 5);
                    mode_tried = true;
                    last_mode = 5;
                }
                if (t == bt::bridge || t == bt::animal_trap || t == bt::construction || t == bt::well ||
                    t == bt::grate_floor || t == bt::bars_floor || t == bt::hatch) {
                    const int32_t c = build_req_check(b, x, y, 1);
                    last_mode = 1;
                    if (!mode_tried || mode_code == 0) {
                        mode_code = c;
                        mode_tried = true;
                    }
                }
                if (magma_building && !(dx == 1 && dy == 1)) {
                    const int32_t c = build_req_check(b, x, y, 2);
                    last_mode = 2;
                    if (!mode_tried || mode_code == 0) {
                        mode_code = c;
                        mode_tried = true;
                    }
                }
                int32_t m = mode_code;
                if (t == bt::construction) {
                    if (mode_code == 0 && ring_passable_cached) {
                        m = 0;
                    } else if (s == 0 || s == 1) {
                        m = mode_code;
                    } else {
                        const int32_t stair_mode = (s == 3 || s == 5) ? 4 : 3;
                        const int32_t c = build_req_check(b, x, y, stair_mode);
                        last_mode = stair_mode;
                        if (mode_tried && mode_code != 0) {
                            m = mode_code;
                        } else {
                            m = c;
                            perimeter_allowed = false;
                        }
                    }
                }
                if (base != 0) {
                    if (last_mode == 0) {
                        code = base;
                        return;
                    }
                    if (m != 0) {
                        code = m;
                        return;
                    }
                }
                const bool perimeter_fails = last_tile && !footprint_ring_passable(b.x1, b.x2, b.y1, b.y2, b.z);
                if (t == bt::well || t == bt::animal_trap) {
                    if (perimeter_fails)
                        reasons.emplace_back("Needs walkable perimeter");
                } else if (t == bt::bridge) {
                    const int8_t dir = colony_placement_state.direction;
                    const bool on_edge = (dir == 0 && x == b.x1) || (dir == 1 && x == b.x2) ||
                                         (dir == 2 && y == b.y1) || (dir == 3 && y == b.y2);
                    if (on_edge && base != 0) {
                        code = 5;
                        return;
                    }
                    if (perimeter_fails)
                        reasons.emplace_back("Needs walkable perimeter");
                } else if (t == bt::construction) {
                    if (base != 0 && perimeter_allowed && perimeter_fails)
                        reasons.emplace_back("Needs walkable perimeter");
                }
                if (t == bt::screw_pump) {
                    const int8_t dir = colony_placement_state.direction;
                    const bool marked = (dir == 0 && dx == 0 && dy == 1) || ((dir == 1 || dir == 2) && dx == 0 &&
                                                                              dy == 0) ||
                                        (dir == 3 && dx == 1 && dy == 0);
                    code = marked ? build_req_code_blocking : 0;
                    return;
                }
                code = building_type_blocks_tile(t, s, custom_id, dx, dy, b.x1, b.y1, b.z) ? build_req_code_blocking
                                                                                           : 0;
            }();
            if (t == bt::farm_plot && code == 0 &&
                (static_cast<uint32_t>(get_tile_designation(build_req_i16(x), build_req_i16(y),
                                                            build_req_i16(b.z))) &
                 0x8000u) &&
                tile_is_farmable(build_req_i16(x), build_req_i16(y), build_req_i16(b.z)))
                farm_has_soil = true;
        }
    }

    // 8. Each code's reason once, in order of first occurrence.
    uint32_t seen = 0;
    for (int32_t x = b.x1; x <= b.x2; ++x) {
        for (int32_t y = b.y1; y <= b.y2; ++y) {
            const int32_t code = tile_codes[static_cast<size_t>((x - b.x1) * build_req_grid_side + (y - b.y1))];
            if (code < 5 || code > 21 || (seen & (1u << code)))
                continue;
            seen |= 1u << code;
            reasons.emplace_back(placement_reason_text(code));
        }
    }

    if (!reasons.empty() && machine_component)
        reasons.emplace_back("Needs ground or near machine");
    if (t == bt::farm_plot && !farm_has_soil) {
        warnings.emplace_back("No mud/soil for farm");
        warnings.emplace_back("Mud is left by water");
    }
    if (!reasons.empty())
        return;

    // 11. Access: every requirement needs enough candidates in one area the building touches.
    std::vector<int32_t> areas;
    auto accepted = [&](int32_t x, int32_t y) {
        return tile_codes[static_cast<size_t>((x - b.x1) * build_req_grid_side + (y - b.y1))] < 4;
    };
    if (build_req_ring_type(*this)) {
        for (int32_t x = b.x1; x <= b.x2; ++x) {
            build_req_add_area(areas, x, b.y1 - 1, b.z);
            build_req_add_area(areas, x, b.y2 + 1, b.z);
        }
        for (int32_t y = b.y1; y <= b.y2; ++y) {
            build_req_add_area(areas, b.x1 - 1, y, b.z);
            build_req_add_area(areas, b.x2 + 1, y, b.z);
        }
        if (t == bt::construction) {
            int32_t count = 0;
            for (int32_t x = b.x1; x <= b.x2; ++x)
                for (int32_t y = b.y1; y <= b.y2; ++y)
                    count += accepted(x, y);
            if (!requirements.empty())
                requirements[0]->quantity = build_req_i16(count);
            int32_t cx = 0, cy = 0;
            get_centre_tile(cx, cy);
            build_req_add_area(areas, cx, cy, b.z);
            if (s == 4 || s == 5) {
                const int16_t below = get_tiletype_at(build_req_i16(cx), build_req_i16(cy), build_req_i16(b.z - 1));
                if (tiletype_is_up_stair(below) || tiletype_is_up_down_stair(below))
                    build_req_add_area(areas, cx, cy, b.z - 1);
            }
            if (s == 3 || s == 5) {
                const int16_t above = get_tiletype_at(build_req_i16(cx), build_req_i16(cy), build_req_i16(b.z + 1));
                if (tiletype_is_down_stair(above) || tiletype_is_up_down_stair(above))
                    build_req_add_area(areas, cx, cy, b.z + 1);
            }
        }
    } else if (irregular) {
        int32_t count = 0;
        for (int32_t x = b.x1; x <= b.x2; ++x)
            for (int32_t y = b.y1; y <= b.y2; ++y)
                if (accepted(x, y)) {
                    ++count;
                    build_req_add_area(areas, x, y, b.z);
                }
        if (build_req_is_road(t) && !requirements.empty())
            requirements[0]->quantity = build_req_i16(count / 4 + 1);
    } else {
        int32_t cx = 0, cy = 0;
        get_centre_tile(cx, cy);
        build_req_add_area(areas, cx, cy, b.z);
    }
    if (areas.empty()) {
        reasons.emplace_back("No access");
        return;
    }
    for (auto &req : requirements) {
        // A list of candidates not yet given its areas (no listing pass) counts as out of reach.
        const size_t n = req->candidates.size();
        req->candidate_marks.resize(n);
        req->candidate_areas.resize(n, 0);
        uint8_t *marks = req->candidate_marks.data();
        const int32_t *where = req->candidate_areas.data();
        int32_t best = 0;
        for (size_t a = 0; a < areas.size(); ++a) {
            // The first area's pass also clears the marks of the others.
            const int32_t area = areas[a];
            int32_t count = 0;
            if (a == 0)
                for (size_t i = 0; i < n; ++i) {
                    const uint8_t m = where[i] == area;
                    marks[i] = m;
                    count += m;
                }
            else
                for (size_t i = 0; i < n; ++i) {
                    const uint8_t m = where[i] == area;
                    marks[i] |= m;
                    count += m;
                }
            best = std::max(best, count);
        }
        if (best < req->quantity) {
            std::string text;
            job_item_condition_text(req->item, text, req->quantity);
            reasons.push_back("No access to " + text);
        }
    }
}
