#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history/history_records_standin.h"
#include "items/artifact.h"
#include "items/item_improvement.h"
#include "items/item_kinds.h"
#include "map/engraving_art.h"
#include "raws/plants/plant_raw.h"
#include "support/save_bytes.h"
#include "world/general_ref_types.h"
#include "world/world_record_utilities.h"

#include "item_test_world.h"

namespace {

class ItemImprovementTest : public ItemWorld {
protected:
    // A plant whose first material (type 419) has the value and dye colour; returns its index.
    static int32_t plant(int32_t material_value, int16_t dye_color = -1) {
        auto raw = std::make_unique<plant_rawst>();
        auto material = std::make_unique<materialst>();
        material->material_value = material_value;
        material->powder_dye = dye_color;
        raw->materials.push_back(std::move(material));
        world.raws.plants.push_back(std::move(raw));
        return static_cast<int32_t>(world.raws.plants.size()) - 1;
    }

    static std::string saved(const itemimprovementst &improvement) {
        return save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(itemimprovement_write(f, improvement)); });
    }
};

TEST_F(ItemImprovementTest, DyeValueIsAPlantMaterialsValueScaledByQuality) {
    const int32_t madder = plant(4);
    struct Case {
        int16_t dye_mat_type;
        int32_t dye_mat_index;
        int16_t dye_quality;
        int32_t value;
    };
    const Case cases[] = {
        {419, madder, 5, 48}, // 4 x 6 x 2
        {419, madder, 0, 4},
        {419, madder, 1, 8},
        {419, madder, 4, 20},
        {419, 99, 2, 3}, // a plant material that does not exist counts 1
        {0, 0, 5, 0},    // not a plant dye
        {-1, -1, 5, 0},  // undyed
    };
    for (const Case &c : cases) {
        itemimprovement_threadst thread;
        itemimprovement_sewn_imagest sewn;
        thread.dye_mat_type = sewn.dye_mat_type = c.dye_mat_type;
        thread.dye_mat_index = sewn.dye_mat_index = c.dye_mat_index;
        thread.dye_quality = sewn.dye_quality = c.dye_quality;
        EXPECT_EQ(thread.get_dye_value(nullptr), c.value) << c.dye_mat_type << "/" << c.dye_mat_index << " q" << c.dye_quality;
        EXPECT_EQ(sewn.get_dye_value(nullptr), c.value) << c.dye_mat_type << "/" << c.dye_mat_index << " q" << c.dye_quality;
    }
    EXPECT_EQ(itemimprovement_spikesst().get_dye_value(nullptr), 0);
}

TEST_F(ItemImprovementTest, ClassesAnswerTheirCodeAndDecorationTest) {
    for (int32_t type = -2; type <= itemimprovement_type_count; ++type) {
        std::unique_ptr<itemimprovementst> made = itemimprovement_new_by_type(type);
        if (type < 0 || type >= itemimprovement_type_count) {
            EXPECT_EQ(made, nullptr) << type;
            continue;
        }
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->get_type(), type);
        EXPECT_EQ(made->clone()->get_type(), type);
        const bool plain = type == itemimprovement_type_thread || type == itemimprovement_type_cloth ||
                           type == itemimprovement_type_instrument_piece; // a piece of quality 0
        EXPECT_EQ(made->is_decoration(), !plain) << type;
    }
    itemimprovement_instrument_piecest piece;
    piece.quality = 1;
    EXPECT_TRUE(piece.is_decoration());
    // Shapes left unset are -1, and a band's shape is not kept across a save.
    EXPECT_EQ(itemimprovement_bandsst().shape, -1);
    EXPECT_EQ(itemimprovement_itemspecificst().specific_type, -1);
}

