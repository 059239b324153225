#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "combat/contaminant.h"
#include "history/historical_figure.h"
#include "support/noun_world.h"
#include "support/save_bytes.h"

namespace {

class ContaminantTest : public NounWorld {};

contaminantst contaminant_of(int16_t mat_type, int32_t mat_index, int16_t state, int32_t size) {
    contaminantst c;
    c.mat_type = mat_type;
    c.mat_index = mat_index;
    c.mat_state = state;
    c.size = size;
    return c;
}

TEST_F(ContaminantTest, DescribesAmountBySizeAndState) {
    struct Case {
        int16_t mat_type;
        int32_t mat_index;
        int16_t state;
        int32_t size;
        const char *text;
    };
    const Case cases[] = {
        {0, 0, 0, 24, "iron spatter"},
        {0, 0, 0, 25, "iron smear"},
        {0, 0, 0, 50, "iron covering"},
        {0, 0, 1, 10, "molten iron spatter"},
        {0, 0, 3, 24, "iron specks"},
        {0, 0, 3, 25, "iron dusting"},
        {0, 0, 3, 50, "iron coating"},
        {0, 99, 0, 30, "unknown material smear"},
        // A figure's material says "coating" from 50 on, whatever its state.
        {219, 77, 0, 50, "coating of unknown material"},
        {219, 77, 0, 10, "spatter of unknown material"},
    };
    for (const Case &c : cases) {
        std::string out = "old";
        contaminant_of(c.mat_type, c.mat_index, c.state, c.size).describe(out);
        EXPECT_EQ(out, c.text) << c.mat_type << "/" << c.mat_index << " size " << c.size;
    }
}

TEST_F(ContaminantTest, AFiguresOwnMaterialCarriesTheFiguresName) {
    auto figure = std::make_unique<historical_figurest>();
    figure->id = 5;
    figure->race = 0;
    figure->name.has_name = true;
    figure->name.first_name = "ola";
    world.historical_figures.insert(std::move(figure));
    std::string out;
    contaminant_of(219, 5, 0, 60).describe(out);
    EXPECT_EQ(out, "coating of Ola's flesh");
    contaminant_of(219, 5, 0, 3).describe(out);
    EXPECT_EQ(out, "spatter of Ola's flesh");
}

TEST_F(ContaminantTest, StandsForAnItemByState) {
    const int16_t expected[] = {74, 72, 74, 69, 74, 74};
    for (int16_t state = 0; state < 6; ++state) {
        int16_t type = 0, subtype = 0, mt = 0;
        int32_t mi = 0;
        contaminant_of(0, 3, state, 1).get_item_kind(type, subtype, mt, mi);
        EXPECT_EQ(type, expected[state]) << state;
        EXPECT_EQ(subtype, -1);
        EXPECT_EQ(mt, 0);
        EXPECT_EQ(mi, 3);
    }
}

TEST_F(ContaminantTest, RoundTripsItsSevenFields) {
    contaminantst c = contaminant_of(0, 2, 4, 1234);
    c.temperature = 10300;
    c.temperature_fraction = 7;
    c.flags = 1;
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(c.write_save(f)); });
    EXPECT_EQ(bytes.size(), 18u);
    contaminantst back;
    save_bytes::read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, current_save_version)); });
    EXPECT_EQ(back.mat_type, 0);
    EXPECT_EQ(back.mat_index, 2);
    EXPECT_EQ(back.mat_state, 4);
    EXPECT_EQ(back.temperature, 10300);
    EXPECT_EQ(back.temperature_fraction, 7);
    EXPECT_EQ(back.size, 1234);
    EXPECT_EQ(back.flags, 1);
}

TEST_F(ContaminantTest, OldSavesTakeEvaporationFromTheMaterialAndNullMaterialBecomesWater) {
    flagarray_set(world.raws.inorganics[0]->material.flags, 72);
    using save_bytes::le16;
    using save_bytes::le32;
    // No flag word before version 1462.
    const std::string iron = le16(0) + le32(0) + le16(1) + le16(10050) + le16(0) + le32(5);
    const std::string null_one = le16(-1) + le32(4) + le16(1) + le16(10050) + le16(0) + le32(5);
    contaminantst a, b;
    std::vector<std::string> lines;
    save_bytes::read_content(iron + null_one + "tail", [&](compressed_filest &f) {
        EXPECT_TRUE(a.read_save(f, 1461));
        EXPECT_TRUE(b.read_save(f, 1461));
        std::ifstream log("errorlog.txt");
        for (std::string line; std::getline(log, line);)
            lines.push_back(line.substr(0, line.find('\r')));
    });
    EXPECT_EQ(a.flags, contaminant_flag_evaporates);
    EXPECT_EQ(b.mat_type, 6);
    EXPECT_EQ(b.mat_index, -1);
    EXPECT_EQ(b.flags, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "corrected null contaminant");
}

} // namespace
