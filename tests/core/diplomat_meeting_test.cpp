#include "core/diplomat_meeting.h"

#include <gtest/gtest.h>

#include <tuple>

#include "history/history_events_diplomacy.h"
#include "history/history_events_war_peace.h"
#include "support/social_fixture.h"
#include "world/nemesis.h"
#include "world/region.h"

namespace {

class DiplomatMeeting : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        civ = add_entity(0);
        government = add_entity(1);
        colony_state.civ_id = civ->id;
        colony_state.civ = civ;
        colony_state.site_government_id = government->id;
        colony_state.site_id = 30;
        world.region = std::make_unique<regionst>();
        auto site = std::make_unique<world_sitest>();
        site->id = 30;
        world.region->sites.push_back(std::move(site));
        announcement_flags[static_cast<size_t>(announcement_type::LAND_GAINS_STATUS)] = announcement_flag_colony;
        announcement_flags[static_cast<size_t>(announcement_type::LAND_ELEVATED_STATUS)] = announcement_flag_colony;
        diplomat = add_unit();
        meeting.entity_id = civ->id;
        meeting.diplomat_figure_id = diplomat->hist_figure_id;
    }

    entity_positionst *add_position(int32_t id, const std::string &land_name = "") {
        auto made = std::make_unique<entity_positionst>();
        made->id = id;
        made->land_name = land_name;
        flagarray_allocate(made->flags, 4);
        civ->positions.push_back(std::move(made));
        return civ->positions.back().get();
    }
    std::unique_ptr<meeting_topicst> topic(int16_t state, int16_t kind) {
        auto made = std::make_unique<meeting_topicst>();
        made->state = state;
        made->kind = kind;
        return made;
    }
    // The site has no name: the text is the rest, whose leading blank the poster may drop.
    bool announced(const std::string &text) const {
        const std::string posted = announcement_text();
        return posted == text || posted == text.substr(1) || (!posted.empty() && posted == "A" + text.substr(2));
    }
    std::vector<int32_t> event_types() const {
        std::vector<int32_t> out;
        for (const auto &ev : world.history_events)
            out.push_back(ev->get_type());
        return out;
    }

    entityst *civ = nullptr;
    entityst *government = nullptr;
    unitst *diplomat = nullptr;
    diplomat_meetingst meeting;
};

TEST_F(DiplomatMeeting, OnlyTheDiplomatConcludesTheMeeting) {
    unitst *other = add_unit();
    meeting.contact_entity_ids = {5};
    meeting.contact_years = {1};
    meeting.contact_ticks = {2};
    meeting.topics.push_back(topic(meeting_topic_rejected, 2));
    diplomat_meeting_conclude(meeting, *other);
    EXPECT_TRUE(world.history_events.empty());
    EXPECT_EQ(meeting.contact_entity_ids.size(), 1u);
    EXPECT_EQ(meeting.topics.size(), 1u);
}

TEST_F(DiplomatMeeting, LandGrantAppointsEligibleHoldersAndAnnounces) {
    social_services_hooks.is_eligible_for_office = [](const unitst &u) { return u.profession != 103; };
    int32_t elections = 0;
    social_services_hooks.hold_elections = [&](int32_t) { ++elections; };
    entity_positionst *baron = add_position(1);
    entity_positionst *count = add_position(2);
    auto link = std::make_unique<entity_site_linkst>();
    link->site_id = 30;
    civ->site_links.push_back(std::move(link));
    civ->next_position_assignment_id = 40;

    unitst *holder = add_unit();
    unitst *child = add_unit();
    child->profession = 103;
    auto grant = topic(meeting_topic_agreed, meeting_topic_land_grant);
    grant->position_ids = {1, 2};
    grant->figure_ids = {holder->hist_figure_id, child->hist_figure_id};
    meeting.topics.push_back(std::move(grant));

    diplomat_meeting_conclude(meeting, *diplomat);

    EXPECT_EQ(event_types(), (std::vector<int32_t>{history_event_type_topicagreement_made}));
    for (entity_positionst *p : {baron, count}) {
        EXPECT_TRUE(flagarray_is_set(p->flags, 18));
        EXPECT_TRUE(flagarray_is_set(p->flags, 31));
    }
    // The holder got a new post; the child was passed over.
    ASSERT_EQ(civ->position_assignments.size(), 1u);
    EXPECT_EQ(civ->position_assignments[0]->id, 40);
    EXPECT_EQ(civ->position_assignments[0]->position_id, 1);
    EXPECT_TRUE(flagarray_is_set(baron->flags, 26));
    EXPECT_TRUE(flagarray_is_set(baron->flags, 27));
    EXPECT_FALSE(flagarray_is_set(count->flags, 27));
    EXPECT_EQ(civ->site_links[0]->assignment_id, 40);
    EXPECT_EQ(civ->site_links[0]->flags, 0xA00);
    const historical_figurest *figure = world.historical_figures.find(holder->hist_figure_id);
    ASSERT_EQ(figure->entity_links.size(), 1u);
    EXPECT_EQ(figure->entity_links[0]->get_position_profile_id(), 40);
    ASSERT_EQ(emotions_of(*holder, diplomat_emotion_entered_nobility).size(), 1u);
    EXPECT_EQ(emotions_of(*holder, diplomat_emotion_entered_nobility)[0].strength, 100);
    EXPECT_TRUE(emotions_of(*child, diplomat_emotion_entered_nobility).empty());
    EXPECT_TRUE(announced(std::string(land_grant_text_middle) + land_grant_text_official + "."))
        << announcement_text();
    EXPECT_EQ(elections, 1);
    EXPECT_TRUE(meeting.topics.empty());
}

