#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/item_containment.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "jobs/job.h"
#include "jobs/job_item_ref.h"
#include "map/map_object.h"
#include "raws/creatures/creature_flags.h"
#include "support/raw_text.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "units/unit_records.h"

#include "item_test_world.h"

namespace {

class ItemHoldersTest : public ItemWorld {
protected:
    static unitst &unit_at(int32_t id, int16_t x, int16_t y, int16_t z) {
        auto unit = std::make_unique<unitst>();
        unit->id = id;
        unit->pos_x = x;
        unit->pos_y = y;
        unit->pos_z = z;
        unitst *raw = unit.get();
        world.units.insert(std::move(unit));
        return *raw;
    }
    // The unit carries the item in its inventory, both sides linked.
    static void carry(unitst &unit, itemst &item, int16_t mode = 1, int16_t body_part = -1) {
        unit.add_inventory_item(item, mode);
        unit.inventory.back()->body_part = body_part;
        item.add_general_ref(18, unit.id);
        item.flags |= item_flag_in_inventory;
    }
    // The cage holds the unit, both sides linked.
    static void cage_unit(itemst &cage, unitst &unit) {
        cage.add_general_ref(9, unit.id);
        auto ref = general_ref_create_by_type(11);
        ref->set_id(cage.id);
        unit.general_refs.push_back(std::move(ref));
        unit.flags1 |= 0x2000000;
    }
};

TEST_F(ItemHoldersTest, DetachModesCutWhatTheySay) {
    test_map map(test_map::levels_t{{"...."}});
    struct Case {
        int32_t mode;
        bool content_linked;
        bool container_linked;
        bool on_ground;
        bool job_linked;
    };
    const Case cases[] = {
        {item_detach_all, false, false, false, false},
        {item_detach_remove, true, false, false, false},
        {item_detach_move, true, false, false, false},
        {item_detach_tasks, true, true, true, false},
        {item_detach_keep_holders, true, true, false, false},
    };
    for (const Case &c : cases) {
        auto *chest = item_alloc<item_boxst>();
        move_to_position(*chest, 1, 0, 0);
        auto *bag = item_alloc<item_boxst>();
        auto *coin = item_alloc<item_coinst>();
        move_into_container(*coin, *bag);
        move_into_container(*bag, *chest);
        bag->flags |= item_flag_on_ground; // as if lying too, to see the tile kept or cut
        jobst job;
        job_attach_item(job, *bag, 2, -1);

        item_detach_from_holders(*bag, c.mode);
        EXPECT_EQ(coin->has_general_ref_to(11, bag->id), c.content_linked) << c.mode;
        EXPECT_EQ(bag->has_general_ref_to(10, coin->id), c.content_linked) << c.mode;
        EXPECT_EQ(bool(coin->flags & item_flag_garbage), !c.content_linked) << c.mode;
        EXPECT_EQ(bag->has_general_ref_to(11, chest->id), c.container_linked) << c.mode;
        EXPECT_EQ(chest->has_general_ref_to(10, bag->id), c.container_linked) << c.mode;
        EXPECT_EQ(bool(bag->flags & item_flag_on_ground), c.on_ground) << c.mode;
        EXPECT_EQ(!job.items.empty(), c.job_linked) << c.mode;
        EXPECT_TRUE(bag->specific_refs.empty()) << c.mode;
        EXPECT_EQ(job.flags & 0x40, 0x40) << c.mode;
    }
}

TEST_F(ItemHoldersTest, DeletingAContainerLeavesItsContentsUnlinked) {
    auto *bin = item_alloc<item_binst>();
    auto *bar = item_alloc<item_barst>();
    move_into_container(*bar, *bin);
    const int32_t bin_id = bin->id;
    EXPECT_EQ(item_delete(bin, true), nullptr);
    EXPECT_EQ(world.items.find(bin_id), nullptr);
    EXPECT_TRUE(bar->general_refs.empty());
    EXPECT_TRUE(bar->flags & item_flag_garbage);
    EXPECT_EQ(item_delete(nullptr, false), nullptr);
}

TEST_F(ItemHoldersTest, PlacingAndLiftingKeepTheTileAndListsInStep) {
    test_map map(test_map::levels_t{{"...."}});
    auto *a = item_alloc<item_barst>();
    auto *b = item_alloc<item_barst>();
    EXPECT_FALSE(move_to_position(*b, 2, 0, 0));
    EXPECT_FALSE(move_to_position(*a, 2, 0, 0));
    local_blockst *block = get_map_block(2, 0, 0);
    const size_t tile = static_cast<size_t>(map_tile_index(2, 0));
    EXPECT_EQ(block->item_ids, (std::vector<int32_t>{a->id, b->id})) << "kept sorted";
    EXPECT_TRUE(block->occupancy[tile] & 0x20);
    EXPECT_EQ(*item_list(item_list_on_ground), (std::vector<itemst *>{a, b}));

    remove_from_map_tile(*a, true, true);
    EXPECT_TRUE(block->occupancy[tile] & 0x20) << "one item still lies there";
    item_detach_from_holders(*b, item_detach_move);
    EXPECT_FALSE(block->occupancy[tile] & 0x20);
    EXPECT_TRUE(block->item_ids.empty());
}

TEST_F(ItemHoldersTest, PouredWaterRaisesTheTileAndIsGone) {
    // poured: handled off the tile, as map liquid or as a spatter.
    test_map map(test_map::levels_t{{".6.a"}});
    struct Case {
        int16_t x;
        int32_t stack;
        int16_t mat_type;
        uint32_t level;
        bool poured;
    };
    const Case cases[] = {
        {0, 700, 6, 2, true},    // dry tile
        {1, 700, 6, 7, true},    // 6 + 2, capped
        {2, 99, 6, 0, true},     // too little: the square spatters it
        {2, 5000, 1, 0, true},   // not water or magma: spattered likewise
    };
    for (const Case &c : cases) {
        auto *water = item_alloc<item_liquid_miscst>();
        water->stack_size = c.stack;
        water->mat_type = c.mat_type;
        water->mat_index = -1;
        EXPECT_EQ(move_to_position(*water, c.x, 0, 0), c.poured) << c.x << " " << c.stack;
        const uint32_t designation = get_map_block(c.x, 0, 0)->designation[map_tile_index(c.x, 0)];
        EXPECT_EQ(designation & designation_liquid_depth, c.level) << c.x << " " << c.stack;
        EXPECT_EQ(bool(water->flags & item_flag_on_ground), !c.poured);
        EXPECT_EQ(bool(water->flags & item_flag_garbage), c.poured);
    }
}

TEST_F(ItemHoldersTest, AVerminItemOnTheGroundBecomesAGroup) {
    test_map map(test_map::levels_t{{"...."}});
    const int16_t race = creature(0);
    auto *rat = item_alloc<item_verminst>();
    rat->race = race;
    rat->caste = 0;
    const size_t groups = world.map_objects.all_vermin.size();
    EXPECT_TRUE(move_to_position(*rat, 1, 0, 0));
    ASSERT_EQ(world.map_objects.all_vermin.size(), groups + 1);
    const vermin_groupst *group = world.map_objects.all_vermin[groups];
    EXPECT_EQ(group->race, race);
    EXPECT_EQ(group->x, 1);
    EXPECT_EQ(group->amount, 1);
    EXPECT_FALSE(rat->flags & item_flag_on_ground);
    EXPECT_TRUE(get_map_block(1, 0, 0)->item_ids.empty());

    // A pet rides with its group; a race that cannot roam lies as an item.
    auto *pet = item_alloc<item_petst>();
    pet->race = race;
    EXPECT_TRUE(move_to_position(*pet, 2, 0, 0));
    EXPECT_EQ(world.map_objects.all_vermin[groups + 1]->item, pet);
    int16_t x = 0, y = 0, z = 0;
    item_get_position(*pet, x, y, z);
    EXPECT_EQ(x, 2);
    auto *stray = item_alloc<item_verminst>();
    stray->race = 99;
    EXPECT_FALSE(move_to_position(*stray, 3, 0, 0));
    EXPECT_TRUE(stray->flags & item_flag_on_ground);
}

TEST_F(ItemHoldersTest, ACarriedCoinIsWhereItsCarrierIsAndInsideItsCage) {
    unitst &holdling = unit_at(7, 10, 11, 2);
    auto *bag = item_alloc<item_boxst>();
    auto *coin = item_alloc<item_coinst>();
    auto *cage = item_alloc<item_cagest>();
    move_into_container(*coin, *bag);
    carry(holdling, *bag);

    int16_t x = 0, y = 0, z = 0;
    item_get_position(*coin, x, y, z);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 11);
    EXPECT_EQ(z, 2);
    EXPECT_TRUE(item_is_held_by_unit(*coin));
    EXPECT_FALSE(is_reachable(*coin));
    EXPECT_FALSE(encloses_item(*cage, *coin));

