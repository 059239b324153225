// The OpenGL renderers on a real display (Xvfb and Mesa under the test script): what each
// PRINT_MODE puts on screen, read back from the presented frame.
#include "gl_test_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/gl_probe.h"
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/renderer_factory.h"
#include "platform/renderer_opengl.h"
#include "platform/renderer_opengl_variants.h"
#include "platform/screen_state.h"

using namespace gl_test;

namespace {

struct mode_case {
    const char *name;
    int display_flag; // -1 none
    int second_flag;  // -1 none
    uint8_t partial_count;
    renderer_kind kind;
};

const mode_case gl_modes[] = {
    {"STANDARD", -1, -1, 0, renderer_kind::opengl},
    {"PARTIAL:0", INIT_DISPLAY_FLAG_PARTIAL, -1, 0, renderer_kind::once},
    {"PARTIAL:1", INIT_DISPLAY_FLAG_PARTIAL, -1, 1, renderer_kind::partial},
    {"PARTIAL:3", INIT_DISPLAY_FLAG_PARTIAL, -1, 3, renderer_kind::partial},
    {"ACCUM_BUFFER", INIT_DISPLAY_FLAG_ACCUM_BUFFER, INIT_DISPLAY_FLAG_PARTIAL, 0, renderer_kind::accum_buffer},
    {"FRAME_BUFFER", INIT_DISPLAY_FLAG_FRAME_BUFFER, INIT_DISPLAY_FLAG_PARTIAL, 0, renderer_kind::framebuffer},
    {"VBO", INIT_DISPLAY_FLAG_VBO, -1, 0, renderer_kind::vbo},
    // SHADER only sets its bit: the standard renderer draws.
    {"SHADER", INIT_DISPLAY_FLAG_SHADER, -1, 0, renderer_kind::opengl},
};

void PrintTo(const mode_case &m, std::ostream *os) {
    *os << m.name;
}

void set_mode(const mode_case &m) {
    if (m.display_flag >= 0)
        init_txt_options.set_display_flag(m.display_flag);
    if (m.second_flag >= 0)
        init_txt_options.set_display_flag(m.second_flag);
    init_txt_options.partial_count = m.partial_count;
}

bool is_kind(renderer *r, renderer_kind kind) {
    switch (kind) {
    case renderer_kind::opengl:
        return typeid(*r) == typeid(renderer_opengl);
    case renderer_kind::once:
        return typeid(*r) == typeid(renderer_once);
    case renderer_kind::partial:
        return typeid(*r) == typeid(renderer_partial);
    case renderer_kind::accum_buffer:
        return typeid(*r) == typeid(renderer_accum_buffer);
    case renderer_kind::framebuffer:
        return typeid(*r) == typeid(renderer_framebuffer);
    case renderer_kind::vbo:
        return typeid(*r) == typeid(renderer_vbo);
    case renderer_kind::two_d:
        return false;
    }
    return false;
}

class GlModes : public GlTest, public ::testing::WithParamInterface<mode_case> {};

} // namespace

