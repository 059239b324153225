#pragma once
// Frames and file bytes shared by the movie tests.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "platform/screen_state.h"
#include "support/save_bytes.h"
#include "support/zlib_bytes.h"

namespace movie_test {

using save_bytes::get32;
using save_bytes::le32;
using zlib_bytes::inflate_all;
using zlib_bytes::zlib9;

// Paints frame f into the grid: every tile differs between frames.
inline void paint_frame(int32_t f) {
    screen_statest &ss = screen_state;
    const int32_t tiles = ss.columns * ss.rows;
    for (int32_t i = 0; i < tiles; ++i) {
        uint8_t *t = ss.chars + 4 * i;
        t[0] = static_cast<uint8_t>(f * 7 + i);
        t[1] = static_cast<uint8_t>((f + i) % 8);
        t[2] = static_cast<uint8_t>((f + 3 * i) % 8);
        t[3] = static_cast<uint8_t>((f + i) % 3 == 0 ? 1 : 0);
    }
}

// The bytes the recorder should store for frame f of a columns x rows grid.
inline std::string expected_frame(int32_t f, int32_t columns, int32_t rows) {
    const int32_t tiles = columns * rows;
    std::string out(2 * tiles, '\0');
    for (int32_t i = 0; i < tiles; ++i) {
        const uint8_t fg = (f + i) % 8, bg = (f + 3 * i) % 8;
        const bool bright = (f + i) % 3 == 0;
        out[i] = static_cast<char>(static_cast<uint8_t>(f * 7 + i));
        out[tiles + i] = static_cast<char>(fg | bg << 3 | (bright ? 64 : 0));
    }
    return out;
}

// The current grid encoded the way the recorder stores a frame.
inline std::string grid_as_frame() {
    const screen_statest &ss = screen_state;
    const int32_t tiles = ss.columns * ss.rows;
    std::string out(2 * tiles, '\0');
    for (int32_t i = 0; i < tiles; ++i) {
        const uint8_t *t = ss.chars + 4 * i;
        out[i] = static_cast<char>(t[0]);
        out[tiles + i] = static_cast<char>((t[1] & 7) | (t[2] & 7) << 3 | (t[3] ? 64 : 0));
    }
    return out;
}

} // namespace movie_test
