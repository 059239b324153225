#include <gtest/gtest.h>

#include <memory>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "buildings/building_reach.h"
#include "jobs/job.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "world/general_ref_types.h"

namespace {

// A floor of 16 x 16 whose walk areas the test paints by hand.
class BuildingReach : public FreshWorld {
protected:
    std::unique_ptr<test_map> map;
    unitst unit{true};
    jobst job;

    void SetUp() override {
        FreshWorld::SetUp();
        map = std::make_unique<test_map>(test_map::levels_t{std::vector<std::string>(16, std::string(16, '.'))});
        paint(0, 15, 0, 15, 2);
        world.connectivity_dirty = false;
    }
    void TearDown() override {
        map.reset();
        FreshWorld::TearDown();
    }
    void paint(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int32_t area) {
        for (int16_t x = x1; x <= x2; ++x)
            for (int16_t y = y1; y <= y2; ++y)
                map->block(x, y, 0)->walkable_group[map_tile_index(x, y)] = area;
    }
    void stand_at(int16_t x, int16_t y) {
        unit.pos_x = x;
        unit.pos_y = y;
        unit.pos_z = 0;
    }
    static void place(buildingst &b, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2, b.z = 0;
        b.centre_x = (x1 + x2) / 2;
        b.centre_y = (y1 + y2) / 2;
    }
};

} // namespace

TEST_F(BuildingReach, AWellIsWorkedFromItsNeighboursAWorkshopOnlyFromItsCentre) {
    auto well = building_allocate(building_type::well, false);
    place(*well, 5, 5, 5, 5);
    paint(5, 5, 5, 5, 1);
    job.job_type = 1;
    stand_at(1, 1);
    EXPECT_TRUE(building_job_reachable(*well, unit, job));

    auto shop = building_allocate(building_type::workshop, false);
    place(*shop, 9, 9, 11, 11);
    paint(10, 10, 10, 10, 1); // the centre alone lies in area 1
    EXPECT_FALSE(building_job_reachable(*shop, unit, job));
    stand_at(10, 10);
    EXPECT_TRUE(building_job_reachable(*shop, unit, job));
    // Tearing a workshop down is done from anywhere around it.
    stand_at(1, 1);
    job.job_type = 89;
    EXPECT_TRUE(building_job_reachable(*shop, unit, job));
}

TEST_F(BuildingReach, PitJobsNeedTheZoneMaskAndPileJobsTheJobSquare) {
    auto zone = building_allocate(building_type::civzone, false);
    place(*zone, 4, 4, 6, 6);
    job.job_type = 183;
    stand_at(3, 3);
    EXPECT_FALSE(building_job_reachable(*zone, unit, job));
    zone->room_x = 4, zone->room_y = 4, zone->room_width = 3, zone->room_height = 3;
    zone->room_extents.assign(9, 1);
    EXPECT_TRUE(building_job_reachable(*zone, unit, job));

    auto pile = building_allocate(building_type::stockpile, false);
    place(*pile, 8, 8, 12, 12);
    job.job_type = 37;
    job.pos.x = 12, job.pos.y = 12, job.pos.z = 0;
    paint(12, 12, 12, 12, 3);
    EXPECT_FALSE(building_job_reachable(*pile, unit, job));
    job.pos.x = 11;
    EXPECT_TRUE(building_job_reachable(*pile, unit, job));
}

TEST_F(BuildingReach, LeversAreOfferedOnlyFreeTrackStopsAndFreeTargets) {
    auto add = [](int32_t type, int16_t subtype) {
        buildingst *b = building_create_by_type(static_cast<int16_t>(type));
        b->set_subtype(subtype);
        b->set_build_stage(b->get_max_build_stage());
        b->add_to_world_lists(*world.buildings, false);
        return b;
    };
    buildingst *lever = add(building_type::trap, 0);
    buildingst *plate = add(building_type::trap, 1);
    buildingst *stop = add(building_type::trap, 5);
    (void)plate;
    building_list_link_targets(*lever, building_type::trap);
    EXPECT_EQ(lever_link_candidates, std::vector<buildingst *>{stop});

    buildingst *door_a = add(building_type::door, 0);
    buildingst *door_b = add(building_type::door, 0);
    buildingst *unbuilt = add(building_type::door, 0);
    unbuilt->set_build_stage(0);
    auto link = std::make_unique<jobst>();
    link->job_type = 148;
    auto target = std::make_unique<general_ref_building_triggertargetst>();
    target->set_id(door_a->id);
    link->general_refs.push_back(std::move(target));
    lever->jobs.push_back(link.get());
    building_list_link_targets(*lever, building_type::door);
    lever->jobs.clear();
    EXPECT_EQ(lever_link_candidates, std::vector<buildingst *>{door_b});
    EXPECT_TRUE(building_is_linked_to(*door_a, *lever) == false); // the job is gone now

    building_list_link_targets(*lever, building_type::table);
    EXPECT_TRUE(lever_link_candidates.empty());
}
