#include "raws/creatures/creature_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/random.h"
#include "platform/init_options.h"
#include "platform/screen_grid.h"
#include "platform/screen_state.h"
#include "platform/texture_store.h"
#include "platform/tile_pages.h"
#include "raws/creatures/creature_raw.h"
#include "raws/loader/raw_lint.h"
#include "support/bmp24.h"
#include "support/creature_list.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

// Our own beetle page: 16 tiles wide, 3 rows, 4-pixel tiles, a colour per tile.
const char *const creature_graphics_fixture_raw = "graphics_kv_bugs\n"
                                                  "[OBJECT:GRAPHICS]\n"
                                                  "[TILE_PAGE:KV_BUGS]\n"
                                                  "    [FILE:kv_bugs.bmp]\n"
                                                  "    [TILE_DIM:4:4]\n"
                                                  "    [PAGE_DIM:16:3]\n"
                                                  "[CREATURE_GRAPHICS:KV_BEETLE]\n"
                                                  "    [DEFAULT:KV_BUGS:3:2:ADD_COLOR]\n"
                                                  "    [DEFAULT:KV_BUGS:3:2:AS_IS]\n"
                                                  "    [GHOST:KV_BUGS:0:3:AS_IS]\n"
                                                  "    [GHOST:KV_BUGS:16:0:AS_IS]\n"
                                                  "    [GHOST:KV_BUGS:-1:1:AS_IS]\n"
                                                  "    [ADVENTURER:KV_BUGS:1:0:AS_IS]\n"
                                                  "    [MINER:KV_BUGS:2:0:AS_IS:DEFAULT]\n"
                                                  "    [FORMER_SLAVE:KV_BUGS:4:0:AS_IS:DEFAULT]\n"
                                                  "    [KV_CHAMPION:KV_BUGS:6:0:AS_IS:DEFAULT]\n"
                                                  "    [KV_CHAMPION:KV_BUGS:7:0:ADD_COLOR:ANIMATED]\n"
                                                  "    [KV_CHAMPION:KV_BUGS:8:0:AS_IS:DEFAULT]\n"
                                                  "    [KV_CHAMPION:KV_BUGS:9:0:AS_IS:SHADOW]\n"
                                                  "    [DEFAULT:KV_NO_SUCH_PAGE:0:0:AS_IS]\n"
                                                  "[CREATURE_GRAPHICS:KV_MOTH]\n";

class CreatureGraphics : public ::testing::Test {
protected:
    void SetUp() override {
        saved_flags_[0] = init_txt_options.display_flags[0];
        saved_flags_[1] = init_txt_options.display_flags[1];
        init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
        texture_store_clear();
        // Texture 0 means "no picture": keep it taken by something else.
        write_bmp24("pad.bmp", 4, 4, [](int, int) { return 0x000000u; });
        texture_store_load_image("pad.bmp");
        test_add_creature(world.raws.creatures, "KV_BEETLE");
        test_add_creature(world.raws.creatures, "KV_MOTH");
        creature_graphics_hooks_install();
        dir.write("raw/graphics/graphics_kv_bugs.txt", creature_graphics_fixture_raw);
        write_bmp24("raw/graphics/kv_bugs.bmp", 64, 12,
                    [](int x, int y) { return static_cast<uint32_t>((x / 4 + 16 * (y / 4)) * 0x0a0b0c); });
    }
    void TearDown() override {
        tile_pages_release();
        texture_store_clear();
        graphics_raw_hooks = {};
        creature_raws_clear(world.raws.creatures);
        init_txt_options.display_flags[0] = saved_flags_[0];
        init_txt_options.display_flags[1] = saved_flags_[1];
    }
    creature_rawst &beetle() { return *world.raws.creatures.all[0]; }
    creature_rawst &moth() { return *world.raws.creatures.all[1]; }
    int32_t colour_of(int32_t tile) { return tile_page_find("KV_BUGS")->textures[static_cast<size_t>(tile)]; }
    int32_t grey_of(int32_t tile) { return tile_page_find("KV_BUGS")->grey_textures[static_cast<size_t>(tile)]; }

