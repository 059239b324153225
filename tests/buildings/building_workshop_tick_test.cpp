#include "buildings/building_workshop_tick.h"

#include <gtest/gtest.h>

#include "buildings/build_req.h"
#include "buildings/building_tile_queries.h"
#include "buildings/farm_plot.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "raws/plants/plant_raw.h"
#include "support/scripted_random.h"
#include "units/unit.h"
#include "building_tick_fixture.h"

namespace {

int32_t workshop_test_searches = 0;
bool workshop_test_found = false;
bool workshop_test_search(const buildingst &, int16_t, int32_t, int32_t, int32_t, int32_t) {
    ++workshop_test_searches;
    return workshop_test_found;
}

class WorkshopTick : public BuildingTick {
protected:
    void SetUp() override {
        BuildingTick::SetUp();
        make_floor();
        standing_orders = standing_ordersst{};
        auto_reactions.clear();
        player_civ_present = true;
        player_civ_reactions.clear();
        player_civ_reactions_second.clear();
        job_item_search_seam = workshop_test_search;
        workshop_test_searches = 0;
        workshop_test_found = false;
    }
    void TearDown() override {
        auto_reactions.clear();
        player_civ_reactions.clear();
        job_item_search_seam = nullptr;
        BuildingTick::TearDown();
    }
    void add_reaction(const std::string &name, uint8_t flags, bool known = true) {
        auto_reactionst r;
        r.name = name;
        r.flags = {flags};
        r.index = static_cast<int32_t>(auto_reactions.size());
        if (known)
            player_civ_reactions.push_back(r.index);
        auto_reactions.push_back(r);
    }
    static void clear_jobs(buildingst &b) {
        while (!b.jobs.empty())
            building_delete_job(b, b.jobs.back());
    }
};

TEST_F(WorkshopTick, KilnQueuesItsReactionsOnlyAtItsCadence) {
    add_reaction("fire ware", 0x2);
    auto *kiln = place<building_furnacest>(2, 2, 4, 4, 0, true, [](auto &f) { f.furnace_type = 3; });
    std::vector<int32_t> queued_at;
    for (int32_t tick = 0; tick < 420; ++tick) {
        calendar_year_tick = tick;
        kiln->update_tick();
        if (!kiln->jobs.empty()) {
            queued_at.push_back(tick);
            EXPECT_EQ(kiln->jobs.front()->reaction_name, "fire ware");
            clear_jobs(*kiln);
        }
    }
    EXPECT_EQ(queued_at, (std::vector<int32_t>{10, 110, 210, 310, 410}));

    standing_orders.auto_kiln = 0;
    calendar_year_tick = 10;
    kiln->update_tick();
    EXPECT_TRUE(kiln->jobs.empty());
}

TEST_F(WorkshopTick, ReactionPassSkipsUnknownManualAndTakenReactionsAndSearchesFuelOnce) {
    add_reaction("plain", 0x2);
    add_reaction("manual", 0x0);
    add_reaction("secret", 0x2, false);
    add_reaction("fuelled a", 0x3);
    add_reaction("fuelled b", 0x3);
    auto *smelter = place<building_furnacest>(2, 2, 4, 4, 0, true, [](auto &f) { f.furnace_type = 1; });
    calendar_year_tick = 20;
    smelter->update_tick();
    EXPECT_EQ(workshop_test_searches, 1); // no coal: searched once, both fuelled ones skipped
    ASSERT_EQ(smelter->jobs.size(), 1u);
    EXPECT_EQ(smelter->jobs[0]->reaction_name, "plain");

    // A reaction job already there stops the pass.
    smelter->update_tick();
    EXPECT_EQ(smelter->jobs.size(), 1u);

    clear_jobs(*smelter);
    workshop_test_found = true;
    workshop_test_searches = 0;
    smelter->update_tick();
    EXPECT_EQ(workshop_test_searches, 1);
    EXPECT_EQ(smelter->jobs.size(), 3u);

    // Kitchens share: a second kitchen leaves a reaction another kitchen has.
    auto *k1 = place<building_workshopst>(6, 2, 8, 4, 0, true, [](auto &w) { w.workshop_type = 19; });
    auto *k2 = place<building_workshopst>(10, 2, 12, 4, 0, true, [](auto &w) { w.workshop_type = 19; });
    calendar_year_tick = 70;
    k1->update_tick();
    k2->update_tick();
    EXPECT_EQ(k1->jobs.size(), 3u);
    EXPECT_TRUE(k2->jobs.empty());
}

TEST_F(WorkshopTick, BlockedOrIncompleteWorkshopsQueueNothing) {
    add_reaction("plain", 0x2);
    auto *unfinished = place<building_furnacest>(2, 2, 4, 4, 0, false, [](auto &f) { f.furnace_type = 3; });
    auto *destroying = place<building_furnacest>(6, 2, 8, 4, 0, true, [](auto &f) { f.furnace_type = 3; });
    destroying->queue_destroy_job();
    calendar_year_tick = 10;
    unfinished->update_tick();
    destroying->update_tick();
    EXPECT_TRUE(unfinished->jobs.empty());
    EXPECT_EQ(job_types(*destroying), std::vector<int16_t>{job_type_destroy_building});
    player_civ_present = false;
    auto *kiln = place<building_furnacest>(10, 2, 12, 4, 0, true, [](auto &f) { f.furnace_type = 3; });
    kiln->update_tick();
    EXPECT_TRUE(kiln->jobs.empty());
}

TEST_F(WorkshopTick, LoomWeavesEachFoundThreadKindMarkedDyedOnlyByTheOrder) {
    workshop_test_found = true;
    auto *loom = place<building_workshopst>(2, 2, 4, 4, 0, true, [](auto &w) { w.workshop_type = 16; });
    standing_orders.loom = 1;
    standing_orders.collect_web = 0;
    calendar_year_tick = 140;
    loom->update_tick();
    ASSERT_EQ(job_types(*loom), (std::vector<int16_t>{116, 116, 116}));
    EXPECT_EQ(loom->jobs[0]->name, "Weave Thread into Silk (Dyed Only)");
    EXPECT_EQ(loom->jobs[2]->material_category, 0x1000);
    calendar_year_tick = 240;
    loom->update_tick(); // a weaving job is there: none more
    EXPECT_EQ(loom->jobs.size(), 3u);
}

TEST_F(WorkshopTick, ShopCountsOnlyWithAnOwnerAndDepotDropsHaulingWithoutCaravans) {
    auto *shop = place<building_shopst>(2, 2, 2, 2, 0);
    shop->shop_value = 7;
    shop->update_tick();
    EXPECT_EQ(shop->shop_value, 7);
    unitst owner;
    shop->owner_unit = &owner;
    shop->shop_value = 200000000;
    shop->update_tick();
    EXPECT_EQ(shop->shop_value, 200000000);

    auto *depot = place<building_tradedepotst>(6, 6, 10, 10, 0);
    building_add_new_job(*depot, 13, 8, 8, 0);
    building_add_new_job(*depot, 89 + 1, 8, 8, 0);
    colony_caravan_states = {1};
    depot->update_tick();
    EXPECT_EQ(depot->jobs.size(), 2u);
    colony_caravan_states = {0, 3};
    depot->update_tick();
    EXPECT_EQ(job_types(*depot), std::vector<int16_t>{90});
    colony_caravan_states.clear();
}

// ---------------------------------------------------------------- farm plots

class FarmPlot : public BuildingTick {
protected:
    void SetUp() override {
        BuildingTick::SetUp();
        make_map({std::vector<std::string>(16, std::string(16, 's'))}, {{'s', 350}});
        world.plant_season_ids.clear();
        world.plant_season_seasons.clear();
    }
    void TearDown() override {
        world.buildings->clear();
        world.raws.plants.clear();
        world.plant_season_ids.clear();
        world.plant_season_seasons.clear();
        BuildingTick::TearDown();
    }
    int16_t add_plant(std::initializer_list<int32_t> seasons, int32_t growth = 1) {
        world.raws.plants.push_back(std::make_unique<plant_rawst>());
        plant_rawst &raw = *world.raws.plants.back();
        raw.index = static_cast<int32_t>(world.raws.plants.size() - 1);
        raw.growth_duration = growth;
        for (int32_t s : seasons)
            flagarray_set(raw.flags, plant_flag_spring + s);
        flagarray_set(raw.flags, 40); // grows in the map's temperate grassland
        return static_cast<int16_t>(raw.index);
    }
    itemst *plant_seed(building_farmplotst &plot, int16_t plant, int16_t x, int16_t y, int32_t skill = 0) {
        auto *seed = static_cast<item_seedsst *>(item_alloc_by_type(item_type_seeds));
        seed->mat_type = static_cast<int16_t>(plant_material_type_base);
        seed->mat_index = plant;
        seed->seed_flags = skill;
        seed->x = x;
        seed->y = y;
        seed->z = static_cast<int16_t>(plot.z);
        seed->flags |= 0x20;
        plot.contained_items.push_back({seed, building_use_built_in});
        return seed;
    }
};

TEST_F(FarmPlot, OutOfSeasonSeedIsLostAtTheNextHundredAndTheFailureRecordedOnce) {
    const int16_t spring_crop = add_plant({0});
    auto *plot = place<building_farmplotst>(1, 1, 4, 1, 0);
    itemst *a = plant_seed(*plot, spring_crop, 1, 1);
    itemst *b = plant_seed(*plot, spring_crop, 2, 1);
    calendar_year_tick = 100800 + 50; // summer
    plot->update_tick();
    EXPECT_EQ(plot->contained_items.size(), 2u);
    calendar_year_tick = 100900;
    plot->update_tick();
    EXPECT_TRUE(plot->contained_items.empty());
    EXPECT_EQ(a->x, -30000);
    EXPECT_EQ(b->x, -30000);
    EXPECT_EQ(world.plant_season_ids, std::vector<int16_t>{spring_crop});
    EXPECT_EQ(world.plant_season_seasons, std::vector<uint8_t>{0}); // the season before
}

TEST_F(FarmPlot, HarvestDrawsOneFertilizerBonusPerQuarterReached) {
    struct harvest_case {
        int32_t a, b;
        int32_t draws; // fertilizer draws; the skill bounds always take five
    };
    const int16_t crop = add_plant({0, 1, 2, 3});
    for (const harvest_case &c : {harvest_case{0, 5, 0}, harvest_case{1, 5, 1}, harvest_case{2, 5, 2},
                                  harvest_case{3, 5, 3}, harvest_case{5, 5, 4}, harvest_case{9, 5, 4}}) {
        auto *plot = place<building_farmplotst>(1, 1, 1, 1, 0, true, [&](auto &p) {
            p.plot_counter_a = c.a;
            p.plot_counter_b = c.b;
            p.plot_state = 0;
        });
        plant_seed(*plot, crop, 1, 1);
        calendar_year_tick = 0;
        std::vector<uint32_t> ones(20, scripted_random::below(1, 2));
        scripted_random words(ones);
        plot->update_tick();
        EXPECT_EQ(words.used(), c.draws + 5) << c.a << "/" << c.b;
        ASSERT_EQ(plot->contained_items.size(), 1u);
        itemst *grown = plot->contained_items[0].item;
        EXPECT_EQ(grown->get_type(), item_type_plant);
        EXPECT_EQ(grown->get_stack_size(), 1 + c.draws) << c.a << "/" << c.b;
        world.buildings->clear();
    }
}

TEST_F(FarmPlot, NextPlantingTileSkipsPlantedAndQueuedTilesAndStopsAtBadGround) {
    const int16_t crop = add_plant({0, 1, 2, 3});
    auto *plot = place<building_farmplotst>(1, 1, 4, 1, 0);
    plant_seed(*plot, crop, 1, 1);
    building_add_new_job(*plot, 93, 2, 1, 0);
    int16_t x = 0, y = 0;
    farm_plot_next_planting_tile(*plot, x, y, crop);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);
    EXPECT_TRUE(farm_plot_has_room(*plot, crop)); // four tiles, one seed

