// A loaded site's residents, inhabitant groups and animals made into units
// and spread over the site by depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../support/creature_list.h"
#include "../support/test_map.h"
#include "core/random.h"
#include "core/save_helpers.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "items/defs/itemdef_classes.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "liquid_fixture.h"
#include "map/dungeon_flood.h"
#include "map/map_connectivity.h"
#include "map/site_inhabitants.h"
#include "map/site_inhabitants_standins.h"
#include "raws/creatures/creature_flags.h"
#include "simulation/army.h"
#include "simulation/army_controller.h"
#include "simulation/calendar.h"
#include "units/unit.h"
#include "units/unit_records.h"
#include "world/nemesis.h"
#include "world/population_key.h"
#include "world/region.h"
#include "world/world_dat_pieces.h"

namespace {

// One level of 16 x 16 floor; column x carries depth label x + 1 (16 squares each).
class SiteInhabitants : public LiquidFixture {
protected:
    void SetUp() override {
        LiquidFixture::SetUp();
        world.raws.clear();
        random_seed_from_clock(4321);
        site_inhabitants_standin_hooks = site_inhabitants_standin_hooksst{};
        saved_year_ = calendar_year;
        calendar_year = 200;
        game_mode = 0;
        site.id = 7;
        site.pos_x = 3;
        site.pos_y = 4;
        site.x1 = site.x2 = site.y1 = site.y2 = 0; // local 0-47; the map covers 0-15
        depth = std::make_unique<dungeon_flood_resultst>();
        depth->fill(0);
        map = std::make_unique<test_map>(test_map::levels_t{std::vector<std::string>(16, std::string(16, '.'))});
        for (int16_t x = 0; x < 16; ++x)
            for (int16_t y = 0; y < 16; ++y)
                set_label(x, y, static_cast<int16_t>(x + 1));
    }
    void TearDown() override {
        site_inhabitants_standin_hooks = site_inhabitants_standin_hooksst{};
        calendar_year = saved_year_;
        map.reset();
        world.raws.clear();
        LiquidFixture::TearDown();
    }

    void set_label(int16_t x, int16_t y, int16_t label) {
        int16_t &slot = map->block(x, y, 0)->flood_label[map_tile_index(x, y)];
        if (slot != 0) {
            --(*depth)[static_cast<size_t>(slot + 2)];
            --(*depth)[0];
        }
        slot = label;
        if (label != 0) {
            ++(*depth)[static_cast<size_t>(label + 2)];
            ++(*depth)[0];
        }
    }
    int16_t label_at(const unitst &u) const {
        return map->block(u.pos_x, u.pos_y, u.pos_z)->flood_label[map_tile_index(u.pos_x, u.pos_y)];
    }
    uint32_t occupancy_at(int16_t x, int16_t y) const { return map->occupancy(x, y, 0); }

    // A resident: a figure, its nemesis record and its unit (held in memory).
    nemesisst &resident(int32_t figure_id, int32_t death_year = -1) {
        historical_figurest &figure = add_figure(figure_id, "Resident");
        figure.death_year = death_year;
        nemesisst *nemesis = nemesis_new();
        unitst *unit = unit_new();
        unit->hist_figure_id = figure_id;
        figure.unit_id = unit->id;
        figure.nemesis_id = nemesis->id;
        nemesis->figure = &figure;
        nemesis->unit = unit;
        nemesis->unit_id = unit->id;
        site.nemesis_ids.push_back(nemesis->id);
        return *nemesis;
    }
    entityst &entity(int32_t id, int16_t type) {
        auto made = std::make_unique<entityst>(true);
        made->id = id;
        made->type = type;
        entityst *e = made.get();
        world.entities.insert(std::move(made));
        return *e;
    }
    entity_populationst &population(int32_t id, int32_t unplaced) {
        auto made = std::make_unique<entity_populationst>();
        made->id = id;
        made->race_counts = {unplaced};
        entity_populationst *p = made.get();
        world.entity_populations.insert(std::move(made));
        return *p;
    }
    void animals(int32_t race, int32_t count) {
        auto entry = std::make_unique<site_animal_populationst>();
        entry->type = population_type_large_roaming;
        entry->race = static_cast<int16_t>(race);
        entry->count = count;
        entry->values = {5, -1, -1};
        site.animal_populations.push_back(std::move(entry));
    }
    std::vector<unitst *> units_of_race(int32_t race) const {
        std::vector<unitst *> out;
        for (const auto &u : world.units)
            if (u->race == race)
                out.push_back(u.get());
        return out;
    }

