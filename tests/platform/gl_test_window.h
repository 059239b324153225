#pragma once
// Shared set-up of the OpenGL renderer tests: a real X display (Xvfb with Mesa under the test
// script), a tile font made of solid and empty glyphs, and pixel read-back.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

class renderer;

namespace gl_test {

constexpr int tile_w = 8;
constexpr int tile_h = 12;
// Glyphs of the test font: a solid block, a left half, everything else empty.
constexpr uint8_t glyph_solid = 219;
constexpr uint8_t glyph_left_half = 'L';

// Palette entries (as bytes) the tests compare against.
std::array<int, 3> palette_bytes(int index);

// Sets the options, palette and fonts, starts SDL video on the real display.
// False (with the reason in why) when no display can be used.
bool start(const char *&why);
void stop();

// Builds the renderer that the options ask for, makes it the host's and gives it a window of
// width x height pixels (the main loop's first resize).
renderer *make_renderer(int width, int height);

// The picture the next frames draw (the tests' stand-in for a screen), sized to the grid.
void model_reset(uint8_t bg);
void model_set(int x, int y, uint8_t ch, uint8_t fg, uint8_t bg, uint8_t bright);
// One frame as the main loop runs it: the simulation thread's swap and drawing of the whole
// model, then the difference pass and the present.
void frame(renderer *r);

// The colour of window pixel (px, py) (top-left origin) of what was presented last.
std::array<int, 3> pixel(int px, int py);
// The colour at the centre of tile (x, y), with the grid at the window's top-left corner.
std::array<int, 3> tile_centre(int x, int y);

class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace gl_test

// Channel values within 3 of each other (rounding through float colours).
#define EXPECT_RGB_NEAR(actual, expected)                                                                              \
    do {                                                                                                               \
        auto a_ = (actual);                                                                                            \
        auto e_ = (expected);                                                                                          \
        for (int k_ = 0; k_ < 3; k_++)                                                                                 \
            EXPECT_NEAR(a_[k_], e_[k_], 3) << "channel " << k_;                                                        \
    } while (0)
