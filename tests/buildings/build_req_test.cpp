#include "buildings/build_req.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building_def.h"
#include "buildings/buildings_fwd.h"
#include "core/building_placement.h"
#include "items/item.h"
#include "map/map_connectivity.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

struct build_req_test_itemst : item_craftedst {
    int16_t type;
    explicit build_req_test_itemst(int16_t t) : item_craftedst(false), type(t) {}
    int16_t get_type() const override { return type; }
};

class BuildRequirements : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        build_req_start_up();
    }
    void TearDown() override {
        build_req_shut_down();
        placement_in_progress = building_placement_in_progressst{};
        colony_placement_state = colony_placement_statest{};
        world.raws.clear();
        FreshWorld::TearDown();
    }

    itemst *add_item(int16_t type, int16_t x, int16_t y, int16_t z = 0) {
        auto item = std::make_unique<build_req_test_itemst>(type);
        item->x = x, item->y = y, item->z = z;
        itemst *raw = item.get();
        world.items.insert(std::move(item));
        return raw;
    }
    void cursor(int32_t x, int32_t y, int32_t z = 0) {
        colony_placement_state.cursor_x = x;
        colony_placement_state.cursor_y = y;
        colony_placement_state.cursor_z = z;
    }
    int32_t code(int32_t dx, int32_t dy) const { return buildreq->tile_codes[static_cast<size_t>(dx * 31 + dy)]; }
    // Resizes the placement and checks again, as the colony screen does.
    void resize(int16_t w, int16_t h) {
        placement_in_progress.width = w;
        placement_in_progress.height = h;
        buildreq->check_placement();
    }
};