    world_sitest site;
    std::unique_ptr<dungeon_flood_resultst> depth;
    std::unique_ptr<test_map> map;

private:
    int32_t saved_year_ = 0;
};

TEST_F(SiteInhabitants, ResidentsStandOnFreeSquaresAndLaterOnesGoDeeper) {
    std::vector<nemesisst *> people;
    for (int32_t i = 0; i < 4; ++i)
        people.push_back(&resident(10 + i));
    map->occupancy(5, 5, 0) |= 0x8; // someone stands there already
    world.place_site_inhabitants(&site, *depth);

    // Shares 0, 1/4, 2/4, 3/4 of the 256 labelled squares: labels from 2, 5, 9 and 13 on.
    const int16_t least[] = {2, 5, 9, 13};
    for (size_t n = 0; n < people.size(); ++n) {
        unitst &u = *people[n]->unit;
        ASSERT_GE(u.pos_x, 0) << n;
        EXPECT_LT(u.pos_x, 16);
        EXPECT_GE(label_at(u), least[n]) << n;
        EXPECT_FALSE(u.pos_x == 5 && u.pos_y == 5);
        EXPECT_TRUE(occupancy_at(u.pos_x, u.pos_y) & 0x8);
        EXPECT_FALSE(u.flags1 & 0x8000);
        EXPECT_TRUE(u.flags1 & 0x80000000u);
        EXPECT_TRUE(u.flags2 & 0x80000);
        EXPECT_EQ(u.departure_countdown, -1);
        EXPECT_EQ(std::count(world.active_units.begin(), world.active_units.end(), &u), 1);
        for (size_t m = 0; m < n; ++m)
            EXPECT_FALSE(u.pos_x == people[m]->unit->pos_x && u.pos_y == people[m]->unit->pos_y);
    }
}

TEST_F(SiteInhabitants, AFigureListedTwiceIsPlacedOnce) {
    nemesisst &n = resident(10);
    site.nemesis_ids.push_back(n.id);
    world.place_site_inhabitants(&site, *depth);
    int32_t marked = 0;
    for (int16_t x = 0; x < 16; ++x)
        for (int16_t y = 0; y < 16; ++y)
            marked += (occupancy_at(x, y) & 0x8) != 0;
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(occupancy_at(n.unit->pos_x, n.unit->pos_y) & 0x8);
}

// A home square that can be walked to keeps the unit in the walkable area of
// its home, here the west side of a wall.
TEST_F(SiteInhabitants, AHomeKeepsItsUnitInTheHomesWalkableArea) {
    map.reset();
    map = std::make_unique<test_map>(test_map::levels_t{std::vector<std::string>(16, "........#.......")});
    depth->fill(0);
    for (int16_t x = 0; x < 16; ++x)
        for (int16_t y = 0; y < 16; ++y)
            if (x != 8)
                set_label(x, y, static_cast<int16_t>(x + 1));
    world.connectivity_dirty = true;
    ASSERT_NE(get_tile_walkable_group(2, 2, 0), 0);
    ASSERT_NE(get_tile_walkable_group(2, 2, 0), get_tile_walkable_group(12, 2, 0));
    for (int32_t i = 0; i < 6; ++i) {
        nemesisst &n = resident(10 + i);
        auto home = std::make_unique<world_site_unit_recordst>();
        home->unit_id = n.unit->id;
        home->home_pos = {2, 2, 0};
        site.unit_records.push_back(std::move(home));
    }
    world.place_site_inhabitants(&site, *depth);
    for (int32_t i = 0; i < 6; ++i) {
        const unitst &u = *world.nemesis.all.find(site.nemesis_ids[static_cast<size_t>(i)])->unit;
        SCOPED_TRACE(i);
        EXPECT_GE(u.pos_x, 0);
        EXPECT_LT(u.pos_x, 8);
    }
}

TEST_F(SiteInhabitants, NoSiteDoesNothing) {
    nemesisst &n = resident(10);
    animals(0, 3);
    world.place_site_inhabitants(nullptr, *depth);
    EXPECT_EQ(n.unit->pos_x, coord_unset);
    EXPECT_FALSE(n.unit->flags1 & 0x80000000u);
    EXPECT_TRUE(world.population_records.empty());
    EXPECT_TRUE(world.active_units.empty());
}

// A unit put where one stands already lies down beside it; a ghost marks the
// square as lying without the prone flag.
TEST_F(SiteInhabitants, OccupancyOfSharedSquares) {
    struct wanted {
        bool ghost;
        uint32_t occupancy;
        bool prone;
    };
    for (const wanted &w : {wanted{false, 0x8 | 0x10, true}, wanted{true, 0x8 | 0x10, false}}) {
        SCOPED_TRACE(w.ghost);
        world.clear();
        world.active_units.clear();
        site.nemesis_ids.clear();
        map->occupancy(3, 3, 0) = 0;
        site_inhabitants_standin_hooks.activate_unit = [](nemesisst &) {
            unit_activationst a;
            a.kind = 1;
            a.x = 3;
            a.y = 3;
            a.z = 0;
            return a;
        };
        nemesisst &first = resident(10);
        nemesisst &second = resident(11);
        if (w.ghost) {
            flagarray_set(second.figure->flags, histfig_flag_ghost);
            second.unit->flags3 |= 0x1000;
        }
        world.place_site_inhabitants(&site, *depth);
        EXPECT_EQ(first.unit->pos_x, 3);
        EXPECT_EQ(second.unit->pos_x, 3);
        EXPECT_EQ(second.unit->pos_y, 3);
        EXPECT_EQ(occupancy_at(3, 3) & 0x18, w.occupancy);
        EXPECT_FALSE(first.unit->flags1 & 0x8000);
        EXPECT_EQ((second.unit->flags1 & 0x8000) != 0, w.prone);
    }
}

TEST_F(SiteInhabitants, ColonyModeYearMarkAndFigureTest) {
    struct wanted {
        int32_t mode;
        int32_t mark; // years after the current one; -1 unset
        bool state_set;
        bool placed;
    };
    const wanted cases[] = {
        {0, 2, false, false}, {0, 3, false, true},  {0, -1, false, true},
        {0, 2, true, true},   {1, 2, false, true},  {0, 0, false, false},
    };
    for (const wanted &w : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << w.mode << " mark " << w.mark << " state " << w.state_set);
        world.clear();
        world.active_units.clear();
        site.nemesis_ids.clear();
        game_mode = w.mode;
        const int32_t mark = w.mark == -1 ? -1 : calendar_year + w.mark;
        site_inhabitants_standin_hooks.year_mark = [mark](const historical_figurest &) { return mark; };
        const bool state = w.state_set;
        site_inhabitants_standin_hooks.state_record_set = [state](const historical_figurest &) { return state; };
        nemesisst &n = resident(10);
        world.place_site_inhabitants(&site, *depth);
        EXPECT_EQ((n.unit->flags1 & 0x80000000u) != 0, w.placed);
        EXPECT_EQ(n.unit->pos_x != coord_unset, w.placed);
    }
}

