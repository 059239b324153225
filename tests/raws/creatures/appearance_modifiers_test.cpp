#include <gtest/gtest.h>

#include <type_traits>

#include "raws/creatures/appearance_modifiers.h"
#include "support/caste_tokens.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

// A caste copy copies these records with their copy constructors.
static_assert(std::is_copy_constructible_v<body_appearance_modifierst>);
static_assert(std::is_copy_constructible_v<bp_appearance_modifierst>);
static_assert(std::is_copy_constructible_v<color_modifierst>);
static_assert(std::is_copy_constructible_v<tissue_style_unitst>);
static_assert(std::is_copy_constructible_v<shearable_tissue_layerst>);

namespace {
using lines_t = std::vector<std::string>;

// FEMALE: upper body (skin, fat), head (hair, skin), an eye. MALE: the same
// without hair. Both selected, FEMALE first.
struct AppearanceFixture : CasteTokenFixture {
    caste_rawst &female;
    caste_rawst &male;
    AppearanceFixture()
        : female(add_caste("FEMALE", {{"UB", "BODY_UPPER", "UPPERBODY", {"SKIN", "FAT"}},
                                      {"HD", "HEAD", "HEAD", {"HAIR", "SKIN"}},
                                      {"EYE", "EYE", "SIGHT", {}}})),
          male(add_caste("MALE", {{"UB", "BODY_UPPER", "UPPERBODY", {"SKIN", "FAT"}},
                                  {"HD", "HEAD", "HEAD", {"SKIN"}},
                                  {"EYE", "EYE", "SIGHT", {}}})) {}

    void run(const lines_t &lines) {
        for (const std::string &line : lines)
            EXPECT_TRUE(apply(line)) << line;
    }
};

void expect_modifier(const appearance_modifierst &got, const appearance_modifierst &want, const std::string &what) {
    EXPECT_EQ(got.type, want.type) << what;
    EXPECT_EQ(got.range, want.range) << what;
    EXPECT_EQ(got.desc_range, want.desc_range) << what;
    EXPECT_EQ(got.growth_rate, want.growth_rate) << what;
    EXPECT_EQ(got.growth_period, want.growth_period) << what;
    EXPECT_EQ(got.growth_min, want.growth_min) << what;
    EXPECT_EQ(got.growth_max, want.growth_max) << what;
    EXPECT_EQ(got.growth_start, want.growth_start) << what;
    EXPECT_EQ(got.growth_end, want.growth_end) << what;
    EXPECT_EQ(got.importance, want.importance) << what;
    EXPECT_EQ(got.noun, want.noun) << what;
    EXPECT_EQ(got.noun_number, want.noun_number) << what;
    EXPECT_EQ(got.gene_kind, want.gene_kind) << what;
    EXPECT_EQ(got.gene_position, want.gene_position) << what;
}
} // namespace

