#include "map/small_creature_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "items/item_web.h"
#include "map/map_object.h"
#include "map/square_update.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/population_key.h"
#include "world/region.h"
#include "world/world.h"

namespace {

// Our own small creatures: 0 a sheet spider (spins thick webs of stone 0:3),
// 1 a mound ant (colonies of 5), 2 a dune locust (swarms), 3 a glass moth that
// is never met (FREQUENCY 0), 4 a cellar ant (colonies of none).
constexpr int16_t spider = 0, ant = 1, locust = 2, never_moth = 3, lone_ant = 4;

class SmallCreatures : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        saved_mode_ = game_mode;
        game_mode = 0;
        creature_rawst &s = add("SHEET_SPIDER", 100);
        flagarray_set(s.caste[0]->flags, caste_flag_webber);
        flagarray_set(s.caste[0]->flags, caste_flag_thickweb);
        s.caste[0]->webber_mat = {0, 3};
        add("MOUND_ANT", 100).triggerable_group_min = 5;
        world.raws.creatures.all[ant]->triggerable_group_max = 5;
        add("DUNE_LOCUST", 100);
        creature_rawst &moth = add("GLASS_MOTH", 0);
        moth.triggerable_group_min = moth.triggerable_group_max = 3;
        add("CELLAR_ANT", 100);
        random_push_seed(5);
    }
    void TearDown() override {
        random_pop();
        small_creature_square_indices = nullptr;
        game_mode = saved_mode_;
        world.clear();
        world.raws.clear();
        FreshWorld::TearDown();
    }
    static creature_rawst &add(const std::string &id, int16_t frequency) {
        creature_rawst &raw = test_add_creature(world.raws.creatures, id);
        raw.frequency = frequency;
        return raw;
    }
    // Key (3, 4, no feature, no layer, no site) unless changed.
    static population_recordst &add_record(int16_t race, int16_t type) {
        auto record = std::make_unique<population_recordst>();
        record->object_index = race;
        record->type = static_cast<uint8_t>(type);
        record->count = 50;
        record->population_key.region_x = 3;
        record->population_key.region_y = 4;
        record->population_key.population_index = 0;
        world.population_records.push_back(std::move(record));
        return *world.population_records.back();
    }
    static void place_region_tile(int16_t x1 = 0, int16_t y1 = 0, int16_t zmin = 0, int16_t zmax = 0) {
        world.place_small_creatures(3, 4, -1, -1, 0, nullptr, x1, y1, zmin, zmax);
    }
    static std::vector<itemst *> webs() {
        std::vector<itemst *> out;
        for (itemst *item : *item_list(item_list_flag_9_thread))
            if (item != nullptr && !(item->flags & item_flag_removed))
                out.push_back(item);
        return out;
    }
    static std::vector<vermin_groupst *> groups_with(int32_t flag) {
        std::vector<vermin_groupst *> out;
        for (const auto &group : world.map_objects.all_vermin)
            if (group->flags & flag)
                out.push_back(group.get());
        return out;
    }
    static std::vector<std::string> floors(int32_t width, int32_t height, char tile = '.') {
        return std::vector<std::string>(static_cast<size_t>(height), std::string(static_cast<size_t>(width), tile));
    }

private:
    int32_t saved_mode_ = 0;
};

int32_t chebyshev(const vermin_groupst &a, int16_t x, int16_t y, int16_t z) {
    return std::max({std::abs(a.x - x), std::abs(a.y - y), std::abs(a.z - z)});
}

} // namespace

TEST_F(SmallCreatures, OnlyRecordsOfTheWholeKeyWithoutTheHeldFlagsAreUsed) {
    test_map map(test_map::levels_t{floors(48, 48)});
    struct casest {
        const char *what;
        uint8_t flags;
        void (*change)(population_keyst &);
        bool spins;
    };
    const casest cases[] = {
        {"the same key", 0, [](population_keyst &) {}, true},
        {"known to the player", population_record_flag_known, [](population_keyst &) {}, true},
        {"held elsewhere (0x2)", population_record_flag_held, [](population_keyst &) {}, false},
        {"to be released (0x8)", population_record_flag_release, [](population_keyst &) {}, false},
        {"another world x", 0, [](population_keyst &k) { k.region_x = 2; }, false},
        {"another world y", 0, [](population_keyst &k) { k.region_y = 5; }, false},
        {"a feature", 0, [](population_keyst &k) { k.feature_index = 0; }, false},
        {"a layer", 0, [](population_keyst &k) { k.layer_index = 1; }, false},
        {"a site", 0, [](population_keyst &k) { k.site_id = 7; }, false},
        {"another source entry", 0, [](population_keyst &k) { k.population_index = 9; }, true},
    };
    for (const casest &c : cases) {
        SCOPED_TRACE(c.what);
        world.clear();
        population_recordst &record = add_record(spider, population_type_vermin);
        record.flags = c.flags;
        c.change(record.population_key);
        place_region_tile();
        EXPECT_EQ(!webs().empty(), c.spins);
    }
}

