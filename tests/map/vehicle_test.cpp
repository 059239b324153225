#include "map/vehicle.h"

#include <gtest/gtest.h>

#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "world/next_ids.h"
#include "world/world.h"

using namespace save_bytes;

namespace {

class Vehicles : public FreshWorld {};

} // namespace

TEST_F(Vehicles, NewVehiclesTakeIdsInOrderWithStartValues) {
    next_id_table[static_cast<size_t>(id_kind::vehicle)] = 3;
    vehiclest *a = vehicle_new();
    vehiclest *b = vehicle_new();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->id, 3);
    EXPECT_EQ(b->id, 4);
    ASSERT_EQ(world.vehicles.size(), 2u);
    EXPECT_EQ(world.vehicles[0].get(), a);
    EXPECT_EQ(world.vehicles[1].get(), b);
    EXPECT_EQ(a->item_id, -1);
    EXPECT_EQ(a->motion, (std::array<int32_t, 10>{}));
    EXPECT_EQ(a->ref, -1);
    EXPECT_EQ(a->last_x, -30000);
    EXPECT_EQ(a->last_y, -30000);
    EXPECT_EQ(a->last_z, -30000);
    EXPECT_EQ(a->last_value, 0);
}

TEST_F(Vehicles, LoadingLeavesTheCounter) {
    vehiclest v(true);
    EXPECT_EQ(v.id, -1);
    EXPECT_EQ(v.last_x, -30000);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::vehicle)], 0);
    EXPECT_TRUE(world.vehicles.empty());
}

TEST_F(Vehicles, SaveLayoutAndRoundTrip) {
    vehiclest v(true);
    v.id = 12;
    v.item_id = 40;
    for (int i = 0; i < 10; ++i)
        v.motion[static_cast<size_t>(i)] = i * 3 - 5;
    v.ref = 6;
    v.last_x = 10;
    v.last_y = -2;
    v.last_z = 7;
    v.last_value = 99;
    std::string bytes = content_of([&](compressed_filest &f) { EXPECT_TRUE(v.write_save(f)); });
    std::string want =
        words({12, 40, -5, -2, 1, 4, 7, 10, 13, 16, 19, 22, 6}) + le16(10) + le16(-2) + le16(7) + le32(99);
    EXPECT_EQ(bytes, want);

    vehiclest back(true);
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.id, 12);
    EXPECT_EQ(back.item_id, 40);
    EXPECT_EQ(back.motion, v.motion);
    EXPECT_EQ(back.ref, 6);
    EXPECT_EQ(back.last_x, 10);
    EXPECT_EQ(back.last_y, -2);
    EXPECT_EQ(back.last_z, 7);
    EXPECT_EQ(back.last_value, 99);
}

TEST_F(Vehicles, ShortRecordIsReportedNotRead) {
    DamageCounter damage;
    vehiclest back(true);
    bool ok = true;
    read_content(words({12, 40, 1}), [&](compressed_filest &f) { ok = back.read_save(f); });
    EXPECT_FALSE(ok);
}