// Which records each making token leaves in each caste, the ids it takes and
// the lines it logs.
TEST(CasteAppearanceTokens, MakingTokens) {
    struct Case {
        const char *what;
        lines_t lines;
        std::vector<int32_t> kinds; // appearance_gene_kinds afterwards
        size_t female_records, male_records;
        const char *log;
    } cases[] = {
        {"body modifier: one id for both castes",
         {"[BODY_APPEARANCE_MODIFIER:HEIGHT:90:95:98:100:102:105:110]"},
         {0},
         1,
         1,
         ""},
        {"body modifier with a field missing", {"[BODY_APPEARANCE_MODIFIER:HEIGHT:90:95]"}, {}, 0, 0, ""},
        {"body modifier of an unknown type",
         {"[BODY_APPEARANCE_MODIFIER:GIRTH:1:2:3:4:5:6:7]"},
         {},
         0,
         0,
         "Unrecognized Appearance Modifier Token: GIRTH\n"},
        {"part modifier on the head",
         {"[SET_BP_GROUP:BY_CATEGORY:HEAD]", "[BP_APPEARANCE_MODIFIER:BROADNESS:1:2:3:4:5:6:7]"},
         {1},
         1,
         1,
         ""},
        {"part modifier that no part takes",
         {"[SET_BP_GROUP:BY_TOKEN:TAIL]", "[BP_APPEARANCE_MODIFIER:BROADNESS:1:2:3:4:5:6:7]"},
         {1},
         0,
         0,
         "TOAD BP Mod BROADNESS Was Not Used\n"},
        {"part modifier without a group", {"[BP_APPEARANCE_MODIFIER:BROADNESS:1:2:3:4:5:6:7]"}, {}, 0, 0, ""},
        {"layer modifier on the hair",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:HAIR]", "[TISSUE_LAYER_APPEARANCE_MODIFIER:LENGTH:1:2:3:4:5:6:7]"},
         {1},
         1,
         0,
         ""},
        {"layer modifier that no layer takes: still an id, no line",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:SCALE]", "[TISSUE_LAYER_APPEARANCE_MODIFIER:LENGTH:1:2:3:4:5:6:7]"},
         {1},
         0,
         0,
         ""},
        {"colour modifier on the hair",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:HAIR]", "[TL_COLOR_MODIFIER:BROWN:1:BLACK:2]"},
         {2},
         1,
         0,
         ""},
        {"colour modifier that no layer takes",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:SCALE]", "[TL_COLOR_MODIFIER:BROWN:1:BLACK]"},
         {2},
         0,
         0,
         "TOAD Color Mod Ending With (BLACK,) Was Not Used\n"},
        {"colour modifier without a group",
         {"[TL_COLOR_MODIFIER:BROWN:1]"},
         {2},
         0,
         0,
         "TOAD Color Mod Ending With (BROWN,1) Was Not Used\n"},
        {"colour modifier without a whole pair",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:HAIR]", "[TL_COLOR_MODIFIER:BROWN]"},
         {},
         0,
         0,
         ""},
        {"style unit on the hair",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:HAIR]", "[TISSUE_STYLE_UNIT:HAIR:STANDARD_HAIR_SHAPINGS]"},
         {3},
         1,
         0,
         ""},
        {"style unit of an unknown shaping",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:HAIR]", "[TISSUE_STYLE_UNIT:HAIR:CURLS]"},
         {},
         0,
         0,
         "TOAD:Unrecognized Tissue Layer Shapings Token: CURLS\n"},
        {"style unit that no layer takes: still an id, no line",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:SCALE]", "[TISSUE_STYLE_UNIT:HAIR:BRAIDED]"},
         {3},
         0,
         0,
         ""},
        {"shearable layer: no id",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:HAIR]", "[SHEARABLE_TISSUE_LAYER:LENGTH:300]"},
         {},
         1,
         0,
         ""},
        {"shearable layer that no layer takes",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:SCALE]", "[SHEARABLE_TISSUE_LAYER:LENGTH:300]"},
         {},
         0,
         0,
         "TOAD Shearable Tissue LENGTH Was Not Used\n"},
        {"shearable layer without a group", {"[SHEARABLE_TISSUE_LAYER:LENGTH:300]"}, {}, 0, 0, ""},
        {"ids follow the making tokens",
         {"[SET_TL_GROUP:BY_CATEGORY:HEAD:HAIR]", "[BODY_APPEARANCE_MODIFIER:HEIGHT:1:2:3:4:5:6:7]",
          "[TL_COLOR_MODIFIER:BROWN:1]", "[SHEARABLE_TISSUE_LAYER:LENGTH:300]", "[TISSUE_STYLE_UNIT:HAIR:BRAIDED]"},
         {0, 2, 3},
         4,
         1,
         ""},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        AppearanceFixture f;
        f.run(c.lines);
        auto records = [](const caste_rawst &caste) {
            return caste.body_appearance_modifiers.size() + caste.bp_appearance_modifiers.size() +
                   caste.color_modifiers.size() + caste.tissue_style_units.size() +
                   caste.shearable_tissue_layers.size();
        };
        EXPECT_EQ(f.creature.appearance_gene_kinds, c.kinds) << c.what;
        EXPECT_EQ(f.creature.appearance_gene_weight_totals, std::vector<int32_t>(c.kinds.size(), 0)) << c.what;
        EXPECT_EQ(f.creature.appearance_gene_count, static_cast<int32_t>(c.kinds.size())) << c.what;
        EXPECT_EQ(records(f.female), c.female_records) << c.what;
        EXPECT_EQ(records(f.male), c.male_records) << c.what;
        EXPECT_EQ(raw_test_log_text(dir), c.log) << c.what;
    }
}

