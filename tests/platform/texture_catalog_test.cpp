#include "platform/texture_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gl_test_window.h"
#include "platform/gl_probe.h"
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/renderer.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"
#include "support/bmp24.h"

TEST(TextureCatalogPack, TwoSmallPicturesShareOneShelf) {
    std::vector<catalog_itemst> items = {{12, 12, 1}, {12, 12, 2}};
    int32_t w = 0, h = 0;
    texture_catalog_pack(items, w, h);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(items[0].x, 0);
    EXPECT_EQ(items[1].x, 12);
    EXPECT_EQ(items[1].y, 0);
    EXPECT_EQ(texture_catalog_power_of_two(w), 32);
    EXPECT_EQ(texture_catalog_power_of_two(h), 16);
}

TEST(TextureCatalogPack, TallestFirstInShelvesAsTallAsTheirFirst) {
    std::vector<catalog_itemst> items = {{12, 12, 0}, {6, 22, 1}, {32, 6, 2}};
    int32_t w = 0, h = 0;
    texture_catalog_pack(items, w, h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 28);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].index, 1);
    EXPECT_EQ(items[0].x, 0);
    EXPECT_EQ(items[0].y, 0);
    EXPECT_EQ(items[1].index, 0);
    EXPECT_EQ(items[1].x, 6);
    EXPECT_EQ(items[1].y, 0);
    EXPECT_EQ(items[2].index, 2);
    EXPECT_EQ(items[2].x, 0);
    EXPECT_EQ(items[2].y, 22);
}

