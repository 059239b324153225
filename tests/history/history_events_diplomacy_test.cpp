#include "history/history_events_diplomacy.h"

#include <gtest/gtest.h>

#include "history/historical_figure.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"

using namespace save_bytes;

namespace {

// Writes the event, checks the bytes after the base and reads it into a fresh one.
template <class T> void diplomacy_round_trip(T &ev, const std::string &own_fields, T &back) {
    ev.year = 101;
    ev.seconds = 2000;
    flagarray_allocate(ev.flags, 2);
    flagarray_set(ev.flags, 9);
    ev.id = 55;
    const std::string bytes = content_of([&](compressed_filest &f) { ASSERT_TRUE(ev.write_save(f)); });
    const std::string base = words({101, 2000, 2}) + std::string("\x00\x02", 2) + le32(55);
    EXPECT_EQ(bytes, base + own_fields);
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f, current_save_version)); });
    EXPECT_EQ(back.year, 101);
    EXPECT_EQ(back.seconds, 2000);
    EXPECT_TRUE(flagarray_is_set(back.flags, 9));
    EXPECT_EQ(back.id, 55);
}

} // namespace

TEST(DiplomacyEvents, SaveFormsRoundTrip) {
    {
        history_event_first_contactst ev, back;
        ev.contactor_enid = 1, ev.contacted_enid = 2, ev.site_id = 3;
        diplomacy_round_trip(ev, words({1, 2, 3}), back);
        EXPECT_EQ(back.contacted_enid, 2);
        EXPECT_EQ(back.site_id, 3);
    }
    {
        history_event_first_contact_failedst ev, back;
        ev.contactor_enid = 4, ev.rejector_enid = 5, ev.site_id = 6;
        diplomacy_round_trip(ev, words({4, 5, 6}), back);
        EXPECT_EQ(back.rejector_enid, 5);
    }
    {
        history_event_topicagreement_concludedst ev, back;
        ev.source_enid = 1, ev.destination_enid = 2, ev.site_id = 3, ev.topic = 7, ev.result = -2;
        diplomacy_round_trip(ev, words({1, 2, 3}) + le16(7) + le32(-2), back);
        EXPECT_EQ(back.topic, 7);
        EXPECT_EQ(back.result, -2);
    }
    {
        history_event_topicagreement_rejectedst ev, back;
        ev.topic = 3, ev.proposer_enid = 10, ev.rejector_enid = 11, ev.site_id = 12;
        diplomacy_round_trip(ev, le16(3) + words({10, 11, 12}), back);
        EXPECT_EQ(back.rejector_enid, 11);
    }
    {
        history_event_topicagreement_madest ev, back;
        ev.topic = 4, ev.proposer_enid = 13, ev.acceptor_enid = 14, ev.site_id = 15;
        diplomacy_round_trip(ev, le16(4) + words({13, 14, 15}), back);
        EXPECT_EQ(back.acceptor_enid, 14);
    }
    {
        history_event_diplomat_lostst ev, back;
        ev.entity_enid = 20, ev.involved_enid = 21, ev.site_id = 22;
        diplomacy_round_trip(ev, words({20, 21, 22}), back);
        EXPECT_EQ(back.involved_enid, 21);
    }
    {
        history_event_agreements_voidedst ev, back;
        ev.voider_enid = 30, ev.voided_enid = 31;
        diplomacy_round_trip(ev, words({30, 31}), back);
        EXPECT_EQ(back.voided_enid, 31);
    }
    {
        history_event_masterpiece_created_itemst ev, back;
        ev.maker_hfid = 1, ev.maker_enid = 2, ev.site_id = 3, ev.item_type = 12, ev.item_subtype = -1;
        ev.mat_type = 0, ev.mat_index = 40, ev.item_id = 900;
        diplomacy_round_trip(ev, words({1, 2, 3, 10}) + le16(12) + le16(-1) + le16(0) + le16(40) + le32(900), back);
        EXPECT_EQ(back.skill_value, 10);
        EXPECT_EQ(back.mat_index, 40);
        EXPECT_EQ(back.item_id, 900);
    }
    {
        // One byte for the skill; the dyed item's material index keeps 32 bits.
        history_event_masterpiece_created_dye_itemst ev, back;
        ev.maker_hfid = 1, ev.maker_enid = 2, ev.site_id = 3, ev.skill_value = 200, ev.item_type = 12;
        ev.item_subtype = -1, ev.mat_type = 0, ev.mat_index = 70000, ev.item_id = 900;
        ev.dye_mat_type = 420, ev.dye_mat_index = 5;
        diplomacy_round_trip(ev,
                             words({1, 2, 3}) + std::string("\xc8", 1) + le16(12) + le16(-1) + le16(0) +
                                 words({70000, 900, 420, 5}),
                             back);
        EXPECT_EQ(back.skill_value, 200);
        EXPECT_EQ(back.item_subtype, -1);
        EXPECT_EQ(back.mat_index, 70000);
        EXPECT_EQ(back.item_id, 900);
        EXPECT_EQ(back.dye_mat_type, 420);
        EXPECT_EQ(back.dye_mat_index, 5);
    }
    {
        history_event_hist_figure_abductedst ev, back;
        ev.target_hfid = 1, ev.snatcher_hfid = 2, ev.site_id = 3, ev.subregion_id = 4, ev.feature_layer_id = 5;
        diplomacy_round_trip(ev, words({1, 2, 3, 4, 5}), back);
        EXPECT_EQ(back.feature_layer_id, 5);
    }
    {
        history_event_item_stolenst ev, back;
        ev.item_type = 12, ev.item_subtype = 2, ev.mat_type = 0, ev.mat_index = 70000, ev.item_id = 8;
        ev.entity_id = 9, ev.thief_hfid = 10, ev.site_id = 11, ev.structure_id = 12, ev.region_id = 13;
        ev.layer_id = 14, ev.site_value_a = 15, ev.site_value_b = 16, ev.dest_site_id = 17;
        diplomacy_round_trip(ev,
                             le16(12) + le16(2) + le16(0) + words({70000, 8, 9, 10, 11, 12, 13, 14}) + le16(15) +
                                 le16(16) + le32(17),
                             back);
        EXPECT_EQ(back.mat_index, 70000);
        EXPECT_EQ(back.site_value_b, 16);
        EXPECT_EQ(back.dest_site_id, 17);
    }
}

