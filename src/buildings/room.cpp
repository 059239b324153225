#include "buildings/room.h"

#include <algorithm>
#include <cstdint>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_storage.h"
#include "buildings/building_trap.h"
#include "buildings/room_standins.h"
#include "colony/squad.h"
#include "core/room_sharing.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "platform/screen_stack.h"
#include "raws/materials/material.h"
#include "units/unit.h"
#include "world/world.h"

namespace {

constexpr int32_t room_links_changed = 0x1000;

const std::vector<buildingst *> &room_active_buildings() {
    return world.buildings->lists[building_list::active_buildings];
}

void room_recompute_groups_listing(const buildingst &room) {
    for (size_t g = colony_rooms.groups.size(); g-- > 0;) {
        auto &group = colony_rooms.groups[g];
        if (std::find(group.rooms.begin(), group.rooms.end(), &room) != group.rooms.end())
            colony_room_group_recompute(group);
    }
}

// The value of the tile's material: 1 without a material record.
int32_t room_tile_material_value(int16_t x, int16_t y, int16_t z, const unitst *unit, int32_t times) {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t value = 1;
    const materialst *material = nullptr;
    if (describe_tile_material(x, y, z, mat_type, mat_index))
        material = world.get_material(mat_type, mat_index);
    if (material != nullptr)
        value = material->material_value;
    int64_t total = int64_t{value} * times;
    if (unit != nullptr && material != nullptr && unit_has_matching_preference(*unit, mat_type, mat_index))
        total *= 2;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int32_t room_tile_multiplier(int16_t x, int16_t y, int16_t z) {
    const local_blockst *block = map_block_at_tile(x, y, z);
    const int16_t t = block ? block->tiletype[map_tile_index(x, y)] : 0;
    if (t == 65 || t == 322 || t == 323 || t == 356 || t == 432 || t == 490)
        return 1;
    if (tile_finish_class(x, y, z) == 1)
        return tiletype_is_material_group_a(t) ? 5 : 9;
    if ((t >= 43 && t <= 47) || t == 489)
        return tiletype_is_material_group_a(t) ? 4 : 7;
    return 1;
}

bool room_tile_has_door_or_window(int32_t x, int32_t y, int32_t z) {
    for (int32_t list : {building_list::doors, building_list::windows})
        for (const buildingst *b : world.buildings->lists[static_cast<size_t>(list)])
            if (b && b->z == z && x >= b->x1 && x <= b->x2 && y >= b->y1 && y <= b->y2)
                return true;
    return false;
}

int32_t room_add_clamped(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

} // namespace

int32_t room_tile_count(const buildingst &building) {
    return static_cast<int32_t>(
        std::count_if(building.room_extents.begin(), building.room_extents.end(), [](uint8_t b) { return b != 0; }));
}

void unlink_from_rooms(buildingst &building) {
    for (buildingst *parent : building.parents) {
        if (parent == nullptr)
            continue;
        std::erase(parent->children, &building);
        if (colony_rooms.room_assignment)
            room_recompute_groups_listing(*parent);
    }
    building.parents.clear();
    colony_rooms.flags |= room_links_changed;
}

void unlink_children(buildingst &room) {
    for (size_t k = room.children.size(); k-- > 0;)
        if (buildingst *child = room.children[k])
            std::erase(child->parents, &room);
    room.children.clear();
    colony_rooms.flags |= room_links_changed;
}

void building_link_children(buildingst &room) {
    for (buildingst *b : room_active_buildings()) {
        if (b == nullptr || b == &room || !b->can_be_in_room() || building_extents_at(&room, b->x1, b->y1, b->z) == 0)
            continue;
        b->parents.push_back(&room);
        room.children.push_back(b);
        colony_rooms.flags |= room_links_changed;
    }
}

void building_link_to_rooms(buildingst &building) {
    bool linked = false;
    for (buildingst *r : room_active_buildings()) {
        if (r == nullptr || r == &building || !r->is_room ||
            building_extents_at(r, building.x1, building.y1, building.z) == 0)
            continue;
        building.parents.push_back(r);
        r->children.push_back(&building);
        linked = true;
        if (game_mode == 0 && colony_rooms.room_assignment)
            room_recompute_groups_listing(*r);
    }
    if (game_mode == 0 && linked)
        colony_rooms.flags |= room_links_changed;
}

void make_room(building_actualst &building) {
    unlink_from_rooms(building);
    const bool was_room = building.is_room;
    building.is_room = true;
    clear_burial_flags(building);
    const auto &px = colony_rooms.pending_x;
    const auto &py = colony_rooms.pending_y;
    const size_t n = std::min(px.size(), py.size());
    int32_t min_x = building.x1, max_x = building.x1, min_y = building.y1, max_y = building.y1;
    for (size_t i = 0; i < n; ++i) {
        min_x = std::min<int32_t>(min_x, px[i]);
        max_x = std::max<int32_t>(max_x, px[i]);
        min_y = std::min<int32_t>(min_y, py[i]);
        max_y = std::max<int32_t>(max_y, py[i]);
    }
    const int32_t width = max_x - min_x + 1, height = max_y - min_y + 1;
    if (!building.room_extents.empty()) {
        unlink_children(building);
        building.room_extents.clear();
    }
    building.room_x = min_x;
    building.room_y = min_y;
    building.room_width = width;
    building.room_height = height;
    building.room_extents.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    auto at = [&](int32_t x, int32_t y) -> uint8_t & {
        return building
            .room_extents[static_cast<size_t>(y - min_y) * static_cast<size_t>(width) + static_cast<size_t>(x - min_x)];
    };
    for (size_t i = 0; i < n; ++i)
        at(px[i], py[i]) = 1;
    for (int32_t x = min_x; x <= max_x; ++x)
        for (int32_t y = min_y; y <= max_y; ++y) {
            if (at(x, y) == 0)
                continue;
            const bool inner = x > min_x && x < max_x && y > min_y && y < max_y && at(x - 1, y) != 0 &&
                               at(x + 1, y) != 0 && at(x, y - 1) != 0 && at(x, y + 1) != 0;
            uint8_t byte = inner ? room_tile::inner_blocked : room_tile::edge_blocked;
            if (world.is_square_passable(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                         static_cast<int16_t>(building.z), false, 0))
                byte += 2;
            at(x, y) = byte;
        }
    building_link_children(building);
    room_sharing_update();
    if (game_mode == 0 && colony_rooms.room_assignment) {
        for (auto &group : colony_rooms.groups)
            colony_room_group_recompute(group);
        if (!was_room && building.get_type() == building_type::bed)
            colony_add_room_group(building);
    }
}

void unmake_room(building_actualst &building, bool keep_links) {
    building.is_room = false;
    if (building.location_id != -1) {
        check_owner_record(building);
        building.location_id = -1;
        building.site_id = -1;
        colony_rebuild_location_lists();
    }
    building.flags &= ~building_flag_room_shared;
    for (size_t i = colony_rooms.parties.size(); i-- > 0;)
        if (colony_rooms.parties[i].building == &building)
            colony_remove_party(static_cast<int32_t>(i));
    colony_remove_room_group(colony_room_group_of(building));
    if (building.owner != nullptr) {
        unitst *owner = building.owner;
        unit_remove_owned_building(*owner, building);
        if (building.is_shared_with_partner())
            if (unitst *spouse = world.units.find(owner->relation_ids[1]))
                unit_remove_owned_building(*spouse, building);
        building.owner = nullptr;
        building.owner_id = -1;
    }
    reset_burial_flags(building);
    if (!building.room_extents.empty()) {
        unlink_children(building);
        building.room_extents.clear();
    }
    room_sharing_update();
    if (!keep_links)
        building_link_to_rooms(building);
    for (const auto &squad : world.squads) {
        if (!squad)
            continue;
        auto &rooms = squad->rooms;
        auto it = std::lower_bound(rooms.begin(), rooms.end(), building.id,
                                   [](const auto &r, int32_t id) { return r->building_id < id; });
        if (it != rooms.end() && (*it)->building_id == building.id)
            rooms.erase(it);
    }
    for (size_t k = building.specific_refs.size(); k-- > 0;) {
        const building_specific_refst &ref = building.specific_refs[k];
        if (ref.type == 4)
            for (auto &a : colony_rooms.activities)
                if (a.id == ref.id) {
                    a.flags &= static_cast<uint16_t>(~0x3u);
                    a.building = nullptr;
                }
        building.specific_refs.erase(building.specific_refs.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

int32_t get_base_value(const buildingst &building) {
    const auto *actual = dynamic_cast<const building_actualst *>(&building);
    if (actual == nullptr || building.is_disabled())
        return 0;
    int64_t parts = 0;
    for (const auto &c : actual->contained_items)
        if (c.item && c.use_code == building_use_built_in)
            parts += item_value(*c.item);
    int64_t v = parts;
    const building_design *d = actual->design.get();
    if (d != nullptr && actual->build_stage == actual->get_max_build_stage()) {
        if (d->design_quality > 0)
            v = parts * (d->design_quality + 1);
        if (d->design_quality == 5)
            v += 6 * parts;
        if (d->build_quality > 0)
            v += d->build_quality * parts;
        if (d->build_quality == 5)
            v += 6 * parts;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

int32_t get_value(const buildingst &building, const unitst *unit) {
    int32_t v = get_base_value(building);
    const auto *actual = dynamic_cast<const building_actualst *>(&building);
    if (unit != nullptr && actual != nullptr)
        for (size_t k = actual->contained_items.size(); k-- > 0;) {
            const auto &c = actual->contained_items[k];
            if (c.item && c.use_code == building_use_built_in)
                v = room_add_clamped(v, unit_preference_value_of_item(*unit, *c.item));
        }
    return v;
}

int32_t get_room_value(const buildingst &building, const unitst *unit) {
    int32_t r = get_value(building, unit);
    const bool shared = (building.flags & building_flag_room_shared) != 0;
    if (building.room_extents.empty()) {
        if (shared)
            r >>= 2;
        return std::max(r, 1);
    }
    const int32_t z = building.z;
    int32_t edges = 0, gaps = 0;
    for (int32_t dy = 0; dy < building.room_height; ++dy)
        for (int32_t dx = 0; dx < building.room_width; ++dx) {
            const int32_t x = building.room_x + dx, y = building.room_y + dy;
            const uint8_t byte = building_extents_at(&building, x, y, z);
            if (byte < 1 || byte > 4)
                continue;
            const auto sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y), sz = static_cast<int16_t>(z);
            if (byte == room_tile::edge_blocked || byte == room_tile::edge_open) {
                ++edges;
                const local_blockst *block = map_block_at_tile(x, y, z);
                const int16_t t = block ? block->tiletype[map_tile_index(x, y)] : 0;
                if (tiletype_has_floor(t) && !room_tile_has_door_or_window(x, y, z))
                    ++gaps;
            }
            r = room_add_clamped(r, room_tile_material_value(sx, sy, sz, unit, room_tile_multiplier(sx, sy, sz)));
        }
    if (gaps > edges / 2)
        r >>= 1;
    else if (gaps > edges / 4)
        r = static_cast<int32_t>((int64_t{r} * 3) >> 2);
    else if (gaps > 0)
        r = static_cast<int32_t>((int64_t{r} * 7) >> 3);
    for (const auto &e : world.map_objects.engravings) {
        if (!e)
            continue;
        int32_t x = e->x, y = e->y;
        const int32_t f = e->flags;
        if (f & (1 << 1))
            --x;
        if (f & (1 << 2))
            ++x;
        if (f & (1 << 3))
            --y;
        if (f & (1 << 4))
            ++y;
        if (f & (1 << 6)) {
            --x;
            --y;
        }
        if (f & (1 << 7)) {
            ++x;
            --y;
        }
        if (f & (1 << 8)) {
            --x;
            ++y;
        }
        if (f & (1 << 9)) {
            ++x;
            ++y;
        }
        if (e->z != z || building_extents_at(&building, x, y, z) == 0)
            continue;
        int32_t k = e->quality <= 0 ? 10 : 10 * (e->quality + 1);
        if (e->quality == 5)
            k *= 2;
        r = room_add_clamped(r, room_tile_material_value(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                                         static_cast<int16_t>(z), unit, k));
    }
    for (const buildingst *child : building.children)
        if (child)
            r = room_add_clamped(r, get_value(*child, unit));
    if (shared)
        r >>= 2;
    return std::max(r, 1);
}

namespace {
// Rooms inside rooms nest only a few deep; the bound keeps a linking loop finite.
bool room_is_marked(const buildingst &building, int32_t depth) {
    const int32_t type = building.get_type();
    if (type == building_type::cage) {
        const materialst *m = world.get_material(building.mat_type, building.mat_index);
        if (m == nullptr || !flagarray_is_set(m->flags, material_flag_is_metal))
            return false;
    } else if (type != building_type::chain) {
        return false;
    }
    if (building.is_room && (building.flags & building_flag_justice))
        return true;
    if (depth >= 64)
        return false;
    for (const buildingst *parent : building.parents)
        if (parent && room_is_marked(*parent, depth + 1))
            return true;
    return false;
}
} // namespace

bool is_marked_room(const buildingst &building) {
    return room_is_marked(building, 0);
}
