#include "core/unit_item_queries.h"

#include <algorithm>
#include <memory>

#include "buildings/building_map_queries.h"
#include "core/entity_item_material.h"
#include "core/text_context.h"
#include "items/item_web.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "raws/caste_lookups.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "units/unit.h"
#include "world/world.h"

std::vector<flowst *> map_flows;
int16_t colony_race = -1;
std::vector<uint8_t> colony_seen_races;

namespace {

std::vector<std::unique_ptr<flowst>> &unit_item_queries_flow_store() {
    static std::vector<std::unique_ptr<flowst>> store;
    return store;
}

// Stand-in: the unit code's arrival announcement (" has sprung from ambush!"),
// which also ends the hiding; until then only the hiding ends.
void unit_item_queries_announce_arrival(unitst &unit) {
    unit.flags1 &= ~unit_flag1_hidden_in_ambush;
}

} // namespace

flowst *flow_create_at(int16_t x, int16_t y, int16_t z, int16_t type, int16_t density) {
    auto flow = std::make_unique<flowst>();
    flow->x = x;
    flow->y = y;
    flow->z = z;
    flow->type = type;
    flow->density = density;
    map_flows.push_back(flow.get());
    unit_item_queries_flow_store().push_back(std::move(flow));
    return map_flows.back();
}

void map_flows_clear() {
    map_flows.clear();
    unit_item_queries_flow_store().clear();
}

void worldst::add_miasma_at(int16_t x, int16_t y, int16_t z, int16_t amount) {
    if (x < 0 || y < 0 || z < 0 || x >= loaded_map.map_size[0] || y >= loaded_map.map_size[1] ||
        z >= loaded_map.map_size[2])
        return;
    if (!is_tile_open_at(x, y, z))
        return;
    const int32_t occupancy = get_tile_building_occupancy(x, y, z);
    if (occupancy == 6 || (occupancy == 7 && building_list_has_centre_at(building_list::doors, x, y, z)))
        return;
    for (size_t i = map_flows.size(); i-- > 0;) {
        flowst &flow = *map_flows[i];
        if ((flow.flags & 0x1000000) || flow.x != x || flow.y != y || flow.z != z)
            continue;
        if (flow.type == 0) {
            flow.density = static_cast<int16_t>(std::min<int32_t>(flow.density + amount, 100));
            return;
        }
        if (flow.type == 11)
            return; // the wave washes it away
    }
    flow_create_at(x, y, z, 0, amount);
}

bool hidden_webst::covers_square(int16_t x, int16_t y, int16_t z_) const {
    if (z_ != z)
        return false;
    for (size_t i = 0; i < tiles_x.size() && i < tiles_y.size(); ++i)
        if (tiles_x[i] == x && tiles_y[i] == y)
            return true;
    return false;
}

void hidden_webst::spring() {
    const caste_rawst *spinner = get_caste_raw(world.raws.creatures, race, caste);
    if (spinner != nullptr && spinner->webber_mat.type != -1) {
        const int16_t mat_type = spinner->webber_mat.type;
        const int32_t mat_index = spinner->webber_mat.index;
        const bool thick = caste_has_flag(world.raws.creatures, race, caste, caste_flag_thickweb);
        for (size_t i = std::min(tiles_x.size(), tiles_y.size()); i-- > 0;)
            if (world.can_place_web_at(tiles_x[i], tiles_y[i], z, mat_type, mat_index))
                item_make_web(mat_type, mat_index, thick, tiles_x[i], tiles_y[i], z);
    }
    for (size_t i = unit_ids.size(); i-- > 0;) {
        if (unit_ids[i] == -1)
            continue;
        unitst *unit = world.units.find(unit_ids[i]);
        if (unit == nullptr)
            continue;
        if ((unit->flags1 & unit_flag1_hidden_in_ambush) && !(unit->flags1 & 0x2000102)) {
            unit_item_queries_announce_arrival(*unit);
            unit->flags1 |= 0x600010;
        }
    }
}

bool caste_not_ambush_predator(int16_t race, int16_t caste) {
    return !caste_has_flag(world.raws.creatures, race, caste, caste_flag_ambushpredator);
}

bool unitst::shares_parent_with(const unitst &other) const {
    if (this == &other)
        return false;
    const int32_t mother = relation_ids[2], father = relation_ids[3];
    return (mother != -1 && mother == other.relation_ids[2]) || (father != -1 && father == other.relation_ids[3]);
}

void note_creature_race_seen(int16_t race) {
    if (race < 0 || static_cast<size_t>(race) >= colony_seen_races.size() ||
        colony_seen_races[static_cast<size_t>(race)])
        return;
    // LEATHER, BONE, SHELL, SILK, YARN.
    for (int32_t flag : {29, 0, 28, 30, 62})
        unit_preferences_mark_race_materials(race, flag);
    unit_preferences_mark_matching(1, race, -1, -1);
    colony_seen_races[static_cast<size_t>(race)] = 1;
}

void viewer_race_and_size(int16_t &race, int32_t &size) {
    if (game_mode == 1 && !world.active_units.empty()) {
        const unitst &adventurer = *world.active_units.front();
        race = static_cast<int16_t>(adventurer.race);
        size = adventurer.body_measures[0];
    } else if (game_mode == 0) {
        race = colony_race;
        const creature_rawst *creature = get_creature_raw(world.raws.creatures, race);
        size = creature != nullptr ? creature->average_adult_size : 0;
    } else {
        race = -1;
        size = 7000;
    }
}
