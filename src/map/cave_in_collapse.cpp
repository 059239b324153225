#include "map/cave_in.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/announcements.h"
#include "core/natural_floor.h"
#include "core/random.h"
#include "items/item.h"
#include "map/block_events.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/map_records_standin.h"
#include "map/square_contents_throw.h"
#include "map/square_placement.h"
#include "map/tile_class.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "map/tiletype_shapes.h"
#include "platform/screen_stack.h"
#include "raws/inorganic_raw.h"
#include "units/unit.h"
#include "world/world.h"

#include "map/cave_in_detail.h"

namespace {

constexpr uint32_t cave_collapse_dig_designation = 0x70;

struct cave_collapse_entryst {
    int16_t column_x;
    int16_t column_y;
    int16_t index;
};

cave_column_rectanglest *cave_rectangle_at(const cave_collapse_entryst &e) {
    local_columnst *col = cave_in_detail::column_at(e.column_x, e.column_y);
    if (col == nullptr || e.index < 0 || static_cast<size_t>(e.index) >= col->cave_rectangles.size())
        return nullptr;
    return col->cave_rectangles[static_cast<size_t>(e.index)].get();
}

} // namespace

// ---- the check

void cave_in_check() {
    const int32_t gx = loaded_map.grid_x, gy = loaded_map.grid_y;
    if (gx <= 0 || gy <= 0 || loaded_map.column_grid.empty())
        return;
    bool any_marked = false;
    for (int32_t cx = gx - 1; cx >= 0; --cx)
        for (int32_t cy = gy - 1; cy >= 0; --cy) {
            local_columnst *col = loaded_map.column_at(cx, cy);
            if (col == nullptr || col->flags.byte_count() == 0 || !flagarray_is_set(col->flags, 0))
                continue;
            any_marked = true;
            cave_columns_rebuild(*col, static_cast<int16_t>(cx), static_cast<int16_t>(cy));
            flagarray_clear(col->flags, 0);
        }
    // Collapses below mark their columns again, and so the map, for the next check.
    world.column_update_flags = static_cast<uint8_t>(world.column_update_flags & ~1u);
    if (!any_marked)
        return;

    // Seeds, then the flood over the links. Every rectangle is marked once, so
    // the lists never hold more than there are rectangles: they grow past the
    // 120,000 entries rather than leave supported parts of the map unreached.
    std::vector<cave_collapse_entryst> current, next;
    current.reserve(1024);
    for (int32_t cx = gx - 1; cx >= 0; --cx)
        for (int32_t cy = gy - 1; cy >= 0; --cy) {
            local_columnst *col = loaded_map.column_at(cx, cy);
            if (col == nullptr)
                continue;
            for (size_t i = col->cave_rectangles.size(); i-- > 0;) {
                cave_column_rectanglest &r = *col->cave_rectangles[i];
                if ((r.z == col->lowest_level && !(r.flags & cave_rect_fails_material)) ||
                    (r.flags & cave_rect_on_anchor)) {
                    r.flags |= cave_rect_supported;
                    current.push_back({static_cast<int16_t>(cx), static_cast<int16_t>(cy), static_cast<int16_t>(i)});
                } else {
                    r.flags &= ~cave_rect_supported;
                }
            }
        }
    while (!current.empty()) {
        next.clear();
        for (const cave_collapse_entryst &e : current) {
            const cave_column_rectanglest *r = cave_rectangle_at(e);
            if (r == nullptr)
                continue;
            for (size_t n = r->neighbour_x.size(); n-- > 0;) {
                const cave_collapse_entryst ne{r->neighbour_x[n], r->neighbour_y[n], r->neighbour_index[n]};
                cave_column_rectanglest *o = cave_rectangle_at(ne);
                if (o == nullptr || (o->flags & cave_rect_supported))
                    continue;
                o->flags |= cave_rect_supported;
                next.push_back(ne);
            }
        }
        current.swap(next);
    }

    bool announced = false;
    for (int32_t cx = gx - 1; cx >= 0; --cx)
        for (int32_t cy = gy - 1; cy >= 0; --cy) {
            local_columnst *col = loaded_map.column_at(cx, cy);
            if (col == nullptr)
                continue;
            for (size_t i = col->cave_rectangles.size(); i-- > 0;) {
                if (i >= col->cave_rectangles.size())
                    continue;
                cave_column_rectanglest &r = *col->cave_rectangles[i];
                if (r.flags & cave_rect_supported)
                    continue;
                if (!announced) {
                    announced = true;
                    const int16_t ax = static_cast<int16_t>(cx * 16 + (r.x1 + r.x2) / 2);
                    const int16_t ay = static_cast<int16_t>(cy * 16 + (r.y1 + r.y2) / 2);
                    const int16_t az = static_cast<int16_t>(r.z - 1);
                    const int16_t surface = col->column_height[static_cast<size_t>(map_tile_index(ax, ay))];
                    announcement_paramsst params;
                    params.type = static_cast<int16_t>(announcement_type::CAVE_COLLAPSE);
                    params.color = 4;
                    params.bright = true;
                    params.duration = 5000;
                    params.pos_x = ax;
                    params.pos_y = ay;
                    params.pos_z = az;
                    add_announcement(world.announcements,
                                     az < surface ? "A section of the cavern has collapsed!"
                                                  : "Something has collapsed on the surface!",
                                     params);
                }
                cave_rectangle_collapse(r, static_cast<int16_t>(cx), static_cast<int16_t>(cy));
            }
        }
}

