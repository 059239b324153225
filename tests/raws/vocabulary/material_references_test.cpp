#include "raws/vocabulary/material_references.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(MaterialReferences, StressAndStrainValues) {
    struct material_value_casest {
        std::string token;
        int32_t stress, strain;
    };
    const material_value_casest cases[] = {
        {"NONE", -71534568, -71534568},
        {"0", 1, 0},
        {"-5", 1, 0},
        {"", 1, 0},
        {"abc", 1, 0},
        {"50000", 50000, 50000},
        {"  +120kPa", 120, 120},
        {"100000000", 100000000, 100000000},
        {"100000001", 100000000, 100000000},
        {"99999999999999999999", 100000000, 100000000},
        {"-99999999999999999999", 1, 0},
        {"none", 1, 0},
    };
    for (const material_value_casest &c : cases) {
        EXPECT_EQ(material_stress_value(c.token), c.stress) << c.token;
        EXPECT_EQ(material_strain_value(c.token), c.strain) << c.token;
    }
}
