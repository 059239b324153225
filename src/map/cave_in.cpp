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

local_columnst *cave_column(int32_t cx, int32_t cy) {
    return cave_in_detail::column_at(cx, cy);
}

int16_t cave_summary_tiletype(int16_t x, int16_t y, int16_t z) {
    const local_blockst *b = map_block_at_tile(x, y, z);
    return b ? b->tiletype[map_tile_index(x, y)] : int16_t{0};
}

const cave_columnst *cave_run_starting_at(const std::vector<cave_columnst> &runs, int16_t z1) {
    for (const cave_columnst &run : runs)
        if (run.z1 == z1)
            return &run;
    return nullptr;
}

bool cave_has_neighbour(const cave_column_rectanglest &r, int16_t cx, int16_t cy, int16_t index) {
    for (size_t i = 0; i < r.neighbour_x.size(); ++i)
        if (r.neighbour_x[i] == cx && r.neighbour_y[i] == cy && r.neighbour_index[i] == index)
            return true;
    return false;
}

void cave_add_neighbour(cave_column_rectanglest &r, int16_t cx, int16_t cy, int16_t index) {
    r.neighbour_x.push_back(cx);
    r.neighbour_y.push_back(cy);
    r.neighbour_index.push_back(index);
}

// Pairs an inside tile with the tile just outside it, possibly in the
// neighbouring column.
void cave_link_pair(cave_column_rectanglest &rect, int16_t cx, int16_t cy, int16_t self_index,
                    const local_columnst &col, int32_t ix, int32_t iy, int32_t ox, int32_t oy) {
    int32_t ocx = cx, ocy = cy;
    if (ox < 0) {
        --ocx;
        ox = 15;
    } else if (ox > 15) {
        ++ocx;
        ox = 0;
    }
    if (oy < 0) {
        --ocy;
        oy = 15;
    } else if (oy > 15) {
        ++ocy;
        oy = 0;
    }
    local_columnst *other = cave_column(ocx, ocy);
    if (other == nullptr)
        return;
    const cave_columnst *inside =
        cave_run_starting_at(col.cave_columns[static_cast<size_t>(map_tile_index(ix, iy))], rect.z);
    if (inside == nullptr)
        return;
    for (const cave_columnst &run : other->cave_columns[static_cast<size_t>(map_tile_index(ox, oy))]) {
        if (!(run.z1 <= inside->z2 && inside->z1 <= run.z2))
            continue;
        if (run.rectangle < 0 || static_cast<size_t>(run.rectangle) >= other->cave_rectangles.size())
            continue;
        const int16_t ncx = static_cast<int16_t>(ocx), ncy = static_cast<int16_t>(ocy);
        if (cave_has_neighbour(rect, ncx, ncy, run.rectangle))
            continue;
        cave_add_neighbour(rect, ncx, ncy, run.rectangle);
        cave_add_neighbour(*other->cave_rectangles[static_cast<size_t>(run.rectangle)], cx, cy, self_index);
    }
}

} // namespace

// ---- building the summaries

