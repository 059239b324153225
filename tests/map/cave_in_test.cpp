// Cave columns and cave-ins: runs, rectangles and their links, the support
// flood, collapses, and the rectangle flags a load must get back.
#include "map/cave_in.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/unit_item_queries.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "world/world.h"
#include "map/map_life_cycle.h"

namespace {

std::vector<std::pair<int32_t, int32_t>> cave_test_deaths; // unit id, cause

class CaveIns : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_mode_ = game_mode;
        saved_enabled_ = announcements_enabled;
        saved_flags_ = announcement_flags[static_cast<size_t>(announcement_type::CAVE_COLLAPSE)];
        game_mode = 0;
        announcements_enabled = 1;
        announcement_flags[static_cast<size_t>(announcement_type::CAVE_COLLAPSE)] = announcement_flag_colony;
        cave_test_deaths.clear();
        map_life_cycle.kill_unit = [](unitst &u, uint8_t, int16_t cause, int32_t) -> itemst * {
            cave_test_deaths.emplace_back(u.id, cause);
            u.flags1 |= unit_flag1_dead;
            return nullptr;
        };
    }
    void TearDown() override {
        map_life_cycle = map_life_cyclest{};
        map_flows_clear(); // the dust of the falls
        world.active_units.clear();
        game_mode = saved_mode_;
        announcements_enabled = saved_enabled_;
        announcement_flags[static_cast<size_t>(announcement_type::CAVE_COLLAPSE)] = saved_flags_;
        FreshWorld::TearDown();
    }
    static local_columnst &column(int32_t cx = 0, int32_t cy = 0) { return *loaded_map.column_at(cx, cy); }
    static const std::vector<cave_columnst> &runs(int32_t x, int32_t y) {
        return column(x >> 4, y >> 4).cave_columns[static_cast<size_t>(map_tile_index(x, y))];
    }
    static void rebuild_all() {
        for (int32_t cx = 0; cx < loaded_map.grid_x; ++cx)
            for (int32_t cy = 0; cy < loaded_map.grid_y; ++cy)
                cave_columns_rebuild(column(cx, cy), static_cast<int16_t>(cx), static_cast<int16_t>(cy));
    }
    static void mark_all() { world.mark_columns_changed(0, 100, 0, 100); }
    unitst &add_unit(int16_t x, int16_t y, int16_t z) {
        units_.push_back(std::make_unique<unitst>(true));
        unitst &u = *units_.back();
        u.id = static_cast<int32_t>(units_.size());
        u.pos_x = x, u.pos_y = y, u.pos_z = z;
        get_map_block(x, y, z)->occupancy[map_tile_index(x, y)] |= 0x8;
        world.active_units.push_back(&u);
        return u;
    }

private:
    int32_t saved_mode_ = 0;
    uint8_t saved_enabled_ = 0;
    int32_t saved_flags_ = 0;
    std::vector<std::unique_ptr<unitst>> units_;
};

TEST_F(CaveIns, RunsCountTheirClosingLevel) {
    // Tile (0, 0): wall at z 0-4, open at 5 and 6, a lone floor at 7, open above.
    test_map map(test_map::levels_t{{"#"}, {"#"}, {"#"}, {"#"}, {"#"}, {" "}, {" "}, {"."}, {" "}});
    rebuild_all();
    const auto &r = runs(0, 0);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].z1, 7); // the newest run heads the list
    EXPECT_EQ(r[0].z2, 7);
    EXPECT_EQ(r[1].z1, 0);
    EXPECT_EQ(r[1].z2, 5);
    EXPECT_EQ(r[1].flags, 0);

    // A wall reaching the top level closes there.
    test_map tall(test_map::levels_t{{" "}, {"#"}, {"#"}});
    rebuild_all();
    ASSERT_EQ(runs(0, 0).size(), 1u);
    EXPECT_EQ(runs(0, 0)[0].z1, 1);
    EXPECT_EQ(runs(0, 0)[0].z2, 2);
}