TEST(RendererChoice, DisplayFlagsPickTheRendererInOrder) {
    struct flag_case {
        std::vector<int> flags;
        uint8_t partial_count;
        renderer_kind kind;
    };
    const flag_case cases[] = {
        {{}, 0, renderer_kind::opengl},
        {{INIT_DISPLAY_FLAG_2D, INIT_DISPLAY_FLAG_PARTIAL}, 0, renderer_kind::two_d},
        {{INIT_DISPLAY_FLAG_2D, INIT_DISPLAY_FLAG_PARTIAL}, 5, renderer_kind::two_d},
        {{INIT_DISPLAY_FLAG_PARTIAL}, 0, renderer_kind::once},
        {{INIT_DISPLAY_FLAG_PARTIAL}, 1, renderer_kind::partial},
        {{INIT_DISPLAY_FLAG_ACCUM_BUFFER, INIT_DISPLAY_FLAG_PARTIAL}, 0, renderer_kind::accum_buffer},
        {{INIT_DISPLAY_FLAG_FRAME_BUFFER, INIT_DISPLAY_FLAG_PARTIAL}, 0, renderer_kind::framebuffer},
        {{INIT_DISPLAY_FLAG_VBO}, 0, renderer_kind::vbo},
        // Several PRINT_MODE lines accumulate; the fixed order decides.
        {{INIT_DISPLAY_FLAG_VBO, INIT_DISPLAY_FLAG_PARTIAL}, 2, renderer_kind::partial},
        {{INIT_DISPLAY_FLAG_FRAME_BUFFER, INIT_DISPLAY_FLAG_ACCUM_BUFFER}, 0, renderer_kind::accum_buffer},
        {{INIT_DISPLAY_FLAG_SHADER}, 0, renderer_kind::opengl},
    };
    for (const flag_case &c : cases) {
        init_txt_options = init_txt_optionsst{};
        for (int f : c.flags)
            init_txt_options.set_display_flag(f);
        init_txt_options.partial_count = c.partial_count;
        EXPECT_EQ(static_cast<int>(renderer_kind_from_options()), static_cast<int>(c.kind))
            << "case with " << c.flags.size() << " flags, count " << int(c.partial_count);
    }
    init_txt_options = init_txt_optionsst{};
}

TEST_P(GlModes, DrawsTheGridAndKeepsItAcrossPartialFrames) {
    const mode_case &m = GetParam();
    set_mode(m);
    renderer *r = make_renderer(640, 300);
    ASSERT_TRUE(is_kind(r, m.kind)) << m.name;
    EXPECT_TRUE(r->uses_opengl());
    ASSERT_EQ(init_txt_options.grid_columns, 80);
    ASSERT_EQ(init_txt_options.grid_rows, 25);

    // Frame 1 (a full redraw after the resize): a green ground, a white block, a half glyph.
    model_reset(2);
    model_set(0, 0, glyph_solid, 7, 4, 1);      // bright light grey: white
    model_set(10, 5, glyph_left_half, 6, 1, 0); // brown on blue
    model_set(79, 24, ' ', 7, 5, 0);            // magenta ground
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(0, 0), palette_bytes(15));
    EXPECT_RGB_NEAR(tile_centre(40, 12), palette_bytes(2));
    EXPECT_RGB_NEAR(pixel(10 * tile_w + 1, 5 * tile_h + 6), palette_bytes(6));
    EXPECT_RGB_NEAR(pixel(10 * tile_w + 6, 5 * tile_h + 6), palette_bytes(1));
    EXPECT_RGB_NEAR(tile_centre(79, 24), palette_bytes(5));

    // Frames 2-4 change one tile each; every change must stay on screen whichever buffer or ring
    // the renderer keeps.
    model_set(3, 3, glyph_solid, 4, 0, 0);
    frame(r);
    model_set(4, 4, glyph_solid, 1, 0, 1);
    frame(r);
    model_set(0, 0, ' ', 7, 3, 0);
    frame(r);
    for (int repeat = 0; repeat < 4; repeat++) {
        frame(r); // nothing changes
        SCOPED_TRACE(repeat);
        EXPECT_RGB_NEAR(tile_centre(3, 3), palette_bytes(4));
        EXPECT_RGB_NEAR(tile_centre(4, 4), palette_bytes(9));
        EXPECT_RGB_NEAR(tile_centre(0, 0), palette_bytes(3));
        EXPECT_RGB_NEAR(tile_centre(40, 12), palette_bytes(2));
        EXPECT_RGB_NEAR(pixel(10 * tile_w + 1, 5 * tile_h + 6), palette_bytes(6));
    }

    // A new window size: the very first frame after it shows the whole grid again.
    r->resize(720, 360);
    ASSERT_EQ(init_txt_options.grid_columns, 90);
    ASSERT_EQ(init_txt_options.grid_rows, 30);
    model_reset(6);
    model_set(89, 29, glyph_solid, 3, 6, 0);
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(0, 0), palette_bytes(6));
    EXPECT_RGB_NEAR(tile_centre(45, 15), palette_bytes(6));
    EXPECT_RGB_NEAR(tile_centre(89, 29), palette_bytes(3));
    model_set(89, 29, ' ', 3, 2, 0);
    frame(r);
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(89, 29), palette_bytes(2));
    EXPECT_RGB_NEAR(tile_centre(1, 1), palette_bytes(6));
}

