// Tile temperatures: the step towards the target, fires, freezing, melting,
// boiling and the dig designation check.
#include "map/tile_temperature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/announcement_type.h"
#include "core/announcements.h"
#include "map/block_events.h"
#include "map/cave_in_standins.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

int32_t temperature_test_wetness = 3;
int32_t temperature_test_mists = 0;

class TileTemperatures : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_mode_ = game_mode;
        saved_enabled_ = announcements_enabled;
        game_mode = 0;
        announcements_enabled = 1;
        for (auto type : {announcement_type::DIG_CANCEL_WARM, announcement_type::DIG_CANCEL_DAMP}) {
            saved_flags_.push_back(announcement_flags[static_cast<size_t>(type)]);
            announcement_flags[static_cast<size_t>(type)] = announcement_flag_colony;
        }
        temperature_test_wetness = 3;
        temperature_test_mists = 0;
        square_wetness_seam = [](int16_t, int16_t, int16_t) { return temperature_test_wetness; };
        add_mist_seam = [](int16_t, int16_t, int16_t, int16_t kind, int16_t density) {
            if (kind == 100 && density == 1)
                ++temperature_test_mists;
        };
    }
    void TearDown() override {
        square_wetness_seam = nullptr;
        add_mist_seam = nullptr;
        game_mode = saved_mode_;
        announcements_enabled = saved_enabled_;
        announcement_flags[static_cast<size_t>(announcement_type::DIG_CANCEL_WARM)] = saved_flags_[0];
        announcement_flags[static_cast<size_t>(announcement_type::DIG_CANCEL_DAMP)] = saved_flags_[1];
        FreshWorld::TearDown();
    }
    // Every tile of every block at the same temperature and target.
    static void settle_all(uint16_t value) {
        for (auto &b : world.blocks) {
            std::fill(std::begin(b->temperature), std::end(b->temperature), value);
            std::fill(std::begin(b->temperature_target), std::end(b->temperature_target), value);
        }
    }
    static void heat(int16_t x, int16_t y, int16_t z, uint16_t value) {
        local_blockst *b = get_map_block(x, y, z);
        b->temperature[map_tile_index(x, y)] = value;
        b->temperature_target[map_tile_index(x, y)] = value;
    }
    static uint16_t temperature(int16_t x, int16_t y, int16_t z) {
        return get_map_block(x, y, z)->temperature[map_tile_index(x, y)];
    }
    static int32_t depth(int16_t x, int16_t y, int16_t z) {
        return static_cast<int32_t>(get_map_block(x, y, z)->designation[map_tile_index(x, y)] & 7);
    }

private:
    int32_t saved_mode_ = 0;
    uint8_t saved_enabled_ = 0;
    std::vector<int32_t> saved_flags_;
};

TEST_F(TileTemperatures, StepsTowardsTheTarget) {
    test_map map(test_map::levels_t{{".."}});
    settle_all(10030);
    local_blockst &b = *map.block(0, 0, 0);
    struct casest {
        uint16_t current, target, after;
    };
    const casest cases[] = {{10050, 10000, 10046}, {10046, 10050, 10047}, {10001, 10000, 10000}, {10030, 10030, 10030}};
    for (const casest &c : cases) {
        b.temperature[0] = c.current;
        b.temperature_target[0] = c.target;
        b.flags |= block_flag_update_temperature;
        local_blockst_update_temperatures(b);
        EXPECT_EQ(b.temperature[0], c.after) << c.current << " towards " << c.target;
        EXPECT_EQ((b.flags & block_flag_update_temperature) != 0, c.current != c.target)
            << "the flag stays only while something changes";
    }
    b.temperature[0] = 10000;
    EXPECT_TRUE(local_blockst_nudge_temperature(b, 0, 0, 10080, 3));
    EXPECT_EQ(b.temperature[0], 10010);
    EXPECT_FALSE(local_blockst_nudge_temperature(b, 0, 0, 10011, 2));
}

TEST_F(TileTemperatures, DryVegetationCatchesFire) {
    // 34 a shrub, 100 a thick tree part, 111 a thin one.
    test_map map(test_map::levels_t{{"SSTt"}}, {{'S', 34}, {'T', 100}, {'t', 111}});
    settle_all(10030);
    heat(0, 0, 0, 10507);
    heat(1, 0, 0, 10508);
    heat(2, 0, 0, 10907);
    heat(3, 0, 0, 10658);
    local_blockst_update_temperatures(*map.block(0, 0, 0));
    const auto &fires = world.map_objects.fires;
    ASSERT_EQ(fires.size(), 2u);
    EXPECT_EQ(fires[0]->x, 1);
    EXPECT_EQ(fires[0]->temperature[0], 10508);
    EXPECT_EQ(fires[0]->temperature[2], 10708);
    EXPECT_EQ(fires[1]->x, 3);
    EXPECT_EQ(fires[1]->temperature[0], 10658);
    EXPECT_EQ(fires[1]->timer, 1000);

    // Still hot on the next step: no second fire on the same square. Wet: none at all.
    local_blockst_update_temperatures(*map.block(0, 0, 0));
    EXPECT_EQ(fires.size(), 2u);
    world.map_objects.fires.clear();
    temperature_test_wetness = 1;
    local_blockst_update_temperatures(*map.block(0, 0, 0));
    EXPECT_TRUE(fires.empty());
}

