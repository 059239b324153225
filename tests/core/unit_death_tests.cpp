// Unit death: the killed-once rule, flight, corpses and their placement, the
// hunter's claim, crimes, announcements, the list of the dead and ghost kinds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "colony/colony_state.h"
#include "core/death_services_standin.h"
#include "core/unit_death.h"
#include "core/unit_item_queries.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_event_records_standin.h"
#include "history/incident.h"
#include "items/item.h"
#include "items/item_body_pieces.h"
#include "items/item_factory.h"
#include "items/items_fwd.h"
#include "jobs/job.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "world/crime.h"

namespace {

constexpr int32_t death_test_itemcorpse_flag = 82;

class UnitDeathTest : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_mode_ = game_mode;
        game_mode = 0;
        colony_state = colony_statest{};
        colony_state.civ_id = 7;
        death_services_hooks = death_services_hooksst{};
        map_flows_clear();
        world.raws.creatures.all.clear();
        caste_rawst &person = *test_add_creature(world.raws.creatures, "PERSON").caste[0];
        flagarray_set(person.flags, caste_flag_can_learn);
        test_add_creature(world.raws.creatures, "BEAST");
        map_ = std::make_unique<test_map>(test_map::levels_t{{"..........", "....#.....", ".........."}});
    }
    void TearDown() override {
        map_.reset();
        map_flows_clear();
        world.raws.creatures.all.clear();
        death_services_hooks = death_services_hooksst{};
        colony_state = colony_statest{};
        game_mode = saved_mode_;
        FreshWorld::TearDown();
    }

    // An active unit at (x, y, 0); race 0 is a person, race 1 a beast.
    unitst &add_unit(int32_t race, int16_t x, int16_t y, int32_t civ = -1) {
        unitst *u = unit_new();
        u->race = race;
        u->caste = 0;
        u->pos_x = x;
        u->pos_y = y;
        u->pos_z = 0;
        u->civ_id = civ;
        world.active_units.push_back(u);
        return *u;
    }

    size_t item_count() const { return world.items.size(); }

    std::unique_ptr<test_map> map_;
    int32_t saved_mode_ = 0;
};

TEST_F(UnitDeathTest, SecondDeathReturnsNoneAndChangesNothing) {
    unitst &u = add_unit(1, 2, 2);
    itemst *corpse = unit_die(u, 0, 7, 0);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->get_type(), item_type_corpse);
    EXPECT_TRUE(u.flags2 & unit_flag2_killed);
    EXPECT_TRUE(u.flags1 & unit_flag1_dead);
    const size_t items = item_count(), incidents = world.incidents.size();
    const int16_t cause = u.cause_of_death;
    EXPECT_EQ(unit_die(u, 0, 10, 0), nullptr);
    EXPECT_EQ(item_count(), items);
    EXPECT_EQ(world.incidents.size(), incidents);
    EXPECT_EQ(u.cause_of_death, cause);
}

TEST_F(UnitDeathTest, FlyingUnitRecordsItsCauseUntilItLands) {
    unitst &u = add_unit(1, 2, 2);
    u.flags1 |= unit_flag1_in_flight;
    EXPECT_EQ(unit_die(u, 0, 21, 0), nullptr);
    EXPECT_EQ(u.cause_of_death, 21);
    EXPECT_FALSE(u.flags2 & unit_flag2_killed);
    // A second cause in flight keeps the first.
    EXPECT_EQ(unit_die(u, 0, 7, 0), nullptr);
    EXPECT_EQ(u.cause_of_death, 21);
    // Landing: the flight code calls again with the recorded cause.
    u.flags1 &= ~unit_flag1_in_flight;
    EXPECT_NE(unit_die(u, 0, u.cause_of_death, 0), nullptr);
    EXPECT_TRUE(u.flags2 & unit_flag2_killed);
    EXPECT_EQ(u.cause_of_death, 21);
}