INSTANTIATE_TEST_SUITE_P(PrintModes, GlModes, ::testing::ValuesIn(gl_modes),
                         [](const ::testing::TestParamInfo<mode_case> &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (c == ':')
                                     c = '_';
                             return name;
                         });

class RendererOpenGL : public GlTest {};

TEST_F(RendererOpenGL, BlackSpaceCentresTheGridAtFontSizeUntilZoomed) {
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_BLACK_SPACE);
    auto *r = static_cast<renderer_opengl *>(make_renderer(645, 305));
    EXPECT_EQ(init_txt_options.grid_columns, 80);
    EXPECT_EQ(init_txt_options.grid_rows, 25);
    EXPECT_EQ(r->viewport_x(), 2);
    EXPECT_EQ(r->viewport_y(), 2);
    EXPECT_EQ(r->viewport_width(), 640);
    EXPECT_EQ(r->viewport_height(), 300);
    int32_t x = -1, y = -1;
    EXPECT_FALSE(r->mouse_tile_at(1, 10, x, y)); // one pixel left of the viewport
    EXPECT_TRUE(r->mouse_tile_at(2, 2, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(r->mouse_tile_at(2 + 639, 2 + 299, x, y));
    EXPECT_EQ(x, 79);
    EXPECT_EQ(y, 24);

    model_reset(4);
    frame(r);
    EXPECT_RGB_NEAR(pixel(0, 0), palette_bytes(0)); // black space around the grid
    EXPECT_RGB_NEAR(pixel(3, 3), palette_bytes(4));
    // The picture starts where the mouse mapping says it does, though the 5 spare rows of
    // pixels cannot be split evenly.
    EXPECT_RGB_NEAR(pixel(3, 1), palette_bytes(0));
    EXPECT_RGB_NEAR(pixel(3, 2), palette_bytes(4));
    EXPECT_RGB_NEAR(pixel(3, 301), palette_bytes(4));
    EXPECT_RGB_NEAR(pixel(3, 302), palette_bytes(0));

    // Zooming out once leaves the zoom sum non-zero: the grid is stretched over the window.
    r->zoom(1);
    EXPECT_EQ(r->viewport_x(), 0);
    EXPECT_EQ(r->viewport_width(), 645);
    EXPECT_EQ(r->viewport_height(), 305);
    EXPECT_EQ(init_txt_options.grid_columns, 90);
}

TEST_F(RendererOpenGL, GridResizeClampsToTheLimits) {
    renderer *r = make_renderer(640, 300);
    r->grid_resize(10, 10);
    EXPECT_EQ(init_txt_options.grid_columns, 80);
    EXPECT_EQ(init_txt_options.grid_rows, 25);
    r->grid_resize(300, 100);
    EXPECT_EQ(init_txt_options.grid_columns, 256);
    EXPECT_EQ(init_txt_options.grid_rows, 100);
}

TEST_F(RendererOpenGL, ResizeUnderAGridOverrideKeepsTheGrid) {
    renderer *r = make_renderer(640, 300);
    r->grid_resize(100, 40);
    platform_host.grid_overrides.push_back({80, 25});
    r->resize(960, 480);
    EXPECT_EQ(init_txt_options.grid_columns, 100);
    EXPECT_EQ(init_txt_options.grid_rows, 40);
    platform_host.grid_overrides.clear();
    r->resize(960, 480);
    EXPECT_EQ(init_txt_options.grid_columns, 120);
    EXPECT_EQ(init_txt_options.grid_rows, 40);
}

namespace {
int refused_width = -1;
gl_set_video_mode_fn real_set_video_mode = nullptr;
SDL_Surface *refusing_set_video_mode(int width, int height, int bpp, uint32_t flags) {
    if (width == refused_width)
        return nullptr;
    return real_set_video_mode(width, height, bpp, flags);
}
} // namespace

TEST_F(RendererOpenGL, RefusedVideoModeOnResizeKeepsTheOldMode) {
    auto *r = static_cast<renderer_opengl *>(make_renderer(640, 300));
    model_reset(1);
    frame(r);

    refused_width = 1234;
    real_set_video_mode = gl_set_video_mode;
    gl_set_video_mode = refusing_set_video_mode;
    testing::internal::CaptureStderr();
    r->resize(1234, 500);
    std::string err = testing::internal::GetCapturedStderr();
    gl_set_video_mode = real_set_video_mode;

    EXPECT_NE(err.find("1234x500"), std::string::npos) << err;
    ASSERT_NE(r->window_surface(), nullptr);
    EXPECT_EQ(r->window_width(), 640);
    EXPECT_EQ(r->window_height(), 300);
    EXPECT_EQ(init_txt_options.grid_columns, 80);
    EXPECT_EQ(init_txt_options.grid_rows, 25);

    // It goes on drawing, catalog and all.
    model_reset(4);
    model_set(1, 1, glyph_solid, 2, 0, 1);
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(0, 0), palette_bytes(4));
    EXPECT_RGB_NEAR(tile_centre(1, 1), palette_bytes(10));
}

