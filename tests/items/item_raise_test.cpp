#include "items/item_raise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "history/historical_figure.h"
#include "item_test_world.h"
#include "items/item_body_pieces.h"
#include "items/item_kinds.h"
#include "raws/creatures/body.h"
#include "units/unit.h"
#include "world/nemesis.h"

namespace {

struct raise_test_eventst {
    int32_t abuser, figure;
    int16_t x, y, z;
};

class ItemRaise : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        creature(0);
        caste_bodyst &body = world.raws.creatures.all[0]->caste[0]->body_info;
        for (int16_t p = 0; p < 2; ++p) {
            auto part = std::make_unique<body_part_rawst>();
            part->con_part_id = static_cast<int16_t>(p - 1);
            body.body_parts.push_back(std::move(part));
        }
        corpse_raise_hooks.record_body_abused = [this](int32_t abuser, int32_t figure, int16_t x, int16_t y,
                                                       int16_t z, int32_t, int32_t, int32_t) {
            events.push_back({abuser, figure, x, y, z});
        };
    }
    void TearDown() override {
        corpse_raise_hooks = {};
        ItemWorld::TearDown();
    }
    static item_corpsest &corpse() {
        auto *c = item_alloc<item_corpsest>();
        c->race = 0;
        c->caste = 0;
        c->x = 3;
        c->y = 4;
        c->z = 5;
        c->part_states = {0, 2};
        return *c;
    }
    std::vector<raise_test_eventst> events;
};

} // namespace

TEST_F(ItemRaise, FitnessOfTheRootPartAndTheCaste) {
    item_corpsest &c = corpse();
    EXPECT_TRUE(corpse_fit_for_resurrection(c));
    EXPECT_TRUE(corpse_fit_for_animation(c));
    for (int32_t root : {0x2, 0x200000}) {
        c.part_states = {root, 0};
        EXPECT_FALSE(corpse_fit_for_resurrection(c)) << root;
        EXPECT_FALSE(c.is_fit_for_resurrection()) << root;
    }
    c.part_states.clear();
    EXPECT_TRUE(corpse_fit_for_resurrection(c));
    EXPECT_TRUE(corpse_fit_for_animation(c));
    c.part_states = {2, 0}; // the arm alone: the body is not in one piece it can move
    EXPECT_FALSE(corpse_fit_for_animation(c));
    c.caste = 3;
    EXPECT_FALSE(corpse_fit_for_animation(c));
    EXPECT_FALSE(corpse_fit_for_resurrection(c));
    c.caste = 0;
    c.race = -1;
    EXPECT_FALSE(c.is_fit_for_animation());
}

TEST_F(ItemRaise, AnimatingReusesAStoredDeadUnit) {
    unitst *dead = unit_new();
    dead->flags1 = unit_flag1_dead;
    world.active_units.push_back(dead);
    item_corpsest &c = corpse();
    c.unit_id = dead->id;
    unitst *raised = corpse_animate(c, nullptr, nullptr, nullptr);
    ASSERT_EQ(raised, dead);
    EXPECT_EQ(raised->id, c.unit_id);
    EXPECT_EQ(raised->flags1 & unit_flag1_dead, 0u);
    EXPECT_NE(raised->flags1 & unit_flag1_on_map, 0u);
    EXPECT_EQ(raised->pos_x, 3);
    EXPECT_EQ(raised->pos_z, 5);
    EXPECT_EQ(raised->station_pos.y, 4);
    EXPECT_EQ(raised->station_mode, 3);
    EXPECT_EQ(raised->body_part_status, (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(std::count(world.active_units.begin(), world.active_units.end(), raised), 1);
    EXPECT_TRUE(events.empty()); // no figure, no history
}

TEST_F(ItemRaise, AnimatingALiveUnitsBodyMakesANewUnitAndRecordsTheAbuse) {
    unitst *alive = unit_new();
    unitst *animator = unit_new();
    animator->hist_figure_id = 70;
    item_corpsest &c = corpse();
    c.unit_id = alive->id;
    c.hist_figure_id = 9;
    const size_t before = world.units.size();
    unitst *raised = corpse_animate(c, animator, nullptr, nullptr);
    ASSERT_NE(raised, nullptr);
    EXPECT_NE(raised, alive);
    EXPECT_EQ(world.units.size(), before + 1);
    EXPECT_EQ(raised->hist_figure_id, 9);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].abuser, 70);
    EXPECT_EQ(events[0].figure, 9);
    EXPECT_EQ(events[0].x, 3);
}

TEST_F(ItemRaise, ALivingFigureIsNotResurrected) {
    auto made = historical_figure_new();
    historical_figurest *figure = made.get();
    world.historical_figures.insert(std::move(made));
    nemesisst *nemesis = nemesis_new();
    nemesis->figure = figure;
    figure->nemesis_id = nemesis->id;
    item_corpsest &c = corpse();
    c.hist_figure_id = figure->id;
    const size_t units = world.units.size();
    EXPECT_EQ(corpse_resurrect(c, nullptr, nullptr), nullptr); // death year -1
    EXPECT_EQ(world.units.size(), units);
    EXPECT_EQ(figure->death_year, -1);
}

TEST_F(ItemRaise, ResurrectingWithoutARecordMakesTheFigureHistorical) {
    auto made = historical_figure_new();
    historical_figurest *figure = made.get();
    figure->death_year = 12;
    world.historical_figures.insert(std::move(made));
    item_corpsest &c = corpse();
    c.hist_figure_id = figure->id;
    std::vector<int32_t> revived;
    corpse_raise_hooks.record_figure_revived = [&](int32_t id, int16_t, int16_t, int16_t, int32_t) {
        revived.push_back(id);
    };
    unitst *unit = corpse_resurrect(c, nullptr, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->hist_figure_id, figure->id);
    EXPECT_NE(unit->get_nemesis(), nullptr);
    EXPECT_EQ(revived, (std::vector<int32_t>{figure->id}));
    EXPECT_EQ(world.active_units.back(), unit);
}
