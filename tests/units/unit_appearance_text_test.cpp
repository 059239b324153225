#include <gtest/gtest.h>

#include "units/unit_appearance_fixture.h"

namespace {

using atext_test_amt = appearance_modifier_type;

} // namespace

class UnitAppearanceTextTest : public UnitAppearanceFixture {
protected:
    appearance_wound_summaryst &summary(int16_t part) {
        ctx.wound_summaries.push_back(std::make_unique<appearance_wound_summaryst>());
        ctx.wound_summaries.back()->part = part;
        return *ctx.wound_summaries.back();
    }
    std::string told() {
        std::string text;
        unit_describe_body(ctx, text);
        return text;
    }
    appearance_descriptionst &record(int16_t kind) {
        ctx.descriptions.push_back(std::make_unique<appearance_descriptionst>());
        ctx.descriptions.back()->kind = kind;
        return *ctx.descriptions.back();
    }
};

TEST_F(UnitAppearanceTextTest, PronounsFollowTheSex) {
    struct casest {
        int8_t sex;
        const char *subject, *owner;
    };
    const casest cases[] = {{0, "She", "Her"}, {1, "He", "His"}, {2, "It", "Its"}, {-1, "It", "Its"}};
    for (const casest &c : cases) {
        ctx.wound_summaries.clear();
        ctx.sex = c.sex;
        appearance_wound_summaryst &s = summary(head);
        s.mangled = 1;
        s.gelded = 1;
        s.bleeding = 1;
        s.broken = 1; // none of these on a mangled part
        s.dent = 5;
        s.swelling = 5;
        EXPECT_EQ(told(), std::string("[C:4:0:1]") + c.owner + " head is mangled beyond recognition.  " + c.subject +
                              " is gelded.  " + c.owner + " head is oozing .  [P][C:7:0:1]");
    }
}

TEST_F(UnitAppearanceTextTest, WoundWords) {
    struct casest {
        int32_t bleeding, swelling;
        const char *expected;
    };
    const casest cases[] = {
        {4, 0, "His throat is oozing .  "},
        {5, 0, "His throat is dripping .  "},
        {10, 0, "His throat is running with .  "},
        {25, 0, "His throat is spraying .  "},
        {99, 0, "His throat is gushing .  "},
        {100, 0, "His throat is gouting .  "},
        {0, 4, "His throat is slightly swollen with .  "},
        {0, 99, "His throat is heavily swollen with .  "},
        {0, 100, "His throat is completely swollen with .  "},
    };
    for (const casest &c : cases) {
        ctx.wound_summaries.clear();
        appearance_wound_summaryst &s = summary(throat);
        s.bleeding = c.bleeding;
        s.swelling = c.swelling;
        EXPECT_EQ(told(), std::string("[C:4:0:1]") + c.expected + "[P][C:7:0:1]");
    }
}

TEST_F(UnitAppearanceTextTest, PartsOfTwoTakeThePlural) {
    appearance_wound_summaryst &s = summary(eyes);
    s.broken = 1;
    s.compound_fractures = 2;
    s.compound_layer = 0;
    s.opening = 3;
    s.opening_flags = 0x80000;
    s.damage = 4;
    s.damage_kind = 2;
    appearance_wound_summaryst &one = summary(head);
    one.fractured = 1;
    one.compound_fractures = 1;
    one.compound_layer = 0;
    one.spilled = 1;
    EXPECT_EQ(told(), "[C:4:0:1]His eyes are broken.  His eyes have compound fractures.  His eyes are broken open.  "
                      "His eyes are frost-bitten.  His head are spilled.  His head is fractured.  "
                      "His head has a compound fracture.  [P][C:7:0:1]");
}

TEST_F(UnitAppearanceTextTest, IrisPredicateHasNoVerb) {
    const int32_t iris = add_bp(atext_test_amt::LARGE_IRIS, 5000, 150, {{eyes, -1}});
    const int32_t set = add_bp(atext_test_amt::CLOSE_SET, 4000, 150, {{eyes, -1}});
    appearance_descriptionst &r = record(DESCRIPTION_PART);
    r.bp_modifiers = {iris};
    r.bp_scores = {5000};
    EXPECT_EQ(told(), "His eyes have large irises.  ");
    r.bp_modifiers = {iris, set};
    r.bp_scores = {5000, 4000};
    EXPECT_EQ(told(), "His close-set eyes have large irises.  ");
    r.bp_modifiers = {set, iris};
    EXPECT_EQ(told(), "His large-irised eyes are close-set.  ");
}

