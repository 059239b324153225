#include "map/square_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_classes.h"
#include "buildings/building_update.h"
#include "buildings/building_handler.h"
#include "buildings/machine_handler.h"
#include "map/block_events.h"
#include "map/tile_lookups.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/region.h"
#include "world/world.h"
#include "world/world_construction.h"

namespace {

class SquareSupport : public FreshWorld {};

buildingst *square_support_test_part(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    auto b = std::make_unique<building_gear_assemblyst>();
    b->x1 = x1, b->y1 = y1, b->x2 = x2, b->y2 = y2, b->z = 0;
    b->centre_x = x1, b->centre_y = y1;
    return world.buildings->add_building(std::move(b));
}

machinest *square_support_test_machine(std::vector<int32_t> parts) {
    auto m = std::make_unique<machinest>();
    for (int32_t part : parts)
        m->components.add(part);
    return world.machines->add_machine(std::move(m));
}

} // namespace

TEST_F(SquareSupport, WorldConstructionThroughTheSquaresEvent) {
    test_map map(test_map::levels_t{{"...."}});
    world.region = std::make_unique<regionst>();
    EXPECT_EQ(world.find_world_construction_at(3, 0, 0), nullptr); // no event
    EXPECT_EQ(world.find_world_construction_at(3, 40, 0), nullptr); // no block

    local_blockst *block = get_map_block(0, 0, 0);
    ASSERT_NE(block, nullptr);
    auto road = std::make_unique<block_square_event_world_constructionst>();
    road->construction_id = 7;
    road->tile_bitmask[0] = 1 << 3;
    block->block_events.push_back(std::move(road));
    EXPECT_EQ(world.find_world_construction_at(3, 0, 0), nullptr); // the list is empty

    for (int32_t id : {2, 7, 9}) {
        auto c = std::make_unique<world_constructionst>();
        c->id = id;
        world.region->world_constructions.push_back(std::move(c));
    }
    world_constructionst *found = world.find_world_construction_at(3, 0, 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 7);
    EXPECT_EQ(world.find_world_construction_at(2, 0, 0), nullptr); // bit not set

    auto lost = std::make_unique<block_square_event_world_constructionst>(); // id -1 finds nothing
    lost->tile_bitmask[0] = 1 << 1;
    block->block_events.push_back(std::move(lost));
    EXPECT_EQ(world.find_world_construction_at(1, 0, 0), nullptr);
}

TEST_F(SquareSupport, MachinesStandOnAnyStandingPartElseGo) {
    // Row 0 floor; x 4.. of row 1 open space.
    test_map map(test_map::levels_t{{"........", "....    "}});
    buildingst *open_a = square_support_test_part(4, 1, 4, 1);
    buildingst *open_b = square_support_test_part(5, 1, 6, 1);
    buildingst *floor_part = square_support_test_part(2, 0, 2, 0);
    buildingst *half = square_support_test_part(3, 0, 4, 1); // partly over open space
    const int32_t a_id = open_a->id, b_id = open_b->id, half_id = half->id;

    machinest *held = square_support_test_machine({floor_part->id, open_a->id}); // only the first part stands
    const int32_t held_id = held->id;
    machinest *falling = square_support_test_machine({a_id, half_id, b_id});
    const int32_t falling_id = falling->id;
    machinest *empty = square_support_test_machine({-1, 999}); // none of its parts exist
    const int32_t empty_id = empty->id;

    world.check_machine_support();
    EXPECT_NE(world.machines->find(held_id), nullptr);
    EXPECT_EQ(world.machines->find(falling_id), nullptr);
    EXPECT_EQ(world.machines->find(empty_id), nullptr);
    // Every listed part of the fallen machine is gone, the shared one too.
    EXPECT_EQ(world.buildings->find(a_id), nullptr);
    EXPECT_EQ(world.buildings->find(b_id), nullptr);
    EXPECT_EQ(world.buildings->find(half_id), nullptr);
    EXPECT_NE(world.buildings->find(floor_part->id), nullptr);
}

TEST_F(SquareSupport, MachineWhoseLastPartStandsStays) {
    test_map map(test_map::levels_t{{"........", "....    "}});
    buildingst *open_part = square_support_test_part(5, 1, 5, 1);
    buildingst *floor_part = square_support_test_part(1, 0, 1, 0);
    const int32_t open_id = open_part->id;
    machinest *m = square_support_test_machine({open_part->id, floor_part->id});
    const int32_t machine_id = m->id;
    world.check_machine_support();
    EXPECT_NE(world.machines->find(machine_id), nullptr);
    EXPECT_NE(world.buildings->find(open_id), nullptr);
}

TEST_F(SquareSupport, TheBuildingPassRunsTheMachineCheckWhenFlagged) {
    test_map map(test_map::levels_t{{"........", "....    "}});
    buildingst *open_part = square_support_test_part(5, 1, 5, 1);
    const int32_t part_id = open_part->id;
    const int32_t machine_id = square_support_test_machine({part_id})->id;

    world.buildings->machine_flag = false;
    buildings_update_all();
    EXPECT_NE(world.machines->find(machine_id), nullptr); // no check asked for

    world.buildings->machine_flag = true;
    buildings_update_all();
    EXPECT_EQ(world.machines->find(machine_id), nullptr);
    EXPECT_EQ(world.buildings->find(part_id), nullptr);
}
