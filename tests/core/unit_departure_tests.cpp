// Units leaving the local map: heirs, coffins, kidnappers, thieves and the
// jobs that outlive their animal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building_furniture.h"
#include "buildings/building_handler.h"
#include "colony/colony_state.h"
#include "core/announcement_type.h"
#include "core/announcements.h"
#include "core/death_services_standin.h"
#include "core/unit_death.h"
#include "core/unit_departure.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_events_diplomacy.h"
#include "items/item.h"
#include "items/item_factory.h"
#include "items/items_fwd.h"
#include "jobs/job.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "units/unit.h"
#include "world/general_ref.h"

namespace {

constexpr int32_t departure_test_owner_ref = 16;

class UnitDepartureTest : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_mode_ = game_mode;
        saved_enabled_ = announcements_enabled;
        saved_flags_ = announcement_flags;
        game_mode = 0;
        announcements_enabled = 1;
        for (int16_t type : {snatched, steals})
            announcement_flags[static_cast<size_t>(type)] = announcement_flag_colony;
        colony_state = colony_statest{};
        colony_state.civ_id = 7;
        death_services_hooks = death_services_hooksst{};
        death_services_hooks.get_profession_name = [](const unitst &, std::string &out) { out = "Peasant"; };
        world.raws.creatures.all.clear();
        flagarray_set(test_add_creature(world.raws.creatures, "PERSON").caste[0]->flags, caste_flag_can_learn);
        flagarray_set(test_add_creature(world.raws.creatures, "MAGPIE").caste[0]->flags, caste_flag_curious_beast);
    }
    void TearDown() override {
        world.raws.creatures.all.clear();
        death_services_hooks = death_services_hooksst{};
        colony_state = colony_statest{};
        announcement_flags = saved_flags_;
        announcements_enabled = saved_enabled_;
        game_mode = saved_mode_;
        FreshWorld::TearDown();
    }

    unitst &add_unit(int32_t race = 0, int32_t civ = -1) {
        unitst *u = unit_new();
        u->race = race;
        u->caste = 0;
        u->pos_x = 1;
        u->pos_y = 1;
        u->pos_z = 0;
        u->civ_id = civ;
        world.active_units.push_back(u);
        return *u;
    }

    itemst &owned_item(unitst &owner) {
        itemst *item = item_new_by_type(item_type_bed, -1, 0, 0, -1, false);
        item->add_general_ref(departure_test_owner_ref, owner.id);
        item->flags |= item_flag_owned;
        owner.owned_items.push_back(item->id);
        return *item;
    }

    itemst &carried_item(unitst &unit, int16_t maker_race) {
        itemst *item = item_new_by_type(item_type_bed, -1, 0, 0, -1, false);
        item->set_maker_race(maker_race);
        item->flags |= item_flag_in_inventory;
        auto entry = std::make_unique<inventory_entryst>();
        entry->item = item;
        entry->mode = 0;
        unit.inventory.push_back(std::move(entry));
        return *item;
    }

    entityst &add_civ(int32_t id, std::initializer_list<int32_t> flags) {
        auto civ = std::make_unique<entityst>();
        civ->id = id;
        flagarray_allocate(civ->raw_flags, 8);
        for (int32_t f : flags)
            flagarray_set(civ->raw_flags, f);
        entityst *raw = civ.get();
        world.entities.insert(std::move(civ));
        return *raw;
    }

    template <class T> T &add_building(unitst &owner) {
        auto b = std::make_unique<T>(true);
        b->id = next_building_id_++;
        T *raw = world.buildings->add_building(std::move(b));
        raw->owner = &owner;
        raw->owner_id = owner.id;
        owner.owned_buildings.push_back(raw);
        return *raw;
    }

    std::vector<std::string> report_texts(int16_t type) const {
        std::vector<std::string> out;
        for (const auto &r : world.announcements.reports)
            if (r->type == type)
                out.push_back(r->text);
        return out;
    }

    int32_t postings(int16_t type) const {
        int32_t n = 0;
        for (const auto &r : world.announcements.reports)
            if (r->type == type && (r->flags & report_flag_continuation) == 0)
                n += 1 + r->repeat_count;
        return n;
    }

    jobst &add_job(int16_t type, int32_t ref_kind, int32_t unit_id) {
        auto job = job_new();
        job->job_type = type;
        auto ref = general_ref_create_by_type(ref_kind);
        ref->set_id(unit_id);
        job->general_refs.push_back(std::move(ref));
        jobst *raw = job.release();
        job_list_add(world.job_list, *raw);
        return *raw;
    }

    std::vector<int16_t> listed_job_types() const {
        std::vector<int16_t> out;
        for (job_list_linkst *n = world.job_list.next; n; n = n->next)
            if (n->item)
                out.push_back(n->item->job_type);
        return out;
    }

    static constexpr int16_t snatched = static_cast<int16_t>(announcement_type::CITIZEN_SNATCHED);
    static constexpr int16_t steals = static_cast<int16_t>(announcement_type::CREATURE_STEALS_OBJECT);
    int32_t saved_mode_ = 0;
    uint8_t saved_enabled_ = 0;
    std::array<int32_t, announcement_type_count> saved_flags_{};
    int32_t next_building_id_ = 1;
};

