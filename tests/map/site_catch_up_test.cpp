// The catch-up of a site that comes back onto the local map: elapsed time and
// its accumulators, moss and erosion, ageing and rot, valuables scattered by
// depth, and the stored population placements of a return visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/game_kind.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "map/feature.h"
#include "map/map_object.h"
#include "map/square_update.h"
#include "platform/screen_stack.h"
#include "simulation/calendar.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "support/valuable_item.h"
#include "world/feature_map.h"
#include "world/region.h"

namespace {

constexpr int32_t units_per_year = 40320;
constexpr int32_t ticks_per_day = 1200;

class SiteCatchUp : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_kind_ = game_kind;
        saved_mode_ = game_mode;
        saved_year_ = calendar_year;
        saved_tick_ = calendar_year_tick;
        game_kind = 0;
        game_mode = 1;
        calendar_year = 100;
        calendar_year_tick = 0;
        site.x1 = site.x2 = site.y1 = site.y2 = 0; // one region tile: local 0-47
        site.type = 1;
        site.last_catch_up_year = 100;
        random_push_seed(4242);
    }
    void TearDown() override {
        random_pop();
        map_.reset();
        game_kind = saved_kind_;
        game_mode = saved_mode_;
        calendar_year = saved_year_;
        calendar_year_tick = saved_tick_;
        feature_map_table = {};
        world.pending_population_placements = {};
        FreshWorld::TearDown();
    }

    // One or more levels of 48 x 48 tiles of one kind, every square under the sky.
    void fill_map(int16_t tile, int32_t levels = 1) {
        test_map::levels_t rows(static_cast<size_t>(levels), std::vector<std::string>(48, std::string(48, 'T')));
        map_.reset(); // a map frees the grids when it goes, so the old one goes first
        map_ = std::make_unique<test_map>(rows, std::map<char, int16_t>{{'T', tile}});
        for (int16_t z = 0; z < levels; ++z)
            for (int16_t x = 0; x < 48; ++x)
                for (int16_t y = 0; y < 48; ++y)
                    map_->designation(x, y, z) |= designation_outside;
    }
    void set_climate(int16_t temperature, int16_t rainfall, int16_t drainage) {
        world.region = std::make_unique<regionst>();
        world.region->width = world.region->height = 1;
        world.region->squares.resize(1);
        world.region->squares[0].temperature = temperature;
        world.region->squares[0].rainfall = rainfall;
        world.region->squares[0].drainage = drainage;
    }
    // The time the site was away, then the catch-up.
    void away_for(int32_t ticks, bool first_time = false) {
        const int64_t then = int64_t{calendar_year} * ticks_per_year + calendar_year_tick;
        const int64_t now = then + ticks;
        site.last_catch_up_year = calendar_year;
        site.last_catch_up_tick = calendar_year_tick;
        calendar_year = static_cast<int32_t>(now / ticks_per_year);
        calendar_year_tick = static_cast<int32_t>(now % ticks_per_year);
        world.catch_up_site(&site, first_time);
    }
    valuable_itemst &add_item(int16_t x, int16_t y, int16_t z, uint32_t flags = 0x1) {
        auto owned = std::make_unique<valuable_itemst>(false);
        valuable_itemst *item = owned.get();
        item_register(std::move(owned));
        item->x = x;
        item->y = y;
        item->z = z;
        item->flags |= flags | item_flag_weight_valid;
        if (flags & 0x1)
            if (local_blockst *b = get_map_block(x, y, z)) {
                b->item_ids.push_back(item->id);
                b->occupancy[map_tile_index(x, y)] |= 0x20;
            }
        return *item;
    }
    int32_t count_tiles(const std::set<int16_t> &tiles) const {
        int32_t n = 0;
        for (int16_t x = 0; x < 48; ++x)
            for (int16_t y = 0; y < 48; ++y)
                n += tiles.count(map_->tiletype(x, y, 0)) != 0;
        return n;
    }
    int32_t count_moss() const {
        int32_t n = 0;
        for (int16_t x = 0; x < 48; ++x)
            for (int16_t y = 0; y < 48; ++y)
                n += (map_->occupancy(x, y, 0) & 0x80) != 0;
        return n;
    }
    int16_t label(int16_t x, int16_t y, int16_t z) const {
        return map_->block(x, y, z)->flood_label[map_tile_index(x, y)];
    }

    world_sitest site;
    std::unique_ptr<test_map> map_;
    int32_t saved_kind_ = 0, saved_mode_ = 0, saved_year_ = 0, saved_tick_ = 0;
};