TEST_F(RendererOpenGL, RefusedFullScreenSwitchStaysWindowed) {
    init_txt_options.fullscreen_width = 1111;
    init_txt_options.fullscreen_height = 555;
    auto *r = static_cast<renderer_opengl *>(make_renderer(640, 300));
    refused_width = 1111;
    real_set_video_mode = gl_set_video_mode;
    gl_set_video_mode = refusing_set_video_mode;
    platform_host.fullscreen = true; // what the full-screen key does before asking the renderer
    testing::internal::CaptureStderr();
    r->set_fullscreen();
    std::string err = testing::internal::GetCapturedStderr();
    gl_set_video_mode = real_set_video_mode;

    EXPECT_NE(err.find("1111x555"), std::string::npos) << err;
    EXPECT_FALSE(platform_host.fullscreen.load());
    EXPECT_EQ(r->window_width(), 640);
    EXPECT_EQ(init_txt_options.grid_columns, 80);
    model_reset(2);
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(79, 24), palette_bytes(2));
}

TEST_F(RendererOpenGL, NoVideoModeAtAllDrawsNothingWithoutCrashing) {
    auto *r = static_cast<renderer_opengl *>(make_renderer(640, 300));
    real_set_video_mode = gl_set_video_mode;
    gl_set_video_mode = [](int, int, int, uint32_t) -> SDL_Surface * { return nullptr; };
    testing::internal::CaptureStderr();
    r->resize(800, 600);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(r->window_surface(), nullptr);
    frame(r); // no window: nothing is drawn, nothing breaks
    gl_set_video_mode = real_set_video_mode;
    r->resize(640, 300);
    ASSERT_NE(r->window_surface(), nullptr);
    model_reset(6);
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(5, 5), palette_bytes(6));
}

TEST_F(RendererOpenGL, ArbSyncPlacesAFenceAndGoesOnWithoutSyncObjects) {
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_ARB_SYNC);
    renderer *r = make_renderer(640, 300);
    frame(r);
    EXPECT_NE(platform_host.frame_fence, nullptr);

    gl_probe_hide_extension(gl_probe_extension::sync);
    platform_host.frame_fence = nullptr; // the fence functions are gone with the extension
    testing::internal::CaptureStderr();
    model_reset(3);
    frame(r);
    frame(r);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(platform_host.frame_fence, nullptr);
    EXPECT_NE(err.find("sync objects not available"), std::string::npos) << err;
    EXPECT_RGB_NEAR(tile_centre(2, 2), palette_bytes(3));
}

