#include <gtest/gtest.h>

#include "core/save_helpers.h"
#include "core/string_helpers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/caste_parse.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material.h"
#include "raws/materials/material_template.h"
#include "support/raw_text.h"
#include "world/world.h"

using Lines = std::vector<std::string>;

namespace {

// A made-up crab: a trunk, two legs, a head with an eye and a lid beside it.
// TORSO, LEGS, HEAD give the parts 0 TRK, 1 LL, 2 RL, 3 HD, 4 EYE, 5 LID.
const char *const caste_body_test_bodies = "[OBJECT:BODY]\n"
                                           "[BODY:TORSO]\n"
                                           "[BP:TRK:trunk:STP][UPPERBODY][CATEGORY:BODY]\n"
                                           "[BODY:LEGS]\n"
                                           "[BP:LL:left leg:STP][CON:TRK][LIMB][LEFT][CATEGORY:LEG]\n"
                                           "[BP:RL:right leg:STP][CON:TRK][LIMB][RIGHT][CATEGORY:LEG]\n"
                                           "[BODY:HEAD]\n"
                                           "[BP:HD:head:STP][CON:TRK][HEAD][CATEGORY:HEAD]\n"
                                           "[BP:EYE:eye:STP][CON:HD][SIGHT][CATEGORY:EYE]\n"
                                           "[BP:LID:eyelid:STP][CON:HD][CATEGORY:LID]\n"
                                           "[BODY:LOST]\n"
                                           "[BP:X:x:STP][CON:NOWHERE]\n"
                                           "[BODYGLOSS:PAW:leg:paw:legs:paws]\n";

const char *const caste_body_test_plans = "[OBJECT:BODY_DETAIL_PLAN]\n"
                                          "[BODY_DETAIL_PLAN:STANDARD]\n"
                                          "[ADD_MATERIAL:SKIN:SKIN_TEMPLATE]\n"
                                          "[ADD_MATERIAL:GHOST:NO_SUCH_TEMPLATE]\n"
                                          "[ADD_TISSUE:SKIN:SKIN_TEMPLATE]\n"
                                          "[ADD_TISSUE:GHOST:NO_SUCH_TEMPLATE]\n"
                                          "[BP_LAYERS:BY_CATEGORY:BODY:ARG1:10:ARG2:20]\n"
                                          "[BP_LAYERS_UNDER:BY_CATEGORY:ALL:ARG3:5]\n"
                                          "[BP_LAYERS:BY_TOKEN:HD:LID_TISSUE:1:FRONT:AROUND:BY_TOKEN:EYE]\n"
                                          "[BP_LAYERS:BY_TOKEN:LL:PAD:3:BACK]\n"
                                          "[BP_RELSIZE:BY_CATEGORY:LEG:500]\n"
                                          "[BP_RELSIZE:BY_TOKEN:RL:700]\n"
                                          "[BP_POSITION:BY_TOKEN:LL:LEFT]\n"
                                          "[BP_POSITION:BY_TYPE:SIGHT:FRONT]\n"
                                          "[BP_RELATION:BY_TOKEN:LID:AROUND:BY_TOKEN:EYE:50]\n"
                                          "[BODY_DETAIL_PLAN:QUIET]\n"
                                          "[BP_LAYERS:BY_TYPE:NO_SUCH_FLAG:X:1]\n"
                                          "[BP_RELSIZE:BY_TYPE:NO_SUCH_FLAG:9]\n"
                                          "[BP_LAYERS:BY_TOKEN:TRK:WEB:1:AROUND:BY_TYPE:NO_SUCH_FLAG]\n";

// One creature with one or two selected castes, driven token by token.
struct CasteBodySubject {
    creature_rawst creature;
    caste_rawst castes[2];
    creature_parse_contextst context;

