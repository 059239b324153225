#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/zone_chores.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "core/save_helpers.h"
#include "map/block_events.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "simulation/calendar.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"

namespace {

class ZoneChores : public FreshWorld {
protected:
    std::unique_ptr<test_map> map;
    building_civzonest *zone = nullptr;

    void SetUp() override {
        FreshWorld::SetUp();
        calendar_year_tick = 15; // a recheck tick
        zone = static_cast<building_civzonest *>(building_create_by_type(building_type::civzone));
        zone->zone_type = zone_type_activity;
        zone->zone_flags = zone_flag_active;
    }
    void TearDown() override {
        world.clear(); // the jobs first, while the map is still there
        map.reset();
        calendar_year_tick = 0;
        FreshWorld::TearDown();
    }
    // The zone over the rectangle, every square in its area.
    void cover(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t z) {
        zone->x1 = zone->room_x = x1;
        zone->y1 = zone->room_y = y1;
        zone->x2 = x2, zone->y2 = y2, zone->z = z;
        zone->room_width = x2 - x1 + 1;
        zone->room_height = y2 - y1 + 1;
        zone->room_extents.assign(static_cast<size_t>(zone->room_width * zone->room_height), 1);
    }
    int count_jobs(int16_t type) const {
        int n = 0;
        for (const jobst *job : zone->jobs)
            n += job->job_type == type;
        return n;
    }
    unitst *add_unit(int32_t id) {
        auto unit = std::make_unique<unitst>(true);
        unit->id = id;
        unitst *raw = unit.get();
        world.units.insert(std::move(unit));
        return raw;
    }
};

} // namespace

TEST_F(ZoneChores, APondIsFilledOnlyWhileSomeEdgeHasShallowWaterBelow) {
    // Level 0 holds the water; level 1 is floor with two open squares over it.
    map = std::make_unique<test_map>(test_map::levels_t{
        {"666666", "666666", "666666"},
        {"......", ".  ...", "......"},
    });
    cover(1, 1, 2, 1, 1);
    zone->zone_flags |= zone_flag_pit_pond;
    zone->zone_value_b = 0x1; // a pond
    zone_pond_depthst depth = zone_pond_depth_check(*zone);
    EXPECT_TRUE(depth.deep_4);
    EXPECT_TRUE(depth.deep_6);
    zone->update_tick();
    EXPECT_EQ(count_jobs(177), 0);

    map->designation(2, 1, 0) = (map->designation(2, 1, 0) & ~7u) | 5;
    depth = zone_pond_depth_check(*zone);
    EXPECT_TRUE(depth.deep_4);
    EXPECT_FALSE(depth.deep_6);
    zone->zone_setting = 2;
    zone->update_tick(); // counts down to 1: no job yet
    EXPECT_EQ(count_jobs(177), 0);
    zone->update_tick();
    EXPECT_EQ(zone->zone_setting, 0);
    EXPECT_EQ(count_jobs(177), 1);
    // No longer a pond: the job goes.
    zone->zone_value_b = 0;
    zone->update_tick();
    EXPECT_EQ(count_jobs(177), 0);
}

TEST_F(ZoneChores, AllAssignedCreaturesGetJobsAndVerminWaitForAPassWithoutThem) {
    map = std::make_unique<test_map>(test_map::levels_t{{"......", "......"}});
    cover(1, 0, 3, 1, 0);
    zone->zone_flags |= zone_flag_pit_pond;
    for (int32_t id : {5, 6, 7})
        add_unit(id);
    auto *vermin = item_alloc<item_verminst>();
    zone->assigned_units = {5, -1, 6, 99, 7};
    zone->assigned_items = {vermin->id};
    zone->update_tick();
    EXPECT_EQ(count_jobs(183), 3);
    EXPECT_EQ(count_jobs(184), 0);

    // Unassigned creatures lose their jobs; the vermin's turn comes in that pass.
    zone->assigned_units = {-1};
    zone->update_tick();
    EXPECT_EQ(count_jobs(183), 0);
    ASSERT_EQ(count_jobs(184), 1);
    EXPECT_EQ(zone->jobs[0]->items.at(0)->item, vermin);
    EXPECT_EQ(zone->jobs[0]->items.at(0)->role, 2);
    // Off the recheck tick with no recheck asked, nothing is looked at.
    zone->assigned_items.clear();
    calendar_year_tick = 16;
    zone->update_tick();
    EXPECT_EQ(count_jobs(184), 1);
}