TEST_F(RendererOpenGL, TextureMissingFromTheCatalogShowsOnlyItsBackground) {
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
    renderer *r = make_renderer(640, 300);
    model_reset(0);
    frame(r);
    // A texture index far past the catalog: the tile shows its ground, nothing else.
    r->swap_arrays();
    for (int i = 0; i < screen_state.columns * screen_state.rows; i++) {
        screen_state.chars[i * 4 + 0] = glyph_solid;
        screen_state.chars[i * 4 + 1] = 7;
        screen_state.chars[i * 4 + 2] = 1;
        screen_state.chars[i * 4 + 3] = 1;
    }
    screen_state.texpos[2 * screen_state.rows + 2] = 5000;
    screen_state.tint[2 * screen_state.rows + 2] = 1;
    r->display();
    r->render();
    EXPECT_RGB_NEAR(tile_centre(2, 2), palette_bytes(1));
    EXPECT_RGB_NEAR(tile_centre(3, 3), palette_bytes(15));
}

namespace {

renderer_partial *make_partial(int frames) {
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
    init_txt_options.partial_count = static_cast<uint8_t>(frames);
    auto *r = dynamic_cast<renderer_partial *>(make_renderer(640, 300));
    EXPECT_NE(r, nullptr);
    return r;
}

} // namespace

class RendererPartial : public GlTest {};

TEST_F(RendererPartial, ATileChangedOnceIsDrawnInNConsecutiveFrames) {
    renderer_partial *r = make_partial(3);
    ASSERT_NE(r, nullptr);
    for (int f = 0; f < 6; f++)
        frame(r); // the full redraws after the resize age out
    EXPECT_EQ(r->live_tiles(), 0);

    model_set(7, 7, glyph_solid, 4, 0, 0);
    const int expected_live[] = {1, 1, 0, 0};
    for (int f = 0; f < 4; f++) {
        frame(r);
        EXPECT_EQ(r->live_tiles(), expected_live[f]) << "frame " << f;
    }
    EXPECT_RGB_NEAR(tile_centre(7, 7), palette_bytes(4));
}

TEST_F(RendererPartial, CountOneDrawsOnlyTheCurrentFrame) {
    renderer_partial *r = make_partial(1);
    ASSERT_NE(r, nullptr);
    frame(r);
    EXPECT_EQ(r->live_tiles(), 0);
    model_set(1, 2, glyph_solid, 2, 0, 0);
    frame(r);
    EXPECT_EQ(r->live_tiles(), 0);
    EXPECT_RGB_NEAR(tile_centre(1, 2), palette_bytes(2));
}

TEST_F(RendererPartial, WrappedRingDrawsBothPartsAndTheNewestEntry) {
    renderer_partial *r = make_partial(1);
    ASSERT_NE(r, nullptr);
    model_reset(1);
    frame(r); // full redraws of 2000 entries each into a ring of 2048
    frame(r);
    ASSERT_EQ(r->live_tiles(), 0);
    const int to_end = r->capacity() - r->head();
    ASSERT_GT(to_end, 0);
    ASSERT_LT(to_end, 200);

    // Changed tiles that fill the ring's end and wrap 52 entries to its start.
    const int changed = to_end + 52;
    for (int i = 0; i < changed; i++)
        model_set(i / 25, i % 25, glyph_solid, 6, 1, 0);
    frame(r);
    EXPECT_EQ(r->head(), 52);
    EXPECT_EQ(r->capacity(), 2048);
    auto tile_of = [](int i) { return std::array<int, 2>{i / 25, i % 25}; };
    for (int i : {0, to_end - 1, to_end, changed - 1}) {
        SCOPED_TRACE(i);
        auto t = tile_of(i);
        EXPECT_RGB_NEAR(tile_centre(t[0], t[1]), palette_bytes(6));
    }
    auto after = tile_of(changed);
    EXPECT_RGB_NEAR(tile_centre(after[0], after[1]), palette_bytes(1));
}

TEST_F(RendererPartial, NewerEntryOfATileCoversTheOlderGlyph) {
    renderer_partial *r = make_partial(3);
    ASSERT_NE(r, nullptr);
    model_set(5, 5, glyph_solid, 3, 0, 0);
    frame(r);
    model_set(5, 5, ' ', 7, 2, 0); // the blank's ground must hide the glyph still in the ring
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(5, 5), palette_bytes(2));
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(5, 5), palette_bytes(2));
}