TEST(CasteAppearanceTokens, ModifierIdsAreSharedByTheCastesOfOneToken) {
    ScopedWorkDir dir;
    AppearanceFixture f;
    f.run({"[BODY_APPEARANCE_MODIFIER:HEIGHT:90:95:98:100:102:105:110]",
           "[BODY_APPEARANCE_MODIFIER:BROADNESS:1:2:3:4:5:6:7]"});
    ASSERT_EQ(f.female.body_appearance_modifiers.size(), 2u);
    ASSERT_EQ(f.male.body_appearance_modifiers.size(), 2u);
    for (const caste_rawst *caste : {&f.female, &f.male}) {
        EXPECT_EQ(caste->body_appearance_modifiers[0]->modifier_id, 0);
        EXPECT_EQ(caste->body_appearance_modifiers[1]->modifier_id, 1);
        EXPECT_EQ(caste->body_appearance_modifiers[0]->range, (std::array<int32_t, 7>{90, 95, 98, 100, 102, 105, 110}));
        EXPECT_EQ(caste->body_appearance_modifiers[1]->type, 1);
    }
    // The last caste is visited first.
    ASSERT_EQ(f.context.selected_appearance_modifiers.size(), 2u);
    EXPECT_EQ(f.context.selected_appearance_modifiers[0], f.male.body_appearance_modifiers[1].get());
    EXPECT_EQ(f.creature.appearance_gene_count, 2);
}

TEST(CasteAppearanceTokens, PartsAndLayersOfTheGroup) {
    struct Case {
        const char *what;
        lines_t lines;
        std::vector<int16_t> parts, layers; // of the female's one part modifier
    } cases[] = {
        {"a part that two entries match is listed twice",
         {"[SET_BP_GROUP:BY_CATEGORY:HEAD]", "[PLUS_BP_GROUP:BY_TYPE:HEAD]",
          "[BP_APPEARANCE_MODIFIER:BROADNESS:1:2:3:4:5:6:7]"},
         {1, 1},
         {-1, -1}},
        {"parts last to first",
         {"[SET_BP_GROUP:BY_CATEGORY:ALL]", "[BP_APPEARANCE_MODIFIER:BROADNESS:1:2:3:4:5:6:7]"},
         {2, 1, 0},
         {-1, -1, -1}},
        {"layers of the group's name",
         {"[SET_TL_GROUP:BY_CATEGORY:ALL:SKIN]", "[TISSUE_LAYER_APPEARANCE_MODIFIER:THICKNESS:1:2:3:4:5:6:7]"},
         {1, 0},
         {1, 0}},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        AppearanceFixture f;
        f.run(c.lines);
        ASSERT_EQ(f.female.bp_appearance_modifiers.size(), 1u) << c.what;
        EXPECT_EQ(f.female.bp_appearance_modifiers[0]->part_ids, c.parts) << c.what;
        EXPECT_EQ(f.female.bp_appearance_modifiers[0]->layer_ids, c.layers) << c.what;
        EXPECT_EQ(f.female.bp_appearance_modifiers[0]->modifier_id, 0) << c.what;
    }
}

