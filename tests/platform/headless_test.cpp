// The headless driver on a copy of the game folder: the stand-in first screen,
// keys by token and the grid as text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "frontend/viewscreen_title.h"
#include "interface/interface_key.h"
#include "interface/interface_key_table.h"
#include "interface/keybinding_screen.h"
#include "interface/viewscreen_options.h"
#include "platform/headless.h"
#include "platform/init_options.h"
#include "platform/platform_host.h"
#include "platform/screen_stack.h"
#include "platform/texture_store.h"
#include "support/program_output.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// An uncompressed BMP as written by the tool: size and pixels as red | green << 8 | blue << 16.
struct bmp_picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // top row first
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool read_bmp(const fs::path &path, bmp_picture &out) {
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k)
            v = v << 8 | static_cast<uint8_t>(data[at + k]);
        return v;
    };
    if (data.size() < 54 || data.compare(0, 2, "BM") != 0 || u32(30) != 0)
        return false;
    const uint32_t offset = u32(10);
    const int32_t width = static_cast<int32_t>(u32(18)), height = static_cast<int32_t>(u32(22));
    const int bytes = (static_cast<uint8_t>(data[28]) | static_cast<uint8_t>(data[29]) << 8) / 8;
    if (width <= 0 || height == 0 || (bytes != 3 && bytes != 4))
        return false;
    const int rows = height < 0 ? -height : height;
    const size_t stride = (static_cast<size_t>(width) * bytes + 3) / 4 * 4;
    if (data.size() < offset + stride * rows)
        return false;
    out.width = width;
    out.height = rows;
    out.pixels.assign(static_cast<size_t>(width) * rows, 0);
    for (int y = 0; y < rows; ++y) {
        const size_t line = offset + stride * (height < 0 ? y : rows - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint8_t *p = reinterpret_cast<const uint8_t *>(data.data() + line + static_cast<size_t>(x) * bytes);
            out.pixels[static_cast<size_t>(y) * width + x] = p[2] | p[1] << 8 | p[0] << 16;
        }
    }
    return true;
}

class HeadlessSession : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
        ASSERT_TRUE(session.start(work.path().string()));
    }
    ScopedWorkDir work;
    headless_sessionst session;
};

TEST_F(HeadlessSession, TitleScreenShowsItsLine) {
    EXPECT_EQ(session.run_frames(3), 3);
    std::string grid = session.grid_text();
    EXPECT_NE(grid.find("Kravmor"), std::string::npos);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 25);
    auto *title = dynamic_cast<viewscreen_titlest *>(screen_stack.top());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->frames, 3);
    // The save folders exist.
    EXPECT_TRUE(fs::is_directory(work.path() / "data/save/current"));
    EXPECT_TRUE(fs::is_directory(work.path() / "data/movies"));
}

TEST_F(HeadlessSession, LeavingTheTitleEndsTheProgram) {
    session.run_frames(1);
    ASSERT_TRUE(session.send_keys({"LEAVESCREEN"}));
    session.run_frames(1);
    ASSERT_NE(screen_stack.top(), nullptr);
    EXPECT_EQ(screen_stack.top()->close_state, CLOSE_PROGRAM);
    EXPECT_EQ(session.run_frames(5), 0);
    EXPECT_TRUE(session.ended());
    EXPECT_FALSE(session.send_keys({"NO_SUCH_KEY"}));
}

TEST_F(HeadlessSession, OptionsMenuQuitEndsTheProgram) {
    // The title leaves OPTIONS to the frame, which opens the menu above it.
    session.send_keys({"OPTIONS"});
    session.run_frames(1);
    std::string grid = session.grid_text();
    EXPECT_NE(grid.find("Key Bindings"), std::string::npos);
    EXPECT_NE(grid.find("Quit"), std::string::npos);
    // Key Bindings opens the binding screen above the menu.
    session.send_keys({"SELECT"});
    session.run_frames(1);
    auto *menu = dynamic_cast<viewscreen_optionst *>(screen_stack.top()->parent);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(dynamic_cast<KeybindingScreen *>(screen_stack.top()), nullptr);
    screen_stack_remove(screen_stack.top());
    session.send_keys({"STANDARDSCROLL_DOWN", "SELECT"});
    session.run_frames(2);
    EXPECT_TRUE(session.ended());
}

TEST_F(HeadlessSession, ColourOutputWrapsRunsInEscapes) {
    session.run_frames(1);
    std::string grid = session.grid_text(true);
    EXPECT_NE(grid.find("\x1b[97;40mKravmor"), std::string::npos);
}

TEST_F(HeadlessSession, PictureOfTheTitleUsesTheTileSheet) {
    session.run_frames(1);
    const std::string grid = session.grid_text();
    ASSERT_TRUE(session.write_bmp("title.bmp"));
    bmp_picture picture;
    ASSERT_TRUE(read_bmp(work.path() / "title.bmp", picture));
    EXPECT_EQ(picture.width, 80 * 8);
    EXPECT_EQ(picture.height, 25 * 12);

    // The K of the title line: its glyph's pixels in bright white, the rest black.
    const size_t at = grid.find("Kravmor");
    ASSERT_NE(at, std::string::npos);
    const int row = static_cast<int>(std::count(grid.begin(), grid.begin() + at, '\n'));
    const int column = static_cast<int>(at - (grid.rfind('\n', at) + 1));
    auto byte = [](float v) { return static_cast<uint32_t>(v * 255.0f); };
    auto colour = [&](int index) {
        return byte(platform_host.palette[index][0]) | byte(platform_host.palette[index][1]) << 8 |
               byte(platform_host.palette[index][2]) << 16;
    };
    const int32_t glyph = init_txt_options.small_font[static_cast<uint8_t>('K')];
    int ink = 0, mismatches = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool on = (texture_pixel_rgba(glyph, x, y) >> 24) >= 128;
            ink += on;
            const uint32_t want = colour(on ? 15 : 0);
            const uint32_t got = picture.at(column * 8 + x, row * 12 + y);
            bool near = true;
            for (int k = 0; k < 3; ++k)
                near = near && std::abs(int((got >> (8 * k)) & 0xFF) - int((want >> (8 * k)) & 0xFF)) <= 1;
            if (!near && mismatches++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " of K is " << std::hex << got << ", not " << want;
        }
    EXPECT_GT(ink, 10);
    // A blank tile is the background only.
    EXPECT_EQ(picture.at(4, 6), colour(0));
}

