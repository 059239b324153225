#include "buildings/building_animals.h"

#include <gtest/gtest.h>

#include "buildings/building_tile_queries.h"
#include "buildings/building_workshop_tick.h"
#include "core/announcements.h"
#include "core/save_helpers.h"
#include "items/item.h"
#include "items/item_kinds.h"
#include "raws/creatures/creature_flags.h"
#include "support/creature_list.h"
#include "support/scripted_random.h"
#include "units/unit.h"
#include "world/population_key.h"
#include "building_tick_fixture.h"

namespace {

class AnimalBuildings : public BuildingTick {
protected:
    void SetUp() override {
        BuildingTick::SetUp();
        make_floor();
        saved_enabled = announcements_enabled;
        saved_flags = announcement_flags;
        announcements_enabled = 1;
        for (int16_t type : {73, 74, 83, 84, 178})
            announcement_flags[static_cast<size_t>(type)] = announcement_flag_colony;
    }
    void TearDown() override {
        world.buildings->clear();
        world.raws.creatures.all.clear();
        world.population_records.clear();
        announcements_enabled = saved_enabled;
        announcement_flags = saved_flags;
        BuildingTick::TearDown();
    }
    std::vector<std::string> report_texts() const {
        std::vector<std::string> out;
        for (const auto &r : world.announcements.reports)
            out.push_back(r->text);
        return out;
    }
    static item_critterst *vermin_of(int16_t race) {
        auto *v = static_cast<item_critterst *>(item_alloc_by_type(item_type_vermin));
        v->race = race;
        return v;
    }
    // Walk groups for the tiles of a rectangle on level 0.
    void set_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t group) {
        for (int32_t x = x1; x <= x2; ++x)
            for (int32_t y = y1; y <= y2; ++y)
                set_tile_connectivity_group(static_cast<int16_t>(x), static_cast<int16_t>(y), 0, group);
    }

private:
    uint8_t saved_enabled = 0;
    std::array<int32_t, announcement_type_count> saved_flags{};
};

TEST_F(AnimalBuildings, HiveProductsThinOutPastFortyHivesOfARace) {
    creature_rawst &bee = test_add_creature(world.raws.creatures, "TEST_HIVER");
    bee.hive_product_number = {1};
    bee.hive_product_time = {1};
    bee.hive_product_item_type = {item_type_glob};
    bee.hive_product_item_subtype = {-1};
    bee.hive_product_material_type = {0};
    bee.hive_product_material_index = {-1};
    struct hive_case {
        int32_t hives;
        uint32_t roll; // the draw against 5 x (hives - 40)
        bool made;
    };
    for (const hive_case &c : {hive_case{40, 0, true}, hive_case{41, 4, false}, hive_case{41, 5, true},
                               hive_case{50, 49, false}, hive_case{50, 50, true}, hive_case{60, 99, false}}) {
        map->designation(5, 5, 0) |= 0x4000u; // lit
        std::vector<building_hivest *> hives;
        for (int32_t i = 0; i < c.hives; ++i) {
            auto *hive = place<building_hivest>(5, 5, 5, 5, 0, true, [](auto &h) { h.hive_flags = 0; });
            itemst *colony = vermin_of(0);
            colony->flags |= 0x20;
            hive->contained_items.push_back({colony, building_use_held});
            hives.push_back(hive);
        }
        scripted_random words({scripted_random::below(c.roll, 100)});
        hives[0]->update_tick();
        EXPECT_EQ(words.used(), c.hives > 40 ? 1 : 0);
        ASSERT_EQ(hives[0]->contained_items.size(), c.made ? 2u : 1u) << c.hives << " hives, roll " << c.roll;
        if (c.made) {
            EXPECT_EQ(hives[0]->contained_items[1].item->get_type(), item_type_glob);
            // Its number reached: none more.
            hives[0]->update_tick();
            EXPECT_EQ(hives[0]->contained_items.size(), 2u);
        }
        world.buildings->clear();
    }
}

TEST_F(AnimalBuildings, EmptyHiveAsksForAColonyEveryTwelveHundredTicks) {
    auto *hive = place<building_hivest>(5, 5, 5, 5, 0, true, [](auto &h) { h.hive_flags = 1; });
    hive->update_tick();
    EXPECT_EQ(job_types(*hive), std::vector<int16_t>{220});
    EXPECT_EQ(hive->install_timer, 1200);
    hive->hive_flags = 0;
    hive->update_tick();
    EXPECT_TRUE(hive->jobs.empty());
}