void cave_rectangle_collapse(cave_column_rectanglest &rect, int16_t column_x, int16_t column_y) {
    const int32_t depth = loaded_map.map_size[2];
    const int16_t z0 = rect.z;
    for (int32_t tx = rect.x1; tx <= rect.x2; ++tx)
        for (int32_t ty = rect.y1; ty <= rect.y2; ++ty) {
            const int16_t x = static_cast<int16_t>(column_x * 16 + tx), y = static_cast<int16_t>(column_y * 16 + ty);
            int16_t top = z0, bottom = z0;
            bool not_ice = false;
            for (int32_t zi = z0; zi >= 0 && zi < depth; ++zi) {
                const int16_t z = static_cast<int16_t>(zi);
                const int32_t cls = square_support_class(x, y, z);
                if (cls == -1)
                    break;
                local_blockst *b = map_block_at_tile(x, y, z);
                const int32_t k = map_tile_index(x, y);
                b->designation[k] &= ~cave_collapse_dig_designation;
                const bool is_ice = tiletype_is_ice(b->tiletype[k]);
                if (cls == 1) {
                    if (b->occupancy[k] & 7)
                        cave_in_detail::remove_buildings_at(x, y, z, 19);
                } else {
                    crush_square(x, y, z);
                    top = std::max(top, z);
                }
                if (map_block_at_tile(x, y, z - 1) == nullptr && !square_material_holds(x, y, z)) {
                    if (is_ice) {
                        if (block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(*b)) {
                            if (ice->tiles[static_cast<size_t>(k)] != 0)
                                b->tiletype[k] = ice->tiles[static_cast<size_t>(k)];
                            ice->tiles[static_cast<size_t>(k)] = 0;
                        }
                        cave_in_detail::mark_temperature(b);
                        cave_in_detail::mark_temperature(map_block_at_tile(x, y, z + 1));
                    }
                    if (world.is_removable_construction_at(x, y, z) && world.find_construction(x, y, z)) {
                        remove_construction_at(x, y, z, x, y, z);
                        cave_in_detail::clear_square_marks(x, y, z);
                    }
                }
                for (int32_t zd = z - 1; zd >= 0; --zd) {
                    const int16_t zz = static_cast<int16_t>(zd);
                    if (map_block_at_tile(x, y, zz) == nullptr || square_support_class(x, y, zz) == 0)
                        break;
                    drop_tile(x, y, zz);
                    if (zz < bottom) {
                        crush_square(x, y, zz);
                        bottom = zz;
                    }
                }
                if (!is_ice)
                    not_ice = true;
                if (cls == 1)
                    break;
            }
            for (int32_t level = bottom; level <= top + 1; ++level) {
                const int16_t lz = static_cast<int16_t>(level);
                if (level <= top)
                    debris_lands_at(x, y, lz, not_ice);
                world.refresh_bridges_near(x, y, lz);
                world.request_machine_check_near(x, y, lz);
            }
        }
    world.update_column(static_cast<int16_t>(column_x * 16), static_cast<int16_t>(column_y * 16));
    if (map_changed_seam)
        map_changed_seam();
    for (int32_t tx = rect.x1; tx <= rect.x2; ++tx)
        for (int32_t ty = rect.y1; ty <= rect.y2; ++ty)
            world.update_column_sky_exposure(static_cast<int16_t>(column_x * 16 + tx),
                                             static_cast<int16_t>(column_y * 16 + ty), true);
}
