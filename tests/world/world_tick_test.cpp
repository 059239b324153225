// The per-tick local map update: temperature steps on awake levels only, the
// levels falling asleep, and the collapse check gated by the cave-in option
// and the map's column mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/save_helpers.h"
#include "core/unit_item_queries.h"
#include "map/liquid_services.h"
#include "map/map_block.h"
#include "platform/dinit_options.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

class WorldTick : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_game_flags_[0] = dinit_options.game_flags[0];
        saved_game_flags_[1] = dinit_options.game_flags[1];
        saved_mode_ = game_mode;
        saved_enabled_ = announcements_enabled;
        saved_collapse_ = announcement_flags[static_cast<size_t>(announcement_type::CAVE_COLLAPSE)];
        game_mode = 0;
        announcements_enabled = 1;
        announcement_flags[static_cast<size_t>(announcement_type::CAVE_COLLAPSE)] = announcement_flag_colony;
        set_option(DINIT_GAME_FLAG_TEMPERATURE, true);
        set_option(DINIT_GAME_FLAG_CAVEINS, true);
    }
    void TearDown() override {
        map_flows_clear(); // the dust of a fall
        dinit_options.game_flags[0] = saved_game_flags_[0];
        dinit_options.game_flags[1] = saved_game_flags_[1];
        game_mode = saved_mode_;
        announcements_enabled = saved_enabled_;
        announcement_flags[static_cast<size_t>(announcement_type::CAVE_COLLAPSE)] = saved_collapse_;
        FreshWorld::TearDown();
    }
    static void set_option(int32_t flag, bool on) {
        const auto bit = static_cast<uint8_t>(1u << (flag % 8));
        uint8_t &byte = dinit_options.game_flags[flag / 8];
        byte = on ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
    }
    // Every tile of the map at rest at a temperature well away from freezing.
    static void settle_all() {
        for (auto &b : world.blocks) {
            std::fill(std::begin(b->temperature), std::end(b->temperature), uint16_t{10150});
            std::fill(std::begin(b->temperature_target), std::end(b->temperature_target), uint16_t{10150});
        }
    }
    static void warm(int16_t x, int16_t y, int16_t z, uint16_t now, uint16_t target) {
        local_blockst &b = *get_map_block(x, y, z);
        b.temperature[map_tile_index(x, y)] = now;
        b.temperature_target[map_tile_index(x, y)] = target;
        b.flags |= block_flag_update_temperature;
    }
    static uint16_t temperature(int16_t x, int16_t y, int16_t z) {
        return get_map_block(x, y, z)->temperature[map_tile_index(x, y)];
    }
    static bool awake(int32_t z) { return (world.level_flags[static_cast<size_t>(z)] & 1) != 0; }

private:
    uint8_t saved_game_flags_[2] = {0, 0};
    int32_t saved_mode_ = 0;
    uint8_t saved_enabled_ = 0;
    int32_t saved_collapse_ = 0;
};

TEST_F(WorldTick, TemperaturesStepOncePerTickOnAwakeLevels) {
    test_map map(test_map::levels_t{{"."}, {"."}});
    settle_all();
    warm(1, 1, 0, 10200, 10150);
    warm(1, 1, 1, 10200, 10150);
    world.level_flags[1] = 0; // level 1 asleep, although its block asks for a step

    world.update_local_map_timers();
    EXPECT_EQ(temperature(1, 1, 0), 10196);
    EXPECT_EQ(temperature(1, 1, 1), 10200);
    world.update_local_map_timers();
    EXPECT_EQ(temperature(1, 1, 0), 10193) << "one step per tick";
    EXPECT_EQ(temperature(1, 1, 1), 10200);

    mark_level_temperature_dirty(1);
    world.update_local_map_timers();
    EXPECT_EQ(temperature(1, 1, 0), 10190);
    EXPECT_EQ(temperature(1, 1, 1), 10196) << "a mark wakes the level";

    set_option(DINIT_GAME_FLAG_TEMPERATURE, false);
    mark_level_temperature_dirty(0);
    world.update_local_map_timers();
    EXPECT_EQ(temperature(1, 1, 0), 10190) << "no steps with temperature off";
    EXPECT_TRUE(get_map_block(1, 1, 0)->flags & block_flag_update_temperature);
}

