#include <gtest/gtest.h>

#include <memory>

#include "colony/colony_state.h"
#include "core/save_helpers.h"
#include "jobs/job.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "support/fresh_world.h"
#include "units/unit.h"
#include "units/unit_food.h"
#include "units/unit_movement.h"

namespace {

// Creature 0 can learn; creature 1 cannot. Neither finds any food: the world has none.
class UnitFood : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        for (bool learns : {true, false}) {
            auto creature = std::make_unique<creature_rawst>();
            auto caste = std::make_unique<caste_rawst>();
            if (learns)
                flagarray_set(caste->flags, caste_flag_can_learn);
            creature->caste.push_back(std::move(caste));
            world.raws.creatures.all.push_back(std::move(creature));
        }
        unit_cancel_job_standin_hook = nullptr;
    }
    void TearDown() override {
        unit_best_position_precedence_hook = nullptr;
        world.raws.clear();
        FreshWorld::TearDown();
    }
    unitst *add_unit(int32_t id, int32_t race) {
        auto unit = std::make_unique<unitst>(true);
        unit->id = id;
        unit->race = race;
        unit->caste = 0;
        unitst *raw = unit.get();
        world.units.insert(std::move(unit));
        world.active_units.push_back(raw);
        return raw;
    }
};

} // namespace

TEST_F(UnitFood, OnlySomeJobsLetHungerThrough) {
    unitst *unit = add_unit(1, 0);
    jobst hunting;
    hunting.job_type = 24;
    jobst other;
    other.job_type = 30;
    struct casest {
        jobst *job;
        int32_t hunger;
        bool looks; // a look that finds nothing leaves the excuse counter
    };
    const casest cases[] = {{&hunting, 1000, true}, {&other, 64999, false}, {&other, 65000, true}, {nullptr, 0, true}};
    for (const casest &c : cases) {
        unit->counters.clear();
        unit->job = c.job;
        unit->hunger = c.hunger;
        unit_goal_candidate goal;
        bool decided = false;
        unit_consider_getting_food(*unit, goal, decided, false, 10);
        EXPECT_EQ(unit->find_counter(5) != nullptr, c.looks) << c.hunger;
    }
}

TEST_F(UnitFood, AStarvingThinkerHuntsVerminAndAnAnimalIsExcused) {
    unitst *thinker = add_unit(1, 0);
    unitst *animal = add_unit(2, 1);
    for (unitst *u : {thinker, animal}) {
        u->hunger = 75000;
        unit_goal_candidate goal;
        goal.priority = 5;
        bool decided = false;
        unit_consider_getting_food(*u, goal, decided, false, 10);
        if (u == thinker) {
            EXPECT_TRUE(decided);
            EXPECT_EQ(goal.kind, unit_goal_hunt_vermin);
            EXPECT_EQ(goal.priority, 10);
            EXPECT_EQ(u->find_counter(5), nullptr);
        } else {
            EXPECT_FALSE(decided);
            EXPECT_EQ(goal.kind, -1);
            ASSERT_NE(u->find_counter(5), nullptr);
            EXPECT_EQ(*u->find_counter(5), 200);
        }
    }
    // A lower priority keeps the current goal but still decides.
    unit_goal_candidate high;
    high.kind = 7;
    high.priority = 50;
    bool decided = false;
    unit_consider_getting_food(*thinker, high, decided, false, 10);
    EXPECT_TRUE(decided);
    EXPECT_EQ(high.kind, 7);
}

TEST_F(UnitFood, PetLimitsGrowWithPositionAndAFifthPetIsRefused) {
    EXPECT_EQ(unit_pet_limit(30001), 4);
    EXPECT_EQ(unit_pet_limit(1), 4 + 13);
    EXPECT_EQ(unit_pet_limit(29000), 4 + 0);

    unitst *owner = add_unit(1, 0);
    for (int32_t id = 10; id < 14; ++id)
        add_unit(id, 1)->relation_ids[0] = owner->id;
    EXPECT_EQ(unit_pet_count(*owner), 4);
    // A candidate the owner would adopt: a citizen of a pet caste it likes, marked adoptable.
    flagarray_set(world.raws.creatures.all[1]->caste[0]->flags, caste_flag_pet);
    colony_state.civ_id = 3;
    owner->current_mind = nullptr;
    auto mind = std::make_unique<unit_mindst>(true);
    auto likes = std::make_unique<unit_preferencest>();
    likes->type = 1;
    likes->item_type = 1;
    mind->preferences.push_back(std::move(likes));
    owner->current_mind = mind.get();
    owner->minds.push_back(std::move(mind));
    unitst *stray = add_unit(20, 1);
    stray->civ_id = 3;
    stray->flags3 |= 0x8000000;
    unit_try_adopt_pet(*owner);
    EXPECT_EQ(stray->relation_ids[0], -1); // four pets already
    world.active_units[1]->relation_ids[0] = -1;
    unit_try_adopt_pet(*owner);
    EXPECT_EQ(stray->relation_ids[0], owner->id);
    EXPECT_EQ(unit_pet_count(*owner), 4);
    colony_state.civ_id = -1;
}

TEST_F(UnitFood, PetCareTakesThirstBeforeHunger) {
    unitst *owner = add_unit(1, 0);
    unitst *pet = add_unit(2, 1);
    pet->relation_ids[0] = owner->id;
    pet->thirst = 50000;
    pet->hunger = 80000;
    unit_goal_candidate goal;
    unit_consider_pet_care(*owner, goal);
    EXPECT_EQ(goal.kind, unit_goal_pet_thirsty);
    EXPECT_EQ(goal.target_unit_id, 2);
    EXPECT_EQ(goal.priority, 75);
    pet->thirst = 0;
    unit_consider_pet_care(*owner, goal); // priority 75 already: nothing changes
    EXPECT_EQ(goal.kind, unit_goal_pet_thirsty);
    goal = {};
    unit_consider_pet_care(*owner, goal);
    EXPECT_EQ(goal.kind, unit_goal_pet_hungry);
}
