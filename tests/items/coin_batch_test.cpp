#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/compressed_file.h"
#include "core/language_name_text.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "items/coin_batch.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "support/noun_world.h"
#include "support/save_bytes.h"
#include "world/world_record_utilities.h"

namespace {

class CoinBatch : public NounWorld {
protected:
    void TearDown() override {
        coin_batch_hooks = {};
        NounWorld::TearDown();
    }
    coin_batchst &batch() {
        world.coin_batches.push_back(std::make_unique<coin_batchst>());
        return *world.coin_batches.back();
    }
    entityst &entity(const std::string &word) {
        auto e = std::make_unique<entityst>(false);
        e->name.has_name = true;
        e->name.first_name = word;
        entityst &ref = *e;
        world.entities.insert(std::move(e));
        return ref;
    }
    static std::string native(const language_namest &name) {
        std::string out;
        language_name_native_string(name, out);
        return out;
    }
};

TEST_F(CoinBatch, NoIssuerNoWordsNoFaces) {
    coin_batchst &b = batch();
    std::string prefix, text = "old";
    coin_batch_name_prefix(b, prefix);
    describe_coin_batch(b, text, false);
    EXPECT_EQ(prefix, "");
    EXPECT_EQ(text, "");
    EXPECT_EQ(b.first_image_chunk, -1);
    // An issuer that is not among the world's entities counts as none.
    b.entity_id = 4321;
    describe_coin_batch(b, text, false);
    coin_batch_name_prefix(b, prefix);
    EXPECT_EQ(text, "");
    EXPECT_EQ(prefix, "");
}

TEST_F(CoinBatch, DatedByYearOrRuler) {
    entityst &mint = entity("mint");
    coin_batchst &b = batch();
    b.entity_id = mint.id;
    b.mat_type = 0;
    b.mat_index = 0; // iron
    b.year = 203;
    coin_batch_hooks.currency_by_year = [](const entityst &) { return true; };
    std::string text, prefix;
    describe_coin_batch(b, text, false);
    EXPECT_EQ(text, "This is the iron currency of " + native(mint.name) + " from the year 203.  ");
    coin_batch_name_prefix(b, prefix);
    EXPECT_EQ(prefix, native(mint.name) + " 203 ");

    coin_batch_hooks.currency_by_year = nullptr;
    describe_coin_batch(b, text, false);
    EXPECT_TRUE(text.ends_with(" from a period of no rule.  ")) << text;
    b.ruler_id = 99;
    describe_coin_batch(b, text, false);
    EXPECT_TRUE(text.ends_with(" under an obscure ruler.  ")) << text;
    b.mat_index = 70;
    describe_coin_batch(b, text, false);
    EXPECT_TRUE(text.starts_with("This is the unknown material currency of ")) << text;
}

TEST_F(CoinBatch, FacesAreMadeOnce) {
    entityst &mint = entity("mint");
    coin_batchst &b = batch();
    b.entity_id = mint.id;
    int32_t described = 0;
    coin_batch_hooks.describe_artwork = [&](const art_imagest &, int32_t kind, bool, std::string &out) {
        ++described;
        out += kind == 20 ? "[front]" : "[back]";
    };
    std::string text;
    describe_coin_batch(b, text, false);
    ASSERT_NE(b.first_image_chunk, -1);
    ASSERT_NE(b.second_image_chunk, -1);
    const int32_t first = b.first_image_chunk;
    const int16_t first_slot = b.first_image_index;
    const int16_t second_slot = b.second_image_index;
    EXPECT_TRUE(text.ends_with("[front][back]")) << text;
    describe_coin_batch(b, text, false);
    EXPECT_EQ(b.first_image_chunk, first);
    EXPECT_EQ(b.first_image_index, first_slot);
    EXPECT_EQ(b.second_image_index, second_slot);
    EXPECT_EQ(described, 4);
}

TEST_F(CoinBatch, SaveRoundTripKeepsEveryField) {
    coin_batchst b;
    b.year = 203;
    b.mat_type = 0;
    b.mat_index = 3;
    b.entity_id = 7;
    b.ruler_id = 12;
    b.first_image_chunk = 4;
    b.first_image_index = 499;
    b.second_image_chunk = 5;
    b.second_image_index = 498;
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(b.write_save(f)); });
    EXPECT_EQ(bytes.size(), static_cast<size_t>(coin_batch_save_size));
    EXPECT_EQ(bytes.substr(0, 6), save_bytes::le32(203) + save_bytes::le16(0));
    coin_batchst back;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { ASSERT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.year, 203);
    EXPECT_EQ(back.mat_index, 3);
    EXPECT_EQ(back.entity_id, 7);
    EXPECT_EQ(back.ruler_id, 12);
    EXPECT_EQ(back.first_image_chunk, 4);
    EXPECT_EQ(back.first_image_index, 499);
    EXPECT_EQ(back.second_image_chunk, 5);
    EXPECT_EQ(back.second_image_index, 498);
    // A cut record fails to read.
    coin_batchst cut;
    save_bytes::read_content(bytes.substr(0, 20), [&](compressed_filest &f) { EXPECT_FALSE(cut.read_save(f)); });
}

TEST_F(CoinBatch, CoinNamesStartWithTheBatch) {
    entityst &mint = entity("mint");
    coin_batchst &b = batch();
    b.entity_id = mint.id;
    b.year = 9;
    coin_batch_hooks.currency_by_year = [](const entityst &) { return true; };
    auto *coin = item_alloc<item_coinst>();
    coin->mat_type = 0;
    coin->mat_index = 0;
    std::string base;
    item_get_name_base(*coin, base, 1);
    coin->coin_batch = 0;
    std::string name;
    item_display_name(*coin, name, 1, -1);
    EXPECT_EQ(name, native(mint.name) + " 9 " + base);
    coin->coin_batch = 5; // past the list
    item_display_name(*coin, name, 1, -1);
    EXPECT_EQ(name, base);
}

} // namespace