    ScopedWorkDir dir;
    uint8_t saved_flags_[2] = {0, 0};
};

} // namespace

TEST_F(CreatureGraphics, EntriesFromTheGraphicsRaw) {
    graphics_raws_load("raw/");
    tile_pagest *page = tile_page_find("KV_BUGS");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->loaded); // the first entry loaded it
    ASSERT_EQ(page->textures.size(), 48u);
    ASSERT_NE(colour_of(0), 0);

    creature_rawst &c = beetle();
    EXPECT_EQ(c.default_graphics_texture[0], colour_of(35)); // (3, 2) on a 16-wide page
    EXPECT_EQ(c.default_graphics_texture_alt[0], grey_of(35));
    EXPECT_EQ(c.default_graphics_add_color[0], 1); // the later entry without it keeps it
    EXPECT_EQ(c.default_graphics_texture[5], 0);   // every ghost entry lies outside the page
    EXPECT_EQ(c.default_graphics_texture_alt[5], 0);
    EXPECT_EQ(c.default_graphics_texture[4], colour_of(1));
    EXPECT_EQ(c.default_graphics_add_color[4], 0);
    EXPECT_EQ(c.profession_graphics_texture[0][0], colour_of(2));
    EXPECT_EQ(c.relation_graphics_texture[0][5], colour_of(4));
    ASSERT_EQ(c.named_graphics.size(), 1u);
    const named_graphicst &named = *c.named_graphics[0];
    EXPECT_EQ(named.name, "KV_CHAMPION");
    EXPECT_EQ(named.texture[0], colour_of(8)); // the later entry wins
    EXPECT_EQ(named.texture[3], colour_of(7));
    EXPECT_EQ(named.add_color[3], 1);
    EXPECT_EQ(named.add_color[0], 0);
    EXPECT_EQ(moth().named_graphics.size(), 0u);
    EXPECT_EQ(moth().default_graphics_texture[0], 0);
    EXPECT_EQ(dir.read("errorlog.txt"), "*** Error(s) found in the file \"raw/graphics/graphics_kv_bugs.txt\"\r\n"
                                        "Unrecognized Creature Texture Token: SHADOW\r\n");
}

TEST_F(CreatureGraphics, LintNamesTheLineOfAnUnknownRoleWord) {
    const std::string raw = creature_graphics_fixture_raw;
    const std::string before = raw.substr(0, raw.find("SHADOW"));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    raw_lint_line_numbers = true;
    graphics_raws_load("raw/");
    raw_lint_line_numbers = false;
    EXPECT_EQ(dir.read("errorlog.txt"), "*** Error(s) found in the file \"raw/graphics/graphics_kv_bugs.txt\"\r\n"
                                        "Unrecognized Creature Texture Token: SHADOW (line " +
                                            std::to_string(line) + ")\r\n");
    EXPECT_TRUE(raw_current_line_numbers.empty());
}

TEST_F(CreatureGraphics, SettersRefuseBadIndices) {
    graphics_raws_load("raw/");
    creature_rawst &c = moth();
    creature_graphics_tilest tile;
    tile.page = "KV_BUGS";
    tile.x = 5;
    tile.y = 1;
    for (int32_t kind : {-1, 6}) {
        tile.kind = kind;
        creature_graphics_set_default(c, tile);
        creature_graphics_set_named(c, tile, "KV_X");
    }
    tile.kind = 1;
    for (int32_t bad : {-1, 18})
        creature_graphics_set_relation(c, tile, bad);
    for (int32_t bad : {-1, 129})
        creature_graphics_set_profession(c, tile, bad);
    EXPECT_TRUE(c.named_graphics.empty());
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_EQ(c.default_graphics_texture[k], 0) << k;
    creature_graphics_set_relation(c, tile, 17);
    creature_graphics_set_profession(c, tile, 128);
    EXPECT_EQ(c.relation_graphics_texture[1][17], colour_of(21));
    EXPECT_EQ(c.profession_graphics_texture[1][128], colour_of(21));
}

