#include "raws/vocabulary/region_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "vocab_log.h"

TEST(RegionTables, RegionTypeTokensAndNames) {
    VocabLog log;
    EXPECT_EQ(token_to_region_type("SWAMP"), 0);
    EXPECT_EQ(token_to_region_type("HILLS"), 9);
    EXPECT_EQ(log.fresh(), "");
    EXPECT_EQ(token_to_region_type("MOUNTAIN"), -1);
    EXPECT_EQ(log.fresh(), "Unrecognized Region Type Token: MOUNTAIN\r\n");

    const std::pair<int32_t, std::string> names[] = {
        {0, "Wetland"}, {3, "Mountains"}, {9, "Hills"}, {10, "kept"}, {-1, "kept"}, {-32768, "kept"},
    };
    for (const auto &[type, want] : names) {
        std::string out = "kept";
        region_type_name(out, type);
        EXPECT_EQ(out, want) << type;
    }
}

TEST(RegionTables, PreviewBiome) {
    struct casest {
        int16_t elevation, rainfall, temperature, drainage;
        int16_t want;
    };
    const casest cases[] = {
        {300, 0, -50, 0, 0},   {400, 90, 90, 90, 0}, // mountain whatever else
        {99, 50, -5, 50, 29},  {99, 50, -4, 50, 28},  {99, 50, 75, 50, 27},  {99, 50, 74, 50, 28},
        {150, 50, -10, 80, 1}, {150, 50, -10, 74, 2}, {150, 50, -5, 75, 1},  {150, 90, 80, 50, 14},
        {150, 90, 90, 50, 17}, {150, 70, 90, 50, 15}, {150, 90, 80, 32, 3},  {150, 90, 85, 32, 7},
        {150, 90, 64, 50, 13}, {150, 74, 80, 50, 13}, {150, 66, 9, 50, 12},  {150, 66, 10, 50, 13},
        {150, 65, 20, 32, 5},  {150, 33, 85, 32, 10}, {150, 50, 20, 33, 20}, {150, 50, 85, 33, 23},
        {150, 32, 20, 50, 19}, {150, 20, 85, 50, 22}, {150, 19, 20, 50, 18}, {150, 10, 85, 50, 21},
        {150, 5, 20, 33, 25},  {150, 5, 20, 32, 26},  {150, 5, 20, 66, 24},  {150, 9, 20, 65, 25},
    };
    for (const casest &c : cases) {
        EXPECT_EQ(preview_biome(0, 257, c.elevation, c.rainfall, c.temperature, c.drainage), c.want)
            << c.elevation << " " << c.rainfall << " " << c.temperature << " " << c.drainage;
        // No poles in the preview: the row and height change nothing.
        EXPECT_EQ(preview_biome(200, 17, c.elevation, c.rainfall, c.temperature, c.drainage), c.want);
    }
}

TEST(RegionTables, LatitudeRainPercent) {
    struct casest {
        int16_t height, row, pole, rainfall;
        int16_t want;
    };
    const casest cases[] = {
        {65, 30, 0, 0, 100},        {65, 60, 2, 0, 100},   {257, 195, -1, 0, 100},
        {257, 195, 0, 0, 0},        {257, 170, 0, 0, 100}, {257, 171, 0, 0, 100},
        {257, 190, 0, 0, 0},        {257, 184, 0, 0, 0},   {257, 180, 0, 0, 64},
        {257, 180, 0, 10, 54},      {257, 221, 0, 0, 100}, {257, 207, 0, 50, 50},
        {257, 210, 0, 0, 48},       {257, 220, 0, 0, 100}, {257, 201, 0, 90, 0},
        {257, 61, 1, 0, 0},    // from the other edge: latitude 195
        {257, 86, 1, 0, 100},  // latitude 170
        {129, 97, 0, 0, 0},    // doubled to 194
        {129, 90, 0, 0, 64},   // doubled to 180
        {129, 85, 0, 0, 100},  // doubled to 170
        {257, 90, 2, 0, 64},   // 90 x 2 = 180
        {257, 128, 2, 0, 100}, // 257 + 2 x (128 - 128) - 1 = 256
        {257, 166, 2, 0, 64},  // 257 + 2 x (128 - 166) - 1 = 180
        {257, 300, 2, 0, 100}, // far past the edge: raised to row 0
        {129, 45, 2, 0, 64},   // 90, doubled to 180
        {257, 180, 0, -32000, 100},
        {257, 171, 0, -32768, 100}, // 32976 stays high rather than wrapping below 0
    };
    for (const casest &c : cases)
        EXPECT_EQ(latitude_rain_percent(c.height, c.row, c.pole, c.rainfall), c.want)
            << c.height << " " << c.row << " " << c.pole << " " << c.rainfall;
}

TEST(RegionTables, MonthNames) {
    const std::pair<int32_t, std::string> cases[] = {
        {0, "Granite"}, {1, "Slate"}, {5, "Galena"}, {8, "Timber"}, {11, "Obsidian"}, {12, ""}, {-1, ""},
    };
    for (const auto &[month, want] : cases) {
        std::string out = "3rd of ";
        month_name(month, out);
        EXPECT_EQ(out, "3rd of " + want) << month;
    }
}

TEST(RegionTables, TileTypeMaterialState) {
    const std::pair<int16_t, int16_t> cases[] = {
        {38, 0},  {39, 3},  {41, 3},  {42, 0},  {237, 3}, {257, 3}, {258, 0}, {259, 1}, {260, 1},
        {261, 3}, {263, 3}, {264, 0}, {347, 0}, {348, 3}, {355, 3}, {356, 0}, {-1, 0},  {32767, 0},
    };
    for (const auto &[tile, want] : cases)
        EXPECT_EQ(tile_type_material_state(tile), want) << tile;
}

TEST(RegionTables, WeightText) {
    const std::pair<int32_t, std::string> cases[] = {{0, "<1"}, {-5, "<1"}, {1, "1"}, {37, "37"}};
    for (const auto &[weight, want] : cases) {
        std::string out = "Weight: ";
        append_weight_text(weight, out);
        EXPECT_EQ(out, "Weight: " + want + "\xE2") << weight;
    }
}