    // A tile the crop could grow on but that cannot be farmed is passed over.
    const int16_t old_type = map->tiletype(3, 1, 0);
    map->tiletype(3, 1, 0) = 332;
    ASSERT_TRUE(world.plant_can_grow_at(3, 1, 0, crop));
    ASSERT_NE(farm_tile_problem(3, 1, 0), 0);
    farm_plot_next_planting_tile(*plot, x, y, crop);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 1);
    map->tiletype(3, 1, 0) = old_type;

    // Underground rock where the crop cannot grow ends the walk.
    map->designation(3, 1, 0) |= 0x8000u;
    map->tiletype(3, 1, 0) = 332;
    farm_plot_next_planting_tile(*plot, x, y, crop);
    EXPECT_EQ(x, -30000);
    EXPECT_EQ(y, -30000);

    // Three usable tiles less three seeds leave no room.
    plant_seed(*plot, crop, 2, 1);
    plant_seed(*plot, crop, 4, 1);
    EXPECT_FALSE(farm_plot_has_room(*plot, crop));
}

TEST_F(FarmPlot, TooLateOnlyNearTheSeasonsEndAfterAFailureWithoutANextSeason) {
    const int16_t spring_only = add_plant({0}, 100);
    const int16_t spring_summer = add_plant({0, 1}, 100);
    struct late_case {
        int16_t plant;
        int32_t tick;
        bool failed_before;
        bool late;
    };
    // Step + 10 x 100 reaches 9,580 from step 8,580 (tick 85,800).
    for (const late_case &c : {late_case{spring_only, 85790, true, false}, late_case{spring_only, 85800, true, true},
                               late_case{spring_only, 85800, false, false},
                               late_case{spring_summer, 85800, true, false},
                               late_case{spring_only, 100800 + 90000, true, false}, // summer: not its season
                               late_case{-1, 85800, true, false}}) {
        world.plant_season_ids.clear();
        world.plant_season_seasons.clear();
        if (c.failed_before)
            plant_season_list_add(c.plant, static_cast<uint8_t>(c.tick / 100800));
        calendar_year_tick = c.tick;
        EXPECT_EQ(plant_too_late_in_season(c.plant), c.late) << c.plant << " at " << c.tick;
    }
}

