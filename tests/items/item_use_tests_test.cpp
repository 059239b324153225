#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "colony/colony_state.h"
#include "history/entity.h"
#include "items/item_body_pieces.h"
#include "items/item_containment.h"
#include "items/item_kinds.h"
#include "items/item_use_tests.h"
#include "platform/screen_stack.h"
#include "raws/creatures/creature_flags.h"
#include "raws/inorganic_raw.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "support/raw_text.h"

#include "item_test_world.h"

namespace {

class ItemUseTests : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        saved_mode_ = game_mode;
        game_mode = 0;
        colony_refuse_settings = {};
        colony_coin_metal_marks_standin.clear();
    }
    void TearDown() override {
        game_mode = saved_mode_;
        colony_refuse_settings = {};
        colony_coin_metal_marks_standin.clear();
        colony_state.civ = nullptr;
        ItemWorld::TearDown();
    }

    // A plant whose first material (type 419) carries the flags; returns its index.
    static int32_t plant(std::initializer_list<int32_t> flags) {
        auto raw = std::make_unique<plant_rawst>();
        auto material = std::make_unique<materialst>();
        for (int32_t f : flags)
            flagarray_set(material->flags, f);
        raw->materials.push_back(std::move(material));
        world.raws.plants.push_back(std::move(raw));
        return static_cast<int32_t>(world.raws.plants.size()) - 1;
    }

    static int16_t creature_with(std::initializer_list<int32_t> caste_flags) {
        const int16_t race = creature(0);
        for (int32_t f : caste_flags)
            flagarray_set(world.raws.creatures.all[static_cast<size_t>(race)]->caste[0]->flags, f);
        return race;
    }

    template <class T> static T &made(int16_t mat_type, int32_t mat_index) {
        T *item = item_alloc<T>();
        item->set_material_type(mat_type);
        item->set_material_index(mat_index);
        return *item;
    }

    static void put_inside(itemst &content, itemst &container) {
        container.add_general_ref(10, content.id);
        content.add_general_ref(11, container.id);
        content.flags |= item_flag_in_inventory;
        container.flags |= item_flag_container;
    }

  private:
    int32_t saved_mode_ = -1;
};

TEST_F(ItemUseTests, StrictFurnitureRefusesBarrelsHoldingDrinkOrFood) {
    const int32_t iron = inorganic({47});
    auto &barrel = made<item_barrelst>(0, iron);
    EXPECT_TRUE(barrel.is_available_furniture(true)) << "empty";
    auto &bar = made<item_barst>(0, iron);
    put_inside(bar, barrel);
    EXPECT_TRUE(barrel.is_available_furniture(true)) << "bars are cleared out first";

    auto &beer_barrel = made<item_barrelst>(0, iron);
    put_inside(made<item_drinkst>(420, 0), beer_barrel);
    EXPECT_FALSE(beer_barrel.is_available_furniture(true));
    EXPECT_TRUE(beer_barrel.is_available_furniture(false));

    auto &box = made<item_boxst>(0, iron);
    put_inside(*item_alloc<item_meatst>(), box);
    EXPECT_FALSE(box.is_available_furniture(true));

    auto &bucket = made<item_bucketst>(0, iron);
    put_inside(made<item_barst>(0, iron), bucket);
    EXPECT_FALSE(bucket.is_available_furniture(true)) << "buckets and bins must be empty";
    EXPECT_TRUE(bucket.is_available_furniture(false));
}

TEST_F(ItemUseTests, HeatDestroysEggsByTheCastesFireImmunity) {
    const int16_t plain = creature_with({});
    const int16_t immune = creature_with({caste_flag_fireimmune});
    const int16_t super = creature_with({caste_flag_fireimmune, caste_flag_fireimmune_super});
    struct rowst {
        int16_t race;
        std::vector<bool> burns; // levels 0, 1, 2
    };
    for (const rowst &row : {rowst{plain, {true, true, true}}, rowst{immune, {false, false, true}},
                             rowst{super, {false, false, false}}}) {
        auto *egg = item_alloc<item_eggst>();
        egg->race = row.race;
        egg->caste = 0;
        auto *corpse = item_alloc<item_corpsest>();
        corpse->race = row.race;
        corpse->caste = 0;
        for (int32_t level = 0; level <= 2; ++level) {
            EXPECT_EQ(item_is_destroyed_by_heat(*egg, level), row.burns[static_cast<size_t>(level)])
                << "race " << row.race << " level " << level;
            EXPECT_EQ(item_is_destroyed_by_heat(*corpse, level), row.burns[static_cast<size_t>(level)]);
        }
    }
}

