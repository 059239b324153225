#include <gtest/gtest.h>

#include "items/artifact.h"
#include "items/item_kinds.h"
#include "items/item_refs.h"
#include "support/fresh_world.h"
#include "world/general_ref.h"
#include "world/next_ids.h"
#include "world/world.h"

using ItemRecord = FreshWorld;

TEST_F(ItemRecord, NewItemStartsNowhereWithTheNextIdAndIsFiledInTheWorld) {
    next_id_table[static_cast<size_t>(id_kind::item)] = 7;
    auto *made = item_alloc<item_doorst>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->id, 7);
    EXPECT_EQ(world.items.find(7), made);
    EXPECT_EQ(made->x, -30000);
    EXPECT_EQ(made->y, -30000);
    EXPECT_EQ(made->z, -30000);
    EXPECT_EQ(made->flags, 0u);
    EXPECT_EQ(made->flags2, 0u);
    EXPECT_EQ(made->age, 0);
    EXPECT_TRUE(made->general_refs.empty());
    EXPECT_TRUE(made->specific_refs.empty());
    EXPECT_EQ(made->world_location_key, -1);
    EXPECT_EQ(made->world_location_value, -1);
    EXPECT_EQ(made->weight.whole, 0);
    EXPECT_EQ(made->stack_size, 1);
    EXPECT_EQ(made->temperature, 10050);
    EXPECT_EQ(made->temperature_tick, -1);
    EXPECT_EQ(made->equipment_score, 0);
    EXPECT_EQ(made->haul_request_delay, 0);
    EXPECT_EQ(made->haul_request_backoff, 0);
    EXPECT_EQ(made->wear, 0);
    EXPECT_EQ(made->mat_type, -1);
    EXPECT_EQ(made->mat_index, -1);
    EXPECT_EQ(made->maker_race, -1);
    EXPECT_EQ(made->maker, -1);
    EXPECT_EQ(made->masterpiece_event, -1);
    EXPECT_EQ(made->quality, 0);

    auto *next = item_alloc<item_bedst>();
    EXPECT_EQ(next->id, 8);

    // Made for the loader: no id taken, the world's list untouched.
    const size_t before = world.items.size();
    item_doorst loaded(true);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::item)], 9);
    EXPECT_EQ(world.items.size(), before);
}

TEST_F(ItemRecord, AgeStackAndCachesKeepTheirBounds) {
    auto *bar = item_alloc<item_barst>();
    bar->advance_age(150000000);
    bar->advance_age(150000000);
    EXPECT_EQ(bar->age, 200000000);
    bar->advance_age(INT32_MAX);
    EXPECT_EQ(bar->age, 200000000);

    bar->flags |= item_flag_weight_valid | item_flag_thermal_cache_valid;
    bar->set_stack_size(-5);
    EXPECT_EQ(bar->stack_size, 0);
    EXPECT_EQ(bar->flags & (item_flag_weight_valid | item_flag_thermal_cache_valid), 0u);
    bar->set_stack_size(4);
    bar->flags |= item_flag_weight_valid;
    bar->add_to_stack(-10);
    EXPECT_EQ(bar->stack_size, 0);
    EXPECT_EQ(bar->flags & item_flag_weight_valid, 0u);
    bar->set_stack_size(INT32_MAX);
    bar->add_to_stack(INT32_MAX);
    EXPECT_EQ(bar->stack_size, INT32_MAX);
}

TEST_F(ItemRecord, WithoutMaterialThermalValuesAreNoneAndDensityIsTheNoneProperty) {
    auto *door = item_alloc<item_doorst>(); // material -1
    EXPECT_EQ(door->get_specific_heat(), 60001);
    EXPECT_EQ(door->get_melting_point(), 60001);
    EXPECT_EQ(door->get_fixed_temperature(), 60001);
    EXPECT_NE(door->flags & item_flag_thermal_cache_valid, 0u);
    EXPECT_EQ(door->get_solid_density(), -71534568);
    // A weight read with no density gives 0, not a negative weight.
    EXPECT_EQ(door->get_total_weight(), 0);
    EXPECT_NE(door->flags & item_flag_weight_valid, 0u);
}

TEST_F(ItemRecord, StackSubtractionOfPlainItemsEndsAtZeroOrBelow) {
    auto *log = item_alloc<item_woodst>();
    log->stack_size = 3;
    EXPECT_FALSE(log->subtract_amount(2));
    EXPECT_TRUE(log->subtract_amount(1));
    EXPECT_EQ(log->stack_size, 0);
    itemst root(true);
    EXPECT_TRUE(root.subtract_amount(1));
    EXPECT_FALSE(root.subtract_amount(0));
}

