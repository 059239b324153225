#include <gtest/gtest.h>

#include <memory>

#include "buildings/building_classes.h"
#include "buildings/stockpile_item_queries.h"
#include "buildings/stockpile_settings.h"
#include "items/item.h"
#include "items/defs/itemdef_classes.h"
#include "items/item_kinds.h"
#include "jobs/job.h"
#include "support/noun_world.h"
#include "support/stockpile_all_on.h"
#include "support/test_map.h"

// The noun world: inorganics 0 iron (metal), 1 granite (stone), 2 crystal, 3
// ruby (gem); plant 0 oak with materials 419 wood, 420 fibre, 421 wine;
// creature 0 cow whose material 0 (type 19) is its flesh.
class StockpileAccept : public NounWorld {
protected:
    stockpile_settingst s;

    void SetUp() override {
        NounWorld::SetUp();
        colony_standing_orders = colony_standing_orderst{};
        colony_member_races.clear();
        materialst &flesh = *world.raws.creatures.all[0]->materials[0];
        flesh.category_index[0] = 0; // meat
        flesh.category_index[6] = 0; // animal drink
        materialst &fibre = *world.raws.plants[0]->materials[1];
        fibre.category_index[18] = 0; // silk thread
        fibre.category_index[19] = 0; // plant thread
        stockpile_all_on(s);
    }
    void TearDown() override {
        colony_member_races.clear();
        NounWorld::TearDown();
    }

    template <class T> T *make(int16_t mat_type, int32_t mat_index) {
        auto *item = item_alloc<T>();
        item->mat_type = mat_type;
        item->mat_index = mat_index;
        return item;
    }
    int32_t result = 99;
    uint8_t verdict(itemst *item, bool here = false) { return s.accepts(item, result, here); }
};

TEST_F(StockpileAccept, TheOriginSwitchComesBeforeEveryCategory) {
    auto *meat = make<item_meatst>(19, 0);
    auto *bar = make<item_barst>(0, 0);
    EXPECT_EQ(verdict(meat), 1);
    s.allow_organic = 0;
    EXPECT_EQ(verdict(meat), 0);
    EXPECT_EQ(result, 0); // refused by the switch, not by a category
    EXPECT_EQ(verdict(bar), 1);
    s.allow_inorganic = 0;
    EXPECT_EQ(verdict(bar), 0);
    EXPECT_EQ(result, 0);
}

TEST_F(StockpileAccept, ReturnsOneOnlyForAnAcceptedItemNotYetHere) {
    auto *meat = make<item_meatst>(19, 0);
    auto *boulder = make<item_boulderst>(0, 1);
    EXPECT_EQ(verdict(meat, true), 0);
    EXPECT_EQ(result, 0);
    s.category_word &= ~(1 << stockpile_category_stone);
    EXPECT_EQ(verdict(boulder), 0);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(verdict(nullptr), 0);
}

TEST_F(StockpileAccept, AnArtifactIsJudgedAtTheTopQuality) {
    auto *chair = make<item_chairst>(0, 0);
    chair->quality = 2;
    stockpile_quality_set_all(s.furniture.quality, 0);
    s.furniture.quality.core[6] = s.furniture.quality.total[6] = 1;
    EXPECT_EQ(verdict(chair), 0);
    chair->flags |= item_flag_artifact;
    EXPECT_EQ(verdict(chair), 1);
    stockpile_quality_set_all(s.furniture.quality, 1);
    s.furniture.quality.core[6] = 0;
    EXPECT_EQ(verdict(chair), 0);
}

TEST_F(StockpileAccept, ThreadIsTakenWhenAnyOfItsKindsIsAllowed) {
    auto *thread = make<item_threadst>(420, 0);
    s.cloth.thread[stockpile_cloth_plant][0] = 0;
    EXPECT_EQ(verdict(thread), 1); // silk allows it
    s.cloth.thread[stockpile_cloth_silk][0] = 0;
    EXPECT_EQ(verdict(thread), 0);
    EXPECT_EQ(result, -1);
}

TEST_F(StockpileAccept, DrinksFollowTheListOfTheirSource) {
    auto *animal_drink = make<item_drinkst>(19, 0);
    auto *stone_drink = make<item_drinkst>(0, 1);
    s.food.lists[stockpile_food_drink_animal][0] = 0;
    EXPECT_EQ(verdict(animal_drink), 0);
    for (auto &list : s.food.lists)
        stockpile_list_set_all(list, 0);
    EXPECT_EQ(verdict(stone_drink), 1);
    s.food.lists[stockpile_food_drink_animal][0] = 1;
    EXPECT_EQ(verdict(animal_drink), 1);
}

TEST_F(StockpileAccept, RefuseOutsideNeedsItsStandingOrders) {
    // Items nowhere on the map count as lying outside.
    auto *remains = item_alloc<item_remainsst>();
    auto *corpse = item_alloc<item_corpsest>();
    corpse->race = 0;
    struct casest {
        uint8_t outside, vermin;
        itemst *item;
        uint8_t expected;
    };
    const casest cases[] = {
        {1, 1, remains, 1}, {1, 0, remains, 0}, {0, 1, remains, 0}, {1, 0, corpse, 1}, {0, 1, corpse, 0},
    };
    for (const casest &c : cases) {
        colony_standing_orders.gather_refuse_outside = c.outside;
        colony_standing_orders.gather_vermin_remains = c.vermin;
        EXPECT_EQ(verdict(c.item), c.expected) << int(c.item->get_type()) << " " << int(c.outside) << int(c.vermin);
    }
}

