#include "raws/vocabulary/sphere_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(SphereWords, NounsArticlesAdjectivesAndTitles) {
    struct casest {
        int16_t sphere;
        const char *noun, *with_article, *adjective, *title;
        int32_t patterns;
    };
    const casest cases[] = {
        {0, "agriculture", "agriculture", "agricultural", "farming", 7},
        {1, "animals", "animals", "animal", "animals", 1},
        {18, "darkness", "darkness", "dark", "darkness", 7},
        {19, "dawn", "the dawn", "dawning", "dawn", 7},
        {20, "day", "day", "noon-time", "day", 7},
        {21, "death", "death", "dead", "death", 7},
        {35, "fire", "fire", "fiery", "fire", 7},
        {37, "fishing", "fishing", "fish", "fishing", 7},
        {38, "food", "food", "baked", "food", 7},
        {45, "happiness", "happiness", "happy", "happiness", 5},
        {76, "night", "the night", "dark", "night", 7},
        {98, "seasons", "the seasons", "seasonal", "seasons", 1},
        {104, "storms", "storms", "stormy", "storms", 1},
        {107, "sun", "the sun", "sunny", "sun", 7},
        {121, "volcanos", "volcanos", "volcanic", "volcanos", 1},
        {125, "weather", "the weather", "stormy", "weather", 7},
        {126, "wind", "the wind", "windy", "wind", 7},
        {129, "youth", "youth", "young", "youth", 7},
        {130, "no sphere", "no sphere", "no sphere", "no sphere", 7},
        {-1, "no sphere", "no sphere", "no sphere", "no sphere", 7},
        {-32768, "no sphere", "no sphere", "no sphere", "no sphere", 7},
    };
    for (const casest &c : cases) {
        std::string text = "old";
        sphere_noun(c.sphere, text);
        EXPECT_EQ(text, c.noun) << c.sphere;
        text = "old";
        sphere_name_with_article(c.sphere, text);
        EXPECT_EQ(text, c.with_article) << c.sphere;
        text = "old";
        sphere_adjective(c.sphere, text);
        EXPECT_EQ(text, c.adjective) << c.sphere;
        text = "old";
        int32_t patterns = -1;
        sphere_title_noun(c.sphere, text, patterns);
        EXPECT_EQ(text, c.title) << c.sphere;
        EXPECT_EQ(patterns, c.patterns) << c.sphere;
    }
}