// The APP_MOD_ tokens change every modifier of the last making token.
TEST(CasteAppearanceTokens, ModifierFollowUps) {
    struct Case {
        const char *line;
        appearance_modifierst want;
        const char *log;
    } cases[] = {
        {"[APP_MOD_IMPORTANCE:20000]", {.type = 0, .importance = 10000}, ""},
        {"[APP_MOD_IMPORTANCE:-5]", {.type = 0, .importance = 0}, ""},
        {"[APP_MOD_DESC_RANGE:1:2:3:4:5:6]", {.type = 0, .desc_range = {1, 2, 3, 4, 5, 6}}, ""},
        {"[APP_MOD_DESC_RANGE:1:2:3:4:5]", {}, ""},
        {"[APP_MOD_NOUN:locks:PLURAL]", {.noun = "locks", .noun_number = 1}, ""},
        {"[APP_MOD_NOUN:locks:MANY]", {}, "Unrecognized Word Property Token: MANY\n"},
        {"[APP_MOD_RATE:1:YEARLY:90:110:0:0:NO_END]",
         {.growth_rate = 1, .growth_period = 3, .growth_min = 90, .growth_max = 110, .growth_end = -1},
         ""},
        {"[APP_MOD_RATE:4:WEEKLY:-20:50000:1:10:2:400]",
         {.growth_rate = 4,
          .growth_period = 1,
          .growth_min = 0,
          .growth_max = 10000,
          .growth_start = 346,
          .growth_end = 1007},
         ""},
        {"[APP_MOD_RATE:4:HOURLY:1:2:0:0:NO_END]", {}, "Unrecognized Appearance Modifier Rate Scale Token: HOURLY\n"},
        {"[APP_MOD_RATE:4:DAILY:1:2:0:0:3]", {}, ""},
        {"[APP_MOD_GENETIC_MODEL:DOMINANT_MORE]", {.gene_kind = 2}, ""},
        {"[APP_MOD_GENETIC_MODEL:NONE]", {.gene_kind = -1}, ""},
        {"[APP_MOD_GENETIC_MODEL:BLEND]", {.gene_kind = -1}, "Unrecognized Genetic Model Token: BLEND\n"},
    };
    for (const Case &c : cases) {
        ScopedWorkDir dir;
        AppearanceFixture f;
        f.run({"[SET_BP_GROUP:BY_CATEGORY:HEAD]", "[BP_APPEARANCE_MODIFIER:HEIGHT:100:100:100:100:100:100:100]"});
        EXPECT_TRUE(f.apply(c.line));
        ASSERT_EQ(f.female.bp_appearance_modifiers.size(), 1u);
        ASSERT_EQ(f.male.bp_appearance_modifiers.size(), 1u);
        expect_modifier(*f.female.bp_appearance_modifiers[0], c.want, c.line);
        expect_modifier(*f.male.bp_appearance_modifiers[0], c.want, c.line);
        EXPECT_EQ(raw_test_log_text(dir), c.log) << c.line;
    }
}

TEST(CasteAppearanceTokens, FollowUpsConsumeTheirFields) {
    ScopedWorkDir dir;
    AppearanceFixture f;
    const std::string line = "[APP_MOD_RATE:4:HOURLY:1:2:0:0:NO_END][X]";
    int32_t position = static_cast<int32_t>(std::string("[APP_MOD_RATE").size());
    EXPECT_TRUE(caste_parse_appearance_token(f.context, "APP_MOD_RATE", position, line));
    EXPECT_EQ(position, static_cast<int32_t>(line.find(']')));
}

TEST(CasteAppearanceTokens, ANewMakingTokenReplacesTheSelection) {
    ScopedWorkDir dir;
    AppearanceFixture f;
    f.run({"[BODY_APPEARANCE_MODIFIER:HEIGHT:1:2:3:4:5:6:7]", "[SET_BP_GROUP:BY_TOKEN:TAIL]",
           "[BP_APPEARANCE_MODIFIER:BROADNESS:1:2:3:4:5:6:7]", "[APP_MOD_IMPORTANCE:7]"});
    EXPECT_TRUE(f.context.selected_appearance_modifiers.empty());
    EXPECT_EQ(f.female.body_appearance_modifiers[0]->importance, 100);
}

TEST(CasteAppearanceTokens, ColourModifiers) {
    ScopedWorkDir dir;
    AppearanceFixture f;
    f.run({"[SET_TL_GROUP:BY_CATEGORY:ALL:HAIR]", "[TL_COLOR_MODIFIER:BROWN:1:BLACK:2:GRAY]"});
    ASSERT_EQ(f.female.color_modifiers.size(), 1u);
    const color_modifierst &got = *f.female.color_modifiers[0];
    EXPECT_EQ(got.color_tokens, (lines_t{"BROWN", "BLACK"}));
    EXPECT_EQ(got.frequency_texts, (lines_t{"1", "2"}));
    EXPECT_EQ(got.part_ids, std::vector<int16_t>{1});
    EXPECT_EQ(got.layer_ids, std::vector<int16_t>{0});
    EXPECT_EQ(got.modifier_id, 0);
    EXPECT_EQ(got.importance, 2000);
    EXPECT_EQ(got.gene_kind, 1);

    f.run({"[TLCM_TIMING:ROOT:1:0:2:400]", "[TLCM_IMPORTANCE:12000]", "[TLCM_NOUN:hair:SINGULAR]",
           "[TLCM_GENETIC_MODEL:NONE]", "[TLCM_TIMING:SNAP:0:0:0:0]"});
    EXPECT_EQ(got.timing_method, 1);
    EXPECT_EQ(got.start_age, 336);
    EXPECT_EQ(got.end_age, 1007);
    EXPECT_EQ(got.importance, 10000);
    EXPECT_EQ(got.noun, "hair");
    EXPECT_EQ(got.noun_number, 0);
    EXPECT_EQ(got.gene_kind, -1);
    EXPECT_EQ(raw_test_log_text(dir), "Unrecognized Replacement Method Token: SNAP\n");
}

