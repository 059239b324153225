#include "items/item_seeds.h"

#include <gtest/gtest.h>

#include "support/fresh_world.h"
#include "support/save_bytes.h"

using namespace save_bytes;

using SeedItem = FreshWorld;

TEST_F(SeedItem, NewStackIsOneSeedOfTheFirstPlantMaterial) {
    auto seeds = item_seed_new();
    EXPECT_EQ(seeds->get_type(), item_type_seeds);
    EXPECT_EQ(seeds->mat_type, 419);
    EXPECT_EQ(seeds->mat_index, 0);
    EXPECT_EQ(seeds->seed_value, 0);
    EXPECT_EQ(seeds->seed_flags, 0);
    EXPECT_EQ(seeds->stack_size, 1);
    EXPECT_EQ(seeds->id, 0);
    seeds->set_seed_flags(-2); // kept sign-extended
    EXPECT_EQ(seeds->seed_flags, -2);
}

TEST_F(SeedItem, SaveAppendsFourFieldsAfterTheBaseAndReadsBack) {
    auto seeds = item_seed_new();
    seeds->mat_type = 430;
    seeds->mat_index = 77;
    seeds->seed_value = 5;
    seeds->set_seed_flags(12);
    item_actualst plain(true);
    plain.id = seeds->id;
    const std::string base = content_of([&](compressed_filest &f) { ASSERT_TRUE(plain.write_save(f)); });
    const std::string all = content_of([&](compressed_filest &f) { ASSERT_TRUE(seeds->write_save(f)); });
    ASSERT_EQ(all.size(), base.size() + 2 + 3 * 4);
    EXPECT_EQ(all.substr(base.size()), le16(430) + words({77, 5, 12}));

    item_seedsst back(true);
    read_content(all, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, current_save_version)); });
    EXPECT_EQ(back.id, seeds->id);
    EXPECT_EQ(back.mat_type, 430);
    EXPECT_EQ(back.mat_index, 77);
    EXPECT_EQ(back.seed_value, 5);
    EXPECT_EQ(back.seed_flags, 12);
}

TEST_F(SeedItem, CloneSplitsTheStack) {
    auto seeds = item_seed_new();
    seeds->stack_size = 10;
    seeds->mat_type = 421;
    seeds->mat_index = 3;
    seeds->seed_value = 9;
    seeds->set_seed_flags(4);
    auto *part = static_cast<item_seedsst *>(seeds->clone(3, false));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(world.items.find(part->id), part);
    EXPECT_EQ(seeds->stack_size, 7);
    EXPECT_EQ(part->stack_size, 3);
    EXPECT_NE(part->id, seeds->id);
    EXPECT_EQ(part->mat_type, 421);
    EXPECT_EQ(part->mat_index, 3);
    EXPECT_EQ(part->seed_value, 9);
    EXPECT_EQ(part->seed_flags, 4);

    // Never more than the stack holds.
    auto *rest = static_cast<item_seedsst *>(seeds->clone(50, false));
    EXPECT_EQ(seeds->stack_size, 0);
    EXPECT_EQ(rest->stack_size, 7);
}

TEST_F(SeedItem, CutStreamReportsDamage) {
    auto seeds = item_seed_new();
    const std::string all = content_of([&](compressed_filest &f) { ASSERT_TRUE(seeds->write_save(f)); });
    DamageCounter damage;
    item_seedsst back(true);
    read_content(all.substr(0, all.size() - 3),
                 [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f, current_save_version)); });
}
