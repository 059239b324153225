#include "map/square_spatter.h"

#include <gtest/gtest.h>

#include <memory>

#include "map/block_events.h"
#include "map/map_block.h"
#include "raws/creatures/descriptor.h"
#include "raws/materials/builtin_materials.h"
#include "raws/materials/material.h"
#include "support/fresh_world.h"
#include "support/test_map.h"
#include "world/world.h"

namespace {

// Built-in materials; eight colours 0-7 and one pattern per colour; the
// materials 7, 8, 9 and 10 draw, in every state, colours 1, 2, 3 and 4 (bright).
class SquareSpatter : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        builtin_materials_create();
        auto &d = world.raws.descriptors;
        for (int8_t c = 0; c < 8; ++c) {
            auto color = std::make_unique<descriptor_colorst>();
            color->display_fore = c;
            color->display_bright = 1;
            d.colors.push_back(std::move(color));
            auto pattern = std::make_unique<descriptor_patternst>();
            pattern->color_ids = {c};
            d.patterns.push_back(std::move(pattern));
        }
        for (int16_t t = 7; t <= 10; ++t)
            world.get_material(t, -1)->state_color.fill(t - 6);
    }
    void TearDown() override {
        world.raws.clear();
        FreshWorld::TearDown();
    }
    void add(int16_t type, int16_t state, uint8_t amount) {
        map_block_add_material_spatter(*block(), 1, 1, type, -1, state, amount, false);
    }
    local_blockst *block() { return map_.block(0, 0, 0); }
    test_map map_{test_map::levels_t{{"...", "..."}}};
};

} // namespace

TEST_F(SquareSpatter, MudOnRoughAndSmoothFloors) {
    add(12, 0, 80);
    EXPECT_TRUE(local_blockst_has_soil_or_mud(*block(), 1, 1));
    EXPECT_FALSE(local_blockst_has_soil_or_mud(*block(), 0, 0));
    EXPECT_FALSE(local_blockst_has_lasting_spatter(*block(), 1, 1));
    local_blockst_clean_tile(*block(), 1, 1);
    EXPECT_EQ(local_blockst_spatter_amount_of(*block(), 1, 1, 12, 0), 80);

    map_.designation(1, 1, 0) |= 0x80; // a smoothed floor
    EXPECT_TRUE(local_blockst_has_lasting_spatter(*block(), 1, 1));
    local_blockst_clean_tile(*block(), 1, 1);
    EXPECT_EQ(local_blockst_spatter_amount_of(*block(), 1, 1, -1, -1), 0);
}

TEST_F(SquareSpatter, EvaporatingSpatterFoundFirstIsNotLasting) {
    flagarray_set(world.get_material(6, -1)->flags, 72);
    add(7, 1, 30);
    add(6, 1, 30);
    EXPECT_FALSE(local_blockst_has_lasting_spatter(*block(), 1, 1));
    local_blockst_wash_tile(*block(), 1, 1); // water stays, the rest goes
    EXPECT_EQ(local_blockst_spatter_amount_of(*block(), 1, 1, -1, 1), 30);
}

TEST_F(SquareSpatter, LargestAndMarks) {
    add(7, 0, 120);
    add(8, 0, 120);
    int16_t t = 0, s = 0;
    int32_t i = 0, size = 0;
    local_blockst_largest_solid_spatter(*block(), 1, 1, t, i, s, size);
    EXPECT_EQ(t, 7);
    EXPECT_EQ(size, 32);
    local_blockst_largest_liquid_spatter(*block(), 1, 1, t, i, s, size);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(local_blockst_spatter_mark(*block(), 1, 1), 0); // solids make no mark
    add(9, 3, 60);
    EXPECT_EQ(local_blockst_spatter_mark(*block(), 1, 1), 126);
    add(9, 3, 60);
    EXPECT_EQ(local_blockst_spatter_mark(*block(), 1, 1), 247);
    local_blockst_clear_powder(*block(), 1, 1);
    EXPECT_EQ(local_blockst_spatter_mark(*block(), 1, 1), 0);
}

TEST_F(SquareSpatter, DisplayColours) {
    const struct {
        std::vector<std::pair<int16_t, uint8_t>> spatters; // material, liquid amount
        bool drawn;
        int16_t fore;
        bool bright;
    } cases[] = {
        {{}, false, 0, false},
        {{{7, 20}}, true, 1, true},
        {{{7, 20}, {8, 20}, {9, 80}}, true, 3, true},      // small splashes give way to a large one
        {{{7, 80}, {8, 80}, {9, 80}}, true, 0, true},      // three large colours: dark grey
        {{{7, 80}, {8, 80}}, true, 6, false},              // two colours without 0 or 7
    };
    for (const auto &c : cases) {
        for (auto &e : block()->block_events)
            if (e->get_type() == block_event_material_spatter)
                static_cast<block_square_event_material_spatterst &>(*e).amount.fill(0);
        for (auto [type, amount] : c.spatters)
            add(type, 1, amount);
        spatter_colorst color;
        EXPECT_EQ(local_blockst_spatter_display_color(*block(), 1, 1, false, false, false, color), c.drawn);
        EXPECT_EQ(color.fore, c.fore);
        EXPECT_EQ(color.bright, c.bright);
    }
}