    explicit CasteBodySubject(std::vector<std::string> ids = {"FEMALE", "MALE"}) {
        creature.creature_id = "CR";
        creature.name[0] = "crab";
        context.creature = &creature;
        for (size_t i = 0; i < ids.size() && i < 2; ++i) {
            castes[i].caste_id = ids[i];
            context.selected_castes.push_back(&castes[i]);
        }
    }
    void apply(const std::string &line) {
        int32_t position = 0;
        std::string name;
        token_read_next_field(name, line, position, ':');
        EXPECT_TRUE(creature_parse_caste_tokens(context, name, position, line, false)) << line;
    }
    body_part_rawst &part(size_t caste, size_t index) { return *castes[caste].body_info.body_parts.at(index); }
    Lines part_tokens(size_t caste) {
        Lines out;
        for (auto &p : castes[caste].body_info.body_parts)
            out.push_back(p->token);
        return out;
    }
    Lines layer_names(size_t caste, size_t index) {
        Lines out;
        for (auto &l : part(caste, index).layers)
            out.push_back(l->layer_name);
        return out;
    }
    std::vector<int16_t> relations(size_t caste, size_t index, int which) {
        body_part_rawst &p = part(caste, index);
        const auto &list = which == 0   ? p.bp_relation_part_ids
                           : which == 1 ? p.bp_relation_types
                                        : p.bp_relation_extents;
        return list ? *list : std::vector<int16_t>{};
    }
};

struct CasteBodyTokensTest : ::testing::Test {
    ScopedWorkDir dir;
    void SetUp() override {
        body_parse_object(raw_test_file(caste_body_test_bodies), world.raws.bodies);
        body_detail_plan_parse_object(raw_test_file(caste_body_test_plans), world.raws.body_detail_plans);
        tissue_template_parse_object(raw_test_file("[OBJECT:TISSUE_TEMPLATE]\n[TISSUE_TEMPLATE:SKIN_TEMPLATE]"),
                                     world.raws.tissue_templates);
        material_template_parse_object(raw_test_file("[OBJECT:MATERIAL_TEMPLATE]\n[MATERIAL_TEMPLATE:SKIN_TEMPLATE]"),
                                       world.raws.material_templates);
        ASSERT_EQ(raw_test_log_lines(dir), Lines{});
    }
    void TearDown() override {
        world.raws.bodies = {};
        world.raws.body_detail_plans.clear();
        world.raws.tissue_templates.clear();
        world.raws.material_templates.clear();
    }
};

} // namespace