TEST_F(ItemUseTests, HeatByBuiltInMaterial) {
    const int32_t rock = inorganic({});
    auto &blocks = made<item_blocksst>(0, rock);
    EXPECT_FALSE(item_is_destroyed_by_heat(blocks, 1));
    EXPECT_TRUE(item_is_destroyed_by_heat(blocks, 2));
    auto &glass = made<item_blocksst>(4, -1);
    EXPECT_FALSE(item_is_destroyed_by_heat(glass, 0));
    EXPECT_TRUE(item_is_destroyed_by_heat(glass, 1));
    auto &salt = made<item_barst>(14, -1);
    EXPECT_FALSE(item_is_destroyed_by_heat(salt, 2));
    EXPECT_TRUE(item_is_destroyed_by_heat(*item_alloc<item_foodst>(), 0));
}

TEST_F(ItemUseTests, WornOutMetalGoesToTheDumpUnderDumpOther) {
    const int32_t steel = inorganic({47});
    const int32_t oak = plant({23});
    auto &steel_sword = made<item_weaponst>(0, steel);
    auto &wooden_sword = made<item_weaponst>(419, oak);
    steel_sword.set_wear(3);
    wooden_sword.set_wear(3);
    EXPECT_TRUE(item_is_refuse(steel_sword));
    EXPECT_FALSE(item_is_refuse_to_dump(steel_sword)) << "Dump Other off";
    colony_refuse_settings.dump_other = true;
    EXPECT_TRUE(item_is_refuse_to_dump(steel_sword));
    EXPECT_FALSE(item_is_refuse_to_dump(wooden_sword));
    auto &rotten_meat = *item_alloc<item_meatst>();
    EXPECT_FALSE(item_is_refuse_to_dump(rotten_meat));
    rotten_meat.flags |= item_flag_rotten;
    EXPECT_TRUE(item_is_refuse_to_dump(rotten_meat)) << "not worn out";
    colony_refuse_settings.dump_other = false;
    wooden_sword.flags |= item_flag_dump;
    EXPECT_TRUE(item_is_refuse_to_dump(wooden_sword)) << "a dump designation always counts";
}

TEST_F(ItemUseTests, BodyPartsFollowTheirOwnDumpSetting) {
    const int16_t race = creature_with({});
    auto *skull = item_alloc<item_corpsepiecest>();
    skull->race = race;
    skull->body_flags = 1 << 12;
    auto *corpse = item_alloc<item_corpsest>();
    corpse->race = race;
    corpse->body_flags = 1 << 0 | 1 << 12;
    EXPECT_FALSE(item_is_refuse_to_dump(*skull));
    colony_refuse_settings.dump_skulls = true;
    EXPECT_TRUE(item_is_refuse_to_dump(*skull));
    EXPECT_FALSE(item_is_refuse_to_dump(*corpse)) << "a whole body follows Dump Corpses alone";
    colony_refuse_settings.dump_corpses = true;
    EXPECT_TRUE(item_is_refuse_to_dump(*corpse));
    colony_refuse_settings.dump_skulls = false;
    EXPECT_FALSE(item_is_refuse_to_dump(*skull));
    corpse->flags |= item_flag_bit7;
    EXPECT_FALSE(item_is_refuse_to_dump(*corpse)) << "a citizen's remains are no refuse";
}

TEST_F(ItemUseTests, OnlyPersonalGoodsAreAvailable) {
    const int32_t silver = inorganic({47});
    auto &ring = made<item_ringst>(0, silver);
    auto &coin = made<item_coinst>(0, silver);
    auto &meat = *item_alloc<item_meatst>();
    EXPECT_TRUE(item_is_available(ring));
    EXPECT_TRUE(item_is_available(coin));
    EXPECT_FALSE(item_is_available(meat));
    colony_coin_metal_marks_standin.assign(static_cast<size_t>(silver) + 1, 0);
    colony_coin_metal_marks_standin[static_cast<size_t>(silver)] = 1;
    EXPECT_FALSE(item_is_available(coin));
    for (uint32_t bit : {item_flag_bit9, item_flag_marked, item_flag_dump, item_flag_melt, 1u << 15, 1u << 27}) {
        ring.flags = bit;
        EXPECT_FALSE(item_is_available(ring)) << bit;
    }
    game_mode = 1;
    EXPECT_TRUE(item_is_available(meat)) << "outside colony mode everything";
}

