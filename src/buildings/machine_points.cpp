// Where machine parts offer and take power, and the frost test of parts.

#include <cstdint>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/building_machine.h"
#include "buildings/building_workshop.h"
#include "buildings/machine_handler.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"

namespace {

// The upper of two stacked parts passes power only through these tile types.
bool machine_upper_tile_passes(int32_t x, int32_t y, int32_t z) {
    const local_blockst *block = map_block_at_tile(x, y, z);
    if (block == nullptr)
        return false;
    const int16_t t = block->tiletype[map_tile_index(x, y)];
    return t == 1 || t == 32 || t == 35 || t == 42;
}

int16_t machine_tile_type(int32_t x, int32_t y, int32_t z) {
    const local_blockst *block = map_block_at_tile(x, y, z);
    return block ? block->tiletype[map_tile_index(x, y)] : 0;
}

template <class F> bool machine_any_point(const machine_point_list &points, F accepts) {
    for (size_t i = 0; i < points.size(); ++i)
        if (accepts(points.x[i], points.y[i], points.z[i], points.dirs[i]))
            return true;
    return false;
}

// A single hub at (cx, cy, z) taking power from all six sides.
bool machine_hub_accepts(const machine_point_list &points, int32_t cx, int32_t cy, int32_t z) {
    return machine_any_point(points, [&](int32_t px, int32_t py, int32_t pz, uint8_t m) {
        using namespace machine_dir;
        return (px + 1 == cx && py == cy && pz == z && (m & east)) ||
               (px == cx + 1 && py == cy && pz == z && (m & west)) ||
               (px == cx && py + 1 == cy && pz == z && (m & south)) ||
               (px == cx && py == cy + 1 && pz == z && (m & north)) ||
               (px == cx && py == cy && pz + 1 == z && (m & up) && machine_upper_tile_passes(cx, cy, z)) ||
               (px == cx && py == cy && pz == z + 1 && (m & down) && machine_upper_tile_passes(cx, cy, z + 1));
    });
}

} // namespace

void machine_point_list::add(int32_t px, int32_t py, int32_t pz, uint8_t mask) {
    x.push_back(static_cast<int16_t>(px));
    y.push_back(static_cast<int16_t>(py));
    z.push_back(static_cast<int16_t>(pz));
    dirs.push_back(mask);
}

void machine_point_list::clear() {
    x.clear();
    y.clear();
    z.clear();
    dirs.clear();
}

void building_handlerst::collect_machine_points(machine_point_list &points, int32_t type, int16_t subtype, int32_t x1,
                                                int32_t y1, int32_t x2, int32_t y2, int32_t z, uint8_t orientation) {
    auto whole_rect = [&](uint8_t mask) {
        for (int32_t x = x1; x <= x2; ++x)
            for (int32_t y = y1; y <= y2; ++y)
                points.add(x, y, z, mask);
    };
    using namespace machine_dir;
    switch (type) {
    case building_type::workshop:
        if (subtype == workshop_type_millstone)
            whole_rect(0x3F);
        break;
    case building_type::screw_pump:
    case building_type::gear_assembly:
        whole_rect(0x3F);
        break;
    case building_type::axle_horizontal:
        if (orientation != 0) {
            points.add(x1, y1, z, north);
            points.add(x1, y2, z, south);
        } else {
            points.add(x1, y1, z, west);
            points.add(x2, y1, z, east);
        }
        break;
    case building_type::axle_vertical:
        points.add(x1, y1, z, up);
        points.add(x1, y1, z, down);
        break;
    case building_type::water_wheel:
        if (orientation != 0) {
            points.add(x1, (y1 + y2) / 2, z, west);
            points.add(x1, (y1 + y2) / 2, z, east);
        } else {
            points.add((x1 + x2) / 2, y1, z, north);
            points.add((x1 + x2) / 2, y1, z, south);
        }
        break;
    case building_type::windmill:
        points.add((x1 + x2) / 2, (y1 + y2) / 2, z, down);
        break;
    case building_type::rollers:
        whole_rect(0x2F);
        break;
    default:
        break;
    }
}

void building_collect_machine_points(machine_point_list &points, const buildingst &building) {
    uint8_t orientation = 0;
    if (building.get_type() == building_type::axle_horizontal)
        orientation = static_cast<const building_axle_horizontalst &>(building).north_south ? 1 : 0;
    else if (building.get_type() == building_type::water_wheel)
        orientation = static_cast<const building_water_wheelst &>(building).is_vertical > 0 ? 1 : 0;
    building_handlerst::collect_machine_points(points, building.get_type(), building.get_subtype(), building.x1,
                                               building.y1, building.x2, building.y2, building.z, orientation);
}