TEST_F(DiplomatMeeting, LandGrantUsesTheLastLandNameMetAndAVacantPost) {
    social_services_hooks.is_eligible_for_office = [](const unitst &) { return true; };
    add_position(1, "a barony");
    add_position(2, "a county");
    auto vacant = std::make_unique<entity_position_assignmentst>();
    vacant->id = 8;
    vacant->position_id = 2;
    flagarray_allocate(vacant->flags, 1);
    civ->position_assignments.push_back(std::move(vacant));
    unitst *first = add_unit();
    unitst *second = add_unit();
    auto grant = topic(meeting_topic_agreed, meeting_topic_land_grant);
    grant->position_ids = {1, 2};
    grant->figure_ids = {first->hist_figure_id, second->hist_figure_id};
    meeting.topics.push_back(std::move(grant));
    diplomat_meeting_conclude(meeting, *diplomat);
    EXPECT_TRUE(announced(" and the surrounding lands have been made a county.")) << announcement_text();
    ASSERT_EQ(civ->position_assignments.size(), 2u); // one vacant post filled, one new
    EXPECT_TRUE(flagarray_is_set(civ->position_assignments[0]->flags, 0));
}

TEST_F(DiplomatMeeting, OutcomesBecomeEventsAndOpenTopicsReturn) {
    meeting.contact_entity_ids = {5};
    meeting.contact_years = {150};
    meeting.contact_ticks = {20};
    meeting.agreement_partner_ids = {6};
    meeting.agreement_topics = {5};
    meeting.agreement_years = {151};
    meeting.agreement_ticks = {30};
    meeting.agreement_results = {-2};
    meeting.topics.push_back(topic(9, 5));                            // still open
    meeting.topics.push_back(topic(meeting_topic_agreed, 5));         // trade: kept as pending
    meeting.topics.push_back(topic(meeting_topic_rejected, 2));
    diplomat_meeting_conclude(meeting, *diplomat);
    EXPECT_EQ(event_types(), (std::vector<int32_t>{history_event_type_first_contact,
                                                   history_event_type_topicagreement_concluded,
                                                   history_event_type_topicagreement_made,
                                                   history_event_type_topicagreement_rejected}));
    EXPECT_EQ(world.history_events[0]->year, 150);
    auto *concluded = static_cast<history_event_topicagreement_concludedst *>(world.history_events[1].get());
    EXPECT_EQ(concluded->result, -2);
    EXPECT_EQ(concluded->source_enid, 6);
    ASSERT_EQ(civ->pending_topics.size(), 2u);
    EXPECT_EQ(civ->pending_topics[0]->state, 9);
    EXPECT_TRUE(meeting.contact_entity_ids.empty());
    EXPECT_TRUE(meeting.agreement_results.empty());
    EXPECT_TRUE(meeting.topics.empty());
}

