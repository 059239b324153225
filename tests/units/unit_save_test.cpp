#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "jobs/job.h"
#include "raws/creatures/body.h"
#include "raws/creatures/appearance_modifiers.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/save_bytes.h"
#include "units/unit.h"
#include "units/unit_save.h"
#include "world/figure_unit.h"

namespace {

using save_bytes::le16;
using save_bytes::le32;
using save_bytes::words;

std::string unit_content(const unitst &u, bool full) {
    return save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(u.write_save(f, full)); });
}

// Reads the content at the version; the result of read_save.
bool read_unit(const std::string &content, unitst &u, int32_t version, bool full) {
    bool ok = false;
    save_bytes::read_content(content, [&](compressed_filest &f) { ok = u.read_save(f, version, full); });
    return ok;
}

size_t find_word(const std::string &s, int32_t marker) {
    const size_t at = s.find(le32(marker));
    EXPECT_NE(at, std::string::npos) << std::hex << marker;
    return at;
}

constexpr int32_t marker_flags4 = 0x5A5A0100;
constexpr int32_t marker_target_flags = 0x5A5A1234;
constexpr int32_t marker_climbed = 0x5A5A2345;
constexpr int32_t marker_erratic = 0x5A5A3456;
constexpr int32_t marker_aux124 = 0x5A5A4567;

// A unit whose version-gated words carry markers, with no minds, wounds or
// actions, and with no visitor record: its last seven bytes are the empty
// visitor byte, aux166 and an empty adjective.
void fill_marked(unitst &u) {
    u.flags4 = marker_flags4;
    u.combat_target_flags = marker_target_flags;
    u.climbed_item_id = marker_climbed;
    u.erratic_chance = marker_erratic;
    u.aux124.push_back(std::make_unique<unit_aux124st>(unit_aux124st{marker_aux124, 2, 3}));
    u.opponent_id = 77;
    u.opponent_last_pos = {1, 2, 3};
    u.opponent_memory_timer = 300;
    u.aux166 = 9;
}

// The content an older save holds for the marked unit, ending in `tail`.
std::string old_content(const unitst &u, int32_t version, const std::string &tail) {
    std::string s = unit_content(u, true);
    s.erase(s.size() - 7);
    if (version < unit_save_combat_target_flags_version)
        s.erase(find_word(s, marker_target_flags), 4);
    if (version < unit_save_climbed_item_version)
        s.erase(find_word(s, marker_climbed), 4);
    if (version < unit_save_erratic_chance_version)
        s.erase(find_word(s, marker_erratic), 4);
    std::string dropped;
    if (version <= unit_save_old_lists_last)
        dropped += words({1}) + le16(5) + words({6, 7, 8}) + words({0});
    if (version >= unit_save_old_word_first && version <= unit_save_old_word_last)
        dropped += words({99});
    if (version <= unit_save_old_pair_last)
        dropped += words({98}) + le16(97);
    s.insert(find_word(s, marker_aux124) - 4, dropped);
    if (version < unit_save_flags4_version)
        s.erase(find_word(s, marker_flags4), 4);
    // From 1492 the visitor record's present byte is there, 0 unless the tail brings one.
    if (tail.empty() && version >= unit_save_visitor_info_version)
        return s + std::string(1, '\0');
    return s + tail;
}