TEST_F(ItemImprovementTest, EveryClassRoundTripsByteForByte) {
    std::vector<std::unique_ptr<itemimprovementst>> list;
    for (int32_t type = 0; type < itemimprovement_type_count; ++type) {
        std::unique_ptr<itemimprovementst> made = itemimprovement_new_by_type(type);
        made->mat_type = static_cast<int16_t>(type + 1);
        made->mat_index = 70000 + type;
        made->maker = 3;
        made->masterpiece_event = 4;
        made->quality = 5;
        made->skill_rating = 6;
        made->age = 7;
        if (auto *image = dynamic_cast<itemimprovement_image_fieldsst *>(made.get())) {
            image->image_chunk_id = 11;
            image->image_index = 499;
            image->entity_id = 12;
            image->site_id = 13;
        }
        if (auto *dye = dynamic_cast<itemimprovement_dye_fieldsst *>(made.get())) {
            dye->dye_mat_type = 420;
            dye->dye_mat_index = 21;
            dye->dyer_hfid = 22;
            dye->dye_quality = 3;
            dye->dye_skill_rating = 23;
            dye->dye_aux = 24;
        }
        made->set_shape(31);
        if (auto *covered = dynamic_cast<itemimprovement_coveredst *>(made.get()))
            covered->cover_flags = 1;
        if (auto *specific = dynamic_cast<itemimprovement_itemspecificst *>(made.get()))
            specific->specific_type = 1;
        if (auto *sewn = dynamic_cast<itemimprovement_sewn_imagest *>(made.get())) {
            sewn->cloth_maker = 41;
            sewn->cloth_quality = 2;
            sewn->cloth_skill_rating = 42;
        }
        if (auto *pages = dynamic_cast<itemimprovement_pagesst *>(made.get())) {
            pages->page_count = 30;
            pages->written_contents = {7, 5, 9};
        }
        if (auto *illustration = dynamic_cast<itemimprovement_illustrationst *>(made.get()))
            illustration->extra_id = 51;
        if (auto *piece = dynamic_cast<itemimprovement_instrument_piecest *>(made.get()))
            piece->piece = "BODY";
        if (auto *writing = dynamic_cast<itemimprovement_writingst *>(made.get()))
            writing->written_contents = {2};
        list.push_back(made->clone()); // the copy carries every field
    }
    const std::string bytes =
        save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(itemimprovement_list_write(f, list)); });

    std::vector<std::unique_ptr<itemimprovementst>> loaded;
    save_bytes::read_content(bytes, [&](compressed_filest &f) {
        EXPECT_TRUE(itemimprovement_list_read(f, loaded, current_save_version));
    });
    ASSERT_EQ(loaded.size(), list.size());
    const std::string again =
        save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(itemimprovement_list_write(f, loaded)); });
    EXPECT_EQ(again, bytes);

    const auto &pages = dynamic_cast<const itemimprovement_pagesst &>(*loaded[itemimprovement_type_pages]);
    EXPECT_EQ(pages.page_count, 30);
    EXPECT_EQ(pages.written_contents, (std::vector<int32_t>{7, 5, 9}));
    EXPECT_EQ(dynamic_cast<const itemimprovement_instrument_piecest &>(*loaded[11]).piece, "BODY");
    EXPECT_EQ(dynamic_cast<const itemimprovement_bandsst &>(*loaded[itemimprovement_type_bands]).shape, -1);
    EXPECT_EQ(dynamic_cast<const itemimprovement_coveredst &>(*loaded[itemimprovement_type_covered]).shape, 31);
}

TEST_F(ItemImprovementTest, SaveLayoutOfBaseAndEmptyLists) {
    itemimprovement_writingst writing;
    writing.mat_type = 2;
    writing.mat_index = 3;
    using save_bytes::le16;
    using save_bytes::le32;
    const std::string base = le16(2) + le32(3) + le32(-1) + le32(-1) + le16(0) + le32(0) + le32(0);
    EXPECT_EQ(saved(writing), le32(itemimprovement_type_writing) + base + le32(0));
    itemimprovement_pagesst pages;
    pages.mat_type = 2;
    pages.mat_index = 3;
    pages.written_contents = {8};
    EXPECT_EQ(saved(pages), le32(itemimprovement_type_pages) + base + le32(1) + le32(1) + le32(8));
}

TEST_F(ItemImprovementTest, DamagedListsAreRefused) {
    using save_bytes::le32;
    itemimprovement_clothst cloth;
    const std::string one = saved(cloth);
    struct Case {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {"unknown code", le32(1) + le32(13) + one.substr(4)},
        {"negative code", le32(1) + le32(-1) + one.substr(4)},
        {"count beyond the file", le32(1000000) + one},
        {"negative count", le32(-2) + one},
        {"cut payload", le32(2) + one + one.substr(0, one.size() - 3)},
        {"cut written contents", le32(1) + le32(itemimprovement_type_writing) + one.substr(4) + le32(500000)},
    };
    for (const Case &c : cases) {
        save_bytes::DamageCounter damage;
        std::vector<std::unique_ptr<itemimprovementst>> loaded;
        bool ok = true;
        save_bytes::read_content(c.bytes, [&](compressed_filest &f) {
            ok = itemimprovement_list_read(f, loaded, current_save_version);
        });
        EXPECT_FALSE(ok) << c.what;
        EXPECT_GE(save_bytes::DamageCounter::reports(), 1) << c.what;
        for (const auto &entry : loaded)
            EXPECT_NE(entry, nullptr) << c.what;
    }
}