TEST_F(SiteCatchUp, TimeAwayIsCountedInTenTickUnitsAndKeptInTheAccumulators) {
    fill_map(332);
    site.type = 0;
    away_for(2 * ticks_per_year + 3 * ticks_per_day);
    EXPECT_EQ(site.last_catch_up_year, calendar_year);
    EXPECT_EQ(site.last_catch_up_tick, calendar_year_tick);
    // Two whole years went into moss; three days wait for the next visit.
    EXPECT_EQ(site.moss_accumulator, 3 * ticks_per_day / 10);
    EXPECT_EQ(site.erosion_accumulator, 2 * units_per_year + 3 * ticks_per_day / 10);

    away_for(ticks_per_year - 3 * ticks_per_day); // the remainder makes up a year
    EXPECT_EQ(site.moss_accumulator, 0);
    EXPECT_EQ(site.erosion_accumulator, 3 * units_per_year);

    // A site stamped later than now has been away for no time.
    site.last_catch_up_year = calendar_year + 5;
    world.catch_up_site(&site, false);
    EXPECT_EQ(site.erosion_accumulator, 3 * units_per_year);

    // Only the player's fortress and lairs spend their years on moss.
    site.type = 1;
    away_for(ticks_per_year);
    EXPECT_EQ(site.moss_accumulator, units_per_year);
}

TEST_F(SiteCatchUp, PendingStepsAreRunInFiftiesAndTheRestKept) {
    fill_map(332);
    for (auto [before, after] : {std::pair{0, 0}, {49, 49}, {50, 0}, {123, 23}}) {
        site.pending_step_count = before;
        away_for(0);
        EXPECT_EQ(site.pending_step_count, after) << before;
    }
}

TEST_F(SiteCatchUp, MossNeedsWorkedStoneUnderTheSkyAndEnoughRain) {
    struct casest {
        int16_t temperature, rainfall, drainage;
        bool moss;
    } cases[] = {
        {-4, 33, 0, true},   {-4, 32, 0, false},   {-5, 396, 0, true},
        {-5, 395, 0, false}, {-5, 396, 75, false}, {-9, 400, 74, true},
    };
    for (const casest &c : cases) {
        fill_map(43);
        set_climate(c.temperature, c.rainfall, c.drainage);
        site.type = 0;
        site.moss_accumulator = 0;
        away_for(2 * ticks_per_year + 3 * ticks_per_day);
        EXPECT_EQ(count_moss() > 0, c.moss) << c.temperature << " " << c.rainfall << " " << c.drainage;
    }
    // Rough stone and closed squares grow none however wet.
    for (bool sky : {false, true}) {
        fill_map(sky ? 332 : 43);
        if (!sky)
            for (int16_t x = 0; x < 48; ++x)
                for (int16_t y = 0; y < 48; ++y)
                    map_->designation(x, y, 0) &= ~designation_outside;
        set_climate(10, 100, 0);
        site.moss_accumulator = 0;
        away_for(20 * ticks_per_year);
        EXPECT_EQ(count_moss(), 0) << sky;
    }
}

TEST_F(SiteCatchUp, ErosionTurnsWorkedStoneRoughByMaterialGroupOverCenturies) {
    struct casest {
        int16_t tile;
        std::set<int16_t> rough; // empty: never erodes
    } cases[] = {
        {65, {172, 173, 174}},
        {322, {324, 325, 326}},
        {323, {328, 329, 330}},
        {432, {433, 434, 435}},
        {43, {332, 333, 334, 335}},
        {44, {336, 337, 338, 339}},
        {45, {340, 341, 342, 343}},
        {46, {437, 438, 439, 440}},
        {47, {}},
        {489, {}},
    };
    for (const casest &c : cases) {
        fill_map(c.tile);
        site.type = 7;
        site.erosion_accumulator = 0;
        away_for(99 * ticks_per_year);
        EXPECT_EQ(count_tiles({c.tile}), 48 * 48) << "not yet a century: " << c.tile;
        away_for(ticks_per_year);
        std::set<int16_t> allowed = c.rough;
        allowed.insert(c.tile);
        EXPECT_EQ(count_tiles(allowed), 48 * 48) << c.tile;
        if (c.rough.empty())
            EXPECT_EQ(count_tiles({c.tile}), 48 * 48) << c.tile;
        else
            EXPECT_GT(count_tiles(c.rough), 0) << c.tile;
        EXPECT_EQ(site.erosion_accumulator, 0) << c.tile;
    }
}

