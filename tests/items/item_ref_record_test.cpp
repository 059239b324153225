#include "items/item_ref_record.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/compressed_file.h"
#include "items/item.h"
#include "support/temp_dir.h"

TEST(ItemRefRecord, FindsItsItemAgainByIdOrNone) {
    ScopedWorkDir dir;
    std::vector<std::unique_ptr<itemst>> items;
    for (int32_t id : {3, 8, 20}) {
        items.push_back(std::make_unique<itemst>());
        items.back()->id = id;
    }
    item_ref_recordst with{items[1].get(), {1, 2, 3, 4, 5, 6}};
    item_ref_recordst without{nullptr, {-1, 0, 0, 0, 0, 9}};
    item_ref_recordst gone{items[2].get(), {}};
    {
        compressed_filest f;
        f.reset_small_buffers();
        ASSERT_TRUE(f.open("r.dat", false));
        f.compressed = false;
        ASSERT_TRUE(f.write_save_header(current_save_version));
        EXPECT_TRUE(item_ref_record_write(with, f));
        EXPECT_TRUE(item_ref_record_write(without, f));
        EXPECT_TRUE(item_ref_record_write(gone, f));
    }
    const std::string bytes = dir.read("r.dat");
    ASSERT_EQ(bytes.size(), 8u + 3 * 28u);
    EXPECT_EQ(bytes.substr(8 + 28, 4), std::string(4, '\xff')); // null writes -1

    items.pop_back(); // the third item no longer exists
    compressed_filest f;
    f.reset_small_buffers();
    ASSERT_TRUE(f.open("r.dat", true));
    int32_t version = 0;
    ASSERT_TRUE(f.read_save_header(version));
    item_ref_recordst a, b, c;
    b.item = items[0].get();
    EXPECT_TRUE(item_ref_record_read(a, f, items));
    EXPECT_TRUE(item_ref_record_read(b, f, items));
    EXPECT_TRUE(item_ref_record_read(c, f, items));
    EXPECT_EQ(a.item, items[1].get());
    EXPECT_EQ(a.words, with.words);
    EXPECT_EQ(b.item, nullptr);
    EXPECT_EQ(b.words[5], 9);
    EXPECT_EQ(c.item, nullptr);
    EXPECT_FALSE(item_ref_record_read(c, f, items)); // end of file
}