TEST_F(TileTemperatures, WaterFreezesIntoFloorsAndWalls) {
    test_map map(test_map::levels_t{{"25"}, {"  "}});
    settle_all(10030);
    heat(0, 0, 0, 9990);
    heat(1, 0, 0, 9990);
    local_blockst_update_temperatures(*map.block(0, 0, 0));
    EXPECT_EQ(map.tiletype(0, 0, 0), 255);
    EXPECT_EQ(depth(0, 0, 0), 0);
    EXPECT_EQ(map.tiletype(1, 0, 0), 360);
    EXPECT_EQ(depth(1, 0, 0), 0);
    EXPECT_EQ(map.tiletype(1, 0, 1), 258) << "an ice floor on top of the ice wall";
    EXPECT_EQ(map.tiletype(0, 0, 1), 32);
    const block_square_event_frozen_liquidst *ice = map_block_find_frozen_liquid(*map.block(0, 0, 0));
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->tiles[map_tile_index(0, 0)], 332) << "the floor waits under the ice";
}

TEST_F(TileTemperatures, IceMeltsBack) {
    test_map map(test_map::levels_t{{".#"}, {"  "}});
    settle_all(9990);
    map_block_set_frozen_tile(*map.block(0, 0, 0), 0, 0, 255);
    local_blockst_freeze_tile(*map.block(0, 0, 0), 0, 0); // nothing: no water there
    // An ice wall on an ice wall does not melt through: it becomes 258 with the melt-water on it.
    map_block_set_frozen_tile(*map.block(1, 0, 0), 1, 0, 360);
    map_block_set_frozen_tile(*map.block(1, 0, 1), 1, 0, 360);
    settle_all(10100);
    local_blockst_update_temperatures(*map.block(0, 0, 1));
    EXPECT_EQ(map.tiletype(1, 0, 1), 258);
    EXPECT_EQ(depth(1, 0, 1), 7);
    local_blockst_update_temperatures(*map.block(0, 0, 0));
    EXPECT_EQ(map.tiletype(0, 0, 0), 332);
    EXPECT_EQ(depth(0, 0, 0), 2);
    EXPECT_EQ(map.tiletype(1, 0, 0), 215) << "the lower wall has no ice under it: it melts through";
    EXPECT_EQ(depth(1, 0, 0), 7);
}

TEST_F(TileTemperatures, WaterBoilsAway) {
    test_map map(test_map::levels_t{{"3c"}});
    settle_all(10200);
    local_blockst_update_temperatures(*map.block(0, 0, 0));
    EXPECT_EQ(depth(0, 0, 0), 0);
    EXPECT_EQ(depth(1, 0, 0), 3) << "magma does not boil";
    EXPECT_EQ(temperature_test_mists, 1);
}

TEST_F(TileTemperatures, DigDesignationsBesideWarmOrDampRock) {
    test_map map(test_map::levels_t{{"#####", "#####", "#####", "##1##", "#####"}, {"     "}});
    settle_all(10030);
    auto designate = [&](int16_t x, int16_t y, uint32_t kind) {
        map.designation(x, y, 0) = (map.designation(x, y, 0) & ~0x70u) | (kind << 4);
    };
    auto kind = [&](int16_t x, int16_t y) { return (map.designation(x, y, 0) >> 4) & 7; };
    local_blockst &b = *map.block(0, 0, 0);

    designate(1, 1, 1);
    heat(1, 1, 0, 10075);
    local_blockst_check_dig_designation(b, 1, 1, true);
    EXPECT_EQ(kind(1, 1), 0u);
    ASSERT_FALSE(world.announcements.reports.empty());
    EXPECT_EQ(world.announcements.reports.back()->text, "Digging designation cancelled: warm stone located.");

    designate(1, 2, 1); // beside the water at (2, 3)
    local_blockst_check_dig_designation(b, 1, 2, true);
    EXPECT_EQ(kind(1, 2), 0u);
    EXPECT_EQ(world.announcements.reports.back()->text, "Digging designation cancelled: damp stone located.");

    // Dry and cool: a diggable wall keeps its designation; without the check
    // even a warm one does.
    const size_t reports = world.announcements.reports.size();
    designate(3, 1, 1);
    local_blockst_check_dig_designation(b, 3, 1, true);
    EXPECT_EQ(kind(3, 1), 1u);
    heat(3, 1, 0, 10100);
    local_blockst_check_dig_designation(b, 3, 1, false);
    EXPECT_EQ(kind(3, 1), 1u);
    designate(3, 1, 7);
    local_blockst_check_dig_designation(b, 3, 1, false);
    EXPECT_EQ(kind(3, 1), 0u) << "kind 7 is never kept";
    EXPECT_EQ(world.announcements.reports.size(), reports);
}

} // namespace
