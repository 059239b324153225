#include "core/nemesis_create.h"

#include <gtest/gtest.h>

#include "history/historical_figure_info.h"
#include "support/social_fixture.h"
#include "world/nemesis.h"
#include "world/world_dat_pieces.h"

namespace {

class NemesisCreate : public SocialFixture {};

// A new figure named by a wandering group and made with its unit: a plain
// STANDARD becomes a RECRUIT only for Outcasts and Nomadic Groups.
TEST_F(NemesisCreate, NewFigureOfOutcastsStartsAsRecruit) {
    struct casest {
        int16_t entity_type;
        int16_t expected;
    };
    for (casest c : {casest{7, 97}, casest{4, 97}, casest{0, 102}}) {
        reset();
        entityst *naming = add_entity(c.entity_type);
        nemesisst *nemesis = nemesis_create_with_figure(0, 102, -1, naming, nullptr, true, -1, -1, -1, -1);
        ASSERT_NE(nemesis, nullptr);
        ASSERT_NE(nemesis->figure, nullptr);
        ASSERT_NE(nemesis->unit, nullptr);
        EXPECT_EQ(nemesis->figure->nemesis_id, nemesis->id);
        EXPECT_EQ(nemesis->figure->civ_id, naming->id);
        EXPECT_EQ(nemesis->figure->appeared, calendar_year);
        EXPECT_EQ(nemesis->figure->caste, -1); // the race has no castes
        EXPECT_EQ(nemesis->unit->profession, c.expected) << "entity type " << c.entity_type;
        EXPECT_EQ(nemesis->figure->profession, c.expected) << "entity type " << c.entity_type;
    }
}

TEST_F(NemesisCreate, NewFigureJoinsItsEntityAndTakesFromThePopulation) {
    entityst *members = add_entity();
    auto population = std::make_unique<entity_populationst>();
    population->id = 4;
    population->race_counts = {10, 3};
    entity_populationst *pop = population.get();
    world.entity_populations.insert(std::move(population));

    nemesisst *nemesis = nemesis_create_with_figure(0, 102, -1, nullptr, nullptr, false, members->id, 4, 7, 9);
    historical_figurest *figure = nemesis->figure;
    EXPECT_EQ(nemesis->unit, nullptr);
    EXPECT_EQ(figure->civ_id, -1);
    EXPECT_EQ(figure->ent_pop_id, 4);
    EXPECT_EQ(figure->cultural_identity_id, 7);
    EXPECT_EQ(figure->breed_id, 9);
    EXPECT_EQ(pop->race_counts[0], 9);
    ASSERT_EQ(figure->entity_links.size(), 1u);
    EXPECT_EQ(figure->entity_links[0]->get_type(), histfig_entity_link_type::member);
    EXPECT_EQ(figure->entity_links[0]->entity_id, members->id);
    EXPECT_EQ(figure->entity_links[0]->link_strength, 100);
}

// An existing figure: members join the entity's lists; a position held sets
// the flags its raw gives, and a lost assignment gives none.
TEST_F(NemesisCreate, ExistingFigureTakesFlagsFromItsPositions) {
    entityst *entity = add_entity();
    auto position = std::make_unique<entity_positionst>();
    position->id = 3;
    flagarray_allocate(position->flags, 4);
    flagarray_set(position->flags, 8);  // FLASHES
    flagarray_set(position->flags, 11); // DO_NOT_CULL
    entity->positions.push_back(std::move(position));
    auto assignment = std::make_unique<entity_position_assignmentst>();
    assignment->id = 12;
    assignment->position_id = 3;
    entity->position_assignments.push_back(std::move(assignment));

    historical_figurest *figure = add_figure();
    histfig_add_entity_link(*figure, histfig_entity_link_type::member, entity->id, 100);
    histfig_add_position_link(*figure, 12, entity->id);
    histfig_add_position_link(*figure, 99, entity->id); // the assignment is gone

    nemesisst *nemesis = nemesis_create_with_figure(0, 102, -1, nullptr, figure, false, -1, -1, -1, -1);
    EXPECT_EQ(figure->nemesis_id, nemesis->id);
    ASSERT_EQ(entity->member_nemesis_ids.size(), 1u);
    EXPECT_EQ(entity->member_nemesis_ids[0], nemesis->id);
    EXPECT_EQ(entity->member_nemeses[0], nemesis);
    for (int32_t flag = 4; flag <= 8; ++flag)
        EXPECT_EQ(flagarray_is_set(nemesis->flags, flag), flag == 7 || flag == 8) << flag;
    for (int32_t flag = 11; flag <= 15; ++flag)
        EXPECT_EQ(flagarray_is_set(figure->flags, flag), flag == 14 || flag == 15) << flag;
}

// What the figure's history says of it reaches its unit.
TEST_F(NemesisCreate, HistoryShapesProfessionSkillsAndFacets) {
    int32_t updates = 0;
    std::vector<std::pair<int16_t, int32_t>> experience;
    social_services_hooks.update_profession = [&](unitst &) { ++updates; };
    social_services_hooks.add_skill_experience = [&](unitst &, int16_t skill, int32_t xp) {
        experience.push_back({skill, xp});
    };

    historical_figurest *figure = add_figure();
    figure->profession = 102;
    auto &skills = figure->ensure_info().skills;
    skills = std::make_unique<histfig_skill_infost>();
    skills->profession = 109; // SNATCHER
    skills->skill_ids = {3, 7};
    skills->skill_total_ip = {100, 700};
    skills->skill_ids_2 = {101, 109}; // THIEF and SNATCHER in its past

    nemesisst *nemesis = nemesis_create_with_figure(0, 102, -1, nullptr, figure, true, -1, -1, -1, -1);
    unitst *unit = nemesis->unit;
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->current_mind, nullptr);
    EXPECT_EQ(unit->profession, 101);
    EXPECT_EQ(figure->profession, 101);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(experience, (std::vector<std::pair<int16_t, int32_t>>{{7, 700}, {3, 100}})); // last to first
    EXPECT_EQ(unit->flags4 & unit_flag4_silent_profession_change, 0u);
    EXPECT_GE(unit->current_mind->personality.facets[30], 90);
    EXPECT_LE(unit->current_mind->personality.facets[30], 100);
    EXPECT_GE(unit->current_mind->personality.facets[46], 90);
}

TEST_F(NemesisCreate, FigureWithoutProfessionRecordGetsNothingFromIt) {
    int32_t updates = 0;
    social_services_hooks.update_profession = [&](unitst &) { ++updates; };
    historical_figurest *figure = add_figure();
    figure->profession = 102;
    nemesisst *nemesis = nemesis_create_with_figure(0, 102, -1, nullptr, figure, true, -1, -1, -1, -1);
    ASSERT_NE(nemesis->unit, nullptr);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(nemesis->unit->profession, 102);
    EXPECT_EQ(nemesis->unit->current_mind->personality.facets[30], 50);
}

TEST_F(NemesisCreate, RecordedPersonalityIsCopiedToTheSoul) {
    historical_figurest *figure = add_figure();
    figure->ensure_info().personality = std::make_unique<personalityst>();
    figure->info->personality->facets[5] = 77;
    figure->info->personality->add_need(23, -1, 4);
    nemesisst *nemesis = nemesis_create_with_figure(0, 102, -1, nullptr, figure, true, -1, -1, -1, -1);
    const personalityst &soul = nemesis->unit->current_mind->personality;
    EXPECT_EQ(soul.facets[5], 77);
    ASSERT_EQ(soul.needs.size(), 1u);
    EXPECT_EQ(soul.needs[0]->type, 23);
}

} // namespace