test_map::levels_t build_req_test_floor(int32_t size) {
    return {std::vector<std::string>(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'))};
}

using lines = std::vector<std::string>;

TEST_F(BuildRequirements, FurnaceReasonsOnceEachInGridOrder) {
    test_map map(build_req_test_floor(32));
    map.tiletype(15, 17, 0) = 215; // (dx 0, dy 2) blocked
    map.tiletype(17, 17, 0) = 215;
    map.designation(16, 15, 0) = 2; // (dx 1, dy 0) water
    map.designation(17, 15, 0) = 3;
    map_connectivity_recompute();
    add_item(4, 20, 20);
    cursor(16, 16);
    choose_building_type(building_type::furnace, 0, -1);
    EXPECT_EQ(buildreq->reasons, (lines{"Blocked", "Water"}));
    EXPECT_EQ(code(0, 2), 6);
    EXPECT_EQ(code(1, 0), 10);
    EXPECT_EQ(code(0, 0), 0);
    EXPECT_EQ(code(1, 0 + 1), 0);

    // Without a building material the check does not run at all.
    world.items.clear();
    choose_building_type(building_type::furnace, 0, -1);
    EXPECT_EQ(buildreq->state, 0);
    EXPECT_EQ(buildreq->reasons, (lines{"Needs 1 building material"}));
}

TEST_F(BuildRequirements, DepotNearTheEdgeAndAccess) {
    test_map map(build_req_test_floor(48));
    map_connectivity_recompute();
    for (int i = 0; i < 3; ++i)
        add_item(2, 30, 30);
    cursor(11, 20); // x1 = 9
    choose_building_type(building_type::trade_depot, -1, -1);
    EXPECT_EQ(buildreq->reasons, (lines{"Too close to edge"}));
    cursor(12, 20); // 10 .. 14
    buildreq->check_placement();
    EXPECT_EQ(buildreq->reasons, lines{});
    cursor(35, 20); // 33 .. 37 = width - 11
    buildreq->check_placement();
    EXPECT_EQ(buildreq->reasons, lines{});
    cursor(36, 20);
    buildreq->check_placement();
    EXPECT_EQ(buildreq->reasons, (lines{"Too close to edge"}));

    // Items in a walled-off corner cannot reach the centre.
    map.tiletype(29, 29, 0) = map.tiletype(30, 29, 0) = map.tiletype(31, 29, 0) = 215;
    map.tiletype(29, 31, 0) = map.tiletype(30, 31, 0) = map.tiletype(31, 31, 0) = 215;
    map.tiletype(29, 30, 0) = map.tiletype(31, 30, 0) = 215;
    map_connectivity_recompute();
    choose_building_type(building_type::trade_depot, -1, -1);
    cursor(20, 20);
    buildreq->check_placement();
    EXPECT_EQ(buildreq->reasons, (lines{"No access to 3 building material"}));
}

TEST_F(BuildRequirements, RoadsKeepTheirPassingTiles) {
    test_map map(build_req_test_floor(32));
    map.tiletype(16, 16, 0) = 215;
    map_connectivity_recompute();
    for (int16_t y = 20; y <= 22; ++y)
        add_item(5, 20, y);
    cursor(16, 16);
    choose_building_type(building_type::road_dirt, -1, -1);
    resize(3, 3);
    // Rock floor is no soil and the wall blocks: every tile fails, with its real reason.
    EXPECT_EQ(buildreq->reasons, (lines{"Needs soil", "Blocked"}));
    EXPECT_EQ(code(1, 1), 6);

    // Soil on five tiles: the rest are left out and the road needs 5 / 4 + 1.
    for (auto [x, y] : {std::pair{15, 15}, {16, 15}, {17, 15}, {17, 16}, {17, 17}})
        map.tiletype(static_cast<int16_t>(x), static_cast<int16_t>(y), 0) = 348;
    map_connectivity_recompute();
    buildreq->check_placement();
    EXPECT_EQ(buildreq->reasons, lines{});
    EXPECT_EQ(code(0, 1), 4);
    EXPECT_EQ(code(1, 1), 4);
    EXPECT_EQ(code(0, 0), 0);
    EXPECT_EQ(buildreq->requirements.size(), 0u); // a dirt road needs nothing

    choose_building_type(building_type::road_paved, -1, -1);
    map.tiletype(16, 16, 0) = 332;
    map_connectivity_recompute();
    resize(3, 3);
    EXPECT_EQ(buildreq->reasons, lines{});
    EXPECT_EQ(buildreq->requirements[0]->quantity, 9 / 4 + 1);

    // Two soil patches with rock between them.
    choose_building_type(building_type::road_dirt, -1, -1);
    map.tiletype(16, 15, 0) = 332;
    map.tiletype(16, 16, 0) = 332;
    map.tiletype(16, 17, 0) = 332;
    map.tiletype(15, 16, 0) = 348;
    resize(3, 3);
    EXPECT_EQ(buildreq->reasons, (lines{"Disconnected"}));
}

TEST_F(BuildRequirements, PressurePlateTriggersAndMechanisms) {
    test_map map(build_req_test_floor(32));
    map_connectivity_recompute();
    add_item(66, 16, 18);
    add_item(66, 16, 19);
    cursor(16, 16);
    choose_building_type(building_type::trap, 1, -1);
    EXPECT_EQ(buildreq->reasons, (lines{"Need trigger type"}));
    EXPECT_EQ(buildreq->requirements[0]->quantity, 1);
    buildreq->trigger_flags = 16 | 1 | 4;
    buildreq->check_placement();
    EXPECT_EQ(buildreq->reasons, lines{});
    EXPECT_EQ(buildreq->requirements[0]->quantity, 2);
}

TEST_F(BuildRequirements, BridgeAnchoredEdge) {
    test_map map(build_req_test_floor(32));
    for (int16_t x = 15; x <= 17; ++x)
        map.tiletype(x, 16, 0) = 32;
    map_connectivity_recompute();
    add_item(5, 20, 20);
    cursor(16, 16);
    choose_building_type(building_type::bridge, -1, -1);
    EXPECT_EQ(colony_placement_state.direction, -1);
    resize(3, 1);
    EXPECT_EQ(buildreq->reasons, lines{});
    EXPECT_EQ(buildreq->requirements[0]->quantity, 3 / 4 + 1);
    colony_placement_state.direction = 0;
    buildreq->check_placement();
    EXPECT_EQ(buildreq->reasons, (lines{"Needs to be anchored on edge"}));
    EXPECT_EQ(code(0, 0), 5);
    EXPECT_EQ(code(1, 0), 0);
}

TEST_F(BuildRequirements, FarmPlotWithoutUndergroundSoilOnlyWarns) {
    test_map map(build_req_test_floor(32));
    for (int16_t x = 15; x <= 17; ++x)
        for (int16_t y = 15; y <= 17; ++y)
            map.tiletype(x, y, 0) = 348;
    map_connectivity_recompute();
    cursor(16, 16);
    choose_building_type(building_type::farm_plot, -1, -1);
    resize(3, 3);
    EXPECT_EQ(buildreq->reasons, lines{});
    EXPECT_EQ(buildreq->warnings, (lines{"No mud/soil for farm", "Mud is left by water"}));
    map.designation(16, 16, 0) |= 0x8000;
    buildreq->check_placement();
    EXPECT_EQ(buildreq->warnings, lines{});
    map.tiletype(16, 16, 0) = 332;
    buildreq->check_placement();
    EXPECT_EQ(buildreq->reasons, lines{});
    EXPECT_EQ(code(1, 1), 4);
}

TEST_F(BuildRequirements, WellItemsOutOfReach) {
    test_map map(build_req_test_floor(32));
    map.tiletype(10, 10, 0) = 32;
    for (int16_t x = 19; x <= 23; ++x)
        map.tiletype(x, 19, 0) = map.tiletype(x, 21, 0) = 215;
    map.tiletype(19, 20, 0) = map.tiletype(23, 20, 0) = 215;
    map_connectivity_recompute();
    for (int16_t type : {2, 18, 10, 66})
        add_item(type, 21, 20);
    cursor(10, 10);
    choose_building_type(building_type::well, -1, -1);
    EXPECT_EQ(buildreq->reasons, (lines{"No access to 1 BLOCKS", "No access to 1 BUCKET", "No access to 1 CHAIN",
                                        "No access to 1 TRAPPARTS"}));
    EXPECT_EQ(code(0, 0), 1); // a well blocks its tile
    map.tiletype(19, 20, 0) = 332;
    map_connectivity_recompute();
    build_requirements_list();
    EXPECT_EQ(buildreq->reasons, lines{});
}

TEST_F(BuildRequirements, HiddenTilesAndCentres) {
    test_map map(build_req_test_floor(32));
    map.designation(15, 15, 0) |= 0x200;
    map_connectivity_recompute();
    add_item(5, 20, 20);
    cursor(16, 16);
    choose_building_type(building_type::workshop, 0, -1);
    EXPECT_EQ(buildreq->reasons, (lines{"Hidden"}));
    int32_t x = 0, y = 0;
    buildreq->get_centre_tile(x, y);
    EXPECT_EQ(x, 16);
    EXPECT_EQ(y, 16);

    choose_building_type(building_type::screw_pump, -1, -1);
    EXPECT_EQ(placement_in_progress.height, 2);
    buildreq->get_centre_tile(x, y); // direction 0: the top-left tile
    EXPECT_EQ(x, 16);
    EXPECT_EQ(y, 15);
}

TEST_F(BuildRequirements, CustomWorkshopFromItsDefinition) {
    test_map map(build_req_test_floor(32));
    map_connectivity_recompute();
    read_building_definitions(raw_test_file("[OBJECT:BUILDING]\n[BUILDING_WORKSHOP:ROPERY][DIM:4:2]"
                                            "[WORK_LOCATION:1:1][BLOCK:2:0:0:0:1]"
                                            "[BUILD_ITEM:2:NONE:NONE:NONE:NONE][BUILDMAT][EMPTY][ON_GROUND]"));
    finalize_all_building_definitions();
    const int32_t id = world.raws.building_defs.back()->id;
    add_item(5, 20, 20);
    add_item(5, 20, 21);
    cursor(16, 16);
    choose_building_type(building_type::workshop, workshop_type_custom, id);
    ASSERT_EQ(buildreq->requirements.size(), 1u);
    const build_requirementst &req = *buildreq->requirements[0];
    EXPECT_EQ(req.quantity, 2);
    EXPECT_EQ(req.item.flags1, 1 << 10);
    EXPECT_EQ(req.item.flags2, 1 << 6);
    EXPECT_EQ(req.item.flags3, 0); // the third word is not copied
    EXPECT_EQ(buildreq->reasons, lines{});
    EXPECT_EQ(code(3, 1), 1);
    EXPECT_EQ(code(2, 1), 0);
    int32_t x = 0, y = 0;
    buildreq->get_centre_tile(x, y);
    EXPECT_EQ(x, 16); // the cursor is the footprint's top-left tile
    EXPECT_EQ(y, 16);
}

} // namespace
