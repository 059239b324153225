#include "raws/vocabulary/kinship_terms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(KinshipTerms, ArticlesPluralsAndUnknownCodes) {
    struct casest {
        int16_t code;
        bool article, plural;
        const char *want;
    };
    const casest cases[] = {
        {0, false, false, "mother"},
        {0, false, true, "mothers"},
        {4, false, false, "wife"},
        {4, false, true, "wives"},
        {4, true, true, "a wives"},
        {4, true, false, "a wife"},
        {6, true, false, "an eldest son"},
        {7, true, false, "a second eldest son"},
        {16, false, false, "son"},
        {17, false, false, "youngest son"},
        {18, true, false, "an only son"},
        {29, false, false, "daughter"},
        {30, true, false, "an only daughter"},
        {31, false, false, "youngest daughter"},
        {31, false, true, "youngest daughters"},
        {32, true, true, "an eldest children"},
        {42, false, false, "child"},
        {42, false, true, "children"},
        {43, false, true, "youngest children"},
        {44, true, false, "an only child"},
        {45, true, false, "a paternal grandmother"},
        {53, false, true, "older sisters"},
        {54, true, false, "an older sibling"},
        {58, true, false, "a cousin"},
        {59, true, false, "an aunt"},
        {60, true, false, "an uncle"},
        {61, true, false, "a niece"},
        {63, false, true, "siblings"},
        {64, false, false, "grandchild"},
        {64, false, true, "grandchildren"},
        {-1, false, false, "no relationship"},
        {-1, true, false, "a no relationship"},
        {-1, false, true, "no relationships"},
        {65, false, false, "no relationship"},
        {65, true, true, "a no relationships"},
        {-32768, false, false, "no relationship"},
    };
    for (const casest &c : cases) {
        std::string text = "held text";
        kinship_term(c.code, text, c.article, c.plural);
        EXPECT_EQ(text, c.want) << c.code << " " << c.article << " " << c.plural;
    }
}