void cave_columns_rebuild(local_columnst &column, int16_t column_x, int16_t column_y) {
    const int32_t depth = loaded_map.map_size[2];
    const int16_t base_x = static_cast<int16_t>(column_x * 16), base_y = static_cast<int16_t>(column_y * 16);
    for (int32_t tx = 0; tx < 16; ++tx)
        for (int32_t ty = 0; ty < 16; ++ty) {
            auto &runs = column.cave_columns[static_cast<size_t>(map_tile_index(tx, ty))];
            runs.clear();
            const int16_t x = static_cast<int16_t>(base_x + tx), y = static_cast<int16_t>(base_y + ty);
            bool open = false;
            int16_t open_z = 0;
            uint8_t hold = 0;
            auto close = [&](int16_t z2) {
                cave_columnst run;
                run.z1 = open_z;
                run.z2 = z2;
                run.flags = hold;
                if (cave_summary_tiletype(x, y, open_z) == cave_anchor_tiletype)
                    run.flags |= cave_run_on_anchor;
                runs.push_back(run); // reversed below: the newest run heads the list
                open = false;
            };
            for (int32_t zi = 0; zi < depth; ++zi) {
                const int16_t z = static_cast<int16_t>(zi);
                const int32_t cls = square_support_class(x, y, z);
                const bool top = zi == depth - 1;
                if (!open) {
                    if (cls == 0) {
                        open = true;
                        open_z = z;
                        hold = square_material_holds(x, y, z) ? 0 : cave_run_fails_material;
                        if (top)
                            close(z);
                    } else if (cls == 1) {
                        cave_columnst run;
                        run.z1 = run.z2 = z;
                        run.flags = square_material_holds(x, y, z) ? 0 : cave_run_fails_material;
                        runs.push_back(run);
                    }
                } else if (cls != 0 || top) {
                    close(z);
                }
            }
            std::reverse(runs.begin(), runs.end());
        }

    cave_columns_clear(column, column_x, column_y);

    // Rectangles: runs keyed by (z1, flags), grown along y, then whole rows along x.
    auto take = [&column](int32_t tx, int32_t ty, int16_t z1, uint8_t flags) -> cave_columnst * {
        for (cave_columnst &run : column.cave_columns[static_cast<size_t>(map_tile_index(tx, ty))])
            if (run.rectangle == cave_column_no_rectangle && run.z1 == z1 && run.flags == flags)
                return &run;
        return nullptr;
    };
    auto run_weight = [](const cave_columnst &run) { return (run.z2 - run.z1) * 10 + 2; };
    for (int32_t tx = 0; tx < 16; ++tx)
        for (int32_t ty = 0; ty < 16; ++ty)
            for (cave_columnst &start : column.cave_columns[static_cast<size_t>(map_tile_index(tx, ty))]) {
                if (start.rectangle != cave_column_no_rectangle)
                    continue;
                const int16_t index = static_cast<int16_t>(column.cave_rectangles.size());
                auto rect = std::make_unique<cave_column_rectanglest>();
                rect->x1 = rect->x2 = static_cast<int16_t>(tx);
                rect->y1 = rect->y2 = static_cast<int16_t>(ty);
                rect->z = start.z1;
                const int16_t key_z = start.z1;
                const uint8_t key_flags = start.flags;
                start.rectangle = index;
                rect->weight = run_weight(start);
                for (int32_t ny = ty + 1; ny < 16; ++ny) {
                    cave_columnst *next = take(tx, ny, key_z, key_flags);
                    if (next == nullptr)
                        break;
                    next->rectangle = index;
                    rect->weight += run_weight(*next);
                    rect->y2 = static_cast<int16_t>(ny);
                }
                for (int32_t nx = tx + 1; nx < 16; ++nx) {
                    bool whole = true;
                    for (int32_t ny = rect->y1; ny <= rect->y2 && whole; ++ny)
                        whole = take(nx, ny, key_z, key_flags) != nullptr;
                    if (!whole)
                        break;
                    for (int32_t ny = rect->y1; ny <= rect->y2; ++ny) {
                        cave_columnst *next = take(nx, ny, key_z, key_flags);
                        next->rectangle = index;
                        rect->weight += run_weight(*next);
                    }
                    rect->x2 = static_cast<int16_t>(nx);
                }
                if (key_flags & cave_run_fails_material)
                    rect->flags |= cave_rect_fails_material;
                if (key_flags & cave_run_on_anchor)
                    rect->flags |= cave_rect_on_anchor;
                column.cave_rectangles.push_back(std::move(rect));
            }

    for (const auto &rect : column.cave_rectangles)
        cave_rectangle_link(*rect, column_x, column_y);

    column.lowest_level = static_cast<int16_t>(depth);
    for (int32_t z = 0; z < depth; ++z)
        if (loaded_map.block_at(column_x, column_y, z) != nullptr) {
            column.lowest_level = static_cast<int16_t>(z);
            break;
        }
}

void cave_rectangle_link(cave_column_rectanglest &rect, int16_t column_x, int16_t column_y) {
    local_columnst *col = cave_column(column_x, column_y);
    if (col == nullptr)
        return;
    int16_t self = -1;
    for (size_t i = 0; i < col->cave_rectangles.size(); ++i)
        if (col->cave_rectangles[i].get() == &rect)
            self = static_cast<int16_t>(i);
    if (self < 0)
        return;
    for (int32_t y = rect.y1; y <= rect.y2; ++y) {
        cave_link_pair(rect, column_x, column_y, self, *col, rect.x1, y, rect.x1 - 1, y);
        cave_link_pair(rect, column_x, column_y, self, *col, rect.x2, y, rect.x2 + 1, y);
    }
    for (int32_t x = rect.x1; x <= rect.x2; ++x) {
        cave_link_pair(rect, column_x, column_y, self, *col, x, rect.y1, x, rect.y1 - 1);
        cave_link_pair(rect, column_x, column_y, self, *col, x, rect.y2, x, rect.y2 + 1);
    }
}

