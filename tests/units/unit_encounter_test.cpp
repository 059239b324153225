#include "units/unit_encounter.h"

#include <gtest/gtest.h>

#include "jobs/job.h"
#include "support/social_fixture.h"

namespace {

class UnitEncounter : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        a = add_unit();
        b = add_unit();
        fa = world.historical_figures.find(a->hist_figure_id);
        fb = world.historical_figures.find(b->hist_figure_id);
        social_services_hooks.figures_compatible = [](const historical_figurest &, const historical_figurest &,
                                                      int32_t) { return true; };
        social_services_hooks.facet_roll_at_least = [](const unitst &, int32_t, int32_t) { return true; };
        social_services_hooks.compatibility = [this](const unitst &, const unitst &) { return compatibility; };
    }

    // Friends with the given number of meetings each.
    void make_friends(int32_t meetings) {
        for (auto [unit, other] : {std::pair{a, b}, std::pair{b, a}}) {
            unit->relation_records.push_back(std::make_unique<unit_relation_recordst>());
            unit_relation_recordst &r = *unit->relation_records.back();
            r.figure_id = other->hist_figure_id;
            r.add_value(unit_relation_friendship, 100);
            r.meeting_count = meetings;
        }
    }
    // The next meeting, far enough after the last one to count.
    void meet() {
        calendar_year_tick += 1000;
        unit_pair_encounter(*a, *b);
    }
    int32_t links(const historical_figurest &f, int32_t kind) const {
        int32_t n = 0;
        for (const auto &link : f.histfig_links)
            n += link->get_type() == kind;
        return n;
    }

    unitst *a = nullptr;
    unitst *b = nullptr;
    historical_figurest *fa = nullptr;
    historical_figurest *fb = nullptr;
    int32_t compatibility = 0;
};

TEST_F(UnitEncounter, RelativesTalkAndKeepNoRecord) {
    struct casest {
        int32_t a_slot, a_value, b_slot, b_value, a_rel, b_rel;
    };
    for (casest c : {casest{1, 0, 1, 0, 1, 1}, casest{2, 0, -1, 0, 2, 12}, casest{3, 0, -1, 0, 3, 12},
                     casest{-1, 0, 2, 0, 12, 2}, casest{-1, 0, 3, 0, 12, 3}, casest{2, 500, 2, 500, 11, 11}}) {
        a->relation_ids.fill(-1);
        b->relation_ids.fill(-1);
        emotions.clear();
        if (c.a_slot != -1)
            a->relation_ids[static_cast<size_t>(c.a_slot)] = c.a_value ? c.a_value : b->id;
        if (c.b_slot != -1)
            b->relation_ids[static_cast<size_t>(c.b_slot)] = c.b_value ? c.b_value : a->id;
        unit_pair_encounter(*a, *b);
        ASSERT_EQ(emotions_of(*a, unit_thought_talked).size(), 1u);
        EXPECT_EQ(emotions_of(*a, unit_thought_talked)[0].subject, c.a_rel);
        EXPECT_EQ(emotions_of(*a, unit_thought_talked)[0].strength, 1); // a judgement of 0 counts 1
        EXPECT_EQ(emotions_of(*b, unit_thought_talked)[0].subject, c.b_rel);
    }
    EXPECT_TRUE(a->relation_records.empty());
}

TEST_F(UnitEncounter, StrangersNeedTheFacetRollForARecord) {
    bool roll = false;
    social_services_hooks.facet_roll_at_most = [&](const unitst &, int32_t facet, int32_t threshold) {
        return roll && facet == 31 && threshold == 90;
    };
    unit_pair_encounter(*a, *b);
    EXPECT_TRUE(a->relation_records.empty());
    roll = true;
    unit_pair_encounter(*a, *b);
    ASSERT_EQ(a->relation_records.size(), 1u);
    ASSERT_EQ(b->relation_records.size(), 1u);
    EXPECT_EQ(a->relation_records[0]->figure_id, b->hist_figure_id);
    EXPECT_EQ(a->relation_records[0]->meeting_count, 1);
}

TEST_F(UnitEncounter, MeetingsCloserThanAHundredTicksCountOnce) {
    make_friends(3);
    meet();
    calendar_year_tick += 99;
    unit_pair_encounter(*a, *b);
    EXPECT_EQ(a->relation_records[0]->meeting_count, 4);
    calendar_year_tick += 1;
    unit_pair_encounter(*a, *b);
    EXPECT_EQ(a->relation_records[0]->meeting_count, 5);
}