class UnitSave : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        creature_raws_clear(world.raws.creatures);
    }
    void TearDown() override {
        creature_raws_clear(world.raws.creatures);
        FreshWorld::TearDown();
    }
    // A unit with something in nearly every saved field.
    void fill(unitst &u) {
        u.name.has_name = true;
        u.name.first_name = "Ola";
        u.custom_profession = "Brewer of Note";
        u.profession = 42;
        u.race = 7;
        u.caste = 1;
        u.pos_x = 10;
        u.pos_y = 11;
        u.pos_z = 12;
        u.set_station(1, 2, 3, 4, 5);
        u.path.x = {1, 2};
        u.path.y = {3, 4};
        u.path.z = {5, 6};
        u.flags1 = 0x12345601;
        u.flags2 = 0x40;
        u.flags3 = 0x1000;
        u.flags4 = 0x3;
        u.limb_counts = {1, 2, 3, 4, 5, 6};
        u.sex = 1;
        u.waypoints_z = {9};
        u.specific_refs.push_back({specific_ref_meeting, nullptr});
        u.population.site_id = 44;
        u.meeting_state = 2;
        u.list_block.lists_b[2] = {5, 6};
        u.aux19 = {1, 2};
        u.ghost_info = std::make_unique<unit_ghost_infost>();
        u.ghost_info->target_id = 31;
        u.genes.appearance = std::make_unique<uint8_t[]>(3);
        u.genes.appearance[1] = 200;
        u.genes.appearance_length = 3;
        u.father_genes = std::make_unique<unit_genesst>();
        u.father_genes->colors = std::make_unique<int16_t[]>(2);
        u.father_genes->colors[1] = -7;
        u.father_genes->color_count = 2;
        u.relation_ids[3] = 55;
        u.last_hit_item2_kind = {1, 2, 3};
        u.inventory.push_back(std::make_unique<inventory_entryst>());
        u.inventory.back()->item = item_alloc<item_rockst>();
        u.inventory.back()->mode = 8;
        u.money = 500;
        u.labors[80] = 1;
        u.body_part_status = {1, 2};
        u.aux67 = {4};
        u.body_measures = {1, 2, 3, 4, 5, 6, 7, 8};
        u.syndrome_name = "thing";
        u.display_override[1].glyph = 200;
        u.attribute_changes = std::make_unique<attribute_changest>();
        u.attribute_changes->mental_add[12] = -4;
        u.stamp_table.mark(5);
        u.stamp_table.extra_b = {8};
        u.trail_pos2 = {7, 8, 9};
        u.hunger = 100;
        u.fat_store = 999;
        auto syndrome = std::make_unique<unit_syndromest>();
        syndrome->syndrome = 4;
        for (int32_t k = 0; k < 2; ++k) {
            syndrome->symptoms.push_back(std::make_unique<unit_syndrome_symptomst>());
            syndrome->symptoms.back()->value = k + 10;
        }
        u.active_syndromes.push_back(std::move(syndrome));
        unit_woundst *wound = u.add_wound();
        wound->ensure_part(3, 1, 0).pain = 40;
        wound->ensure_effects().facet_changes = std::make_unique<std::array<int16_t, personality_facet_count>>();
        (*wound->effects->facet_changes)[49] = 3;
        u.contaminants.push_back(std::make_unique<unit_contaminantst>());
        u.contaminants.back()->mat_type = 0;
        u.contaminants.back()->body_part = 1;
        u.contaminants.back()->unit_flags = 1;
        u.set_counter(4, 8);
        u.consumption_log = std::make_unique<unit_consumption_logst>();
        u.consumption_log->groups[1].years = {3};
        u.initial_race = 7;
        u.physical_attrs[5].counters[4] = 6;
        u.appearance_modifiers = {90, 110};
        u.style_types = {1};
        u.noble_demands.push_back(std::make_unique<unit_demandst>());
        u.item_links.push_back(std::make_unique<unit_item_linkst>());
        u.item_links.back()->body_part = 1;
        u.mandate_wishes.push_back(std::make_unique<unit_mandate_wishst>(unit_mandate_wishst{0, 24, 3}));
        u.known_trap_ids = {2, 5};
        u.body_part_temperatures.push_back(std::make_unique<body_part_temperaturest>());
        u.body_part_temperatures.back()->temperature = 10100;
        unit_mindst *mind = unit_add_mind(u);
        mind->skills.push_back(std::make_unique<unit_skillst>());
        mind->skills.back()->id = 2;
        mind->skills.back()->rating = 9;
        mind->preferences.push_back(std::make_unique<unit_preferencest>());
        mind->preferences.back()->seed = 1234;
        mind->personality.facets[3] = 70;
        mind->mind_aux10 = std::make_unique<unit_mind_aux10st>();
        mind->mind_aux10->lists[2].push_back({1, 2, 3});
        unit_add_mind(u);
        u.aux143[1] = {3};
        u.aux145[2] = 4;
        u.health_record = std::make_unique<unit_healthst>();
        u.health_record->part_care = {4};
        u.item_use_counts.push_back(std::make_unique<unit_item_use_countst>());
        u.reanimation = std::make_unique<unit_reanimationst>();
        u.reanimation->name = "risen";
        u.reanimation->part_count_b = 6;
        u.aux158 = std::make_unique<unit_aux158st>();
        u.aux158->values = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        u.aux159 = std::make_unique<unit_aux159st>();
        u.aux159->first = {1, 2};
        u.aux159->second = {3, 4};
        u.aux159->closing = 5;
        u.plan = std::make_unique<unit_planst>();
        u.plan->lists[3] = {1};
        u.body_forms.push_back(std::make_unique<unit_body_formst>());
        u.body_forms.back()->has_gene_colors = true;
        u.body_forms.back()->gene_colors = {5};
        u.known_incidents.push_back(std::make_unique<unit_known_incidentst>());
        u.known_incidents.back()->incident_id = 12;
        u.aux153.push_back(std::make_unique<typed_id_recordst>());
        u.aux153.back()->type = 1;
        unit_actionst *action = u.new_action();
        action->type = 7;
        action->data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        action->record = std::make_unique<typed_id_recordst>();
        action->record->type = 2;
        u.ensure_action_type8(17);
        u.new_action()->type = 1;
        u.aux155[3][4] = 8;
        u.attacker_ids[0] = 3;
        u.attacker_ids[1] = 4;
        u.attacker_count = 2;
        u.aux165 = std::make_unique<unit_aux165st>();
        u.aux165->b = {2};
        u.visitor_info = std::make_unique<unit_visitor_infost>();
        u.visitor_info->entries.push_back(std::make_unique<unit_visitor_entryst>());
        u.visitor_info->entries.back()->late_words = {4, 5};
        u.visitor_info->late_words = {6, 7};
        u.aux166 = 3;
        u.appearance_adjective = "tall";
    }
};

} // namespace

