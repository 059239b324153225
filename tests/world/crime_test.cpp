#include "world/crime.h"

#include <gtest/gtest.h>

#include "colony/colony_state.h"
#include "history/entity.h"
#include "support/save_bytes.h"
#include "world/next_ids.h"
#include "world/world.h"

using namespace save_bytes;

namespace {

class Crimes : public ::testing::Test {
protected:
    void SetUp() override {
        world.clear();
        next_id_table_reset();
        colony_state = colony_statest{};
    }
    void TearDown() override {
        world.clear();
        colony_state = colony_statest{};
    }
    // A site government whose response to one ethic action is given.
    void govern(int32_t action, int16_t response) {
        auto e = std::make_unique<entityst>(false);
        e->ethics[static_cast<size_t>(action)] = response;
        colony_state.site_government_id = e->id;
        world.entities.push_back(std::move(e));
    }
};

} // namespace

TEST_F(Crimes, NewCrimeTakesNextIdAndIsFiledInOrder) {
    next_id_table[static_cast<size_t>(id_kind::crime)] = 7;
    crimest *a = crime_new();
    crimest *b = crime_new();
    EXPECT_EQ(a->id, 7);
    EXPECT_EQ(b->id, 8);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::crime)], 9);
    ASSERT_EQ(world.crimes.size(), 2u);
    EXPECT_EQ(a->sentence, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(a->reported_year, -1);
    crime_delete(a);
    ASSERT_EQ(world.crimes.size(), 1u);
    EXPECT_EQ(world.crimes[0].get(), b);

    crimest loaded(true);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::crime)], 9);
}

TEST_F(Crimes, SentenceFollowsTheGovernmentsEthics) {
    struct Case {
        int32_t action;
        int16_t response;
        int32_t crime_type;
        std::array<int32_t, 3> sentence;
    } cases[] = {
        {ethic_kill_entity_member, ethic_punish_capital, 4, {50, 8, 0}},
        {ethic_kill_entity_member, ethic_punish_serious, 4, {0, 1, 1}},
        {ethic_vandalism, ethic_punish_capital, 6, {50, 8, 0}},
        {ethic_vandalism, ethic_punish_serious, 7, {0, 1, 1}},
        {ethic_assault, ethic_punish_serious, 8, {0, 1, 1}},
        {ethic_assault, ethic_punish_capital, 0, {50, 8, 0}},
        // The murder looks at killing, not at assault.
        {ethic_assault, ethic_punish_capital, 4, {0, 0, 0}},
        {ethic_kill_entity_member, 3, 4, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        SetUp();
        govern(c.action, c.response);
        crimest crime(false);
        crime.init_sentence(c.crime_type);
        EXPECT_EQ(crime.sentence, c.sentence) << "action " << c.action << " type " << c.crime_type;
    }
}

TEST_F(Crimes, WithoutAGovernmentTheSentenceIsTheFlagOnly) {
    crimest crime(false);
    crime.init_sentence(4);
    EXPECT_EQ(crime.sentence, (std::array<int32_t, 3>{0, 0, 1}));

    // A government id that names no entity.
    govern(ethic_kill_entity_member, ethic_punish_capital);
    colony_state.site_government_id = 999;
    crimest other(false);
    other.init_sentence(4);
    EXPECT_EQ(other.sentence, (std::array<int32_t, 3>{0, 0, 1}));
}

TEST_F(Crimes, SaveLayoutAndRoundTrip) {
    crimest crime(true);
    crime.id = 3;
    crime.type = 4;
    crime.sentence = {50, 8, 0};
    crime.criminal_id = 10;
    crime.convicted_id = -1;
    crime.victim_id = 11;
    crime.flags = crime_flag_recent;
    crime.incident_id = 12;
    crime.crime_year = 105;
    crime.crime_tick = 2000;
    crime.reported_year = 105;
    crime.reported_tick = 3000;
    crime.site_id = 5;
    crime.entity_id = 6;
    auto report = std::make_unique<crime_reportst>();
    report->kind = 1;
    report->seen_year = 105;
    report->seen_tick = 2001;
    report->witness_id = 20;
    report->reported_year = 105;
    report->reported_tick = 2500;
    crime.reports.push_back(std::move(report));

    std::string expected = words({3, 4, 50, 8, 0, 10, -1, 11, 4, 12, 105, 2000, 105, 3000, 5, 6, 1}) +
                           words({-1, -1, 1, 105, 2001, 20, -1, 105, 2500});
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(crime.write_save(f)); }), expected);

    crimest back(true);
    read_content(expected, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(content_of([&](compressed_filest &f) { back.write_save(f); }), expected);
    EXPECT_EQ(crime_type_name(4), std::string("Murder"));
    EXPECT_EQ(crime_type_sentence_text(10), std::string("Blood-drinking."));
    EXPECT_EQ(crime_type_name(11), nullptr);
}

TEST_F(Crimes, ImpossibleReportCountIsDamageNotAllocation) {
    DamageCounter damage;
    std::string bytes = words({3, 4, 0, 0, 0, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1}) + le32(50000000);
    crimest back(true);
    read_content(bytes, [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f)); });
    EXPECT_EQ(DamageCounter::reports(), 1);
    EXPECT_TRUE(back.reports.empty());
}