TEST_F(HeadlessSession, PictureWithoutATileSheetIsRefused) {
    session.run_frames(1);
    fs::remove(work.path() / init_txt_options.small_font_path);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(session.write_bmp("title.bmp"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Tileset not found"), std::string::npos);
    EXPECT_FALSE(fs::exists(work.path() / "title.bmp"));
}

TEST(HeadlessText, CodePage437MapsToUnicode) {
    std::string out;
    for (uint8_t c : {uint8_t(0), uint8_t('A'), uint8_t(1), uint8_t(176), uint8_t(219), uint8_t(227), uint8_t(255)})
        append_utf8(out, cp437_to_unicode(c));
    EXPECT_EQ(out, " A\u263A\u2591\u2588\u03C0\u00A0");
}

TEST(ScriptedKeys, TokensWithDelaysInDueOrder) {
    interface_key_table_init();
    auto keys = script_keys_parse("SELECT@300,LEAVESCREEN,,BOGUS@5", 1000);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].key, interface_key::SELECT);
    EXPECT_EQ(keys[0].due, 1300u);
    EXPECT_EQ(keys[1].key, interface_key::LEAVESCREEN);
    EXPECT_EQ(keys[1].due, 1000u);
    script_keys_schedule(keys);
    EXPECT_TRUE(script_keys_due(1000));
    script_keys_deliver(1000);
    EXPECT_FALSE(script_keys_due(1299));
    EXPECT_TRUE(script_keys_due(1300));
}

} // namespace

namespace {

std::string run_tool(const std::string &arguments) {
    std::string command = std::string(KV_GAME_DIR) + "/kvscreen " + arguments + " 2>/dev/null";
    return program_output(command);
}

TEST(KvscreenTool, PrintsOnlyTheGrid) {
    ScopedWorkDir work;
    fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
    std::string grid = run_tool("--dir '" + work.path().string() + "' --frames 2 --grid 90x30");
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 30);
    EXPECT_EQ(grid.substr(0, 2), "\n\n");
    EXPECT_NE(grid.find(std::string(41, ' ') + "Kravmor\n"), std::string::npos);
}

TEST(KvscreenTool, WritesAPictureOfTheGrid) {
    ScopedWorkDir work;
    fs::create_directory(work.path() / "game");
    fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "game/data", fs::copy_options::recursive);
    // A relative picture name is meant from where the tool was started, not the game folder.
    std::string grid = run_tool("--dir game --grid 90x30 --bmp title.bmp");
    EXPECT_NE(grid.find("Kravmor"), std::string::npos);
    bmp_picture picture;
    ASSERT_TRUE(read_bmp(work.path() / "title.bmp", picture));
    EXPECT_EQ(picture.width, 90 * 8);
    EXPECT_EQ(picture.height, 30 * 12);
}

// With graphics on, the title loads the graphics raws of the default raw folder:
// a tile page of our own loads without a word in the error log, and a word the
// page does not know is logged under the file's header.
TEST(KvscreenTool, TitleLoadsGraphicsRawsWhenGraphicsAreOn) {
    const struct {
        const char *page_lines;
        const char *errorlog;
    } cases[] = {
        {"[TILE_PAGE:KV_TEST_PAGE]\n\t[FILE:kv_test_page.png]\n\t[TILE_DIM:8:12]\n\t[PAGE_DIM:4:2]\n", ""},
        {"[TILE_PAGE:KV_TEST_PAGE]\n\t[FILE:kv_test_page.png]\n\t[SIZE:2]\n",
         "*** Error(s) found in the file \"raw/graphics/graphics_kv_test.txt\"\r\n"
         "KV_TEST_PAGE:Unrecognized Tile Page Token: SIZE\r\n"},
    };
    for (const auto &c : cases) {
        ScopedWorkDir work;
        fs::copy(fs::path(KV_GAME_DIR) / "data", work.path() / "data", fs::copy_options::recursive);
        fs::copy(fs::path(KV_GAME_DIR) / "raw", work.path() / "raw", fs::copy_options::recursive);
        {
            std::ofstream init(work.path() / "data/init/init.txt", std::ios::app);
            init << "\n[GRAPHICS:YES]\n";
        }
        work.write("raw/graphics/graphics_kv_test.txt",
                   std::string("graphics_kv_test\n\n[OBJECT:GRAPHICS]\n\n") + c.page_lines);
        const std::string grid = run_tool("--dir '" + work.path().string() + "' --frames 3 --grid 80x25");
        EXPECT_NE(grid.find("Kravmor"), std::string::npos);
        EXPECT_EQ(work.read("errorlog.txt"), c.errorlog) << c.page_lines;
    }
}

} // namespace