TEST_F(UnitEncounter, CompatibilityOf120MakesLoversAtTheSixtiethMeeting) {
    compatibility = 120;
    make_friends(58);
    meet(); // the 59th
    EXPECT_EQ(a->relation_ids[unit_link_lover], -1);
    EXPECT_EQ(emotions_of(*a, unit_thought_talked).back().subject, 13);
    meet(); // the 60th
    EXPECT_EQ(a->relation_ids[unit_link_lover], b->id);
    EXPECT_EQ(b->relation_ids[unit_link_lover], a->id);
    EXPECT_EQ(links(*fa, histfig_hf_link_type::lover), 1);
    EXPECT_EQ(links(*fb, histfig_hf_link_type::lover), 1);
    ASSERT_EQ(emotions_of(*a, unit_thought_fell_in_love).size(), 1u);
    EXPECT_EQ(emotions_of(*a, unit_thought_fell_in_love)[0].subject, fb->id);
}

TEST_F(UnitEncounter, AFigureWithALoverStartsNoNewAffair) {
    compatibility = 150;
    make_friends(80);
    histfig_add_hf_link(*fb, histfig_hf_link_type::lover, 999, 100, false);
    meet();
    EXPECT_EQ(a->relation_ids[unit_link_lover], -1);
}

TEST_F(UnitEncounter, LoversMarryAtFiftyMeetingsUnlessBusy) {
    make_friends(48);
    histfig_add_hf_link(*fa, histfig_hf_link_type::lover, fb->id, 100, false);
    histfig_add_hf_link(*fb, histfig_hf_link_type::lover, fa->id, 100, false);
    a->relation_ids[unit_link_lover] = b->id;
    b->relation_ids[unit_link_lover] = a->id;
    meet(); // the 49th
    EXPECT_EQ(a->relation_ids[unit_link_spouse], -1);
    EXPECT_EQ(emotions_of(*a, unit_thought_talked).back().subject, 9);

    jobst eating;
    eating.job_type = 15;
    b->job = &eating;
    meet(); // the 50th, but b is eating
    EXPECT_EQ(a->relation_ids[unit_link_spouse], -1);
    b->job = nullptr;

    announcement_flags[static_cast<size_t>(announcement_type::MARRIAGE)] = announcement_flag_colony;
    social_services_hooks.announcement_name = [this](const unitst &u, std::string &out) {
        out = &u == a ? "ola" : "mona";
    };
    meet();
    EXPECT_EQ(a->relation_ids[unit_link_spouse], b->id);
    EXPECT_EQ(b->relation_ids[unit_link_spouse], a->id);
    EXPECT_EQ(a->relation_ids[unit_link_lover], -1);
    EXPECT_EQ(b->relation_ids[unit_link_lover], -1);
    for (historical_figurest *f : {fa, fb}) {
        EXPECT_EQ(links(*f, histfig_hf_link_type::spouse), 1);
        EXPECT_EQ(links(*f, histfig_hf_link_type::lover), 0);
    }
    EXPECT_EQ(histfig_hf_link_strength(*fa, histfig_hf_link_type::spouse, fb->id), 100);
    EXPECT_EQ(emotions_of(*a, unit_thought_married).size(), 1u);
    EXPECT_EQ(announcement_text(), "Ola and mona have married.  Congratulations!");
}

TEST_F(UnitEncounter, EnoughMeetingsMakeFriendsOrGrudges) {
    for (int32_t s : {75, -75, 74}) {
        a->relation_records.clear();
        b->relation_records.clear();
        emotions.clear();
        compatibility = s;
        make_friends(14);
        for (auto *unit : {a, b})
            unit->relation_records[0]->values.clear();
        meet();
        EXPECT_EQ(a->relation_records[0]->value_of(unit_relation_friendship), s >= 75 ? 100 : 0);
        EXPECT_EQ(b->relation_records[0]->value_of(unit_relation_grudge), s <= -75 ? 100 : 0);
        EXPECT_EQ(emotions_of(*b, unit_thought_made_friend).size(), s >= 75 ? 1u : 0u);
    }
}

TEST_F(UnitEncounter, ComplaintsAndUnmetNeedsComeFirst) {
    make_friends(5);
    a->meeting_data = std::make_unique<unit_meeting_datast>();
    a->meeting_data->complaint_year = calendar_year - 1;
    a->meeting_data->complaint_tick = calendar_year_tick;
    a->flags1 |= unit_flag1_has_complaint;
    meet();
    EXPECT_EQ(emotions_of(*a, unit_thought_complained).size(), 1u);
    EXPECT_EQ(emotions_of(*b, unit_thought_heard_complaint).size(), 1u);
    EXPECT_EQ(a->relation_records[0]->meeting_count, 5);

    a->flags1 &= ~unit_flag1_has_complaint;
    b->current_mind->personality.add_need(24, -1, 0)->level = -1000;
    meet();
    EXPECT_EQ(emotions_of(*a, unit_thought_argued).size(), 1u);
    EXPECT_EQ(emotions_of(*b, unit_thought_argued)[0].subject, fa->id);
}

} // namespace
