#include <gtest/gtest.h>

#include "core/creature_names.h"
#include "core/viewscreen_textviewer.h"
#include "platform/screen_stack.h"
#include "support/noun_world.h"
#include "units/unit.h"

namespace {

class CreatureNames : public NounWorld {
protected:
    void SetUp() override {
        NounWorld::SetUp();
        creature_rawst &cow = *world.raws.creatures.all[0];
        cow.caste.push_back(std::make_unique<caste_rawst>());
        cow.caste[1]->caste_name = {"bull", "bulls", "taurine"};
        cow.caste[1]->description = "A big beast.";
    }
    void TearDown() override {
        game_mode = saved_mode;
        NounWorld::TearDown();
    }
    int32_t saved_mode = game_mode;
};

TEST_F(CreatureNames, CasteNameFallsBackToTheCreature) {
    struct Case {
        int16_t race, caste;
        bool plural;
        const char *name, *adjective;
    } cases[] = {
        {0, -1, false, "cow", "bovine"},  {0, -1, true, "cows", "bovine"},
        {0, 0, false, "cow", "bovine"},   {0, 1, false, "bull", "taurine"},
        {0, 1, true, "bulls", "taurine"}, {0, 7, true, "cows", "bovine"},
        {-1, -1, false, "", ""},          {1, 0, false, "", ""},
    };
    for (const Case &c : cases) {
        std::string name = "old", adjective = "old";
        creature_caste_name(c.race, name, c.plural, c.caste);
        creature_caste_adjective(c.race, adjective, c.caste);
        EXPECT_EQ(name, c.name) << c.race << " " << c.caste;
        EXPECT_EQ(adjective, c.adjective) << c.race << " " << c.caste;
    }
}

TEST(Pronouns, BySexWithAndWithoutCapital) {
    struct Case {
        uint8_t sex;
        const char *subject, *subject_capital, *object, *possessive, *possessive_capital;
    } cases[] = {
        {1, "he", "He", "him", "his", "His"},
        {0, "she", "She", "her", "her", "Her"},
        {255, "it", "It", "it", "its", "Its"},
        {7, "it", "It", "it", "its", "Its"},
    };
    for (const Case &c : cases) {
        std::string out = "old";
        pronoun_subject(c.sex, out, false);
        EXPECT_EQ(out, c.subject);
        pronoun_subject(c.sex, out, true);
        EXPECT_EQ(out, c.subject_capital);
        pronoun_object(c.sex, out);
        EXPECT_EQ(out, c.object);
        pronoun_possessive(c.sex, out, false);
        EXPECT_EQ(out, c.possessive);
        pronoun_possessive(c.sex, out, true);
        EXPECT_EQ(out, c.possessive_capital);
    }
}

TEST(UnitDescription, SyndromePhasesInSeconds) {
    std::string out;
    unit_description_syndrome_line(out, "cave fever", 1);
    EXPECT_EQ(out, "[P]cave fever, 1 phase (72 seconds)[B]");
    out.clear();
    unit_description_syndrome_line(out, "cave fever", 3);
    EXPECT_EQ(out, "[P]cave fever, 3 phases (216 seconds)[B]");
}

TEST_F(CreatureNames, DescriptionMarkupAndPage) {
    unitst unit(true);
    unit.race = 0;
    unit.caste = 1;
    std::string markup;
    unit_description_markup(unit, markup);
    EXPECT_EQ(markup, "[C:7:0:1][P]A big beast.[B][P]");
    unit.flags3 = 0x1000; // a ghost
    unit_description_markup(unit, markup);
    EXPECT_EQ(markup, "[C:7:0:1][P]A big beast.[B][P][P][C:5:0:1][P][C:7:0:1]");

    game_mode = 1; // nothing opens outside colony mode
    viewscreenst *top = screen_stack.top();
    unit_show_description(unit, 0, 0);
    EXPECT_EQ(screen_stack.top(), top);

    game_mode = 0;
    unit.flags3 = 0;
    unit.name.has_name = true;
    unit.name.first_name = "ola";
    unit_show_description(unit, 0, 0);
    auto *viewer = dynamic_cast<viewscreen_textviewerst *>(screen_stack.top());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->title, "  Ola  ");
    ASSERT_GE(viewer->source_lines.size(), 2u);
    EXPECT_EQ(viewer->source_lines[0], "");
    bool found = false;
    for (const auto &line : viewer->lines)
        found = found || line->text.find("A big beast.") != std::string::npos;
    EXPECT_TRUE(found);
    screen_stack.clear();
}

} // namespace
