#include <gtest/gtest.h>

#include "support/save_bytes.h"
#include "world/population_key.h"

TEST(PopulationKey, SevenFieldsRoundTrip) {
    population_keyst key;
    EXPECT_EQ(key.feature_index, -1);
    EXPECT_EQ(key.last, 0xffff);
    key.region_x = 40000;
    key.region_y = -3;
    key.layer_index = 7;
    key.population_index = 12;
    const std::string content = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(key.write_save(f)); });
    ASSERT_EQ(content.size(), 20u); // three 16-bit, three 32-bit, one 16-bit field
    EXPECT_EQ(save_bytes::get32(content, 6), 7);
    population_keyst back;
    save_bytes::read_content(content, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_TRUE(back == key);
    EXPECT_EQ(back.region_y, -3);
}
