#include <gtest/gtest.h>

#include <utility>

#include "colony/colony_state.h"
#include "colony/mandate.h"
#include "core/announcement_type.h"
#include "core/announcements.h"
#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "platform/screen_stack.h"
#include "support/fresh_world.h"
#include "support/save_bytes.h"
#include "support/scripted_random.h"
#include "units/unit.h"
#include "units/unit_professions.h"
#include "world/occupation.h"

namespace {

class UnitProfessions : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        saved_flags = announcement_flags;
        saved_enabled = announcements_enabled;
        announcements_enabled = 1;
        saved_mode = game_mode;
        game_mode = 0;
    }
    void TearDown() override {
        announcement_flags = saved_flags;
        announcements_enabled = saved_enabled;
        game_mode = saved_mode;
        FreshWorld::TearDown();
    }
    static void give_skills(unitst &u, std::initializer_list<std::pair<int16_t, int32_t>> skills) {
        if (!u.current_mind)
            unit_add_mind(u);
        for (const auto &[id, rating] : skills) {
            auto s = std::make_unique<unit_skillst>();
            s->id = id;
            s->rating = rating;
            u.current_mind->skills.push_back(std::move(s));
        }
    }
    // Lines posted, a repeat of the last line counting again.
    static size_t posted() {
        size_t n = 0;
        for (const auto &r : world.announcements.reports)
            n += 1 + static_cast<size_t>(r->repeat_count);
        return n;
    }
    std::array<int32_t, announcement_type_count> saved_flags{};
    uint8_t saved_enabled = 0;
    int32_t saved_mode = 0;
    ScopedWorkDir dir; // the game log of the posted lines
};

} // namespace

TEST_F(UnitProfessions, SoldierFromWeaponSkills) {
    struct Case {
        std::initializer_list<std::pair<int16_t, int32_t>> skills;
        int16_t profession;
    } cases[] = {
        {{{38, 11}, {39, 11}}, 84}, // AXE first, SWORD only as high: MASTER_AXEMAN
        {{{38, 10}}, 83},
        {{{39, 10}, {38, 11}}, 84},
        {{{103, 12}}, 82},
        {{{38, 0}}, 97},
        {{{2, 15}}, 97},
    };
    for (const Case &c : cases) {
        unitst u(true);
        give_skills(u, c.skills);
        EXPECT_EQ(u.get_soldier_profession(), c.profession);
    }
    unitst mindless(true);
    EXPECT_EQ(mindless.get_soldier_profession(), 97);
    EXPECT_EQ(mindless.get_civilian_profession(), 102);
}

TEST_F(UnitProfessions, CivilianFromSkillGroups) {
    struct Case {
        std::initializer_list<std::pair<int16_t, int32_t>> skills;
        int16_t profession;
    } cases[] = {
        {{{2, 9}, {49, 5}}, 1},    // CARPENTRY with BOWYER above half: WOODWORKER
        {{{2, 9}, {49, 4}}, 2},    // CARPENTER
        {{{0, 3}, {2, 2}}, 0},     // MINING stands alone
        {{{58, 5}, {0, 5}}, 67},   // the first of equals stays
        {{{60, 8}, {63, 5}}, 69},  // DOCTOR
        {{{75, 4}, {76, 4}}, 66},  // TRADER: a group of one
        {{{38, 15}}, 102},         // no civilian skill
        {{{117, 2}}, 111},
    };
    for (const Case &c : cases) {
        unitst u(true);
        give_skills(u, c.skills);
        EXPECT_EQ(u.get_civilian_profession(), c.profession);
    }
}

TEST_F(UnitProfessions, PerformersAndVisitors) {
    occupationst performer;
    performer.occupation_type = 1;
    struct Case {
        std::initializer_list<std::pair<int16_t, int32_t>> skills;
        int16_t profession;
    } cases[] = {
        {{{92, 10}, {120, 9}}, 113}, // SING is not compared: POET
        {{{92, 10}, {119, 6}}, 112}, // PERFORMER
        {{{118, 8}}, 115},
        {{{120, 8}, {92, 3}}, 114},
        {{{120, 8}, {92, 5}}, 112},
        {{}, 112},
    };
    for (const Case &c : cases) {
        unitst u(true);
        give_skills(u, c.skills);
        u.occupations.push_back(&performer);
        EXPECT_EQ(u.get_civilian_profession(), c.profession);
    }
    unitst visitor(true);
    give_skills(visitor, {{2, 9}});
    visitor.profession = 120;
    visitor.flags3 |= unit_flag3_visitor_record;
    EXPECT_EQ(visitor.get_civilian_profession(), 120);
    visitor.profession = 5;
    EXPECT_EQ(visitor.get_civilian_profession(), 2);
}

TEST_F(UnitProfessions, ScholarsByKnowledgeField) {
    occupationst scholar;
    scholar.occupation_type = 2;
    auto figure = std::make_unique<historical_figurest>();
    historical_figurest *f = figure.get();
    world.historical_figures.insert(std::move(figure));
    unitst u(true);
    u.hist_figure_id = f->id;
    u.occupations.push_back(&scholar);
    give_skills(u, {{126, 8}});
    EXPECT_EQ(u.get_civilian_profession(), 117); // no knowledge record
    f->info = std::make_unique<historical_figure_infost>();
    f->info->knowledge = std::make_unique<histfig_knowledge_infost>();
    auto &masks = f->info->knowledge->topic_masks;
    masks[0] = 0x3ff; // ten philosophy topics
    EXPECT_EQ(u.get_civilian_profession(), 118);
    masks[2] = 0x1f;
    masks[3] = 0x1f; // ten mathematics topics too
    EXPECT_EQ(u.get_civilian_profession(), 116);
    masks = {};
    masks[5] = 1; // one astronomy topic, nothing at grade 2
    EXPECT_EQ(u.get_civilian_profession(), 121);
    masks[8] = 1;
    EXPECT_EQ(u.get_civilian_profession(), 117);
}

