#include "platform/tile_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/init_options.h"
#include "platform/texture_store.h"
#include "support/bmp24.h"
#include "support/temp_dir.h"

namespace {

// A w x h 24-bit BMP of one colour.
void write_bmp(const std::string &path, int w, int h) {
    write_bmp24(path, w, h, [](int, int) { return 0x808080u; });
}

struct seen_entryst {
    std::string creature;
    creature_graphics_entryst entry;
};

class TilePages : public ::testing::Test {
protected:
    void SetUp() override {
        saved_flags_[0] = init_txt_options.display_flags[0];
        saved_flags_[1] = init_txt_options.display_flags[1];
        init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
        graphics_raw_hooks.creature_exists = [](const std::string &t) { return t == "CAT" || t == "DOG"; };
        graphics_raw_hooks.add_creature_graphics = [this](const std::string &c, const creature_graphics_entryst &e) {
            seen.push_back({c, e});
        };
        graphics_raw_hooks.profession_from_token = [](const std::string &t) { return t == "MINER" ? 0 : -1; };
        texture_store_clear();
    }
    void TearDown() override {
        tile_pages_release();
        texture_store_clear();
        graphics_raw_hooks = {};
        init_txt_options.display_flags[0] = saved_flags_[0];
        init_txt_options.display_flags[1] = saved_flags_[1];
    }
    void parse(const std::vector<std::string> &body) {
        std::vector<std::string> lines{"graphics_test"};
        lines.insert(lines.end(), body.begin(), body.end());
        tile_page_parse_token(lines, "raw/");
    }

    ScopedWorkDir dir;
    std::vector<seen_entryst> seen;
    uint8_t saved_flags_[2] = {0, 0};
};

} // namespace

TEST_F(TilePages, PageDeclaration) {
    parse({"[OBJECT:GRAPHICS]", "[TILE_PAGE:CREATURES_1]", "[FILE:creatures1.png][TILE_DIM:16:16]",
           "    [PAGE_DIM:10:4]"});
    ASSERT_EQ(tile_pages.size(), 1u);
    tile_pagest *page = tile_page_find("CREATURES_1");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(tile_page_find_by_token("CREATURES_1"), page);
    EXPECT_EQ(tile_page_find("creatures_1"), nullptr);
    EXPECT_EQ(page->file, "creatures1.png");
    EXPECT_EQ(page->tile_width, 16);
    EXPECT_EQ(page->tile_height, 16);
    EXPECT_EQ(page->columns, 10);
    EXPECT_EQ(page->rows, 4);
    EXPECT_FALSE(page->loaded);
    EXPECT_TRUE(page->textures.empty());
    EXPECT_EQ(dir.read("errorlog.txt"), "");
}

TEST_F(TilePages, DimensionFieldsAndUnknownWords) {
    parse({"[TILE_DIM:8:8][NOT_YET_A_PAGE:1]", "[TILE_PAGE:P][PAGE_DIM:3:2]", "[TILE_DIM:16][PAGE_DIM:3]", "[FILE:]",
           "[SIZE:2]", "[PAGE_DIM:a:b]"});
    tile_pagest *page = tile_page_find("P");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tile_width, 0); // one field changes nothing
    EXPECT_EQ(page->file, "");
    EXPECT_EQ(page->columns, 0); // not numbers: both 0
    EXPECT_EQ(page->rows, 0);
    EXPECT_EQ(dir.read("errorlog.txt"), "P:Unrecognized Tile Page Token: SIZE\r\n");
}

TEST_F(TilePages, CreatureEntries) {
    parse({"[TILE_PAGE:CREATURES_1][PAGE_DIM:10:4]", "[CREATURE_GRAPHICS:CAT]", "[DEFAULT:CREATURES_1:3:1:ADD_COLOR]",
           "[MINER:CREATURES_1:0:2:AS_IS:DEFAULT]",
           "[FORMER_SLAVE:CREATURES_1:1:2:AS_IS:GHOST][GUARD_CAPTAIN:CREATURES_1:4:0:ADD_COLOR:ANIMATED]",
           "[MINER:CREATURES_1:0:2:AS_IS:BOGUS]", "[GHOST:CREATURES_1:1:]", "[FILE:other.png]",
           "[CREATURE_GRAPHICS:UNKNOWN_BEAST]", "[DEFAULT:CREATURES_1:5:1:ADD_COLOR]"});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].creature, "CAT");
    EXPECT_EQ(seen[0].entry.kind, creature_graphics_kind::role);
    EXPECT_EQ(seen[0].entry.number, 0);
    EXPECT_EQ(seen[0].entry.page, "CREATURES_1");
    EXPECT_EQ(seen[0].entry.y * 10 + seen[0].entry.x, 13);
    EXPECT_TRUE(seen[0].entry.add_color);
    EXPECT_EQ(seen[0].entry.folder, "raw/");
    EXPECT_EQ(seen[1].entry.kind, creature_graphics_kind::profession);
    EXPECT_EQ(seen[1].entry.role, 0);
    EXPECT_FALSE(seen[1].entry.add_color);
    EXPECT_EQ(seen[2].entry.kind, creature_graphics_kind::entity_link);
    EXPECT_EQ(seen[2].entry.number, 5);
    EXPECT_EQ(seen[2].entry.role, 5);
    EXPECT_EQ(seen[3].entry.kind, creature_graphics_kind::category);
    EXPECT_EQ(seen[3].entry.category, "GUARD_CAPTAIN");
    EXPECT_EQ(seen[3].entry.role, 3);
    // A creature section ends the page: [FILE:] there is a creature entry, dropped.
    EXPECT_EQ(tile_page_find("CREATURES_1")->file, "");
    EXPECT_EQ(dir.read("errorlog.txt"), "Unrecognized Creature Texture Token: BOGUS\r\n");
}