    cage_unit(*cage, holdling);
    EXPECT_TRUE(encloses_item(*cage, *coin));
    EXPECT_TRUE(encloses_unit(*cage, holdling));
    EXPECT_TRUE(encloses_item(*bag, *coin));
    EXPECT_FALSE(encloses_item(*coin, *bag));
    EXPECT_FALSE(encloses_item(*cage, *cage)) << "nothing holds the cage";
    item_holderst out;
    EXPECT_TRUE(item_is_within(*coin, {item_holder_item, cage}, out));
    EXPECT_TRUE(item_is_within(*coin, {item_holder_unit, &holdling}, out));

    // A removed item is nowhere; y and z are left as they were.
    coin->flags |= item_flag_garbage;
    x = 5, y = 6, z = 7;
    item_get_position(*coin, x, y, z);
    EXPECT_EQ(x, -30000);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(z, 7);
}

TEST_F(ItemHoldersTest, TheLaterOfTwoHolderLinksDecides) {
    unitst &holder = unit_at(3, 1, 1, 0);
    auto *box = item_alloc<item_boxst>();
    auto *ring = item_alloc<item_ringst>();
    ring->add_general_ref(11, box->id);
    ring->add_general_ref(18, holder.id);
    ring->flags |= item_flag_in_inventory;
    EXPECT_FALSE(encloses_item(*box, *ring)) << "the unit link comes last";
    ring->general_refs.clear();
    ring->add_general_ref(18, holder.id);
    ring->add_general_ref(11, box->id);
    EXPECT_TRUE(encloses_item(*box, *ring));
}