TEST_F(UnitDepartureTest, HeirIsSpouseElseYoungestChildElseYoungestSibling) {
    enum class who { spouse, child, sibling, nobody };
    struct casest {
        const char *name;
        bool spouse, spouse_inactive, children, siblings;
        who heir;
    };
    const casest cases[] = {
        {"spouse", true, false, true, true, who::spouse},
        {"inactive spouse", true, true, true, true, who::child},
        {"no spouse", false, false, true, true, who::child},
        {"siblings only", false, false, false, true, who::sibling},
        {"nobody", false, false, false, false, who::nobody},
    };
    for (const casest &c : cases) {
        world.clear();
        unitst &dead = add_unit();
        dead.relation_ids[2] = 900; // mother
        itemst &item = owned_item(dead);
        unitst *expected = nullptr;
        if (c.spouse) {
            unitst &spouse = add_unit();
            dead.relation_ids[1] = spouse.id;
            if (c.spouse_inactive)
                spouse.flags1 |= unit_flag1_dead;
            else
                expected = &spouse;
        }
        if (c.children) {
            unitst &older = add_unit();
            older.relation_ids[3] = dead.id;
            older.birth_year = 100;
            unitst &younger = add_unit();
            younger.relation_ids[2] = dead.id;
            younger.birth_year = 101;
            unitst &same = add_unit(); // an equal moment keeps the first found
            same.relation_ids[2] = dead.id;
            same.birth_year = 101;
            if (!expected)
                expected = &younger;
        }
        if (c.siblings) {
            unitst &sib_old = add_unit();
            sib_old.relation_ids[2] = 900;
            sib_old.birth_year = 90;
            unitst &sib_young = add_unit();
            sib_young.relation_ids[2] = 900;
            sib_young.birth_year = 95;
            sib_young.birth_time = 10;
            if (!expected)
                expected = &sib_young;
        }
        EXPECT_EQ(unit_pick_heir(dead), expected) << c.name;
        unit_remove_from_local_map(dead, false);
        EXPECT_TRUE(dead.owned_items.empty()) << c.name;
        EXPECT_FALSE(item.has_general_ref_to(departure_test_owner_ref, dead.id)) << c.name;
        if (expected) {
            EXPECT_TRUE(item.has_general_ref_to(departure_test_owner_ref, expected->id)) << c.name;
            EXPECT_TRUE(item.flags & item_flag_owned) << c.name;
            EXPECT_EQ(expected->owned_items, std::vector<int32_t>{item.id}) << c.name;
        } else {
            EXPECT_FALSE(item.flags & item_flag_owned) << c.name;
        }
    }
}

TEST_F(UnitDepartureTest, CoffinOwnerKeepsItsOwnershipRecords) {
    unitst &dead = add_unit();
    itemst &item = owned_item(dead);
    auto &coffin = add_building<building_coffinst>(dead);
    unit_remove_from_local_map(dead, false);
    EXPECT_TRUE(item.has_general_ref_to(departure_test_owner_ref, dead.id));
    EXPECT_TRUE(item.flags & item_flag_owned);
    EXPECT_EQ(dead.owned_items, std::vector<int32_t>{item.id});
    EXPECT_EQ(coffin.owner, &dead);
}

