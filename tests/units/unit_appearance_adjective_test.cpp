#include <gtest/gtest.h>

#include <algorithm>

#include "history/historical_figure.h"
#include "history/historical_figure_info.h"
#include "history/history_records_standin.h"
#include "units/unit.h"
#include "units/unit_appearance_fixture.h"

namespace {

using aadj_test_amt = appearance_modifier_type;

} // namespace

class UnitAppearanceAdjectiveTest : public UnitAppearanceFixture {
protected:
    // A unit of the fixture's creature whose stored values are the context's.
    std::string adjective() {
        auto unit = std::make_unique<unitst>(true);
        unit->race = 0;
        unit->caste = 0;
        unit->sex = 1;
        unit->body_plan = &caste->body_info;
        unit->body_part_status.assign(caste->body_info.body_parts.size(), 0);
        unit->layer_status.assign(static_cast<size_t>(global_layers), 0);
        unit->appearance_modifiers = ctx.body_modifier_values;
        unit->bp_modifiers = ctx.bp_modifier_values;
        unit->style_types = ctx.style_types;
        unit->style_civ_ids = ctx.style_civ_ids;
        unit->style_ids = ctx.style_ids;
        unit->style_unit_ids = ctx.style_unit_ids;
        unit->color_choices = ctx.color_choices;
        unit->physical_attrs[0].value = strength;
        unit->fat_store = fat_store;
        unit->bp_modifier_percents = bp_percents;
        unit->hist_figure_id = figure_id;
        unit->physical_attrs[0].counters[4] = strength_counter;
        unit->attribute_changes = std::make_unique<attribute_changest>();
        unit->attribute_changes->physical_add[0] = strength_add;
        unit->appearance_adjective = "stale";
        unit_appearance_adjectives(*unit);
        const std::string result = unit->appearance_adjective;
        unit->reset_state();
        EXPECT_EQ(unit->appearance_adjective, "");
        return result;
    }

    int32_t strength = 1000;
    int32_t strength_counter = 0;
    int32_t strength_add = 0;
    int32_t figure_id = -1;
    int32_t fat_store = 0;
    std::vector<int32_t> bp_percents;

    // Scores of exactly the importance at degree d: the value sits on the
    // range bound that starts degree d.
    int32_t add_scored(aadj_test_amt type, int32_t importance, int32_t degree, int16_t part) {
        const int32_t values[] = {10, 50, 95, 100, 105, 150, 190};
        const int32_t m = add_bp(type, importance, values[degree + 3], {{part, -1}});
        if (degree == 0)
            return m;
        auto &range = caste->bp_appearance_modifiers[static_cast<size_t>(m)]->desc_range;
        if (degree > 0)
            range[3] = values[degree + 3];
        else
            range[2] = values[degree + 3];
        range = {std::min(range[0], range[2]), std::min(range[1], range[2]), range[2], range[3],
                 std::max(range[4], range[3]), std::max(range[5], range[3])};
        return m;
    }
};

TEST_F(UnitAppearanceAdjectiveTest, NothingNotableIsAverage) {
    EXPECT_EQ(adjective(), "average");
    add_bp(aadj_test_amt::WRINKLY, 5000, 100, {{head, -1}});
    EXPECT_EQ(adjective(), "average");
}

TEST_F(UnitAppearanceAdjectiveTest, ABadRaceIsAverage) {
    unitst unit(true);
    unit.race = 5;
    unit.caste = 0;
    unit_appearance_adjectives(unit);
    EXPECT_EQ(unit.appearance_adjective, "average");
    unit.race = 0;
    unit.caste = 3;
    unit_appearance_adjectives(unit);
    EXPECT_EQ(unit.appearance_adjective, "average");
}

TEST_F(UnitAppearanceAdjectiveTest, ScoresBelowTwoThousandNeverCount) {
    const int32_t m = add_scored(aadj_test_amt::WRINKLY, 1999, -1, head);
    EXPECT_EQ(adjective(), "average");
    caste->bp_appearance_modifiers[static_cast<size_t>(m)]->importance = 2000;
    EXPECT_EQ(adjective(), "smooth-head");
}

TEST_F(UnitAppearanceAdjectiveTest, TheHighestScoreWinsAndTiesGoFirst) {
    add_scored(aadj_test_amt::THICKNESS, 3000, 2, head);
    add_scored(aadj_test_amt::UPTURNED, 3000, -2, throat);
    EXPECT_EQ(adjective(), "thick-head");
    caste->bp_appearance_modifiers[1]->importance = 3001;
    EXPECT_EQ(adjective(), "hooked-throat");
}

TEST_F(UnitAppearanceAdjectiveTest, IrisesAndChangingFeaturesNeverCount) {
    add_scored(aadj_test_amt::LARGE_IRIS, 9000, 3, eyes);
    const int32_t growing = add_scored(aadj_test_amt::DENSE, 8000, 3, head);
    caste->bp_appearance_modifiers[static_cast<size_t>(growing)]->growth_rate = 5;
    EXPECT_EQ(adjective(), "average");
    caste->bp_appearance_modifiers[static_cast<size_t>(growing)]->growth_rate = 0;
    EXPECT_EQ(adjective(), "dense-head");
}

