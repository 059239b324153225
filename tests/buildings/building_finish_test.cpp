#include "buildings/building_finish.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/building_barrier.h"
#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "buildings/building_machine.h"
#include "buildings/machine_handler.h"
#include "core/random.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "items/item.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "support/fresh_world.h"
#include "support/scripted_random.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

struct finish_test_itemst : item_craftedst {
    int16_t type;
    explicit finish_test_itemst(int16_t t) : item_craftedst(false), type(t) {}
    int16_t get_type() const override { return type; }
};

class BuildingFinish : public FreshWorld {
protected:
    itemst *item(int16_t type, int16_t mat_type = 0, int32_t mat_index = 3) {
        auto owned = std::make_unique<finish_test_itemst>(type);
        owned->mat_type = mat_type;
        owned->mat_index = mat_index;
        itemst *raw = owned.get();
        world.items.insert(std::move(owned));
        return raw;
    }
    template <class T> T *place(int32_t type, int32_t x, int32_t y, int32_t z = 0) {
        std::unique_ptr<buildingst> owned = building_allocate(type, false);
        T *b = static_cast<T *>(world.buildings->add_building(std::move(owned)));
        b->x1 = b->x2 = b->centre_x = x;
        b->y1 = b->y2 = b->centre_y = y;
        b->z = z;
        return b;
    }
    building_constructionst *construction(int32_t subtype, int32_t x, int32_t y, int32_t z = 0) {
        auto *c = place<building_constructionst>(building_type::construction, x, y, z);
        c->construction_type = subtype;
        c->contained_items.push_back({item(2, 0, 7), building_use_held});
        return c;
    }
};

test_map::levels_t finish_test_levels() {
    return {std::vector<std::string>(16, std::string(16, '.')), std::vector<std::string>(16, std::string(16, ' '))};
}

TEST_F(BuildingFinish, QualityRollsBySkill) {
    random_push_seed(41);
    int32_t fives = 0;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_EQ(building_roll_quality(0, 0), 0);
        const int16_t q = building_roll_quality(0, 25);
        ASSERT_TRUE(q == 4 || q == 5) << q;
        fives += q == 5;
    }
    random_pop();
    EXPECT_GT(fives, 900);
    EXPECT_LT(fives, 1100);
    EXPECT_EQ(building_roll_quality(5, 100) <= 5, true); // never past a masterpiece
}

TEST_F(BuildingFinish, MaterialWorkAndSettledQualities) {
    test_map map(finish_test_levels());
    auto *chair = place<building_chairst>(building_type::chair, 5, 5);
    chair->design = std::make_unique<building_design>();
    chair->contained_items.push_back({item(0, 0, 4), building_use_held}); // BAR
    chair->contained_items.push_back({item(2, 0, 9), building_use_held}); // BLOCKS
    chair->design->architect_skill = 30;
    chair->design->builder_skill = 30;
    finish_building_construction(*chair, false);
    EXPECT_TRUE(chair->flags & building_flag_complete);
    EXPECT_EQ(chair->mat_index, 9); // the last part gives the material
    EXPECT_EQ(chair->contained_items[0].use_code, building_use_built_in);
    EXPECT_TRUE(chair->contained_items[0].item->flags & 0x20u);
    EXPECT_EQ(chair->design->material_work, 161280 + 80640);
    EXPECT_EQ(chair->design->material_work_copy, 161280 + 80640);
    EXPECT_GE(chair->design->design_quality, 4);
    EXPECT_TRUE(chair->design->design_flags & 0x2);

    // Settled qualities stay as they are.
    chair->design->design_quality = 1;
    chair->design->build_quality = 2;
    finish_building_construction(*chair, true);
    EXPECT_EQ(chair->design->design_quality, 1);
    EXPECT_EQ(chair->design->build_quality, 2);
}

TEST_F(BuildingFinish, MasterpiecesOnlyInPlay) {
    test_map map(finish_test_levels());
    auto figure = std::make_unique<historical_figurest>();
    figure->id = 7;
    world.historical_figures.insert(std::move(figure));
    const std::vector<uint32_t> five = {
        scripted_random::below(0, 5),  scripted_random::below(0, 10), scripted_random::below(0, 15),
        scripted_random::below(0, 20), scripted_random::below(0, 25), scripted_random::below(0, 3),
        scripted_random::below(4, 5),  scripted_random::below(9, 10), scripted_random::below(14, 15),
        scripted_random::below(19, 20), scripted_random::below(24, 25)};

    for (bool in_play : {false, true}) {
        auto *table = place<building_tablest>(building_type::table, 5, 5);
        table->design = std::make_unique<building_design>();
        table->design->architect_id = 7;
        table->design->architect_skill = 100;
        table->design->builder_skill = 0;
        {
            scripted_random words(five);
            finish_building_construction(*table, in_play);
        }
        EXPECT_EQ(table->design->design_quality, 5);
        EXPECT_EQ(table->design->build_quality, 0);
        if (!in_play) {
            EXPECT_TRUE(world.history_events.empty());
            EXPECT_TRUE(world.announcements.reports.empty());
            EXPECT_EQ(table->design->design_event_id, -1);
        } else {
            ASSERT_EQ(world.history_events.size(), 1u);
            EXPECT_EQ(world.history_events[0]->get_type(), 37);
            EXPECT_EQ(table->design->design_event_id, world.history_events[0]->id);
            const historical_figurest &f = *world.historical_figures.find(7);
            ASSERT_TRUE(f.info && f.info->masterpieces);
            EXPECT_EQ(f.info->masterpieces->masterpiece_events, std::vector<int32_t>{world.history_events[0]->id});
        }
    }
}