TEST_F(UnitDeathTest, RemovalCauseInFlightDiesWithTheRecordedCause) {
    unitst &u = add_unit(1, 2, 2);
    u.flags1 |= unit_flag1_in_flight;
    u.cause_of_death = 13;
    int32_t projectile_deletions = 0;
    death_services_hooks.delete_unit_projectiles = [&](unitst &) { ++projectile_deletions; };
    unit_die(u, 0, death_cause_removed_a, 0);
    EXPECT_TRUE(u.flags2 & unit_flag2_killed);
    EXPECT_FALSE(u.flags1 & unit_flag1_in_flight);
    EXPECT_EQ(u.cause_of_death, 13);
    EXPECT_EQ(projectile_deletions, 1);
}

TEST_F(UnitDeathTest, VanishedLeavesNoCorpseAndSmoke) {
    unitst &u = add_unit(1, 3, 2);
    const size_t items = item_count();
    EXPECT_EQ(unit_die(u, 0, death_cause_vanished, 0), nullptr);
    EXPECT_EQ(item_count(), items);
    ASSERT_EQ(map_flows.size(), 1u);
    EXPECT_EQ(map_flows[0]->type, 5);
    EXPECT_EQ(map_flows[0]->density, 100);
    EXPECT_EQ(map_flows[0]->x, 3);
    EXPECT_EQ(map_flows[0]->y, 2);
}

TEST_F(UnitDeathTest, MissingPartsDecideTheBody) {
    struct casest {
        std::vector<uint32_t> parts;
        int16_t corpse_type; // -1 none
    };
    const casest cases[] = {
        {{}, item_type_corpse},
        {{0, 0, 0}, item_type_corpse},
        {{2, 0, 2}, item_type_corpsepiece},
        {{2, 2, 2}, -1},
        {{0, 2, 2}, item_type_corpse}, // the root is there
    };
    for (const casest &c : cases) {
        unitst &u = add_unit(1, 2, 2);
        u.body_part_status = c.parts;
        u.layer_status = {0, 0};
        itemst *corpse = unit_die(u, 0, 7, 0);
        if (c.corpse_type == -1) {
            EXPECT_EQ(corpse, nullptr);
            continue;
        }
        ASSERT_NE(corpse, nullptr);
        EXPECT_EQ(corpse->get_type(), c.corpse_type);
        EXPECT_EQ(u.corpse_part_ids, std::vector<int32_t>{corpse->id});
        for (uint32_t s : u.body_part_status)
            EXPECT_TRUE(s & 0x2);
        for (int32_t s : u.layer_status)
            EXPECT_TRUE(s & 0x1);
        auto *body = dynamic_cast<item_body_componentst *>(corpse);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->unit_id, u.id);
    }
}

TEST_F(UnitDeathTest, ItemCorpseCasteLeavesItsItem) {
    caste_rawst &caste = *world.raws.creatures.all[1]->caste[0];
    flagarray_set(caste.flags, death_test_itemcorpse_flag);
    caste.misc[9] = item_type_bed;
    caste.misc[10] = -1;
    caste.misc[11] = 0;
    caste.misc[12] = 3;
    caste.misc[13] = 4;
    unitst &u = add_unit(1, 2, 2);
    u.body_part_status = {0, 0};
    itemst *corpse = unit_die(u, 0, 7, 0);
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->get_type(), item_type_bed);
    EXPECT_EQ(corpse->get_material_type(), 0);
    EXPECT_EQ(corpse->get_material_index(), 3);
    EXPECT_EQ(corpse->get_quality(), 4);
    EXPECT_EQ(u.body_part_status, (std::vector<uint32_t>{0, 0})); // no part marked missing
    EXPECT_EQ(u.corpse_part_ids, std::vector<int32_t>{corpse->id});
}

