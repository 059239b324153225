#include "world/nemesis.h"

#include <gtest/gtest.h>

#include "adventure/relationship_summary.h"
#include "support/save_bytes.h"
#include "world/figure_unit.h"
#include "world/general_ref_types.h"
#include "world/nemesis_fixture.h"
#include "world/next_ids.h"

using namespace save_bytes;

using NemesisRecords = NemesisWorld;

TEST_F(NemesisRecords, LoadingConstructionTakesNoIdAndNewRecordsAreFiled) {
    next_id_table[static_cast<size_t>(id_kind::nemesis)] = 5;
    nemesisst loaded(true);
    EXPECT_EQ(loaded.id, -1);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::nemesis)], 5);
    EXPECT_TRUE(world.nemesis.all.empty());
    EXPECT_EQ(loaded.flags.byte_count(), nemesis_flag_byte_count);

    nemesisst *made = nemesis_new();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->id, 5);
    EXPECT_EQ(next_id_table[static_cast<size_t>(id_kind::nemesis)], 6);
    EXPECT_EQ(world.nemesis.all.find(5), made);
    EXPECT_EQ(made->unit_id, -1);
    EXPECT_EQ(made->chunk_id, -1);
    EXPECT_EQ(made->leader_nemesis_id, -1);
    EXPECT_EQ(made->aux_value, -1);
    EXPECT_EQ(made->second_linked_nemesis_id, -1);
    EXPECT_EQ(made->aux_id, -1);

    nemesisst *allocated = nemesis_load_allocate(2);
    ASSERT_NE(allocated, nullptr);
    EXPECT_EQ(world.nemesis.all.front().get(), allocated); // sorted by id
    EXPECT_EQ(world.nemesis.all.save, std::vector<nemesisst *>{allocated});
    EXPECT_EQ(nemesis_load_allocate(2), nullptr); // id taken
}

TEST_F(NemesisRecords, DestroyRemovesEveryLinkToTheRecord) {
    nemesisst *gone = nemesis_new();
    nemesisst *leader = nemesis_new();
    nemesisst *follower = nemesis_new();
    int32_t gone_id = gone->id;
    leader->companion_ids = {gone_id, follower->id, gone_id};
    follower->leader_nemesis_id = gone_id;
    follower->second_linked_nemesis_id = gone_id;
    gone->companion_ids = {gone_id};

    gone->destroy();
    EXPECT_EQ(world.nemesis.all.find(gone_id), nullptr);
    EXPECT_EQ(leader->companion_ids, std::vector<int32_t>{follower->id});
    EXPECT_EQ(follower->leader_nemesis_id, -1);
    EXPECT_EQ(follower->second_linked_nemesis_id, -1);

    nemesis_delete_by_id(leader->id);
    nemesis_delete_by_id(12345); // nothing
    EXPECT_EQ(world.nemesis.all.size(), 1u);
}

TEST_F(NemesisRecords, BulkClearingLeavesLinksAndTheList) {
    nemesisst *gone = nemesis_new();
    nemesisst *leader = nemesis_new();
    leader->companion_ids = {gone->id};
    world.nemesis.clearing = true;
    gone->destroy();
    world.nemesis.clearing = false;
    EXPECT_EQ(world.nemesis.all.size(), 2u);
    EXPECT_EQ(leader->companion_ids, std::vector<int32_t>{gone->id});
    EXPECT_EQ(gone->flags.byte_count(), 0);
}

