#include "map/look_list.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "colony/colony_state.h"
#include "core/sorted_vector.h"
#include "core/unit_item_queries.h"
#include "items/item.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/map_records_standin.h"
#include "map/sight_line.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "platform/text_files.h"
#include "units/unit.h"
#include "world/world.h"

std::vector<std::unique_ptr<look_entryst>> look_list;
int32_t look_cursor = 0;
std::function<bool(int16_t x, int16_t y, int16_t z)> look_viewport_contains_hook;

namespace {

constexpr uint32_t look_unit_flag_inactive = 0x2;
constexpr uint32_t look_unit_flag_leaving = 0x2000000;
constexpr uint32_t look_item_flag_last = 0x1000000;
constexpr uint8_t look_projectile_flag_hidden = 0x20;
constexpr uint32_t look_designation_track_seen = 0x8;
constexpr int16_t look_flow_type_count = 14;
constexpr int32_t look_point_text_width = 28;

look_entryst &look_list_add(int16_t kind) {
    look_list.push_back(std::make_unique<look_entryst>());
    look_list.back()->kind = kind;
    return *look_list.back();
}

// Stand-in: buildingst::is_shown, whose stockpile and trap classes answer by
// the play mode, replaces this; the base answer is occupies_tiles.
bool look_building_is_shown(const buildingst &building) {
    return building.occupies_tiles();
}

bool look_building_covers(const buildingst &building, int16_t x, int16_t y, int16_t z) {
    if (building.z != z)
        return false;
    if (building.uses_footprint_mask() && !building.room_extents.empty())
        return building_extents_at(&building, x, y, z) != 0;
    return x >= building.x1 && x <= building.x2 && y >= building.y1 && y <= building.y2;
}

// The lying items of the block on the square, with or without the last-listed flag.
void look_list_add_block_items(const local_blockst &block, int16_t x, int16_t y, int16_t z, bool flagged) {
    for (int32_t id : block.item_ids) {
        if (id == -1)
            continue;
        itemst *item = binsearch_item_by_id(world.items, id);
        if (item == nullptr || ((item->flags & look_item_flag_last) != 0) != flagged)
            continue;
        if (item->x == x && item->y == y && item->z == z)
            look_list_add(look_item).item = item;
    }
}

} // namespace

uint8_t look_spatter_size_class(int32_t amount) {
    if (amount < 50)
        return 1;
    return amount < 100 ? 2 : 3;
}