TEST_F(UnitDeathTest, PersonsCorpseIsMarkedAndTheLinkedFiguresUnitKeepsIt) {
    auto figure = std::make_unique<historical_figurest>();
    const int32_t figure_id = figure->id;
    world.historical_figures.insert(std::move(figure));
    unitst &keeper = add_unit(1, 5, 0);
    keeper.hist_figure_id = figure_id;
    unitst &u = add_unit(0, 2, 2);
    u.linked_figure_id = figure_id;
    itemst *corpse = unit_die(u, 0, 7, 0);
    ASSERT_NE(corpse, nullptr);
    EXPECT_TRUE(corpse->flags & item_flag_person_corpse);
    EXPECT_TRUE(u.corpse_part_ids.empty());
    EXPECT_EQ(keeper.corpse_part_ids, std::vector<int32_t>{corpse->id});
}

TEST_F(UnitDeathTest, DeathInsideSolidTileLeavesEncasedCorpse) {
    unitst &open = add_unit(1, 2, 2);
    unitst &walled = add_unit(1, 4, 1);
    itemst *a = unit_die(open, 0, 7, 0);
    itemst *b = unit_die(walled, 0, 28, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->flags & item_flag_encased);
    EXPECT_TRUE(b->flags & item_flag_encased);
}

TEST_F(UnitDeathTest, DestroyBodyRemovesTheCorpseUnlessRefused) {
    unitst &u = add_unit(1, 2, 2);
    EXPECT_EQ(unit_die(u, 1, 16, 0), nullptr);
    EXPECT_TRUE(u.corpse_part_ids.size() == 1);
    EXPECT_EQ(world.items.find(u.corpse_part_ids[0]), nullptr);

    int32_t asked = 0;
    death_services_hooks.try_destroy = [&](itemst &) { return ++asked > 2; };
    unitst &v = add_unit(1, 2, 2);
    itemst *kept = unit_die(v, 1, 16, 0);
    EXPECT_NE(kept, nullptr); // asked twice, refused twice
    EXPECT_EQ(asked, 2);
}

TEST_F(UnitDeathTest, HuntedKillGoesToTheHunterAndIsNotForbidden) {
    colony_state.forbid_other_dead = true;
    death_services_hooks.is_huntable_kill = [](const unitst &) { return true; };
    unitst &hunter = add_unit(0, 0, 0, 7);
    auto hunt = job_new();
    hunt->job_type = job_type_hunt;
    jobst *hunt_job = hunt.release();
    job_list_add(world.job_list, *hunt_job);
    hunter.job = hunt_job;
    unitst &prey = add_unit(1, 2, 2);
    hunter.combat_target = &prey;
    prey.slayer_id = hunter.id;
    int32_t paid = 0;
    death_services_hooks.receive_job_pay = [&](unitst &) { ++paid; };

    itemst *corpse = unit_die(prey, 0, 3, 0);
    ASSERT_NE(corpse, nullptr);
    EXPECT_FALSE(corpse->flags & item_flag_forbidden);
    EXPECT_EQ(paid, 1);
    ASSERT_NE(hunter.job, nullptr);
    EXPECT_EQ(hunter.job->job_type, 33);
    ASSERT_EQ(hunter.job->items.size(), 1u);

    // Without a hunter the same order forbids the corpse.
    unitst &other = add_unit(1, 3, 2);
    itemst *left = unit_die(other, 0, 3, 0);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->flags & item_flag_forbidden);
    // Option bit 0 turns the orders off.
    unitst &third = add_unit(1, 3, 2);
    itemst *free = unit_die(third, 0, 3, unit_die_option_no_forbid);
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->flags & item_flag_forbidden);
}