TEST_F(UnitSave, FullRoundTripKeepsEverySavedField) {
    unitst u;
    fill(u);
    const std::string content = unit_content(u, true);
    unitst back(true);
    ASSERT_TRUE(read_unit(content, back, current_save_version, true));
    // Writing the loaded unit again gives the same bytes: every saved field came back.
    EXPECT_EQ(unit_content(back, true), content);
    EXPECT_EQ(back.name.first_name, "Ola");
    ASSERT_EQ(back.minds.size(), 2u);
    EXPECT_EQ(back.current_mind, back.minds[0].get());
    EXPECT_EQ(back.minds[0]->skill_rating(2), 9);
    ASSERT_EQ(back.active_syndromes[0]->symptoms.size(), 2u);
    EXPECT_EQ(back.active_syndromes[0]->symptoms[0]->value, 10); // written last first, read back in order
    EXPECT_EQ(back.attacker_count, 2);
    EXPECT_EQ(back.actions.size(), 3u);
    EXPECT_EQ(back.id, -1); // whoever stores the unit stores its id
}

TEST_F(UnitSave, ShortLayoutLeavesOutIncidentsActionsAndAttackers) {
    unitst u;
    fill(u);
    const std::string short_content = unit_content(u, false);
    EXPECT_LT(short_content.size(), unit_content(u, true).size());
    unitst back(true);
    ASSERT_TRUE(read_unit(short_content, back, current_save_version, false));
    EXPECT_EQ(unit_content(back, false), short_content);
    EXPECT_TRUE(back.known_incidents.empty());
    EXPECT_TRUE(back.aux153.empty());
    EXPECT_TRUE(back.actions.empty());
    EXPECT_EQ(back.next_action_id, 0);
    EXPECT_EQ(back.aux155[0][0], -1);
    EXPECT_EQ(back.aux155[3][4], 0);
    EXPECT_EQ(back.attacker_count, 0);
    EXPECT_EQ(back.attacker_ids[0], 0);
    EXPECT_EQ(back.appearance_adjective, "tall");
}

