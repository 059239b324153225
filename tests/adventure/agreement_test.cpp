#include "adventure/agreement.h"

#include <gtest/gtest.h>

#include "simulation/calendar.h"
#include "support/save_bytes.h"
#include "world/region.h"
#include "world/world.h"

using namespace save_bytes;

namespace {

agreementst sample() {
    agreementst a;
    a.id = 12;
    auto party = std::make_unique<agreement_partyst>();
    party->id = 0;
    party->figure_ids = {100};
    party->entity_ids = {7, 8};
    party->records.push_back(std::make_unique<std::array<int32_t, 4>>(std::array<int32_t, 4>{1, 2, 3, 4}));
    a.parties.push_back(std::move(party));
    a.next_party_id = 1;
    for (int32_t type : {0, 1, 3}) {
        auto d = std::make_unique<agreement_detailst>();
        d->id = type;
        d->start_year = 200;
        d->start_tick = 1000;
        d->set_type(type);
        a.details.push_back(std::move(d));
    }
    a.word_a = 5;
    a.start_x = 300;
    a.start_y = 400;
    a.word_b = 9;
    return a;
}

std::string party_bytes(bool records) {
    std::string s = words({0, 1, 100, 2, 7, 8});
    if (records)
        s += words({1, 1, 2, 3, 4});
    return s;
}

std::string detail_bytes() {
    return words({0, 200, 1000, 0, -1, -1, -1, -1, -1, -1, -1, -1}) + words({1, 200, 1000, 1, 0, 0, 0, -1, -1, 0}) +
           words({3, 200, 1000, 3, -1, -1, -1, -1, -1});
}

class Agreements : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        world.region = std::make_unique<regionst>();
        calendar_year = 0;
        calendar_year_tick = 0;
    }
    void TearDown() override { world.clear(); }

    world_sitest &add_site(int32_t id, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        auto s = std::make_unique<world_sitest>();
        s->id = id;
        s->x1 = x1;
        s->y1 = y1;
        s->x2 = x2;
        s->y2 = y2;
        world.region->sites.push_back(std::move(s));
        return *world.region->sites.back();
    }
    // An agreement with one type 0 detail of the given kind.
    agreementst with_detail(int32_t kind, int32_t group, int32_t site_or_year, int32_t entity_or_tick) {
        agreementst a;
        a.start_x = 0;
        a.start_y = 0;
        auto d = std::make_unique<agreement_detailst>();
        d->id = 44;
        d->start_year = 0;
        d->start_tick = 0;
        d->set_type(0);
        d->body[agreement_body_kind] = kind;
        d->body[agreement_body_group_id] = group;
        d->body[agreement_body_subject_id] = 66;
        d->body[agreement_body_site_id] = site_or_year;
        d->body[agreement_body_entity_id] = entity_or_tick;
        a.details.push_back(std::move(d));
        return a;
    }
};

} // namespace

TEST_F(Agreements, SaveLayoutAndRoundTrip) {
    agreementst a = sample();
    std::string expected =
        le32(12) + le32(1) + party_bytes(true) + le32(1) + le32(3) + detail_bytes() + words({5, 300, 400, 9});
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(agreement_write_save(a, f)); }), expected);

    agreementst back;
    read_content(expected, [&](compressed_filest &f) { EXPECT_TRUE(agreement_read_save(back, f, 1555)); });
    EXPECT_EQ(content_of([&](compressed_filest &f) { agreement_write_save(back, f); }), expected);
    ASSERT_EQ(back.details.size(), 3u);
    EXPECT_EQ(back.details[2]->body.size(), 5u);
}

TEST_F(Agreements, OldVersionsSkipWhatTheyDoNotHold) {
    std::string v1424 = le32(12) + le32(1) + party_bytes(false) + le32(1) + le32(3) + detail_bytes() + le32(5);
    agreementst old;
    old.word_b = 77;
    read_content(v1424, [&](compressed_filest &f) { EXPECT_TRUE(agreement_read_save(old, f, 1424)); });
    ASSERT_EQ(old.parties.size(), 1u);
    EXPECT_TRUE(old.parties[0]->records.empty());
    EXPECT_EQ(old.start_x, -1);
    EXPECT_EQ(old.start_y, -1);
    EXPECT_EQ(old.word_b, 0);

    std::string v1492 = le32(12) + le32(1) + party_bytes(true) + le32(1) + le32(3) + detail_bytes() + words({5, 300, 400});
    agreementst mid;
    mid.word_b = 77;
    read_content(v1492, [&](compressed_filest &f) { EXPECT_TRUE(agreement_read_save(mid, f, 1492)); });
    EXPECT_EQ(mid.start_y, 400);
    EXPECT_EQ(mid.word_b, 0);
}

TEST_F(Agreements, DetailOfUnknownTypeHasNoBody) {
    agreementst a;
    read_content(le32(1) + le32(0) + le32(0) + le32(1) + words({4, 1, 2, 9}) + words({0, 0, 0, 0}),
                 [&](compressed_filest &f) { EXPECT_TRUE(agreement_read_save(a, f, 1555)); });
    ASSERT_EQ(a.details.size(), 1u);
    EXPECT_EQ(a.details[0]->type, 9);
    EXPECT_TRUE(a.details[0]->body.empty());
}

TEST_F(Agreements, DamagedPartyCountIsReported) {
    DamageCounter damage;
    agreementst a;
    read_content(le32(1) + le32(-5), [&](compressed_filest &f) { EXPECT_FALSE(agreement_read_save(a, f, 1555)); });
    EXPECT_EQ(DamageCounter::reports(), 1);
}