TEST_F(ItemUseTests, GoodsOfIntelligentCreaturesNeedTheCivilisationsConsent) {
    const int16_t race = creature_with({caste_flag_can_learn});
    flagarray_set(world.raws.creatures.all[static_cast<size_t>(race)]->flags, 71);
    auto bone = std::make_unique<materialst>();
    flagarray_set(bone->flags, 0);
    world.raws.creatures.all[static_cast<size_t>(race)]->materials.push_back(std::move(bone));
    auto &ring = made<item_ringst>(19, race);
    ASSERT_NE(world.get_material(19, race), nullptr);
    EXPECT_FALSE(item_is_available(ring));
    entityst civ;
    colony_state.civ = &civ;
    civ.ethics[20] = 16;
    EXPECT_TRUE(item_is_available(ring));
    civ.ethics[20] = 10;
    EXPECT_FALSE(item_is_available(ring));
}

TEST_F(ItemUseTests, TradeableByKind) {
    const int32_t rock = inorganic({});
    EXPECT_TRUE(item_is_tradeable(made<item_ringst>(0, rock), false));
    EXPECT_FALSE(item_is_tradeable(made<item_rockst>(0, rock), true));
    auto &drink = made<item_drinkst>(420, 0);
    EXPECT_FALSE(item_is_tradeable(drink, false));
    EXPECT_TRUE(item_is_tradeable(drink, true));
    auto &art = made<item_ringst>(0, rock);
    art.flags |= item_flag_artifact;
    EXPECT_FALSE(item_is_tradeable(art, true));
    auto *piece = item_alloc<item_corpsepiecest>();
    EXPECT_FALSE(item_is_tradeable(*piece, true)) << "no tradeable tissue";
    piece->body_flags = 1 << 4;
    EXPECT_TRUE(item_is_tradeable(*piece, true));
    piece->body_flags |= 1 << 12;
    EXPECT_FALSE(item_is_tradeable(*piece, true));
}

TEST_F(ItemUseTests, MeltableMetalOnly) {
    const int32_t iron = inorganic({47});
    const int32_t granite = inorganic({});
    auto &sword = made<item_weaponst>(0, iron);
    EXPECT_TRUE(item_is_meltable(sword));
    EXPECT_FALSE(item_is_meltable(made<item_weaponst>(0, granite)));
    sword.flags |= item_flag_owned;
    EXPECT_FALSE(item_is_meltable(sword));
}

TEST_F(ItemUseTests, OrganicOriginOfMadeGoods) {
    const int32_t oak = plant({23});
    const int32_t granite = inorganic({});
    const int32_t iron = inorganic({47});
    EXPECT_TRUE(item_has_organic_origin_material(made<item_bedst>(419, oak)));
    EXPECT_TRUE(item_has_organic_origin_material(made<item_gobletst>(4, -1)));
    EXPECT_FALSE(item_has_organic_origin_material(made<item_bedst>(0, granite)));
    EXPECT_TRUE(item_has_organic_origin_material(made<item_weaponst>(0, granite)));
    EXPECT_FALSE(item_has_organic_origin_material(made<item_weaponst>(0, iron)));
    EXPECT_TRUE(item_has_organic_origin_material(made<item_barst>(7, 1)));
    EXPECT_FALSE(item_has_organic_origin_material(made<item_barst>(7, 0)));
    EXPECT_TRUE(item_has_organic_origin_material(made<item_liquid_miscst>(11, -1)));
}

