// Our shipped item raws: they read without one error-log line and hold what
// the rest of the game looks for in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "items/defs/itemdef.h"
#include "items/defs/itemdef_classes.h"
#include "raws/vocabulary/work_words.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class ItemRawsData : public ::testing::Test {
  protected:
    void SetUp() override {
        world.clear_world_and_raws();
        namespace fs = std::filesystem;
        std::vector<fs::path> files;
        for (const auto &entry : fs::directory_iterator(fs::path(KV_SOURCE_DIR) / "raw/objects")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("item_", 0) == 0 && entry.path().extension() == ".txt")
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path &file : files) {
            std::ifstream in(file);
            std::vector<std::string> lines;
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                lines.push_back(line);
            }
            itemdef_read_raws(lines, false);
        }
        itemdef_finalize_range(0, static_cast<int32_t>(world.raws.itemdefs->all.size()));
    }
    void TearDown() override { world.clear_world_and_raws(); }
    const std::vector<itemdefst *> &kind(itemdef_kind k) { return world.raws.itemdefs->by_kind.lists[k]; }

    ScopedWorkDir dir;
};

TEST_F(ItemRawsData, ReadWithoutAnErrorLogLine) {
    EXPECT_TRUE(raw_test_log_lines(dir).empty());
    const size_t count = world.raws.itemdefs->all.size();
    EXPECT_GE(count, 30u);
    EXPECT_LE(count, 50u);
    for (int32_t k = 0; k < itemdef_kind_count; ++k)
        EXPECT_FALSE(kind(static_cast<itemdef_kind>(k)).empty()) << itemdef_kind_word(k);
}

TEST_F(ItemRawsData, WhatTheGameLooksFor) {
    std::set<std::string> ammo_classes;
    for (const itemdefst *d : kind(itemdef_kind_ammo))
        ammo_classes.insert(static_cast<const itemdef_ammost *>(d)->ammo_class);
    bool mining = false, felling = false, training = false, ranged = false, blunt_only = false;
    for (const itemdefst *d : kind(itemdef_kind_weapon)) {
        const auto *w = static_cast<const itemdef_weaponst *>(d);
        if (!w->ranged_ammo.empty()) {
            ranged = true;
            EXPECT_TRUE(ammo_classes.count(w->ranged_ammo)) << w->id << " shoots " << w->ranged_ammo;
        }
        mining |= w->skill_melee == skill_from_token("MINING");
        felling |= w->skill_melee == skill_from_token("AXE") && (w->flags & itemdef_weapon_flag_edged);
        training |= (w->flags & itemdef_weapon_flag_training) != 0;
        blunt_only |= w->ranged_ammo.empty() && !(w->flags & itemdef_weapon_flag_edged);
    }
    EXPECT_TRUE(mining && felling && training && ranged && blunt_only);

    bool ballista = false;
    for (const itemdefst *d : kind(itemdef_kind_siegeammo))
        ballista |= static_cast<const itemdef_siegeammost *>(d)->ammo_class == "BALLISTA";
    EXPECT_TRUE(ballista);

    std::set<int16_t> levels;
    for (const itemdefst *d : kind(itemdef_kind_food))
        levels.insert(static_cast<const itemdef_foodst *>(d)->level);
    EXPECT_EQ(levels, (std::set<int16_t>{2, 3, 4}));

    for (const char *use : {"FOOD_STORAGE", "LIQUID_CONTAINER", "TRACK_CART", "HEAVY_OBJECT_HAULING",
                            "STAND_AND_WORK_ABOVE", "NEST_BOX", "HIVE", "CONTAIN_WRITING", "BOOKCASE"})
        EXPECT_FALSE(world.raws.itemdefs->tools_by_use[static_cast<size_t>(token_to_tool_use(use))].empty()) << use;

    // Both instruments, and every piece made as one of our tools.
    bool placed = false, held = false;
    for (const itemdefst *d : kind(itemdef_kind_instrument)) {
        const auto *in = static_cast<const itemdef_instrumentst *>(d);
        (in->flags & itemdef_instrument_flag_placed_as_building ? placed : held) = true;
        for (const itemdef_instrument_piecest &piece : in->pieces) {
            const itemdef_toolst *tool = itemdef_instrument_piece_tool(*world.raws.itemdefs, piece);
            ASSERT_NE(tool, nullptr) << piece.token;
            EXPECT_EQ(tool->id, piece.tool);
        }
    }
    EXPECT_TRUE(placed && held);
}

} // namespace
