#include <gtest/gtest.h>

#include "history/entity.h"
#include "items/item_equipment.h"
#include "items/item_kinds.h"
#include "support/scripted_random.h"
#include "item_test_world.h"

namespace {
constexpr int32_t equipment_test_items_metal = 6;
constexpr int32_t equipment_test_items_leather = 9;
constexpr int32_t equipment_test_items_soft = 10;
constexpr int32_t equipment_test_items_hard = 11;
constexpr int32_t equipment_test_is_metal = 47;
constexpr int32_t equipment_test_silk = 30;
} // namespace

class ItemEquipment : public ItemWorld {
protected:
    itemdef_armorst &armor(uint32_t flags) {
        auto &def = definition<itemdef_armorst>(itemdef_kind_armor);
        def.props.flags = flags;
        return def;
    }
    entityst &entity_with_armor(std::vector<int16_t> subtypes) {
        auto entity = std::make_unique<entityst>();
        entity->id = 40;
        entity->item_subtype_lists[entity_subtype_list_armor] = std::move(subtypes);
        entityst &out = *entity;
        world.entities.insert(std::move(entity));
        return out;
    }
};

TEST_F(ItemEquipment, MetalPicksOnlyMetalArmourWhileAnyExists) {
    armor(armor_property_leather);
    auto &metal = armor(armor_property_metal);
    armor(armor_property_soft);
    auto *item = item_alloc<item_armorst>();
    item->mat_type = 0;
    item->mat_index = inorganic({equipment_test_items_metal});
    for (int round = 0; round < 3; ++round) {
        scripted_random script({});
        item->pick_subtype_for_entity(-1);
        EXPECT_EQ(item->itemdef, &metal);
        EXPECT_EQ(script.used(), 0) << "one candidate draws no number";
    }
}

TEST_F(ItemEquipment, SoftMetalMayAlsoPickSoftOrHardArmour) {
    auto &leather = armor(armor_property_leather);
    auto &soft = armor(armor_property_soft);
    auto &metal = armor(armor_property_metal);
    auto *item = item_alloc<item_armorst>();
    item->mat_type = 0;
    item->mat_index = inorganic({equipment_test_items_metal, equipment_test_items_soft});
    // Filtered last to first: metal (2), soft (1).
    {
        scripted_random script({scripted_random::below(0, 2)});
        item->pick_subtype_for_entity(-1);
        EXPECT_EQ(item->itemdef, &metal);
    }
    {
        scripted_random script({scripted_random::below(1, 2)});
        item->pick_subtype_for_entity(-1);
        EXPECT_EQ(item->itemdef, &soft);
    }
    EXPECT_NE(item->itemdef, &leather);
}

TEST_F(ItemEquipment, ACivilisationWithoutSuitableArmourFallsBackToTheWholeWorld) {
    armor(armor_property_hard);
    auto &leather = armor(armor_property_leather);
    entity_with_armor({0, 57, -3}); // the two bad subtypes name nothing and are skipped
    auto *item = item_alloc<item_armorst>();
    item->mat_type = 0;
    item->mat_index = inorganic({equipment_test_items_leather});
    scripted_random script({});
    item->pick_subtype_for_entity(40);
    EXPECT_EQ(item->itemdef, &leather);

    // No leather armour anywhere: any armour of the civilisation... then of the world.
    auto *plain = item_alloc<item_armorst>();
    plain->mat_type = 0;
    plain->mat_index = inorganic({equipment_test_items_hard, equipment_test_items_leather});
    plain->pick_subtype_for_entity(40);
    EXPECT_EQ(plain->itemdef->subtype, 0) << "the hard tier of the civilisation's only armour";
}

TEST_F(ItemEquipment, SetSubtypeOnAnEmptyListLeavesTheDefinition) {
    auto *shoes = item_alloc<item_shoesst>();
    shoes->set_subtype(3);
    EXPECT_EQ(shoes->itemdef, nullptr);
    shoes->pick_subtype_for_entity(-1);
    EXPECT_EQ(shoes->itemdef, nullptr);
}

TEST_F(ItemEquipment, WornSizesFollowTheMakersBodyFit) {
    EXPECT_EQ(body_fit_lookup(-1, 0, 20), 1000);
    EXPECT_EQ(body_fit_lookup(0, -1, 20), 1000);
    auto &helm_def = definition<itemdef_helmst>(itemdef_kind_helm);
    helm_def.props.layer_size = 10;
    helm_def.props.coverage = 100;
    auto *helm = item_alloc<item_helmst>();
    helm->itemdef = &helm_def;
    EXPECT_EQ(helm->get_base_size(), 100) << "maker race -1 fits 1000";
    const int16_t small = creature(3);
    helm->maker_race = small;
    EXPECT_EQ(helm->get_base_size(), 1) << "never below 1";
    EXPECT_EQ(helm->cap_by_body_fit(small, 0, 0), 1);
    EXPECT_EQ(helm->cap_by_body_fit(small, 0, 500), 3);
    EXPECT_EQ(helm->cap_by_body_fit(-1, -1, 500), 500);

    auto &shield_def = definition<itemdef_shieldst>(itemdef_kind_shield);
    auto *shield = item_alloc<item_shieldst>();
    shield->itemdef = &shield_def;
    EXPECT_EQ(shield->get_base_size(), 1000);
    EXPECT_TRUE(shield->is_armor_with_level());
    EXPECT_FALSE(shield->is_clothing());
    EXPECT_FALSE(shield->is_flexible());

    auto *door = item_alloc<item_doorst>();
    EXPECT_EQ(door->cap_by_body_fit(0, 0, 5000), 3000);
}

TEST_F(ItemEquipment, FlexibleAndWovenByMaterialAndArmourFlags) {
    auto &mail = armor(armor_property_elasticity_chain_metal);
    auto &robe = armor(armor_property_elasticity_woven_thread);
    auto *item = item_alloc<item_armorst>();
    item->itemdef = &mail;
    item->mat_type = 0;
    item->mat_index = inorganic({equipment_test_is_metal});
    EXPECT_TRUE(item->is_flexible());
    EXPECT_FALSE(item->is_woven_thread());
    EXPECT_TRUE(item->is_clothing());
    item->itemdef = &robe;
    EXPECT_FALSE(item->is_flexible());
    item->mat_type = 0;
    item->mat_index = inorganic({equipment_test_silk});
    EXPECT_TRUE(item->is_flexible());
    EXPECT_TRUE(item->is_woven_thread());
}
