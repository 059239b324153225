#include <gtest/gtest.h>

#include <vector>

#include "combat/contaminant.h"
#include "items/item_containment.h"
#include "items/item_contaminants.h"
#include "items/item_holders.h"
#include "items/item_kinds.h"
#include "items/item_temperature.h"
#include "map/liquid_services.h"
#include "raws/inorganic_raw.h"
#include "support/test_map.h"
#include "units/unit.h"
#include "units/unit_records.h"

#include "item_physics_fixture.h"

namespace {

class ItemTemperatureTest : public ItemPhysicsWorld {
protected:
    void TearDown() override {
        liquid_services_hooks = {};
        ItemPhysicsWorld::TearDown();
    }
    static item_barst &bar(int32_t material, uint16_t temperature) {
        auto *b = item_alloc<item_barst>();
        b->mat_type = 0;
        b->mat_index = material;
        b->temperature = temperature;
        return *b;
    }
};

TEST(ItemTemperatureArithmetic, HeatMovesByTheDifferenceOverTheSpecificHeat) {
    struct casest {
        const char *what;
        uint16_t temperature, fraction, target, specific_heat;
        int32_t rate;
        bool changed;
        uint16_t after, after_fraction;
    };
    const casest cases[] = {
        {"within 1 above", 10000, 7, 10001, 100, 10, false, 10000, 7},
        {"within 1 below", 10000, 7, 9999, 100, 10, false, 10000, 7},
        {"no specific heat holds still", 10000, 0, 20000, 60001, 10, true, 10000, 0},
        {"specific heat 1 moves in one step", 10000, 5, 10400, 1, 1, true, 10400, 0},
        {"specific heat 0 is clamped high", 50000, 0, 59000, 0, 10, true, 60000, 0},
        {"specific heat 1 is clamped low", 10000, 0, 5000, 1, 10, true, 0, 0},
        {"the fraction carries what a degree does not take", 10000, 0, 10050, 100, 1, true, 10000, 50},
        {"and spends it next time", 10000, 50, 10050, 100, 1, true, 10001, 0},
        {"cooling borrows from the fraction", 10000, 0, 9950, 100, 1, true, 9999, 50},
        // 59000 x 50000 does not fit 32 bits: the sum must not wrap to 0.
        {"a large specific heat keeps a hot item hot", 59000, 0, 59002, 50000, 1, true, 59000, 2},
    };
    for (const casest &c : cases) {
        uint16_t t = c.temperature, f = c.fraction;
        EXPECT_EQ(temperature_move_toward(t, f, c.target, c.specific_heat, c.rate), c.changed) << c.what;
        EXPECT_EQ(t, c.after) << c.what;
        EXPECT_EQ(f, c.after_fraction) << c.what;
    }
}

// The cached range where no heat effect acts agrees, point by point, with
// the rules it stands for: damage, ignition and boiling from their points up,
// cold damage at its point and below, melting from its point up except on a
// liquid, which freezes below it; a point of 60001 never acts.
TEST_F(ItemTemperatureTest, TheIdleRangeFollowsEveryThermalPoint) {
    const thermalst materials[] = {
        {},
        {500, 12000, 11000, 9000, 10500, 14000, 60001},
        {500, 60001, 60001, 60001, 10000, 60001, 60001},
        {500, 0, 60001, 60000, 60001, 60001, 60001},
        {500, 60001, 65535, 0, 60000, 1, 60001},
    };
    const int32_t probes[] = {0,     1,     2,     8999,  9000,  9001,  9999,  10000, 10001, 10499, 10500,
                              10999, 11000, 11999, 12000, 13999, 14000, 59999, 60000, 60001, 65534, 65535};
    for (const thermalst &m : materials) {
        const int32_t index = stone(m);
        std::vector<itemst *> items = {item_alloc<item_barst>(), item_alloc<item_liquid_miscst>(),
                                       item_alloc<item_drinkst>()};
        for (itemst *item : items) {
            item->set_material_type(0);
            item->set_material_index(index);
            (void)item->get_specific_heat();
            const int16_t type = item->get_type();
            const bool liquid = type == item_type_liquid_misc || type == item_type_drink;
            for (int32_t t : probes) {
                const auto acts_from = [t](uint16_t point) { return point != 60001 && t >= point; };
                bool acts = acts_from(m.heatdam) || acts_from(m.ignite) || acts_from(m.boiling) ||
                            (m.colddam != 60001 && t <= m.colddam);
                if (m.melting != 60001)
                    acts = acts || (liquid ? t < m.melting : t >= m.melting);
                const bool idle = t >= item->cached_idle_low && t <= item->cached_idle_high;
                EXPECT_EQ(idle, !acts) << "type " << type << " at " << t << " melting " << m.melting;
            }
        }
    }
}

TEST_F(ItemTemperatureTest, NothingChangesWhileTemperatureIsNotSimulated) {
    item_barst &b = bar(stone({.spec_heat = 1}), 10000);
    dinit_options.game_flags[0] &= static_cast<uint8_t>(~1u);
    EXPECT_FALSE(item_adjust_temperature(b, 20000, 1));
    item_set_temperature(b, 20000, true, true);
    EXPECT_FALSE(item_update_temperature(b, 20000, true, true, true, 1));
    EXPECT_EQ(b.temperature, 10000);
}

TEST_F(ItemTemperatureTest, AFixedTemperatureWinsEverySetAndBlocksEveryStep) {
    item_barst &b = bar(stone({.spec_heat = 1, .fixed = 12345}), 10000);
    EXPECT_FALSE(item_adjust_temperature(b, 20000, 1));
    EXPECT_FALSE(item_update_temperature(b, 20000, true, false, false, 1));
    EXPECT_EQ(b.temperature, 10000);
    b.temperature_tick = 5;
    item_set_temperature(b, 20000, true, false);
    EXPECT_EQ(b.temperature, 12345);
    EXPECT_EQ(b.temperature_tick, -1);
    item_set_temperature(b, 60001, true, false);
    EXPECT_EQ(b.temperature, 12345) << "60001 sets nothing";
}

TEST_F(ItemTemperatureTest, SettingAContainerSetsWhatItHoldsToTheSameValue) {
    const int32_t plain = stone({.spec_heat = 100});
    auto *box = item_alloc<item_boxst>();
    box->mat_type = 0;
    box->mat_index = stone({.spec_heat = 100, .fixed = 15000});
    item_barst &inside = bar(plain, 10000);
    move_into_container(inside, *box);
    item_set_temperature(*box, 11000, true, true);
    EXPECT_EQ(box->temperature, 15000);
    EXPECT_EQ(inside.temperature, 15000) << "the fixed value is what is passed on";
}

TEST_F(ItemTemperatureTest, ContentsDriftTowardTheSquareAndTowardOneAnother) {
    const int32_t m = stone({.spec_heat = 10});
    auto *box = item_alloc<item_boxst>();
    box->mat_type = 0;
    box->mat_index = m;
    box->temperature = 10000;
    item_barst &cold = bar(m, 10000);
    item_barst &warm = bar(m, 10100);
    move_into_container(cold, *box);
    move_into_container(warm, *box);
    ASSERT_TRUE(box->flags & item_flag_container);
    EXPECT_TRUE(item_update_temperature(*box, 10050, true, true, true, 1));
    // Each content: 1/10 of 50 toward the target, then 1/10 of 45 toward the
    // average 10050 of the temperatures read before; the box likewise.
    EXPECT_EQ(cold.temperature, 10009);
    EXPECT_EQ(warm.temperature, 10090);
    EXPECT_EQ(box->temperature, 10009);
}

TEST_F(ItemTemperatureTest, NoItemIsUpdatedTwiceInOneTick) {
    item_barst &b = bar(stone({.spec_heat = 1}), 10000);
    world_frame_counter = 7;
    EXPECT_TRUE(item_update_temperature(b, 10100, true, false, true, 1));
    EXPECT_EQ(b.temperature, 10100);
    EXPECT_FALSE(item_update_temperature(b, 10200, true, false, true, 1));
    EXPECT_EQ(b.temperature, 10100);
    EXPECT_TRUE(item_update_temperature(b, 10200, true, false, false, 1)) << "heat sources are not guarded";
    world_frame_counter = 8;
    EXPECT_TRUE(item_update_temperature(b, 10300, true, false, true, 1));
    EXPECT_EQ(b.temperature, 10300);
    world_frame_counter = 1999999998;
    world_frame_counter_advance();
    EXPECT_EQ(world_frame_counter, 1999999999);
    EXPECT_EQ(b.temperature_tick, 8);
    world_frame_counter_advance();
    EXPECT_EQ(world_frame_counter, 0) << "past 1,999,999,999 the count starts again";
    EXPECT_EQ(b.temperature_tick, -1) << "and every item may be updated again";
}

TEST_F(ItemTemperatureTest, TheBlockPassWarmsItsItemsTowardTheirSquares) {
    test_map map(test_map::levels_t{{"...."}});
    item_barst &b = bar(stone({.spec_heat = 1}), 10000);
    ASSERT_FALSE(move_to_position(b, 2, 0, 0));
    local_blockst *block = get_map_block(2, 0, 0);
    const auto k = static_cast<size_t>(map_tile_index(2, 0));
    block->temperature[k] = block->temperature_target[k] = 10040;
    block->flags |= block_flag_update_temperature;
    ASSERT_NE(item_temperature_step_seam, nullptr);
    EXPECT_TRUE(item_temperature_step_seam(b));
    EXPECT_EQ(b.temperature, 10040);
    ++world_frame_counter;
    EXPECT_FALSE(item_temperature_step_seam(b)) << "already at the square's temperature";
}

TEST_F(ItemTemperatureTest, HeatAndColdDamageWearTheItem) {
    struct casest {
        uint16_t heatdam, colddam, temperature;
        int32_t wear_timer;
    };
    const casest cases[] = {
        {10500, 60001, 10500, 20},
        {10500, 60001, 10502, 60},
        {60001, 10000, 9999, 40},
        {60001, 10000, 10001, 0},
    };
    for (const casest &c : cases) {
        item_barst &b = bar(stone({.heatdam = c.heatdam, .colddam = c.colddam}), c.temperature);
        EXPECT_EQ(item_apply_temperature_damage(b), c.wear_timer > 0) << c.temperature;
        EXPECT_EQ(b.wear_timer, c.wear_timer) << c.temperature;
    }
    item_barst &artifact = bar(stone({.heatdam = 10000}), 20000);
    artifact.flags |= item_flag_artifact;
    EXPECT_FALSE(item_apply_temperature_damage(artifact));
    EXPECT_EQ(artifact.wear_timer, 0);
}

TEST_F(ItemTemperatureTest, AnItemAtItsIgnitePointBurnsAtMostAt60000) {
    test_map map(test_map::levels_t{{"...."}});
    item_barst &b = bar(stone({.spec_heat = 1, .ignite = 59900}), 59950);
    ASSERT_FALSE(move_to_position(b, 1, 0, 0));
    std::vector<uint16_t> heated;
    item_physics_hooks.heat_squares_around = [&](int16_t x, int16_t, int16_t, uint16_t centre, uint16_t neighbour) {
        EXPECT_EQ(x, 1);
        EXPECT_EQ(centre, neighbour);
        heated.push_back(centre);
    };
    EXPECT_TRUE(item_update_heat_effects(b));
    EXPECT_TRUE(b.flags & item_flag_on_fire);
    EXPECT_EQ(heated, std::vector<uint16_t>{60000});
    EXPECT_EQ(b.temperature, 60000);
    EXPECT_EQ(b.wear_timer, 10) << "burning wears the item";
    item_douse(b, -1, -1, 0, 0);
    EXPECT_FALSE(b.flags & item_flag_on_fire) << "doused with no material, still put out";
}

TEST_F(ItemTemperatureTest, AWetItemOrAnItemOnAWetSquareNeverIgnites) {
    builtin(6, {});
    test_map map(test_map::levels_t{{"...."}});
    item_barst &wet = bar(stone({.ignite = 11000}), 50000);
    item_add_contaminant(wet, 6, -1, 1, 10050, 5, -1, 1);
    EXPECT_FALSE(item_update_heat_effects(wet));
    EXPECT_FALSE(wet.flags & item_flag_on_fire);

    item_barst &dry = bar(stone({.ignite = 11000}), 50000);
    ASSERT_FALSE(move_to_position(dry, 1, 0, 0));
    square_wetness_seam = [](int16_t, int16_t, int16_t) { return 1; };
    item_ignite_if_hot_enough(dry, 60000);
    EXPECT_FALSE(dry.flags & item_flag_on_fire);
    square_wetness_seam = nullptr;
    item_ignite_if_hot_enough(dry, 10999);
    EXPECT_FALSE(dry.flags & item_flag_on_fire) << "below the ignite point";
    item_ignite_if_hot_enough(dry, 11000);
    EXPECT_TRUE(dry.flags & item_flag_on_fire);
    EXPECT_EQ(dry.temperature, 50000) << "its own temperature is not changed";
}

TEST_F(ItemTemperatureTest, CoinsMeltIntoOneLiquidPerHundredAndTakeTheirPlace) {
    test_map map(test_map::levels_t{{"...."}});
    const int32_t gold = stone({.spec_heat = 100, .melting = 12000});
    for (auto [stack, liquid_stack] : {std::pair{10, 1}, std::pair{250, 3}}) {
        auto *coins = item_alloc<item_coinst>();
        coins->mat_type = 0;
        coins->mat_index = gold;
        coins->stack_size = stack;
        coins->temperature = 12500;
        coins->flags |= item_flag_rotten;
        item_add_contaminant(*coins, 0, gold, 0, 10050, 30, -1, 1);
        ASSERT_FALSE(move_to_position(*coins, 3, 0, 0));
        EXPECT_TRUE(item_update_melting_and_boiling(*coins));
        EXPECT_TRUE(coins->flags & item_flag_removed);
        EXPECT_FALSE(coins->contaminants) << "the list moved over";
        auto *liquid = dynamic_cast<item_liquid_miscst *>(world.items.back().get());
        ASSERT_NE(liquid, nullptr);
        EXPECT_EQ(liquid->stack_size, liquid_stack);
        EXPECT_EQ(liquid->mat_index, gold);
        EXPECT_EQ(liquid->temperature, 12500);
        EXPECT_EQ(liquid->dimension, 150);
        EXPECT_TRUE(liquid->flags & item_flag_rotten);
        ASSERT_TRUE(liquid->contaminants);
        EXPECT_EQ(liquid->contaminants->size(), 1u);
        EXPECT_EQ(liquid->x, 3);
    }
}

TEST_F(ItemTemperatureTest, AWornItemMeltsOntoItsBodyPart) {
    auto unit = std::make_unique<unitst>();
    unit->id = 4;
    unitst &u = *unit;
    world.units.insert(std::move(unit));
    item_barst &b = bar(stone({.melting = 11000}), 11000);
    u.add_inventory_item(b, 2);
    u.inventory.back()->body_part = 7;
    b.add_general_ref(18, u.id);
    b.flags |= item_flag_in_inventory;
    const size_t before = world.items.size();
    EXPECT_TRUE(item_update_melting_and_boiling(b));
    EXPECT_EQ(world.items.size(), before) << "no liquid item";
    ASSERT_EQ(u.contaminants.size(), 1u);
    EXPECT_EQ(u.contaminants[0]->body_part, 7);
    EXPECT_EQ(u.contaminants[0]->size, 100);
    EXPECT_EQ(u.contaminants[0]->mat_state, 1);
    EXPECT_TRUE(b.flags & item_flag_removed);
}

TEST_F(ItemTemperatureTest, BoilingMakesMistOfWaterAndVapourOfTheRestOnlyOnTheMap) {
    test_map map(test_map::levels_t{{"...."}});
    builtin(6, {.boiling = 10180});
    std::vector<int32_t> mists, vapours;
    liquid_services_hooks.add_mist_at = [&](int16_t, int16_t, int16_t, int32_t kind, int32_t density) {
        mists.push_back(kind * 1000 + density);
    };
    item_physics_hooks.add_material_vapor_at = [&](int16_t, int32_t index, int16_t, int16_t, int16_t, int32_t d) {
        vapours.push_back(index * 1000 + d);
    };
    auto *water = item_alloc<item_liquid_miscst>();
    water->mat_type = 6;
    water->mat_index = -1;
    water->temperature = 10200;
    // Laid down by hand: set on a square, a little water would only spatter.
    water->flags |= item_flag_on_ground;
    water->x = water->y = water->z = 0;
    EXPECT_TRUE(item_update_melting_and_boiling(*water));
    item_barst &b = bar(stone({.boiling = 10000}), 10000);
    ASSERT_FALSE(move_to_position(b, 1, 0, 0));
    EXPECT_TRUE(item_update_melting_and_boiling(b));
    item_barst &nowhere = bar(b.mat_index, 10000);
    EXPECT_TRUE(item_update_melting_and_boiling(nowhere));
    EXPECT_TRUE(nowhere.flags & item_flag_removed);
    EXPECT_EQ(mists, std::vector<int32_t>{1100});
    EXPECT_EQ(vapours, std::vector<int32_t>{b.mat_index * 1000 + 100});
    EXPECT_TRUE(water->flags & item_flag_removed);
}

TEST_F(ItemTemperatureTest, FrozenMagmaTakesALavaStoneOrNoneWhenThereIsNone) {
    builtin(0, {.melting = 12000});
    for (bool lava_exists : {false, true}) {
        int32_t lava = -1;
        if (lava_exists) {
            stone({});
            lava = stone({});
            flagarray_set(world.raws.inorganics[static_cast<size_t>(lava)]->flags, inorganic_flag_lava);
        }
        auto *magma = item_alloc<item_liquid_miscst>();
        magma->mat_type = 0;
        magma->mat_index = -1;
        magma->stack_size = 4;
        magma->dimension = 90;
        magma->temperature = 10050;
        EXPECT_TRUE(item_update_melting_and_boiling(*magma));
        auto *glob = dynamic_cast<item_globst *>(world.items.back().get());
        ASSERT_NE(glob, nullptr);
        EXPECT_EQ(glob->mat_type, 0);
        EXPECT_EQ(glob->mat_index, lava);
        EXPECT_EQ(glob->stack_size, 4);
        EXPECT_EQ(glob->dimension, 90);
        EXPECT_TRUE(magma->flags & item_flag_removed);
    }
}

TEST_F(ItemTemperatureTest, ALiquidAboveItsMeltingPointStaysLiquid) {
    const int32_t m = stone({.melting = 10000});
    auto *liquid = item_alloc<item_liquid_miscst>();
    liquid->mat_type = 0;
    liquid->mat_index = m;
    liquid->temperature = 10000;
    EXPECT_FALSE(item_update_melting_and_boiling(*liquid));
    EXPECT_FALSE(liquid->flags & item_flag_removed);
}

} // namespace
