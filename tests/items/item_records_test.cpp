// Records that travel beside items: artifacts, unit inventory entries and genes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "items/artifact.h"
#include "items/item_kinds.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "units/unit.h"
#include "units/unit_genes.h"
#include "units/unit_inventory_item.h"
#include "world/next_ids.h"

using namespace save_bytes;

namespace {

constexpr int32_t item_records_is_artifact = 1; // the general reference naming an item's artifact record

// The error log of the current working folder (the reader's scratch folder).
std::string item_records_log() {
    std::ifstream in("errorlog.txt");
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    std::erase(text, '\r');
    return text;
}

class ItemRecords : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        old_handler = set_compressed_file_damage_handler([](const char *) {});
    }
    void TearDown() override {
        set_compressed_file_damage_handler(old_handler);
        FreshWorld::TearDown();
    }
    compressed_file_damage_handler old_handler = nullptr;
};

} // namespace

TEST_F(ItemRecords, ArtifactsForPlayTakeConsecutiveIdsAndLoadingOnesNone) {
    artifactst *a = artifact_construct(false);
    artifactst *b = artifact_construct(false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->id, a->id + 1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::artifact)], b->id + 1);
    EXPECT_EQ(a->flags.byte_count(), 3);
    EXPECT_EQ(a->stored_x, -1000000);
    EXPECT_EQ(a->stored_z, -1000000);

    auto loading = std::make_unique<artifactst>(true);
    EXPECT_EQ(loading->id, -1);
    EXPECT_EQ(loading->flags.byte_count(), 0);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::artifact)], b->id + 1);
}

TEST_F(ItemRecords, ArtifactSectionsRoundTripAndAMissingItemLeavesNone) {
    auto *gem = item_alloc<item_gemst>();
    artifactst *a = artifact_construct(false);
    a->item = gem;
    a->name.has_name = true;
    a->name.first_name = "Glint";
    flagarray_set(a->flags, 9);
    a->stored_x = 480;
    a->stored_y = 96;
    a->stored_z = 150;
    artifact_construct(false)->item = nullptr;
    const std::string ids = content_of([&](compressed_filest &f) { ASSERT_TRUE(artifacts_write_ids(f)); });
    EXPECT_EQ(ids, words({2, 0, 1}));
    const std::string body = content_of([&](compressed_filest &f) { ASSERT_TRUE(artifacts_write_contents(f)); });

    const int32_t gem_id = gem->id;
    world.clear();
    auto *other = item_alloc<item_gemst>(); // the gem did not come back; this one has another id
    ASSERT_NE(other->id, gem_id);
    read_content(ids + body, [&](compressed_filest &f) {
        ASSERT_TRUE(artifacts_read_ids(f));
        ASSERT_TRUE(artifacts_read_contents(f));
    });
    ASSERT_EQ(world.artifacts.size(), 2u);
    ASSERT_EQ(world.artifacts.save.size(), 2u);
    const artifactst &back = *world.artifacts[0];
    EXPECT_EQ(back.item, nullptr);
    EXPECT_EQ(back.name.first_name, "Glint");
    EXPECT_TRUE(flagarray_is_set(back.flags, 9));
    EXPECT_EQ(back.flags.byte_count(), 3);
    EXPECT_EQ(back.stored_y, 96);

    // Damaged: a count beyond the bytes left, and the same id twice.
    read_content(words({1000000}), [&](compressed_filest &f) { EXPECT_FALSE(artifacts_read_ids(f)); });
    world.clear();
    read_content(words({2, 5, 5}), [&](compressed_filest &f) { EXPECT_FALSE(artifacts_read_ids(f)); });
}