TEST(DiplomacyEvents, ConcludedAgreementScoresBothWaysByResult) {
    history_event_topicagreement_concludedst ev;
    ev.source_enid = 1;
    ev.destination_enid = 2;
    const struct {
        int32_t result, first;
    } cases[] = {{2, 5}, {1, 3}, {0, 1}, {-1, -1}, {-2, -3}, {-3, -5}, {3, 0}, {-4, 0}};
    for (const auto &c : cases) {
        ev.result = c.result;
        for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 1}}) {
            EXPECT_EQ(ev.relation_score_first(a, b), c.first) << c.result;
            EXPECT_EQ(ev.relation_score_second(a, b), -c.first) << c.result;
            EXPECT_EQ(ev.relation_score_third(a, b), c.first) << c.result;
        }
    }
    ev.result = 2;
    EXPECT_EQ(ev.relation_score_second(2, 1), -5);
    EXPECT_EQ(ev.relation_score_first(1, 3), 0);
}

TEST(DiplomacyEvents, OneWayScoresOnlyForTheirOrder) {
    history_event_topicagreement_rejectedst rejected;
    rejected.proposer_enid = 1;
    rejected.rejector_enid = 2;
    EXPECT_EQ(rejected.relation_score_first(1, 2), -3);
    EXPECT_EQ(rejected.relation_score_second(1, 2), 3);
    EXPECT_EQ(rejected.relation_score_third(1, 2), -1);
    EXPECT_EQ(rejected.relation_score_first(2, 1), 0);
    EXPECT_EQ(rejected.relation_score_second(2, 1), 0);

    history_event_agreements_voidedst voided;
    voided.voider_enid = 1;
    voided.voided_enid = 2;
    EXPECT_EQ(voided.relation_score_first(2, 1), -10);
    EXPECT_EQ(voided.relation_score_second(2, 1), 10);
    EXPECT_EQ(voided.relation_score_third(2, 1), -10);
    EXPECT_EQ(voided.relation_score_first(1, 2), 0);

    history_event_diplomat_lostst lost;
    lost.entity_enid = 5;
    lost.involved_enid = 6;
    EXPECT_EQ(lost.relation_score_first(5, 6), -20);
    EXPECT_EQ(lost.relation_score_second(5, 6), 20);
    EXPECT_EQ(lost.relation_score_third(5, 6), -5);
    EXPECT_EQ(lost.relation_score_first(6, 5), 0);

    history_event_topicagreement_madest made;
    made.proposer_enid = 1;
    made.acceptor_enid = 2;
    EXPECT_EQ(made.relation_score_second(2, 1), -1);
    EXPECT_EQ(made.relation_score_third(1, 2), 1);

    history_event_first_contactst contact;
    contact.contactor_enid = 1;
    contact.contacted_enid = 2;
    EXPECT_EQ(contact.relation_score_first(1, 2), 0);
}

TEST(DiplomacyEvents, IsContactNeedsAllThreeInOrder) {
    history_event_first_contactst contact;
    contact.contactor_enid = 1, contact.contacted_enid = 2, contact.site_id = 3;
    EXPECT_TRUE(contact.is_contact(1, 2, 3));
    EXPECT_FALSE(contact.is_contact(2, 1, 3));
    EXPECT_FALSE(contact.is_contact(1, 2, 4));
    history_event_first_contact_failedst failed;
    failed.contactor_enid = 1, failed.rejector_enid = 2, failed.site_id = 3;
    EXPECT_TRUE(failed.is_contact(1, 2, 3));
    EXPECT_FALSE(failed.is_contact(1, 2, -1));
    history_event_diplomat_lostst lost;
    EXPECT_FALSE(lost.is_contact(-1, -1, -1));
}

