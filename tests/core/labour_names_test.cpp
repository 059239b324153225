#include <gtest/gtest.h>

#include "core/labour_names.h"

namespace {

TEST(LabourNames, LabourAndHeadingNames) {
    struct Case {
        int32_t labour;
        const char *want;
    } cases[] = {
        {0, "Mining"},
        {3, "Burial"},
        {39, "Farming (Fields)"},
        {59, "Crossbow-making"},
        {82, "Bookbinding"},
        {-13, "Other Jobs"},
        {-2, "Woodworking"},
        {-8, "Metalsmithing"},
        {-1, ""},
        {83, ""},
        {-14, ""},
        {1000000, ""},
    };
    for (const Case &c : cases) {
        std::string out = "previous";
        labour_name(out, c.labour);
        EXPECT_EQ(out, c.want) << c.labour;
    }
}

} // namespace
