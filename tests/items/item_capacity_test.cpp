// Container capacity, storage classes, item tests and extra records.
#include "items/item_capacity.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_tests.h"
#include "item_test_world.h"
#include "platform/dinit_options.h"

namespace {

constexpr int32_t capacity_test_contains_unit = 9;
constexpr int32_t capacity_test_contains_item = 10;
constexpr int32_t capacity_test_contained_in = 11;

class ItemCapacity : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        saved_limit = dinit_options.store_dist_item_decrease;
        dinit_options.store_dist_item_decrease = 1000;
        colony_mix_food_standin = false;
    }
    void TearDown() override {
        dinit_options.store_dist_item_decrease = saved_limit;
        colony_mix_food_standin = false;
        ItemWorld::TearDown();
    }
    // Both sides of the link, as the containment code makes them.
    static void put_in(itemst &container, itemst &item) {
        container.add_general_ref(capacity_test_contains_item, item.id);
        container.flags |= item_flag_container;
        item.add_general_ref(capacity_test_contained_in, container.id);
        item.flags |= item_flag_in_inventory;
    }
    template <class T> static T *fish_of(int16_t race) {
        auto *item = item_alloc<T>();
        item->race = race;
        return item;
    }
    int16_t saved_limit = 0;
};

} // namespace

TEST_F(ItemCapacity, CapacityByType) {
    EXPECT_EQ(item_container_capacity(*item_alloc<item_gobletst>()), 180);
    EXPECT_EQ(item_container_capacity(*item_alloc<item_binst>()), 6000);
    EXPECT_EQ(item_container_capacity(*item_alloc<item_bucketst>()), 600);
    EXPECT_EQ(item_container_capacity(*item_alloc<item_backpackst>()), 3000);
    EXPECT_EQ(item_container_capacity(*item_alloc<item_quiverst>()), 1200);
    EXPECT_EQ(item_container_capacity(*item_alloc<item_chairst>()), 0);
    auto *pot = item_alloc<item_toolst>();
    EXPECT_EQ(item_container_capacity(*pot), 0); // no definition
    auto &jug = definition<itemdef_toolst>(itemdef_kind_tool);
    jug.container_capacity = 240;
    pot->itemdef = &jug;
    EXPECT_EQ(item_container_capacity(*pot), 240);
}

TEST_F(ItemCapacity, BinOfBarsTakesABarButNotAGemOrAnythingBesideAUnit) {
    auto *bin = item_alloc<item_binst>();
    put_in(*bin, *item_alloc<item_barst>());
    put_in(*bin, *item_alloc<item_barst>());
    EXPECT_EQ(item_can_store(*bin, *item_alloc<item_barst>(), false, false), 3);
    EXPECT_EQ(item_can_store(*bin, *item_alloc<item_smallgemst>(), false, false), 0);
    EXPECT_EQ(item_can_store(*bin, *item_alloc<item_gemst>(), false, false), 0);
    EXPECT_EQ(item_storage_class(*bin, false, false).kind, item_storage_kind::bars_blocks);
    EXPECT_TRUE(item_storage_class(*bin, false, true).is_none()); // nested

    // The count stops at the d_init limit.
    dinit_options.store_dist_item_decrease = 2;
    EXPECT_EQ(item_can_store(*bin, *item_alloc<item_barst>(), false, false), 2);

    auto *cage_bin = item_alloc<item_binst>();
    cage_bin->add_general_ref(capacity_test_contains_unit, 5); // a caged unit
    EXPECT_EQ(item_can_store(*cage_bin, *item_alloc<item_barst>(), false, false), 0);
    // A chair is no container for storing.
    EXPECT_EQ(item_can_store(*item_alloc<item_chairst>(), *item_alloc<item_barst>(), false, false), 0);
}

TEST_F(ItemCapacity, FreeRoomEqualToTheVolumeAcceptsAndOneShortRefuses) {
    auto &blade = definition<itemdef_weaponst>(itemdef_kind_weapon);
    blade.size = 400;
    auto &filler = definition<itemdef_weaponst>(itemdef_kind_weapon);
    auto *sword = item_alloc<item_weaponst>();
    sword->itemdef = &blade;
    auto *inside = item_alloc<item_weaponst>();
    inside->itemdef = &filler;
    auto *bin = item_alloc<item_binst>();
    put_in(*bin, *inside);
    const int32_t volume = sword->get_volume();
    for (int32_t shortfall : {0, 1}) {
        filler.size = 6000 - volume + shortfall;
        ASSERT_EQ(inside->get_volume(), filler.size);
        EXPECT_EQ(item_contents_volume(*bin, false), volume - shortfall);
        EXPECT_EQ(item_can_store(*bin, *sword, false, false), shortfall == 0 ? 2 : 0) << shortfall;
    }
}

TEST_F(ItemCapacity, MixFoodMergesMeatOfRacesButNeverLiquids) {
    const int16_t cow = creature(0);
    const int16_t pig = creature(0);
    auto *cow_fish = fish_of<item_fishst>(cow);
    auto *pig_fish = fish_of<item_fishst>(pig);
    auto *cow_fish_raw = fish_of<item_fish_rawst>(cow);
    EXPECT_FALSE(item_storage_class(*cow_fish, false, false) == item_storage_class(*pig_fish, false, false));
    EXPECT_EQ(item_storage_class(*cow_fish, false, false), item_storage_class(*cow_fish_raw, false, false));
    colony_mix_food_standin = true;
    EXPECT_EQ(item_storage_class(*cow_fish, false, false), item_storage_class(*pig_fish, false, false));
    EXPECT_FALSE(item_storage_class(*cow_fish, true, false) == item_storage_class(*pig_fish, true, false));

    auto *lye = item_alloc<item_liquid_miscst>();
    lye->mat_type = 11;
    EXPECT_EQ(item_storage_class(*lye, false, false).kind, item_storage_kind::liquid_lye);
    auto *juice = item_alloc<item_liquid_miscst>();
    juice->mat_type = 420;
    juice->mat_index = 3;
    EXPECT_EQ(item_storage_class(*juice, false, false), (item_storage_keyst{item_storage_kind::liquid_by_plant, 3}));
    // Flag bit 9 (a loose web) has no class at all.
    juice->flags |= item_flag_bit9;
    EXPECT_TRUE(item_storage_class(*juice, false, false).is_none());
}