TEST_F(UnitSave, OverlongStringIsSavedEmpty) {
    unitst u(true);
    u.custom_profession = std::string(10000, 'x');
    u.syndrome_name = std::string(9999, 'y');
    unitst back(true);
    ASSERT_TRUE(read_unit(unit_content(u, true), back, current_save_version, true));
    EXPECT_EQ(back.custom_profession, "");
    EXPECT_EQ(back.syndrome_name.size(), 9999u);
}

TEST_F(UnitSave, InventoryEntryWithoutItsItemIsDropped) {
    unitst u(true);
    itemst *kept = item_alloc<item_rockst>();
    itemst *lost = item_alloc<item_rockst>();
    for (itemst *item : {lost, kept}) {
        u.inventory.push_back(std::make_unique<inventory_entryst>());
        u.inventory.back()->item = item;
        u.inventory.back()->mode = 1;
    }
    const std::string content = unit_content(u, true);
    world.items.erase_id(lost->id);
    unitst back(true);
    ASSERT_TRUE(read_unit(content, back, current_save_version, true));
    ASSERT_EQ(back.inventory.size(), 1u);
    EXPECT_EQ(back.inventory[0]->item, kept);
    EXPECT_EQ(back.inventory[0]->mode, 1);
}

TEST_F(UnitSave, PointersFindTheirTargets) {
    unitst *target = unit_new();
    auto *job = job_new().release();
    job_list_add(world.job_list, *job);
    unitst u(true);
    u.linked_unit = target;
    u.combat_target = target;
    u.job = job;
    const std::string content = unit_content(u, true);
    for (bool indexed : {false, true}) {
        std::unique_ptr<unit_load_job_index_scope> scope;
        if (indexed)
            scope = std::make_unique<unit_load_job_index_scope>();
        unitst back(true);
        ASSERT_TRUE(read_unit(content, back, current_save_version, true));
        EXPECT_EQ(back.linked_unit, target);
        EXPECT_EQ(back.combat_target, target);
        EXPECT_EQ(back.job, job);
    }
    // Gone from the lists: null.
    unit_delete(target);
    unitst back(true);
    ASSERT_TRUE(read_unit(content, back, current_save_version, true));
    EXPECT_EQ(back.linked_unit, nullptr);
}

TEST_F(UnitSave, UnknownCurrentMindReadsAsNull) {
    unitst u(true);
    unit_add_mind(u)->id = 0x5A5A0777;
    std::string content = unit_content(u, true);
    const int32_t id = u.current_mind->id;
    // The current-mind id follows the mind records: the last copy of the id in the content.
    const size_t at = content.rfind(le32(id));
    ASSERT_NE(at, std::string::npos);
    content.replace(at, 4, le32(id + 100));
    unitst back(true);
    ASSERT_TRUE(read_unit(content, back, current_save_version, true));
    EXPECT_EQ(back.minds.size(), 1u);
    EXPECT_EQ(back.current_mind, nullptr);
}