TEST_F(ItemImprovementTest, AnImageIsMadeOnceOnFirstAskAndSharedByCopies) {
    auto *statue = item_alloc<item_amuletst>();
    statue->mat_type = 0;
    statue->mat_index = 70000;
    statue->world_location_key = -1;
    statue->flags |= item_flag_world_claimed;
    itemimprovement_art_imagest art;
    art.quality = 3;
    const int32_t slots_before = world.art_image_chunk_slot;

    art_imagest *image = art.get_art_image(*statue);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(art.image_chunk_id, -1);
    EXPECT_EQ(art.image_index, slots_before);
    EXPECT_FALSE(statue->flags & item_flag_world_claimed);
    const auto *ref = dynamic_cast<const general_ref_item_typest *>(image->ref.get());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->item_type, item_type_amulet);
    EXPECT_EQ(ref->mat_type, 0);
    EXPECT_EQ(ref->mat_index, 70000);

    EXPECT_EQ(art.get_art_image(*statue), image);
    std::vector<int16_t> colors;
    art.collect_colors(colors, 0, *statue);
    EXPECT_EQ(world.art_image_chunk_slot, slots_before + 1) << "one slot taken in all";
    std::unique_ptr<itemimprovementst> copy = art.clone();
    EXPECT_EQ(copy->get_art_image(*statue), image);
    EXPECT_EQ(world.art_image_chunk_slot, slots_before + 1);
}

TEST_F(ItemImprovementTest, AnArtifactsImageNamesTheArtifact) {
    auto *ring = item_alloc<item_ringst>();
    auto artifact = std::make_unique<artifactst>();
    const int32_t artifact_id = artifact->id;
    artifact->item = ring;
    world.artifacts.insert(std::move(artifact));
    ring->flags |= item_flag_artifact;
    ring->add_general_ref(1, artifact_id);
    itemimprovement_illustrationst illustration;
    art_imagest *image = illustration.get_art_image(*ring);
    ASSERT_NE(image, nullptr);
    const auto *ref = dynamic_cast<const general_ref_artifactst *>(image->ref.get());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->id, artifact_id);
}

TEST_F(ItemImprovementTest, SlotsOutsideTheChunkGiveNoImageAndNoColours) {
    auto *ring = item_alloc<item_ringst>();
    itemimprovement_art_imagest first;
    ASSERT_NE(first.get_art_image(*ring), nullptr);
    const int32_t slots_before = world.art_image_chunk_slot;
    for (int16_t index : {int16_t(500), int16_t(-1), int16_t(-7)}) {
        itemimprovement_art_imagest art;
        art.image_chunk_id = first.image_chunk_id;
        art.image_index = index;
        EXPECT_EQ(art.get_art_image(*ring), nullptr) << index;
        std::vector<int16_t> colors;
        art.collect_colors(colors, 0, *ring);
        EXPECT_TRUE(colors.empty()) << index;
    }
    EXPECT_EQ(world.art_image_chunk_slot, slots_before) << "a set chunk id never makes a new image";
}

TEST_F(ItemImprovementTest, DyeColoursOfThreadAndSewnImages) {
    const int32_t blue = plant(1, 9);
    const int32_t plain = plant(1);
    auto *shirt = item_alloc<item_armorst>();
    struct Case {
        int16_t dye_mat_type;
        int32_t dye_mat_index;
        std::vector<int16_t> colors;
    };
    const Case cases[] = {{419, blue, {9}}, {419, plain, {}}, {-1, -1, {}}, {1, 0, {}}};
    for (const Case &c : cases) {
        itemimprovement_threadst thread;
        thread.dye_mat_type = c.dye_mat_type;
        thread.dye_mat_index = c.dye_mat_index;
        std::vector<int16_t> colors;
        thread.collect_colors(colors, 0, *shirt);
        EXPECT_EQ(colors, c.colors) << c.dye_mat_type << "/" << c.dye_mat_index;
    }
    itemimprovement_sewn_imagest sewn;
    sewn.dye_mat_type = 419;
    sewn.dye_mat_index = blue;
    std::vector<int16_t> colors{3};
    sewn.collect_colors(colors, 0, *shirt);
    EXPECT_EQ(colors, (std::vector<int16_t>{3, 9}));
    EXPECT_NE(sewn.image_chunk_id, -1) << "asking for colours makes the image";
}

} // namespace