TEST_F(ItemCapacity, ContentQueries) {
    auto *barrel = item_alloc<item_barrelst>();
    EXPECT_TRUE(item_is_empty(*barrel));
    EXPECT_EQ(item_first_liquid_or_powder_content(*barrel), nullptr);
    auto *bar = item_alloc<item_barst>();
    put_in(*barrel, *bar);
    EXPECT_FALSE(item_is_empty(*barrel));
    EXPECT_EQ(item_first_liquid_or_powder_content(*barrel), nullptr);
    EXPECT_EQ(item_contents_storage_class(*barrel).kind, item_storage_kind::bars_blocks);
    auto *water = item_alloc<item_liquid_miscst>();
    water->mat_type = 6;
    water->mat_index = -1;
    put_in(*barrel, *water);
    EXPECT_EQ(item_first_liquid_or_powder_content(*barrel), water);
    EXPECT_TRUE(item_contains_water(*barrel));
    EXPECT_FALSE(item_contents_have_storage_class(*barrel)); // bars and water differ

    // Counting looks into backpacks and quivers inside.
    auto *chest = item_alloc<item_boxst>();
    auto *quiver = item_alloc<item_quiverst>();
    auto *bolts = item_alloc<item_ammost>();
    bolts->stack_size = 25;
    auto *loose = item_alloc<item_ammost>();
    loose->stack_size = 5;
    put_in(*quiver, *bolts);
    put_in(*chest, *quiver);
    put_in(*chest, *loose);
    EXPECT_EQ(item_count_contents_of_type(*chest, item_type_ammo, -1), 30);
}

TEST_F(ItemCapacity, LooseOrUsableBinAndMarkingNestedContents) {
    auto *outer = item_alloc<item_binst>();
    auto *inner = item_alloc<item_binst>();
    auto *seeds = item_alloc<item_seedsst>();
    EXPECT_TRUE(item_is_loose_or_in_usable_bin(*seeds));
    put_in(*inner, *seeds);
    EXPECT_TRUE(item_is_loose_or_in_usable_bin(*seeds));
    put_in(*outer, *inner);
    inner->flags |= item_flag_in_job;
    EXPECT_FALSE(item_is_loose_or_in_usable_bin(*seeds)); // the first container decides

    outer->mark_recursively();
    for (const itemst *item : {static_cast<itemst *>(outer), static_cast<itemst *>(inner),
                               static_cast<itemst *>(seeds)})
        EXPECT_TRUE(item->flags & item_flag_marked) << item->get_type();
}

TEST_F(ItemCapacity, AnimalProductsAndRotting) {
    const int32_t stone = inorganic({});
    auto *bone_ring = item_alloc<item_ringst>();
    bone_ring->mat_type = 0;
    bone_ring->mat_index = stone;
    EXPECT_FALSE(bone_ring->implies_animal_kill());
    auto *meat = item_alloc<item_meatst>();
    EXPECT_TRUE(meat->implies_animal_kill());

    auto *stew = item_alloc<item_foodst>();
    food_ingredientst plant;
    plant.item_type = item_type_plant;
    stew->ingredients = {plant};
    EXPECT_FALSE(stew->implies_animal_kill());
    food_ingredientst fish;
    fish.item_type = item_type_fish;
    stew->ingredients.push_back(fish);
    EXPECT_TRUE(stew->implies_animal_kill());
    EXPECT_FALSE(item_alloc<item_barst>()->can_rot());
}

TEST_F(ItemCapacity, ExtraRecordsMergeByKindAndCapacitiesByType) {
    auto *goblet = item_alloc<item_gobletst>();
    goblet->add_extra_record(2, 40, 30);
    goblet->add_extra_record(2, 40, 30);
    ASSERT_TRUE(goblet->extra_records);
    ASSERT_EQ(goblet->extra_records->size(), 1u);
    EXPECT_EQ((*goblet->extra_records)[0].amount, 60);
    EXPECT_LT((*goblet->extra_records)[0].roll, 100);

    std::array<int16_t, 9> caps{};
    goblet->add_extra_record(4, 70, 90);
    goblet->get_extra_capacities(caps, 0, true);
    EXPECT_EQ(caps, (std::array<int16_t, 9>{100, 0, 0, 0, 30, 100, 100, 100, 0}));
    auto *ammo = item_alloc<item_ammost>();
    ammo->get_extra_capacities(caps, 1, false);
    EXPECT_EQ(caps[8], 0); // only with a second argument of 0
    ammo->get_extra_capacities(caps, 0, false);
    EXPECT_EQ(caps[8], 100);

    auto *bin = item_alloc<item_binst>();
    bin->list_extra_kinds_b(0, 0);
    EXPECT_FALSE(bin->extra_records); // the second table never qualifies a kind
    bin->list_extra_kinds_a(0, 0);
    ASSERT_TRUE(bin->extra_records);
    EXPECT_EQ((*bin->extra_records)[0].kind, 1);
    EXPECT_EQ((*bin->extra_records)[0].amount, 100);
}