TEST_F(ItemUseTests, CookingLooksInsideContainersOnlyWhenAsked) {
    const int32_t herb = plant({4});
    auto &barrel = made<item_barrelst>(419, herb);
    auto &drink = made<item_drinkst>(419, herb);
    put_inside(drink, barrel);
    EXPECT_TRUE(item_is_cookable(barrel, true, false, false));
    EXPECT_FALSE(item_is_cookable(barrel, false, false, false));
    EXPECT_FALSE(item_is_cookable(barrel, true, false, true)) << "drink is no solid";
    auto &rotten = made<item_plantst>(419, herb);
    EXPECT_TRUE(item_is_cookable(rotten, false, false, false));
    rotten.flags |= item_flag_rotten;
    EXPECT_FALSE(item_is_cookable(rotten, false, false, false));
}

TEST_F(ItemUseTests, LooseItemsAndTheirContainers) {
    const int32_t rock = inorganic({});
    auto &bin = made<item_binst>(0, rock);
    auto &bar = made<item_barst>(0, rock);
    put_inside(bar, bin);
    EXPECT_TRUE(item_is_loose(bar));
    bin.flags |= item_flag_in_job;
    EXPECT_FALSE(item_is_loose(bar)) << "a claimed container claims its contents";
    bin.flags &= ~item_flag_in_job;
    bin.add_general_ref(18, 7);
    EXPECT_FALSE(item_is_loose(bar)) << "held by a unit";
}

TEST_F(ItemUseTests, LooseWalkStopsAtAContainmentLoop) {
    ScopedWorkDir dir;
    auto *a = item_alloc<item_boxst>();
    auto *b = item_alloc<item_boxst>();
    put_inside(*a, *b);
    put_inside(*b, *a);
    EXPECT_FALSE(item_is_loose(*a));
    const std::vector<std::string> lines = raw_test_log_lines(dir);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Item containment loop cut at depth"), std::string::npos) << lines[0];
}

TEST_F(ItemUseTests, FoodContentOfGlobsFollowsTheirState) {
    auto *glob = item_alloc<item_globst>();
    EXPECT_FALSE(item_is_food_content(*glob)) << "no stockpiled glob material";
    auto &meat = *item_alloc<item_meatst>();
    meat.flags |= item_flag_bit7;
    EXPECT_FALSE(item_is_food_content(meat));
}

TEST_F(ItemUseTests, StackProductsByTypeAndMaterial) {
    EXPECT_TRUE(item_type_is_stack_product(item_type_coin, 0));
    EXPECT_TRUE(item_type_is_stack_product(item_type_powder_misc, 420));
    EXPECT_FALSE(item_type_is_stack_product(item_type_powder_misc, 0));
    EXPECT_FALSE(item_type_is_stack_product(item_type_bar, 0));
}

TEST_F(ItemUseTests, PerKindJobTests) {
    const int32_t sand = inorganic({});
    flagarray_set(world.raws.inorganics[static_cast<size_t>(sand)]->flags, inorganic_flag_soil_sand);
    const int32_t flint = inorganic({});
    world.raws.inorganics[static_cast<size_t>(flint)]->material.max_edge = 10000;
    const int32_t dye_plant = plant({material_flag_powder_dye});

    auto &sand_powder = made<item_powder_miscst>(0, sand);
    EXPECT_TRUE(sand_powder.is_sand());
    auto &bag = made<item_boxst>(0, flint);
    EXPECT_FALSE(bag.contains_sand());
    put_inside(sand_powder, bag);
    EXPECT_TRUE(bag.contains_sand());

    EXPECT_TRUE(made<item_boulderst>(0, flint).is_sharp_stone());
    EXPECT_FALSE(made<item_roughst>(0, flint).is_sharp_stone()) << "boulders only";

    auto &dye = made<item_powder_miscst>(419, dye_plant);
    EXPECT_TRUE(dye.is_dye());
    dye.flags |= item_flag_marked;
    EXPECT_FALSE(dye.is_dye());

    auto &barrel = made<item_barrelst>(0, flint);
    EXPECT_FALSE(barrel.contains_lye());
    put_inside(made<item_liquid_miscst>(11, -1), barrel);
    EXPECT_TRUE(barrel.contains_lye());

    EXPECT_TRUE(made<item_drinkst>(420, 0).washes_away_in_rain());
    auto &thread = made<item_threadst>(420, 0);
    EXPECT_FALSE(thread.washes_away_in_rain());
    thread.flags |= item_flag_bit9;
    EXPECT_TRUE(thread.washes_away_in_rain()) << "a loose web";
}

} // namespace