// The unit list alone owns a record's unit: deleting the record deletes the
// unit through the list, deleting the unit clears the record's pointer, and
// clearing the world in either order deletes each once.
TEST_F(NemesisRecords, TheUnitListOwnsTheRecordsUnit) {
    nemesisst *record = add_record();
    record->create_unit_from_figure(false);
    ASSERT_NE(record->unit, nullptr);
    int32_t unit_id = record->unit_id;
    EXPECT_EQ(world.units.find(unit_id), record->unit);
    world.active_units.push_back(record->unit);

    unit_delete(record->unit);
    EXPECT_EQ(record->unit, nullptr);
    EXPECT_EQ(world.units.find(unit_id), nullptr);
    EXPECT_TRUE(world.active_units.empty());

    nemesisst *second = add_record();
    second->create_unit_from_figure(false);
    int32_t second_unit = second->unit_id;
    int32_t second_id = second->id;
    second->destroy();
    EXPECT_EQ(world.units.find(second_unit), nullptr);
    EXPECT_EQ(world.nemesis.all.find(second_id), nullptr);

    nemesisst *third = add_record();
    third->create_unit_from_figure(false);
    world.units.clear(); // units before records
    world.clear();
    EXPECT_TRUE(world.units.empty());
    EXPECT_TRUE(world.nemesis.all.empty());
}

TEST_F(NemesisRecords, FindNemesisOfFigure) {
    EXPECT_EQ(find_nemesis_of_figure(world.nemesis.all, 0), nullptr); // no figures
    nemesisst *record = add_record();
    historical_figurest *loner = add_figure();
    EXPECT_EQ(find_nemesis_of_figure(world.nemesis.all, record->figure->id), record);
    EXPECT_EQ(find_nemesis_of_figure(world.nemesis.all, -1), nullptr);
    EXPECT_EQ(find_nemesis_of_figure(world.nemesis.all, loner->id), nullptr);
    EXPECT_EQ(find_nemesis_of_figure(world.nemesis.all, 999), nullptr);
    loner->nemesis_id = 77; // names no record
    EXPECT_EQ(find_nemesis_of_figure(world.nemesis.all, loner->id), nullptr);
}

TEST_F(NemesisRecords, BodyBytesWithoutUnitOrFigure) {
    nemesisst record(true);
    record.unit_id = 9;
    record.leader_nemesis_id = 4;
    record.companion_ids = {6, 7};
    record.aux_value = 3;
    flagarray_set(record.flags, 9);
    record.chunk_id = 11;
    record.chunk_slot = 12;
    record.second_linked_nemesis_id = 13;
    record.aux_id = 14;
    std::string expected = le32(9) + std::string(1, '\0') + le32(4) + std::string(1, '\0') + words({2, 6, 7}) +
                           le16(3) + le32(4) + std::string("\0\x02\0\0", 4) + le32(11) + le16(12) + words({13, 14});
    EXPECT_EQ(content_of([&](compressed_filest &f) { EXPECT_TRUE(record.write_save(f)); }), expected);

    nemesisst back(true);
    read_content(expected, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.unit_id, 9);
    EXPECT_EQ(back.unit, nullptr);
    EXPECT_EQ(back.figure, nullptr);
    EXPECT_EQ(back.leader_nemesis_id, 4);
    EXPECT_EQ(back.companion_ids, (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(back.aux_value, 3);
    EXPECT_TRUE(flagarray_is_set(back.flags, 9));
    EXPECT_EQ(back.chunk_id, 11);
    EXPECT_EQ(back.chunk_slot, 12);
    EXPECT_EQ(back.second_linked_nemesis_id, 13);
    EXPECT_EQ(back.aux_id, 14);
}

TEST_F(NemesisRecords, BodyRoundTripFindsUnitAndFigureAgain) {
    nemesisst *record = add_record();
    record->create_unit_from_figure(false);
    std::string bytes = content_of([&](compressed_filest &f) { EXPECT_TRUE(record->write_save(f)); });
    EXPECT_EQ(bytes.substr(4, 1), std::string(1, '\x01'));
    EXPECT_EQ(get32(bytes, 5), record->unit->id);

    nemesisst back(true);
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(back.read_save(f)); });
    EXPECT_EQ(back.unit, record->unit);
    EXPECT_EQ(back.figure, record->figure);
    EXPECT_EQ(back.chunk_id, record->chunk_id);

    // Ids that name nothing any more load as null, without a message.
    world.units.clear();
    record->unit = nullptr;
    nemesisst lost(true);
    read_content(bytes, [&](compressed_filest &f) { EXPECT_TRUE(lost.read_save(f)); });
    EXPECT_EQ(lost.unit, nullptr);
    EXPECT_EQ(lost.figure, record->figure);

    // A cut body fails without a crash.
    DamageCounter damage;
    nemesisst cut(true);
    read_content(bytes.substr(0, 12), [&](compressed_filest &f) { EXPECT_FALSE(cut.read_save(f)); });
}

