#include <gtest/gtest.h>

#include "core/random.h"
#include "core/save_helpers.h"
#include "map/block_events.h"
#include "map/map_block.h"
#include "map/tile_lookups.h"
#include "map/tile_values.h"
#include "raws/creatures/creature_raw.h"
#include "world/world.h"

namespace {

constexpr int16_t soft_floor = 50;   // every creature leaves spoor here
constexpr int16_t hard_floor = 19;   // only where spattered
constexpr int16_t track_floor = 257; // shows tracks unspattered
constexpr uint32_t seed = 12345;

// A block at tiles x 16-31, y 0-15 of level 1; race 0 has one caste with two
// standing parts and a third that is not.
class CreatureSpoor : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        world.raws.creatures.all.clear();
        loaded_map.allocate_grids(32, 32, 2);
        block.x = 16;
        block.z = 1;
        loaded_map.set_block(1, 0, 1, &block);
        auto creature = std::make_unique<creature_rawst>();
        auto c = std::make_unique<caste_rawst>();
        flagarray_allocate(c->flags, 23);
        c->spoor_value = 50;
        c->spoor_record_value = 700;
        for (bool stance : {true, false, true}) {
            auto part = std::make_unique<body_part_rawst>();
            flagarray_allocate(part->flags, 4);
            if (stance)
                flagarray_set(part->flags, 10);
            c->body_info.body_parts.push_back(std::move(part));
        }
        creature->caste.push_back(std::move(c));
        world.raws.creatures.all.push_back(std::move(creature));
        random_seed_from_clock(1);
    }
    void TearDown() override {
        loaded_map.free_grids();
        world.raws.creatures.all.clear();
        world.clear();
    }
    caste_rawst &caste() { return *world.raws.creatures.all[0]->caste[0]; }
    const block_square_event_spoorst::tilest *spoor_at(int tx, int ty) {
        block_square_event_spoorst *spoor =
            map_block_find_spoor_at(block, static_cast<int16_t>(tx), static_cast<int16_t>(ty));
        return spoor ? &spoor->tile[static_cast<size_t>(map_tile_index(tx, ty))] : nullptr;
    }
    bool has_spoor() const {
        for (const auto &e : block.block_events)
            if (e->get_type() == block_event_spoor)
                return true;
        return false;
    }
    void drop_spoor() {
        std::erase_if(block.block_events, [](const auto &e) { return e->get_type() == block_event_spoor; });
    }
    // The words the routine will draw from a fresh state of the seed.
    static std::vector<uint32_t> words_of_seed(int n) {
        random_push_seed(seed);
        std::vector<uint32_t> w;
        for (int i = 0; i < n; ++i)
            w.push_back(random_next() % 2147483647u);
        random_pop();
        return w;
    }
    void leave(int32_t flags, int16_t race, int16_t from_x, int16_t from_y, int16_t to_x, int16_t to_y) {
        random_push_seed(seed);
        map_add_creature_spoor(flags, 0, race, 0, from_x, from_y, to_x, to_y, 1);
        random_pop();
    }
    local_blockst block;
};

} // namespace

TEST_F(CreatureSpoor, SoftFloorDirectionsWithCertainSpoor) {
    // A spoor value of 50 always leaves spoor of the oldest-looking class.
    struct Case {
        int dx, dy;
        int32_t code;
    } cases[] = {{0, 1, 2},    {0, 0, 2},  {0, -1, 6}, {-1, 1, 14}, {-1, 0, 10},
                 {-1, -1, 26}, {1, 1, 22}, {1, 0, 18}, {1, -1, 30}};
    for (const Case &c : cases) {
        drop_spoor();
        block.tiletype[map_tile_index(5, 5)] = soft_floor;
        leave(0x20 | 0x4, 0, static_cast<int16_t>(21 - c.dx), static_cast<int16_t>(5 - c.dy), 21, 5);
        const auto *e = spoor_at(5, 5);
        ASSERT_NE(e, nullptr) << c.dx << "," << c.dy;
        EXPECT_EQ(e->flags, 33 | c.code | 0x180) << c.dx << "," << c.dy; // caller bit 4 is dropped
        EXPECT_EQ(e->value_a, -1);
        EXPECT_EQ(block.occupancy[map_tile_index(5, 5)] & occupancy_spoor, occupancy_spoor);
    }
}