TEST_F(SmallCreatures, WebsStayInsideTheMarginsAndAreThick) {
    test_map map(test_map::levels_t{floors(96, 48), floors(96, 48)});
    add_record(spider, population_type_vermin);
    for (int32_t run = 0; run < 10; ++run) {
        world.clear();
        add_record(spider, population_type_vermin);
        place_region_tile(16, 0, 1, 1);
        const std::vector<itemst *> made = webs();
        ASSERT_FALSE(made.empty());
        for (const itemst *web : made) {
            // A cluster starts 2 squares from the low edges and 3 from the high
            // ones, and spreads 2 squares at most.
            EXPECT_GE(web->x, 16);
            EXPECT_LE(web->x, 16 + 47 - 1);
            EXPECT_GE(web->y, 0);
            EXPECT_LE(web->y, 47 - 1);
            EXPECT_EQ(web->z, 1);
            EXPECT_EQ(web->get_material_type(), 0);
            EXPECT_EQ(web->get_material_index(), 3);
            EXPECT_EQ(static_cast<const item_threadst *>(web)->web_thick, 1);
        }
    }
}

TEST_F(SmallCreatures, OldWebsOfTheSameKeyGoFirst) {
    test_map map(test_map::levels_t{floors(64, 48)});
    // Squares from x 24 on belong to feature 2 of the world square.
    small_creature_square_indices = [](int16_t x, int16_t, int16_t, int16_t &feature, int32_t &layer) {
        feature = x >= 24 ? 2 : -1;
        layer = -1;
    };
    itemst *ours = item_make_web(0, 9, false, 5, 5, 0);
    itemst *feature_web = item_make_web(0, 9, false, 30, 5, 0);
    itemst *outside = item_make_web(0, 9, false, 50, 5, 0);
    itemst *carried = item_make_web(0, 9, false, 6, 5, 0);
    carried->flags &= ~item_flag_on_ground; // somebody holds it; its position is stale
    // An underground square of the surface key is not the key's.
    map.designation(7, 7, 0) |= designation_subterranean;
    itemst *underground = item_make_web(0, 9, false, 7, 7, 0);

    place_region_tile();
    EXPECT_TRUE(ours->flags & item_flag_removed);
    EXPECT_FALSE(feature_web->flags & item_flag_removed);
    EXPECT_FALSE(outside->flags & item_flag_removed);
    EXPECT_FALSE(carried->flags & item_flag_removed);
    EXPECT_FALSE(underground->flags & item_flag_removed);

    // A second run for a spinner's key lays new webs after taking the first ones away.
    add_record(spider, population_type_vermin);
    place_region_tile();
    const std::vector<itemst *> first = webs();
    place_region_tile();
    for (itemst *web : first)
        if (web != feature_web && web != outside && web != carried && web->x < 24 &&
            !(map.designation(web->x, web->y, 0) & designation_subterranean)) {
            EXPECT_TRUE(web->flags & item_flag_removed);
        }
    EXPECT_GT(webs().size(), 4u);
}

TEST_F(SmallCreatures, ColoniesFormFromVerminAndColonyTypesOnly) {
    test_map map(test_map::levels_t{floors(48, 48)});
    struct casest {
        int16_t race;
        int16_t type;
        bool colonies;
    };
    const casest cases[] = {
        {ant, population_type_vermin, true},         {ant, population_type_colony, true},
        {ant, population_type_large_roaming, false}, {ant, population_type_tree, false},
        {lone_ant, population_type_vermin, false},   {never_moth, population_type_vermin, false},
    };
    for (const casest &c : cases) {
        SCOPED_TRACE(testing::Message() << "race " << c.race << " type " << c.type);
        int32_t runs_with_colony = 0;
        for (int32_t run = 0; run < 40; ++run) {
            world.clear();
            add_record(c.race, c.type);
            place_region_tile();
            const std::vector<vermin_groupst *> made = groups_with(0x04);
            // One group for 48 x 48 squares, and only when the one-in-five draw allows.
            ASSERT_LE(made.size(), 1u);
            runs_with_colony += static_cast<int32_t>(made.size());
            for (const vermin_groupst *g : made) {
                EXPECT_EQ(g->race, c.race);
                EXPECT_EQ(g->caste, -1);
                EXPECT_EQ(g->active, 0);
                EXPECT_EQ(g->lifetime, -1);
                EXPECT_EQ(g->flags, 0x04);
                EXPECT_EQ(g->amount, 5);
                EXPECT_EQ(g->origin, 5);
                EXPECT_EQ(g->population, world.population_records[0]->population_key);
            }
            EXPECT_TRUE(world.map_objects.vermin_colonies.empty());
        }
        if (c.colonies) {
            EXPECT_GT(runs_with_colony, 0);
            EXPECT_LT(runs_with_colony, 40);
        } else {
            EXPECT_EQ(runs_with_colony, 0);
        }
    }
}

