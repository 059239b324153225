#include "units/unit_meeting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "adventure/agreement.h"
#include "map/tile_lookups.h"
#include "support/scripted_random.h"
#include "support/social_fixture.h"

namespace {

class UnitMeeting : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        civ = add_entity(0);
        colony_state.civ_id = civ->id;
        colony_state.site_id = 30;
        official = add_unit();
        petitioner = add_unit();
        petitioner->pos_x = 40;
        petitioner->pos_y = 70;
        loaded_map.map_origin[0] = 2;
        loaded_map.map_origin[1] = 5;
        meeting.unit = petitioner;
        meeting.flags = 0;
        meeting.countdown = 0;
    }
    void TearDown() override {
        loaded_map.map_origin[0] = 0;
        loaded_map.map_origin[1] = 0;
        SocialFixture::TearDown();
    }

    void officials_in(std::vector<int32_t> lists) {
        social_services_hooks.figure_in_entity_list = [this, lists](const unitst &u, int32_t list, int32_t entity) {
            return &u == official && entity == civ->id &&
                   std::find(lists.begin(), lists.end(), list) != lists.end();
        };
    }
    void add_topic(int32_t kind, int16_t subject = -1) {
        auto t = std::make_unique<unit_pending_topicst>();
        t->kind = kind;
        t->subject = subject;
        petitioner->pending_topics.push_back(std::move(t));
    }
    void add_petition(int32_t kind, int32_t figure = -1) {
        if (!petitioner->meeting_data)
            petitioner->meeting_data = std::make_unique<unit_meeting_datast>();
        auto p = std::make_unique<unit_petitionst>();
        p->kind = kind;
        p->figure_id = figure;
        petitioner->meeting_data->petitions.push_back(std::move(p));
    }
    // The detail types and first body words of the world's agreements.
    std::vector<std::pair<int32_t, int32_t>> details() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto &a : world.agreements)
            for (const auto &d : a->details)
                out.push_back({d->type, d->body.empty() ? -1 : d->body[0]});
        return out;
    }

    entityst *civ = nullptr;
    unitst *official = nullptr;
    unitst *petitioner = nullptr;
    unit_meetingst meeting;
};

TEST_F(UnitMeeting, NewMeetingWaitsTwentyToThirtyNineSteps) {
    for (uint32_t r : {0u, 19u}) {
        scripted_random script({scripted_random::below(r, 20)});
        unit_meetingst fresh;
        fresh.unit = petitioner;
        int32_t waits = 0;
        while (!unit_meeting_step(*official, fresh) && waits < 100)
            ++waits;
        EXPECT_EQ(waits, 20 + static_cast<int32_t>(r));
    }
}

TEST_F(UnitMeeting, ResidencyPetitionsBecomeAgreementsOnce) {
    add_petition(4);
    add_petition(2); // kinds 0-3 are not petitions of this meeting
    add_petition(6, 77);
    EXPECT_TRUE(unit_meeting_step(*official, meeting));
    EXPECT_EQ(details(), (std::vector<std::pair<int32_t, int32_t>>{{2, 41}, {2, 43}}));
    ASSERT_EQ(world.agreements.size(), 2u);
    const agreementst &first = *world.agreements[0];
    ASSERT_EQ(first.parties.size(), 2u);
    EXPECT_EQ(first.parties[0]->figure_ids, std::vector<int32_t>{petitioner->hist_figure_id});
    EXPECT_EQ(first.parties[1]->entity_ids, std::vector<int32_t>{civ->id});
    EXPECT_EQ(first.details[0]->body[1], first.parties[0]->id);
    EXPECT_EQ(first.details[0]->body[2], first.parties[1]->id);
    EXPECT_EQ(first.details[0]->body[3], 30);
    EXPECT_EQ(first.start_x, 40 / 16 + 6);
    EXPECT_EQ(first.start_y, 70 / 16 + 15);
    EXPECT_EQ(first.word_b & 1, 1);
    EXPECT_EQ(world.agreements[1]->parties[0]->figure_ids, std::vector<int32_t>{77});

    // The petitions are done: a later step adds nothing.
    EXPECT_TRUE(unit_meeting_step(*official, meeting));
    EXPECT_EQ(world.agreements.size(), 2u);
}

