#include <gtest/gtest.h>

#include <memory>

#include "core/unit_grip.h"
#include "items/item_kinds.h"
#include "support/fresh_world.h"
#include "units/unit.h"
#include "units/unit_records.h"

namespace {

constexpr int32_t left_arm = 4;
constexpr int32_t right_arm = 5;

class UnitGrip : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        combat_report_buffer_standin().clear();
        holder.id = 1;
        held.id = 2;
    }
    void TearDown() override {
        combat_report_buffer_standin().clear();
        FreshWorld::TearDown();
    }
    // A strike prepared with the part, or with the weapon when one is given.
    static unit_actionst &prepare_strike(unitst &unit, int32_t part, int32_t weapon = -1) {
        unit.actions.push_back(std::make_unique<unit_actionst>());
        unit_actionst &a = *unit.actions.back();
        a.type = 1;
        a.data.assign(19, -1);
        a.data[1] = -1; // a strike, not a hold
        a.data[8] = weapon;
        a.data[10] = part;
        return a;
    }
    static void coat(unitst &unit, int32_t part, int32_t amount) {
        unit.add_contaminant(19, 0, 1, 10050, amount, static_cast<int16_t>(part), -1);
    }
    static int32_t coated(const unitst &unit, int32_t part) {
        int32_t total = 0;
        for (const auto &c : unit.contaminants)
            if (c->body_part == part)
                total += c->size;
        return total;
    }

    unitst holder;
    unitst held;
};

TEST_F(UnitGrip, BothSidesRecordTheHoldAndTheItemsLinkToIt) {
    item_weaponst glove_item;
    unit_make_grip(&holder, 3, &glove_item, &held, left_arm, nullptr, 0);
    ASSERT_EQ(holder.grips.size(), 1u);
    ASSERT_EQ(held.grips.size(), 1u);
    const unit_gripst &mine = *holder.grips[0];
    const unit_gripst &theirs = *held.grips[0];
    EXPECT_EQ(mine.other_unit_id, held.id);
    EXPECT_EQ(mine.own_part, 3);
    EXPECT_EQ(mine.other_part, left_arm);
    EXPECT_EQ(mine.own_item_id, glove_item.id);
    EXPECT_EQ(mine.side, 1);
    EXPECT_EQ(theirs.other_unit_id, holder.id);
    EXPECT_EQ(theirs.own_part, left_arm);
    EXPECT_EQ(theirs.other_item_id, glove_item.id);
    EXPECT_EQ(theirs.side, 255);
    ASSERT_EQ(glove_item.specific_refs.size(), 2u);
    EXPECT_EQ(glove_item.specific_refs[0].kind, 14);
    EXPECT_EQ(glove_item.specific_refs[0].object, &holder);
    EXPECT_EQ(glove_item.specific_refs[1].object, &held);

    unit_make_grip(nullptr, 3, &glove_item, &held, left_arm, nullptr, 1);
    EXPECT_EQ(held.grips.size(), 1u);
}

TEST_F(UnitGrip, AGrabSpoilsOnlyTheStrikesOfTheHeldPart) {
    unit_actionst &punch = prepare_strike(held, left_arm);
    unit_actionst &other = prepare_strike(held, right_arm);
    unit_make_grip(&holder, 3, nullptr, &held, left_arm, nullptr, 1);
    EXPECT_EQ(punch.type, -1);
    EXPECT_EQ(other.type, 1);
    EXPECT_EQ(combat_report_buffer_standin(), std::vector<int32_t>{34});
}

TEST_F(UnitGrip, AGrabbedHandLosesItsDagger) {
    item_weaponst dagger;
    held.add_inventory_item(dagger, 1);
    held.inventory.back()->body_part = static_cast<int16_t>(left_arm);
    unit_actionst &stab = prepare_strike(held, -1, dagger.id);
    unit_make_grip(&holder, 3, nullptr, &held, left_arm, nullptr, 1);
    EXPECT_EQ(stab.type, -1);
}

TEST_F(UnitGrip, OtherHoldsSpoilNothing) {
    unit_actionst &punch = prepare_strike(held, left_arm);
    unit_make_grip(&holder, 3, nullptr, &held, left_arm, nullptr, 0);
    EXPECT_EQ(punch.type, 1);
    EXPECT_TRUE(combat_report_buffer_standin().empty());
}

TEST_F(UnitGrip, TouchingPartsShareTheirCoatings) {
    coat(holder, 3, 9);
    coat(held, left_arm, 1);
    unit_make_grip(&holder, 3, nullptr, &held, left_arm, nullptr, 0);
    EXPECT_EQ(coated(holder, 3), 6);
    EXPECT_EQ(coated(held, left_arm), 1 + 3);
    // Without both parts nothing is shared.
    unit_make_grip(&holder, -1, nullptr, &held, left_arm, nullptr, 0);
    EXPECT_EQ(coated(holder, 3), 6);
}

} // namespace