void worldst::build_look_list_at(int16_t x, int16_t y, int16_t z) {
    // Stand-in: map_viewport_init sets up the viewport record for the screen
    // once the interface code has it; the hook below answers the one test.
    look_cursor = 0;
    look_list.clear();

    local_blockst *block = get_map_block(x, y, z);
    if (block == nullptr)
        return;
    const int32_t k = map_tile_index(x, y);
    if (block->tiletype[k] == 0 || (block->designation[k] & designation_hidden) != 0)
        return;
    const bool adventure = game_mode == 1;
    if (adventure && look_viewport_contains_hook && !look_viewport_contains_hook(x, y, z))
        return;

    for (unitst *unit : active_units) {
        if (unit == nullptr || (unit->flags1 & (look_unit_flag_inactive | look_unit_flag_leaving)) != 0)
            continue;
        if (!unit->is_hidden_from_player() && unit->is_at_square(x, y, z))
            look_list_add(look_creature).unit = unit;
    }
    for (const auto &group : map_objects.all_vermin)
        if (group->active != 0 && group->x == x && group->y == y && group->z == z)
            look_list_add(look_vermin).vermin = group.get();

    look_list_add_block_items(*block, x, y, z, false);
    for (const auto &proj : projectiles)
        if (proj->kind == 0 && proj->item != nullptr && (proj->flags & look_projectile_flag_hidden) == 0 &&
            proj->x == x && proj->y == y && proj->z == z)
            look_list_add(look_item).item = proj->item;

    for (const auto &owned : buildings->all_buildings) {
        buildingst &building = *owned;
        if (!look_building_is_shown(building) || !building.occupies_tiles() || !look_building_covers(building, x, y, z))
            continue;
        look_list_add(look_building).building = &building;
        if (!adventure || !building.has_contents())
            continue;
        // Only the item-built classes keep a contents list.
        if (auto *actual = dynamic_cast<building_actualst *>(&building))
            for (const building_contained_item &entry : actual->contained_items)
                look_list_add(look_building_item).item = entry.item;
    }

    for (flowst *flow : block->flows)
        if (flow != nullptr && (flow->flags & 0x1) == 0 && flow->type >= 0 && flow->type < look_flow_type_count &&
            flow->x == x && flow->y == y && flow->z == z)
            look_list_add(look_flow).flow = flow;
    for (const auto &fire : map_objects.fires)
        if (fire->x == x && fire->y == y && fire->z == z)
            look_list_add(look_fire).fire = fire.get();
    for (const auto &campfire : map_objects.campfires)
        if (campfire->x == x && campfire->y == y && campfire->z == z)
            look_list_add(look_campfire).campfire = campfire.get();

    look_list_add(look_square);

    const uint32_t designation = block->designation[k];
    const auto depth = static_cast<uint8_t>(designation & designation_liquid_depth);
    if (depth != 0) {
        if ((designation & designation_magma) != 0) {
            look_list_add(look_magma).depth = depth;
        } else {
            uint8_t value = depth;
            if ((designation & 0x80000000u) != 0)
                value += 8;
            if ((designation & 0x40000000u) != 0)
                value += 16;
            look_list_add(look_water).depth = value;
        }
    }

    for (size_t i = block->block_events.size(); i-- > 0;) {
        block_square_eventst *event = block->block_events[i].get();
        if (event == nullptr)
            continue;
        if (event->get_type() == block_event_material_spatter) {
            const auto &spatter = static_cast<const block_square_event_material_spatterst &>(*event);
            if (spatter.amount[k] == 0)
                continue;
            look_entryst &entry = look_list_add(look_spatter);
            entry.item_type = -1;
            entry.mat_type = spatter.mat_type;
            entry.mat_index = spatter.mat_index;
            entry.mat_state = spatter.mat_state;
            entry.size_class = look_spatter_size_class(spatter.amount[k]);
        } else if (event->get_type() == block_event_item_spatter) {
            const auto &spatter = static_cast<const block_square_event_item_spatterst &>(*event);
            if (spatter.amount[k] <= 0)
                continue;
            look_entryst &entry = look_list_add(look_spatter);
            entry.item_type = spatter.item_type;
            entry.item_subtype = spatter.item_subtype;
            entry.mat_type = spatter.mat_type;
            entry.mat_index = spatter.mat_index;
            entry.mat_state = 0;
            entry.size_class = look_spatter_size_class(spatter.amount[k]);
        }
    }

    if ((designation & look_designation_track_seen) != 0) {
        if (block_square_event_spoorst *spoor = map_block_find_spoor_at(*block, x, y)) {
            const int32_t wx = x + loaded_map.map_origin[0] * 48;
            const int32_t wy = y + loaded_map.map_origin[1] * 48;
            const int32_t wz = z + loaded_map.map_origin[2];
            if (noticed_spoor.contains(wx, wy, wz)) {
                look_entryst &entry = look_list_add(look_track);
                entry.spoor = spoor;
                entry.x = x;
                entry.y = y;
                entry.z = z;
            }
        }
    }

    look_list_add_block_items(*block, x, y, z, true);
}

void colony_select_nearest_point(int16_t x, int16_t y, int16_t z) {
    colony_statest &colony = colony_state;
    colony.selected_map_point = 0;
    int32_t best = -1;
    for (size_t i = colony.map_points.size(); i-- > 0;) {
        const colony_map_pointst &point = *colony.map_points[i];
        // Differences wrap in 16 bits as the stored coordinates do.
        auto diff = [](int16_t a, int16_t b) {
            return std::abs(static_cast<int32_t>(static_cast<int16_t>(a - b)));
        };
        const int32_t distance = std::max({diff(point.x, x), diff(point.y, y), diff(point.z, z)});
        if (best == -1 || distance < best) {
            best = distance;
            colony.selected_map_point = static_cast<int32_t>(i);
        }
    }
    colony.map_point_text_lines.clear();
    const int32_t selected = colony.selected_map_point;
    if (selected < 0 || static_cast<size_t>(selected) >= colony.map_points.size())
        return;
    std::vector<std::string> lines;
    word_wrap_string(lines, colony.map_points[static_cast<size_t>(selected)]->text, look_point_text_width);
    for (std::string &line : lines)
        colony.map_point_text_lines.push_back(std::make_unique<std::string>(std::move(line)));
}
