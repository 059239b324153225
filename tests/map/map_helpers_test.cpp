#include "map/map_helpers.h"

#include <gtest/gtest.h>

#include "map/region_index_cell.h"
#include "raws/plants/plant_raw.h"
#include "world/region.h"
#include "world/world.h"

TEST(MapHelpers, CheckedVectorAccess) {
    int a = 1, b = 2;
    std::vector<int *> v{&a, &b};
    EXPECT_EQ(vector_ptr_at_checked(v, 1), &b);
    EXPECT_EQ(vector_ptr_at_checked(v, -1), nullptr);
    EXPECT_EQ(vector_ptr_at_checked(v, 2), nullptr);
    std::vector<uint8_t> bytes(100, 1);
    byte_vector_free(bytes);
    EXPECT_EQ(bytes.capacity(), 0u);
    coord_listst list;
    list.x = {1, 2};
    list.z = {3};
    list.free_vectors();
    EXPECT_EQ(list.x.capacity() + list.y.capacity() + list.z.capacity(), 0u);
}

TEST(MapHelpers, PlantFlagsAndSlots) {
    std::vector<std::unique_ptr<plant_rawst>> plants;
    plants.push_back(std::make_unique<plant_rawst>());
    flagarray_allocate(plants[0]->flags, 11);
    flagarray_set(plants[0]->flags, 14);
    plants[0]->material_slot_types[2] = 420;
    plants[0]->material_slot_indices[2] = 0;
    EXPECT_TRUE(plant_raws_has_flag(plants, 0, -1));
    EXPECT_TRUE(plant_raws_has_flag(plants, 0, 14));
    EXPECT_FALSE(plant_raws_has_flag(plants, 0, 15));
    EXPECT_FALSE(plant_raws_has_flag(plants, 1, -1)); // index equal to the size
    int16_t type = 0;
    int32_t index = 0;
    plant_growth_at(plants, 0, 2, type, index);
    EXPECT_EQ(type, 420);
    EXPECT_EQ(index, 0);
    for (auto [plant, slot] : {std::pair{1, 2}, {-1, 2}, {0, -1}, {0, 9}}) {
        plant_growth_at(plants, plant, static_cast<int16_t>(slot), type, index);
        EXPECT_EQ(type, -1);
        EXPECT_EQ(index, -1);
    }
}

namespace {

class RegionIndexCell : public ::testing::Test {
protected:
    void SetUp() override {
        world.region = std::make_unique<regionst>();
        world.region->width = 40;
        world.region->height = 20;
        world.region->squares.resize(40 * 20);
        for (int r = 0; r < 2; ++r) {
            auto river = std::make_unique<world_riverst>();
            river->path_x = {17, 18};
            river->path_y = {3, 3};
            world.region->rivers.push_back(std::move(river));
        }
        for (int16_t depth : {4, 0}) {
            auto layer = std::make_unique<world_underground_regionst>();
            layer->point_x = {20};
            layer->point_y = {5};
            layer->depth = depth;
            world.region->underground_regions.push_back(std::move(layer));
        }
    }
    void TearDown() override { world.region.reset(); }
};

} // namespace

TEST_F(RegionIndexCell, PointsGoToTheirSquares) {
    region_index_cell cell;
    cell.block_x = 1;
    auto &rivers = cell.set_river_point(0, 0);
    EXPECT_EQ(rivers[1 * 16 + 3], (std::pair<int16_t, int16_t>{0, 0}));
    cell.set_river_point(1, 0); // the same square: the last entered wins
    EXPECT_EQ(rivers[1 * 16 + 3], (std::pair<int16_t, int16_t>{1, 0}));
    EXPECT_EQ(rivers[2 * 16 + 3], (std::pair<int16_t, int16_t>{-1, -1}));
    cell.set_river_point(5, 0); // no such river
    cell.set_river_point(0, 9); // no such point
    EXPECT_EQ(rivers[0], (std::pair<int16_t, int16_t>{-1, -1}));

    auto &layers = cell.set_layer_point(0, 0);
    cell.set_layer_point(1, 0);
    EXPECT_EQ(layers[4 * 80 + 5 * 5 + 4], (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_EQ(layers[4 * 80 + 5 * 5 + 0], (std::pair<int32_t, int32_t>{1, 0}));
    EXPECT_EQ(layers[4 * 80 + 5 * 5 + 1], (std::pair<int32_t, int32_t>{-1, -1}));
}

TEST_F(RegionIndexCell, WorldSquareLookupStopsAtTheEdge) {
    EXPECT_NE(world.region->square_at(39, 19), nullptr);
    EXPECT_EQ(world.region->square_at(40, 0), nullptr);
    EXPECT_EQ(world.region->square_at(0, -1), nullptr);
}
