#include "platform/texture_store.h"
#include "support/bmp24.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return r | g << 8 | b << 16 | static_cast<uint32_t>(a) << 24;
}

class TextureStore : public ::testing::Test {
protected:
    void SetUp() override {
        texture_store_clear();
        changes = 0;
        texture_store.on_change = [this] { ++changes; };
    }
    void TearDown() override {
        texture_store.on_change = nullptr;
        texture_store_clear();
    }
    int changes = 0;
};

} // namespace

TEST_F(TextureStore, TilesetCutInRowMajorOrderWithMagentaTransparent) {
    ScopedWorkDir dir;
    // 4 x 2 tiles of 3 x 5 pixels: the red byte of each tile is its number, the top-left pixel of
    // every tile magenta.
    write_bmp24((dir.path() / "sheet.bmp").string(), 12, 10, [](int x, int y) -> uint32_t {
        if (x % 3 == 0 && y % 5 == 0)
            return 0xFF00FF;
        return static_cast<uint32_t>((y / 5) * 4 + x / 3) << 16 | 0x0020;
    });
    int32_t idx[8];
    int32_t tw = 0, th = 0;
    texture_store_load_tileset((dir.path() / "sheet.bmp").string(), idx, 4, 2, tw, th);
    EXPECT_EQ(tw, 3);
    EXPECT_EQ(th, 5);
    EXPECT_EQ(changes, 1);
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        int32_t w = 0, h = 0;
        ASSERT_TRUE(texture_size(idx[n], w, h));
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 5);
        EXPECT_EQ(texture_pixel_rgba(idx[n], 1, 1), rgba(n, 0, 0x20, 255));
        EXPECT_EQ(texture_pixel_rgba(idx[n], 0, 0) >> 24, 0u); // magenta became transparent
    }
}

TEST_F(TextureStore, FontSheetGives256GlyphsOfEightByTwelve) {
    int32_t idx[256];
    int32_t tw = 0, th = 0;
    texture_store_load_tileset(std::string(KV_GAME_DIR) + "/data/art/curses_640x300.png", idx, 16, 16, tw, th);
    EXPECT_EQ(tw, 8);
    EXPECT_EQ(th, 12);
    EXPECT_EQ(idx[0], 0);
    EXPECT_EQ(idx[255], 255);
    // A full block (219) is opaque white; a blank (32) is fully transparent.
    EXPECT_EQ(texture_pixel_rgba(idx[219], 4, 6), rgba(255, 255, 255, 255));
    EXPECT_EQ(texture_pixel_rgba(idx[32], 4, 6) >> 24, 0u);
}

TEST_F(TextureStore, MissingTilesetIsFatal) {
    int32_t idx[256];
    int32_t tw, th;
    EXPECT_EXIT(texture_store_load_tileset("no/such/file.png", idx, 16, 16, tw, th), ::testing::ExitedWithCode(1),
                "Tileset not found: Not found: no/such/file.png");
    EXPECT_EXIT(texture_store_load_image("no/such/mouse.png"), ::testing::ExitedWithCode(1),
                "Image not found: Not found: no/such/mouse.png");
}

TEST_F(TextureStore, GetBeyondEndStoresMagentaPlaceholderAndNegativeIsMissing) {
    EXPECT_EQ(texture_store_get(-1), nullptr);
    EXPECT_EQ(texture_store_get(-1000), nullptr);
    EXPECT_TRUE(texture_store.surfaces.empty());
    ::testing::internal::CaptureStderr();
    EXPECT_NE(texture_store_get(10), nullptr);
    EXPECT_NE(texture_store_get(10), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Asked for nonexistent texture data\n");
    ASSERT_EQ(texture_store.surfaces.size(), 11u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(texture_store.surfaces[i], nullptr);
    EXPECT_EQ(texture_pixel_rgba(10, 7, 7) & 0xFFFFFF, rgba(255, 0, 255, 0));
    // Free slots are reused first.
    ScopedWorkDir dir;
    write_bmp24((dir.path() / "one.bmp").string(), 2, 2, [](int, int) { return 0x102030u; });
    EXPECT_EQ(texture_store_load_image((dir.path() / "one.bmp").string()), 0);
}

TEST_F(TextureStore, CloneAndGreyKeepTransparency) {
    ScopedWorkDir dir;
    write_bmp24((dir.path() / "pic.bmp").string(), 2, 1, [](int x, int) { return x == 0 ? 0xFF00FFu : 0x64C832u; });
    const int32_t original = texture_store_load_image((dir.path() / "pic.bmp").string());
    const int32_t copy = texture_store_clone(original);
    EXPECT_NE(copy, original);
    texture_store_grayscale(copy);
    // 100 * 0.3 + 200 * 0.59 + 50 * 0.11 = 153.5 -> 153
    EXPECT_EQ(texture_pixel_rgba(copy, 1, 0), rgba(153, 153, 153, 255));
    EXPECT_EQ(texture_pixel_rgba(copy, 0, 0) >> 24, 0u);
    EXPECT_EQ(texture_pixel_rgba(original, 1, 0), rgba(100, 200, 50, 255));
    EXPECT_EQ(changes, 3); // load, clone, grey

    ::testing::internal::CaptureStderr();
    const int32_t none = texture_store_clone(-5);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Asked to clone nonexistent texture!\n");
    EXPECT_EQ(texture_store.surfaces[none], nullptr);
    texture_store_grayscale(none); // a free slot: nothing happens
    texture_store_release(copy);
    EXPECT_EQ(texture_store.surfaces[copy], nullptr);
}
