#include <gtest/gtest.h>

#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/descriptor.h"
#include "support/raw_text.h"
#include "raws/loader/raw_store.h"
#include "world/world.h"

// Broken raw text is read as far as it makes sense; nothing may crash, hang
// or read past a token's closing bracket.
TEST(RawParsersGarbage, BrokenLinesEndQuietly) {
    const char *const texts[] = {
        "[",
        "[[[[",
        "]]]:::[",
        "[:]",
        "[COLOR:A][RGB:",
        "[COLOR:A][RGB:1:2:3",
        "[SHAPE:S][TILE:'",
        "[SHAPE:S][NAME:a",
        "[COLOR_PATTERN:P][CP_COLOR:",
        "[COLOR_PATTERN:P][CP_COLOR:A:B:C:D:E:F:G:H",
        "[BODY:B][BP:X:x:xs][NUMBER:99999999999999][DEFAULT_RELSIZE:-99999999999][CON:",
        "[BODY:B][BP:X:x:STP][INDIVIDUAL_NAME:",
        "[BODYGLOSS:G:a:b:c:",
        "[BODY_DETAIL_PLAN:P][BP_LAYERS:BY_TOKEN:X:SKIN",
        "[BODY_DETAIL_PLAN:P][BP_LAYERS:BY_TOKEN:X:SKIN:1:AROUND:BY_TOKEN",
        "[BODY_DETAIL_PLAN:P][BP_RELATION:BY_TOKEN:A:AROUND:BY_TOKEN:B:99999999]",
        "[BODY_DETAIL_PLAN:P][BP_RELSIZE:BY_TOKEN:X:-99999999999]",
    };
    for (const char *text : texts) {
        ScopedWorkDir dir;
        const std::vector<std::string> lines = raw_test_file(text);
        descriptor_parse_object(lines);
        body_parse_object(lines, world.raws.bodies);
        std::vector<std::unique_ptr<body_detail_planst>> plans;
        body_detail_plan_parse_object(lines, plans);
        descriptors_finalize();
        world.raws.clear();
    }
    SUCCEED();
}

TEST(RawParsersGarbage, ExtremeNumbersAreClamped) {
    ScopedWorkDir dir;
    body_parse_object(raw_test_file("[BODY:B][BP:X:x:xs][NUMBER:-99999999999][DEFAULT_RELSIZE:99999999999]"),
                      world.raws.bodies);
    const body_template_partst &part = *world.raws.bodies.templates.at(0)->parts.at(0);
    EXPECT_EQ(part.number, 1);
    EXPECT_EQ(part.default_relsize, 2147483647);
    std::vector<std::unique_ptr<body_detail_planst>> plans;
    body_detail_plan_parse_object(raw_test_file("[BODY_DETAIL_PLAN:P][BP_RELSIZE:BY_TOKEN:X:-99999999999]"
                                                "[BP_RELATION:BY_TOKEN:A:AROUND:BY_TOKEN:B:-99999999]"),
                                  plans);
    EXPECT_EQ(plans.at(0)->relsizes, std::vector<int32_t>{1});
    EXPECT_EQ(plans.at(0)->relation_extents, std::vector<int16_t>{-32768});
    world.raws.clear();
}
