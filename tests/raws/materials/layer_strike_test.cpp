// Strike resolution against one layer, checked against hand-worked numbers.
// c is the cost scale, D1/D2/D3 the edge's yield, fracture and cut costs, Yc
// and Gc the impact costs, B the lowest yield cost met.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "raws/materials/layer_strike.h"
#include "raws/materials/material.h"

namespace {

struct layer_strike_mechanicst {
    int32_t yield, fracture, strain;
};

void layer_strike_set(materialst &m, int32_t kind, layer_strike_mechanicst v) {
    m.yield[static_cast<size_t>(kind)] = v.yield;
    m.fracture[static_cast<size_t>(kind)] = v.fracture;
    m.strain_at_yield[static_cast<size_t>(kind)] = v.strain;
}

class LayerStrike : public ::testing::Test {
protected:
    materialst layer, striker;
    layer_strikest strike;
    void SetUp() override {
        strike.layer_material = &layer;
        strike.striking_material = &striker;
    }
    // An edge that cuts a layer of SHEAR 10000 fully: the striker's SHEAR is
    // 1000000 / 1000000 / 50000 and its measure 1, so D1 = D2 = D3 = 100 c
    // (990000 / 10 + 1000 = 100000, scaled). IMPACT costs never apply: the
    // blunt phase is skipped.
    void full_cut(int64_t power) {
        layer_strike_set(layer, material_shear, {10000, 10000, 0});
        layer_strike_set(striker, material_shear, {1000000, 1000000, 50000});
        strike.edge = 1;
        strike.contact = 10;
        strike.contact_cost = 4;
        strike.striker_measure = 1;
        strike.layer_measure = 1000;
        strike.layer_blunt_power = 500;
        strike.strike_power = power;
    }
};

TEST_F(LayerStrike, CostScaleThroughAFullCut) {
    const struct {
        const char *what;
        int64_t power_adjust, cost_multiplier, cost_divisor, power, left;
    } cases[] = {
        // c = (adjust + 500) x 2 in 1..2000, x multiplier, / divisor, in 1..100000;
        // power left = P0 - D1 / 10 = P0 - 10 c.
        {"neutral: c 1000", 0, 1, 1, 1000000, 990000},
        {"adjust -600: c 1", -600, 1, 1, 1000000, 999990},
        {"adjust -500: c 0 raised to 1", -500, 1, 1, 1000000, 999990},
        {"adjust 1000: c 2000", 1000, 1, 1, 1000000, 980000},
        {"adjust 1000, x3: c 6000", 1000, 3, 1, 10000000, 9940000},
        {"x1000 limited to 100000", 1000, 1000, 1, 1000000000, 999000000},
        {"divisor 0 ignored", 0, 1, 0, 1000000, 990000},
        {"divisor 4: c 250", 0, 1, 4, 1000000, 997500},
        {"divisor -1: c -1000 raised to 1", 0, 1, -1, 1000000, 999990},
        {"huge adjust and multiplier", INT64_MAX, INT64_MAX, 1, 1000000000, 999000000},
        {"lowest adjust", INT64_MIN, 1, 1, 1000000, 999990},
    };
    for (const auto &c : cases) {
        strike = layer_strikest{};
        SetUp();
        full_cut(c.power);
        strike.power_adjust = c.power_adjust;
        strike.cost_multiplier = c.cost_multiplier;
        strike.cost_divisor = c.cost_divisor;
        strike.resolve();
        EXPECT_EQ(strike.strike_power, c.left) << c.what;
        EXPECT_EQ(strike.edge_percent[1], 100) << c.what;
    }
}

TEST_F(LayerStrike, FullCutSkipsTheBluntPhase) {
    full_cut(1000000);
    strike.blunt_strain = {7, 7};
    strike.resolve();
    EXPECT_EQ(strike.strike_power, 990000); // no scaling by strain
    EXPECT_EQ(strike.edge, 1);
    EXPECT_EQ(strike.contact, 6);
    EXPECT_EQ(strike.edge_strain[1], 50000);
    EXPECT_EQ(strike.edge_fracture[1], 50000); // f x s / e
    EXPECT_EQ(strike.edge_percent[1], 100);
    EXPECT_EQ(strike.blunt_strain, (std::array<int64_t, 2>{}));
    EXPECT_EQ(strike.blunt_fracture, (std::array<int64_t, 2>{}));
    EXPECT_EQ(strike.blunt_percent, (std::array<int64_t, 2>{}));
    EXPECT_EQ(strike.edge_strain[0], 0);
}

TEST_F(LayerStrike, ContactLimitsTheCut) {
    const struct {
        int32_t contact;
        int64_t contact_cost, percent, contact_left;
    } cases[] = {
        {10, 4, 100, 6}, {10, 10, 100, 0}, {3, 12, 25, 0}, {1, 1000, 1, 0}, {10, 0, 100, 0}, {10, -5, 100, 0},
    };
    for (const auto &c : cases) {
        strike = layer_strikest{};
        SetUp();
        full_cut(1000000);
        strike.contact = c.contact;
        strike.contact_cost = c.contact_cost;
        strike.resolve();
        EXPECT_EQ(strike.edge_percent[1], c.percent) << c.contact << "/" << c.contact_cost;
        EXPECT_EQ(strike.contact, c.contact_left) << c.contact << "/" << c.contact_cost;
        EXPECT_EQ(strike.edge, 1); // the edge went through; only the contact ran short
    }
    // A cut limited by contact is no full cut: the blunt phase runs. The
    // striker's IMPACT costs are 0 (measure 1), so it breaks through, B
    // becomes 0 and the power stays whole.
    strike = layer_strikest{};
    SetUp();
    full_cut(1000000);
    strike.contact = 3;
    strike.contact_cost = 12;
    strike.resolve();
    EXPECT_EQ(strike.blunt_percent[1], 100);
    EXPECT_EQ(strike.strike_power, 1000000);
}

TEST_F(LayerStrike, NoEdgeWhereTheStrikeOrContactIsMissing) {
    full_cut(1000000);
    strike.contact = 0;
    strike.resolve();
    EXPECT_EQ(strike.edge_strain[1], 0);
    EXPECT_EQ(strike.edge_percent[1], 0);
    EXPECT_EQ(strike.edge, 1);
    // Striker IMPACT cost 0 (measure 1): B = 0, power kept, striker broken.
    EXPECT_EQ(strike.strike_power, 1000000);
    EXPECT_EQ(strike.blunt_percent[1], 100);

    for (int which = 0; which < 3; ++which) {
        strike = layer_strikest{};
        SetUp();
        full_cut(1000000);
        strike.edge_percent = {5, 5};
        if (which == 0)
            strike.layer_material = nullptr;
        else if (which == 1)
            strike.striking_material = nullptr;
        else
            strike.strike_power = 0;
        const int64_t power = strike.strike_power;
        strike.resolve();
        EXPECT_EQ(strike.edge_percent, (std::array<int64_t, 2>{})) << which;
        EXPECT_EQ(strike.strike_power, power) << which;
        EXPECT_EQ(strike.contact, 10) << which;
    }
}

// A striker edge against a layer whose SHEAR yield and fracture are the none
// value: D1 = D2 = (20000 + 71534568) / 10 + 1000 = 7156456, D3 = 7155456 +
// 1000 (measure 1) = 7156456.
TEST_F(LayerStrike, LayerWithoutShearStrengthIsWeakerThanAnyStriker) {
    layer_strike_set(layer, material_shear, {material_property_none, material_property_none, 0});
    layer_strike_set(striker, material_shear, {20000, 20000, 10000});
    strike.edge = 3;
    strike.contact = 5;
    strike.striker_measure = 1;
    strike.layer_measure = 1000;
    strike.strike_power = 30000000;
    strike.resolve();
    EXPECT_EQ(strike.edge_percent[1], 100);
    EXPECT_EQ(strike.strike_power, 30000000 - 715645);
    EXPECT_EQ(strike.contact, 0); // no contact cost

    // Half of D1: stopped at half the strain. The striker bends (IMPACT
    // strain 60000), so it does not break through and win the edge back.
    strike = layer_strikest{};
    SetUp();
    layer_strike_set(striker, material_impact, {10000, 10000, 60000});
    strike.edge = 3;
    strike.contact = 5;
    strike.striker_measure = 1;
    strike.layer_measure = 1000;
    strike.strike_power = 3578228;
    strike.resolve();
    EXPECT_EQ(strike.edge_strain[1], 5000);
    EXPECT_EQ(strike.edge_fracture[1], 0);
    EXPECT_EQ(strike.edge, 0);
    EXPECT_EQ(strike.contact, 0);
}

// A strength margin beyond 32 bits must not wrap into a negative, free cost:
// 2100000000 + 71534568 saturates to 2147483647, so D1 = D2 = 214749364; D3 =
// 217153456 + 1000. Wrapped, D1 would be 0 and the power kept whole.
TEST_F(LayerStrike, HugeStrengthMarginSaturates) {
    layer_strike_set(layer, material_shear, {material_property_none, material_property_none, 0});
    layer_strike_set(striker, material_shear, {2100000000, 2100000000, 10000});
    strike.edge = 1;
    strike.contact = 5;
    strike.striker_measure = 1;
    strike.layer_measure = 1000;
    strike.strike_power = 1000000000;
    strike.resolve();
    EXPECT_EQ(strike.edge_percent[1], 100);
    EXPECT_EQ(strike.strike_power, 1000000000 - 21474936);
}

// Edged phases that stop. Layer SHEAR 10000 / 10000; striker SHEAR 20000 /
// 30000 / 10000 (X = 30000 x 10000 / 20000 = 15000), measure 2: D1 = 2000,
// D2 = 3000, D3 = 2000 + 2000 = 4000. The striker's IMPACT 100000000 /
// 200000000 / 40000 at measure 2 costs Yc = Gc = 4000, so it does not break;
// the layer (measure 1000, default IMPACT, no blunt power) takes nothing.
TEST_F(LayerStrike, EdgeStoppedThenBluntAndScaledByStrain) {
    const struct {
        int64_t power;
        int64_t edge_strain, edge_fracture, edge_percent, blunt_strain, blunt_fracture, contact, left;
    } cases[] = {
        // 1000 < D1: strain 1000 x 10000 / 2000; blunt 1000 x 40000 / 4000;
        // B = 2000: 1000 - 200 = 800, x 10000 / 50000.
        {1000, 5000, 0, 0, 10000, 0, 0, 160},
        // D1 paid, 1500 of D2: 1500 x 15000 / 3000; blunt 3500 x 40000 / 4000;
        // 3500 - 200 = 3300, x 35000 / 50000.
        {3500, 10000, 7500, 0, 35000, 0, 0, 2310},
        // D1 and D2 paid, 1000 of D3: 25%, contact 10 - 4; blunt: 6000 - Yc =
        // 2000 of Gc, Z = 40000 x 2: 2000 x 80000 / 4000; 5800 x 40000 / 50000.
        {6000, 10000, 15000, 25, 40000, 40000, 6, 4640},
    };
    for (const auto &c : cases) {
        strike = layer_strikest{};
        SetUp();
        layer_strike_set(layer, material_shear, {10000, 10000, 0});
        layer_strike_set(striker, material_shear, {20000, 30000, 10000});
        layer_strike_set(striker, material_impact, {100000000, 200000000, 40000});
        strike.edge = 1;
        strike.contact = 10;
        strike.contact_cost = 4;
        strike.striker_measure = 2;
        strike.layer_measure = 1000;
        strike.strike_power = c.power;
        strike.resolve();
        EXPECT_EQ(strike.edge_strain[1], c.edge_strain) << c.power;
        EXPECT_EQ(strike.edge_fracture[1], c.edge_fracture) << c.power;
        EXPECT_EQ(strike.edge_percent[1], c.edge_percent) << c.power;
        EXPECT_EQ(strike.blunt_strain[1], c.blunt_strain) << c.power;
        EXPECT_EQ(strike.blunt_fracture[1], c.blunt_fracture) << c.power;
        EXPECT_EQ(strike.blunt_percent[1], 0) << c.power;
        EXPECT_EQ(strike.blunt_percent[0], 0) << c.power;
        EXPECT_EQ(strike.contact, c.contact) << c.power;
        EXPECT_EQ(strike.edge, 0) << c.power;
        EXPECT_EQ(strike.strike_power, c.left) << c.power;
    }
}

// A blunt strike (edge 0). Striker IMPACT 100000 / 100000 at measure 1000:
// Yc = 2000, Gc = 0, B = 2000; P0 1000 < Yc, so its strain is 1000 x u /
// 2000. Same measures: no striker-stress step. The layer has no blunt power.
TEST_F(LayerStrike, FinalScalingByStrain) {
    const struct {
        int32_t u;
        int64_t strain, left;
    } cases[] = {
        {50000, 25000, 400},  // 1000 - 200 = 800, halved
        {0, 0, 0},            // no strain: nothing left
        {100000, 50000, 800}, // full strain: kept
        {1, 1, 0},            // 1000 x 1 / 2000 raised to 1; 800 x 1 / 50000
    };
    for (const auto &c : cases) {
        strike = layer_strikest{};
        SetUp();
        layer_strike_set(striker, material_impact, {100000, 100000, c.u});
        strike.striker_measure = 1000;
        strike.layer_measure = 1000;
        strike.strike_power = 1000;
        strike.resolve();
        EXPECT_EQ(strike.blunt_strain[1], c.strain) << c.u;
        EXPECT_EQ(strike.strike_power, c.left) << c.u;
        EXPECT_EQ(strike.blunt_percent, (std::array<int64_t, 2>{})) << c.u;
    }
}

TEST_F(LayerStrike, EdgeZeroWithFreeYieldsKeepsThePower) {
    // Striker IMPACT yield 0: Yc 0, so B = 0 and P0 stays; a bending striker
    // (strain 60000) keeps it past the final scaling.
    layer_strike_set(striker, material_impact, {0, 0, 60000});
    strike.striker_measure = 10;
    strike.layer_measure = 1000;
    strike.strike_power = 777;
    strike.resolve();
    EXPECT_EQ(strike.strike_power, 777);
    EXPECT_EQ(strike.blunt_strain[1], 60000);
    EXPECT_EQ(strike.blunt_fracture[1], 0);
}

// Layer measure 100 under a striker of 400. Striker IMPACT 100000 / 150000 /
// 20000: Yc = 800, Gc = 400, Z = 30000; stress share: Yw = 200, Gw = 100,
// uw = 5000, Zw = 7500 x 100 / 400 = 1875, pct = 25; B = 200.
TEST_F(LayerStrike, LargerStrikerTakesStress) {
    const struct {
        int64_t power;
        int32_t striker_strain;
        int64_t strain, fracture, percent, left;
    } cases[] = {
        // Yc paid, 100 of Gc: 100 x 30000 / 400. Stress: R 700 - Gw, >= Gw:
        // pct 25. 900 - 20 = 880, x 20000 / 50000.
        {900, 20000, 20000, 7500, 25, 352},
        // 150 < Yc: 3750; 150 < Yw: 150 x 5000 / 200 = 3750. 130 x 3750 / 50000.
        {150, 20000, 3750, 0, 0, 9},
        // 250 < Yc: 6250; R = 50 < Gw: 50 x 1875 / 100. 230 x 6250 / 50000.
        {250, 20000, 6250, 937, 0, 28},
        // A bending striker (60000) stops after its strain: 880 kept.
        {900, 60000, 60000, 0, 0, 880},
    };
    for (const auto &c : cases) {
        strike = layer_strikest{};
        SetUp();
        layer_strike_set(striker, material_impact, {100000, 150000, c.striker_strain});
        strike.layer_measure = 100;
        strike.striker_measure = 400;
        strike.strike_power = c.power;
        strike.resolve();
        EXPECT_EQ(strike.blunt_strain[1], c.strain) << c.power;
        EXPECT_EQ(strike.blunt_fracture[1], c.fracture) << c.power;
        EXPECT_EQ(strike.blunt_percent[1], c.percent) << c.power;
        EXPECT_EQ(strike.strike_power, c.left) << c.power;
    }
}

TEST_F(LayerStrike, StrainFloorsBendTheMaterial) {
    // Layer IMPACT strain raised to 50000 with blunt power beyond Yc (1000 x
    // 10000 / 50000 = 200): strain 50000 and no fracture, as a bending layer.
    strike.layer_measure = 1000;
    strike.striker_measure = 1000;
    strike.layer_blunt_power = 500;
    strike.strain_floor = {1, 0};
    layer_strike_set(striker, material_impact, {100000, 100000, 50000});
    strike.strike_power = 1000;
    strike.resolve();
    EXPECT_EQ(strike.blunt_strain[0], 50000);
    EXPECT_EQ(strike.blunt_fracture[0], 0);
    EXPECT_EQ(strike.blunt_percent[0], 0);

    // Without the floor the layer (strain 0, Gc 0) breaks through.
    strike = layer_strikest{};
    SetUp();
    strike.layer_measure = 1000;
    strike.striker_measure = 1000;
    strike.layer_blunt_power = 500;
    strike.strike_power = 1000;
    strike.resolve();
    EXPECT_EQ(strike.blunt_percent[0], 100);
}

TEST_F(LayerStrike, CappedStrikerShear) {
    // Striker SHEAR 1000000 capped to 20000 / 30000 against a layer of 10000:
    // D1 = 2000, D2 = 3000, D3 = 2000 + 1000 = 3000; P0 10000 cuts through.
    full_cut(10000);
    strike.cap_striker_shear = 1;
    strike.resolve();
    EXPECT_EQ(strike.edge_percent[1], 100);
    EXPECT_EQ(strike.strike_power, 9800);
    EXPECT_EQ(strike.edge_fracture[1], 75000); // 30000 x 50000 / 20000
}

// An edge stopped on the layer comes back when the striker breaks through it
// by impact (striker IMPACT 0 / 0: every cost 0).
TEST_F(LayerStrike, BrokenStrikerRestoresTheEdge) {
    const struct {
        int64_t contact_cost;
        int32_t contact;
    } cases[] = {
        {4, 6},
        {10, 0},
        {25, 0},
        {(int64_t{1} << 32) + 4, 0}, // no wrap back to 6
        {-5000000000, INT32_MAX},
    };
    for (const auto &c : cases) {
        strike = layer_strikest{};
        SetUp();
        // Striker SHEAR 5000 under the layer's 10000: D1 = 500 x 5 / 1 = 2500 > P0.
        layer_strike_set(striker, material_shear, {5000, 5000, 0});
        layer_strike_set(striker, material_impact, {0, 0, 0});
        strike.edge = 1;
        strike.contact = 10;
        strike.contact_cost = c.contact_cost;
        strike.layer_measure = 1000;
        strike.striker_measure = 5;
        strike.strike_power = 1000;
        strike.resolve();
        EXPECT_EQ(strike.blunt_percent[1], 100) << c.contact_cost;
        EXPECT_EQ(strike.edge, 1) << c.contact_cost;
        EXPECT_EQ(strike.contact, c.contact) << c.contact_cost;
        EXPECT_EQ(strike.strike_power, 1000) << c.contact_cost; // B = 0
    }
}

TEST_F(LayerStrike, ExtremeInputsStaySound) {
    // Measures below zero reach the stress step with a striker measure of 0
    // (a bending striker, so that it does not break through first).
    layer_strike_set(striker, material_impact, {10000, 10000, 60000});
    strike.layer_measure = -5;
    strike.striker_measure = 0;
    strike.strike_power = INT64_MAX;
    strike.layer_blunt_power = INT64_MAX;
    strike.edge = INT64_MAX;
    strike.contact = INT32_MAX;
    strike.contact_cost = INT64_MAX;
    strike.resolve();
    EXPECT_GE(strike.strike_power, 0);

    strike = layer_strikest{};
    SetUp();
    layer_strike_set(striker, material_impact, {INT32_MAX, INT32_MAX, INT32_MAX});
    layer_strike_set(layer, material_impact, {INT32_MIN, INT32_MIN, INT32_MIN});
    strike.layer_measure = INT64_MAX / 2;
    strike.striker_measure = INT64_MAX;
    strike.strike_power = INT64_MAX;
    strike.power_adjust = INT64_MAX;
    strike.cost_multiplier = INT64_MIN;
    strike.resolve();
    EXPECT_GE(strike.strike_power, 0);
}

} // namespace