TEST_F(UnitAppearanceAdjectiveTest, TheStoredValueGivesTheDegree) {
    // The multiplier moves the context's value (and so the score) but not the word.
    add_scored(aadj_test_amt::CURLY, 3000, 1, head);
    bp_percents = {200};
    EXPECT_EQ(adjective(), "wavy-head");
}

TEST_F(UnitAppearanceAdjectiveTest, Voices) {
    struct casest {
        int32_t r, d;
        const char *expected;
    };
    const casest cases[] = {
        {3, 0, "grating-voiced"}, {0, 2, "low-voiced"},      {3, 3, "guttural-voiced"}, {3, -3, "grating-voiced"},
        {-3, 3, "deep-voiced"},   {2, -2, "squeaky-voiced"}, {-2, 3, "clear-voiced"},   {2, 0, "scratchy-voiced"},
        {0, -3, "high-voiced"},   {0, 0, "average"},
    };
    for (const casest &c : cases) {
        caste->bp_appearance_modifiers.clear();
        caste->bp_modifier_slots.clear();
        ctx.bp_modifier_values.clear();
        add_scored(aadj_test_amt::RASPY_VOICE, 3000, c.r, throat);
        add_scored(aadj_test_amt::DEEP_VOICE, 3000, c.d, throat);
        EXPECT_EQ(adjective(), c.expected) << c.r << " " << c.d;
    }
}

TEST_F(UnitAppearanceAdjectiveTest, FacesWeighCheekbonesAgainstChins) {
    add_scored(aadj_test_amt::HIGH_CHEEKBONES, 3000, 2, head);
    const int32_t jut = add_scored(aadj_test_amt::JUTTING_CHIN, 2500, 3, head);
    const int32_t broad = add_scored(aadj_test_amt::BROAD_CHIN, 1, 0, head);
    EXPECT_EQ(adjective(), "high-cheekbones");
    caste->bp_appearance_modifiers[static_cast<size_t>(jut)]->importance = 3500;
    EXPECT_EQ(adjective(), "jutting-chin");
    ctx.bp_modifier_values[static_cast<size_t>(instance_of(broad))] = 110; // degree 1
    EXPECT_EQ(adjective(), "jutting-chin");
    ctx.bp_modifier_values[static_cast<size_t>(instance_of(broad))] = 150; // degree 2
    EXPECT_EQ(adjective(), "broad-chin");
}

TEST_F(UnitAppearanceAdjectiveTest, BuildWords) {
    add_body(aadj_test_amt::HEIGHT, 5000, 150);
    add_body(aadj_test_amt::BROADNESS, 5000, 150);
    EXPECT_EQ(adjective(), "gigantic");
}

TEST_F(UnitAppearanceAdjectiveTest, AnAverageBuildRaisesTheBar) {
    add_body(aadj_test_amt::HEIGHT, 5000, 95); // shape AVERAGE, no build class: no word
    add_scored(aadj_test_amt::THICKNESS, 3000, 2, head);
    EXPECT_EQ(adjective(), "average");
}

TEST_F(UnitAppearanceAdjectiveTest, MuscleAndFatComeFromTheUnit) {
    add_body(aadj_test_amt::HEIGHT, 5000, 90);     // -10
    add_body(aadj_test_amt::BROADNESS, 5000, 110); // +10: stout
    caste->phys_att_range[0] = {0, 0, 0, 1000, 0, 0, 0};
    caste->phys_att_range[4] = {0, 0, 0, 1000, 0, 0, 0};
    EXPECT_EQ(adjective(), "stout");
    strength = 1800; // muscle 80, but the body has no muscle
    EXPECT_EQ(adjective(), "stout");
    caste->body_info.body_thickness_strength = 1;
    EXPECT_EQ(adjective(), "muscular");
    strength = 1000;
    fat_store = 900000; // (900,000 - 500,000) / 5,000 = 80
    caste->body_info.body_thickness_energy = 1;
    EXPECT_EQ(adjective(), "obese");
}

TEST_F(UnitAppearanceAdjectiveTest, AnAssumedIdentityKeepsTheWeakerMuscle) {
    add_body(aadj_test_amt::HEIGHT, 5000, 90);
    add_body(aadj_test_amt::BROADNESS, 5000, 110);
    caste->phys_att_range[0] = {0, 0, 0, 1000, 0, 0, 0};
    caste->body_info.body_thickness_strength = 1;
    // A changed strength of 1,800 (muscle 80) over a plain 1,000 less its counter.
    strength_add = 800;
    EXPECT_EQ(adjective(), "muscular");
    strength_counter = 100; // the counter lowers both
    EXPECT_EQ(adjective(), "muscular");

    auto figure = std::make_unique<historical_figurest>(true);
    figure->id = 12;
    figure->ensure_info().reputation = std::make_unique<histfig_reputation_infost>();
    figure->info->reputation->current_identity_id = 4;
    world.historical_figures.insert(std::move(figure));
    auto identity = std::make_unique<identityst>();
    identity->id = 4;
    world.identities.insert(std::move(identity));
    figure_id = 12;
    EXPECT_EQ(adjective(), "stout"); // min(70, -10)
    world.identities.find(4)->appearance_word = 1;
    EXPECT_EQ(adjective(), "muscular");
}
