#include <gtest/gtest.h>

#include "core/plant_item_magic.h"
#include "support/noun_world.h"

namespace {

using PlantItemMagic = NounWorld;

TEST_F(PlantItemMagic, SeasonsComeFromThePlantFlags) {
    plant("BERRY", "berry", {0, 1}); // spring and summer
    std::array<bool, 4> seasons{true, true, true, true};
    plant_growing_seasons(1, seasons);
    EXPECT_EQ(seasons, (std::array<bool, 4>{true, true, false, false}));
    for (int16_t bad : {-1, 2}) {
        seasons.fill(true);
        plant_growing_seasons(bad, seasons);
        EXPECT_EQ(seasons, (std::array<bool, 4>{false, false, false, false})) << bad;
    }
}

TEST_F(PlantItemMagic, OnlyABucketWithoutHandleGetsTheHandle) {
    std::vector<int16_t> options{7}, weights{7};
    int16_t class_weight = 0;
    item_specific_improvement_options_for(18, {}, options, weights, class_weight);
    EXPECT_EQ(options, std::vector<int16_t>{0});
    EXPECT_EQ(weights, std::vector<int16_t>{100});
    EXPECT_EQ(class_weight, 256);
    item_specific_improvement_options_for(18, {1, 0}, options, weights, class_weight);
    EXPECT_TRUE(options.empty());
    EXPECT_TRUE(weights.empty());
    item_specific_improvement_options_for(17, {}, options, weights, class_weight);
    EXPECT_TRUE(options.empty());
    EXPECT_EQ(class_weight, 256);
}

TEST(ArtifactMagic, SentencesByTypeAndPower) {
    struct Case {
        int16_t type, power;
        const char *want;
    } cases[] = {
        {7, 9, "The item is covered with minute gray hairs.  "},
        {7, 10, "Creatures that look at the item cannot think negative thoughts.  "},
        {0, 0, "The item sparkles with a supernatural brilliance.  "},
        {8, 0, "The item sounds like rustling leaves when moved.  "},
        {9, 0, "  "},
        {-1, 0, "  "},
    };
    for (const Case &c : cases) {
        std::string out;
        artifact_magic_description(out, item_magicst{c.type, c.power, 0});
        EXPECT_EQ(out, c.want) << c.type << " " << c.power;
    }
    std::string two;
    artifact_magic_description(two, item_magicst{3, 0, 0});
    artifact_magic_description(two, item_magicst{5, 0, 0});
    EXPECT_EQ(two, "The object looks oddly square.  The item smells like wet earth.  ");
}

} // namespace