TEST_F(CasteBodyTokensTest, BodyTemplates) {
    struct Case {
        std::vector<std::string> ids;
        const char *line;
        Lines parts;
        Lines log;
    } cases[] = {
        {{"FEMALE", "MALE"}, "[BODY:TORSO:LEGS]", {"TRK", "LL", "RL"}, {}},
        {{"FEMALE", "MALE"},
         "[BODY:TORSO:NOPE]",
         {"TRK"},
         {"CR:MALE:Unrecognized Creature Caste Body Token: NOPE",
          "CR:FEMALE:Unrecognized Creature Caste Body Token: NOPE"}},
        {{"FEMALE", "MALE"},
         "[BODY:TORSO:LOST]",
         {"TRK"},
         {"CR:MALE:Body Token Recognized But Could Not Connect: LOST",
          "CR:FEMALE:Body Token Recognized But Could Not Connect: LOST"}},
        // The third TORSO logs once for each earlier one; every copy is applied.
        {{"FEMALE"},
         "[BODY:TORSO:TORSO:TORSO]",
         {"TRK", "TRK", "TRK"},
         {"CR:Duplicate Body Token: TORSO", "CR:Duplicate Body Token: TORSO", "CR:Duplicate Body Token: TORSO"}},
        {{"", "MALE"},
         "[BODY:NOPE]",
         {},
         {"CR:MALE:Unrecognized Creature Caste Body Token: NOPE", "CR:Unrecognized Creature Caste Body Token: NOPE"}},
        {{"FEMALE"}, "[BODY]", {}, {}},
        {{"FEMALE"}, "[BODY:TORSO", {"TRK"}, {}},
    };
    for (const Case &c : cases) {
        ScopedWorkDir local;
        CasteBodySubject s(c.ids);
        s.apply(c.line);
        for (size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(s.part_tokens(i), c.parts) << c.line << " caste " << i;
        EXPECT_EQ(raw_test_log_lines(local), c.log) << c.line;
    }
}

TEST_F(CasteBodyTokensTest, BodyGlosses) {
    CasteBodySubject s;
    s.apply("[BODY:TORSO:LEGS]");
    s.apply("[BODYGLOSS:PAW:NOPE]");
    for (size_t c = 0; c < 2; ++c) {
        EXPECT_EQ(s.part(c, 1).names_singular, Lines{"left paw"});
        EXPECT_EQ(s.part(c, 2).names_plural, Lines{"right paws"});
    }
    EXPECT_EQ(raw_test_log_lines(dir), (Lines{"CR:MALE:Unrecognized Creature Caste Body Gloss Token: NOPE",
                                              "CR:FEMALE:Unrecognized Creature Caste Body Gloss Token: NOPE"}));
}

TEST_F(CasteBodyTokensTest, DetailPlanBuildsLayersSizesPositionsAndRelations) {
    CasteBodySubject s;
    s.apply("[BODY:TORSO:LEGS:HEAD]");
    s.apply("[BODY_DETAIL_PLAN:STANDARD:SKIN:FAT]");
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});

    // Templates that exist make one material and one tissue; the others are skipped.
    ASSERT_EQ(s.creature.materials.size(), 1u);
    EXPECT_EQ(s.creature.materials[0]->id, "SKIN");
    EXPECT_EQ(s.creature.materials[0]->prefix, "crab");
    ASSERT_EQ(s.creature.tissues.size(), 1u);
    EXPECT_EQ(s.creature.tissues[0]->id, "SKIN");

    for (size_t c = 0; c < 2; ++c) {
        // Over-rows go before the existing layers, the under-row after; ARG3 was not given.
        EXPECT_EQ(s.layer_names(c, 0), (Lines{"FAT", "SKIN", ""}));
        EXPECT_EQ(s.part(c, 0).layers[0]->thickness, 20);
        EXPECT_EQ(s.part(c, 0).layers[2]->thickness, 5);
        // A position without a relation is not used.
        EXPECT_EQ(s.layer_names(c, 1), (Lines{"PAD", ""}));
        EXPECT_EQ(s.part(c, 1).layers[0]->position, -1);
        EXPECT_EQ(s.part(c, 1).relsize, 500);
        EXPECT_EQ(s.part(c, 2).relsize, 700); // the last matching row wins
        EXPECT_EQ(s.part(c, 0).relsize, 1000);
        EXPECT_EQ(s.part(c, 1).position, 4); // LEFT
        EXPECT_EQ(s.part(c, 4).position, 0); // FRONT, by flag
        EXPECT_EQ(s.part(c, 3).position, -1);
        // The head's layer covers its eye.
        EXPECT_EQ(s.layer_names(c, 3), (Lines{"LID_TISSUE", ""}));
        const body_part_layer_rawst &lid = *s.part(c, 3).layers[0];
        EXPECT_EQ(lid.position, 0);
        EXPECT_EQ(lid.relation_type, 0);
        EXPECT_EQ(lid.related_part_id, 4);
        EXPECT_EQ(lid.thickness, 1);
        // Relations on both siblings, the eye holding the inverse.
        EXPECT_EQ(s.relations(c, 5, 0), std::vector<int16_t>{4});
        EXPECT_EQ(s.relations(c, 5, 1), std::vector<int16_t>{0});
        EXPECT_EQ(s.relations(c, 5, 2), std::vector<int16_t>{50});
        EXPECT_EQ(s.relations(c, 4, 0), std::vector<int16_t>{5});
        EXPECT_EQ(s.relations(c, 4, 1), std::vector<int16_t>{1});
        EXPECT_EQ(s.relations(c, 4, 2), std::vector<int16_t>{50});
        EXPECT_FALSE(s.part(c, 0).bp_relation_part_ids);
    }
    // Every new layer is selected: castes last first, parts last first.
    ASSERT_EQ(s.context.selected_tissue_layers.size(), 20u);
    EXPECT_EQ(s.context.selected_tissue_layers.front(), s.part(1, 5).layers[0].get());
    EXPECT_EQ(s.context.selected_tissue_layers.back(), s.part(0, 0).layers[2].get());

    // A second application adds layers and materials again but no second relation pair.
    s.apply("[BODY_DETAIL_PLAN:STANDARD:SKIN:FAT]");
    EXPECT_EQ(s.creature.materials.size(), 2u);
    EXPECT_EQ(s.layer_names(0, 0).size(), 6u);
    EXPECT_EQ(s.context.selected_tissue_layers.size(), 40u);
    EXPECT_EQ(s.relations(0, 5, 0), std::vector<int16_t>{4});
    EXPECT_EQ(s.relations(0, 4, 0), std::vector<int16_t>{5});
}

