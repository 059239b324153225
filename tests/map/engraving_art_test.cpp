#include "map/engraving_art.h"

#include <gtest/gtest.h>

#include <memory>

#include "map/map_object.h"
#include "map/tile_lookups.h"
#include "support/fresh_world.h"
#include "world/region.h"
#include "world/world.h"
#include "history/history_records_standin.h"
#include "world/general_ref.h"
#include "world/world_record_utilities.h"

namespace {

class EngravingArt : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.region = std::make_unique<regionst>();
        world.region->width = 4;
        world.art_image_chunk_id = 0;
        world.art_image_chunk_slot = 0;
        loaded_map.map_origin[0] = 2, loaded_map.map_origin[1] = 1, loaded_map.map_origin[2] = 0;
    }
    void TearDown() override {
        loaded_map.map_origin[0] = loaded_map.map_origin[1] = loaded_map.map_origin[2] = 0;
        FreshWorld::TearDown();
    }
};

engraving_recordst engraving_art_test_at(int16_t x, int16_t y, int16_t z) {
    engraving_recordst e;
    e.x = x, e.y = y, e.z = z;
    e.quality = 3;
    return e;
}

} // namespace

TEST_F(EngravingArt, KeepsItsImageAcrossCallsAndWhenRemadeInPlace) {
    engraving_recordst first = engraving_art_test_at(5, 7, 2);
    engraving_get_art(first);
    ASSERT_NE(art_image_at(first.art_chunk_id, first.art_slot), nullptr);
    const art_imagest *image = art_image_at(first.art_chunk_id, first.art_slot);
    EXPECT_EQ(image->elements.size(), 1u);
    ASSERT_NE(image->ref, nullptr);
    EXPECT_EQ(image->ref->get_type(), 7); // the square it was carved on
    EXPECT_TRUE(first.tile == 254 || first.tile == 8); // no element glyphs yet

    engraving_get_art(first);
    EXPECT_EQ(art_image_at(first.art_chunk_id, first.art_slot), image);

    // Unloaded and loaded again: the record is new, the world position the same.
    engraving_recordst again = engraving_art_test_at(5, 7, 2);
    engraving_get_art(again);
    EXPECT_EQ(again.art_chunk_id, first.art_chunk_id);
    EXPECT_EQ(again.art_slot, first.art_slot);
    ASSERT_EQ(world.region->location_entries.size(), 1u);
    EXPECT_EQ(world.region->location_entries[0]->art_slot.size(), 1u);

    // Another square of the same region tile gets an image of its own.
    engraving_recordst beside = engraving_art_test_at(6, 7, 2);
    engraving_get_art(beside);
    EXPECT_NE(art_image_at(beside.art_chunk_id, beside.art_slot), image);
    EXPECT_EQ(world.region->location_entries.size(), 1u);
}

TEST_F(EngravingArt, APositionWhoseImageWentGetsOneNewImageOnly) {
    engraving_recordst first = engraving_art_test_at(9, 3, 1);
    engraving_get_art(first);
    art_image_chunkst *chunk = world.art_image_chunks.find(first.art_chunk_id);
    ASSERT_NE(chunk, nullptr);
    chunk->images[static_cast<size_t>(first.art_slot)].reset();

    engraving_recordst again = engraving_art_test_at(9, 3, 1);
    engraving_get_art(again);
    const art_imagest *image = art_image_at(again.art_chunk_id, again.art_slot);
    ASSERT_NE(image, nullptr);
    // Later calls find the new image past the stale entry instead of making more.
    engraving_get_art(again);
    engraving_recordst third = engraving_art_test_at(9, 3, 1);
    engraving_get_art(third);
    EXPECT_EQ(art_image_at(third.art_chunk_id, third.art_slot), image);
    EXPECT_EQ(world.region->location_entries[0]->art_slot.size(), 2u);
}

TEST_F(EngravingArt, SlotsFillAChunkThenMoveOnAndBadSlotsFindNothing) {
    world.art_image_chunk_slot = art_image_chunk_slots - 1;
    int32_t chunk = -1;
    int16_t slot = -1;
    ASSERT_NE(world.new_art_image_slot(chunk, slot), nullptr);
    EXPECT_EQ(chunk, 0);
    EXPECT_EQ(slot, art_image_chunk_slots - 1);
    ASSERT_NE(world.new_art_image_slot(chunk, slot), nullptr);
    EXPECT_EQ(chunk, 1);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(art_image_at(1, -1), nullptr);
    EXPECT_EQ(art_image_at(1, art_image_chunk_slots), nullptr);
    EXPECT_EQ(art_image_at(1, 1), nullptr); // empty slot
    EXPECT_EQ(art_image_at(7, 0), nullptr); // no chunk

    // Counters set back onto a used slot: the slot's old image is replaced.
    world.art_image_chunk_id = 1;
    world.art_image_chunk_slot = 0;
    art_imagest *fresh = world.new_art_image_slot(chunk, slot);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(art_image_at(1, 0), fresh);
}