TEST_F(NemesisRecords, CanAppear) {
    struct Case {
        const char *what;
        int32_t mode;
        int32_t died;
        bool ghost;
        int32_t lifespan_end_year;
        bool on_map;
        bool expected;
    };
    const Case cases[] = {
        {"living", 0, -1, false, -1, false, true},
        {"dead", 1, 50, false, -1, false, false},
        {"dead ghost", 1, 50, true, -1, false, true},
        {"old age due, colony", 0, -1, false, 102, false, false},
        {"old age later, colony", 0, -1, false, 103, false, true},
        {"old age due, adventure", 1, -1, false, 90, false, true},
        {"old age due, ghost, colony", 0, 50, true, 101, false, true},
        {"unit on the map", 1, -1, false, -1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        nemesisst *record = add_record();
        game_mode = c.mode;
        record->figure->death_year = c.died;
        if (c.ghost)
            flagarray_set(record->figure->flags, histfig_flag_ghost);
        record->figure->old_age_year = c.lifespan_end_year;
        if (c.on_map) {
            record->create_unit_from_figure(false);
            record->unit->flags1 |= unit_flag1_on_map;
        }
        EXPECT_EQ(record->can_appear(), c.expected);
    }
    nemesisst lone(true);
    EXPECT_FALSE(lone.can_appear());
}

TEST_F(NemesisRecords, LogDescription) {
    nemesisst *record = add_record();
    entityst *civ = add_entity();
    civ->name.has_name = true;
    civ->name.first_name = "oakhold";
    record->figure->profession = 0;
    record->figure->sex = 0;
    std::string profession;
    profession_title_text(profession, 0, 0, 0, 1, -2);
    ASSERT_FALSE(profession.empty());

    std::string out = "old";
    record->get_log_description(out, -1);
    EXPECT_EQ(out, profession);

    entity_positionst position;
    position.name = "ruler";
    position.name_female = "queen";
    figure_services_standin_hooks.position_or_spouse = [&](const historical_figurest &, int32_t,
                                                           entityst *&at) -> entity_positionst * {
        at = civ;
        return &position;
    };
    record->get_log_description(out, civ->id);
    EXPECT_EQ(out, "queen/" + profession);

    position.title_suffix_level = 1;
    std::string suffix;
    entity_position_title_suffix(suffix, *civ);
    record->figure->profession = 102; // STANDARD
    record->get_log_description(out, civ->id);
    EXPECT_EQ(out, "queen" + suffix);
    EXPECT_EQ(suffix.rfind(" of ", 0), 0u);
}

TEST_F(NemesisRecords, AddOpinionOf) {
    nemesisst *voter = add_record();
    nemesisst *candidate = add_record();
    figure_services_standin_hooks.assess = [&](const historical_figurest &self, relationship_summaryst &summary,
                                               const historical_figurest &other) {
        EXPECT_EQ(&self, voter->figure);
        EXPECT_EQ(&other, candidate->figure);
        summary.overall = -29;
    };
    EXPECT_EQ(voter->add_opinion_of(*candidate, 100), 98); // toward zero
    nemesisst lone(true);
    EXPECT_EQ(voter->add_opinion_of(lone, 100), 100);
    EXPECT_EQ(lone.add_opinion_of(*candidate, 7), 7);
}