TEST_F(UnitProfessions, BecomingSoldierAnnouncesOnlyAChange) {
    announcement_flags[static_cast<size_t>(announcement_type::CITIZEN_BECOMES_SOLDIER)] = announcement_flag_colony;
    announcement_flags[static_cast<size_t>(announcement_type::CITIZEN_BECOMES_NONSOLDIER)] = announcement_flag_colony;
    unitst u(true);
    give_skills(u, {{38, 5}, {2, 6}});
    u.waypoints_x = {1};
    u.waypoints_z = {2};
    const size_t before = posted();
    u.become_soldier();
    EXPECT_EQ(u.profession, 83);
    EXPECT_TRUE(u.waypoints_x.empty());
    EXPECT_EQ(u.waypoints_z.size(), 1u);
    EXPECT_EQ(posted(), before + 1);
    u.become_soldier();
    EXPECT_EQ(posted(), before + 1);
    u.become_civilian();
    EXPECT_EQ(u.profession, 2);
    EXPECT_EQ(posted(), before + 2);
}

TEST_F(UnitProfessions, GroupsAndWork) {
    unitst u(true);
    u.civ_id = 3;
    colony_state.civ_id = 3; // a citizen of the colony's civilisation
    for (auto [p, g] : {std::pair{0, 0}, {4, 1}, {7, 2}, {19, 3}, {22, 4}, {127, 5}, {61, 5}, {102, -1}}) {
        u.profession = static_cast<int16_t>(p);
        EXPECT_EQ(u.get_profession_group(), g) << p;
    }
    u.civ_id = -1;
    u.profession = 0;
    EXPECT_EQ(u.get_profession_group(), -1);
    colony_state.civ_id = -1;

    u.syndrome_added_flags = 0x2000000; // can learn through a syndrome
    for (auto [p, ok] : {std::pair{73, true}, {74, false}, {97, true}, {101, false}, {102, true}, {110, false},
                         {111, true}}) {
        u.profession = static_cast<int16_t>(p);
        EXPECT_EQ(u.can_be_given_work(), ok) << p;
    }
    u.syndrome_removed_flags = 0x2000000;
    EXPECT_FALSE(u.can_be_given_work());
    u.syndrome_removed_flags = 0;
    u.reanimation = std::make_unique<unit_reanimationst>();
    EXPECT_FALSE(u.can_be_given_work());
}

TEST_F(UnitProfessions, WorkMandates) {
    announcement_flags[static_cast<size_t>(announcement_type::NEW_WORK_MANDATE)] = announcement_flag_colony;
    unitst *noble = unit_new();
    EXPECT_EQ(noble->issue_work_mandate({1, 5, 1}), 0);
    EXPECT_TRUE(world.mandates.empty());
    for (uint32_t draw : {0u, 2147483646u}) {
        scripted_random script({draw});
        world.mandates.clear();
        EXPECT_EQ(noble->issue_work_mandate({0, 24, 2}), 1);
        ASSERT_EQ(world.mandates.size(), 1u);
        const mandatest &m = *world.mandates[0];
        EXPECT_EQ(m.noble, noble);
        EXPECT_EQ(m.mode, 2);
        EXPECT_EQ(m.item_type, 24);
        EXPECT_EQ(m.time_limit, 10080);
        EXPECT_EQ(m.amount_total, draw == 0 ? 10 : 20);
        EXPECT_EQ(m.amount_left, m.amount_total);
        EXPECT_EQ(m.flags & 1, 1);
    }
    ASSERT_EQ(posted(), 2u);
    const std::string &text = world.announcements.reports.back()->text;
    EXPECT_NE(text.find(" has mandated that certain jobs be completed."), std::string::npos);
}

TEST_F(UnitProfessions, MandateSaveRecord) {
    unitst *noble = unit_new();
    mandatest m;
    m.noble = noble;
    m.mode = 1;
    m.mat_index = 9;
    m.amount_total = 3;
    m.amount_left = 2;
    m.value_a = 4;
    m.time_limit = 12000;
    m.flags = 0x1;
    m.value_b = 5;
    m.value_d = 7;
    m.byte = 8;
    const std::string content = save_bytes::content_of([&](compressed_filest &f) { EXPECT_TRUE(mandate_write_save(m, f)); });
    // byte, id, four int16, int32, two int16, value a, time limit, then the flags word before b.
    ASSERT_EQ(content.size(), 1u + 4 + 8 + 4 + 4 + 4 + 4 + 4 + 12 + 1);
    EXPECT_EQ(save_bytes::get32(content, 1 + 4 + 8 + 4 + 4 + 4 + 4), 0x1);
    EXPECT_EQ(save_bytes::get32(content, 1 + 4 + 8 + 4 + 4 + 4 + 4 + 4), 5);
    mandatest back;
    save_bytes::read_content(content, [&](compressed_filest &f) { EXPECT_TRUE(mandate_read_save(back, f)); });
    EXPECT_EQ(back.noble, noble);
    EXPECT_EQ(back.time_limit, 12000);
    EXPECT_EQ(back.value_d, 7);
    EXPECT_EQ(back.byte, 8);
    // A noble gone from the unit list loads as none; the rest stays.
    world.units.erase_id(noble->id);
    mandatest lost;
    save_bytes::read_content(content, [&](compressed_filest &f) { EXPECT_TRUE(mandate_read_save(lost, f)); });
    EXPECT_EQ(lost.noble, nullptr);
    EXPECT_EQ(lost.amount_left, 2);
    EXPECT_EQ(lost.flags, 1);
}