TEST_F(UnitDeathTest, MurderOfACitizenIsACrimeOnlyWhereTheLawPunishesIt) {
    struct casest {
        int16_t response;
        bool crime;
    };
    const casest cases[] = {{12, true}, {14, true}, {0, false}, {10, false}};
    for (const casest &c : cases) {
        world.entities.clear();
        auto government = std::make_unique<entityst>();
        government->id = 40;
        government->ethics[0] = c.response;
        world.entities.insert(std::move(government));
        colony_state.site_government_id = 40;
        unitst &killer = add_unit(0, 0, 0, 7);
        unitst &victim = add_unit(0, 2, 2, 7);
        victim.slayer_id = killer.id;
        const size_t crimes = world.crimes.size();
        unit_die(victim, 0, death_cause_murdered, 0);
        incidentst *incident = world.incidents.find(victim.death_record_id);
        ASSERT_NE(incident, nullptr);
        EXPECT_EQ(incident->type, 0);
        EXPECT_EQ(incident->death_cause, death_cause_murdered);
        EXPECT_EQ(incident->entity_id, 40);
        EXPECT_EQ(incident->victim[0], victim.id);
        EXPECT_EQ(incident->slayer[0], killer.id);
        EXPECT_EQ(world.crimes.size(), crimes + (c.crime ? 1 : 0)) << c.response;
        if (c.crime) {
            crimest *crime = world.crimes.find(incident->crime_id);
            ASSERT_NE(crime, nullptr);
            EXPECT_EQ(crime->type, crime_type_murder);
            EXPECT_EQ(crime->criminal_id, killer.id);
            EXPECT_EQ(crime->victim_id, victim.id);
            EXPECT_EQ(crime->incident_id, incident->id);
        } else {
            EXPECT_EQ(incident->crime_id, -1);
        }
    }
}

TEST_F(UnitDeathTest, AnnouncementRules) {
    std::vector<int32_t> announced;
    death_services_hooks.describe_death_cause = [&](unitst &u, int32_t, int16_t) { announced.push_back(u.id); };
    game_mode = 1;
    unitst &adventure_citizen = add_unit(0, 2, 2, 7);
    unit_die(adventure_citizen, 0, 7, 0);
    game_mode = 0;
    unitst &citizen = add_unit(0, 2, 2, 7);
    unit_die(citizen, 0, 7, 0);
    unitst &beast = add_unit(1, 2, 2);
    unit_die(beast, 0, 7, 0);
    death_services_hooks.is_colony_reported = [](const unitst &) { return false; };
    unitst &unseen = add_unit(1, 2, 2);
    unit_die(unseen, 0, 7, 0);
    EXPECT_EQ(announced, (std::vector<int32_t>{adventure_citizen.id, beast.id}));
}

TEST_F(UnitDeathTest, WitnessesInSightAreShockedAndLearnOfTheIncident) {
    std::vector<int32_t> shocked;
    death_services_hooks.add_shock = [&](unitst &u, int32_t amount) {
        EXPECT_EQ(amount, 30);
        shocked.push_back(u.id);
    };
    unitst &near = add_unit(0, 0, 2);
    unitst &behind_wall = add_unit(0, 4, 0); // the wall at (4, 1) hides (4, 2)
    unitst &asleep = add_unit(0, 1, 2);
    asleep.unconscious = 5;
    unitst &blind = add_unit(0, 3, 2);
    death_services_hooks.is_blind = [&](const unitst &u) { return &u == &blind; };
    unitst &victim = add_unit(0, 4, 2);
    unit_die(victim, 0, 7, 0);
    EXPECT_EQ(shocked, std::vector<int32_t>{near.id});
    EXPECT_TRUE(blind.known_incidents.empty());
    ASSERT_EQ(near.known_incidents.size(), 1u);
    EXPECT_EQ(near.known_incidents[0]->incident_id, victim.death_record_id);
    EXPECT_TRUE(behind_wall.known_incidents.empty());
    incidentst *incident = world.incidents.find(victim.death_record_id);
    ASSERT_NE(incident, nullptr);
    EXPECT_EQ(incident->witnesses, std::vector<int32_t>{near.id});
}

