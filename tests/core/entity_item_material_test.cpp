#include <gtest/gtest.h>

#include <set>

#include "core/entity_item_material.h"
#include "core/random.h"
#include "history/entity.h"
#include "support/noun_world.h"
#include "units/unit.h"

namespace {

class EntityItemMaterial : public NounWorld {
protected:
    entityst entity{true};

    static std::pair<int16_t, int32_t> pick(const entityst *e, int16_t use_kind, bool cheapest = false) {
        int16_t type = 99;
        int32_t index = 99;
        entityst::pick_item_material(e, type, index, use_kind, cheapest);
        return {type, index};
    }
    void add(size_t list, int16_t type, int32_t index) {
        entity.item_material_lists[list].mat_type.push_back(type);
        entity.item_material_lists[list].mat_index.push_back(index);
    }
};

TEST_F(EntityItemMaterial, WithoutEntityARandomThread) {
    const std::pair<int16_t, int32_t> thread{420, 0};                    // the oak's fibre
    EXPECT_EQ(pick(nullptr, 11), (std::pair<int16_t, int32_t>{-1, -1})); // no plant has a thread yet
    flagarray_set(world.raws.plants[0]->flags, plant_flag_thread);
    EXPECT_EQ(pick(nullptr, 11), thread);
    EXPECT_EQ(pick(&entity, 34), thread);
    EXPECT_EQ(pick(&entity, 0), thread); // all four general lists empty
}

TEST_F(EntityItemMaterial, FallbacksOfEmptyLists) {
    // A weapon: a random non-special inorganic that makes weapons, iron here.
    EXPECT_EQ(pick(&entity, 11), (std::pair<int16_t, int32_t>{0, 0}));
    world.raws.inorganics.clear();
    EXPECT_EQ(pick(&entity, 11), (std::pair<int16_t, int32_t>{0, -1}));
    EXPECT_EQ(pick(&entity, 3), (std::pair<int16_t, int32_t>{0, -1}));
    EXPECT_EQ(pick(&entity, 5), (std::pair<int16_t, int32_t>{0, -1}));
    EXPECT_EQ(pick(&entity, 7), (std::pair<int16_t, int32_t>{3, -1}));
    EXPECT_EQ(pick(&entity, 30), (std::pair<int16_t, int32_t>{0, -1}));
}

TEST_F(EntityItemMaterial, BuildingListsPreferEachOther) {
    add(30, 0, 1);   // stones and metals
    add(31, 419, 0); // woods
    EXPECT_EQ(pick(&entity, 30), (std::pair<int16_t, int32_t>{0, 1}));
    EXPECT_EQ(pick(&entity, 31), (std::pair<int16_t, int32_t>{419, 0}));
    entity.item_material_lists[31] = {};
    EXPECT_EQ(pick(&entity, 31), (std::pair<int16_t, int32_t>{0, 1}));
}

TEST_F(EntityItemMaterial, LeatherListFallsToTheGeneralLists) {
    add(27, 420, 0);
    // Kind 1 with an empty leather list draws like kind 0: the same draws, the same pick.
    random_push_seed(11);
    const auto as_one = pick(&entity, 1);
    random_pop();
    random_push_seed(11);
    const auto as_zero = pick(&entity, 0);
    random_pop();
    EXPECT_EQ(as_one, as_zero);
    EXPECT_EQ(as_one, (std::pair<int16_t, int32_t>{420, 0}));
}

TEST_F(EntityItemMaterial, CheapestTakesOnlyTheLowestValues) {
    add(11, 0, 0); // iron, value 5
    add(11, 0, 1); // granite, value 1
    add(11, 0, 2); // crystal, value 3
    add(11, 0, 1); // granite again
    std::set<int32_t> seen;
    random_push_seed(3);
    for (int i = 0; i < 50; ++i)
        seen.insert(pick(&entity, 11, true).second);
    random_pop();
    EXPECT_EQ(seen, std::set<int32_t>{1});
    entity.stone_inorganics = {0, 3}; // iron 5, ruby 20
    EXPECT_EQ(pick(&entity, 5, true), (std::pair<int16_t, int32_t>{0, 0}));
}

TEST_F(EntityItemMaterial, DrawnSourcesSkipEmptyOnes) {
    entity.metal_inorganics = {1, 0}; // only iron is hard
    add(29, 420, 0);
    random_push_seed(9);
    std::set<std::pair<int16_t, int32_t>> seen;
    for (int i = 0; i < 60; ++i)
        seen.insert(pick(&entity, 26));
    EXPECT_EQ(seen, (std::set<std::pair<int16_t, int32_t>>{{0, 0}, {420, 0}}));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pick(&entity, 2), (std::pair<int16_t, int32_t>{420, 0}));
    random_pop();
}

TEST_F(EntityItemMaterial, ItemTypeLikesOfAnyTypeMarkOnlyPlainMaterialTypes) {
    unitst unit(true);
    unit.minds.push_back(std::make_unique<unit_mindst>());
    unit.current_mind = unit.minds[0].get();
    auto like = std::make_unique<unit_preferencest>();
    like->type = 4;
    unit_preferencest *any_item = like.get();
    unit.current_mind->preferences.push_back(std::move(like));
    world.active_units.push_back(&unit);

    unit_preferences_mark_matching(4, 23, -1, -1); // corpses are not named by a material
    EXPECT_EQ(any_item->flags, 0);
    unit_preferences_mark_matching(4, 9, -1, -1);
    EXPECT_EQ(any_item->flags, 1);
    any_item->flags = 0;
    unit.flags1 = 0x2; // inactive units are left alone
    unit_preferences_mark_matching(4, 9, -1, -1);
    EXPECT_EQ(any_item->flags, 0);
    world.active_units.clear();
}

} // namespace