TEST_F(SiteCatchUp, ItemsAgeUnlessSparedAndNothingMovesBeforeTenUnits) {
    fill_map(332);
    valuable_itemst &loose = add_item(5, 5, 0);
    valuable_itemst &kept = add_item(6, 5, 0);
    valuable_itemst &lasting = add_item(7, 5, 0, 0x1 | 0x40000);
    valuable_itemst &unplaced = add_item(8, 5, 0, 0x10);
    map_->occupancy(6, 5, 0) |= 0x4000;
    away_for(90); // 9 units
    EXPECT_EQ(loose.age, 9);
    EXPECT_EQ(kept.age, 0);
    EXPECT_EQ(lasting.age, 0);
    EXPECT_EQ(loose.x, 5);
    EXPECT_TRUE(unplaced.flags & 0x10); // step of the valuables needs 10 units

    site.lair_kind = 3; // nothing is spared in such a lair
    away_for(90);
    EXPECT_EQ(kept.age, 9);
}

TEST_F(SiteCatchUp, PerishablesRotAwayOutsideContainers) {
    fill_map(332);
    site.type = 9; // a camp: its loose items stay where they lie
    auto body_at = [](int16_t x, uint32_t flags) {
        auto *body = item_alloc<item_corpsest>();
        body->body_flags = 1 << 11; // its tissues rot
        body->x = x;
        body->y = 3;
        body->z = 0;
        body->flags |= flags;
        body->add_to_world_lists(true);
        body->set_rot_timer(5);
        return body;
    };
    itemst *open = body_at(2, 0x1);
    itemst *boxed = body_at(3, 0);
    itemst *barrel = item_alloc<item_barrelst>();
    barrel->x = 3;
    barrel->y = 3;
    barrel->z = 0;
    barrel->flags |= 0x1;
    move_into_container(*boxed, *barrel);
    ASSERT_TRUE(boxed->flags & 0x8);
    itemst *spared = body_at(4, 0x1);
    map_->occupancy(4, 3, 0) |= 0x4000;
    away_for(20000); // 2,000 units: the rot timer passes 200
    EXPECT_EQ(open->flags & 0x20010, 0x20010u);
    EXPECT_EQ(boxed->get_rot_timer(), 0);
    EXPECT_FALSE(boxed->flags & 0x20000);
    EXPECT_EQ(spared->get_rot_timer(), 5);
    EXPECT_FALSE(spared->flags & 0x20000);

    // What rotted away is not brought back by the valuables step.
    game_kind = 0;
    away_for(200, true);
    EXPECT_TRUE(open->flags & 0x10);
}

// A corridor three squares wide, open to the sky at its west end: label 1
// at x 0, then 2, 3, 4, 5 for ten columns each and 6 for the last six.
class SiteCatchUpScatter : public SiteCatchUp {
protected:
    void SetUp() override {
        SiteCatchUp::SetUp();
        fill_map(32);
        for (int16_t x = 0; x < 47; ++x)
            for (int16_t y = 4; y <= 6; ++y) {
                map_->tiletype(x, y, 0) = 332;
                map_->designation(x, y, 0) = x == 0 ? (designation_lit | designation_outside) : 0;
                map_->block(x, y, 0)->walkable_group[map_tile_index(x, y)] = 1; // one walkable area
            }
        game_mode = 1;
    }
};

TEST_F(SiteCatchUpScatter, MoreValuableItemsGoDeeper) {
    for (int32_t round = 0; round < 5; ++round) {
        valuable_itemst &dear = add_item(1, 1, 0, 0x10);
        valuable_itemst &cheap = add_item(1, 1, 0, 0x10);
        valuable_itemst &middling = add_item(1, 1, 0, 0x10);
        dear.set_worth(9);
        cheap.set_worth(1);
        middling.set_worth(5);
        away_for(0, true);
        for (valuable_itemst *item : {&dear, &cheap, &middling}) {
            EXPECT_FALSE(item->flags & 0x10);
            EXPECT_TRUE(item->flags & 0x1);
        }
        // [0] = 141: shares 0, 47 and 94 need labels of at least 1, 3 and
        // 5, and label 1 holds too few squares (3) to take anything.
        EXPECT_GE(label(cheap.x, cheap.y, cheap.z), 2);
        EXPECT_GE(label(middling.x, middling.y, middling.z), 3);
        EXPECT_GE(label(dear.x, dear.y, dear.z), 5);
        for (valuable_itemst *item : {&dear, &cheap, &middling})
            item_delete(item, false);
    }
}