TEST_F(ItemHoldersTest, ContainmentLoopsFromADamagedSaveEndWithOneLogLine) {
    ScopedWorkDir dir;
    auto *a = item_alloc<item_boxst>();
    auto *b = item_alloc<item_boxst>();
    auto *outsider = item_alloc<item_boxst>();
    // a in b and b in a, as only a damaged save could have it.
    for (auto [inner, outer] : {std::pair{a, b}, std::pair{b, a}}) {
        inner->add_general_ref(11, outer->id);
        outer->add_general_ref(10, inner->id);
        inner->flags |= item_flag_in_inventory;
    }
    int16_t x = 0, y = 0, z = 0;
    item_get_position(*a, x, y, z);
    EXPECT_EQ(x, -30000);
    EXPECT_FALSE(encloses_item(*outsider, *a));
    EXPECT_FALSE(is_reachable(*a));
    EXPECT_FALSE(item_is_held_by_unit(*a));
    item_holderst out;
    EXPECT_FALSE(item_is_within(*a, {item_holder_item, outsider}, out));
    item_release_contained_units(*a);
    EXPECT_FALSE(item_contains_ref_with_target(*a, 36));
    (void)a->get_total_weight();
    const std::vector<std::string> lines = raw_test_log_lines(dir);
    EXPECT_EQ(lines.size(), 8u);
    for (const std::string &line : lines)
        EXPECT_NE(line.find("loop"), std::string::npos) << line;
}