TEST_F(ZoneChores, GatheringCountsDownOnlyWhileActiveAndSpacesFallenProduceJobs) {
    map = std::make_unique<test_map>(test_map::levels_t{{"..........", ".........."}});
    cover(0, 0, 9, 1, 0);
    zone->zone_flags = zone_flag_gather; // inactive
    zone->zone_count_b = 50;
    zone->update_tick();
    EXPECT_EQ(zone->zone_count_b, 0);
    zone->update_tick();
    EXPECT_EQ(zone->zone_count_b, 0);

    // Fallen fruit of a food material on every square.
    auto fruit = std::make_unique<materialst>();
    flagarray_set(fruit->flags, 38);
    auto plant = std::make_unique<plant_rawst>();
    plant->materials.push_back(std::move(fruit));
    world.raws.plants.push_back(std::move(plant));
    local_blockst *block = map->block(0, 0, 0);
    auto spatter = std::make_unique<block_square_event_item_spatterst>();
    spatter->mat_type = 419;
    spatter->mat_index = 0;
    for (int16_t x = 0; x < 10; ++x)
        for (int16_t y = 0; y < 2; ++y)
            spatter->amount[static_cast<size_t>(map_tile_index(x, y))] = 1;
    block->block_events.push_back(std::move(spatter));
    block->flags |= block_flag_item_spatter;

    zone->zone_flags |= zone_flag_active;
    zone->zone_count = 0x4;
    zone->update_tick(); // active again: a pass at once
    EXPECT_EQ(zone->zone_count_b, 1200);
    std::vector<jobst *> jobs;
    for (const job_list_linkst *node = world.job_list.next; node != nullptr; node = node->next)
        if (node->item->job_type == 10)
            jobs.push_back(node->item);
    ASSERT_GE(jobs.size(), 2u);
    for (size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(jobs[i]->specific_flags, 0x1 | 0x8);
        for (size_t j = i + 1; j < jobs.size(); ++j)
            EXPECT_TRUE(std::abs(jobs[i]->pos.x - jobs[j]->pos.x) >= 3 ||
                        std::abs(jobs[i]->pos.y - jobs[j]->pos.y) >= 3);
    }
    zone->update_tick();
    EXPECT_EQ(zone->zone_count_b, 1199);
    world.raws.plants.clear();
}

TEST(ZoneGrowthSeason, WindowsAndTheSquareTime) {
    struct casest {
        int32_t time, start, end;
        bool expected;
    };
    const casest cases[] = {
        {5, -1, -1, true},          {100, 50, 150, true},        {150, 50, 150, true},  {151, 50, 150, false},
        {400000, 390000, 1000, true}, {500, 390000, 1000, true}, {2000, 390000, 1000, false},
    };
    for (const casest &c : cases)
        EXPECT_EQ(zone_growth_in_season(c.time, c.start, c.end), c.expected) << c.time << " " << c.start;
    // The square's offset stays below 2,000 and the time wraps at the year's end.
    for (int32_t x : {0, 7, 191, 30000})
        for (int32_t y : {0, 13, 30000}) {
            const int32_t t0 = zone_growth_time_at(x, y, 0);
            EXPECT_GE(t0, 0);
            EXPECT_LT(t0, 2000);
            EXPECT_EQ(zone_growth_time_at(x, y, 403199), (t0 + 403199) % 403200);
        }
    EXPECT_EQ(zone_growth_time_at(0, 0, 0), static_cast<int32_t>(((435522653u - 5u * 289700012u) & 0x3FFFFFFFu) % 2000u));
}