bool building_gear_assemblyst::connects_to_machine(const machine_point_list &points) const {
    if (gear_flags & 0x1) // disengaged
        return false;
    return machine_hub_accepts(points, centre_x, centre_y, z);
}

bool building_workshopst::connects_to_machine(const machine_point_list &points) const {
    return machine_hub_accepts(points, centre_x, centre_y, z);
}

bool building_axle_horizontalst::connects_to_machine(const machine_point_list &points) const {
    using namespace machine_dir;
    return machine_any_point(points, [&](int32_t px, int32_t py, int32_t pz, uint8_t m) {
        if (north_south)
            return px == x1 && ((py + 1 == y1 && pz == z && (m & south)) || (py == y2 + 1 && pz == z && (m & north)));
        return (px + 1 == x1 && py == y1 && pz == z && (m & east)) ||
               (px == x2 + 1 && py == y1 && pz == z && (m & west));
    });
}

bool building_axle_verticalst::connects_to_machine(const machine_point_list &points) const {
    using namespace machine_dir;
    const int32_t cx = centre_x, cy = centre_y;
    return machine_any_point(points, [&](int32_t px, int32_t py, int32_t pz, uint8_t m) {
        return (px == cx && py == cy && pz + 1 == z && (m & up) && machine_upper_tile_passes(cx, cy, z)) ||
               (px == cx && py == cy && pz == z + 1 && (m & down) && machine_upper_tile_passes(cx, cy, z + 1));
    });
}

bool building_water_wheelst::connects_to_machine(const machine_point_list &points) const {
    using namespace machine_dir;
    const int32_t cx = centre_x, cy = centre_y;
    return machine_any_point(points, [&](int32_t px, int32_t py, int32_t pz, uint8_t m) {
        if (is_vertical)
            return (px + 1 == x1 && py == cy && pz == z && (m & east)) ||
                   (px == x2 + 1 && py == cy && pz == z && (m & west));
        return px == cx && ((py + 1 == y1 && pz == z && (m & south)) || (py == y2 + 1 && pz == z && (m & north)));
    });
}

bool building_windmillst::connects_to_machine(const machine_point_list &points) const {
    const int32_t cx = centre_x, cy = centre_y;
    return machine_any_point(points, [&](int32_t px, int32_t py, int32_t pz, uint8_t m) {
        return px == cx && py == cy && pz + 1 == z && (m & machine_dir::up);
    });
}

bool building_screw_pumpst::connects_to_machine(const machine_point_list &points) const {
    using namespace machine_dir;
    return machine_any_point(points, [&](int32_t px, int32_t py, int32_t pz, uint8_t m) {
        const bool in_x = px >= x1 && px <= x2, in_y = py >= y1 && py <= y2;
        return (px + 1 == x1 && in_y && pz == z && (m & east)) || (px == x2 + 1 && in_y && pz == z && (m & west)) ||
               (in_x && py + 1 == y1 && pz == z && (m & south)) || (in_x && py == y2 + 1 && pz == z && (m & north)) ||
               (in_x && in_y && pz + 1 == z && (m & up) && machine_upper_tile_passes(px, py, z)) ||
               (in_x && in_y && pz == z + 1 && (m & down) && machine_upper_tile_passes(px, py, z + 1));
    });
}

bool building_rollersst::connects_to_machine(const machine_point_list &points) const {
    using namespace machine_dir;
    const int32_t cx = centre_x, cy = centre_y;
    return machine_any_point(points, [&](int32_t px, int32_t py, int32_t pz, uint8_t m) {
        const bool in_x = px >= x1 && px <= x2, in_y = py >= y1 && py <= y2;
        return (px + 1 == cx && in_y && pz == z && (m & east)) || (px == cx + 1 && in_y && pz == z && (m & west)) ||
               (in_x && py + 1 == cy && pz == z && (m & south)) || (in_x && py == cy + 1 && pz == z && (m & north)) ||
               (in_x && in_y && pz + 1 == z && (m & up) && machine_upper_tile_passes(cx, cy, z));
    });
}

bool building_is_frozen(const buildingst &building) {
    // A wheel or sail also stops when the ground under it has frozen.
    const bool source = building.is_power_source();
    for (int32_t x = building.x1; x <= building.x2; ++x)
        for (int32_t y = building.y1; y <= building.y2; ++y)
            if (tiletype_is_ice(machine_tile_type(x, y, building.z)) ||
                (source && tiletype_is_ice(machine_tile_type(x, y, building.z - 1))))
                return true;
    return false;
}