TEST_F(FarmPlot, FertilizeJobsMakeUpTheShortfallAtTheFront) {
    auto *plot = place<building_farmplotst>(1, 1, 3, 3, 0, true, [](auto &p) {
        p.plot_counter_a = 1;
        p.plot_counter_b = 4;
    });
    building_add_new_job(*plot, 93, 1, 1, 0);
    building_add_new_job(*plot, 190, 2, 2, 0);
    farm_plot_queue_fertilize_jobs(*plot);
    EXPECT_EQ(job_types(*plot), (std::vector<int16_t>{190, 190, 93, 190}));
    for (const jobst *job : plot->jobs) {
        EXPECT_GE(job->pos.x, 1);
        EXPECT_LE(job->pos.x, 3);
    }
    farm_plot_queue_fertilize_jobs(*plot); // nothing wanted any more
    EXPECT_EQ(plot->jobs.size(), 4u);
}

TEST_F(FarmPlot, PlantingJobsFollowTheAvailableSeeds) {
    const int16_t crop = add_plant({0, 1, 2, 3});
    auto *plot = place<building_farmplotst>(1, 1, 4, 1, 0, true, [&](auto &p) {
        p.plant_ids = {crop, crop, crop, crop};
        p.plot_state = 0;
    });
    for (int i = 0; i < 2; ++i) {
        auto *loose = static_cast<item_seedsst *>(item_alloc_by_type(item_type_seeds));
        loose->mat_index = crop;
        loose->flags |= item_flag_on_ground;
    }
    auto *forbidden = static_cast<item_seedsst *>(item_alloc_by_type(item_type_seeds));
    forbidden->mat_index = crop;
    forbidden->flags |= item_flag_on_ground | item_flag_garbage;
    calendar_year_tick = 100;
    plot->update_tick();
    EXPECT_EQ(job_types(*plot), (std::vector<int16_t>{93, 93}));
    EXPECT_EQ(plot->jobs[0]->pos.x, 1);
    EXPECT_EQ(plot->jobs[1]->pos.x, 2);
    EXPECT_EQ(plot->jobs[0]->mat_index, crop);

    // Another season's crop: the old planting jobs go.
    plot->plant_ids[1] = -1;
    calendar_year_tick = 100800;
    plot->update_tick();
    EXPECT_TRUE(plot->jobs.empty());
}

} // namespace