TEST_F(UnitDeathTest, SlaughterAndGhostsMakeNoIncident) {
    unitst &animal = add_unit(1, 2, 2);
    unit_die(animal, 0, death_cause_slaughtered, 0);
    EXPECT_EQ(animal.death_record_id, -1);
    unitst &ghost = add_unit(0, 2, 2);
    ghost.flags3 |= unit_flag3_ghost;
    EXPECT_EQ(unit_die(ghost, 0, 7, 0), nullptr); // and no corpse
    EXPECT_EQ(ghost.death_record_id, -1);
    EXPECT_TRUE(world.incidents.empty());
}

TEST_F(UnitDeathTest, DeadCitizenIsListedOnceWithCounters) {
    unitst &u = add_unit(0, 2, 2, 7);
    u.hist_figure_id = 900; // no such figure: the list only keeps its id
    u.profession = 3;
    u.disposition = 4;
    unit_die(u, 0, 7, 0);
    ASSERT_EQ(colony_state.dead_citizens.size(), 1u);
    EXPECT_EQ(colony_state.dead_citizens[0]->unit_id, u.id);
    EXPECT_EQ(colony_state.dead_citizens[0]->hist_figure_id, 900);
    EXPECT_EQ(colony_state.dead_citizens[0]->ghost_kind, ghost_kind_murderous);
    EXPECT_EQ(colony_state.deaths_all_time, 1);
    EXPECT_EQ(colony_state.deaths_this_period, 1);
    ASSERT_GT(colony_state.profession_losses.size(), 3u);
    EXPECT_EQ(colony_state.profession_losses[3], 1);

    unitst &moody = add_unit(0, 2, 2, 7);
    moody.hist_figure_id = 901;
    moody.mood = 5;
    unit_die(moody, 0, 7, 0);
    ASSERT_EQ(colony_state.dead_citizens.size(), 2u);
    EXPECT_EQ(colony_state.dead_citizens[1]->ghost_kind, ghost_kind_moaning);
    EXPECT_EQ(colony_state.deaths_all_time, 1); // a mood of 5 is not counted

    unitst &foreigner = add_unit(0, 2, 2, 8);
    foreigner.hist_figure_id = 902;
    unit_die(foreigner, 0, 7, 0);
    EXPECT_EQ(colony_state.dead_citizens.size(), 2u);
}

TEST_F(UnitDeathTest, GhostKindRulesWithoutDraws) {
    struct casest {
        int16_t disposition;
        int16_t mood;
        bool mind;
        bool grudges;
        int16_t kind;
    };
    // A mind with every facet at 50 (level 4) draws nothing in rules 1-9.
    const casest cases[] = {
        {4, -1, true, false, ghost_kind_murderous},
        {3, -1, true, false, ghost_kind_sadistic},
        {-1, 7, true, false, ghost_kind_violent},
        {-1, 5, true, false, ghost_kind_moaning},
        {-1, 6, true, false, ghost_kind_howling},
        {2, -1, true, false, ghost_kind_angry},
        {0, -1, true, false, ghost_kind_energetic_poltergeist},
        {1, -1, true, false, ghost_kind_secretive_poltergeist},
        {-1, -1, true, false, ghost_kind_restless_haunt},
    };
    for (const casest &c : cases) {
        unitst &u = add_unit(0, 2, 2);
        unit_add_mind(u);
        u.current_mind->personality.facets.fill(50);
        u.disposition = c.disposition;
        u.mood = c.mood;
        EXPECT_EQ(unit_death_ghost_kind(u), c.kind) << c.disposition << " " << c.mood;
    }
    unitst &u = add_unit(0, 2, 2);
    unit_add_mind(u);
    u.current_mind->personality.facets.fill(50);
    u.current_mind->personality.facets[43] = 45;
    EXPECT_EQ(unit_death_ghost_kind(u), ghost_kind_restless_haunt); // no grudges
    u.grudges.push_back(1);
    EXPECT_EQ(unit_death_ghost_kind(u), ghost_kind_forlorn_haunt);
    u.current_mind->personality.facets[5] = 100;
    EXPECT_EQ(unit_death_ghost_kind(u), ghost_kind_violent); // facet 5 at level 0
}

