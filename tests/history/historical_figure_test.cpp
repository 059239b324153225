#include <gtest/gtest.h>

#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "support/fresh_world.h"

using HistoricalFigureIds = FreshWorld;

TEST_F(HistoricalFigureIds, NewFiguresTakeConsecutiveIdsAndTwoFlagBytes) {
    const auto first = historical_figure_new();
    const auto second = historical_figure_new();
    EXPECT_EQ(second->id, first->id + 1);
    EXPECT_EQ(first->flags.byte_count(), 2);
    EXPECT_EQ(first->orientation_flags, 1);
    EXPECT_EQ(first->info, nullptr);

    historical_figurest loading(true);
    EXPECT_EQ(loading.id, -1);
    EXPECT_EQ(loading.flags.byte_count(), 0);
    EXPECT_EQ(historical_figure_new()->id, second->id + 1); // loading took no id
}

TEST(HistoricalFigure, LinkFactoriesByCode) {
    const auto deity = histfig_hf_link_create(histfig_hf_link_type::deity);
    ASSERT_NE(deity, nullptr);
    EXPECT_EQ(deity->get_type(), 4);
    EXPECT_EQ(deity->link_strength, 100);

    const auto squad = histfig_entity_link_create(histfig_entity_link_type::squad);
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->get_type(), 13);
    EXPECT_EQ(squad->get_squad_position(), -1);
    EXPECT_EQ(squad->get_start_year(), -1);
    EXPECT_EQ(squad->get_occupation_id(), -1);

    for (int32_t code = 0; code <= 16; ++code)
        EXPECT_EQ(histfig_entity_link_create(code)->get_type(), code);
    for (int32_t code = 0; code <= 7; ++code)
        EXPECT_EQ(histfig_site_link_create(code)->get_type(), code);
    EXPECT_EQ(histfig_site_link_create(8), nullptr);
    EXPECT_EQ(histfig_entity_link_create(17), nullptr);
    EXPECT_EQ(histfig_hf_link_create(13), nullptr);
    EXPECT_EQ(histfig_hf_link_create(-1), nullptr);
}

TEST(HistoricalFigure, SiteLinkSearchFromTheLast) {
    historical_figurest figure(true);
    for (int32_t sub : {4, 5}) {
        auto link = histfig_site_link_create(histfig_site_link_type::lair);
        link->site_id = 9;
        link->sub_id = sub;
        figure.site_links.push_back(std::move(link));
    }
    EXPECT_EQ(figure.find_site_link(5, -1, -1)->sub_id, 5);
    EXPECT_EQ(figure.find_site_link(5, 9, 4)->sub_id, 4);
    EXPECT_EQ(figure.find_site_link(5, 8, -1), nullptr);
    EXPECT_EQ(figure.find_site_link(1, -1, -1), nullptr);
}

TEST(HistoricalFigure, CurseRecordKeepsTheNaturalForm) {
    historical_figurest figure(true);
    figure.race = 7;
    figure.caste = 1;
    histfig_curse_infost &curse = histfig_ensure_curse(figure);
    EXPECT_EQ(curse.natural_race, 7);
    EXPECT_EQ(curse.natural_caste, 1);
    EXPECT_EQ(curse.animated_from_hfid, -1);
    figure.race = 3;
    EXPECT_EQ(&histfig_ensure_curse(figure), &curse); // made once
    EXPECT_EQ(figure.info->whereabouts, nullptr);
    EXPECT_EQ(histfig_ensure_whereabouts(figure).state, -1);
}