TEST_F(AnimalBuildings, FertileEggOfThreeHatchesThreeWithOneAnnouncement) {
    creature_rawst &bird = test_add_creature(world.raws.creatures, "TEST_LAYER");
    bird.name = {"test chick", "test chicks", "test chick"};
    auto *box = place<building_nest_boxst>(4, 4, 4, 4, 0);
    auto *egg = static_cast<item_eggst *>(item_alloc_by_type(item_type_egg));
    egg->race = 0;
    egg->set_stack_size(3);
    egg->egg_flags = 1;
    egg->egg_value = 100799;
    const int32_t egg_id = egg->id;
    box->contained_items.push_back({egg, building_use_held});
    auto *dud = static_cast<item_eggst *>(item_alloc_by_type(item_type_egg));
    dud->egg_value = 100799; // not fertile: never counts
    box->contained_items.push_back({dud, building_use_held});
    const size_t units_before = world.active_units.size();
    box->update_tick();
    ASSERT_EQ(world.active_units.size(), units_before + 3);
    for (size_t i = units_before; i < world.active_units.size(); ++i) {
        const unitst *u = world.active_units[i];
        EXPECT_EQ(u->race, 0);
        EXPECT_EQ(u->pos_x, 4);
        EXPECT_EQ(u->flags2 & unit_flag2_under_construction, 0u);
        EXPECT_TRUE(u->flags1 & 0x8000u);
    }
    EXPECT_EQ(report_texts(), std::vector<std::string>{"Test chicks have hatched."});
    EXPECT_EQ(world.items.find(egg_id), nullptr);
    ASSERT_EQ(box->contained_items.size(), 1u);
    EXPECT_EQ(dud->egg_value, 100799);
}

TEST_F(AnimalBuildings, ClaimOnAnEmptyNestBoxLapses) {
    auto *box = place<building_nest_boxst>(4, 4, 4, 4, 0, true, [](auto &b) {
        b.claimed_by = 12;
        b.nest_timer = 8398;
    });
    box->update_tick();
    EXPECT_EQ(box->claimed_by, 12);
    box->update_tick();
    EXPECT_EQ(box->claimed_by, -1);
    EXPECT_EQ(box->nest_timer, 0);
}

TEST_F(AnimalBuildings, ChainQueuesByWhoIsAssignedAndWhoIsHeld) {
    set_area(0, 0, 15, 15, 1);
    unitst *pet = unit_new();
    unitst *other = unit_new();
    for (unitst *u : {pet, other}) {
        u->pos_x = 3;
        u->pos_y = 3;
        u->pos_z = 0;
    }
    auto *chain = place<building_chainst>(6, 6, 6, 6, 0);
    chain->assigned_unit = pet;
    chain->chained_unit = pet;
    chain->update_tick();
    EXPECT_TRUE(chain->jobs.empty());

    chain->chained_unit = other;
    chain->update_tick();
    EXPECT_EQ(job_types(*chain), std::vector<int16_t>{157});

    chain->chained_unit = nullptr; // the unchain job has no one to free
    chain->update_tick();
    EXPECT_EQ(job_types(*chain), std::vector<int16_t>{156});
    // A chain job for somebody else goes, and the assigned unit is then a target.
    chain->assigned_unit = other;
    chain->update_tick();
    EXPECT_EQ(job_types(*chain), std::vector<int16_t>{156});
    EXPECT_TRUE(unit_is_job_target(*other));
}

TEST_F(AnimalBuildings, CageCallsForAssignedUnitsInItsAreaEveryThirtyTicks) {
    set_area(0, 0, 7, 15, 1);
    set_area(8, 0, 15, 15, 2);
    unitst *near = unit_new();
    unitst *far = unit_new();
    near->pos_x = 3;
    near->pos_y = 3;
    near->pos_z = 0;
    far->pos_x = 12;
    far->pos_y = 3;
    far->pos_z = 0;
    auto *cage = place<building_cagest>(2, 2, 2, 2, 0);
    cage->contained_items.push_back({item_alloc_by_type(item_type_cage), building_use_built_in});
    cage->assigned_units = {far->id, near->id};
    calendar_year_tick = 31;
    cage->update_tick();
    EXPECT_TRUE(cage->jobs.empty());
    calendar_year_tick = 60;
    cage->update_tick();
    ASSERT_EQ(job_types(*cage), std::vector<int16_t>{164});
    cage->assigned_units = {far->id};
    calendar_year_tick = 90;
    cage->update_tick();
    EXPECT_TRUE(cage->jobs.empty()); // its unit is no longer assigned; far is out of reach
}

