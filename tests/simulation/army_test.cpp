// Armies: their records and tearing them down.
#include "simulation/army.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "history/entity.h"
#include "simulation/army_controller.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

class Armies : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        next_id_table_reset();
    }
    void TearDown() override { world.clear(); }

    entityst &entity(int32_t id) {
        auto made = std::make_unique<entityst>(true);
        made->id = id;
        entityst *e = made.get();
        world.entities.insert(std::move(made));
        return *e;
    }
    army_controllerst &controller_for(int32_t entity_id) {
        auto made = army_controller_new();
        made->entity_id = entity_id;
        army_controllerst *c = made.get();
        world.army_controllers.insert(std::move(made));
        return *c;
    }
    armyst &army_in_world() {
        std::unique_ptr<armyst> made = army_new();
        armyst *a = made.get();
        world.armies.insert(std::move(made));
        return *a;
    }
};

TEST_F(Armies, ANewArmyHasClearFlagsAndNoTroops) {
    std::unique_ptr<armyst> a = army_new();
    EXPECT_EQ(a->flags.byte_count(), army_flag_bytes);
    for (int32_t bit = 0; bit < army_flag_bytes * 8; ++bit)
        EXPECT_FALSE(flagarray_is_set(a->flags, bit));
    EXPECT_TRUE(a->troops.empty());
    armyst loading(true);
    EXPECT_EQ(loading.id, -1);
    EXPECT_EQ(loading.flags.byte_count(), 0);

    army_troopst troop;
    EXPECT_EQ(troop.count, 0);
    EXPECT_TRUE(std::all_of(troop.creature.words.begin(), troop.creature.words.end(), [](int32_t w) { return w == -1; }));
    troop.creature.words[0] = 0x70005; // caste in the high half
    EXPECT_EQ(troop.creature.race(), 5);
}

// Destroying frees members and troops and takes the army out of its
// controller entity's list and the world's lists; the others stay.
TEST_F(Armies, DestroyTakesTheArmyOutOfEveryList) {
    entityst &owner = entity(3);
    army_controllerst &c = controller_for(owner.id);
    armyst &gone = army_in_world();
    armyst &kept = army_in_world();
    for (armyst *a : {&gone, &kept}) {
        a->controller = &c;
        a->controller_id = c.id;
        owner.armies.push_back(a);
        a->members.push_back(std::make_unique<army_memberst>());
        a->troops.push_back(std::make_unique<army_troopst>());
    }
    world.armies.save = {&gone, &kept};
    const int32_t id = gone.id;

    std::unique_ptr<armyst> record = gone.destroy();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record.get(), &gone);
    EXPECT_TRUE(record->members.empty());
    EXPECT_TRUE(record->troops.empty());
    EXPECT_EQ(world.armies.find(id), nullptr);
    ASSERT_EQ(world.armies.size(), 1u);
    EXPECT_EQ(world.armies[0].get(), &kept);
    EXPECT_EQ(world.armies.save, std::vector<armyst *>{&kept});
    EXPECT_EQ(owner.armies, std::vector<armyst *>{&kept});
    EXPECT_EQ(kept.members.size(), 1u);
    EXPECT_EQ(kept.troops.size(), 1u);
}

// The controller is found by id when the pointer is not set; a controller
// whose entity is gone, or none at all, only skips the entity's list.
TEST_F(Armies, DestroyFindsTheControllerByIdAndToleratesMissingRecords) {
    entityst &owner = entity(3);
    army_controllerst &c = controller_for(owner.id);
    armyst &by_id = army_in_world();
    by_id.controller_id = c.id;
    owner.armies.push_back(&by_id);
    EXPECT_NE(by_id.destroy(), nullptr);
    EXPECT_TRUE(owner.armies.empty());

    army_controllerst &orphan = controller_for(99);
    armyst &no_entity = army_in_world();
    no_entity.controller = &orphan;
    EXPECT_NE(no_entity.destroy(), nullptr);
    armyst &no_controller = army_in_world();
    no_controller.controller_id = 12345;
    EXPECT_NE(no_controller.destroy(), nullptr);
    EXPECT_TRUE(world.armies.empty());

    // An army the world does not hold is torn down and left to its owner.
    std::unique_ptr<armyst> loose = army_new();
    loose->troops.push_back(std::make_unique<army_troopst>());
    EXPECT_EQ(loose->destroy(), nullptr);
    EXPECT_TRUE(loose->troops.empty());
}

} // namespace
