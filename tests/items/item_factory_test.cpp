#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "items/item_containment.h"
#include "items/item_factory.h"
#include "items/item_holders.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "map/square_contents_throw.h"
#include "map/vehicle.h"
#include "support/raw_text.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "world/general_ref_types.h"

#include "item_test_world.h"

namespace {

class ItemFactoryTest : public ItemWorld {
protected:
    static unitst &unit_with_id(int32_t id) {
        auto unit = std::make_unique<unitst>();
        unit->id = id;
        unitst *raw = unit.get();
        world.units.insert(std::move(unit));
        return *raw;
    }
};

TEST_F(ItemFactoryTest, TypeCodesMakeTheirClassAndStrayCodesAFigurine) {
    ScopedWorkDir dir;
    const int32_t stone = inorganic({});
    itemst *bar = item_new_by_type(item_type_bar, 3, 0, stone, -1, false);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->get_type(), item_type_bar);
    EXPECT_EQ(bar->get_subtype(), 3);
    EXPECT_EQ(bar->get_material_index(), stone);
    EXPECT_EQ(world.items.find(bar->id), bar);
    EXPECT_EQ(bar->x, -30000) << "made, not placed";

    for (int16_t stray : {int16_t(91), int16_t(-2), int16_t(1000)}) {
        itemst *made = item_new_by_type(stray, -1, 0, stone, -1, false);
        ASSERT_NE(made, nullptr) << stray;
        EXPECT_EQ(made->get_type(), item_type_figurine) << stray;
        EXPECT_NE(dynamic_cast<item_figurinest *>(made), nullptr);
    }
    EXPECT_EQ(raw_test_log_lines(dir).size(), 3u) << "one line per stray code";

    const size_t before = world.items.size();
    const int32_t next_id = item_new_by_type(item_type_rock, -1, 0, stone, -1, false)->id + 1;
    EXPECT_EQ(item_new_by_type(item_type_none, -1, 0, stone, -1, false), nullptr);
    EXPECT_EQ(world.items.size(), before + 1);
    EXPECT_EQ(item_new_by_type(item_type_rock, -1, 0, stone, -1, false)->id, next_id) << "-1 takes no id";
}

TEST_F(ItemFactoryTest, OnlyATrackCartToolGetsAVehicle) {
    auto &hammer = definition<itemdef_toolst>(itemdef_kind_tool);
    hammer.tool_uses = {11};
    auto &cart = definition<itemdef_toolst>(itemdef_kind_tool);
    cart.tool_uses = {11, 15};

    itemst *tool = item_new_by_type(item_type_tool, 1, 0, 0, -1, false);
    ASSERT_EQ(tool->get_itemdef(), &cart);
    const int32_t vehicle_id = tool->get_vehicle_id();
    ASSERT_NE(vehicle_id, -1);
    const vehiclest *vehicle = world.vehicles.find(vehicle_id);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->item_id, tool->id);

    itemst *plain = item_new_by_type(item_type_tool, 0, 0, 0, -1, false);
    EXPECT_EQ(plain->get_vehicle_id(), -1);
    EXPECT_EQ(world.vehicles.size(), 1u);
}

TEST_F(ItemFactoryTest, ClonesSplitTheStackAndKeepTheirHoldersLinks) {
    test_map map(test_map::levels_t{{"....", "...."}});
    auto *bars = item_alloc<item_barst>();
    bars->stack_size = 5;
    move_to_position(*bars, 2, 1, 0);
    unitst &owner = unit_with_id(40);
    bars->add_general_ref(16, owner.id);
    bars->flags |= item_flag_owned;
    owner.owned_items.push_back(bars->id);

    auto *part = static_cast<item_barst *>(bars->clone(2, false));
    EXPECT_EQ(bars->stack_size, 3);
    EXPECT_EQ(part->stack_size, 2);
    EXPECT_EQ(part->x, 2);
    EXPECT_FALSE(part->flags & item_flag_on_ground) << "a plain clone lies nowhere yet";
    const local_blockst *block = get_map_block(2, 1, 0);
    EXPECT_EQ(block->item_ids, std::vector<int32_t>{bars->id});
    EXPECT_TRUE(part->has_general_ref_to(16, owner.id));
    EXPECT_TRUE(bars->has_general_ref_to(16, owner.id));
    EXPECT_TRUE(part->flags & item_flag_owned);
    EXPECT_EQ(owner.owned_items, (std::vector<int32_t>{bars->id, part->id}));

    auto *rest = static_cast<item_barst *>(bars->clone(3, true));
    EXPECT_EQ(bars->stack_size, 0) << "the whole stack moved";
    EXPECT_TRUE(rest->flags & item_flag_on_ground);
    EXPECT_EQ(block->item_ids, (std::vector<int32_t>{bars->id, rest->id}));

    // A full clone goes into the same container; a plain one does not.
    auto *bin = item_alloc<item_binst>();
    auto *coins = item_alloc<item_coinst>();
    coins->stack_size = 4;
    move_into_container(*coins, *bin);
    itemst *inside = coins->clone(1, true);
    itemst *loose = coins->clone(1, false);
    EXPECT_TRUE(encloses_item(*bin, *inside));
    EXPECT_FALSE(encloses_item(*bin, *loose));
}