TEST_F(CasteBodyTokensTest, DetailPlanArguments) {
    struct Case {
        const char *line;
        Lines trunk;
        Lines log;
    } cases[] = {
        {"[BODY_DETAIL_PLAN:STANDARD:SKIN:FAT:BONE]", {"FAT", "SKIN", "BONE"}, {}},
        {"[BODY_DETAIL_PLAN:STANDARD:SKIN]", {"", "SKIN", ""}, {}},
        {"[BODY_DETAIL_PLAN:STANDARD:SKIN:NONE:NONE]", {"SKIN"}, {}},
        // Reading stops at the first missing argument.
        {"[BODY_DETAIL_PLAN:STANDARD::FAT:BONE]", {"", "", ""}, {}},
        {"[BODY_DETAIL_PLAN:STANDARD:A:B:C:D:E:F:G]", {"B", "A", "C"}, {}},
        {"[BODY_DETAIL_PLAN:NOPE:SKIN]", {}, {"CR:Body detail plan not found:NOPE"}},
        {"[BODY_DETAIL_PLAN]", {}, {}},
    };
    for (const Case &c : cases) {
        ScopedWorkDir local;
        CasteBodySubject s({"FEMALE"});
        s.apply("[BODY:TORSO]");
        s.apply(c.line);
        EXPECT_EQ(s.layer_names(0, 0), c.trunk) << c.line;
        EXPECT_EQ(raw_test_log_lines(local), c.log) << c.line;
    }
}

TEST_F(CasteBodyTokensTest, DetailPlanSelectorsLogOnlyForLayerRelationTargets) {
    CasteBodySubject s({"FEMALE"});
    s.apply("[BODY:TORSO:LEGS]");
    s.apply("[BODY_DETAIL_PLAN:QUIET]");
    // Once for each child of the trunk tested against the relation target.
    EXPECT_EQ(raw_test_log_lines(dir), (Lines{"Unrecognized Body Part Flag Token: NO_SUCH_FLAG",
                                              "Unrecognized Body Part Flag Token: NO_SUCH_FLAG"}));
    for (size_t p = 0; p < 3; ++p) {
        EXPECT_TRUE(s.part(0, p).layers.empty());
        EXPECT_EQ(s.part(0, p).relsize, 1000);
    }
}