TEST_F(ItemRecords, ArtifactTeardownDeletesItsItemOnce) {
    auto *gem = item_alloc<item_gemst>();
    artifactst *a = artifact_construct(false);
    a->item = gem;
    gem->flags |= item_flag_artifact;
    gem->add_general_ref(item_records_is_artifact, a->id);
    const int32_t gem_id = gem->id;
    artifact_delete(a);
    EXPECT_TRUE(world.artifacts.empty());
    EXPECT_EQ(world.items.find(gem_id), nullptr);

    // Deleting the item first forgets the record with it.
    auto *ring = item_alloc<item_ringst>();
    artifactst *b = artifact_construct(false);
    b->item = ring;
    ring->add_general_ref(item_records_is_artifact, b->id);
    world.items.erase_id(ring->id);
    EXPECT_TRUE(world.artifacts.empty());
}

TEST_F(ItemRecords, InventoryEntryIs13Or17BytesAndLogsAMissingItem) {
    auto *sword = item_alloc<item_weaponst>();
    inventory_entryst held;
    held.item = sword;
    held.mode = 1;
    held.body_part = 4;
    held.seed = 77;
    held.wound_id = -1;
    inventory_entryst empty;
    const std::string with = content_of([&](compressed_filest &f) { ASSERT_TRUE(held.write_save(f)); });
    const std::string without = content_of([&](compressed_filest &f) { ASSERT_TRUE(empty.write_save(f)); });
    EXPECT_EQ(with.size(), 17u);
    EXPECT_EQ(without.size(), 13u);

    unit_inventory_itemst back;
    read_content(with, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.item, sword);
    EXPECT_EQ(back.seed, 77);

    const int32_t id = sword->id;
    world.items.erase_id(id);
    std::string log;
    read_content(with, [&](compressed_filest &f) {
        EXPECT_TRUE(back.read_save(f));
        log = item_records_log();
    });
    EXPECT_EQ(back.item, nullptr);
    EXPECT_EQ(back.body_part, 4); // the rest of the entry stays
    EXPECT_EQ(log, "NULL inventory item on load: id #" + std::to_string(id) + "\n");
    read_content(without, [&](compressed_filest &f) {
        EXPECT_TRUE(back.read_save(f));
        log = item_records_log();
    });
    EXPECT_EQ(log, "NULL inventory pointer on load\n");

    unitst unit(true);
    for (itemst *item : {static_cast<itemst *>(nullptr), static_cast<itemst *>(item_alloc<item_ringst>()),
                         static_cast<itemst *>(nullptr)}) {
        unit.inventory.push_back(std::make_unique<inventory_entryst>());
        unit.inventory.back()->item = item;
    }
    EXPECT_EQ(unit_inventory_drop_null_entries(unit), 2);
    ASSERT_EQ(unit.inventory.size(), 1u);
    EXPECT_NE(unit.inventory[0]->item, nullptr);
}

TEST_F(ItemRecords, GenesRoundTripAndRefuseDamagedLengths) {
    unit_genesst none;
    EXPECT_EQ(content_of([&](compressed_filest &f) { ASSERT_TRUE(none.write_save(f)); }), std::string(2, '\0'));

    unit_genesst genes;
    genes.appearance = std::make_unique<uint8_t[]>(3);
    genes.appearance_length = 3;
    genes.appearance[2] = 9;
    genes.colors = std::make_unique<int16_t[]>(2);
    genes.color_count = 2;
    genes.colors[1] = -4;
    const std::string bytes = content_of([&](compressed_filest &f) { ASSERT_TRUE(genes.write_save(f)); });
    EXPECT_EQ(bytes, std::string("\x01", 1) + le16(3) + std::string("\0\0\x09", 3) + std::string("\x01", 1) + le16(2) +
                         le16(0) + le16(-4));
    unit_genesst back;
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    ASSERT_TRUE(back.appearance && back.colors);
    EXPECT_EQ(back.appearance[2], 9);
    EXPECT_EQ(back.colors[1], -4);

    const std::string bad_cases[] = {
        std::string("\x01", 1) + le16(-1),         // negative length
        std::string("\x01", 1) + le16(30000),      // more than the file holds
        bytes.substr(0, bytes.size() - 1),         // cut
    };
    for (const std::string &bad : bad_cases) {
        unit_genesst damaged;
        read_content(bad, [&](compressed_filest &f) { EXPECT_FALSE(damaged.read_save(f)); });
    }
}
