#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "buildings/building.h"
#include "core/plant_products.h"
#include "items/item_kinds.h"
#include "items/item_lists.h"
#include "platform/dinit_options.h"
#include "raws/materials/material.h"
#include "raws/plants/plant_raw.h"
#include "support/fresh_world.h"
#include "support/scripted_random.h"
#include "support/test_map.h"

#include "../items/item_test_world.h"

namespace {

class PlantProducts : public ItemWorld {
protected:
    void SetUp() override {
        ItemWorld::SetUp();
        saved_cap_ = dinit_options.specific_seed_cap;
        dinit_options.specific_seed_cap = 10000;
    }
    void TearDown() override {
        dinit_options.specific_seed_cap = saved_cap_;
        ItemWorld::TearDown();
    }
    // A plant whose seeds are plant material 419 + index; answers its index.
    static int16_t plant(bool seed) {
        auto raw = std::make_unique<plant_rawst>();
        const auto index = static_cast<int16_t>(world.raws.plants.size());
        if (seed)
            flagarray_set(raw->flags, plant_flag_seed);
        raw->material_slot_types[plant_slot_seed] = 419;
        raw->material_slot_indices[plant_slot_seed] = index;
        raw->material_slot_types[4] = 420;
        raw->material_slot_indices[4] = index;
        world.raws.plants.push_back(std::move(raw));
        return index;
    }
    static int32_t seeds_in(const building_actualst &b) {
        int32_t n = 0;
        for (const auto &entry : b.contained_items)
            n += entry.item && entry.item->get_type() == item_type_seeds;
        return n;
    }
    static void existing_seeds(int16_t plant_index, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            itemst *seed = item_alloc<item_seedsst>();
            seed->set_material_type(419);
            seed->set_material_index(plant_index);
            seed->add_to_world_lists(true);
        }
    }
    int32_t saved_cap_ = 0;
};

TEST_F(PlantProducts, FourUnitsGiveFourToTwelveSeeds) {
    const int16_t p = plant(true);
    const int16_t bare = plant(false);
    for (int round = 0; round < 20; ++round) {
        building_actualst shop;
        const int32_t before = plant_seed_count(p);
        plant_seeds_make(4, p, &shop, nullptr, -30000, -30000, -30000);
        EXPECT_GE(seeds_in(shop), 4);
        EXPECT_LE(seeds_in(shop), 12);
        EXPECT_EQ(plant_seed_count(p), before + seeds_in(shop));
    }
    building_actualst shop;
    plant_seeds_make(100, bare, &shop, nullptr, -30000, -30000, -30000);
    plant_seeds_make(4, -1, &shop, nullptr, -30000, -30000, -30000);
    EXPECT_EQ(seeds_in(shop), 0);
}

TEST_F(PlantProducts, TheSeedCapHoldsTheStock) {
    const int16_t p = plant(true);
    dinit_options.specific_seed_cap = 10;
    existing_seeds(p, 8);
    building_actualst shop;
    plant_seeds_make(4, p, &shop, nullptr, -30000, -30000, -30000);
    EXPECT_EQ(seeds_in(shop), 2);
    building_actualst full;
    plant_seeds_make(4, p, &full, nullptr, -30000, -30000, -30000);
    EXPECT_EQ(seeds_in(full), 0);
    // A harvest far too big for the cap ends at once.
    plant_seeds_make(2000000000, p, &full, nullptr, -30000, -30000, -30000);
    EXPECT_EQ(seeds_in(full), 0);
}

TEST_F(PlantProducts, SeedCountsDrawByTheTable) {
    const int16_t p = plant(true);
    // 2 (first word low), 3 (high then low), 1 (high then high).
    scripted_random words({0, 0x50000000u, 0, 0x50000000u, 0x50000000u});
    building_actualst shop;
    plant_seeds_make(3, p, &shop, nullptr, -30000, -30000, -30000);
    EXPECT_EQ(seeds_in(shop), 6);
}

TEST_F(PlantProducts, ProcessingGivesThreadPerUnitAndTheirSeeds) {
    const int16_t p = plant(false);
    auto *stalks = item_alloc<item_plantst>();
    stalks->set_material_type(419);
    stalks->set_material_index(p);
    stalks->set_stack_size(3);
    building_actualst shop;
    plant_item_process(shop, *stalks);
    int32_t threads = 0;
    for (const auto &entry : shop.contained_items)
        if (entry.item && entry.item->get_type() == item_type_thread) {
            ++threads;
            EXPECT_EQ(entry.item->get_material_type(), 420);
        }
    EXPECT_EQ(threads, 3);
}

TEST_F(PlantProducts, GemAndGlassCraftsComeOutAlone) {
    const int32_t gem = inorganic({material_flag_is_gem});
    const int32_t glass = inorganic({49});
    const int32_t stone = inorganic({});
    const std::set<int16_t> crafts{item_type_figurine, item_type_amulet, item_type_scepter, item_type_crown,
                                   item_type_ring,     item_type_earring, item_type_bracelet, item_type_gem};
    for (int32_t mat : {gem, glass, stone}) {
        for (int round = 0; round < 10; ++round) {
            building_actualst shop;
            EXPECT_EQ(craft_items_make(&shop, 0, mat, -1, nullptr, 0, nullptr, nullptr, nullptr), nullptr);
            if (mat == stone) {
                EXPECT_GE(shop.contained_items.size(), 1u);
                EXPECT_LE(shop.contained_items.size(), 3u);
            } else {
                EXPECT_EQ(shop.contained_items.size(), 1u);
            }
            for (const auto &entry : shop.contained_items)
                EXPECT_TRUE(crafts.count(entry.item->get_type()));
        }
    }
    // Without a building exactly one comes back, whatever count was drawn.
    scripted_random three({2u * 715827883u});
    const size_t before = world.items.size();
    itemst *one = craft_items_make(nullptr, 0, stone, -1, nullptr, 0, nullptr, nullptr, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(world.items.size(), before + 1);
}

TEST_F(PlantProducts, ShellNeverBecomesAScepterAndNoMaterialGivesAGem) {
    const int32_t shell = inorganic({28});
    for (int round = 0; round < 200; ++round) {
        int16_t subtype = 0;
        EXPECT_NE(pick_craft_item_type_standin(subtype, 0, shell, false), item_type_scepter);
        EXPECT_EQ(subtype, -1);
    }
    int16_t subtype = 0;
    EXPECT_EQ(pick_craft_item_type_standin(subtype, 0, 999, false), item_type_gem);
}

} // namespace