TEST_F(SiteInhabitants, ActiveUnitsStayAndTheDeadAreWokenWhereTheyAre) {
    nemesisst &active = resident(10);
    active.unit->flags1 |= 0x80000000u;
    nemesisst &dead = resident(11, 150);
    dead.unit->pos_x = 2;
    dead.unit->pos_y = 2;
    dead.unit->pos_z = 0;
    dead.unit->flags3 |= 0x80000000u;
    dead.unit->flags2 |= 0x800000;
    world.place_site_inhabitants(&site, *depth);
    EXPECT_EQ(active.unit->pos_x, coord_unset);
    EXPECT_TRUE(world.active_units.size() == 1 && world.active_units[0] == dead.unit);
    EXPECT_TRUE(dead.unit->flags1 & 0x80000000u);
    EXPECT_EQ(dead.unit->pos_x, 2);
    EXPECT_EQ(occupancy_at(2, 2), 0u); // not moved, not marked
    EXPECT_FALSE(dead.unit->flags3 & 0x80000000u);
    EXPECT_FALSE(dead.unit->flags2 & 0x800000);
    EXPECT_TRUE(dead.unit->flags2 & 0x80000);
}

TEST_F(SiteInhabitants, InhabitantGroupsGetFiguresAndArePlaced) {
    test_add_creature(world.raws.creatures, "PERSON");
    entityst &civ = entity(30, 0);
    entity(31, 0);
    auto link = std::make_unique<world_site_linkst>();
    link->entity_id = 31; // the site's owner
    link->flags = 1;
    site.entity_links.push_back(std::move(link));
    entity_populationst &pop = population(40, 5);

    auto group = [&](int32_t count, int32_t entity_id, int32_t population_id) {
        auto g = std::make_unique<site_inhabitant_groupst>();
        g->count = count;
        g->race = 0;
        g->entity_id = entity_id;
        g->entity_population_id = population_id;
        site.inhabitant_groups.push_back(std::move(g));
    };
    group(2, civ.id, 40);  // the group's own civilisation
    group(1, -1, 40);      // none named: the site owner's
    group(3, civ.id, 99);  // no entity population: nobody made
    world.place_site_inhabitants(&site, *depth);

    EXPECT_EQ(pop.race_counts[0], 2);
    for (const auto &g : site.inhabitant_groups)
        EXPECT_EQ(g->count, 0);
    std::vector<unitst *> made = units_of_race(0);
    ASSERT_EQ(made.size(), 3u);
    for (size_t i = 0; i < made.size(); ++i) {
        unitst &u = *made[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(u.civ_id, i < 2 ? 30 : 31);
        EXPECT_EQ(u.entity_population_id, 40);
        historical_figurest *figure = world.historical_figures.find(u.hist_figure_id);
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(u.get_nemesis(), nullptr);
        // Only the unit whose civilisation is not its group's entity is linked to it.
        EXPECT_EQ(figure->entity_links.size(), i < 2 ? 0u : 1u);
        if (i == 2) {
            EXPECT_EQ(figure->entity_links[0]->entity_id, 31);
        }
        EXPECT_TRUE(u.flags1 & 0x80000000u);
        EXPECT_TRUE(u.flags1 & 0x4000000); // the caste cannot learn
        EXPECT_EQ(u.profession, 102);
        EXPECT_TRUE(u.flags2 & 0x80000);
        ASSERT_GE(u.pos_x, 0);
        EXPECT_TRUE(occupancy_at(u.pos_x, u.pos_y) & 0x8);
    }
}

TEST_F(SiteInhabitants, ProfessionChoice) {
    creature_rawst &race = test_add_creature(world.raws.creatures, "PERSON");
    flagarray_set(race.caste[0]->flags, caste_flag_can_learn);
    test_add_creature(world.raws.creatures, "BEAST");
    struct wanted {
        int32_t race;
        int32_t assignment_entity;
        bool controller_switch;
        std::vector<int16_t> list;
        int16_t profession;
    };
    const wanted cases[] = {
        {1, 5, true, {83}, 102},   // cannot learn: a plain creature
        {0, -1, true, {}, 81},     // camp or army, no weapon professions: WRESTLER
        {0, 5, false, {}, 81},     // an assignment works like the switch
        {0, -1, true, {83}, 83},   // drawn from the list
        {0, -1, false, {83}, 11},  // nobody to serve: stays
    };
    for (const wanted &w : cases) {
        SCOPED_TRACE(testing::Message() << "race " << w.race << " switch " << w.controller_switch);
        unitst u(true);
        u.race = w.race;
        u.caste = 0;
        u.profession = 11;
        unit_choose_profession(u, w.assignment_entity, w.controller_switch, w.list);
        EXPECT_EQ(u.profession, w.profession);
        EXPECT_EQ((u.flags1 & 0x4000000) != 0, w.race == 1);
        if (w.race == 1) {
            EXPECT_EQ(u.profession2, 102);
            ASSERT_NE(u.find_counter(54), nullptr);
            EXPECT_EQ(*u.find_counter(54), 100800);
        }
    }
}

TEST_F(SiteInhabitants, AnimalsGetTheirSiteRecordAndSpreadByDepth) {
    animals(3, 4);
    world.place_site_inhabitants(&site, *depth);

    ASSERT_EQ(world.population_records.size(), 1u);
    const population_recordst &r = *world.population_records[0];
    EXPECT_EQ(r.population_key.region_x, 3);
    EXPECT_EQ(r.population_key.region_y, 4);
    EXPECT_EQ(r.population_key.feature_index, -1);
    EXPECT_EQ(r.population_key.layer_index, -1);
    EXPECT_EQ(r.population_key.site_id, 7);
    EXPECT_EQ(r.population_key.population_index, 0);
    EXPECT_EQ(r.object_index, 3);
    EXPECT_EQ(r.count, 0); // every animal is on the map
    EXPECT_EQ(r.initial_count, 4);
    EXPECT_EQ(r.values[0], 5);
    EXPECT_EQ(site.animal_populations[0]->count, 0);

    // The first animals go deepest: shares 3/4, 2/4, 1/4 and 0.
    std::vector<unitst *> made = units_of_race(3);
    ASSERT_EQ(made.size(), 4u);
    const int16_t least[] = {13, 9, 5, 2};
    for (size_t i = 0; i < made.size(); ++i) {
        const unitst &u = *made[i];
        SCOPED_TRACE(i);
        ASSERT_GE(u.pos_x, 0);
        EXPECT_GE(label_at(u), least[i]);
        EXPECT_TRUE(u.population == r.population_key);
        EXPECT_TRUE(u.flags2 & 0x40000000);
        EXPECT_TRUE(u.flags2 & 0x80000);
        EXPECT_TRUE(occupancy_at(u.pos_x, u.pos_y) & 0x8);
        EXPECT_EQ(std::count(world.active_units.begin(), world.active_units.end(), &u), 1);
    }

    // A second load adds the entry's count to the same record.
    site.animal_populations[0]->count = 3;
    world.place_site_inhabitants(&site, *depth);
    ASSERT_EQ(world.population_records.size(), 1u);
    EXPECT_EQ(world.population_records[0]->initial_count, 7);
    EXPECT_EQ(world.population_records[0]->count, 0);
    EXPECT_EQ(units_of_race(3).size(), 7u);
}

TEST_F(SiteInhabitants, UnboundedAndOtherPopulationsMakeNoAnimals) {
    animals(3, unbounded_count);
    animals(4, 6);
    site.animal_populations[1]->type = population_type_vermin;
    world.place_site_inhabitants(&site, *depth);
    ASSERT_EQ(world.population_records.size(), 2u);
    // Made last to first: the vermin entry's record comes first.
    EXPECT_EQ(world.population_records[0]->population_key.population_index, 1);
    EXPECT_EQ(world.population_records[0]->count, 6);
    EXPECT_EQ(world.population_records[1]->count, unbounded_count);
    EXPECT_EQ(site.animal_populations[0]->count, unbounded_count);
    EXPECT_TRUE(world.units.empty());
}

// Labels with fewer than 15 squares are never used; where nothing else is
// free the animal goes back to its population instead of searching forever.
TEST_F(SiteInhabitants, SmallLabelsAreNeverUsed) {
    for (int32_t size : {14, 15}) {
        SCOPED_TRACE(size);
        world.clear();
        world.active_units.clear();
        site.animal_populations.clear();
        depth->fill(0);
        for (int16_t x = 0; x < 16; ++x)
            for (int16_t y = 0; y < 16; ++y) {
                map->block(x, y, 0)->flood_label[map_tile_index(x, y)] = 0;
                map->occupancy(x, y, 0) = 0;
                const bool labelled = y * 16 + x < size;
                if (labelled)
                    set_label(x, y, 2);
                else
                    map->occupancy(x, y, 0) |= 0x8; // taken
            }
        animals(3, 1);
        world.place_site_inhabitants(&site, *depth);
        std::vector<unitst *> made = units_of_race(3);
        ASSERT_EQ(made.size(), size == 15 ? 1u : 0u);
        EXPECT_EQ(world.population_records[0]->count, size == 15 ? 0 : 1);
        if (!made.empty()) {
            EXPECT_EQ(label_at(*made[0]), 2);
        }
    }
}

// A unit whose home holds its cage waits in the cage; a ghost returns to where
// it died, clamped into the map, lying and not prone.
TEST_F(SiteInhabitants, CagesAndGhostsHaveTheirOwnPlaces) {
    nemesisst &caged = resident(10);
    liquid_test_itemst &cage = add_item(7, 8, 0);
    auto home = std::make_unique<world_site_unit_recordst>();
    home->unit_id = caged.unit->id;
    home->item_id = cage.id;
    site.unit_records.push_back(std::move(home));

    nemesisst &ghost = resident(11);
    flagarray_set(ghost.figure->flags, histfig_flag_ghost);
    ghost.unit->flags3 |= 0x1000;
    ghost.unit->ghost_info = std::make_unique<unit_ghost_infost>();
    ghost.unit->ghost_info->death_pos = {65536 + 5, 3, 0}; // far east: clamped, never wrapped to x 5
    ghost.unit->ghost_info->target_id = 44;

    world.place_site_inhabitants(&site, *depth);

    EXPECT_EQ(caged.unit->pos_x, 7);
    EXPECT_EQ(caged.unit->pos_y, 8);
    EXPECT_TRUE(caged.unit->flags1 & 0x2000000);
    EXPECT_EQ(occupancy_at(7, 8) & 0x18, 0u);

    EXPECT_EQ(ghost.unit->pos_x, 15);
    EXPECT_EQ(ghost.unit->pos_y, 3);
    EXPECT_EQ(occupancy_at(15, 3) & 0x18, 0x10u);
    EXPECT_FALSE(ghost.unit->flags1 & 0x8000);
    EXPECT_EQ(ghost.unit->ghost_info->target_id, -1);
    EXPECT_LE(ghost.unit->ghost_info->rest_timer, 100799 - 100800); // kind 0: drawn less a season
}

// In adventure mode the members of an army standing at the site come with its
// controller; those still active stay in the army.
TEST_F(SiteInhabitants, ArmyMembersJoinInAdventureMode) {
    game_mode = 1;
    auto controller = army_controller_new();
    controller->set_type(4);
    ASSERT_TRUE(controller->payload && controller->payload->words.size() > 1);
    controller->payload->words[1] = 0x2; // the switch of a type 4 controller
    army_controllerst *c = controller.get();
    world.army_controllers.insert(std::move(controller));

    std::unique_ptr<armyst> made = army_new();
    armyst *army = made.get();
    army->pos_x = 2; // 2 / 3 is region tile 0, inside the site
    army->pos_y = 1;
    army->controller = c;
    world.armies.insert(std::move(made));
    std::unique_ptr<armyst> far = army_new();
    far->pos_x = 3;
    far->pos_y = 1;
    armyst *away = far.get();
    world.armies.insert(std::move(far));

    nemesisst &soldier = resident(10);
    nemesisst &busy = resident(11);
    nemesisst &elsewhere = resident(12);
    site.nemesis_ids.clear();
    busy.unit->flags1 |= 0x80000000u;
    for (nemesisst *n : {&soldier, &busy}) {
        auto member = std::make_unique<army_memberst>();
        member->nemesis_id = n->id;
        member->counters = {11, 12, 13, 14};
        army->members.push_back(std::move(member));
    }
    auto member = std::make_unique<army_memberst>();
    member->nemesis_id = elsewhere.id;
    away->members.push_back(std::move(member));

    world.place_site_inhabitants(&site, *depth);

    ASSERT_EQ(army->members.size(), 1u);
    EXPECT_EQ(army->members[0]->nemesis_id, busy.id);
    EXPECT_EQ(away->members.size(), 1u);
    EXPECT_EQ(elsewhere.unit->pos_x, coord_unset);
    unitst &u = *soldier.unit;
    EXPECT_GE(u.pos_x, 0);
    EXPECT_EQ(u.army_controller, c);
    EXPECT_EQ(u.profession, 97); // no weapon skill: RECRUIT
    EXPECT_EQ(u.hunger, 11);
    EXPECT_EQ(u.thirst, 12);
    EXPECT_EQ(u.sleepiness, 13);
    EXPECT_EQ(u.fat_store, 14);
    EXPECT_TRUE(u.flags1 & 0x40000);
}

// An army standing at the site (adventure mode), under a controller acting for
// entity 30, with a path and a route; the map's squares lie under the open sky.
class SiteArmies : public SiteInhabitants {
protected:
    void SetUp() override {
        SiteInhabitants::SetUp();
        game_mode = 1;
        for (int16_t x = 0; x < 16; ++x)
            for (int16_t y = 0; y < 16; ++y)
                map->designation(x, y, 0) |= 0x4000 | 0x10000;
        creature_rawst &person = test_add_creature(world.raws.creatures, "PERSON");
        flagarray_set(person.caste[0]->flags, caste_flag_can_learn);
        test_add_creature(world.raws.creatures, "BEAST");
        civ = &entity(30, 0);
        auto made_controller = army_controller_new();
        made_controller->entity_id = civ->id;
        made_controller->set_type(1); // switch on
        controller = made_controller.get();
        world.army_controllers.insert(std::move(made_controller));
        army = at_site();
    }
    armyst *at_site() {
        std::unique_ptr<armyst> made = army_new();
        armyst *a = made.get();
        a->pos_x = 2;
        a->pos_y = 1;
        a->controller = controller;
        a->controller_id = controller->id;
        a->path_x = {1, 2};
        a->path_y = {3, 4};
        a->route_x = {5};
        a->route_y = {6};
        world.armies.insert(std::move(made));
        civ->armies.push_back(a);
        return a;
    }
    army_troopst &troop(armyst &a, int32_t count, int16_t race) {
        auto t = std::make_unique<army_troopst>();
        t->count = count;
        t->creature.words[0] = race;
        t->creature.words[1] = 40; // entity population
        t->creature.words[3] = 41;
        t->creature.words[4] = 42; // cultural identity
        army_troopst &out = *t;
        a.troops.push_back(std::move(t));
        return out;
    }
    bool in_world(const armyst *a) const {
        return std::any_of(world.armies.begin(), world.armies.end(), [a](const auto &p) { return p.get() == a; });
    }

    entityst *civ = nullptr;
    army_controllerst *controller = nullptr;
    armyst *army = nullptr;
};

TEST_F(SiteArmies, ATroopBecomesUnitsOfTheArmyAndTheArmyIsDismissed) {
    troop(*army, 3, 1); // beasts: cannot learn
    const int32_t army_id = army->id;
    world.place_site_inhabitants(&site, *depth);

    std::vector<unitst *> made = units_of_race(1);
    ASSERT_EQ(made.size(), 3u);
    for (size_t i = 0; i < made.size(); ++i) {
        unitst &u = *made[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(u.army_controller, controller);
        EXPECT_EQ(u.civ_id, 30);
        ASSERT_TRUE(u.plan);
        EXPECT_EQ(u.plan->lists[0], (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(u.plan->lists[1], (std::vector<int32_t>{3, 4}));
        EXPECT_EQ(u.plan->lists[2], std::vector<int32_t>{5});
        EXPECT_EQ(u.plan->lists[3], std::vector<int32_t>{6});
        EXPECT_EQ(u.entity_population_id, 40);
        EXPECT_EQ(u.aux8, 41);
        EXPECT_EQ(u.cultural_identity_id, 42);
        // Cannot learn: a plain, tame creature.
        EXPECT_TRUE(u.flags1 & 0x4000000);
        EXPECT_EQ(u.profession, 102);
        EXPECT_EQ(u.profession2, 102);
        EXPECT_EQ(u.training_level, 7);
        ASSERT_NE(u.find_counter(54), nullptr);
        EXPECT_EQ(*u.find_counter(54), 100800);
        EXPECT_TRUE(u.flags2 & 0x80000);
        EXPECT_EQ(u.departure_countdown, -1);
        EXPECT_EQ(std::count(world.active_units.begin(), world.active_units.end(), &u), 1);
        ASSERT_GE(u.pos_x, 0);
        ASSERT_LT(u.pos_x, 16);
        EXPECT_EQ(u.pos_z, 0);
        EXPECT_EQ(u.path_dest.x, -30000);
        EXPECT_TRUE(occupancy_at(u.pos_x, u.pos_y) & 0x8);
        for (size_t m = 0; m < i; ++m)
            EXPECT_FALSE(u.pos_x == made[m]->pos_x && u.pos_y == made[m]->pos_y);
    }
    EXPECT_EQ(world.armies.find(army_id), nullptr);
    EXPECT_TRUE(civ->armies.empty());
    EXPECT_NE(world.army_controllers.find(controller->id), nullptr); // the controller stays
}

// Soldier professions are asked of the controller's entity, once per unit;
// a troop serving a position assignment joins it.
TEST_F(SiteArmies, TroopsAskTheControllersEntityAndJoinTheirAssignment) {
    std::vector<int32_t> asked;
    site_inhabitants_standin_hooks.soldier_professions = [&](const entityst &e, std::vector<int16_t> &out) {
        asked.push_back(e.id);
        out.push_back(83);
    };
    army_troopst &t = troop(*army, 2, 0);
    t.creature.words[7] = 30;
    t.creature.words[8] = 6;
    world.place_site_inhabitants(&site, *depth);
    EXPECT_EQ(asked, (std::vector<int32_t>{30, 30}));
    std::vector<unitst *> made = units_of_race(0);
    ASSERT_EQ(made.size(), 2u);
    for (unitst *u : made) {
        EXPECT_EQ(u->assignment_entity_id, 30);
        EXPECT_EQ(u->assignment_id, 6);
    }
}

// Armies left alone: any game but adventure mode, the adventurer's own party
// (flag bit 0), flag bit 1, and an army away from the site.
TEST_F(SiteArmies, ArmiesThatStayOnTheWorldMap) {
    struct wanted {
        const char *what;
        int32_t mode;
        int32_t flag;
        int16_t pos_x;
    };
    const wanted cases[] = {
        {"colony mode", 0, -1, 2},
        {"other screens", 3, -1, 2},
        {"flag bit 0", 1, 0, 2},
        {"flag bit 1", 1, 1, 2},
        {"away from the site", 1, -1, 3},
    };
    for (const wanted &c : cases) {
        SCOPED_TRACE(c.what);
        game_mode = c.mode;
        armyst *a = at_site();
        a->pos_x = c.pos_x;
        if (c.flag >= 0)
            flagarray_set(a->flags, c.flag);
        troop(*a, 3, 1);
        world.place_site_inhabitants(&site, *depth);
        EXPECT_TRUE(in_world(a));
        EXPECT_EQ(std::count(civ->armies.begin(), civ->armies.end(), a), 1);
        ASSERT_EQ(a->troops.size(), 1u);
        EXPECT_EQ(a->troops[0]->count, 3);
        EXPECT_TRUE(units_of_race(1).empty());
        std::erase(civ->armies, a);
        world.armies.erase_id(a->id);
    }
}

// With no free square on the site the troop keeps its count and the army
// stays; nobody is made to stand nowhere.
TEST_F(SiteArmies, ATroopWithoutRoomStaysInItsArmy) {
    for (int16_t x = 0; x < 16; ++x)
        for (int16_t y = 0; y < 16; ++y)
            map->occupancy(x, y, 0) |= 0x8;
    troop(*army, 2, 1);
    const size_t units_before = world.units.size();
    world.place_site_inhabitants(&site, *depth);
    EXPECT_TRUE(in_world(army));
    ASSERT_EQ(army->troops.size(), 1u);
    EXPECT_EQ(army->troops[0]->count, 2);
    EXPECT_EQ(world.units.size(), units_before);
    EXPECT_TRUE(world.active_units.empty());
}

// Without open sky the troop takes a free square by depth.
TEST_F(SiteArmies, ATroopUnderARoofStandsByDepth) {
    for (int16_t x = 0; x < 16; ++x)
        for (int16_t y = 0; y < 16; ++y)
            map->designation(x, y, 0) &= ~0x10000u;
    troop(*army, 1, 1);
    world.place_site_inhabitants(&site, *depth);
    std::vector<unitst *> made = units_of_race(1);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_GE(made[0]->pos_x, 0);
    EXPECT_FALSE(in_world(army));
}

// A member's saved counters come back with it, counter 50 only when above 0,
// and it takes the army's plan.
TEST_F(SiteArmies, MembersGetTheirCountersAndTheArmysPlanBack) {
    struct wanted {
        int32_t blood_thirst;
        bool counter_50;
    };
    for (const wanted c : {wanted{9, true}, wanted{0, false}, wanted{-4, false}}) {
        SCOPED_TRACE(c.blood_thirst);
        nemesisst &soldier = resident(static_cast<int32_t>(world.historical_figures.size()) + 100);
        site.nemesis_ids.clear();
        auto member = std::make_unique<army_memberst>();
        member->nemesis_id = soldier.id;
        member->counters = {21, 22, 23, 24};
        member->blood_thirst = c.blood_thirst;
        army->members.push_back(std::move(member));
        world.place_site_inhabitants(&site, *depth);
        unitst &u = *soldier.unit;
        EXPECT_EQ(u.hunger, 21);
        EXPECT_EQ(u.thirst, 22);
        EXPECT_EQ(u.sleepiness, 23);
        EXPECT_EQ(u.fat_store, 24);
        EXPECT_EQ(u.find_counter(50) != nullptr, c.counter_50);
        if (c.counter_50) {
            EXPECT_EQ(*u.find_counter(50), c.blood_thirst);
        }
        ASSERT_TRUE(u.plan);
        EXPECT_EQ(u.plan->lists[2], std::vector<int32_t>{5});
        EXPECT_TRUE(in_world(army)); // no troops: it stays
    }
}

// A resident of an arming caste whose mind drew 7 and who holds no weapon
// takes the first loose melee weapon on the site's ground.
TEST_F(SiteInhabitants, ArmingResidentsPickUpAGroundWeapon) {
    creature_rawst &race = test_add_creature(world.raws.creatures, "PERSON");
    flagarray_set(race.caste[0]->flags, caste_flag_equips);
    test_add_creature(world.raws.creatures, "BEAST");
    site_inhabitants_standin_hooks.mind_caste_draw = [](const unitst &, int16_t value) { return value == 7; };
    itemdef_weaponst training, bow, sword;
    training.flags = itemdef_weapon_flag_training;
    bow.skill_ranged = 40;
    auto weapon = [&](itemdef_weaponst *def, int16_t x, uint32_t flags) {
        auto *w = item_alloc<item_weaponst>();
        w->itemdef = def;
        w->x = x;
        w->y = 1;
        w->z = 0;
        w->flags = flags;
        world.item_lists[item_list_in_play].push_back(w);
        return w;
    };
    weapon(&training, 1, 0x1);
    weapon(&bow, 2, 0x1);
    weapon(&sword, 3, 0x1 | 0x200);
    weapon(&sword, 4, 0x1 | 0x10);
    weapon(&sword, 5, 0);       // not on the ground
    weapon(&sword, 50, 0x1);    // outside the site
    item_weaponst *loose = weapon(&sword, 6, 0x1);

    struct wanted {
        const char *what;
        int32_t race;
        bool draws;
        bool wields;
        int16_t grasp;
        bool takes;
    };
    const wanted cases[] = {
        {"arming", 0, true, false, 2, true},
        {"caste without EQUIPS", 1, true, false, 2, false},
        {"mind without the draw", 0, false, false, 2, false},
        {"wields one already", 0, true, true, 2, false},
        {"no usable grasp", 0, true, false, 0, false},
    };
    for (const wanted &c : cases) {
        SCOPED_TRACE(c.what);
        loose->flags = 0x1;
        site.nemesis_ids.clear();
        nemesisst &n = resident(static_cast<int32_t>(world.historical_figures.size()) + 10);
        unitst &u = *n.unit;
        u.race = c.race;
        u.caste = 0;
        u.limb_counts[3] = c.grasp;
        if (c.wields)
            u.add_inventory_item(*item_alloc<item_weaponst>(), 1);
        if (!c.draws)
            site_inhabitants_standin_hooks.mind_caste_draw = nullptr;
        world.place_site_inhabitants(&site, *depth);
        site_inhabitants_standin_hooks.mind_caste_draw = [](const unitst &, int16_t value) { return value == 7; };
        const bool took = std::any_of(u.inventory.begin(), u.inventory.end(),
                                      [&](const auto &e) { return e->item == loose && e->mode == 1; });
        EXPECT_EQ(took, c.takes);
        EXPECT_EQ((loose->flags & 0x1) == 0, c.takes);
        if (took)
            std::erase_if(u.inventory, [&](const auto &e) { return e->item == loose; });
    }
    for (const auto &item : world.items) // the definitions go before the items
        if (auto *w = dynamic_cast<item_weaponst *>(item.get()))
            w->itemdef = nullptr;
}

TEST_F(SiteInhabitants, SurfaceLevelIsTheLowestLitOpenPassableSquare) {
    map.reset();
    map = std::make_unique<test_map>(test_map::levels_t{std::vector<std::string>(16, std::string(16, '.')),
                                                         std::vector<std::string>(16, std::string(16, '.')),
                                                         std::vector<std::string>(16, "#...............")});
    for (int16_t z = 1; z < 3; ++z)
        for (int16_t x = 0; x < 16; ++x)
            for (int16_t y = 0; y < 16; ++y)
                map->designation(x, y, z) |= 0x4000 | 0x10000;
    map->designation(3, 3, 1) &= ~0x4000u; // not lit: the level above
    map->designation(4, 4, 1) &= ~0x10000u;
    EXPECT_EQ(world.find_surface_level(5, 5, 0, 0), 1);
    EXPECT_EQ(world.find_surface_level(3, 3, 0, 0), 2);
    EXPECT_EQ(world.find_surface_level(4, 4, 0, 0), 2);
    map->designation(0, 6, 1) &= ~0x4000u;
    EXPECT_EQ(world.find_surface_level(0, 6, 0, 0), -30000); // a wall above
    EXPECT_EQ(world.find_surface_level(-1, 0, 0, 0), -30000);
    EXPECT_EQ(world.find_surface_level(16, 0, 0, 0), -30000);
}

} // namespace