TEST_F(UnitAppearanceTextTest, ThirdWordsAndHiddenAnchors) {
    const int32_t a = add_bp(atext_test_amt::WRINKLY, 5000, 190, {{head, 0}});
    const int32_t b = add_bp(atext_test_amt::CONVEX, 5000, 10, {{head, 0}});
    const int32_t c = add_bp(atext_test_amt::DEEP_SET, 5000, 60, {{head, 0}}); // degree -1: "protruding" third
    appearance_descriptionst &r = record(DESCRIPTION_PART);
    r.bp_modifiers = {a, b, c};
    r.bp_scores = {1, 1, 1};
    EXPECT_EQ(told(), "His incredibly concave protruding head's skin is extremely wrinkled.  ");
    ctx.hidden_parts.assign(7, 0);
    ctx.hidden_parts[head] = 1;
    EXPECT_EQ(told(), "");
}

TEST_F(UnitAppearanceTextTest, HairLengthsAndStyles) {
    struct casest {
        int16_t kind;
        int32_t length;
        const char *expected;
    };
    const casest cases[] = {
        {1, 9, "His hair is stubble.  "},
        {1, 4, "His hair is clean-shaven.  "},
        {1, 10, "His very short hair is braided.  "},
        {2, 30, "His short hair is arranged in double braids.  "},
        {3, 75, "His medium-length hair is tied in a pony tail.  "},
        {0, 125, "His long hair is neatly combed.  "},
        {9, 300, "His extremely long hair is unkempt.  "},
    };
    for (const casest &c : cases) {
        TearDown();
        ctx = unit_appearance_contextst();
        global_layers = 0;
        SetUp();
        add_hair_style(c.kind, c.length);
        record(DESCRIPTION_PART).style_slots = {hair_slot};
        EXPECT_EQ(told(), c.expected) << c.length;
    }
    // A civilisation that does not know the style tells nothing.
    world.entities.find(3)->styles = {2};
    EXPECT_EQ(told(), "");
}

TEST_F(UnitAppearanceTextTest, VoicesAndFaces) {
    struct casest {
        atext_test_amt a;
        int32_t av;
        atext_test_amt b;
        int32_t bv;
        int16_t kind;
        const char *expected;
    };
    // Values: 10 is degree -3, 50 -2, 150 2, 190 3, 100 0.
    const casest cases[] = {
        {atext_test_amt::HIGH_CHEEKBONES, 10, atext_test_amt::BROAD_CHIN, 100, DESCRIPTION_FACE,
         "He has very low cheekbones.  "},
        {atext_test_amt::BROAD_CHIN, 190, atext_test_amt::JUTTING_CHIN, 190, DESCRIPTION_FACE,
         "He has a massive chin.  "},
        {atext_test_amt::BROAD_CHIN, 190, atext_test_amt::JUTTING_CHIN, 150, DESCRIPTION_FACE,
         "He has a very broad chin.  "},
        {atext_test_amt::HIGH_CHEEKBONES, 150, atext_test_amt::SQUARE_CHIN, 190, DESCRIPTION_FACE,
         "He has high cheekbones, and he has a square chin.  "},
        {atext_test_amt::JUTTING_CHIN, 50, atext_test_amt::SQUARE_CHIN, 50, DESCRIPTION_FACE,
         "He has a recessed round chin.  "},
        {atext_test_amt::RASPY_VOICE, 190, atext_test_amt::DEEP_VOICE, 190, DESCRIPTION_VOICE,
         "He has a deep, guttural voice.  "},
        {atext_test_amt::RASPY_VOICE, 190, atext_test_amt::DEEP_VOICE, 100, DESCRIPTION_VOICE,
         "He has a grating, raspy voice.  "},
        {atext_test_amt::RASPY_VOICE, 100, atext_test_amt::DEEP_VOICE, 150, DESCRIPTION_VOICE, "He has a low voice.  "},
        {atext_test_amt::RASPY_VOICE, 50, atext_test_amt::DEEP_VOICE, 10, DESCRIPTION_VOICE,
         "He has a high, clear voice.  "},
        {atext_test_amt::RASPY_VOICE, 100, atext_test_amt::DEEP_VOICE, 100, DESCRIPTION_VOICE, ""},
    };
    for (const casest &c : cases) {
        caste->bp_appearance_modifiers.clear();
        caste->bp_modifier_slots.clear();
        ctx.bp_modifier_values.clear();
        ctx.descriptions.clear();
        const int32_t x = add_bp(c.a, 5000, c.av, {{throat, 0}});
        const int32_t y = add_bp(c.b, 5000, c.bv, {{throat, 0}});
        appearance_descriptionst &r = record(c.kind);
        r.bp_modifiers = {x, y};
        r.bp_scores = {1, 1};
        EXPECT_EQ(told(), c.expected);
    }
}