TEST_F(WorldTick, LevelsSleepOnceTheirBlocksAreAtRest) {
    test_map map(test_map::levels_t{{"."}, {"."}});
    settle_all();
    warm(1, 1, 0, 10152, 10150); // two steps from rest
    get_map_block(0, 0, 1)->flags |= block_flag_update_temperature; // already at rest
    mark_level_temperature_dirty(1);                                 // and asked to stay awake once

    world.update_local_map_timers();
    EXPECT_EQ(temperature(1, 1, 0), 10151);
    EXPECT_TRUE(awake(0));
    EXPECT_FALSE(get_map_block(0, 0, 1)->flags & block_flag_update_temperature);
    EXPECT_TRUE(awake(1)) << "the mark holds it for this tick";

    world.update_local_map_timers();
    EXPECT_EQ(temperature(1, 1, 0), 10150);
    EXPECT_TRUE(awake(0)) << "it still changed this tick";
    EXPECT_FALSE(awake(1));

    world.update_local_map_timers();
    EXPECT_FALSE(get_map_block(1, 1, 0)->flags & block_flag_update_temperature);
    EXPECT_FALSE(awake(0));
}

TEST_F(WorldTick, LevelWordsFollowTheMap) {
    {
        test_map small(test_map::levels_t{{"."}, {"."}});
        world.update_local_map_timers(); // nothing dirty: both levels fall asleep
        EXPECT_FALSE(awake(1));
    }
    EXPECT_EQ(world.level_flags, nullptr);
    world.update_local_map_timers(); // no map: nothing to do
    test_map deep(test_map::levels_t{{"."}, {}, {}, {}, {}, {"."}});
    for (int32_t z = 0; z < 6; ++z)
        EXPECT_TRUE(awake(z)) << z;
    mark_level_temperature_dirty(5);
    EXPECT_EQ(world.level_flags[5], 5);
}

// Tile (0, 0): wall at z 0, open at z 1, a lone floor at z 2 that nothing holds.
struct cave_tick_case {
    const char *name;
    bool caveins;
    bool mark_by_update; // else the column alone is marked, the map not told
    bool falls;
};

TEST_F(WorldTick, CollapseCheckNeedsTheOptionAndAMarkedColumn) {
    const cave_tick_case cases[] = {
        {"on and marked", true, true, true},
        {"off", false, true, false},
        {"column marked behind the map's back", true, false, false},
    };
    for (const cave_tick_case &c : cases) {
        SCOPED_TRACE(c.name);
        test_map map(test_map::levels_t{{"#"}, {" "}, {"."}, {" "}});
        set_option(DINIT_GAME_FLAG_CAVEINS, c.caveins);
        world.column_update_flags = 0;
        if (c.mark_by_update)
            world.update_column(0, 0);
        else
            flagarray_set(loaded_map.column_at(0, 0)->flags, 0);
        const size_t reports = world.announcements.reports.size();
        world.update_local_map_timers();
        EXPECT_EQ(map.tiletype(0, 0, 2), c.falls ? 32 : 332);
        EXPECT_EQ(map.tiletype(0, 0, 1), c.falls ? 332 : 32);
        EXPECT_EQ(world.announcements.reports.size(), reports + (c.falls ? 1u : 0u));
        if (!c.caveins) {
            // Marks wait, unread, until the option is on.
            EXPECT_TRUE(flagarray_is_set(loaded_map.column_at(0, 0)->flags, 0));
            set_option(DINIT_GAME_FLAG_CAVEINS, true);
            world.update_local_map_timers();
            EXPECT_EQ(map.tiletype(0, 0, 1), 332);
        }
        map_flows_clear();
    }
}

TEST_F(WorldTick, ACollapseIsRecheckedOnTheNextTickOnly) {
    test_map map(test_map::levels_t{{"#"}, {" "}, {"."}, {" "}});
    world.update_column(0, 0);
    const size_t reports = world.announcements.reports.size();
    world.update_local_map_timers();
    ASSERT_EQ(world.announcements.reports.size(), reports + 1);
    EXPECT_EQ(world.announcements.reports.back()->text, "Something has collapsed on the surface!");
    EXPECT_TRUE(world.column_update_flags & 1) << "the fall marked its column again";

    world.update_local_map_timers(); // rebuilt, all at rest
    EXPECT_FALSE(world.column_update_flags & 1);
    EXPECT_FALSE(flagarray_is_set(loaded_map.column_at(0, 0)->flags, 0));
    EXPECT_EQ(world.announcements.reports.size(), reports + 1);
}

} // namespace
