#include "history/abstract_building.h"

#include <gtest/gtest.h>

namespace {

void expect_base_start_values(const abstract_buildingst &b) {
    EXPECT_EQ(b.flags.byte_count(), 1);
    EXPECT_EQ(b.flags.bits[0], 0);
    EXPECT_TRUE(b.entries.empty() && b.values_a.empty() && b.values_c.empty());
    EXPECT_EQ(b.design, nullptr);
    EXPECT_EQ(b.value_b, -1);
    EXPECT_EQ(b.entity_id, -1);
}

void expect_empty_location(const location_detailsst &l) {
    location_detailsst fresh;
    EXPECT_EQ(l.setting, fresh.setting);
    EXPECT_EQ(l.copies_to_scribe, fresh.copies_to_scribe);
    EXPECT_EQ(l.value, fresh.value);
    EXPECT_TRUE(l.building_ids.empty());
}

} // namespace

TEST(AbstractBuildings, AllocatorsGiveTypedBuildingsWithStartValues) {
    auto hall = abstract_building_mead_hall_new();
    auto tavern = abstract_building_inn_tavern_new();
    auto temple = abstract_building_temple_new();
    auto library = abstract_building_library_new();

    struct Case {
        const abstract_buildingst *building;
        int32_t type;
    } cases[] = {{hall.get(), 0}, {tavern.get(), 8}, {temple.get(), 2}, {library.get(), 9}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.building->get_type(), c.type);
        expect_base_start_values(*c.building);
    }

    EXPECT_FALSE(hall->name.has_name);
    for (const auto &wanted : hall->item_specs) {
        EXPECT_EQ(wanted.race, -1);
        EXPECT_EQ(wanted.item_type, -1);
        EXPECT_EQ(wanted.mat_index, -1);
    }
    EXPECT_EQ(temple->deity_hfid, -1);
    EXPECT_EQ(temple->religion_id, -1);
    EXPECT_FALSE(temple->name.has_name);
    expect_empty_location(temple->location);
    EXPECT_TRUE(library->values.empty());
    expect_empty_location(library->location);
    EXPECT_TRUE(tavern->rooms.empty());
    EXPECT_EQ(tavern->next_room_id, 0);
    expect_empty_location(tavern->location);
}