TEST_F(BuildingFinish, AFinishedMachinePartJoinsAPowerNetwork) {
    test_map map(finish_test_levels());
    auto *gear = place<building_gear_assemblyst>(building_type::gear_assembly, 4, 4);
    gear->contained_items.push_back({item(2, 0, 7), building_use_built_in});
    finish_building_construction(*gear, true);
    ASSERT_NE(gear->machine.machine_id, -1);
    EXPECT_NE(world.machines->find(gear->machine.machine_id), nullptr);
}

TEST_F(BuildingFinish, WallUnderOpenSpaceGetsAFloorAbove) {
    test_map map(finish_test_levels());
    map.tiletype(6, 5, 1) = 332; // not open: left alone
    building_constructionst *wall = construction(1, 5, 5);
    finish_building_construction(*wall, true);
    EXPECT_EQ(map.tiletype(5, 5, 0), 491);
    EXPECT_EQ(map.tiletype(5, 5, 1), 489);
    const map_constructionst *above = world.find_construction(5, 5, 1);
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->flags, 0x2);
    EXPECT_EQ(above->replaced_tile, 32);
    EXPECT_EQ(above->material_index, 7);
    const map_constructionst *centre = world.find_construction(5, 5, 0);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->flags, 0);
    EXPECT_EQ(centre->replaced_tile, 332);
    EXPECT_EQ(centre->item_type, 2);
    EXPECT_TRUE(wall->contained_items[0].item->flags & 0x400u);

    building_constructionst *other = construction(1, 6, 5);
    finish_building_construction(*other, true);
    EXPECT_EQ(map.tiletype(6, 5, 1), 332);
    EXPECT_EQ(world.find_construction(6, 5, 1), nullptr);
}

TEST_F(BuildingFinish, ConstructionOverAnOlderOneKeepsItsGround) {
    test_map map(finish_test_levels());
    building_constructionst *floor = construction(2, 5, 5);
    finish_building_construction(*floor, true);
    EXPECT_EQ(map.tiletype(5, 5, 0), 489);
    building_constructionst *wall = construction(1, 5, 5);
    finish_building_construction(*wall, true);
    EXPECT_EQ(map.tiletype(5, 5, 0), 491);
    const auto &list = world.map_objects.constructions;
    int32_t at_centre = 0;
    for (const auto &r : list)
        at_centre += r->x == 5 && r->y == 5 && r->z == 0;
    EXPECT_EQ(at_centre, 1);
    EXPECT_EQ(world.find_construction(5, 5, 0)->replaced_tile, 332);
}

TEST_F(BuildingFinish, TrackMarkReplacesTheField) {
    test_map map(finish_test_levels());
    const struct {
        uint32_t before, after;
    } cases[] = {{0, 0x1000000}, {0x2000000, 0x1000000}, {0x3000000, 0x3000000}, {0x1000000, 0x1000000}};
    int16_t x = 2;
    for (const auto &c : cases) {
        map.designation(x, 5, 0) = c.before;
        building_constructionst *track = construction(7, x, 5);
        finish_building_construction(*track, true);
        EXPECT_EQ(map.tiletype(x, 5, 0), 590);
        EXPECT_EQ(map.designation(x, 5, 0) & 0x3000000u, c.after) << std::hex << c.before;
        ++x;
    }
}

TEST_F(BuildingFinish, FarmPlotCountsItsFertilizableTiles) {
    test_map map(finish_test_levels());
    auto *plot = place<building_farmplotst>(building_type::farm_plot, 2, 2);
    plot->x2 = 9; // 8 x 1; every tile lacks the underground mark
    plot->plot_counter_a = 9;
    finish_building_construction(*plot, false);
    EXPECT_EQ(plot->plot_counter_a, 0);
    EXPECT_EQ(plot->plot_counter_b, 8 / 4 + 1);
    for (int16_t x = 0; x < 16; ++x)
        for (int16_t y = 0; y < 16; ++y)
            map.designation(x, y, 0) |= 0x8000;
    farm_plot_count_fertilizable(*plot); // marked underground, none of it soil
    EXPECT_EQ(plot->plot_counter_b, 1);
}

} // namespace