TEST_F(CasteBodyTokensTest, TissueLayers) {
    struct Case {
        const char *line;
        size_t part;
        Lines names;
        int16_t position, relation, related; // of the new layer, when one is made
        Lines log;
    } cases[] = {
        {"[TISSUE_LAYER:BY_TOKEN:LL:HAIR]", 1, {"HAIR", "SKIN", "FAT"}, -1, -1, -1, {}},
        {"[TISSUE_LAYER_OVER:BY_TOKEN:LL:HAIR]", 1, {"HAIR", "SKIN", "FAT"}, -1, -1, -1, {}},
        {"[TISSUE_LAYER_UNDER:BY_TOKEN:LL:BONE]", 1, {"SKIN", "FAT", "BONE"}, -1, -1, -1, {}},
        {"[TISSUE_LAYER:BY_TOKEN:LL:HAIR:NORMAL:BY_TOKEN:LL]", 1, {"HAIR", "SKIN", "FAT"}, -1, -1, -1, {}},
        {"[TISSUE_LAYER:BY_TOKEN:LL:HAIR:BACK]", 1, {"HAIR", "SKIN", "FAT"}, 1, -1, -1, {}},
        {"[TISSUE_LAYER:BY_TOKEN:HD:LID_TISSUE:AROUND:BY_TOKEN:EYE]", 3, {"LID_TISSUE", "SKIN", "FAT"}, -1, 0, 4, {}},
        {"[TISSUE_LAYER:BY_TOKEN:NOPE:HAIR]",
         1,
         {"SKIN", "FAT"},
         -1,
         -1,
         -1,
         {"CR:Tissue layer not added because no BP found: BY_TOKEN:NOPE:HAIR"}},
        {"[TISSUE_LAYER:BY_TOKEN:TRK:HAIR:AROUND:BY_TOKEN:EYE]",
         0,
         {"SKIN", "FAT"},
         -1,
         -1,
         -1,
         {"CR:Tissue layer not added because no BP found: BY_TOKEN:TRK:HAIR"}},
        {"[TISSUE_LAYER:BY_TYPE:WINGS:HAIR]",
         0,
         {"SKIN", "FAT"},
         -1,
         -1,
         -1,
         {"Unrecognized Body Part Flag Token: WINGS",
          "CR:Tissue layer not added because no BP found: BY_TYPE:WINGS:HAIR"}},
        {"[TISSUE_LAYER:BY_TOKEN:LL:HAIR:SIDEWAYS]",
         1,
         {"SKIN", "FAT"},
         -1,
         -1,
         -1,
         {"Unknown Body Part Position Token: SIDEWAYS"}},
        {"[TISSUE_LAYER:BY_TOKEN:HD:HAIR:SIDEWAYS:BY_TOKEN:EYE]",
         3,
         {"SKIN", "FAT"},
         -1,
         -1,
         -1,
         {"Unrecognized Body Part Relation Token: SIDEWAYS",
          "Unknown Body Group/Relation Token(s): BY_TOKEN, SIDEWAYS"}},
        {"[TISSUE_LAYER:BY_TOKEN:HD:HAIR:AROUND:BY_COLOUR:EYE]",
         3,
         {"SKIN", "FAT"},
         -1,
         -1,
         -1,
         {"Unrecognized Body Part Group Token: BY_COLOUR", "Unknown Body Group/Relation Token(s): BY_COLOUR, AROUND"}},
        {"[TISSUE_LAYER:BY_COLOUR:LL:HAIR]",
         1,
         {"SKIN", "FAT"},
         -1,
         -1,
         -1,
         {"Unrecognized Body Part Group Token: BY_COLOUR"}},
        {"[TISSUE_LAYER:BY_TOKEN:LL]", 1, {"SKIN", "FAT"}, -1, -1, -1, {}},
    };
    for (const Case &c : cases) {
        CasteBodySubject s;
        s.apply("[BODY:TORSO:LEGS:HEAD]");
        s.apply("[TISSUE_LAYER_UNDER:BY_CATEGORY:ALL:SKIN]");
        s.apply("[TISSUE_LAYER_UNDER:BY_CATEGORY:ALL:FAT]");
        tissue_rawst tissue;
        s.context.current_tissue = &tissue;
        ScopedWorkDir local;
        s.apply(c.line);
        EXPECT_EQ(s.context.current_tissue, nullptr) << c.line;
        const bool made = c.names.size() == 3;
        ASSERT_EQ(s.context.selected_tissue_layers.size(), made ? 2u : 0u) << c.line;
        for (size_t caste = 0; caste < 2; ++caste) {
            EXPECT_EQ(s.layer_names(caste, c.part), c.names) << c.line;
            if (!made)
                continue;
            const body_part_layer_rawst *layer = s.context.selected_tissue_layers[1 - caste];
            EXPECT_EQ(layer->position, c.position) << c.line;
            EXPECT_EQ(layer->relation_type, c.relation) << c.line;
            EXPECT_EQ(layer->related_part_id, c.related) << c.line;
            EXPECT_EQ(layer->thickness, -1) << c.line;
        }
        EXPECT_EQ(raw_test_log_lines(local), c.log) << c.line;
    }
}

