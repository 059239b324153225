#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "combat/contaminant.h"
#include "items/item_contaminants.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "map/square_spatter.h"
#include "support/test_map.h"
#include "units/unit.h"

#include "item_physics_fixture.h"

namespace {

class ItemContaminantsTest : public ItemPhysicsWorld {
protected:
    void SetUp() override {
        ItemPhysicsWorld::SetUp();
        builtin(6, {});
        blood = stone({});
        mud = stone({});
        ash = stone({});
    }
    static item_barst &bar() {
        auto *b = item_alloc<item_barst>();
        b->mat_type = 0;
        b->mat_index = 0;
        return *b;
    }
    static std::vector<std::pair<int32_t, int32_t>> records(const itemst &item) {
        std::vector<std::pair<int32_t, int32_t>> out; // (material index, amount)
        if (const item_actualst *a = item.as_actual(); a && a->contaminants)
            for (const contaminantst &c : *a->contaminants)
                out.emplace_back(c.mat_type == 6 ? -6 : c.mat_index, c.size);
        return out;
    }
    static void coat(itemst &item, int32_t material, int32_t amount) {
        item_add_contaminant(item, 0, material, 1, 10050, amount, -1, contaminant_layer_on_surface);
    }
    static unitst &unit() {
        auto u = std::make_unique<unitst>();
        u->id = 9;
        unitst &raw = *u;
        world.units.insert(std::move(u));
        return raw;
    }
    int32_t blood = -1, mud = -1, ash = -1;
};

using pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(ItemContaminantsTest, TheSameMaterialMergesIntoOneRecordCappedAt1000) {
    item_barst &b = bar();
    coat(b, blood, 600);
    coat(b, blood, 600);
    EXPECT_EQ(records(b), (pairs{{blood, 1000}}));
    EXPECT_EQ((*b.contaminants)[0].temperature, 10050);
    item_add_contaminant(b, -1, -1, 1, 10050, 5, -1, 1);
    item_add_contaminant(b, 0, mud, 1, 10050, 0, -1, 1);
    EXPECT_EQ(records(b), (pairs{{blood, 1000}})) << "no material or no amount adds nothing";
}

TEST_F(ItemContaminantsTest, ACoatingDisplacesASmallerOneAndIsBlockedByALarger) {
    item_barst &small = bar();
    coat(small, mud, 40);
    coat(small, blood, 50);
    EXPECT_EQ(records(small), (pairs{{blood, 50}}));

    item_barst &large = bar();
    coat(large, mud, 60);
    coat(large, blood, 50);
    EXPECT_EQ(records(large), (pairs{{mud, 60}}));

    item_barst &inner = bar();
    item_add_contaminant(inner, 0, mud, 1, 10050, 60, -1, 0);
    item_add_contaminant(inner, 0, blood, 1, 10050, 50, -1, 0);
    EXPECT_EQ(records(inner), (pairs{{mud, 60}, {blood, 50}})) << "below the surface both stay";
}

TEST_F(ItemContaminantsTest, TheMatchSurvivesRecordsDeletedBeforeItInTheList) {
    // The scan runs last to first: the match is found, then the smaller
    // coatings before it are displaced and the list closes up under it; one
    // after it goes before the match is found.
    const std::vector<pairs> lists = {
        {{mud, 10}, {blood, 20}}, {{mud, 10}, {ash, 5}, {blood, 20}}, {{mud, 10}, {blood, 20}, {ash, 5}}};
    for (size_t n = 0; n < lists.size(); ++n) {
        const pairs &list = lists[n];
        item_barst &b = bar();
        b.contaminants.emplace();
        for (auto [material, amount] : list) {
            contaminantst &c = b.contaminants->emplace_back();
            c.mat_type = 0;
            c.mat_index = material;
            c.size = amount;
            c.unit_flags = contaminant_layer_on_surface;
        }
        coat(b, blood, 30);
        EXPECT_EQ(records(b), (pairs{{blood, 50}})) << n;
    }
}

TEST_F(ItemContaminantsTest, WaterWashesCoatingsOntoTheSquare) {
    test_map map(test_map::levels_t{{"...."}});
    for (auto [water, left] : {std::pair{40, 0}, std::pair{20, 10}}) {
        item_barst &b = bar();
        ASSERT_FALSE(move_to_position(b, 1, 0, 0));
        coat(b, blood, 30);
        local_blockst *block = get_map_block(1, 0, 0);
        const int32_t before = local_blockst_spatter_amount_of(*block, 1, 0, 0, 1);
        item_add_contaminant(b, 6, -1, 1, 10050, water, -1, contaminant_layer_on_surface);
        EXPECT_EQ(local_blockst_spatter_amount_of(*block, 1, 0, 0, 1) - before, 30 - left) << water;
        pairs expected{{-6, water}};
        if (left > 0)
            expected.insert(expected.begin(), {blood, left});
        EXPECT_EQ(records(b), expected) << water;
        EXPECT_TRUE(item_has_water_contaminant(b));
    }
}

TEST_F(ItemContaminantsTest, ReducingTheLastRecordDropsTheList) {
    item_barst &b = bar();
    coat(b, blood, 5);
    coat(b, blood, 0);
    item_reduce_contaminant(b, 3, 100);
    item_reduce_contaminant(b, -1, 100);
    item_reduce_contaminant_by_material(b, 0, blood, 2);
    EXPECT_EQ(records(b), (pairs{{blood, 3}}));
    item_reduce_contaminant(b, 0, 3);
    EXPECT_FALSE(b.contaminants);
}

TEST_F(ItemContaminantsTest, AnEvaporatingRecordOfThreeIsGoneAfterThreeUpdates) {
    const int32_t spirit = stone({}, {72});
    item_barst &b = bar();
    coat(b, spirit, 3);
    ASSERT_TRUE((*b.contaminants)[0].flags & contaminant_flag_evaporates);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(item_update_contaminants(b)) << i;
    ASSERT_TRUE(b.contaminants) << "the per-tick update leaves the empty list";
    EXPECT_TRUE(b.contaminants->empty());
    EXPECT_FALSE(item_update_contaminants(b));
}

TEST_F(ItemContaminantsTest, ARecordWarmsWithTheItemAndChangesState) {
    const int32_t wax = stone({.spec_heat = 1, .melting = 10100, .boiling = 10500});
    const int32_t paper = stone({.spec_heat = 1, .ignite = 10100});
    const int32_t rock = stone({.fixed = 20000});
    item_barst &b = bar();
    b.temperature = 10200;
    item_add_contaminant(b, 0, wax, 0, 10050, 100, -1, 1);
    item_add_contaminant(b, 0, paper, 0, 10050, 5, -1, 0);
    item_add_contaminant(b, 0, rock, 0, 10050, 5, -1, 0);
    EXPECT_FALSE(item_update_contaminants(b)) << "state and temperature alone are no change";
    ASSERT_EQ(records(b), (pairs{{wax, 100}, {rock, 5}})) << "the paper burnt off";
    EXPECT_EQ((*b.contaminants)[0].mat_state, 1);
    EXPECT_EQ((*b.contaminants)[0].temperature, 10200);
    EXPECT_EQ((*b.contaminants)[1].temperature, 20000);

    std::vector<int32_t> vapour;
    item_physics_hooks.add_material_vapor_at = [&](int16_t, int32_t index, int16_t, int16_t, int16_t, int32_t d) {
        vapour.push_back(index * 1000 + d);
    };
    test_map map(test_map::levels_t{{"...."}});
    ASSERT_FALSE(move_to_position(b, 2, 0, 0));
    b.temperature = 10600;
    item_update_contaminants(b);
    EXPECT_EQ(records(b), (pairs{{rock, 5}})) << "the coating boiled away";
    EXPECT_EQ(vapour, std::vector<int32_t>{wax * 1000 + 100});
}

TEST_F(ItemContaminantsTest, ExchangesGiveAQuarterPlusOneAndNeverMoveARecordOfOne) {
    item_barst &a = bar();
    item_barst &b = bar();
    coat(a, blood, 8);
    item_add_contaminant(b, 0, mud, 1, 10050, 1, -1, 0); // below the surface: not displaced
    EXPECT_EQ(item_share_contaminants_with(a, b), &b);
    // 8 gives 3 to b; then b's 3 gives 1 back, its mud of 1 stays.
    EXPECT_EQ(records(a), (pairs{{blood, 6}}));
    EXPECT_EQ(records(b), (pairs{{mud, 1}, {blood, 2}}));

    unitst &u = unit();
    item_barst &c = bar();
    coat(c, blood, 8);
    u.add_contaminant(0, mud, 1, 10050, 1, 4, -1);
    u.add_contaminant(0, mud, 1, 10050, 20, 5, -1);
    item_exchange_contaminants_with_body_part(c, u, 4);
    EXPECT_EQ(records(c), (pairs{{blood, 5}}));
    ASSERT_EQ(u.contaminants.size(), 3u);
    EXPECT_EQ(u.contaminants[0]->size, 1) << "a record of 1 stays";
    EXPECT_EQ(u.contaminants[1]->size, 20) << "another part is not touched";
    EXPECT_EQ(u.contaminants[2]->size, 3);
    EXPECT_EQ(u.contaminants[2]->body_part, 4);
}

TEST_F(ItemContaminantsTest, AStrikeCarriesTheCoatingIntoTheWoundAndTheBlood) {
    const int32_t venom = stone({}, {40});
    unitst &u = unit();
    item_barst &blade = bar();
    coat(blade, venom, 8);
    item_add_contaminant(blade, 0, mud, 1, 10050, 2, -1, 0);
    item_strike_recordst strike;
    strike.first_value = 77;
    strike.layers = {{3, 0}, {-1, 5}};
    item_transfer_contaminants_by_strike(blade, u, strike, 1, -1);
    // Venom: share (8 >> 1) + 1 = 5, split 2 into the blood and 2 onto part 3.
    // Mud: share 2 uses up the record of 2, which goes.
    EXPECT_EQ(records(blade), (pairs{{venom, 3}}));
    ASSERT_EQ(u.contaminants.size(), 3u);
    EXPECT_EQ(u.contaminants[0]->body_part, 3);
    EXPECT_EQ(u.contaminants[0]->size, 2);
    EXPECT_EQ(u.contaminants[1]->body_part, -1);
    EXPECT_EQ(u.contaminants[1]->size, 2);
    EXPECT_EQ(u.contaminants[2]->body_part, 3);
    EXPECT_EQ(u.contaminants[2]->size, 2);

    // The struck part's own coating comes back onto the weapon.
    item_barst &club = bar();
    item_transfer_contaminants_by_strike(club, u, strike, 2, 3);
    // Venom 1 comes first; the mud of 1 then displaces it.
    EXPECT_EQ(records(club), (pairs{{mud, 1}}));
}

TEST_F(ItemContaminantsTest, DousingPutsOutFireAndCoatsWithAThousand) {
    item_barst &b = bar();
    b.flags |= item_flag_on_fire;
    item_douse(b, 6, -1, 1, 10010);
    EXPECT_FALSE(b.flags & item_flag_on_fire);
    EXPECT_EQ(records(b), (pairs{{-6, 1000}}));
    EXPECT_EQ((*b.contaminants)[0].temperature, 10010);
}

TEST_F(ItemContaminantsTest, ItemsWithoutTheActualLayerCarryNothing) {
    test_map map(test_map::levels_t{{"...."}});
    itemst plain;
    item_add_contaminant(plain, 0, blood, 1, 10050, 5, -1, 1);
    EXPECT_FALSE(item_has_water_contaminant(plain));
    EXPECT_FALSE(item_update_contaminants(plain));
    EXPECT_FALSE(item_update_weather_exposure(plain));
    plain.flags |= item_flag_on_fire;
    item_douse(plain, 6, -1, 1, 10050);
    EXPECT_FALSE(plain.flags & item_flag_on_fire);
}

} // namespace