TEST_F(CreatureSpoor, CasteFlag163LeavesNoSpoorAndDrawsNothing) {
    flagarray_set(caste().flags, 163);
    block.tiletype[map_tile_index(5, 5)] = soft_floor;
    random_push_seed(seed);
    map_add_creature_spoor(0, 0, 0, 0, 21, 4, 21, 5, 1);
    EXPECT_EQ(random_next() % 2147483647u, words_of_seed(1)[0]);
    random_pop();
    EXPECT_FALSE(has_spoor());
}

TEST_F(CreatureSpoor, SoftFloorChanceFollowsTheTwoWords) {
    // An unknown creature has spoor value 0: only the first word decides.
    block.tiletype[map_tile_index(5, 5)] = soft_floor;
    std::vector<uint32_t> w = words_of_seed(2);
    leave(0, -1, 21, 4, 21, 5);
    if (w[0] & 0x60000000u) {
        EXPECT_EQ(spoor_at(5, 5), nullptr);
    } else {
        ASSERT_NE(spoor_at(5, 5), nullptr);
        EXPECT_EQ(spoor_at(5, 5)->flags, 1 | 2 | 0x80);
    }

    // Spoor value 10-19 with the chance met: the third word picks the class by thirds.
    caste().spoor_value = 19;
    drop_spoor();
    w = words_of_seed(3);
    leave(0, 0, 21, 4, 21, 5);
    const bool chance = static_cast<int32_t>(w[1] / 107374183u) < 19;
    if (!chance && (w[0] & 0x60000000u)) {
        EXPECT_EQ(spoor_at(5, 5), nullptr);
    } else {
        ASSERT_NE(spoor_at(5, 5), nullptr);
        const std::array<int32_t, 3> by_third{0, 0x180, 0x100};
        const int32_t age = !chance ? 0x80 : by_third[w[2] / 715827883u];
        EXPECT_EQ(spoor_at(5, 5)->flags, 1 | 2 | age);
    }
}

TEST_F(CreatureSpoor, HardFloorsNeedSpatterOrATrackType) {
    block.tiletype[map_tile_index(6, 6)] = hard_floor;
    leave(0, 0, 22, 6, 22, 6);
    EXPECT_FALSE(has_spoor()); // dry, unspattered, not a track type

    auto spatter = std::make_unique<block_square_event_material_spatterst>();
    spatter->mat_type = 3;
    spatter->amount[static_cast<size_t>(map_tile_index(6, 6))] = 21;
    auto *placed = spatter.get();
    block.block_events.push_back(std::move(spatter));
    leave(0, 0, 22, 6, 22, 6);
    EXPECT_FALSE(has_spoor()); // too little

    placed->amount[static_cast<size_t>(map_tile_index(6, 6))] = 22;
    std::vector<uint32_t> w = words_of_seed(2);
    leave(0x20, 0, 22, 6, 22, 6);
    const auto *e = spoor_at(6, 6);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value_a, 700);
    EXPECT_EQ(e->value_b, w[0] / (2147483647u / 2 + 1) == 0 ? 0 : 2); // one of the two standing parts
    const std::array<int32_t, 4> by_quarter{0, 0x180, 0x100, 0x80};
    EXPECT_EQ(e->flags, 33 | by_quarter[w[1] >> 29]); // standing still: direction 0

    // Liquid on the tile: nothing.
    drop_spoor();
    block.designation[map_tile_index(6, 6)] = 1;
    leave(0, 0, 22, 6, 22, 6);
    EXPECT_FALSE(has_spoor());

    // A track type takes spoor without spatter.
    block.tiletype[map_tile_index(7, 7)] = track_floor;
    leave(0, 0, 22, 7, 23, 7);
    ASSERT_NE(spoor_at(7, 7), nullptr);
    EXPECT_EQ(spoor_at(7, 7)->flags & 0x1f, 1 | 18);
}

TEST_F(CreatureSpoor, NoStandingPartsOrNoBlockLeavesNothing) {
    for (auto &part : caste().body_info.body_parts)
        flagarray_clear(part->flags, 10);
    block.tiletype[map_tile_index(7, 7)] = track_floor;
    leave(0, 0, 22, 7, 23, 7);
    EXPECT_FALSE(has_spoor());
    leave(0, 0, 2, 7, 3, 7); // no block there
    EXPECT_FALSE(has_spoor());
}