TEST_F(RendererPartial, FullRedrawOfTheLargestGridDoublesTheRingKeepingEveryEntry) {
    renderer_partial *r = make_partial(3);
    ASSERT_NE(r, nullptr);
    frame(r);
    r->grid_resize(256, 256);
    ASSERT_EQ(init_txt_options.grid_columns, 256);
    model_reset(0);
    for (int x = 0; x < 256; x++)
        for (int y = 0; y < 256; y++)
            model_set(x, y, 'x', static_cast<uint8_t>((x + y) % 8), 0, 0);
    frame(r); // ring entries: 2000 of the first frame, then 65,536

    EXPECT_EQ(r->capacity(), 131072);
    ASSERT_EQ(r->live_tiles(), 2000 + 65536);
    int mismatches = 0;
    for (int k = 0; k < 65536 && mismatches < 5; k++) {
        int32_t entry = (r->tail() + 2000 + k) % r->capacity();
        int x = k / 256, y = k % 256;
        const float *v = r->entry_vertices(entry);
        const float *fg = r->entry_fg(entry);
        float red = palette_bytes((x + y) % 8)[0] / 255.0f;
        if (v[0] != x || v[1] != y || v[10] != x + 1 || v[11] != y + 1 || std::abs(fg[0] - red) > 0.01f) {
            ADD_FAILURE() << "entry " << entry << " holds (" << v[0] << "," << v[1] << ") for tile (" << x << "," << y
                          << ")";
            mismatches++;
        }
    }
}

class RendererFallbacks : public GlTest {
protected:
    // Frames that change one tile each, then none: the first tile, the second and an untouched
    // one all show, as they do when every frame draws the whole grid.
    void expect_whole_grid_drawn(renderer *r) {
        model_reset(5);
        model_set(2, 2, glyph_solid, 3, 5, 1);
        frame(r);
        model_set(3, 3, glyph_solid, 4, 5, 1);
        frame(r);
        frame(r);
        EXPECT_RGB_NEAR(tile_centre(2, 2), palette_bytes(11));
        EXPECT_RGB_NEAR(tile_centre(3, 3), palette_bytes(12));
        EXPECT_RGB_NEAR(tile_centre(60, 20), palette_bytes(5));
    }
};

TEST_F(RendererFallbacks, FramebufferWithoutFramebufferObjectsDrawsTheWholeGrid) {
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_FRAME_BUFFER);
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
    renderer *r = make_renderer(640, 300);
    gl_probe_hide_extension(gl_probe_extension::framebuffer_object);
    testing::internal::CaptureStderr();
    r->grid_resize(80, 25); // keeps the video mode: the extension stays hidden
    static_cast<renderer_opengl *>(r)->reload_textures();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("framebuffer objects not available"), std::string::npos) << err;

    expect_whole_grid_drawn(r);
}

namespace {

// A context without an accumulation buffer, whatever the display offers.
class accum_buffer_without_bits : public renderer_accum_buffer {
protected:
    int32_t accumulation_bits() override { return 0; }
};

} // namespace

TEST_F(RendererFallbacks, AccumulationBufferMissingDrawsTheWholeGrid) {
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_ACCUM_BUFFER);
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_PARTIAL);
    testing::internal::CaptureStderr();
    platform_host.renderer = std::make_unique<accum_buffer_without_bits>();
    renderer *r = platform_host.renderer.get();
    r->resize(640, 300);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no accumulation buffer"), std::string::npos) << err;

    expect_whole_grid_drawn(r);
}

TEST_F(RendererFallbacks, VertexBufferWithoutTheExtensionUsesClientArrays) {
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_VBO);
    renderer *r = make_renderer(640, 300);
    gl_probe_hide_extension(gl_probe_extension::vertex_buffer_object);
    testing::internal::CaptureStderr();
    static_cast<renderer_opengl *>(r)->reload_textures();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("vertex buffer objects not available"), std::string::npos) << err;
    model_reset(2);
    frame(r);
    EXPECT_RGB_NEAR(tile_centre(40, 12), palette_bytes(2));
}