TEST_F(UnitMeeting, PetitionerAwaitingReceptionWaitsOnceThenEnds) {
    petitioner->flags1 |= unit_flag1_awaits_reception;
    add_petition(8);
    add_topic(unit_topic_citizenship);
    officials_in({3});
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(unit_meeting_step(*official, meeting));
    ASSERT_EQ(colony_state.waiting_meetings.size(), 1u);
    EXPECT_EQ(colony_state.waiting_meetings[0]->meeting, &meeting);
    EXPECT_EQ(colony_state.waiting_meetings[0]->listener, official);
    EXPECT_TRUE(world.agreements.empty()); // nothing voiced while waiting

    colony_state.received_figure_ids.push_back(petitioner->hist_figure_id);
    EXPECT_TRUE(unit_meeting_step(*official, meeting));
    EXPECT_EQ(colony_state.waiting_meetings.size(), 1u);
}

TEST_F(UnitMeeting, CitizenshipWishMakesOneGrant) {
    officials_in({3});
    add_topic(unit_topic_citizenship);
    EXPECT_TRUE(unit_meeting_step(*official, meeting)); // no meeting data: the topics are voiced
    EXPECT_EQ(details(), (std::vector<std::pair<int32_t, int32_t>>{{3, world.agreements[0]->parties[0]->id}}));
    EXPECT_TRUE(petitioner->pending_topics.empty());
    auto raised = emotions_of(*petitioner, 25);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].subject, 48);
    EXPECT_EQ(raised[0].strength, 25);
    unit_voice_topics(petitioner, official);
    EXPECT_EQ(world.agreements.size(), 1u);
}

TEST_F(UnitMeeting, TopicsNeedTheRightOfficial) {
    officials_in({3});
    add_topic(unit_topic_complaint);
    add_topic(unit_topic_request_a, 9);
    std::vector<std::pair<int32_t, int16_t>> requests;
    social_services_hooks.record_request = [&](unitst &, int32_t kind, int16_t subject) {
        requests.push_back({kind, subject});
    };
    unit_voice_topics(petitioner, official);
    ASSERT_EQ(petitioner->pending_topics.size(), 1u); // the complaint waits for list 4
    EXPECT_EQ(petitioner->pending_topics[0]->kind, unit_topic_complaint);
    EXPECT_EQ(requests, (std::vector<std::pair<int32_t, int16_t>>{{0, 9}}));

    officials_in({4});
    int32_t operations = 0;
    social_services_hooks.unit_operation = [&](unitst &u, int32_t a, int32_t b) {
        operations += &u == official && a == 26 && b == 0;
    };
    unit_voice_topics(petitioner, official);
    EXPECT_TRUE(petitioner->pending_topics.empty());
    EXPECT_EQ(operations, 1);
}

TEST_F(UnitMeeting, RollSetsTheStrengthOfTopics28And29) {
    officials_in({3});
    social_services_hooks.skill_roll = [](unitst &, int32_t group) { return group == 0 ? -100 : 60; };
    add_topic(unit_topic_28);
    unit_voice_topics(petitioner, official);
    auto raised = emotions_of(*petitioner, 25);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].strength, 15);
    EXPECT_EQ(raised[0].value, -100);
    ASSERT_EQ(emotions_of(*official, 26).size(), 1u);
    EXPECT_EQ(emotions_of(*official, 26)[0].strength, 10);

    add_topic(unit_topic_29);
    unit_voice_topics(petitioner, official);
    EXPECT_EQ(emotions_of(*petitioner, 25).back().strength, 31);
}

} // namespace