TEST_F(ItemHoldersTest, PuttingAContainerIntoWhatItHoldsBreaksTheLoopFirst) {
    test_map map(test_map::levels_t{{"...."}});
    auto *bin = item_alloc<item_binst>();
    auto *barrel = item_alloc<item_barrelst>();
    move_to_position(*bin, 3, 0, 0);
    move_into_container(*barrel, *bin);
    move_into_container(*bin, *barrel);
    EXPECT_TRUE(encloses_item(*barrel, *bin));
    EXPECT_FALSE(encloses_item(*bin, *barrel));
    EXPECT_TRUE(barrel->flags & item_flag_on_ground) << "the barrel took the bin's place";
    EXPECT_EQ(barrel->x, 3);
    EXPECT_FALSE(barrel->flags & item_flag_in_inventory);
}

TEST_F(ItemHoldersTest, SplintsAndCrutchesLeaveTheirMarksWithTheLastOne) {
    unitst &patient = unit_at(9, 0, 0, 0);
    patient.body_part_status.assign(4, 0);
    patient.body_part_status[2] = 0x1000;
    auto *first = item_alloc<item_splintst>();
    auto *second = item_alloc<item_splintst>();
    carry(patient, *first, 2, 2);
    carry(patient, *second, 2, 2);
    auto *crutch = item_alloc<item_crutchst>();
    carry(patient, *crutch, 1);
    patient.flags3 |= 0x40;

    item_detach_from_holders(*first, item_detach_move);
    EXPECT_EQ(patient.body_part_status[2], 0x1000u) << "the other splint stays";
    EXPECT_EQ(patient.inventory.size(), 2u);
    EXPECT_FALSE(first->flags & item_flag_in_inventory);
    item_detach_from_holders(*second, item_detach_move);
    EXPECT_EQ(patient.body_part_status[2], 0u);
    item_detach_from_holders(*crutch, item_detach_remove);
    EXPECT_EQ(patient.flags3 & 0x48, 0x8u);
    EXPECT_TRUE(patient.inventory.empty());
}

TEST_F(ItemHoldersTest, OwnersRelinkAfterALoadAndLoseTheItemOnDelete) {
    unitst &owner = unit_at(4, 0, 0, 0);
    auto *sword = item_alloc<item_weaponst>();
    sword->add_general_ref(16, owner.id);
    sword->add_general_ref(16, 999); // a unit that is gone
    relink_owner_lists(*sword);
    EXPECT_EQ(owner.owned_items, std::vector<int32_t>{sword->id});
    item_delete(sword, false);
    EXPECT_TRUE(owner.owned_items.empty());
}

TEST_F(ItemHoldersTest, StorageTables) {
    struct Case {
        int16_t type;
        bool chest;
        int32_t stand_slot;
    };
    const Case cases[] = {
        {item_type_bar, true, -1},      {item_type_boulder, false, -1}, {item_type_armor, false, 0},
        {item_type_helm, false, 1},     {item_type_shoes, false, 2},    {item_type_gloves, false, 3},
        {item_type_pants, false, 4},    {item_type_shield, false, 5},   {item_type_coin, true, -1},
        {item_type_liquid_misc, false, -1}, {item_type_slab, false, -1}, {item_type_branch, false, -1},
        {item_type_ring, true, -1},     {item_type_quern, false, -1},   {item_type_book, true, -1},
    };
    for (const Case &c : cases) {
        itemst *item = item_alloc_by_type(c.type);
        EXPECT_EQ(item_fits_in_chest(*item), c.chest) << c.type;
        EXPECT_EQ(armor_stand_slot_of_type(*item), c.stand_slot) << c.type;
    }
}

} // namespace
