#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "raws/creatures/appearance_description.h"

TEST(AppearanceDescription, ScarsStayOneAPartInPartOrder) {
    struct Mark {
        int32_t part, flags;
        int16_t size;
        int32_t curve;
    } marks[] = {
        {5, 0x4, 3, 10},  {2, 0x8, 1, 60}, {5, 0x8, 7, 70}, // larger: takes over
        {5, 0x10, 7, 20},                                   // equal size: only counted
        {2, 0x4, 0, 90},  {-1, 0x4, 9, 0}, {9, 0x4, -2, 0}, // ignored
        {0, 0x2, 1, 0},
    };
    appearance_descriptionst record;
    for (const Mark &m : marks)
        record.add_scar(m.part, m.flags, m.size, m.curve);

    struct Want {
        int32_t part, flags;
        int16_t size;
        int32_t curve, count;
    } want[] = {{0, 0x2, 1, 0, 1}, {2, 0x8, 1, 60, 1}, {5, 0x8, 7, 70, 3}};
    ASSERT_EQ(record.scars.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const appearance_scarst &s = *record.scars[i];
        EXPECT_EQ(s.part, want[i].part) << i;
        EXPECT_EQ(s.flags, want[i].flags) << i;
        EXPECT_EQ(s.size, want[i].size) << i;
        EXPECT_EQ(s.curve, want[i].curve) << i;
        EXPECT_EQ(s.count, want[i].count) << i;
    }
}

TEST(AppearanceDescription, WoundSummariesSortWorstFirst) {
    appearance_wound_summaryst fresh;
    EXPECT_EQ(fresh.part, -1);
    EXPECT_EQ(fresh.damage_kind, -1);
    EXPECT_EQ(fresh.compound_layer, -1);
    EXPECT_EQ(fresh.severity, 0);

    std::vector<appearance_wound_summaryst> list(3);
    list[0].severity = 1;
    list[1].severity = 9;
    list[2].severity = 4;
    std::stable_sort(list.begin(), list.end(), appearance_wound_summary_compare);
    EXPECT_EQ(list[0].severity, 9);
    EXPECT_EQ(list[2].severity, 1);
}