TEST_F(UnitDeathTest, FacetLevels) {
    const std::pair<int32_t, int32_t> cases[] = {{100, 0}, {91, 1}, {90, 2}, {76, 2}, {75, 3}, {61, 3}, {60, 4},
                                                 {40, 4},  {39, 5}, {25, 5}, {24, 6}, {10, 6}, {9, 7},  {1, 7},
                                                 {0, 8},   {-5, 8}};
    for (const auto &[value, level] : cases)
        EXPECT_EQ(unit_death_facet_level(value), level) << value;
}

TEST_F(UnitDeathTest, CausesWithoutSlayerWipeTheSlayerRecord) {
    unitst &killer = add_unit(1, 0, 0);
    unitst &drowned = add_unit(1, 2, 2);
    drowned.slayer_id = killer.id;
    drowned.last_hit_item_id = 55;
    drowned.last_hit_item_kind = {1, 2, 3};
    unit_die(drowned, 0, 5, 0);
    EXPECT_EQ(drowned.slayer_id, -1);
    EXPECT_EQ(drowned.last_hit_item_id, -1);
    EXPECT_EQ(drowned.last_hit_item_kind[0], -1);
    unitst &shot = add_unit(1, 2, 2);
    shot.slayer_id = killer.id;
    unit_die(shot, 0, 3, 0);
    EXPECT_EQ(shot.slayer_id, killer.id);
    for (int16_t cause : {0, 1, 2, 5, 10, 15, 19, 22, 24, 30, 39, 42, 44, 46})
        EXPECT_TRUE(death_cause_has_no_slayer(cause)) << cause;
    for (int16_t cause : {3, 4, 6, 7, 9, 20, 21, 27, 31, 43, 45, 47, 49, 51})
        EXPECT_FALSE(death_cause_has_no_slayer(cause)) << cause;
}

TEST_F(UnitDeathTest, FigureDeathRecordsEventAndDate) {
    auto figure = std::make_unique<historical_figurest>();
    historical_figurest *raw = figure.get();
    world.historical_figures.insert(std::move(figure));
    unitst &killer = add_unit(1, 0, 0);
    unitst &u = add_unit(1, 2, 2);
    u.hist_figure_id = raw->id;
    u.slayer_id = killer.id;
    u.entity_population_id = 12345; // missing records are skipped
    u.unit_slot = 700;              // out of the table
    u.back_refs.push_back(&killer.opponent_id);
    killer.opponent_id = u.id;
    unit_die(u, 0, 7, 0);
    EXPECT_NE(raw->death_year, -1);
    EXPECT_EQ(killer.opponent_id, -1);
    EXPECT_EQ(u.unit_slot, -1);
    ASSERT_EQ(world.history_events.size(), 1u);
    auto *event = dynamic_cast<history_event_hist_figure_diedst *>(world.history_events[0].get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->victim_hf, raw->id);
    EXPECT_EQ(event->death_cause, 7);
    EXPECT_EQ(event->slayer_race, 1);
}

TEST_F(UnitDeathTest, InventoryLeavesAndIsForbiddenByOrder) {
    colony_state.forbid_own_dead_items = true;
    unitst &u = add_unit(0, 2, 2, 7);
    itemst *item = item_new_by_type(item_type_bed, -1, 0, 0, -1, false);
    ASSERT_NE(item, nullptr);
    auto entry = std::make_unique<inventory_entryst>();
    entry->item = item;
    u.inventory.push_back(std::move(entry));
    unit_die(u, 0, 7, 0);
    EXPECT_TRUE(u.inventory.empty());
    EXPECT_TRUE(item->flags & item_flag_forbidden);
    EXPECT_EQ(item->x, 2);
    EXPECT_EQ(item->y, 2);
}

} // namespace
