#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/save_helpers.h"
#include "items/item_kinds.h"
#include "raws/creatures/body.h"
#include "raws/creatures/caste_body_queries.h"
#include "raws/creatures/caste_butcher.h"
#include "raws/creatures/creature_raw.h"
#include "raws/materials/material.h"

namespace {
// A beetle of three parts (0 shell, 1 leg, 2 horn; the shell and the horn are
// kept whole when butchered), four layers (shell two, leg one, horn one), a
// meat material (19) and a butcher material that gives no meat (20).
struct Beetle {
    creature_raw_listst list;
    creature_rawst *creature = nullptr;
    caste_rawst *caste = nullptr;

    Beetle() {
        list.all.push_back(std::make_unique<creature_rawst>()); // race 0: a stranger
        list.all.push_back(std::make_unique<creature_rawst>());
        creature = list.all.back().get();
        creature->caste.push_back(std::make_unique<caste_rawst>());
        creature->caste.push_back(std::make_unique<caste_rawst>());
        caste = creature->caste.back().get();
        for (bool meat : {true, false}) {
            auto material = std::make_unique<materialst>();
            if (meat)
                flagarray_set(material->flags, 1);
            creature->materials.push_back(std::move(material));
        }
        caste->butcher_mat_types = {20, 19};
        caste->butcher_mat_indices = {1, 1};
        caste->sex = 1;
        caste->body_size_sizes = {5, 1000};
        caste->int_values[5] = 3;
        caste->styleable_layer_parts = {0, 2};
        caste->phys_att_range[2][3] = 1234;
        caste_bodyst &body = caste->body_info;
        const int32_t relsizes[] = {600, 100, 50};
        const int16_t parents[] = {-1, 0, 0};
        for (int p = 0; p < 3; ++p) {
            auto part = std::make_unique<body_part_rawst>();
            part->con_part_id = parents[p];
            part->relsize = relsizes[p];
            if (p != 1)
                flagarray_set(part->flags, caste_body_flag_vermin_butcher_item);
            body.body_parts.push_back(std::move(part));
        }
        body.layer_parts = {0, 0, 1, 2};
        body.layer_indices = {0, 1, 0, 0};
        body.layer_nonsolid_index = {-1, 0, -1, -1};
    }
};
} // namespace

TEST(CasteButcher, MeatFirstThenPiecesFromTheLastPart) {
    Beetle beetle;
    std::vector<std::unique_ptr<itemst>> out;
    caste_make_butcher_pieces(beetle.list, 1, 1, out);
    ASSERT_EQ(out.size(), 3u);

    ASSERT_EQ(out[0]->get_type(), item_type_meat);
    const auto &meat = static_cast<const item_meatst &>(*out[0]);
    EXPECT_EQ(meat.mat_type, 19);
    EXPECT_EQ(meat.mat_index, 1);
    EXPECT_EQ(meat.stack_size, 1);

    const int32_t kept_parts[] = {2, 0};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(out[1 + i]->get_type(), item_type_corpsepiece);
        const auto &piece = static_cast<const item_corpsepiecest &>(*out[1 + i]);
        const int32_t kept = kept_parts[i];
        EXPECT_EQ(piece.race, 1);
        EXPECT_EQ(piece.race_2, 1);
        EXPECT_EQ(piece.caste, 1);
        EXPECT_EQ(piece.caste_2, 1);
        EXPECT_EQ(piece.sex, 1);
        ASSERT_EQ(piece.part_states.size(), 3u);
        for (int32_t p = 0; p < 3; ++p)
            EXPECT_EQ(piece.part_states[static_cast<size_t>(p)], p == kept ? 0 : 2) << kept << "/" << p;
        const std::vector<int16_t> layer_parts = {0, 0, 1, 2};
        ASSERT_EQ(piece.layer_states.size(), 4u);
        for (size_t g = 0; g < 4; ++g)
            EXPECT_EQ(piece.layer_states[g], layer_parts[g] == kept ? 0 : 1) << kept << "/" << g;
        EXPECT_EQ(piece.layer_values, (std::vector<int32_t>{-1, 0, -1, -1}));
        EXPECT_EQ(piece.layer_percents, (std::vector<int32_t>{100, 100, 100, 100}));
        EXPECT_EQ(piece.part_relsizes, (std::vector<int32_t>{600, 100, 50}));
        EXPECT_EQ(piece.appearance_weight, 100);
        EXPECT_TRUE(piece.appearance_body_values.empty());
        EXPECT_TRUE(piece.appearance_colors.empty());
        for (const auto &values : piece.styleable_layer_values)
            EXPECT_EQ(values, (std::vector<int32_t>{-1, -1}));
        EXPECT_EQ(piece.physical_attributes, (std::array<int32_t, 6>{1000, 1000, 1234, 1000, 1000, 1000}));
        EXPECT_EQ(piece.physical_attribute_companions, (std::array<int32_t, 6>{}));
        // 10 x 10000^0.333 = 214.8; 1000^0.666 = 99.5.
        EXPECT_EQ(piece.size_values, (std::array<int32_t, 6>{1000, 1000, 214, 214, 99, 99}));
        EXPECT_EQ(piece.body_amount, 50000);
        EXPECT_EQ(piece.body_amount_extra_1, 0);
        EXPECT_EQ(piece.body_amount_extra_2, 0);
    }
    EXPECT_NE(out[1]->id, out[2]->id);
}

TEST(CasteButcher, OddCastes) {
    Beetle beetle;
    std::vector<std::unique_ptr<itemst>> out;
    for (const auto &[race, caste] : std::vector<std::pair<int16_t, int16_t>>{{2, 0}, {-1, 0}, {1, 2}, {1, -1}, {0, 0}})
        caste_make_butcher_pieces(beetle.list, race, caste, out);
    EXPECT_TRUE(out.empty());

    // No body size, a negative one, materials that are not there and unequal lists.
    for (int32_t size : {-50, 0}) {
        beetle.caste->body_size_sizes = {size};
        beetle.caste->butcher_mat_types = {19, 19, 0, 3};
        beetle.caste->butcher_mat_indices = {7, 1, 99};
        out.clear();
        caste_make_butcher_pieces(beetle.list, 1, 1, out);
        ASSERT_EQ(out.size(), 3u) << size;
        EXPECT_EQ(out[0]->get_type(), item_type_meat);
        const auto &piece = static_cast<const item_corpsepiecest &>(*out[1]);
        EXPECT_EQ(piece.size_values, (std::array<int32_t, 6>{size, size, 0, 0, 0, 0}));
    }
    beetle.caste->body_size_sizes.clear();
    out.clear();
    caste_make_butcher_pieces(beetle.list, 1, 1, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(static_cast<const item_corpsepiecest &>(*out[2]).size_values, (std::array<int32_t, 6>{}));
}