TEST(CasteAppearanceTokens, StyleUnitsAndShearableLayers) {
    ScopedWorkDir dir;
    AppearanceFixture f;
    f.run({"[SET_TL_GROUP:BY_CATEGORY:ALL:HAIR]", "[PLUS_TL_GROUP:BY_CATEGORY:ALL:SKIN]",
           "[TISSUE_STYLE_UNIT:HAIR:STANDARD_BEARD_SHAPINGS]", "[TSU_NOUN:beard:SINGULAR]", "[TSU_NOUN:whiskers:MANY]",
           "[SHEARABLE_TISSUE_LAYER:LENGTH:300]"});
    ASSERT_EQ(f.female.tissue_style_units.size(), 1u);
    const tissue_style_unitst &unit = *f.female.tissue_style_units[0];
    EXPECT_EQ(unit.id, "HAIR");
    EXPECT_EQ(unit.styles, (std::vector<int16_t>{0, 1, 2, 4}));
    EXPECT_EQ(unit.part_ids, (std::vector<int16_t>{1, 1, 0}));
    EXPECT_EQ(unit.layer_ids, (std::vector<int16_t>{1, 0, 0}));
    EXPECT_EQ(unit.layer_slots, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(unit.noun, "beard");
    EXPECT_EQ(unit.noun_number, 0);
    ASSERT_EQ(f.male.tissue_style_units.size(), 1u);
    EXPECT_EQ(f.male.tissue_style_units[0]->modifier_id, unit.modifier_id);

    ASSERT_EQ(f.female.shearable_tissue_layers.size(), 1u);
    const shearable_tissue_layerst &shear = *f.female.shearable_tissue_layers[0];
    EXPECT_EQ(shear.type, 2);
    EXPECT_EQ(shear.value, 300);
    EXPECT_EQ(shear.part_ids, unit.part_ids);
    EXPECT_EQ(shear.layer_slots, (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(f.creature.appearance_gene_kinds, std::vector<int32_t>{3});
    EXPECT_EQ(raw_test_log_text(dir), "Unrecognized Word Property Token: MANY\n");
}

TEST(CasteAppearanceTokens, OtherTokensAreNotTheirs) {
    AppearanceFixture f;
    int32_t position = 0;
    EXPECT_FALSE(caste_parse_appearance_token(f.context, "APP_MOD", position, "[APP_MOD]"));
    EXPECT_FALSE(caste_parse_appearance_token(f.context, "GAIT", position, "[GAIT]"));
}

// Cut-off and empty fields never crash and are still this family's tokens.
TEST(CasteAppearanceTokens, BrokenFields) {
    const char *tokens[] = {"BODY_APPEARANCE_MODIFIER",
                            "BP_APPEARANCE_MODIFIER",
                            "TISSUE_LAYER_APPEARANCE_MODIFIER",
                            "APP_MOD_DESC_RANGE",
                            "APP_MOD_NOUN",
                            "APP_MOD_IMPORTANCE",
                            "APP_MOD_RATE",
                            "APP_MOD_GENETIC_MODEL",
                            "TL_COLOR_MODIFIER",
                            "TLCM_TIMING",
                            "TLCM_NOUN",
                            "TLCM_IMPORTANCE",
                            "TLCM_GENETIC_MODEL",
                            "TISSUE_STYLE_UNIT",
                            "TSU_NOUN",
                            "SHEARABLE_TISSUE_LAYER"};
    const char *tails[] = {"", "]", ":", "::::::::]", ":HEIGHT:99999999999:-99999999999:x:::", ":A:1:B:2:C"};
    ScopedWorkDir dir;
    AppearanceFixture f;
    f.run({"[SET_TL_GROUP:BY_CATEGORY:ALL:HAIR]", "[PLUS_BP_GROUP:BY_CATEGORY:ALL]"});
    for (const char *token : tokens)
        for (const char *tail : tails)
            EXPECT_TRUE(f.apply(std::string("[") + token + tail)) << token << tail;
}