TEST_F(CasteBodyTokensTest, SelectedLayersAndTheirTokens) {
    CasteBodySubject s;
    s.apply("[BODY:TORSO:LEGS]");
    s.apply("[TISSUE_LAYER_UNDER:BY_CATEGORY:ALL:SKIN]");
    s.apply("[TISSUE_LAYER_UNDER:BY_CATEGORY:ALL:FAT]");
    auto layer = [&](size_t caste, size_t part, size_t l) { return s.part(caste, part).layers[l].get(); };

    tissue_rawst tissue;
    s.context.current_tissue = &tissue;
    s.apply("[SELECT_TISSUE_LAYER:ALL:BY_CATEGORY:ALL]");
    EXPECT_EQ(s.context.current_tissue, nullptr);
    std::vector<body_part_layer_rawst *> all;
    for (size_t caste = 2; caste-- > 0;)
        for (size_t part = 3; part-- > 0;)
            for (size_t l = 2; l-- > 0;)
                all.push_back(layer(caste, part, l));
    EXPECT_EQ(s.context.selected_tissue_layers, all);

    s.apply("[SELECT_TISSUE_LAYER:FAT:BY_CATEGORY:LEG]");
    s.apply("[PLUS_TISSUE_LAYER:FAT:BY_TOKEN:TRK]");
    s.apply("[PLUS_TISSUE_LAYER:FAT:BY_CATEGORY:ALL]"); // nothing twice
    EXPECT_EQ(s.context.selected_tissue_layers,
              (std::vector<body_part_layer_rawst *>{layer(1, 2, 1), layer(1, 1, 1), layer(0, 2, 1), layer(0, 1, 1),
                                                    layer(1, 0, 1), layer(0, 0, 1)}));

    for (const char *line :
         {"[SET_LAYER_TISSUE:BLUBBER]", "[TL_RELATIVE_THICKNESS:-7]", "[TL_CONNECTS]", "[TL_MAJOR_ARTERIES]",
          "[TL_HEALING_RATE:15]", "[TL_VASCULAR:3]", "[TL_PAIN_RECEPTORS:many]", "[SET_LAYER_TISSUE]", "[TL_VASCULAR]"})
        s.apply(line);
    for (size_t caste = 0; caste < 2; ++caste) {
        for (size_t part = 0; part < 3; ++part) {
            const body_part_layer_rawst &fat = *layer(caste, part, 1);
            EXPECT_EQ(fat.layer_name, "BLUBBER");
            EXPECT_EQ(fat.thickness, -7);
            EXPECT_TRUE(flagarray_is_set(fat.layer_flags, 0));
            EXPECT_TRUE(flagarray_is_set(fat.layer_flags, 1));
            EXPECT_EQ(fat.healing_rate, 15);
            EXPECT_EQ(fat.vascular, 3);
            EXPECT_EQ(fat.pain_receptors, 0);
            const body_part_layer_rawst &skin = *layer(caste, part, 0);
            EXPECT_EQ(skin.layer_name, "SKIN");
            EXPECT_EQ(skin.thickness, -1);
            EXPECT_FALSE(flagarray_is_set(skin.layer_flags, 0));
            EXPECT_EQ(skin.healing_rate, -1);
        }
    }
    // An unknown selector kind still empties the selection.
    s.apply("[SELECT_TISSUE_LAYER:ALL:BY_COLOUR:LEG]");
    EXPECT_TRUE(s.context.selected_tissue_layers.empty());
    EXPECT_EQ(raw_test_log_lines(dir), Lines{"Unrecognized Body Part Group Token: BY_COLOUR"});
}

TEST_F(CasteBodyTokensTest, Relsize) {
    struct Case {
        const char *line;
        std::vector<int32_t> sizes; // TRK, LL, RL
        Lines log;
    } cases[] = {
        {"[RELSIZE:BY_CATEGORY:LEG:0]", {1000, 1, 1}, {}},
        {"[RELSIZE:BY_TOKEN:LL:200000000]", {1000, 100000000, 1000}, {}},
        {"[RELSIZE:BY_TYPE:LIMB:250]", {1000, 250, 250}, {}},
        {"[RELSIZE:BY_CATEGORY:ALL:-4]", {1, 1, 1}, {}},
        {"[RELSIZE:BY_TOKEN:LL]", {1000, 1000, 1000}, {}},
        {"[RELSIZE:BY_COLOUR:LL:5]", {1000, 1000, 1000}, {"Unrecognized Body Part Group Token: BY_COLOUR"}},
        // A short token does not read the next token as its size.
        {"[RELSIZE:BY_TOKEN:LL][TL_VASCULAR:5]", {1000, 1000, 1000}, {}},
    };
    for (const Case &c : cases) {
        CasteBodySubject s;
        s.apply("[BODY:TORSO:LEGS]");
        ScopedWorkDir local;
        s.apply(c.line);
        for (size_t caste = 0; caste < 2; ++caste)
            for (size_t p = 0; p < 3; ++p)
                EXPECT_EQ(s.part(caste, p).relsize, c.sizes[p]) << c.line << " part " << p;
        EXPECT_EQ(raw_test_log_lines(local), c.log) << c.line;
    }
}