TEST_F(DiplomatMeeting, AcceptedPeaceEndsTheWar) {
    entityst *enemy = add_entity(0);
    meeting.entity_id = enemy->id;
    std::vector<int32_t> closed;
    social_services_hooks.war_collection_close = [&](int32_t id) { closed.push_back(id); };
    auto ours = std::make_unique<entity_relationst>();
    ours->entity_id = government->id;
    ours->state = 1;
    ours->flags = 0x7;
    ours->war_collection_id = 14;
    enemy->relations.push_back(std::move(ours));
    auto theirs = std::make_unique<entity_relationst>();
    theirs->entity_id = enemy->id;
    theirs->state = 1;
    theirs->flags = 0x3;
    government->relations.push_back(std::move(theirs));
    meeting.topics.push_back(topic(meeting_topic_peace_accepted, meeting_topic_peace));
    diplomat_meeting_conclude(meeting, *diplomat);
    EXPECT_EQ(event_types(), (std::vector<int32_t>{history_event_type_war_peace_accepted}));
    EXPECT_EQ(enemy->relations[0]->state, 0);
    EXPECT_EQ(enemy->relations[0]->flags, 0x4);
    EXPECT_EQ(government->relations[0]->state, 0);
    EXPECT_EQ(government->relations[0]->flags, 0);
    EXPECT_EQ(closed, std::vector<int32_t>{14});
}

TEST_F(DiplomatMeeting, RankRaiseLeavesTheSiteHoldersInPlace) {
    social_services_hooks.is_eligible_for_office = [](const unitst &) { return true; };
    entity_positionst *baron = add_position(1);
    entity_positionst *count = add_position(2);
    entity_positionst *duke = add_position(3, "a duchy");
    baron->promoted_id = 2;
    count->promoted_id = 3;
    unitst *baron_holder = add_unit();
    unitst *count_holder = add_unit();
    for (auto [id, position, unit] : {std::tuple{1, 1, baron_holder}, std::tuple{2, 2, count_holder}}) {
        auto a = std::make_unique<entity_position_assignmentst>();
        a->id = id;
        a->position_id = position;
        a->figure_id = unit->hist_figure_id;
        flagarray_allocate(a->flags, 1);
        flagarray_set(a->flags, 0);
        civ->position_assignments.push_back(std::move(a));
    }
    civ->next_position_assignment_id = 10;
    auto link = std::make_unique<entity_site_linkst>();
    link->site_id = 30;
    link->entity_id = civ->id;
    link->assignment_id = 2; // the count holds the site
    civ->site_links.push_back(std::move(link));
    meeting.topics.push_back(topic(meeting_topic_agreed, meeting_topic_land_raise));
    diplomat_meeting_conclude(meeting, *diplomat);

    EXPECT_TRUE(flagarray_is_set(civ->position_assignments[0]->flags, 0) == false);
    EXPECT_TRUE(flagarray_is_set(civ->position_assignments[1]->flags, 0)); // the count's post stays
    EXPECT_EQ(emotions_of(*baron_holder, diplomat_emotion_higher_nobility).size(), 1u);
    EXPECT_TRUE(emotions_of(*count_holder, diplomat_emotion_higher_nobility).empty());
    EXPECT_TRUE(flagarray_is_set(count->flags, 18));
    EXPECT_FALSE(flagarray_is_set(duke->flags, 18));
    EXPECT_TRUE(announced(" and the surrounding lands have been made an even more official land of the realm."))
        << announcement_text();
}

TEST_F(DiplomatMeeting, LostDiplomatWithoutPendingTopicsAddsOnlyTheLoss) {
    meeting.flags = diplomat_meeting_flag_active;
    diplomat_meeting_lost(meeting);
    EXPECT_EQ(event_types(), (std::vector<int32_t>{history_event_type_diplomat_lost}));
    EXPECT_EQ(meeting.flags, diplomat_meeting_flag_lost);

    civ->pending_topics.push_back(topic(meeting_topic_agreed, 5));
    diplomat_meeting_lost(meeting);
    EXPECT_EQ(event_types(), (std::vector<int32_t>{history_event_type_diplomat_lost, history_event_type_diplomat_lost,
                                                   history_event_type_agreements_voided}));
    EXPECT_TRUE(civ->pending_topics.empty());

    meeting.kind = 1;
    diplomat_meeting_lost(meeting);
    EXPECT_EQ(world.history_events.back()->get_type(), history_event_type_first_contact_failed);
}

} // namespace