TEST_F(UnitDepartureTest, BuildingOwnershipRules) {
    building_coffinst coffin(true);
    EXPECT_TRUE(building_keeps_owner_after_death(coffin));
    EXPECT_FALSE(building_passes_to_spouse(coffin));
    building_bedst bed(true);
    EXPECT_FALSE(building_keeps_owner_after_death(bed));
    EXPECT_TRUE(building_passes_to_spouse(bed));
    building_cabinetst cabinet(true);
    EXPECT_FALSE(building_passes_to_spouse(cabinet));
}

TEST_F(UnitDepartureTest, KidnapperOfABabysnatcherCivReportsEachCaptive) {
    add_civ(20, {7});
    unitst &kidnapper = add_unit(0, 20);
    unitst &a = add_unit(0, 7);
    unitst &b = add_unit(0, 7);
    auto figure = std::make_unique<historical_figurest>();
    historical_figurest *fig = figure.get();
    fig->profession = 55;
    world.historical_figures.insert(std::move(figure));
    a.hist_figure_id = fig->id;
    death_services_hooks.collect_captives = [&](unitst &taker, std::vector<unitst *> &out) {
        if (&taker == &kidnapper)
            out = {&a, &b};
    };

    // Dying takes nobody along and reports nothing.
    unit_remove_from_local_map(kidnapper, false);
    EXPECT_TRUE(report_texts(snatched).empty());
    EXPECT_FALSE(a.flags2 & unit_flag2_leaving);

    unit_remove_from_local_map(kidnapper, true);
    // The poster folds a repeated line into its repeat count: two postings.
    EXPECT_EQ(report_texts(snatched), std::vector<std::string>{"A kidnapper has made off with Peasant!"});
    EXPECT_EQ(postings(snatched), 2);
    for (unitst *c : {&a, &b}) {
        EXPECT_TRUE(c->flags2 & unit_flag2_leaving);
        EXPECT_FALSE(c->flags2 & unit_flag2_purge_delete);
    }
    EXPECT_EQ(fig->profession, profession_standard);
    ASSERT_EQ(world.history_events.size(), 1u); // only the captive with a figure
    auto *event = dynamic_cast<history_event_hist_figure_abductedst *>(world.history_events[0].get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->target_hfid, fig->id);
    EXPECT_EQ(colony_state.known_event_ids, std::vector<int32_t>{event->id});
}

TEST_F(UnitDepartureTest, CaptivesOfThievesAndEatersAreDeleted) {
    add_civ(21, {8});
    unitst &thief = add_unit(0, 21);
    unitst &captive = add_unit(0, 7);
    unitst &pet_owner = add_unit(0, 7);
    captive.relation_ids[0] = pet_owner.id;
    std::vector<std::pair<int32_t, int32_t>> emotions;
    death_services_hooks.add_emotion = [&](unitst &u, int32_t e, int32_t s) {
        emotions.push_back({u.id, e});
        EXPECT_EQ(s, 100);
    };
    death_services_hooks.collect_captives = [&](unitst &, std::vector<unitst *> &out) { out = {&captive}; };
    unit_remove_from_local_map(thief, true);
    EXPECT_TRUE(captive.flags2 & unit_flag2_leaving);
    EXPECT_TRUE(captive.flags2 & unit_flag2_purge_delete);
    EXPECT_TRUE(report_texts(snatched).empty());
    EXPECT_EQ(emotions, (std::vector<std::pair<int32_t, int32_t>>{{pet_owner.id, emotion_pet_taken}}));
}

TEST_F(UnitDepartureTest, ThiefLeavesItemsOfItsOwnRace) {
    entityst &civ = add_civ(22, {8, 45});
    unitst &thief = add_unit(0, 22);
    itemst &own = carried_item(thief, 0);
    itemst &foreign = carried_item(thief, 1);
    unit_remove_from_local_map(thief, true);
    ASSERT_EQ(thief.inventory.size(), 1u);
    EXPECT_EQ(thief.inventory[0]->item, &own);
    EXPECT_FALSE(own.flags & item_flag_removed);
    EXPECT_TRUE(foreign.flags & item_flag_removed);
    const auto texts = report_texts(steals);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("A thief has stolen ", 0), 0u);
    EXPECT_EQ(civ.stolen_item_count, 1);
}