TEST_F(CasteBodyTokensTest, PartTypesOfTheGroup) {
    constexpr int32_t limb = 8, geldable = 38;
    struct Case {
        Lines lines;
        int32_t flag;
        std::vector<bool> has; // TRK, LL, RL, in both castes
        Lines log;
    } cases[] = {
        {{"[SET_BP_GROUP:BY_CATEGORY:LEG]", "[BP_ADD_TYPE:GELDABLE]"}, geldable, {false, true, true}, {}},
        {{"[SET_BP_GROUP:BY_CATEGORY:LEG]", "[BP_ADD_TYPE:LIMB]"},
         limb,
         {false, true, true},
         {"CR BP Add Type LIMB Was Not Used"}},
        {{"[SET_BP_GROUP:BY_TOKEN:LL]", "[BP_REMOVE_TYPE:LIMB]"}, limb, {false, false, true}, {}},
        {{"[SET_BP_GROUP:BY_TOKEN:TRK]", "[BP_REMOVE_TYPE:LIMB]"},
         limb,
         {false, true, true},
         {"CR BP Remove Type LIMB Was Not Used"}},
        // No group: nothing happens and nothing is said.
        {{"[SET_BP_GROUP:BY_COLOUR:LEG]", "[BP_ADD_TYPE:GELDABLE]"},
         geldable,
         {false, false, false},
         {"Unrecognized Body Part Group Token: BY_COLOUR"}},
        {{"[SET_BP_GROUP:BY_CATEGORY:LEG]", "[BP_ADD_TYPE:WINGS]"},
         geldable,
         {false, false, false},
         {"Unrecognized Body Part Flag Token: WINGS"}},
        // An unknown flag of the group is looked up for every part tested.
        {{"[SET_BP_GROUP:BY_TYPE:WINGS]", "[BP_ADD_TYPE:GELDABLE]"},
         geldable,
         {false, false, false},
         {"Unrecognized Body Part Flag Token: WINGS", "Unrecognized Body Part Flag Token: WINGS",
          "Unrecognized Body Part Flag Token: WINGS", "Unrecognized Body Part Flag Token: WINGS",
          "Unrecognized Body Part Flag Token: WINGS", "Unrecognized Body Part Flag Token: WINGS",
          "CR BP Add Type GELDABLE Was Not Used"}},
    };
    for (const Case &c : cases) {
        CasteBodySubject s;
        s.apply("[BODY:TORSO:LEGS]");
        ScopedWorkDir local;
        for (const std::string &line : c.lines)
            s.apply(line);
        for (size_t caste = 0; caste < 2; ++caste)
            for (size_t p = 0; p < 3; ++p)
                EXPECT_EQ(flagarray_is_set(s.part(caste, p).flags, c.flag), c.has[p]) << c.lines.back() << " " << p;
        EXPECT_EQ(raw_test_log_lines(local), c.log) << c.lines.back();
    }
}

TEST_F(CasteBodyTokensTest, ShortAndBrokenTokensAreHarmless) {
    CasteBodySubject s;
    s.apply("[BODY:TORSO:LEGS:HEAD]");
    const char *const lines[] = {
        "[BODYGLOSS]",
        "[BODY_DETAIL_PLAN:STANDARD",
        "[RELSIZE",
        "[BP_ADD_TYPE]",
        "[BP_REMOVE_TYPE:",
        "[TISSUE_LAYER:BY_TOKEN:HD:X:AROUND",
        "[TISSUE_LAYER_UNDER",
        "[SELECT_TISSUE_LAYER:ALL:BY_TOKEN]",
        "[PLUS_TISSUE_LAYER",
        "[SET_LAYER_TISSUE:",
        "[TL_RELATIVE_THICKNESS:99999999999999]",
        "[TL_HEALING_RATE",
        "[TL_CONNECTS",
    };
    for (const char *line : lines)
        s.apply(line);
    EXPECT_EQ(s.part_tokens(0).size(), 6u);
    // Tokens of other families are not taken.
    int32_t position = 6;
    EXPECT_FALSE(caste_parse_body_token(s.context, "ATTACK", position, "[ATTACK:BITE]"));
    EXPECT_EQ(position, 6);
}