TEST_F(TilePages, GraphicsOffDoesNothing) {
    init_txt_options.clear_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
    parse({"[TILE_PAGE:P]"});
    EXPECT_TRUE(tile_pages.empty());
    dir.write("raw/graphics/graphics_a.txt", "graphics_a\n[OBJECT:GRAPHICS]\n[TILE_PAGE:Q]\n");
    graphics_raws_load("raw/");
    EXPECT_TRUE(tile_pages.empty());
}

TEST_F(TilePages, LoadsRawFolderAndRefusesBadPages) {
    dir.write("raw/graphics/graphics_a.txt",
              "graphics_a\n[OBJECT:GRAPHICS]\n[TILE_PAGE:GOOD][FILE:good.bmp][PAGE_DIM:4:2]\n"
              "[TILE_PAGE:NO_COLUMNS][FILE:good.bmp][PAGE_DIM:0:2]\n"
              "[TILE_PAGE:NO_ROWS][FILE:good.bmp][PAGE_DIM:2:-3]\n"
              "[TILE_PAGE:HUGE][FILE:good.bmp][PAGE_DIM:40:26]\n"
              "[TILE_PAGE:NEGATIVE][FILE:good.bmp][PAGE_DIM:-40:-26]\n"
              "[TILE_PAGE:UNSET][FILE:good.bmp]\n[SIZE:1]\n");
    dir.write("raw/graphics/graphics_b.txt", "graphics_b\n[OBJECT:CREATURE]\n[TILE_PAGE:WRONG_KIND]\n");
    dir.write("raw/graphics/other.txt", "other\n[OBJECT:GRAPHICS]\n[TILE_PAGE:NOT_LISTED]\n");
    write_bmp("raw/graphics/good.bmp", 32, 16);
    int changes = 0;
    texture_store.on_change = [&changes] { ++changes; };
    graphics_raws_load("raw/");
    texture_store.on_change = nullptr;
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(tile_pages.size(), 6u);
    EXPECT_EQ(tile_page_find("WRONG_KIND"), nullptr);
    EXPECT_EQ(tile_page_find("NOT_LISTED"), nullptr);
    EXPECT_EQ(dir.read("errorlog.txt"),
              "*** Error(s) found in the file \"raw/graphics/graphics_a.txt\"\r\nUNSET:Unrecognized Tile Page Token: "
              "SIZE\r\n"
              "*** Error(s) found in the file \"raw/graphics/graphics_b.txt\"\r\n"
              "No [OBJECT:GRAPHICS] header, only [OBJECT:CREATURE]\r\n");

    tile_pagest &good = *tile_page_find("GOOD");
    ASSERT_TRUE(tile_page_load(good, "raw/"));
    EXPECT_TRUE(good.loaded);
    ASSERT_EQ(good.textures.size(), 8u);
    ASSERT_EQ(good.grey_textures.size(), 8u);
    int32_t w = 0, h = 0;
    EXPECT_TRUE(texture_size(good.textures[7], w, h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
    EXPECT_TRUE(texture_size(good.grey_textures[7], w, h));
    EXPECT_EQ(tile_page_textures.size(), 16u);
    EXPECT_EQ(tile_page_textures[0], good.textures[0]);
    EXPECT_EQ(tile_page_textures[1], good.grey_textures[0]);

    // No columns, no rows, negative sizes and more tiles than the index table
    // holds: refused with a line, nothing added to the store.
    const size_t stored = texture_store.surfaces.size();
    for (const char *name : {"NO_COLUMNS", "NO_ROWS", "HUGE", "NEGATIVE", "UNSET"}) {
        tile_pagest &bad = *tile_page_find(name);
        EXPECT_FALSE(tile_page_load(bad, "raw/")) << name;
        EXPECT_FALSE(bad.loaded);
        EXPECT_TRUE(bad.textures.empty());
    }
    EXPECT_EQ(texture_store.surfaces.size(), stored);
    const std::string log = dir.read("errorlog.txt");
    for (const char *name : {"NO_COLUMNS:", "NO_ROWS:", "HUGE:", "NEGATIVE:", "UNSET:Tile"})
        EXPECT_NE(log.find(name), std::string::npos) << name;
    EXPECT_NE(log.find("HUGE:Tile page has 1040 tiles, more than 1000, not loaded"), std::string::npos);

    // Exactly 1000 tiles is allowed.
    tile_pagest &edge = *tile_page_find("HUGE");
    edge.columns = 40;
    edge.rows = 25;
    write_bmp("raw/graphics/big.bmp", 40, 25);
    edge.file = "big.bmp";
    EXPECT_TRUE(tile_page_load(edge, "raw/"));
    EXPECT_EQ(edge.textures.size(), 1000u);

    // Releasing frees every texture the pages loaded.
    const std::vector<int32_t> loaded = tile_page_textures;
    tile_pages_release();
    EXPECT_TRUE(tile_pages.empty());
    EXPECT_TRUE(tile_page_textures.empty());
    for (int32_t index : loaded)
        EXPECT_EQ(texture_store_get(index), nullptr);
}