TEST_F(StockpileAccept, CorpsePartsAreJudgedByThePartsTheyCarry) {
    colony_standing_orders = colony_standing_orderst{};
    auto *piece = item_alloc<item_corpsepiecest>();
    piece->race = 0;
    stockpile_refuse_set_all(s.refuse, 0);
    s.refuse.body_parts[0] = 1;
    EXPECT_EQ(verdict(piece), 1);
    piece->part_kind_counts = {2, 0, 0, 1, 0}; // bones and horns, neither allowed
    EXPECT_EQ(verdict(piece), 0);
    s.refuse.horns[0] = 1;
    EXPECT_EQ(verdict(piece), 1);
    piece->part_kind_counts = {0, 0, 0, 0, 3}; // hair alone decides
    EXPECT_EQ(verdict(piece), 0);
    piece->body_state_flags = body_state_skull;
    s.refuse.skulls[0] = 1;
    EXPECT_EQ(verdict(piece), 1);
}

TEST_F(StockpileAccept, UsableAndUnusableSplitWeaponsByWhetherTheyFitTheColony) {
    itemdef_weaponst def;
    def.subtype = 0;
    auto *blade = make<item_weaponst>(0, 0);
    blade->itemdef = &def;
    s.weapons.weapon_type.assign(1, 1);
    struct casest {
        bool colony_race; // the item fits a member race
        uint8_t usable, unusable, expected;
    };
    const casest cases[] = {
        {true, 1, 1, 1}, {true, 0, 1, 0}, {true, 1, 0, 1}, {false, 1, 0, 0},
        {false, 0, 1, 1}, {true, 0, 0, 0}, {false, 0, 0, 0},
    };
    for (const casest &c : cases) {
        colony_member_races.assign(c.colony_race ? 1 : 0, 0);
        s.weapons.usable = c.usable;
        s.weapons.unusable = c.unusable;
        EXPECT_EQ(verdict(blade), c.expected) << c.colony_race << int(c.usable) << int(c.unusable);
    }
    s.weapons.usable = s.weapons.unusable = 1;
    s.weapons.weapon_type[0] = 0;
    EXPECT_EQ(verdict(blade), 0);
}

TEST_F(StockpileAccept, ContainersAreJudgedByTheirLiquidsOrAllTheirContents) {
    auto pile = std::make_unique<building_stockpilest>();
    pile->settings = s;
    auto *barrel = make<item_barrelst>(419, 0);
    auto *drink = make<item_drinkst>(19, 0);
    auto *bar = make<item_barst>(0, 0);
    EXPECT_FALSE(pile->container_holds_rejected(barrel));
    EXPECT_TRUE(pile->accepts_all_contents(barrel));
    barrel->flags |= item_flag_container;
    barrel->add_general_ref(10, bar->id);
    barrel->add_general_ref(10, drink->id);
    EXPECT_FALSE(pile->container_holds_rejected(barrel));
    pile->settings.food.lists[stockpile_food_drink_animal][0] = 0;
    EXPECT_TRUE(pile->container_holds_rejected(barrel));
    EXPECT_FALSE(pile->accepts_all_contents(barrel));
    pile->settings.food.lists[stockpile_food_drink_animal][0] = 1;
    pile->settings.category_word &= ~(1 << stockpile_category_bars_blocks);
    EXPECT_FALSE(pile->container_holds_rejected(barrel)); // only liquids count here
    EXPECT_FALSE(pile->accepts_all_contents(barrel));
}

class StockpileFreeTile : public StockpileAccept {};

TEST_F(StockpileFreeTile, TheLaterOfTwoEqualTilesWinsAndTakenTilesOnlyCount) {
    test_map map(test_map::levels_t{{"......", "......", "......", "......"}});
    world.connectivity_dirty = false;
    for (int16_t y = 0; y < 4; ++y)
        for (int16_t x = 0; x < 6; ++x)
            map.block(x, y, 0)->walkable_group[map_tile_index(x, y)] = x == 5 ? 2 : 1;
    auto pile = std::make_unique<building_stockpilest>();
    pile->x1 = 1, pile->x2 = 5, pile->y1 = 0, pile->y2 = 2, pile->z = 0;
    auto *item = make<item_barst>(0, 0);
    item->x = 3, item->y = 3, item->z = 0;

    int16_t x = 0, y = 0, z = 0;
    int32_t distance = 0, occupied = 0;
    pile->find_free_tile(item, x, y, z, distance, occupied);
    // Row 2 holds the nearest tiles (distance 1): x 2, 3 and 4; x 5 is in another area.
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(occupied, 0);

    map.occupancy(4, 2, 0) |= 0x20;
    jobst job;
    job.job_type = 37;
    job.pos.x = 3, job.pos.y = 2, job.pos.z = 0;
    pile->jobs.push_back(&job);
    pile->find_free_tile(item, x, y, z, distance, occupied);
    pile->jobs.clear();
    EXPECT_EQ(x, 2);
    EXPECT_EQ(occupied, 2);

    item->x = -30000, item->z = -30000;
    pile->find_free_tile(item, x, y, z, distance, occupied);
    EXPECT_EQ(x, -30000);
    EXPECT_EQ(distance, -1);
}

TEST_F(StockpileFreeTile, WantsItemKnowsWhenTheItemIsAlreadyOnThePile) {
    auto pile = std::make_unique<building_stockpilest>();
    pile->settings = s;
    pile->x1 = 1, pile->x2 = 3, pile->y1 = 1, pile->y2 = 3, pile->z = 0;
    auto *bar = make<item_barst>(0, 0);
    bar->x = 2, bar->y = 2, bar->z = 0;
    bool here = false;
    int32_t category = 0;
    EXPECT_EQ(pile->wants_item(bar, here, category, true), 0);
    EXPECT_TRUE(here);
    bar->z = 1;
    EXPECT_EQ(pile->wants_item(bar, here, category, true), 1);
    EXPECT_FALSE(here);
}