TEST_F(AnimalBuildings, AnimalTrapBaitsWhenEmptyAndATakenCatchAsksToBeCarriedOff) {
    auto *trap = place<building_animaltrapst>(3, 3, 3, 3, 0, true, [](auto &t) { t.animal_trap_state = 47; });
    trap->contained_items.push_back({item_alloc_by_type(item_type_animaltrap), building_use_built_in});
    trap->update_tick();
    ASSERT_EQ(job_types(*trap), std::vector<int16_t>{108});
    EXPECT_EQ(trap->jobs[0]->item_type, 47);
    building_delete_job(*trap, trap->jobs[0]);
    trap->contained_items.push_back({vermin_of(0), building_use_held});
    trap->update_tick();
    EXPECT_EQ(job_types(*trap), std::vector<int16_t>{job_type_destroy_building});
}

class AnimalTrapCatch : public AnimalBuildings {
protected:
    building_animaltrapst *baited_trap(int16_t quality) {
        auto *trap = place<building_animaltrapst>(3, 3, 3, 3, 0);
        itemst *body = item_alloc_by_type(item_type_animaltrap);
        body->set_quality(quality);
        trap->contained_items.push_back({body, building_use_built_in});
        bait = item_alloc_by_type(item_type_meat);
        trap->contained_items.push_back({bait, building_use_held});
        return trap;
    }
    population_recordst &add_population(int16_t race, int32_t count) {
        auto record = std::make_unique<population_recordst>();
        record->type = 1;
        record->object_index = race;
        record->count = count;
        world.population_records.push_back(std::move(record));
        return *world.population_records.back();
    }
    creature_rawst &add_vermin(const std::string &id, int16_t frequency) {
        creature_rawst &c = test_add_creature(world.raws.creatures, id);
        c.frequency = frequency;
        c.name = {id, id + "s", id};
        flagarray_set(c.flags, creature_flag_vermin_grounder);
        return c;
    }
    itemst *bait = nullptr;
};

TEST_F(AnimalTrapCatch, OnlyNeverDrawnCandidatesMeansTheBaitIsTaken) {
    add_vermin("rare", 0);
    add_vermin("rarer", 0);
    add_population(0, 5);
    add_population(1, 5);
    auto *trap = baited_trap(5);
    scripted_random words({scripted_random::below(0, 2000)});
    trap->update_tick();
    EXPECT_EQ(report_texts(), std::vector<std::string>{"Your trap was robbed of the meat!"});
    EXPECT_EQ(bait->x, -30000);
    EXPECT_EQ(trap->contained_items.size(), 1u);
}

TEST_F(AnimalTrapCatch, RedrawsOfAnUnluckyCandidateAreCapped) {
    add_vermin("one", 1);
    population_recordst &pop = add_population(0, 10000001);
    auto *trap = baited_trap(5);
    // The tick's roll, then every frequency roll misses (99 is not below 1).
    std::vector<uint32_t> words_list(700, scripted_random::below(99, 100));
    words_list[0] = scripted_random::below(0, 2000);
    scripted_random words(words_list);
    trap->update_tick();
    // Quality 5 catches whatever the last draw gave.
    ASSERT_EQ(trap->contained_items.size(), 2u);
    itemst *caught = trap->contained_items[1].item;
    EXPECT_EQ(caught->get_type(), item_type_vermin);
    EXPECT_EQ(bait->x, -30000); // meat is eaten
    EXPECT_EQ(pop.count, 10000001); // an endless population stays
    EXPECT_EQ(report_texts(), std::vector<std::string>{"You've caught a one!"});
}

TEST_F(AnimalTrapCatch, UntrappableRacesAreNeverCandidates) {
    creature_rawst &shy = add_vermin("shy", 100);
    flagarray_set(shy.caste[0]->flags, caste_flag_vermin_notrap);
    add_population(0, 3);
    auto *trap = baited_trap(5);
    scripted_random words({scripted_random::below(0, 2000)});
    trap->update_tick();
    EXPECT_EQ(report_texts(), std::vector<std::string>{"Your trap was robbed of the meat!"});
}

} // namespace