TEST_F(UnitSave, OldSavesByVersion) {
    struct Case {
        int32_t version;
        int labours_on; // of 74-77 and 79-80
        bool opponent_reset;
        bool flags4_read;
        bool climbed_read;
    } cases[] = {
        {1447, 6, true, false, false}, {1450, 2, true, false, false}, {1465, 2, false, false, false},
        {1477, 0, false, false, true}, {1513, 0, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        unitst u(true);
        fill_marked(u);
        unitst back(true);
        ASSERT_TRUE(read_unit(old_content(u, c.version, ""), back, c.version, true));
        int on = 0;
        for (int l : {74, 75, 76, 77, 79, 80})
            on += back.labors[static_cast<size_t>(l)];
        EXPECT_EQ(on, c.labours_on);
        EXPECT_EQ(back.labors[78], 0);
        EXPECT_EQ(back.opponent_id, c.opponent_reset ? -1 : 77);
        EXPECT_EQ(back.opponent_last_pos.y, c.opponent_reset ? -30000 : 2);
        EXPECT_EQ(back.opponent_memory_timer, c.opponent_reset ? 0 : 300);
        EXPECT_EQ(back.flags4, c.flags4_read ? static_cast<uint32_t>(marker_flags4) : 0u);
        EXPECT_EQ(back.climbed_item_id, c.climbed_read ? marker_climbed : -1);
        EXPECT_EQ(back.combat_target_flags, 0);
        EXPECT_EQ(back.erratic_chance, c.version >= 1497 ? marker_erratic : 0);
        EXPECT_EQ(back.aux166, 0);
        ASSERT_EQ(back.aux124.size(), 1u);
        EXPECT_EQ(back.aux124[0]->a, marker_aux124);
    }
}

TEST_F(UnitSave, VisitorRecordOfVersion1500HasShortEntries) {
    unitst u(true);
    fill_marked(u);
    const std::string tail = std::string(1, '\1') + words({1, 3, 4, 5, 6, 7, 8, 1}) + words({2, 100, 200, 9, 10});
    unitst back(true);
    ASSERT_TRUE(read_unit(old_content(u, 1500, tail), back, 1500, true));
    ASSERT_NE(back.visitor_info, nullptr);
    ASSERT_EQ(back.visitor_info->entries.size(), 1u);
    const unit_visitor_entryst &e = *back.visitor_info->entries[0];
    EXPECT_EQ(e.kind, 3);
    EXPECT_EQ(e.location_id, 5);
    EXPECT_EQ(e.flags, 1);
    EXPECT_EQ(e.late_words, (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(back.visitor_info->deadline_tick, 200);
    EXPECT_EQ(back.visitor_info->words, (std::array<int32_t, 2>{9, 10}));
    EXPECT_EQ(back.visitor_info->late_words, (std::array<int32_t, 2>{-1, -1}));
}

TEST_F(UnitSave, OldVisitorGetsItsRecord) {
    struct Case {
        int32_t version;
        uint32_t flags1;
        int8_t meeting_state;
        bool repaired;
        int32_t entry_flags;
    } cases[] = {
        {1490, 0x840, 3, true, 1},
        {1490, 0x800, 0, true, 0},
        {1490, 0x40, 3, false, 0},
    };
    for (const Case &c : cases) {
        unitst u(true);
        fill_marked(u);
        u.flags1 = c.flags1;
        u.meeting_state = c.meeting_state;
        unitst back(true);
        ASSERT_TRUE(read_unit(old_content(u, c.version, ""), back, c.version, true));
        EXPECT_EQ(back.visitor_info != nullptr, c.repaired);
        EXPECT_EQ((back.flags3 & 0x80000000u) != 0, c.repaired);
        // Up to 1533 a visitor loses flags1 bit 0x40.
        EXPECT_EQ((back.flags1 & 0x40) != 0, (c.flags1 & 0x800) == 0);
        if (!back.visitor_info)
            continue;
        ASSERT_EQ(back.visitor_info->entries.size(), 1u);
        EXPECT_EQ(back.visitor_info->entries[0]->kind, 8);
        EXPECT_EQ(back.visitor_info->entries[0]->flags, c.entry_flags);
        EXPECT_EQ(back.visitor_info->flags, 0x2);
    }
}

TEST_F(UnitSave, BodyListsFollowTheCaste) {
    ScopedWorkDir dir;
    creature_rawst &creature = test_add_creature(world.raws.creatures, "TOAD");
    caste_rawst &caste = *creature.caste[0];
    for (int i = 0; i < 3; ++i)
        caste.body_info.body_parts.push_back(std::make_unique<body_part_rawst>());
    caste.body_info.layer_parts = {0, 1, 2, 2};
    caste.body_appearance_modifiers.push_back(std::make_unique<body_appearance_modifierst>());
    unitst u(true);
    u.race = 0;
    u.caste = 0;
    u.body_part_status = {1, 1, 1, 1, 1};
    u.layer_status = {1};
    for (int i = 0; i < 5; ++i) {
        u.body_part_temperatures.push_back(std::make_unique<body_part_temperaturest>());
        u.body_part_temperatures.back()->temperature = 12345;
    }
    for (int16_t part : {int16_t(4), int16_t(2), int16_t(-1)}) {
        u.contaminants.push_back(std::make_unique<unit_contaminantst>());
        u.contaminants.back()->mat_type = 0;
        u.contaminants.back()->body_part = part;
    }
    u.inventory.push_back(std::make_unique<inventory_entryst>());
    u.inventory.back()->item = item_alloc<item_rockst>();
    u.inventory.back()->body_part = 3;
    u.item_links.push_back(std::make_unique<unit_item_linkst>());
    u.item_links.back()->body_part = 7;
    u.appearance_modifiers = {1, 2, 3};
    u.flags3 = 0x100;
    unitst back(true);
    // Read in this test's folder, so the error log lands where the test looks.
    save_bytes::round_trip_file(
        "unit.dat", true, [&](compressed_filest &f) { ASSERT_TRUE(u.write_save(f, true)); },
        [&](compressed_filest &f) { ASSERT_TRUE(back.read_save(f, current_save_version, true)); });
    EXPECT_EQ(back.body_plan, &caste.body_info);
    EXPECT_EQ(back.body_part_status, (std::vector<uint32_t>{0, 0, 0}));
    ASSERT_EQ(back.body_part_temperatures.size(), 3u);
    for (const auto &t : back.body_part_temperatures)
        EXPECT_EQ(t->temperature, 10050);
    EXPECT_EQ(back.flags3 & 0x100, 0u);
    EXPECT_EQ(back.contaminants[0]->body_part, 0);
    EXPECT_EQ(back.contaminants[1]->body_part, 2);
    EXPECT_EQ(back.contaminants[2]->body_part, -1);
    EXPECT_EQ(back.inventory[0]->body_part, 0);
    EXPECT_EQ(back.item_links[0]->body_part, 0);
    EXPECT_EQ(back.layer_status, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(back.aux67.size(), 4u);
    EXPECT_EQ(back.aux62, (std::vector<int32_t>{100, 100, 100}));
    EXPECT_EQ(back.appearance_modifiers.size(), 1u);
    EXPECT_EQ(back.part_caches[0].size(), 3u);
    EXPECT_EQ(back.part_caches[9].size(), 4u);
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"Unit has misaligned body modifiers.  Adjusting."}));
}

TEST_F(UnitSave, LearningBitsComeFromTheCasteInOldSaves) {
    creature_rawst &creature = test_add_creature(world.raws.creatures, "OX");
    caste_rawst &caste = *creature.caste[0];
    caste.body_size_sizes = {100, 7000};
    unitst u(true);
    fill_marked(u);
    u.race = 0;
    u.caste = 0;
    u.flags4 = marker_flags4 | 0x8;
    unitst back(true);
    ASSERT_TRUE(read_unit(old_content(u, 1520, ""), back, 1520, true));
    EXPECT_EQ(back.flags4, static_cast<uint32_t>(marker_flags4) | 0x4 | 0x8);
    unitst current(true);
    ASSERT_TRUE(read_unit(unit_content(u, true), current, current_save_version, true));
    EXPECT_EQ(current.flags4, static_cast<uint32_t>(marker_flags4) | 0x8);
}

TEST_F(UnitSave, HostileCountsAreDamage) {
    unitst u(true);
    u.aux159 = std::make_unique<unit_aux159st>();
    u.aux159->a = 0x5A5A1111;
    u.aux155[4][9] = 0x5A5A2222;
    const std::string content = unit_content(u, true);

    std::string huge_path = content;
    huge_path.replace(43, 4, le32(1000000)); // the count of path.x
    std::string negative = content;
    negative.replace(find_word(content, 0x5A5A1111) + 22, 2, le16(-5));
    std::string many_attackers = content;
    many_attackers.replace(find_word(content, 0x5A5A2222) + 4, 4, le32(201));
    many_attackers += std::string(201 * 4, '\0');

    for (const std::string *bad : {&huge_path, &negative, &many_attackers}) {
        save_bytes::DamageCounter damage;
        unitst back(true);
        EXPECT_FALSE(read_unit(*bad, back, current_save_version, true));
        EXPECT_GE(save_bytes::DamageCounter::reports(), 1);
        EXPECT_LE(back.attacker_count, unit_attacker_capacity);
    }
    unitst back(true);
    ASSERT_TRUE(read_unit(content, back, current_save_version, true));
    EXPECT_EQ(back.path.x.size(), 0u);
}