TEST_F(CreatureGraphics, ChooseTile) {
    graphics_raws_load("raw/");
    test_screen_grid grid(20, 10);
    screen_state.cursor_x = 2;
    screen_state.cursor_y = 3;
    const size_t cell = 2 * 10 + 3;
    struct Case {
        uint32_t flags;
        const char *name;
        int16_t relation, profession;
        int32_t tile; // -1: nothing drawn
        bool coloured;
        uint8_t add_color_or_colour, bright;
    } cases[] = {
        {0, "", -1, -1, 35, false, 1, 0},
        {0, "", 5, 0, 4, false, 0, 0},
        {0, "", 18, 0, 2, false, 0, 0},    // relation out of range: skipped
        {0, "", -1, 129, 35, false, 1, 0}, // profession out of range: skipped
        {0, "KV_CHAMPION", 5, 0, 8, false, 0, 0},
        {0, "KV_NOBODY", -1, -1, 35, false, 1, 0},
        {0x10, "KV_CHAMPION", -1, -1, 7, false, 1, 0},
        {0x10, "", -1, -1, 35, false, 1, 0},           // no ANIMATED default: falls to DEFAULT
        {0x40, "KV_CHAMPION", -1, -1, 1, false, 0, 0}, // named has no ADVENTURER tile
        {0x200 | 0x4 | 0x2, "", -1, -1, 35, false, 1, 0},
        {0x80, "", -1, -1, 35, true, 7, 0}, // ADD_COLOR: grey
        {0x80, "", -1, 0, 2, true, 7, 1},   // no ADD_COLOR: bright
        {0x1, "", -1, -1, 35, true, 1, 1},
        {0x8, "", -1, -1, 35, true, 7, 1},
        {0x1 | 0x8, "", -1, -1, 35, true, 7, 1},
        {0x40 | 0x80, "", -1, -1, 1, true, 7, 1},
    };
    for (const Case &c : cases) {
        screen_state.texpos[cell] = -7;
        screen_state.tint[cell] = 9;
        screen_state.recolour[cell] = 9;
        creature_graphics_choose_tile(beetle(), c.name, c.relation, c.profession, c.flags);
        const std::string what = std::to_string(c.flags) + " " + c.name;
        if (c.coloured) {
            EXPECT_EQ(screen_state.texpos[cell], grey_of(c.tile)) << what;
            EXPECT_EQ(screen_state.recolour[cell], 1) << what;
            EXPECT_EQ(screen_state.recolour_fg[cell], c.add_color_or_colour) << what;
            EXPECT_EQ(screen_state.recolour_bg[cell], c.bright) << what;
        } else {
            EXPECT_EQ(screen_state.texpos[cell], colour_of(c.tile)) << what;
            EXPECT_EQ(screen_state.recolour[cell], 0) << what;
            EXPECT_EQ(screen_state.tint[cell], c.add_color_or_colour) << what;
        }
    }

    // A creature without graphics draws nothing.
    screen_state.texpos[cell] = -7;
    screen_state.recolour[cell] = 9;
    creature_graphics_choose_tile(moth(), "KV_CHAMPION", 5, 0, 0x1 | 0x40 | 0x80);
    EXPECT_EQ(screen_state.texpos[cell], -7);
    EXPECT_EQ(screen_state.recolour[cell], 9);

    // 0x100 takes one draw: bit 30 picks brown over red.
    for (uint32_t seed : {1u, 2u, 3u, 77u}) {
        random_seed_from_clock(seed);
        const uint32_t draw = random_next() % 2147483647u;
        const uint32_t after = random_next();
        random_seed_from_clock(seed);
        creature_graphics_choose_tile(beetle(), "", -1, -1, 0x100);
        EXPECT_EQ(screen_state.texpos[cell], grey_of(35));
        EXPECT_EQ(screen_state.recolour_fg[cell], (draw & (1u << 30)) != 0 ? 6 : 4) << seed;
        EXPECT_EQ(screen_state.recolour_bg[cell], 1);
        EXPECT_EQ(random_next(), after) << seed;
    }
}