TEST_F(CaveIns, RectanglesJoinOnEqualStartAndFlags) {
    // Level 0: walls at x 0-2 of row 0; the third stands on an anchor (259),
    // which gives its run flag 0x02 and a rectangle of its own.
    test_map map(test_map::levels_t{{"##A", "##."}, {"   ", "   "}}, {{'A', 259}});
    rebuild_all();
    const local_columnst &col = column();
    EXPECT_EQ(runs(0, 0)[0].rectangle, runs(1, 0)[0].rectangle);
    EXPECT_EQ(runs(0, 0)[0].rectangle, runs(0, 1)[0].rectangle) << "the whole 2 x 2 block of walls";
    EXPECT_NE(runs(2, 0)[0].rectangle, runs(0, 0)[0].rectangle);
    const cave_column_rectanglest &walls = *col.cave_rectangles[static_cast<size_t>(runs(0, 0)[0].rectangle)];
    EXPECT_EQ(walls.x1, 0);
    EXPECT_EQ(walls.x2, 1);
    EXPECT_EQ(walls.y1, 0);
    EXPECT_EQ(walls.y2, 1);
    EXPECT_EQ(walls.weight, 4 * 12); // four runs of 0..1
    const cave_column_rectanglest &anchor = *col.cave_rectangles[static_cast<size_t>(runs(2, 0)[0].rectangle)];
    EXPECT_EQ(anchor.flags, cave_rect_on_anchor);
    // Linked both ways, once.
    ASSERT_EQ(anchor.neighbour_index.size(), 2u); // the walls and the floor at (2, 1)
    EXPECT_EQ(walls.neighbour_index.size(), 2u);
}

TEST_F(CaveIns, SupportSeedsAndTheFlood) {
    // z 0: a wall at x 15 (column 0) and, in another tile, a wall whose
    // construction replaced a chasm; z 2: a floor at x 16 (column 1) touching
    // the wall's run, which ends at z 3.
    test_map map(test_map::levels_t{{"               #  #"}, {"               #"}, {"               #."}, {}});
    auto c = std::make_unique<map_constructionst>();
    c->x = 18, c->y = 0, c->z = 0;
    c->replaced_tile = 35;
    position_list_insert(world.map_objects.constructions, std::move(c));
    mark_all();
    cave_in_check();
    EXPECT_EQ(map.tiletype(16, 0, 2), 332) << "held through the neighbouring column";
    const auto &floor = runs(16, 0);
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_TRUE(column(1, 0).cave_rectangles[static_cast<size_t>(floor[0].rectangle)]->flags & cave_rect_supported);
    // The wall over the chasm fails the material test: it is no seed, and falls
    // nowhere (the level below is missing), but it is not supported.
    const auto &chasm = runs(18, 0);
    ASSERT_EQ(chasm.size(), 1u);
    EXPECT_EQ(chasm[0].flags, cave_run_fails_material);
    EXPECT_FALSE(column(1, 0).cave_rectangles[static_cast<size_t>(chasm[0].rectangle)]->flags & cave_rect_supported);
}

TEST_F(CaveIns, AFloorFallsLevelByLevelCrushingOnTheWay) {
    // Tile (3, 3): wall at z 0, open at 1 and 2, a floor at 3. Tile (0, 0) is a
    // wall through every level, so the map has a supported part too.
    test_map map(test_map::levels_t{{"#", "", "", "   #"}, {"#"}, {"#"}, {"#", "", "", "   ."}, {" "}});
    column().column_height[static_cast<size_t>(map_tile_index(3, 3))] = 10;
    unitst &low = add_unit(3, 3, 1);
    unitst &mid = add_unit(3, 3, 2);
    unitst &safe = add_unit(0, 1, 1);
    const size_t reports = world.announcements.reports.size();
    mark_all();
    cave_in_check();
    EXPECT_EQ(map.tiletype(3, 3, 3), 32);
    EXPECT_EQ(map.tiletype(3, 3, 2), 32);
    EXPECT_EQ(map.tiletype(3, 3, 1), 332) << "stops above the class-0 wall";
    EXPECT_EQ(map.tiletype(0, 0, 3), 215);
    const std::vector<std::pair<int32_t, int32_t>> expected{{mid.id, 15}, {low.id, 15}};
    EXPECT_EQ(cave_test_deaths, expected);
    EXPECT_FALSE(safe.flags1 & unit_flag1_dead);
    ASSERT_EQ(world.announcements.reports.size(), reports + 1);
    EXPECT_EQ(world.announcements.reports.back()->text, "A section of the cavern has collapsed!");
    EXPECT_TRUE(flagarray_is_set(column().flags, 0)) << "the column is rebuilt on the next check";

    // The next check finds everything at rest.
    cave_in_check();
    EXPECT_EQ(world.announcements.reports.size(), reports + 1);
}

TEST_F(CaveIns, ASurfaceCollapseSaysSo) {
    test_map map(test_map::levels_t{{"#"}, {" "}, {"."}, {" "}});
    mark_all();
    cave_in_check();
    ASSERT_FALSE(world.announcements.reports.empty());
    EXPECT_EQ(world.announcements.reports.back()->text, "Something has collapsed on the surface!");
    EXPECT_EQ(map.tiletype(0, 0, 1), 332);
}

