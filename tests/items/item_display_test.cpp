#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "items/item_display.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "platform/screen_state.h"
#include "raws/creatures/descriptor.h"
#include "raws/plants/plant_raw.h"

#include "item_test_world.h"

namespace {

constexpr int32_t display_test_flag_bone = 0;
constexpr int32_t display_test_flag_leather = 29;
constexpr int32_t display_test_flag_is_metal = 47;
constexpr int32_t display_test_flag_is_gem = 48;

using display_colors = std::tuple<int, int, int>;

display_colors current_colors() {
    return {screen_state.fg, screen_state.bg, screen_state.bright};
}

class ItemDisplayTest : public ItemWorld {
protected:
    static int32_t colored_stone(int16_t fg, int16_t bright, std::initializer_list<int32_t> flags = {}) {
        const int32_t index = inorganic(flags);
        world.raws.inorganics[size_t(index)]->material.basic_color = {fg, bright};
        return index;
    }
    static int32_t plant() {
        auto raw = std::make_unique<plant_rawst>();
        raw->picked_tile = 5;
        raw->dead_picked_tile = 6;
        auto growth = std::make_unique<plant_growthst>();
        auto print = std::make_unique<plant_growth_printst>();
        print->tile = 44;
        print->fore = 2;
        print->back = 1;
        print->bright = 1;
        growth->prints.push_back(std::make_unique<plant_growth_printst>());
        growth->prints.push_back(std::move(print));
        raw->growths.push_back(std::move(growth));
        world.raws.plants.push_back(std::move(raw));
        return static_cast<int32_t>(world.raws.plants.size()) - 1;
    }
};

TEST_F(ItemDisplayTest, TilesByType) {
    const int32_t bone = inorganic({display_test_flag_bone});
    const int32_t metal = inorganic({display_test_flag_is_metal});
    const int32_t gem = inorganic({display_test_flag_is_gem});
    const int32_t rock = inorganic({});
    const int32_t hide = inorganic({display_test_flag_leather});
    world.raws.inorganics[size_t(rock)]->material.item_symbol = 42;
    const int32_t flower = plant();
    auto &lamp = definition<itemdef_toolst>(itemdef_kind_tool);
    lamp.tile = 99;

    struct casest {
        int16_t type, subtype, mat_type;
        int32_t mat_index;
        uint32_t flags;
        int want;
    };
    const casest cases[] = {
        {91, -1, 0, 0, 0, 63},
        {-1, -1, 0, 0, 0, 63},
        {item_type_bar, -1, 0, 0, 0, 240},
        {item_type_tool, -1, 0, 0, 0, 145},
        {item_type_tool, 0, 0, 0, 0, 99},
        {item_type_tool, 7, 0, 0, 0, 145},
        {item_type_toy, 0, 0, 0, 0, 145},
        {item_type_thread, -1, 0, 0, item_flag_bit9, 15},
        {item_type_thread, -1, 0, 0, 0, 237},
        {item_type_corpsepiece, -1, 0, 0, 0, 253},
        {item_type_boulder, -1, 0, rock, 0, 42},
        {item_type_door, -1, 0, bone, 0, 186},
        {item_type_door, -1, 0, gem, 0, 15},
        {item_type_door, -1, 0, metal, 0, 240},
        {item_type_door, -1, 0, rock, 0, 197},
        {item_type_door, -1, 4, 0, 0, 79},
        {item_type_door, -1, 420, 0, 0, 186},
        {item_type_floodgate, -1, 0, bone, 0, 215},
        {item_type_floodgate, -1, 0, gem, 0, 42},
        {item_type_floodgate, -1, 0, rock, 0, 88},
        {item_type_box, -1, 0, hide, 0, 11},
        {item_type_box, -1, 0, rock, 0, 146},
        {item_type_plant, -1, 419, flower, 0, 5},
        {item_type_plant, -1, 419, flower, item_flag_rotten, 6},
        {item_type_plant, -1, 419, 50, 0, 0},
        {item_type_plant, -1, 0, rock, 0, 169},
    };
    for (const casest &c : cases)
        EXPECT_EQ(item_type_display_tile(c.type, c.subtype, c.mat_type, c.mat_index, c.flags), c.want)
            << c.type << " " << c.mat_type << ":" << c.mat_index;
}

TEST_F(ItemDisplayTest, CorpsesAndGrowthsDrawTheirOwnCharacter) {
    const int16_t race = creature(0);
    world.raws.creatures.all[size_t(race)]->creature_tile = 'k';
    auto *corpse = item_alloc<item_corpsest>();
    corpse->race = race;
    corpse->caste = 0;
    EXPECT_EQ(item_get_display_tile(*corpse), 'k');

    const int32_t flower = plant();
    auto *growth = item_alloc<item_plant_growthst>();
    growth->mat_index = flower;
    growth->subtype = 0;
    growth->growth_variant = 1;
    EXPECT_EQ(item_get_display_tile(*growth), 44);
    growth->growth_variant = 5;
    EXPECT_EQ(item_get_display_tile(*growth), 169) << "no such print";
    growth->growth_variant = 1;
    growth->flags |= item_flag_rotten;
    EXPECT_EQ(item_get_display_tile(*growth), 169);

    auto *bar = item_alloc<item_barst>();
    EXPECT_EQ(item_get_display_tile(*bar), 240);
}

TEST_F(ItemDisplayTest, MaterialColourBrightOnItsOwnColourAndInvertedTools) {
    const int32_t cyan = colored_stone(3, 0);
    auto *bar = item_alloc<item_barst>();
    bar->mat_type = 0;
    bar->mat_index = cyan;
    item_set_display_color(*bar, 0);
    EXPECT_EQ(current_colors(), display_colors(3, 0, 0));
    item_set_display_color(*bar, 3);
    EXPECT_EQ(current_colors(), display_colors(3, 3, 1));

    const int32_t black = colored_stone(0, 0);
    auto &anvil_tool = definition<itemdef_toolst>(itemdef_kind_tool);
    anvil_tool.flags |= 1u << itemdef_tool_inverted_tile;
    auto *tool = item_alloc<item_toolst>();
    tool->set_subtype(0);
    tool->mat_type = 0;
    tool->mat_index = black;
    item_set_display_color(*tool, 0);
    EXPECT_EQ(current_colors(), display_colors(0, 7, 0));
    tool->mat_index = cyan;
    item_set_display_color(*tool, 0);
    EXPECT_EQ(current_colors(), display_colors(0, 3, 0));
}

TEST_F(ItemDisplayTest, ClearGlassBarrelsAndDoorsDiffer) {
    struct casest {
        int16_t type;
        int16_t mat_type;
        display_colors want;
    };
    for (const casest &c : {casest{item_type_barrel, 4, {7, 3, 1}}, casest{item_type_door, 4, {3, 3, 1}},
                            casest{item_type_bin, 1, {6, 6, 1}}, casest{item_type_hatch_cover, 3, {2, 2, 1}},
                            casest{item_type_cage, 5, {7, 7, 1}}}) {
        itemst *item = item_alloc_by_type(c.type);
        item->set_material_type(c.mat_type);
        item->set_material_index(0);
        item_set_display_color(*item, 0);
        EXPECT_EQ(current_colors(), c.want) << c.type << " " << c.mat_type;
    }
}

TEST_F(ItemDisplayTest, TheFirstGlazeOrDyedThreadColoursAMadeItem) {
    const int32_t clay = colored_stone(6, 0);
    const int32_t green_glaze = colored_stone(2, 1);
    const int32_t dye = inorganic({});
    world.raws.inorganics[size_t(dye)]->material.powder_dye = 0;
    auto blue = std::make_unique<descriptor_colorst>();
    blue->display_fore = 1;
    blue->display_bright = 1;
    world.raws.descriptors.colors.push_back(std::move(blue));

    auto glazed = [&]() {
        auto cover = std::make_unique<itemimprovement_coveredst>();
        cover->mat_type = 0;
        cover->mat_index = green_glaze;
        cover->cover_flags = 1;
        return cover;
    };
    auto dyed = [&]() {
        auto thread = std::make_unique<itemimprovement_threadst>();
        thread->dye_mat_type = 0;
        thread->dye_mat_index = dye;
        return thread;
    };
    auto *mug = item_alloc<item_gobletst>();
    mug->mat_type = 0;
    mug->mat_index = clay;
    item_set_display_color(*mug, 0);
    EXPECT_EQ(current_colors(), display_colors(6, 0, 0));
    mug->improvements.push_back(glazed());
    mug->improvements.push_back(dyed());
    item_set_display_color(*mug, 0);
    EXPECT_EQ(current_colors(), display_colors(2, 0, 1));

    auto *sewn = item_alloc<item_gobletst>();
    sewn->mat_type = 0;
    sewn->mat_index = clay;
    sewn->improvements.push_back(dyed());
    sewn->improvements.push_back(glazed());
    item_set_display_color(*sewn, 5);
    EXPECT_EQ(current_colors(), display_colors(1, 5, 1));
}

TEST_F(ItemDisplayTest, ClassColours) {
    auto *food = item_alloc<item_foodst>();
    item_set_display_color(*food, 2);
    EXPECT_EQ(current_colors(), display_colors(6, 2, 0));

    auto *magma = item_alloc<item_liquid_miscst>();
    magma->mat_type = 0;
    item_set_display_color(*magma, 2);
    EXPECT_EQ(current_colors(), display_colors(4, 0, 1));

    auto *remains = item_alloc<item_remainsst>();
    remains->race = 40;
    item_set_display_color(*remains, 2);
    EXPECT_EQ(current_colors(), display_colors(5, 2, 0)) << "unknown race";

    auto *fish = item_alloc<item_fishst>();
    fish->race = 40;
    item_set_display_color(*fish, 2);
    EXPECT_EQ(current_colors(), display_colors(4, 4, 1)) << "unknown race";

    screen_state.fg = 1;
    auto *seeds = item_alloc<item_seedsst>();
    seeds->mat_index = 12;
    item_set_display_color(*seeds, 0);
    EXPECT_EQ(screen_state.fg, 1) << "no plant: nothing changes";

    const int32_t flower = plant();
    world.raws.plants[size_t(flower)]->seed_color = {3, 0, 1};
    seeds->mat_index = flower;
    item_set_display_color(*seeds, 4);
    EXPECT_EQ(current_colors(), display_colors(3, 4, 1));

    auto *growth = item_alloc<item_plant_growthst>();
    growth->mat_index = flower;
    growth->subtype = 0;
    growth->growth_variant = 1;
    item_set_display_color(*growth, 0);
    EXPECT_EQ(current_colors(), display_colors(2, 1, 1));
}

TEST_F(ItemDisplayTest, AGlassFlaskShowsItsContents) {
    auto *flask = item_alloc<item_flaskst>();
    flask->mat_type = 4;
    flask->mat_index = 0;
    auto *food = item_alloc<item_foodst>();
    flask->add_general_ref(10, food->id);
    item_set_display_color(*flask, 1);
    EXPECT_EQ(current_colors(), display_colors(6, 1, 0));

    // Two flasks holding each other (a damaged file) still finish.
    auto *other = item_alloc<item_flaskst>();
    other->mat_type = 5;
    other->add_general_ref(10, flask->id);
    flask->general_refs.clear();
    flask->add_general_ref(10, other->id);
    item_set_display_color(*flask, 1);
    SUCCEED();
}

} // namespace