TEST(DiplomacyEvents, TheftWithoutSiteNamesOnlyTheDestination) {
    history_event_item_stolenst ev;
    ev.thief_hfid = 4;
    ev.item_id = 70;
    ev.structure_id = 2; // no site: no structure either
    ev.dest_site_id = 9;
    ev.region_id = 5;
    ev.layer_id = 6;
    std::vector<int32_t> hfs, sites, s_sites, s_buildings, artifacts, regions, layers;
    ev.collect_related_hfs(hfs);
    ev.collect_related_sites(sites);
    ev.collect_related_structures(s_sites, s_buildings);
    ev.collect_related_artifacts(artifacts);
    ev.collect_related_regions(regions);
    ev.collect_related_layers(layers);
    EXPECT_EQ(hfs, std::vector<int32_t>{4});
    EXPECT_EQ(sites, std::vector<int32_t>{9});
    EXPECT_TRUE(s_sites.empty() && s_buildings.empty());
    EXPECT_EQ(artifacts, std::vector<int32_t>{70});
    EXPECT_EQ(regions, std::vector<int32_t>{5});
    EXPECT_EQ(layers, std::vector<int32_t>{6});
    EXPECT_TRUE(ev.involves_site(9));
    EXPECT_FALSE(ev.involves_site(-1));
    EXPECT_FALSE(ev.involves_structure(-1, 2));
    EXPECT_TRUE(ev.involves_artifact(70));
    EXPECT_TRUE(ev.involves_region(5));
    EXPECT_TRUE(ev.involves_layer(6));
    historical_figurest thief(true);
    thief.id = 4;
    EXPECT_TRUE(ev.involves_figure(thief));

    ev.site_id = 8;
    sites.clear();
    ev.collect_related_sites(sites);
    ev.collect_related_structures(s_sites, s_buildings);
    EXPECT_EQ(sites, (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(s_sites, std::vector<int32_t>{8});
    EXPECT_EQ(s_buildings, std::vector<int32_t>{2});
    EXPECT_TRUE(ev.involves_structure(8, 2));
}

TEST(DiplomacyEvents, CutOrDamagedStreamsFailWithoutCrashing) {
    history_event_item_stolenst ev;
    const std::string bytes = content_of([&](compressed_filest &f) { ASSERT_TRUE(ev.write_save(f)); });
    DamageCounter damage;
    for (size_t cut : {size_t{3}, size_t{10}, bytes.size() - 1}) {
        history_event_item_stolenst back;
        read_content(bytes.substr(0, cut),
                     [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f, current_save_version)); });
    }
    // A flag array claiming more bytes than the file holds.
    history_event_first_contactst back;
    read_content(words({1, 2, 100000000, 0}),
                 [&](compressed_filest &f) { EXPECT_FALSE(back.read_save(f, current_save_version)); });
    EXPECT_GE(DamageCounter::reports(), 1);
}

using DiplomacyEventMakers = FreshWorld;

TEST_F(DiplomacyEventMakers, MakersFileNewEventsInTheHistory) {
    next_id_table[static_cast<size_t>(id_kind::history_event)] = 40;
    auto *abducted = history_event_hist_figure_abducted_new();
    auto *failed = history_event_first_contact_failed_new();
    auto *lost = history_event_diplomat_lost_new();
    auto *stolen = history_event_item_stolen_new();
    auto *masterpiece = history_event_masterpiece_created_item_new();
    ASSERT_TRUE(abducted && failed && lost && stolen && masterpiece);
    EXPECT_EQ(abducted->id, 40);
    EXPECT_EQ(masterpiece->id, 44);
    EXPECT_EQ(world.history_events.size(), 5u);
    EXPECT_EQ(world.history_events.find(42), lost);
    EXPECT_EQ(stolen->get_type(), 54);
    EXPECT_EQ(stolen->dest_site_id, -1);
    EXPECT_EQ(masterpiece->skill_value, 10);
    EXPECT_EQ(masterpiece->maker_hfid, -1);
    EXPECT_EQ(failed->get_type(), 7);
    world.history_events.erase_id(43);
    EXPECT_EQ(world.history_events.find(43), nullptr);
    EXPECT_EQ(world.history_events.size(), 4u);

    auto *dye = history_event_masterpiece_created_dye_itemst_new();
    ASSERT_NE(dye, nullptr);
    EXPECT_EQ(dye->id, 45);
    EXPECT_EQ(world.history_events.find(45), dye);
    EXPECT_EQ(dye->get_type(), 40);
    EXPECT_EQ(dye->skill_value, 10);
    for (int32_t v : {dye->maker_hfid, dye->maker_enid, dye->site_id, int32_t{dye->item_type},
                      int32_t{dye->item_subtype}, int32_t{dye->mat_type}, dye->mat_index, dye->item_id,
                      dye->dye_mat_type, dye->dye_mat_index})
        EXPECT_EQ(v, -1);
}
