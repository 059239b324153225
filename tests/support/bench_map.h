#pragma once
// A deterministic local map for speed measurements and large map tests:
// every level a 16 x 16 grid of 9 x 9 rooms (cells of 12 squares) in rough
// rock, joined by corridors; up/down stair shafts through some rooms, ramps
// up to the next level in others, shallow and full water in a few, and doors
// in corridor squares (centred, 1 x 1, open, class-7 squares). The same size
// gives the same map every time. Width and height are multiples of 16.
//
//   bench_map map(192, 192, 150, 500);
//
// The destructor frees the blocks, the columns, the grids and the doors.

#include <cstdint>
#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_handler.h"
#include "map/map_block.h"
#include "map/map_scratch.h"
#include "map/tile_lookups.h"
#include "world/world.h"

class bench_map {
public:
    static constexpr int32_t cell = 12;

    bench_map(int32_t width, int32_t height, int32_t depth, int32_t door_count) {
        release();
        loaded_map.allocate_grids(width, height, depth);
        world.allocate_map_blocks(0, width / 16 - 1, 0, height / 16 - 1, 0, depth - 1);
        for (auto &block : world.blocks)
            std::fill(std::begin(block->tiletype), std::end(block->tiletype), int16_t{215});
        const int32_t cells_x = width / cell, cells_y = height / cell;
        for (int32_t z = 0; z < depth; ++z)
            for (int32_t cx = 0; cx < cells_x; ++cx)
                for (int32_t cy = 0; cy < cells_y; ++cy)
                    lay_room(z, cx, cy, cells_x, cells_y);
        for (int32_t z = 0; z < depth; ++z)
            for (int32_t cx = 0; cx < cells_x; ++cx)
                for (int32_t cy = 0; cy < cells_y; ++cy)
                    lay_shafts(z, cx, cy, depth);
        // Doors in the corridors, level by level from the middle of the map down
        // and then up, so that a small map still gets its share.
        for (int32_t step = 0; step < depth && static_cast<int32_t>(doors_.size()) < door_count; ++step) {
            const int32_t z = (depth / 2 + (step % 2 ? -(step + 1) / 2 : step / 2) + depth) % depth;
            for (int32_t cx = 0; cx + 1 < cells_x && static_cast<int32_t>(doors_.size()) < door_count; ++cx)
                for (int32_t cy = 0; cy < cells_y && static_cast<int32_t>(doors_.size()) < door_count; cy += 2)
                    add_door(static_cast<int16_t>(cx * cell + 10), static_cast<int16_t>(cy * cell + 5),
                             static_cast<int16_t>(z));
        }
    }
    ~bench_map() { release(); }
    bench_map(const bench_map &) = delete;
    bench_map &operator=(const bench_map &) = delete;

    const std::vector<map_coordst> &door_squares() const { return doors_; }

    // Takes the doors away (list and occupancy), leaving the squares as corridor floor.
    void remove_doors() {
        world.buildings->clear();
        for (const map_coordst &d : doors_)
            get_map_block(d.x, d.y, d.z)->occupancy[map_tile_index(d.x, d.y)] &= ~7u;
    }

    static void set_tile(int32_t x, int32_t y, int32_t z, int16_t tiletype, uint32_t liquid = 0) {
        local_blockst *b = get_map_block(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z));
        if (!b)
            return;
        b->tiletype[map_tile_index(x, y)] = tiletype;
        b->designation[map_tile_index(x, y)] = liquid;
    }

private:
    std::vector<map_coordst> doors_;

    static void release() {
        world.buildings->clear();
        loaded_map.free_grids();
        world.blocks.clear();
        world.columns.clear();
    }

    static void lay_room(int32_t z, int32_t cx, int32_t cy, int32_t cells_x, int32_t cells_y) {
        const int32_t x0 = cx * cell, y0 = cy * cell;
        const uint32_t h = static_cast<uint32_t>(cx * 7 + cy * 13 + z * 3);
        uint32_t liquid = 0;
        if (h % 23 == 0)
            liquid = 3;
        else if (h % 29 == 0)
            liquid = 7;
        for (int32_t x = x0 + 1; x <= x0 + 9; ++x)
            for (int32_t y = y0 + 1; y <= y0 + 9; ++y)
                set_tile(x, y, z, 332, liquid);
        if (cx + 1 < cells_x)
            for (int32_t x = x0 + 10; x <= x0 + 12; ++x)
                set_tile(x, y0 + 5, z, 332);
        if (cy + 1 < cells_y)
            for (int32_t y = y0 + 10; y <= y0 + 12; ++y)
                set_tile(x0 + 5, y, z, 332);
    }

    static void set_tiletype(int32_t x, int32_t y, int32_t z, int16_t tiletype) {
        if (local_blockst *b = get_map_block(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z)))
            b->tiletype[map_tile_index(x, y)] = tiletype;
    }

    static void lay_shafts(int32_t z, int32_t cx, int32_t cy, int32_t depth) {
        const int32_t x0 = cx * cell, y0 = cy * cell;
        // A stair shaft through every room whose number says so.
        if ((cx * 5 + cy * 3) % 4 == 0)
            set_tiletype(x0 + 2, y0 + 2, z, z == 0 ? int16_t{513} : (z == depth - 1 ? int16_t{512} : int16_t{511}));
        // A ramp up the north wall onto a ledge of the level above.
        if (z + 1 < depth && (cx + cy * 5 + z) % 9 == 0) {
            set_tile(x0 + 8, y0 + 1, z, 605);
            set_tile(x0 + 8, y0 + 1, z + 1, 1);
            set_tile(x0 + 8, y0, z + 1, 332);
        }
    }

    void add_door(int16_t x, int16_t y, int16_t z) {
        auto door = std::make_unique<building_doorst>();
        door->x1 = door->x2 = door->centre_x = x;
        door->y1 = door->y2 = door->centre_y = y;
        door->z = z;
        door->door_flags = 0; // open
        door->build_stage = door->get_max_build_stage();
        buildingst *d = world.buildings->add_building(std::move(door));
        world.buildings->list_insert(building_list::doors, d);
        get_map_block(x, y, z)->occupancy[map_tile_index(x, y)] |= 7;
        doors_.push_back({x, y, z});
    }
};
