#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "map/vehicle.h"
#include "item_test_world.h"

namespace {
constexpr int32_t lists_test_flag_silk = 30;
constexpr int32_t lists_test_flag_edible_raw = 3;
constexpr int32_t lists_test_flag_meat = 1;

bool in_list(const itemst *item, int16_t number) {
    const auto &list = *item_list(number);
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Every list number (1-133) that holds the item.
std::vector<int16_t> lists_of(const itemst *item) {
    std::vector<int16_t> out;
    for (int16_t n = 1; n <= item_list_last; ++n)
        if (in_list(item, n))
            out.push_back(n);
    return out;
}
} // namespace

class ItemLists : public ItemWorld {
protected:
    void TearDown() override {
        EXPECT_TRUE(item_lists_check().empty()) << item_lists_check().front();
        ItemWorld::TearDown();
    }
};

TEST_F(ItemLists, TypeListIdsNameTheTypeListsAndOutsideValuesFallToItemsInPlay) {
    EXPECT_EQ(item_type_list_id(-1), 1);
    EXPECT_EQ(&item_type_list(-1), item_list(item_list_in_play));
    EXPECT_EQ(item_type_list_id(91), 1);
    EXPECT_EQ(item_type_list_id(item_type_branch), 133);
    EXPECT_EQ(item_type_list_id(item_type_wood), 18);
    EXPECT_EQ(item_type_list_id(item_type_boulder), 19);
    EXPECT_EQ(item_type_list_id(item_type_rock), 20);
    for (int16_t t = 0; t < item_type_count; ++t)
        EXPECT_EQ(world.item_list_by_id(item_type_list_id(t)), &item_type_list(t)) << t;
    EXPECT_EQ(world.item_list_by_id(0), nullptr);
    EXPECT_EQ(world.item_list_by_id(134), nullptr);
    EXPECT_EQ(world.item_list_by_id(87), item_list(item_list_on_ground));
}

TEST_F(ItemLists, SortedInsertRefusesASecondItemWithTheSameId) {
    auto *a = item_alloc<item_doorst>();
    auto *b = item_alloc<item_doorst>();
    auto *c = item_alloc<item_doorst>();
    std::vector<itemst *> list;
    item_vector_insert_sorted(c, list);
    item_vector_insert_sorted(a, list);
    item_vector_insert_sorted(b, list);
    EXPECT_EQ(list, (std::vector<itemst *>{a, b, c}));
    item_doorst twin(true);
    twin.id = b->id;
    item_vector_insert_sorted(&twin, list);
    EXPECT_EQ(list, (std::vector<itemst *>{a, b, c}));
    item_vector_remove_sorted(&twin, list); // not this object: stays
    EXPECT_EQ(list.size(), 3u);
    item_vector_remove_sorted(b, list);
    EXPECT_EQ(list, (std::vector<itemst *>{a, c}));
}

TEST_F(ItemLists, KindsEnterTheirListsAndLeaveThemAll) {
    struct casest {
        int16_t type;
        uint32_t flags;
        std::vector<int16_t> lists;
    };
    const casest cases[] = {
        {item_type_box, 0, {27, 66, 84, 85, 23, 129}},
        {item_type_seeds, 0, {32, 33, 113, 23, 84}},
        {item_type_corpse, item_flag_bit13, {96, 97, 35}},
        {item_type_corpse, 0, {32, 33, 96, 97, 22, 26, 34}},
        {item_type_remains, item_flag_bit13, {108, 35}},
        {item_type_meat, 0, {29, 30, 31, 32, 33, 109, 23, 34, 84}},
        {item_type_meat, item_flag_rotten, {32, 33, 109, 22, 34, 84}},
        {item_type_cage, 0, {28, 45, 84, 25, 26, 129}},
        {item_type_cage, item_flag_bit7, {36, 45, 84, 25, 26, 129}},
        {item_type_door, item_flag_artifact | item_flag_bit10 | item_flag_bit11, {2, 27, 41, 78, 79}},
        {item_type_thread, 0, {117, 37}},
        {item_type_thread, item_flag_bit9, {117, 76}},
        {item_type_drink, 0, {80, 81, 84, 24}},
        {item_type_pet, 0, {87, 88}},
        {item_type_tool, 0, {52, 37, 84, 129, 130}},
        {item_type_weapon, 0, {3, 4, 39}},
        {item_type_shield, 0, {9, 40}},
        {item_type_coin, 0, {89, 37}},
        {item_type_glob, 0, {90, 34, 24, 22}},
    };
    for (const casest &c : cases) {
        itemst *item = item_alloc_by_type(c.type);
        item->flags = c.flags;
        item->add_to_world_lists(false);
        std::vector<int16_t> want = c.lists;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(lists_of(item), want) << item_kind_class_name(c.type) << " flags " << c.flags;
        item->add_to_world_lists(true);
        EXPECT_TRUE(in_list(item, item_list_in_play));
        EXPECT_EQ(std::count(item_type_list(c.type).begin(), item_type_list(c.type).end(), item), 1);
        item->remove_from_world_lists();
        EXPECT_TRUE(lists_of(item).empty()) << item_kind_class_name(c.type);
    }
}

TEST_F(ItemLists, SeedsStayOutOfTheFoodListsEvenWhenEdible) {
    const int16_t plant_mat = 0;
    const int32_t meaty = inorganic({lists_test_flag_edible_raw, lists_test_flag_meat});
    auto *seeds = item_alloc<item_seedsst>();
    seeds->mat_type = plant_mat;
    seeds->mat_index = meaty;
    ASSERT_TRUE(seeds->is_food_for_plain_eater(-1));
    ASSERT_TRUE(seeds->is_food_for_carnivore(-1));
    seeds->add_to_world_lists(false);
    for (int16_t n : {29, 30, 31})
        EXPECT_FALSE(in_list(seeds, n)) << n;
    auto *growth = item_alloc<item_plant_growthst>();
    growth->mat_type = plant_mat;
    growth->mat_index = meaty;
    growth->add_to_world_lists(false);
    for (int16_t n : {29, 30, 31})
        EXPECT_TRUE(in_list(growth, n)) << n;
}

TEST_F(ItemLists, ABagAlsoJoinsTheStorageList) {
    const int32_t silk = inorganic({lists_test_flag_silk});
    auto *bag = item_alloc<item_boxst>();
    bag->mat_type = 0;
    bag->mat_index = silk;
    ASSERT_TRUE(bag->is_bag());
    EXPECT_EQ(bag->get_volume(), 100);
    bag->add_to_world_lists(false);
    EXPECT_TRUE(in_list(bag, 23));
    EXPECT_TRUE(in_list(bag, 33));
}

TEST_F(ItemLists, WornOutClothingIsRefuseUnlessItIsAnArtifact) {
    auto &shirt = definition<itemdef_armorst>(itemdef_kind_armor);
    shirt.armorlevel = 0;
    auto *worn = item_alloc<item_armorst>();
    worn->itemdef = &shirt;
    worn->wear = 3;
    worn->add_to_world_lists(false);
    EXPECT_TRUE(in_list(worn, 22));
    EXPECT_FALSE(in_list(worn, 38));
    auto *kept = item_alloc<item_armorst>();
    kept->itemdef = &shirt;
    kept->wear = 3;
    kept->flags |= item_flag_artifact;
    kept->add_to_world_lists(false);
    EXPECT_FALSE(in_list(kept, 22));
    EXPECT_TRUE(in_list(kept, 38));
    auto &mail = definition<itemdef_armorst>(itemdef_kind_armor);
    mail.armorlevel = 2;
    auto *armour = item_alloc<item_armorst>();
    armour->itemdef = &mail;
    armour->add_to_world_lists(false);
    EXPECT_EQ(lists_of(armour), (std::vector<int16_t>{6, 40, 125}));
}

TEST_F(ItemLists, AMeltDesignationSurvivesARemoveAddCycle) {
    auto *bar = item_alloc<item_barst>();
    bar->flags |= item_flag_melt;
    bar->add_to_world_lists(true);
    EXPECT_TRUE(in_list(bar, item_list_melt));
    bar->remove_from_world_lists();
    EXPECT_FALSE(in_list(bar, item_list_melt));
    bar->add_to_world_lists(true);
    EXPECT_TRUE(in_list(bar, item_list_melt));
}

TEST_F(ItemLists, ACartEntersAndLeavesTheVehiclesInPlay) {
    auto *cart = item_alloc<item_toolst>();
    vehiclest *vehicle = vehicle_new();
    cart->vehicle_id = vehicle->id;
    cart->add_to_world_lists(false);
    EXPECT_EQ(world.vehicles_by_id, (std::vector<vehiclest *>{vehicle}));
    cart->remove_from_world_lists();
    EXPECT_TRUE(world.vehicles_by_id.empty());
    // A vehicle that no longer exists is not looked for.
    cart->vehicle_id = vehicle->id + 50;
    cart->add_to_world_lists(false);
    cart->remove_from_world_lists();
    EXPECT_TRUE(world.vehicles_by_id.empty());
}

TEST_F(ItemLists, TheCheckerFindsMissingAndStrayEntriesAndOneSidedLinks) {
    auto *box = item_alloc<item_boxst>();
    auto *bar = item_alloc<item_barst>();
    box->add_to_world_lists(true);
    bar->add_to_world_lists(true);
    EXPECT_TRUE(item_lists_check().empty());

    item_vector_remove_sorted(box, *item_list(item_list_boxes));
    item_vector_insert_sorted(bar, *item_list(item_list_clothing));
    box->add_general_ref(10, bar->id);
    const std::vector<std::string> problems = item_lists_check();
    EXPECT_EQ(problems.size(), 3u);

    item_vector_insert_sorted(box, *item_list(item_list_boxes));
    item_vector_remove_sorted(bar, *item_list(item_list_clothing));
    bar->add_general_ref(11, box->id);
    EXPECT_TRUE(item_lists_check().empty());
}