TEST_F(SmallCreatures, ColoniesAndSwarmsKeepAwayFromTheirOwnKind) {
    test_map map(test_map::levels_t{floors(48, 48)});
    for (int32_t run = 0; run < 60; ++run) {
        world.clear();
        add_record(ant, population_type_colony);
        add_record(locust, population_type_swarm);
        vermin_groupst *colony = world.map_objects.all_vermin.create();
        colony->x = colony->y = 24;
        colony->z = 0;
        colony->flags = 0x04;
        vermin_groupst *swarm = world.map_objects.all_vermin.create();
        swarm->x = 10;
        swarm->y = 30;
        swarm->z = 0;
        swarm->flags = vermin_flag_colony;
        place_region_tile();
        for (const vermin_groupst *g : groups_with(0x04))
            if (g != colony) {
                EXPECT_GE(chebyshev(*g, 24, 24, 0), 20);
            }
        for (const vermin_groupst *g : groups_with(vermin_flag_colony))
            if (g != swarm) {
                EXPECT_GE(chebyshev(*g, 10, 30, 0), 20);
            }
    }
}

TEST_F(SmallCreatures, SwarmsSettleOnNaturalGroundAndJoinTheColonyList) {
    // The west half is smooth floor, which no swarm takes.
    std::vector<std::string> rows = floors(48, 48);
    for (auto &row : rows)
        std::fill(row.begin(), row.begin() + 24, 's');
    test_map map(test_map::levels_t{rows}, {{'s', 43}});
    // In adventure mode only a creature about at this hour swarms.
    flagarray_set(world.raws.creatures.all[locust]->caste[0]->flags, caste_flag_all_active);
    for (int32_t mode : {0, 1}) {
        game_mode = mode;
        int32_t swarms = 0;
        for (int32_t run = 0; run < 20; ++run) {
            world.clear();
            add_record(locust, population_type_swarm);
            add_record(never_moth, population_type_swarm);
            place_region_tile();
            const std::vector<vermin_groupst *> made = groups_with(vermin_flag_colony);
            // (a draw below 3) + 2304 / 10000 groups.
            ASSERT_LE(made.size(), 2u);
            EXPECT_EQ(world.map_objects.vermin_colonies.size(), made.size());
            swarms += static_cast<int32_t>(made.size());
            for (const vermin_groupst *g : made) {
                EXPECT_EQ(g->race, locust);
                EXPECT_GE(g->x, 24);
                EXPECT_EQ(g->active, mode == 0 ? 1 : 0);
                EXPECT_EQ(g->lifetime, -1);
                EXPECT_EQ(g->origin, 4);
                EXPECT_GE(g->amount, 10000);
                EXPECT_LE(g->amount, 20000);
            }
        }
        EXPECT_GT(swarms, 0);
    }
}

TEST_F(SmallCreatures, ASiteUsesItsRectangleOverEveryLevelAndItsOwnKey) {
    test_map map(test_map::levels_t{floors(144, 48), floors(144, 48)});
    world_sitest site;
    site.id = 12;
    site.pos_x = 3;
    site.pos_y = 4;
    site.x1 = site.x2 = 1; // region tile 1: local x 48-95
    site.y1 = site.y2 = 0;
    population_recordst &record = add_record(spider, population_type_vermin);
    record.population_key.site_id = 12;
    add_record(spider, population_type_vermin); // the region tile's, not the site's
    bool levels[2] = {false, false};
    for (int32_t run = 0; run < 10; ++run) {
        world.place_small_creatures(0, 0, 5, 5, 0, &site, 0, 0, 0, 0);
        const std::vector<itemst *> made = webs();
        ASSERT_FALSE(made.empty());
        for (const itemst *web : made) {
            EXPECT_GE(web->x, 48);
            EXPECT_LE(web->x, 94);
            levels[web->z] = true;
        }
    }
    EXPECT_TRUE(levels[0] && levels[1]);

    // A site whose record is flagged away gets nothing; its old webs still go.
    record.flags |= population_record_flag_release;
    world.place_small_creatures(0, 0, 5, 5, 0, &site, 0, 0, 0, 0);
    EXPECT_TRUE(webs().empty());
}