void cave_rectangle_unlink(cave_column_rectanglest &rect, int16_t column_x, int16_t column_y, int16_t index) {
    for (size_t i = rect.neighbour_x.size(); i-- > 0;) {
        local_columnst *other = cave_column(rect.neighbour_x[i], rect.neighbour_y[i]);
        const int16_t n = rect.neighbour_index[i];
        // A rectangle of the same column may already be gone while its column is cleared.
        if (other == nullptr || n < 0 || static_cast<size_t>(n) >= other->cave_rectangles.size() ||
            !other->cave_rectangles[static_cast<size_t>(n)])
            continue;
        cave_column_rectanglest &o = *other->cave_rectangles[static_cast<size_t>(n)];
        if (&o == &rect)
            continue; // its own vectors are emptied below
        for (size_t j = o.neighbour_x.size(); j-- > 0;)
            if (o.neighbour_x[j] == column_x && o.neighbour_y[j] == column_y && o.neighbour_index[j] == index) {
                const auto at = static_cast<std::ptrdiff_t>(j);
                o.neighbour_x.erase(o.neighbour_x.begin() + at);
                o.neighbour_y.erase(o.neighbour_y.begin() + at);
                o.neighbour_index.erase(o.neighbour_index.begin() + at);
                break;
            }
    }
    rect.neighbour_x.clear();
    rect.neighbour_y.clear();
    rect.neighbour_index.clear();
}

void cave_columns_clear(local_columnst &column, int16_t column_x, int16_t column_y) {
    for (size_t i = column.cave_rectangles.size(); i-- > 0;) {
        if (column.cave_rectangles[i])
            cave_rectangle_unlink(*column.cave_rectangles[i], column_x, column_y, static_cast<int16_t>(i));
        column.cave_rectangles[i].reset();
    }
    column.cave_rectangles.clear();
}

void cave_columns_shift(local_columnst &column, int16_t dx, int16_t dy, int16_t dz) {
    column.x = static_cast<int16_t>(column.x + dx);
    column.y = static_cast<int16_t>(column.y + dy);
    column.world_square_x = static_cast<int16_t>((column.x / 48 + loaded_map.map_origin[0]) / 16);
    column.world_square_y = static_cast<int16_t>((column.y / 48 + loaded_map.map_origin[1]) / 16);
    column.lowest_level = static_cast<int16_t>(column.lowest_level + dz);
    for (auto &runs : column.cave_columns)
        for (cave_columnst &run : runs) {
            run.z1 = static_cast<int16_t>(run.z1 + dz);
            run.z2 = static_cast<int16_t>(run.z2 + dz);
        }
    // The rectangle's tile bounds are offsets inside the column and stay.
    for (auto &rect : column.cave_rectangles) {
        rect->z = static_cast<int16_t>(rect->z + dz);
        for (int16_t &nx : rect->neighbour_x)
            nx = static_cast<int16_t>(nx + (dx >> 4));
        for (int16_t &ny : rect->neighbour_y)
            ny = static_cast<int16_t>(ny + (dy >> 4));
    }
}

void cave_rectangles_derive_flags(local_columnst &column) {
    for (auto &rect : column.cave_rectangles) {
        if (!rect)
            continue;
        rect->flags &= ~(cave_rect_fails_material | cave_rect_on_anchor);
        // The three neighbour lists are read one after another: a damaged file
        // may give them different lengths, and every walk indexes all three.
        const size_t n = std::min({rect->neighbour_x.size(), rect->neighbour_y.size(), rect->neighbour_index.size()});
        rect->neighbour_x.resize(n);
        rect->neighbour_y.resize(n);
        rect->neighbour_index.resize(n);
    }
    for (const auto &runs : column.cave_columns)
        for (const cave_columnst &run : runs) {
            if (run.rectangle < 0 || static_cast<size_t>(run.rectangle) >= column.cave_rectangles.size())
                continue;
            cave_column_rectanglest *rect = column.cave_rectangles[static_cast<size_t>(run.rectangle)].get();
            if (rect == nullptr)
                continue;
            if (run.flags & cave_run_fails_material)
                rect->flags |= cave_rect_fails_material;
            if (run.flags & cave_run_on_anchor)
                rect->flags |= cave_rect_on_anchor;
        }
}
