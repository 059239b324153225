#pragma once
// A creature's picture tiles for one name (a category word of the graphics
// raws), one texture pair per graphics kind.

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t named_graphics_kind_count = 6;

struct named_graphicst {
    std::string name;
    std::array<int32_t, named_graphics_kind_count> texture{};     // 0: no picture
    std::array<int32_t, named_graphics_kind_count> texture_alt{}; // the page's grey copy of the same tile
    std::array<uint8_t, named_graphics_kind_count> add_color{};
};