TEST(TextureCatalogPack, ManyGlyphsGiveACatalogAtLeastAsWideAsTall) {
    std::vector<catalog_itemst> items;
    for (int i = 0; i < 256; i++)
        items.push_back({10, 14, i});
    int32_t w = 0, h = 0;
    texture_catalog_pack(items, w, h);
    EXPECT_GE(w, h);
    EXPECT_EQ((w - 10) % 4, 0);
    for (const catalog_itemst &item : items) {
        EXPECT_LE(item.x + item.padded_width, w);
        EXPECT_LE(item.y + item.padded_height, h);
    }
    std::vector<catalog_itemst> none;
    texture_catalog_pack(none, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(TextureCatalogPack, PowersOfTwoCountFromOne) {
    const int32_t cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {12, 16}, {24, 32}, {1024, 1024}, {1025, 2048}};
    for (const auto &c : cases)
        EXPECT_EQ(texture_catalog_power_of_two(c[0]), c[1]) << c[0];
}

namespace {

// A 3 x 2 BMP with six distinct colours (no magenta, so nothing turns transparent).
const uint32_t picture_rgb[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFF00, 0x00FFFF, 0x0A141E}};

void write_picture(const std::string &path) {
    write_bmp24(path, 3, 2, [](int x, int y) { return picture_rgb[y][x]; });
}

class TextureCatalogUpload : public gl_test::GlTest {
protected:
    // RGB of catalog texel (x, y), y counted from t = 0.
    uint32_t texel(int x, int y) const {
        const uint8_t *p = &texels[(static_cast<size_t>(y) * width + x) * 4];
        return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
    }
    uint8_t alpha(int x, int y) const { return texels[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    void read() { ASSERT_TRUE(gl_probe_read_catalog(texels, width, height)); }

    std::vector<uint8_t> texels;
    int32_t width = 0, height = 0;
};

} // namespace

TEST_F(TextureCatalogUpload, PicturesArePlacedBottomUpWithRepeatedEdges) {
    write_picture("picture.bmp");
    int32_t index = texture_store_load_image("picture.bmp");
    std::remove("picture.bmp");
    gl_test::make_renderer(640, 300);
    ASSERT_TRUE(texture_store.uploaded);
    ASSERT_EQ(texture_store.catalog.size(), texture_store.surfaces.size());
    read();

    const texture_catalog_entryst &e = texture_store.catalog[index];
    int x0 = static_cast<int>(e.s_left * width + 0.5f), y0 = static_cast<int>(e.t_bottom * height + 0.5f);
    EXPECT_EQ(static_cast<int>(e.s_right * width + 0.5f), x0 + 3);
    EXPECT_EQ(static_cast<int>(e.t_top * height + 0.5f), y0 + 2);
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(texel(x0 + i, y0 + j), picture_rgb[1 - j][i]) << i << "," << j;
    // The border repeats the nearest edge pixel: the corners and the middle of each side.
    EXPECT_EQ(texel(x0 - 1, y0 - 1), picture_rgb[1][0]);
    EXPECT_EQ(texel(x0 + 3, y0 - 1), picture_rgb[1][2]);
    EXPECT_EQ(texel(x0 - 1, y0 + 2), picture_rgb[0][0]);
    EXPECT_EQ(texel(x0 + 3, y0 + 2), picture_rgb[0][2]);
    EXPECT_EQ(texel(x0 + 1, y0 + 2), picture_rgb[0][1]);
    EXPECT_EQ(alpha(x0 + 1, y0), 255);

    // Font glyphs: the solid block is opaque white, an empty glyph fully transparent.
    const texture_catalog_entryst &solid = texture_store.catalog[init_txt_options.small_font[gl_test::glyph_solid]];
    int sx = static_cast<int>(solid.s_left * width + 0.5f), sy = static_cast<int>(solid.t_bottom * height + 0.5f);
    EXPECT_EQ(texel(sx + 4, sy + 6), 0xFFFFFFu);
    EXPECT_EQ(alpha(sx + 4, sy + 6), 255);
    const texture_catalog_entryst &empty = texture_store.catalog[init_txt_options.small_font['x']];
    int ex = static_cast<int>(empty.s_left * width + 0.5f), ey = static_cast<int>(empty.t_bottom * height + 0.5f);
    EXPECT_EQ(alpha(ex + 4, ey + 6), 0);
}

TEST_F(TextureCatalogUpload, WithoutNonPowerOfTwoSupportTheCatalogIsRoundedUp) {
    gl_test::make_renderer(640, 300);
    gl_probe_hide_extension(gl_probe_extension::non_power_of_two);
    testing::internal::CaptureStdout();
    texture_catalog_reset();
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(texture_store.uploaded);
    read();
    EXPECT_EQ(width & (width - 1), 0) << width;
    EXPECT_EQ(height & (height - 1), 0) << height;
    EXPECT_EQ(out, "GPU does not support non-power-of-two textures, using " + std::to_string(width) + "x" +
                       std::to_string(height) + " catalog.\n");

    // Still drawn right from the larger catalog.
    gl_test::model_reset(1);
    gl_test::model_set(2, 2, gl_test::glyph_solid, 4, 1, 0);
    gl_test::frame(platform_host.renderer.get());
    EXPECT_RGB_NEAR(gl_test::tile_centre(2, 2), gl_test::palette_bytes(4));
    EXPECT_RGB_NEAR(gl_test::tile_centre(3, 3), gl_test::palette_bytes(1));
}

TEST_F(TextureCatalogUpload, NothingIsUploadedWithoutAnOpenGLRenderer) {
    texture_catalog_delete();
    texture_catalog_upload(); // the host has no renderer yet
    EXPECT_FALSE(texture_store.uploaded);
}

TEST_F(TextureCatalogUpload, ANewCatalogRedrawsEveryTile) {
    renderer *r = gl_test::make_renderer(640, 300);
    gl_test::model_reset(3);
    gl_test::frame(r);
    gl_test::frame(r);
    ASSERT_EQ(screen_state.full_redraw_count.load(), 0);
    // Every picture may have moved in the new catalog: the old texture coordinates are stale.
    texture_catalog_reset();
    EXPECT_EQ(screen_state.full_redraw_count.load(), 1);
    gl_test::model_set(0, 0, gl_test::glyph_solid, 4, 3, 0);
    gl_test::frame(r);
    EXPECT_RGB_NEAR(gl_test::tile_centre(0, 0), gl_test::palette_bytes(4));
    EXPECT_RGB_NEAR(gl_test::tile_centre(9, 9), gl_test::palette_bytes(3));
}