TEST_F(Agreements, ChecksLeaveOutputsUnsetWithoutTypeZeroDetails) {
    agreementst a = sample();
    a.details.erase(a.details.begin());
    int32_t code = 0, detail = 0, subject = 0;
    agreement_check_arrival(a, 1, code, detail, subject, 0, 0);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(detail, -1);
    EXPECT_EQ(subject, -1);
    agreement_check_progress(a, 1, code, detail, subject, 0, 0);
    EXPECT_EQ(code, -1);
}

TEST_F(Agreements, ArrivalAndOverthrow) {
    world_sitest &site = add_site(3, 10, 10, 12, 12);
    int32_t code, detail, subject;
    agreementst go = with_detail(2, 1, 3, -1);
    agreement_check_arrival(go, 1, code, detail, subject, 33, 36); // x / 3 = 11, y / 3 = 12
    EXPECT_EQ(code, agreement_arrived);
    EXPECT_EQ(detail, 44);
    EXPECT_EQ(subject, 66);
    agreement_check_arrival(go, 1, code, detail, subject, 39, 36);
    EXPECT_EQ(code, -1);
    agreement_check_arrival(go, 2, code, detail, subject, 33, 36); // another group
    EXPECT_EQ(code, -1);

    agreementst hold = with_detail(0, 1, 3, 7);
    agreement_check_arrival(hold, 1, code, detail, subject, 0, 0);
    EXPECT_EQ(code, agreement_overthrown); // nobody holds the site
    auto link = std::make_unique<world_site_linkst>();
    link->entity_id = 7;
    link->flags = 1;
    site.entity_links.push_back(std::move(link));
    agreement_check_arrival(hold, 1, code, detail, subject, 0, 0);
    EXPECT_EQ(code, -1);
}

TEST_F(Agreements, ProgressCodes) {
    add_site(3, 100, 100, 100, 100); // target (301, 301)
    int32_t code, detail, subject;
    agreementst a = with_detail(2, 1, 3, -1);

    // Gone 192 further out than the start on one axis.
    agreement_check_progress(a, 1, code, detail, subject, 301 + 301 + 192, 301);
    EXPECT_EQ(code, agreement_wrong_way);

    // Less than one step of time: nothing.
    calendar_year_tick = 1199;
    agreement_check_progress(a, 1, code, detail, subject, 0, 0);
    EXPECT_EQ(code, -1);

    // One step: expected distance 425 - 288 = 137; still at the start.
    calendar_year_tick = 1200;
    agreement_check_progress(a, 1, code, detail, subject, 0, 0);
    EXPECT_EQ(code, agreement_too_slow);
    agreement_check_progress(a, 1, code, detail, subject, 250, 250); // distance 72
    EXPECT_EQ(code, -1);

    // Two steps: expected 0.
    calendar_year_tick = 2400;
    agreement_check_progress(a, 1, code, detail, subject, 250, 250);
    EXPECT_EQ(code, agreement_too_slow_expected_none);

    // Abandoning a held site.
    agreementst hold = with_detail(0, 1, 3, -1);
    agreement_check_progress(hold, 1, code, detail, subject, 302, 302);
    EXPECT_EQ(code, -1);
    agreement_check_progress(hold, 1, code, detail, subject, 303, 302);
    EXPECT_EQ(code, agreement_abandoned);

    // Performing: more than 20 steps since the body's date.
    agreementst perform = with_detail(42, 1, 0, 0);
    calendar_year_tick = 21 * 1200 - 1;
    agreement_check_progress(perform, 1, code, detail, subject, 0, 0);
    EXPECT_EQ(code, -1);
    calendar_year_tick = 21 * 1200;
    agreement_check_progress(perform, 1, code, detail, subject, 0, 0);
    EXPECT_EQ(code, agreement_no_performance);
}

TEST_F(Agreements, DestroyTakesItOffTheWorldList) {
    auto a = std::make_unique<agreementst>();
    a->id = 4;
    agreementst *raw = a.get();
    world.agreements.push_back(std::move(a));
    agreement_destroy(raw);
    EXPECT_TRUE(world.agreements.empty());
}

TEST_F(Agreements, ConditionLines) {
    struct Case {
        int32_t code;
        const char *line;
    } cases[] = {
        {30, "We should have made it there by now."},
        {31, "We should be making better progress."},
        {32, "We are going the wrong way."},
        {33, "We have arrived at our destination."},
        {40, "We have arrived at our destination."},
        {34, "The oppressor has been overthrown!"},
        {52, "We haven't performed for some time."},
        {35, "We must go back."}, // no such agreement
        {0, ""},
        {41, ""},
    };
    for (const Case &c : cases) {
        std::string out = "> ";
        agreement_condition_text(out, c.code, 1, 44);
        EXPECT_EQ(out, std::string("> ") + c.line) << c.code;
    }
}

TEST_F(Agreements, AbandonLineNamesTheSiteWhileItExists) {
    auto a = std::make_unique<agreementst>(with_detail(0, 5, 8, 3));
    a->id = 1;
    world.agreements.push_back(std::move(a));
    std::string out;
    agreement_condition_text(out, 35, 1, 44);
    EXPECT_EQ(out, "We must go back."); // site 8 does not exist

    add_site(8, 0, 0, 1, 1); // an unnamed site writes no name
    out.clear();
    agreement_condition_text(out, 35, 1, 44);
    EXPECT_EQ(out, "We must not abandon !");

    out.clear();
    agreement_condition_text(out, 35, 1, 45); // no such detail
    EXPECT_EQ(out, "We must go back.");

    world.agreements[0]->details[0]->body[agreement_body_kind] = 2; // not a holding
    out.clear();
    agreement_condition_text(out, 35, 1, 44);
    EXPECT_EQ(out, "We must go back.");
}
