#pragma once
// Writes small 24-bit BMP pictures (no alpha channel) for tests of the image loaders.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// A w x h picture whose pixel (x, y), top row first, is rgb(x, y) as 0xRRGGBB.
template <typename F> void write_bmp24(const std::string &path, int w, int h, F rgb) {
    const int row = (w * 3 + 3) & ~3;
    const uint32_t size = 54 + row * h;
    std::vector<uint8_t> b(size, 0);
    auto put32 = [&](int at, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            b[at + k] = (v >> (8 * k)) & 0xFF;
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t c = rgb(x, y);
            uint8_t *p = &b[54 + (h - 1 - y) * row + x * 3];
            p[0] = c & 0xFF;
            p[1] = (c >> 8) & 0xFF;
            p[2] = (c >> 16) & 0xFF;
        }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(b.data()), b.size());
}