TEST_F(UnitAppearanceTextTest, ColoursMixWithAge) {
    const int32_t brown = add_colour_word("brown");
    const int32_t grey = add_colour_word("grey");
    // Greying from day 100 to day 199.
    const int32_t young = add_color(3000, {brown}, {{head, 1}});
    const int32_t old = add_color(3000, {grey}, {{head, 1}}, 100, 199);
    appearance_descriptionst &r = record(DESCRIPTION_PART);
    r.color_modifiers = {young, old};
    r.color_scores = {3000, 3000};
    struct casest {
        int32_t age;
        const char *expected;
    };
    const casest cases[] = {
        {50, "His head's hair is brown.  "},
        {109, "His head's hair is brown with a touch of grey.  "}, // share 10
        {110, "His head's hair is brown with flecks of grey.  "},  // share 11
        {159, "His head's hair is grey mixed with brown.  "},      // share 60 becomes 40
        {189, "His head's hair is grey with a touch of brown.  "}, // share 90 becomes 10
        {199, "His head's hair is grey.  "},
    };
    for (const casest &c : cases) {
        ctx.age_days = c.age;
        EXPECT_EQ(told(), c.expected) << c.age;
    }
}

TEST_F(UnitAppearanceTextTest, PatternWords) {
    // Colours 0 red, 1 blue, 2 white.
    for (const char *name : {"red", "blue", "white"})
        add_colour_word(name);
    struct casest {
        int16_t kind;
        std::vector<int16_t> colours;
        const char *main, *incoming;
    };
    const casest cases[] = {
        {0, {0, 1}, "red", "red"},
        {1, {0, 1, 2}, "striped red, blue and white", "red, blue and white stripes"},
        {1, {0, 1}, "striped red and blue", "red and blue stripes"},
        {2, {0, 1, 2}, "white", "white"},
        {3, {0, 1, 2}, "red with blue and white spots", "red with blue and white spots"},
        {3, {0}, "red", "red"},
        {4, {0, 1}, "blue", "blue"},
        {5, {2, 0}, "mottled white and red", "mottled white and red"},
        // Eye patterns with fewer colours than they name show their last one.
        {2, {0, 1}, "blue", "blue"},
        {2, {2}, "white", "white"},
        {4, {1}, "blue", "blue"},
        {2, {}, "", ""},
        {4, {}, "", ""},
    };
    for (const casest &c : cases) {
        const int32_t p = add_pattern(c.kind, c.colours);
        std::string out = "x";
        appearance_pattern_text(p, false, out);
        EXPECT_EQ(out, c.main) << c.kind;
        appearance_pattern_text(p, true, out);
        EXPECT_EQ(out, c.incoming) << c.kind;
    }
    std::string out = "x";
    appearance_pattern_text(1000, false, out);
    EXPECT_EQ(out, "");
}

TEST_F(UnitAppearanceTextTest, AnEyeColourWithoutColoursWritesNothing) {
    const int32_t bare = add_pattern(2, {});
    const int32_t c = add_color(3000, {bare}, {{eyes, 0}});
    appearance_descriptionst &r = record(DESCRIPTION_PART);
    r.color_modifiers = {c};
    r.color_scores = {3000};
    EXPECT_EQ(told(), "");
}

TEST_F(UnitAppearanceTextTest, MissingPartsScarsAndBuild) {
    appearance_descriptionst &lost = record(DESCRIPTION_PART);
    lost.lost_parts = {left_arm, right_arm};
    lost.lost_layers = {-1, 1};
    lost.add_scar(eyes, 0x4, 50, 0);
    for (int i = 0; i < 5; ++i)
        lost.add_scar(throat, 0x8, 80, 0);
    lost.add_scar(head, 0x20000, 5, 0);
    lost.add_scar(head, 0x20000, 4, 0);
    EXPECT_EQ(told(), "[C:5:0:1]His left arm is gone.  His right arm's bone is gone.  [C:7:0:1]"
                      "[C:7:0:0]His head bears the marks of old wounds, including a tiny jagged scar.  "
                      "His eyes bear a straight scar.  "
                      "His throat bears the marks of numerous old wounds, the chief among them a very large dent.  "
                      "[C:7:0:1]");

    ctx.descriptions.clear();
    const int32_t h = add_body(atext_test_amt::HEIGHT, 1, 130);
    const int32_t b = add_body(atext_test_amt::BROADNESS, 1, 70);
    appearance_descriptionst &build = record(DESCRIPTION_BUILD);
    build.body_modifiers = {h, b};
    build.body_scores = {1, 1};
    ctx.fat = 50;
    EXPECT_EQ(told(), "He has a tall, thin frame but manages to be very fat.  ");
    build.kind = DESCRIPTION_BODY;
    EXPECT_EQ(told(), "His narrow body is tall.  ");
}

TEST_F(UnitAppearanceTextTest, BuiltFromTheRecords) {
    add_bp(atext_test_amt::LARGE_IRIS, 5000, 150, {{eyes, -1}});
    const int32_t green = add_colour_word("green");
    add_color(2000, {green}, {{eyes, -1}});
    EXPECT_EQ(describe(), "His green eyes have large irises.  ");
}
