#include "buildings/building_ref_record.h"

#include <gtest/gtest.h>

#include "buildings/building.h"
#include "support/save_bytes.h"

TEST(BuildingRefRecord, WritesTheBuildingIdThenTheFourWords) {
    buildingst building;
    building.id = 41;
    const struct {
        building_ref_recordst record;
        std::string bytes;
    } cases[] = {
        {{&building, {1, -2, 3, 70000}}, save_bytes::words({41, 1, -2, 3, 70000})},
        {{nullptr, {0, 0, 0, 9}}, save_bytes::words({-1, 0, 0, 0, 9})}, // no building: -1
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(building_ref_record_write(c.record, f)); }),
            c.bytes);
}