TEST_F(ItemRecord, DeletingTheItemOfAnArtifactDeletesItsRecordOnce) {
    auto *statue = item_alloc<item_statuest>();
    auto record = artifact_new();
    artifactst *artifact = record.get();
    artifact->item = statue;
    const int32_t artifact_id = artifact->id;
    world.artifacts.insert(std::move(record));
    statue->add_general_ref(1, artifact_id);

    world.items.erase_id(statue->id);
    EXPECT_EQ(world.artifacts.find(artifact_id), nullptr);
    EXPECT_TRUE(world.items.empty());
}

TEST_F(ItemRecord, AnArtifactRecordDeletedFirstLeavesItsItemAlone) {
    auto *statue = item_alloc<item_statuest>();
    auto record = artifact_new();
    const int32_t artifact_id = record->id;
    record->item = statue;
    world.artifacts.insert(std::move(record));
    statue->add_general_ref(1, artifact_id);
    world.artifacts.erase_id(artifact_id);
    EXPECT_EQ(world.items.find(statue->id), statue);
    world.items.erase_id(statue->id); // the reference names nothing now
    EXPECT_TRUE(world.items.empty());
}

TEST_F(ItemRecord, AnOffloadedItemKeepsItsArtifactRecord) {
    auto *statue = item_alloc<item_statuest>();
    auto record = artifact_new();
    const int32_t artifact_id = record->id;
    record->item = statue;
    world.artifacts.insert(std::move(record));
    statue->add_general_ref(1, artifact_id);
    statue->flags |= item_flag_offloaded;
    world.items.erase_id(statue->id);
    ASSERT_NE(world.artifacts.find(artifact_id), nullptr);
    EXPECT_NE(world.artifacts.find(artifact_id)->item, nullptr) << "the offloaded chunk keeps the link";
    world.artifacts.find(artifact_id)->item = nullptr;
}

TEST_F(ItemRecord, AnItemOwnedElsewhereLeavesTheWorldsListAsItIs) {
    auto *filed = item_alloc<item_bedst>();
    {
        // Same id, another object: the destructor must not erase the filed one.
        auto stray = std::make_unique<item_bedst>(true);
        stray->id = filed->id;
    }
    EXPECT_EQ(world.items.find(filed->id), filed);
}

TEST_F(ItemRecord, GeneralReferenceOperationsTrackKindsIdsAndTheWeightCache) {
    auto *box = item_alloc<item_boxst>();
    box->flags |= item_flag_weight_valid;
    box->add_general_ref(10, 5);
    EXPECT_EQ(box->flags & item_flag_weight_valid, 0u);
    box->add_general_ref(16, 3);
    box->add_general_ref(10, 6);
    EXPECT_TRUE(box->has_general_ref(16));
    EXPECT_TRUE(box->has_general_ref_to(10, 6));
    EXPECT_FALSE(box->has_general_ref_to(10, 7));
    EXPECT_FALSE(box->remove_general_ref(10, 7));
    box->flags |= item_flag_weight_valid;
    EXPECT_TRUE(box->remove_general_ref(10, 5));
    EXPECT_EQ(box->flags & item_flag_weight_valid, 0u);
    EXPECT_TRUE(box->remove_general_refs_of_kind(10));
    EXPECT_FALSE(box->remove_general_refs_of_kind(10));
    ASSERT_EQ(box->general_refs.size(), 1u);
    EXPECT_EQ(box->find_general_ref_target(10), nullptr);
    EXPECT_EQ(box->get_artifact_record(), nullptr);
    EXPECT_EQ(box->get_projectile(), nullptr);

    box->flags |= item_flag_in_job;
    box->add_general_ref(12, 1);
    item_clear_projectile_flag(*box);
    EXPECT_NE(box->flags & item_flag_in_job, 0u);
    box->remove_general_ref(12, 1);
    item_clear_projectile_flag(*box);
    EXPECT_EQ(box->flags & item_flag_in_job, 0u);

    box->add_general_ref(43, 2);
    box->add_general_ref(44, 2);
    item_clear_entity_claims(*box);
    EXPECT_EQ(box->general_refs.size(), 1u);

    int a = 0, b = 0;
    item_add_specific_ref(*box, 4, &a, nullptr);
    item_add_specific_ref(*box, 4, &b, nullptr);
    item_add_specific_ref(*box, 5, &a, nullptr);
    item_remove_specific_refs(*box, 4, &a, nullptr);
    ASSERT_EQ(box->specific_refs.size(), 2u);
    item_remove_specific_refs(*box, 4, nullptr, nullptr);
    ASSERT_EQ(box->specific_refs.size(), 1u);
    EXPECT_EQ(box->specific_refs[0].kind, 5);
}
