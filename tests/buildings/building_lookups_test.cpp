#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/building_finish.h"
#include "buildings/building_lookups.h"
#include "jobs/job.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "units/unit_movement.h"

namespace {

int32_t lookups_test_last_reason = -1;

class BuildingLookups : public FreshWorld {
protected:
    std::unique_ptr<test_map> map;
    unitst unit{true};

    void SetUp() override {
        FreshWorld::SetUp();
        map = std::make_unique<test_map>(test_map::levels_t{std::vector<std::string>(16, std::string(16, '.'))});
        for (int16_t x = 0; x < 16; ++x)
            for (int16_t y = 0; y < 16; ++y)
                map->block(x, y, 0)->walkable_group[map_tile_index(x, y)] = 2;
        world.connectivity_dirty = false;
        lookups_test_last_reason = -1;
        unit_cancel_job_standin_hook = [](unitst &, int32_t reason) { lookups_test_last_reason = reason; };
    }
    void TearDown() override {
        unit_cancel_job_standin_hook = nullptr;
        map.reset();
        FreshWorld::TearDown();
    }
    static std::unique_ptr<buildingst> make(int32_t type, int16_t subtype, int32_t x1, int32_t y1, int32_t x2,
                                            int32_t y2) {
        auto b = building_allocate(type, false);
        b->set_subtype(subtype);
        b->x1 = x1, b->y1 = y1, b->x2 = x2, b->y2 = y2, b->z = 0;
        b->centre_x = (x1 + x2) / 2;
        b->centre_y = (y1 + y2) / 2;
        return b;
    }
    static void mask_all(buildingst &b) {
        b.room_x = b.x1, b.room_y = b.y1;
        b.room_width = b.x2 - b.x1 + 1, b.room_height = b.y2 - b.y1 + 1;
        b.room_extents.assign(static_cast<size_t>(b.room_width * b.room_height), 1);
    }
};

} // namespace

TEST_F(BuildingLookups, MoodJobsGoToTheirOwnWorkshops) {
    struct casest {
        int32_t type;
        int16_t subtype, job;
        bool expected;
    };
    const casest cases[] = {
        {building_type::workshop, 3, 55, true},  {building_type::workshop, 6, 57, true},
        {building_type::workshop, 12, 60, true}, {building_type::workshop, 2, 61, false},
        {building_type::workshop, 8, 67, true},  {building_type::furnace, 5, 66, true},
        {building_type::workshop, 5, 66, false}, {building_type::furnace, 2, 55, false},
        {building_type::workshop, 3, 54, false},
    };
    for (const casest &c : cases) {
        auto b = make(c.type, c.subtype, 1, 1, 3, 3);
        EXPECT_EQ(building_can_do_job(*b, c.job), c.expected) << c.type << "/" << c.subtype << " job " << c.job;
    }
}

TEST_F(BuildingLookups, EightFertilizableTilesGiveCounterThree) {
    auto plot = make(building_type::farm_plot, 0, 2, 2, 5, 3);
    auto &farm = static_cast<building_farmplotst &>(*plot);
    farm.plot_counter_a = 9;
    farm_plot_count_fertilizable(farm);
    EXPECT_EQ(farm.plot_counter_a, 0);
    EXPECT_EQ(farm.plot_counter_b, 3);
}

TEST_F(BuildingLookups, AnUnreachableSiteCancelsTheJob) {
    jobst job;
    unit.job = &job;
    unit.pos_x = 1, unit.pos_y = 1, unit.pos_z = 0;
    auto shop = make(building_type::workshop, 3, 8, 8, 10, 10);
    EXPECT_TRUE(building_send_unit(*shop, unit));
    EXPECT_EQ(unit.path_dest.x, 9);
    EXPECT_EQ(unit.path_dest.y, 9);
    EXPECT_EQ(lookups_test_last_reason, -1);

    map->block(9, 9, 0)->walkable_group[map_tile_index(9, 9)] = 5;
    unit.path_dest = {};
    EXPECT_TRUE(building_send_unit(*shop, unit));
    EXPECT_EQ(lookups_test_last_reason, 0);
    EXPECT_STREQ(job_cancel_reason_text(lookups_test_last_reason), "Cannot reach site");
    EXPECT_EQ(unit.path_dest.x, -30000);
}

