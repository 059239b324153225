#pragma once
// A small loaded local map built from text, for map tests. Each level is a
// list of rows (y from 0 down the list), each row a string of tiles (x from 0
// along it); level 0 is the first. Width and height round up to whole
// blocks; tiles the text does not reach stay open space (32).
//
//   test_map map(test_map::levels_t{{"#####",
//                                     "#..<#",
//                                     "#####"},
//                                    {"     ",
//                                     "  ...",
//                                     "     "}});
//
// Legend (overridable per character):
//   ' ' open space 32      '.' rock floor 332     '#' rough wall 215
//   '<' up stair 513       '>' down stair 512     'X' up/down stair 511
//   '^' ramp 514           'v' ramp top 1
//   '1'-'7' rock floor under water of that depth
//   'a'-'g' rock floor under magma of depth 1-7
// The destructor frees the blocks, the columns and the grids.

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "world/world.h"

class test_map {
public:
    using levels_t = std::vector<std::vector<std::string>>;

    explicit test_map(const levels_t &levels, const std::map<char, int16_t> &extra_legend = {}) {
        int32_t width = 0, height = 0;
        for (const auto &level : levels) {
            height = std::max<int32_t>(height, static_cast<int32_t>(level.size()));
            for (const auto &row : level)
                width = std::max<int32_t>(width, static_cast<int32_t>(row.size()));
        }
        width = std::max(16, (width + 15) / 16 * 16);
        height = std::max(16, (height + 15) / 16 * 16);
        const int32_t depth = std::max<int32_t>(1, static_cast<int32_t>(levels.size()));
        release();
        loaded_map.allocate_grids(width, height, depth);
        world.allocate_map_blocks(0, width / 16 - 1, 0, height / 16 - 1, 0, depth - 1);
        for (size_t z = 0; z < levels.size(); ++z)
            for (size_t y = 0; y < levels[z].size(); ++y)
                for (size_t x = 0; x < levels[z][y].size(); ++x)
                    put(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(z), levels[z][y][x],
                        extra_legend);
    }
    ~test_map() { release(); }
    test_map(const test_map &) = delete;
    test_map &operator=(const test_map &) = delete;

    int32_t width() const { return loaded_map.map_size[0]; }
    int32_t height() const { return loaded_map.map_size[1]; }
    int32_t depth() const { return loaded_map.map_size[2]; }
    local_blockst *block(int16_t x, int16_t y, int16_t z) const { return get_map_block(x, y, z); }
    int16_t &tiletype(int16_t x, int16_t y, int16_t z) const { return at(x, y, z).tiletype[map_tile_index(x, y)]; }
    uint32_t &designation(int16_t x, int16_t y, int16_t z) const {
        return at(x, y, z).designation[map_tile_index(x, y)];
    }
    uint32_t &occupancy(int16_t x, int16_t y, int16_t z) const { return at(x, y, z).occupancy[map_tile_index(x, y)]; }

private:
    static local_blockst &at(int16_t x, int16_t y, int16_t z) {
        local_blockst *b = get_map_block(x, y, z);
        if (!b)
            throw std::out_of_range("test_map: no block at the tile");
        return *b;
    }
    static void release() {
        loaded_map.free_grids();
        world.blocks.clear();
        world.columns.clear();
    }
    void put(int16_t x, int16_t y, int16_t z, char c, const std::map<char, int16_t> &extra_legend) {
        local_blockst &b = at(x, y, z);
        const int32_t k = map_tile_index(x, y);
        if (auto found = extra_legend.find(c); found != extra_legend.end()) {
            b.tiletype[k] = found->second;
            return;
        }
        switch (c) {
        case ' ':
            b.tiletype[k] = 32;
            return;
        case '.':
            b.tiletype[k] = 332;
            return;
        case '#':
            b.tiletype[k] = 215;
            return;
        case '<':
            b.tiletype[k] = 513;
            return;
        case '>':
            b.tiletype[k] = 512;
            return;
        case 'X':
            b.tiletype[k] = 511;
            return;
        case '^':
            b.tiletype[k] = 514;
            return;
        case 'v':
            b.tiletype[k] = 1;
            return;
        default:
            break;
        }
        if (c >= '1' && c <= '7') {
            b.tiletype[k] = 332;
            b.designation[k] = (b.designation[k] & ~designation_liquid_depth) | static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'g') {
            b.tiletype[k] = 332;
            b.designation[k] =
                (b.designation[k] & ~designation_liquid_depth) | static_cast<uint32_t>(c - 'a' + 1) | designation_magma;
        } else {
            throw std::invalid_argument(std::string("test_map: no tile for '") + c + "'");
        }
    }
};