TEST_F(CaveIns, AConstructedFloorGoesWithTheWallUnderIt) {
    // 495 a constructed wall, 489 a constructed floor resting on it.
    test_map map(test_map::levels_t{{".."}, {"WW"}, {"FF"}, {"  "}}, {{'W', 495}, {'F', 489}});
    auto put = [](int16_t x, int16_t z, int16_t replaced, uint8_t flags) {
        auto c = std::make_unique<map_constructionst>();
        c->x = x, c->y = 0, c->z = z;
        c->replaced_tile = replaced;
        c->flags = flags;
        position_list_insert(world.map_objects.constructions, std::move(c));
    };
    put(0, 1, 32, 0);
    put(0, 2, 32, 0x02);
    remove_construction_at(0, 0, 1, 0, 0, 1);
    EXPECT_EQ(map.tiletype(0, 0, 1), 32);
    EXPECT_EQ(map.tiletype(0, 0, 2), 32) << "the carried floor went too";
    EXPECT_TRUE(world.map_objects.constructions.empty());

    // A constructed floor over a constructed wall stays, as tile 489.
    put(1, 1, 332, 0);
    put(1, 2, 32, 0);
    remove_construction_at(1, 0, 2, 1, 0, 2);
    EXPECT_EQ(map.tiletype(1, 0, 2), 489);
    const map_constructionst *kept = world.find_construction(1, 0, 2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->flags, 0x02);
}

TEST_F(CaveIns, ALoadedColumnGetsItsRectangleFlagsBack) {
    // Column 0: an anchored wall (259) alone at z 1 over open space. Column 1
    // holds a wall of its own.
    test_map map(test_map::levels_t{{"                #"}, {"", "", "", "A"}, {" "}}, {{'A', 259}});
    rebuild_all();
    const local_columnst &col = column();
    ASSERT_EQ(col.cave_rectangles.size(), 1u);
    EXPECT_EQ(col.cave_rectangles[0]->flags, cave_rect_on_anchor);
    const std::string bytes =
        save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(col.write_save(f, true)); });
    auto loaded = std::make_unique<local_columnst>();
    save_bytes::read_content(bytes, [&](compressed_filest &f) { ASSERT_TRUE(loaded->read_save(f, true)); });
    ASSERT_EQ(loaded->cave_rectangles.size(), 1u);
    EXPECT_EQ(loaded->cave_rectangles[0]->flags, cave_rect_on_anchor);

    // A damaged file with neighbour lists of unequal length is cut to the shortest.
    {
        local_columnst damaged;
        auto rect = std::make_unique<cave_column_rectanglest>();
        rect->neighbour_x = {0, 1, 2};
        rect->neighbour_y = {0};
        rect->neighbour_index = {0, 0};
        damaged.cave_rectangles.push_back(std::move(rect));
        const std::string damaged_bytes =
            save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(damaged.write_save(f, true)); });
        local_columnst back;
        save_bytes::read_content(damaged_bytes, [&](compressed_filest &f) { ASSERT_TRUE(back.read_save(f, true)); });
        ASSERT_EQ(back.cave_rectangles.size(), 1u);
        EXPECT_EQ(back.cave_rectangles[0]->neighbour_x.size(), 1u);
        EXPECT_EQ(back.cave_rectangles[0]->neighbour_index.size(), 1u);
    }

    // The loaded column takes the old one's place unmarked; only its neighbour
    // is rebuilt, so the check seeds from the loaded rectangles.
    flagarray_clear(loaded->flags, 0);
    for (auto &c : world.columns)
        if (c.get() == &column()) {
            loaded_map.set_column(0, 0, loaded.get());
            c = std::move(loaded);
            break;
        }
    flagarray_set(column(1, 0).flags, 0);
    cave_in_check();
    EXPECT_EQ(map.tiletype(0, 3, 1), 259) << "the anchored wall still holds after a load";
    EXPECT_TRUE(world.announcements.reports.empty());
}

TEST_F(CaveIns, DebrisDefacesEngravingsAndCrushesUnderASolidFall) {
    test_map map(test_map::levels_t{{"#."}});
    static std::vector<int32_t> crushed;
    crushed.clear();
    crush_square_contents_seam = [](int16_t x, int16_t, int16_t, int32_t cause) { crushed.push_back(x * 100 + cause); };
    for (int16_t quality : {5, 2})
        for (int16_t x : {0, 1}) {
            engraving_recordst *e = world.map_objects.engravings.create();
            e->x = x, e->y = 0, e->z = 0;
            e->quality = quality;
        }
    debris_lands_at(0, 0, 0, true); // a wall landed: solid
    debris_lands_at(1, 0, 0, true); // a floor landed
    EXPECT_TRUE(world.map_objects.engravings.empty());
    EXPECT_EQ(crushed, (std::vector<int32_t>{15})) << "only a solid landing crushes, with cause 15";
    crush_square_contents_seam = nullptr;
}

} // namespace