TEST_F(UnitDepartureTest, DyingThiefReportsNothing) {
    add_civ(22, {8});
    unitst &thief = add_unit(0, 22);
    carried_item(thief, 1);
    unitst &magpie = add_unit(1, -1);
    carried_item(magpie, 0);
    unit_die(thief, 0, 7, 0);
    unit_die(magpie, 0, 7, 0);
    EXPECT_TRUE(report_texts(steals).empty());
    EXPECT_TRUE(world.history_events.empty());
}

TEST_F(UnitDepartureTest, CreatureThiefReportsAndDestroysWhatItTakes) {
    unitst &magpie = add_unit(1, -1);
    itemst &item = carried_item(magpie, 0);
    unit_remove_from_local_map(magpie, true);
    EXPECT_TRUE(magpie.inventory.empty());
    EXPECT_TRUE(item.flags & item_flag_removed);
    const auto texts = report_texts(steals);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(" has stolen "), std::string::npos);
}

TEST_F(UnitDepartureTest, MilkingAndShearingJobsSurviveTheirAnimal) {
    unitst &animal = add_unit(1);
    unitst &other = add_unit(1);
    jobst &milk = add_job(109, 14, animal.id);
    jobst &shear = add_job(214, 27, animal.id);
    add_job(185, 26, animal.id);   // slaughter
    add_job(166, 24, animal.id);   // health care
    add_job(185, 26, other.id);    // another animal's
    add_job(26, 14, animal.id);    // a reference kind the job type does not lose
    unitst &worker = add_unit(0);
    worker.job = &milk;
    unit_remove_from_local_map(animal, false);
    auto types = listed_job_types();
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<int16_t>{26, 109, 185, 214}));
    EXPECT_TRUE(milk.general_refs.empty());
    EXPECT_TRUE(shear.general_refs.empty());
    EXPECT_EQ(worker.job, &milk);
}

TEST_F(UnitDepartureTest, CommonPartCutsPointersAndLists) {
    unitst &u = add_unit();
    unitst &follower = add_unit();
    unitst &attacker = add_unit();
    follower.linked_unit = &u;
    attacker.combat_target = &u;
    u.linked_unit = &follower;
    u.combat_target = &attacker;
    colony_state.unit_ids = {u.id, follower.id};
    world.unit_lists[0] = {&u, &follower};
    u.trade_bringer_item_ids.push_back(owned_item(u).id);
    unit_remove_from_local_map(u, false);
    EXPECT_EQ(u.linked_unit, nullptr);
    EXPECT_EQ(u.combat_target, nullptr);
    EXPECT_EQ(attacker.combat_target, nullptr);
    EXPECT_EQ(follower.linked_unit, &u); // only leaving for good cuts the first pointer
    EXPECT_EQ(colony_state.unit_ids, std::vector<int32_t>{follower.id});
    EXPECT_EQ(world.unit_lists[0], std::vector<unitst *>{&follower});
    EXPECT_TRUE(u.trade_bringer_item_ids.empty());

    unit_remove_from_local_map(u, true);
    EXPECT_EQ(follower.linked_unit, nullptr);
    EXPECT_EQ(follower.follow_kind, 3);
}

TEST_F(UnitDepartureTest, BadIdsAreSkipped) {
    unitst &u = add_unit();
    u.relation_ids = {12345, 12346, 12347, 12348, -1, 999, -1, -1, -1, -1};
    u.owned_items = {4242, -1};
    u.trade_bringer_item_ids = {777};
    u.slayer_id = 31337;
    u.hist_figure_id = 5555;
    u.entity_population_id = 4444;
    u.civ_id = 9999;
    for (int i = 0; i < 2; ++i) {
        u.grips.push_back(std::make_unique<unit_gripst>());
        u.grips.back()->other_unit_id = 8888; // nobody
    }
    EXPECT_NE(unit_die(u, 0, 20, 0), nullptr);
    EXPECT_TRUE(u.owned_items.empty());
    EXPECT_TRUE(u.grips.empty());
    unit_remove_from_local_map(u, true);
}

} // namespace