TEST_F(ItemFactoryTest, WeightAddsContentsWithCarriedMillionths) {
    const int32_t light = inorganic({}, 50); // a barrel of it weighs exactly 1
    auto *barrel = item_alloc<item_barrelst>();
    barrel->mat_type = 0;
    barrel->mat_index = light;
    struct Case {
        std::vector<item_weightst> contents;
        item_weightst total;
    };
    const Case cases[] = {
        {{}, {1, 0}},
        {{{2, 600000}, {0, 400000}}, {4, 0}},
        {{{0, 500000}, {0, 500000}}, {2, 0}},
        {{{3, 999999}, {0, 2}}, {5, 1}},
    };
    for (const Case &c : cases) {
        while (itemst *content = barrel->find_general_ref_target(10))
            item_delete(content, false);
        for (const item_weightst &w : c.contents) {
            auto *bar = item_alloc<item_barst>();
            move_into_container(*bar, *barrel);
            bar->weight = w;
            bar->flags |= item_flag_weight_valid; // its own cache stands
        }
        EXPECT_FALSE(barrel->flags & item_flag_weight_valid);
        EXPECT_EQ(barrel->get_total_weight(), c.total.whole) << c.contents.size();
        EXPECT_EQ(barrel->get_total_weight_fraction(), c.total.millionths) << c.contents.size();
    }
}

TEST_F(ItemFactoryTest, DecorationNeedsANewMaterialOnAPlainMadeItem) {
    const int32_t iron = inorganic({});
    const int32_t gold = inorganic({});
    auto *cup = item_alloc<item_gobletst>();
    cup->mat_type = 0;
    cup->mat_index = iron;
    EXPECT_TRUE(can_be_improved_with(*cup, nullptr, 0, gold));
    EXPECT_FALSE(can_be_improved_with(*cup, nullptr, 0, iron)) << "its own material";
    EXPECT_FALSE(can_be_improved_with(*cup, nullptr, -1, -1));
    EXPECT_FALSE(can_be_improved_with(*item_alloc<item_clothst>(), nullptr, 0, gold));
    EXPECT_FALSE(can_be_improved_with(*item_alloc<item_barst>(), nullptr, 0, gold)) << "not a made item";

    ASSERT_NE(make_improvement(*cup, itemimprovement_type_covered, nullptr, 7, 0, gold, 4), nullptr);
    EXPECT_FALSE(can_be_improved_with(*cup, nullptr, 0, gold)) << "already used";
    EXPECT_EQ(cup->improvements[0]->maker, 7);

    auto *mug = item_alloc<item_gobletst>();
    mug->flags |= item_flag_artifact;
    EXPECT_FALSE(can_be_improved_with(*mug, nullptr, 0, gold));
    auto *pot = item_alloc<item_gobletst>();
    pot->extra_records = std::make_unique<std::vector<item_extra_recordst>>(1);
    EXPECT_FALSE(can_be_improved_with(*pot, nullptr, 0, gold));

    // A decorating job lends the material of its first item, if it has a plain one.
    jobst job;
    job.job_type = 87;
    auto *gem = item_alloc<item_roughst>();
    gem->mat_type = 0;
    gem->mat_index = gold;
    job_attach_item(job, *gem, 1, -1);
    auto *bowl = item_alloc<item_gobletst>();
    EXPECT_TRUE(can_be_improved_with(*bowl, &job, -1, -1));
    itemimprovementst *made = make_improvement(*bowl, itemimprovement_type_covered, &job, -1, -1, -1, -1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->mat_index, gold);
    job.job_type = 1;
    EXPECT_FALSE(can_be_improved_with(*item_alloc<item_gobletst>(), &job, -1, -1)) << "not a decorating job";
    job.job_type = 132;
    job.items[0]->item = item_alloc<item_foodst>();
    EXPECT_FALSE(can_be_improved_with(*item_alloc<item_gobletst>(), &job, -1, -1));
    EXPECT_EQ(make_improvement(*bowl, itemimprovement_type_covered, &job, -1, -1, -1, -1), nullptr);
}

TEST_F(ItemFactoryTest, DyeTestsOfThreadAndMadeItems) {
    auto *thread = item_alloc<item_threadst>();
    EXPECT_TRUE(is_undyed(*thread));
    EXPECT_TRUE(is_undyed_b(*thread));
    thread->dye_mat_type = 420;
    EXPECT_TRUE(is_dyed(*thread));
    EXPECT_FALSE(is_undyed_b(*thread));

    auto *shirt = item_alloc<item_armorst>();
    EXPECT_FALSE(is_dyed(*shirt));
    EXPECT_FALSE(is_undyed(*shirt)) << "no thread at all";
    shirt->improvements.push_back(std::make_unique<itemimprovement_threadst>());
    EXPECT_TRUE(is_undyed(*shirt));
    EXPECT_FALSE(is_undyed_b(*shirt)) << "only thread and cloth";

    const int32_t silk = inorganic({30});
    shirt->mat_type = 0;
    shirt->mat_index = silk;
    EXPECT_TRUE(can_take_sewn_image(*shirt));
    shirt->improvements.push_back(std::make_unique<itemimprovement_sewn_imagest>());
    EXPECT_FALSE(can_take_sewn_image(*shirt));
}

TEST_F(ItemFactoryTest, DeletingAnItemProjectileFreesItsItem) {
    auto *bolt = item_alloc<item_ammost>();
    proj_itemst *first = proj_itemst_new();
    proj_itemst *second = proj_itemst_new();
    EXPECT_NE(first->id, second->id);
    EXPECT_TRUE(proj_itemst_lacks_object(*first));
    for (proj_itemst *p : {first, second}) {
        p->item = bolt;
        bolt->add_general_ref(12, p->id);
    }
    bolt->flags |= item_flag_in_job;
    proj_itemst_delete(first);
    EXPECT_TRUE(bolt->flags & item_flag_in_job) << "still flying in the other";
    EXPECT_EQ(world.projectiles.size(), 1u);
    proj_itemst_delete(second);
    EXPECT_FALSE(bolt->flags & item_flag_in_job);
    EXPECT_FALSE(bolt->has_general_ref(12));
    EXPECT_TRUE(world.projectiles.empty());
}

} // namespace