TEST_F(BuildingLookups, AZoneWithoutAGoodSeedHasNoClearRectangle) {
    auto zone = make(building_type::civzone, 0, 2, 2, 6, 5);
    mask_all(*zone);
    int16_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    zone_find_clear_rectangle(*zone, x1, x2, y1, y2);
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(x2, 6);
    EXPECT_EQ(y1, 2);
    EXPECT_EQ(y2, 5);
    // A wall across column 4 stops the growth at it, whichever side the seed fell on.
    for (int16_t y = 2; y <= 5; ++y)
        map->tiletype(4, y, 0) = 215;
    zone_find_clear_rectangle(*zone, x1, x2, y1, y2);
    EXPECT_EQ(y1, 2);
    EXPECT_EQ(y2, 5);
    EXPECT_TRUE((x1 == 2 && x2 == 3) || (x1 == 5 && x2 == 6) || x1 == -30000);
    // No area at all: every seed fails.
    std::fill(zone->room_extents.begin(), zone->room_extents.end(), 0);
    zone_find_clear_rectangle(*zone, x1, x2, y1, y2);
    EXPECT_EQ(x1, -30000);
    EXPECT_EQ(x2, -30000);
    EXPECT_EQ(y1, -30000);
    EXPECT_EQ(y2, -30000);
}

TEST_F(BuildingLookups, UnitEntriesCountDownAndLeave) {
    auto b = make(building_type::table, 0, 1, 1, 1, 1);
    unitst other{true};
    building_add_unit_entry(*b, &unit);
    building_add_unit_entry(*b, &unit);
    building_add_unit_entry(*b, &other);
    ASSERT_EQ(b->unit_entries.size(), 2u);
    b->unit_entries[1].countdown = 2;
    building_count_down_unit_entries(*b);
    EXPECT_EQ(b->unit_entries.size(), 2u);
    building_count_down_unit_entries(*b);
    EXPECT_EQ(building_find_unit_entry(*b, &other), -1);
    EXPECT_EQ(building_find_unit_entry(*b, &unit), 0);
    EXPECT_EQ(b->unit_entries[0].countdown, 98);
    building_remove_unit_entry(*b, &unit);
    EXPECT_TRUE(b->unit_entries.empty());
}

TEST_F(BuildingLookups, AFloodedSiteReportsTheSubmergedReason) {
    auto road = make(building_type::road_dirt, 0, 3, 3, 5, 3);
    EXPECT_EQ(building_site_flooded(*road), -1);
    map->designation(5, 3, 0) |= 1; // depth 1 is not a flood
    EXPECT_EQ(building_site_flooded(*road), -1);
    map->designation(5, 3, 0) = (map->designation(5, 3, 0) & ~7u) | 2;
    EXPECT_EQ(building_site_flooded(*road), 87);
    // A road's mask is honoured: the wet tile outside it does not count.
    mask_all(*road);
    road->room_extents[2] = 0;
    EXPECT_EQ(building_site_flooded(*road), -1);
}

TEST_F(BuildingLookups, StockpileTilesSkipTheContainerTiles) {
    auto pile = make(building_type::stockpile, 0, 2, 2, 3, 3);
    auto &p = static_cast<building_stockpilest &>(*pile);
    p.container_x = {3};
    p.container_y = {2};
    std::vector<std::pair<int16_t, int16_t>> walk;
    int16_t x = -30000, y = -30000;
    for (stockpile_next_free_tile(p, x, y); x != -30000 && walk.size() < 10; stockpile_next_free_tile(p, x, y))
        walk.emplace_back(x, y);
    const std::vector<std::pair<int16_t, int16_t>> expected{{2, 2}, {2, 3}, {3, 3}};
    EXPECT_EQ(walk, expected);
}