TEST_F(SiteCatchUpScatter, OnlyAbandonedSitesLoseTheirLooseItems) {
    struct casest {
        int16_t type;
        int32_t owner; // entity of the current link; -2 no link
        int32_t kind;
        bool scattered;
    } cases[] = {
        {1, -2, 0, true}, {1, -1, 0, true}, {1, 12, 0, false}, {9, -2, 0, false}, {6, -2, 0, false}, {1, -2, 8, false},
    };
    for (const casest &c : cases) {
        site.type = c.type;
        site.entity_links.clear();
        if (c.owner != -2) {
            auto link = std::make_unique<world_site_linkst>();
            link->entity_id = c.owner;
            link->flags = 1;
            site.entity_links.push_back(std::move(link));
        }
        game_kind = c.kind;
        valuable_itemst &loose = add_item(20, 20, 0); // on open space, off the corridor
        valuable_itemst &heavy = add_item(21, 20, 0);
        heavy.weight.whole = 100;
        away_for(100);
        EXPECT_EQ(loose.y != 20, c.scattered) << c.type << " " << c.owner << " " << c.kind;
        if (c.scattered) {
            EXPECT_GE(label(loose.x, loose.y, loose.z), 2);
        }
        EXPECT_EQ(heavy.y, 20);
        item_delete(&loose, false);
        item_delete(&heavy, false);
    }
}

TEST_F(SiteCatchUpScatter, ItemsWithNowhereToGoAreLeftUnplaced) {
    for (int16_t x = 0; x < 47; ++x)
        for (int16_t y = 4; y <= 6; ++y)
            map_->tiletype(x, y, 0) = 215; // walled up
    valuable_itemst &item = add_item(20, 20, 0);
    away_for(100);
    EXPECT_TRUE(item.flags & 0x10);
    EXPECT_FALSE(item.flags & 0x1);
}

TEST_F(SiteCatchUp, StoredPlacementsAreQueuedOnlyOnAReturnVisit) {
    fill_map(332);
    feature_initst described;
    feature_map_table.squares.push_back({3, 4, {nullptr, &described}});
    world.region = std::make_unique<regionst>();
    world.region->underground_layers.push_back(std::make_unique<world_underground_layerst>());
    auto stored = [](int16_t feature, int32_t layer) {
        auto record = std::make_unique<pending_placementst>();
        record->head[0] = 3;
        record->head[1] = 4;
        record->head[2] = 7;
        record->head[3] = 8;
        record->head[4] = feature;
        record->ids[0] = layer;
        record->ids[1] = 99;
        for (int16_t k = 0; k < 5; ++k)
            record->tail[k] = static_cast<int16_t>(20 + k);
        world.map_objects.pending_placements.add(std::move(record));
    };
    stored(1, -1);  // the second feature of square (3, 4)
    stored(2, -1);  // past the square's list: skipped
    stored(-1, 0);  // a layer
    stored(-1, 1);  // past the layer list: skipped
    stored(-1, -1); // neither

    away_for(100, true);
    EXPECT_TRUE(world.pending_population_placements.flags.empty());

    away_for(100, false);
    const pending_population_placementsst &out = world.pending_population_placements;
    ASSERT_EQ(out.flags.size(), 3u);
    // Walked from the last record to the first.
    EXPECT_EQ(out.descriptions[0], nullptr);
    EXPECT_EQ(out.layer_index[1], 0);
    EXPECT_EQ(out.descriptions[2], &described);
    EXPECT_EQ(out.feature_index[2], 1);
    EXPECT_EQ(out.x[2], 3);
    EXPECT_EQ(out.y[2], 4);
    EXPECT_EQ(out.a[2], 7);
    EXPECT_EQ(out.b[2], 8);
    EXPECT_EQ(out.value[2], 99);
    const int16_t tails[6] = {20, 21, 22, 23, 23, 24};
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(out.tail[k][2], tails[k]) << k;
    EXPECT_EQ(out.flags[2], 1);
}

TEST_F(SiteCatchUp, ColonyModeEndsWithTheStartOfPlayFixUps) {
    fill_map(332);
    valuable_itemst &item = add_item(5, 5, 0);
    game_mode = 1;
    away_for(0);
    EXPECT_FALSE(item.flags & 0x80000);
    game_mode = 0;
    away_for(0);
    EXPECT_TRUE(item.flags & 0x80000);
}

} // namespace
