#include <gtest/gtest.h>

#include "raws/creatures/body.h"
#include "support/raw_text.h"
#include "raws/loader/raw_lint.h"
#include "raws/loader/raw_store.h"
#include "world/world.h"

using Lines = std::vector<std::string>;

namespace {

// A made-up six-limbed grazer: a trunk, two shoulders, a limb on each
// shoulder, a head found by its connection type.
const char *const body_test_raws = "[OBJECT:BODY]\n"
                                   "[BODY:TRUNK]\n"
                                   "[BP:TRK:trunk:STP][UPPERBODY][CATEGORY:BODY]\n"
                                   "[BP:SHL:left shoulder:STP][CON:TRK][LEFT]\n"
                                   "[BP:SHR:right shoulder:STP][CON:TRK][RIGHT]\n"
                                   "[BODY:LIMBS]\n"
                                   "[BP:LMB:leg:STP][CON:SHL][LIMB][GELDABLE]\n"
                                   "[BODY:TWO_LIMBS]\n"
                                   "[BP:PAW:paw:STP][CON_CAT:SHOULDER][STANCE]\n"
                                   "[BODY:NECK_HEAD]\n"
                                   "[BP:HD:head:STP][CONTYPE:UPPERBODY][HEAD]\n"
                                   "[BODY:LOST]\n"
                                   "[BP:X:x:STP][CON:NOWHERE]\n"
                                   "[BODYGLOSS:FORE:foot:forefoot:feet:forefeet]\n";

struct BodyTest : ::testing::Test {
    ScopedWorkDir dir;
    void TearDown() override { world.raws.bodies = {}; }
    body_raw_groupst &store() { return world.raws.bodies; }
    body_templatest *templ(const std::string &id) {
        for (auto &t : store().templates)
            if (t->id == id)
                return t.get();
        return nullptr;
    }
    // A caste part added by hand.
    static void add_part(caste_bodyst &body, const std::string &token, const std::string &name, int16_t parent,
                         std::initializer_list<int32_t> flags) {
        auto part = std::make_unique<body_part_rawst>();
        part->token = token;
        part->names_singular.push_back(name);
        part->names_plural.push_back(name + "s");
        part->con_part_id = parent;
        for (int32_t f : flags)
            flagarray_set(part->flags, f);
        body.body_parts.push_back(std::move(part));
    }
};

} // namespace

TEST_F(BodyTest, PartFieldsAndTheirLimits) {
    struct Case {
        const char *tokens;
        int32_t number, relsize;
        Lines log;
    } cases[] = {
        {"[NUMBER:0]", 1, 1000, {}},
        {"[NUMBER:40]", 32, 1000, {"HND: number capped at 32"}},
        {"[NUMBER:32]", 32, 1000, {}},
        {"[NUMBER]", 1, 1000, {}},
        {"[DEFAULT_RELSIZE:-5]", 1, 0, {}},
        {"[DEFAULT_RELSIZE:250]", 1, 250, {}},
        {"[CONTYPE:ELBOW]", 1, 1000, {"PAWS:HND:Unrecognized Creature Bodypart CONTYPE Token: ELBOW"}},
        {"[WHISKERS]", 1, 1000, {"PAWS:HND:Unrecognized Creature Bodypart Token: WHISKERS"}},
    };
    for (const Case &c : cases) {
        ScopedWorkDir local;
        world.raws.bodies = {};
        body_parse_object(raw_test_file(std::string("[BODY:PAWS][BP:HND:hand:STP]") + c.tokens), store());
        ASSERT_EQ(store().templates.size(), 1u);
        const body_template_partst &part = *store().templates[0]->parts.at(0);
        EXPECT_EQ(part.number, c.number) << c.tokens;
        EXPECT_EQ(part.default_relsize, c.relsize) << c.tokens;
        EXPECT_EQ(raw_test_log_lines(local), c.log) << c.tokens;
    }
}

TEST_F(BodyTest, NamesWithStpAndIndividualNames) {
    body_parse_object(raw_test_file("[BODY:PAWS][BP:HND:hand:STP][INDIVIDUAL_NAME:first hand:STP]"
                                    "[INDIVIDUAL_NAME:odd hand:odd handses][INDIVIDUAL_NAME:lonely]\n"
                                    "[BP:FT:foot:feet][CONTYPE:STANCE][CON:HND][CON_CAT:HANDS][CATEGORY:FEET]"),
                      store());
    const auto &parts = store().templates.at(0)->parts;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->names_singular, (Lines{"hand", "first hand", "odd hand"}));
    EXPECT_EQ(parts[0]->names_plural, (Lines{"hands", "first hands", "odd handses"}));
    EXPECT_EQ(parts[1]->names_plural, Lines{"feet"});
    EXPECT_EQ(parts[1]->contype, 4);
    EXPECT_EQ(parts[1]->con, "HND");
    EXPECT_EQ(parts[1]->con_cat, "HANDS");
    EXPECT_EQ(parts[1]->category, "FEET");
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});
}

TEST_F(BodyTest, TokensWithoutTemplateOrPart) {
    body_parse_object(raw_test_file("[BP:EARLY:early:STP][HEAD]\n"
                                    "[BODY:A][LIMB][BP:AP:a part:STP]\n"
                                    "[BODYGLOSS:SHORT:a:b:c]\n"
                                    "[BODY:B][GRASP][BP:BP1:b part]\n"
                                    "[BODY:C][BP:CP:c:cs"),
                      store());
    ASSERT_EQ(store().templates.size(), 3u);
    EXPECT_EQ(store().templates[0]->parts.size(), 1u);
    EXPECT_TRUE(store().glosses.empty());
    // The part read before BODY:B keeps its flags clear: each header starts
    // without a current part.
    EXPECT_FALSE(flagarray_is_set(store().templates[0]->parts[0]->flags, 9));
    EXPECT_TRUE(store().templates[1]->parts.empty()); // a BP short of its plural adds nothing
    EXPECT_EQ(store().templates[2]->parts.size(), 1u);
    EXPECT_EQ(raw_test_log_lines(dir),
              (Lines{"A:Unrecognized Creature Body Token: LIMB", "B:Unrecognized Creature Body Token: GRASP"}));
}

TEST_F(BodyTest, EmptyIdLeavesNoCurrentTemplate) {
    const std::string text = "[BODY:A][BP:AP:a:STP]\n[BODY:][BP:XP:x:STP][HEAD]\n[BODY:C]";
    body_parse_object(raw_test_file(text), store());
    ASSERT_EQ(store().templates.size(), 2u);
    EXPECT_EQ(store().templates[0]->parts.size(), 1u);
    EXPECT_FALSE(flagarray_is_set(store().templates[0]->parts[0]->flags, 0));
    EXPECT_EQ(store().templates[1]->id, "C");
    EXPECT_EQ(raw_test_log_lines(dir), Lines{});

    ScopedWorkDir lint;
    world.raws.bodies = {};
    raw_lint_line_numbers = true;
    raw_current_line_numbers = {0, 1, 2, 3};
    body_parse_object(raw_test_file(text), store());
    raw_lint_line_numbers = false;
    raw_current_line_numbers.clear();
    EXPECT_EQ(raw_test_log_lines(lint), Lines{"BODY with an empty token: ignored until the next object (line 2)"});
}

TEST_F(BodyTest, TemplatesHangPartsUnderTheirCarriers) {
    body_parse_object(raw_test_file(body_test_raws), store());
    caste_bodyst body;
    EXPECT_TRUE(caste_body_add_template(body, "TRUNK"));
    EXPECT_TRUE(caste_body_add_template(body, "LOST")); // no carrier: nothing added
    EXPECT_FALSE(caste_body_add_template(body, "MISSING"));
    ASSERT_EQ(body.body_parts.size(), 3u);
    EXPECT_EQ(body.body_parts[0]->con_part_id, -1);
    EXPECT_EQ(body.body_parts[0]->names_plural, Lines{"trunks"});
    EXPECT_EQ(body.body_parts[2]->con_part_id, 0);
    EXPECT_TRUE(flagarray_is_set(body.body_parts[2]->flags, 18));

    // Both shoulders share a category now; the paw goes under each, named
    // after its carrier.
    body.body_parts[1]->category = "SHOULDER";
    body.body_parts[2]->category = "SHOULDER";
    EXPECT_TRUE(caste_body_add_template(body, "TWO_LIMBS"));
    ASSERT_EQ(body.body_parts.size(), 5u);
    struct Want {
        int16_t parent;
        const char *singular, *plural;
    } want[] = {{1, "paw, left shoulder", "paws, left shoulder"}, {2, "paw, right shoulder", "paws, right shoulder"}};
    for (int i = 0; i < 2; ++i) {
        const body_part_rawst &p = *body.body_parts[3 + i];
        EXPECT_EQ(p.con_part_id, want[i].parent);
        EXPECT_EQ(p.names_singular, Lines{want[i].singular});
        EXPECT_EQ(p.names_plural, Lines{want[i].plural});
        EXPECT_TRUE(flagarray_is_set(p.flags, 10));
    }

    // A single carrier adds no suffix; GELDABLE moves from 32 to 38.
    EXPECT_TRUE(caste_body_add_template(body, "LIMBS"));
    ASSERT_EQ(body.body_parts.size(), 6u);
    EXPECT_EQ(body.body_parts[5]->names_singular, Lines{"leg"});
    EXPECT_TRUE(flagarray_is_set(body.body_parts[5]->flags, 38));
    EXPECT_FALSE(flagarray_is_set(body.body_parts[5]->flags, 32));
    EXPECT_TRUE(flagarray_is_set(body.body_parts[5]->flags, 8));
}

TEST_F(BodyTest, ContypeFindsEveryFlaggedPartButItsOwnToken) {
    body_parse_object(raw_test_file(body_test_raws), store());
    caste_bodyst body;
    add_part(body, "TRK", "front trunk", -1, {1});
    add_part(body, "HD", "old head", 0, {1}); // same token as the template part: not a carrier
    add_part(body, "TRK2", "rear trunk", 0, {1});
    add_part(body, "TAIL", "tail", 2, {});
    EXPECT_TRUE(caste_body_add_template(body, "NECK_HEAD"));
    ASSERT_EQ(body.body_parts.size(), 6u);
    EXPECT_EQ(body.body_parts[4]->con_part_id, 0);
    EXPECT_EQ(body.body_parts[4]->names_singular, Lines{"head, front trunk"});
    EXPECT_EQ(body.body_parts[5]->con_part_id, 2);
    EXPECT_EQ(body.body_parts[5]->names_plural, Lines{"heads, rear trunk"});
}

TEST_F(BodyTest, CarriersIncludePartsTheSameTemplateAdded) {
    body_parse_object(raw_test_file("[BODY:CHAIN][BP:A:a:STP][BP:B:b:STP][CON:A][BP:C:c:STP][CON:B]"), store());
    caste_bodyst body;
    EXPECT_TRUE(caste_body_add_template(body, "CHAIN"));
    ASSERT_EQ(body.body_parts.size(), 3u);
    EXPECT_EQ(body.body_parts[1]->con_part_id, 0);
    EXPECT_EQ(body.body_parts[2]->con_part_id, 1);
}

TEST_F(BodyTest, GlossReplacesOnce) {
    body_parse_object(raw_test_file(body_test_raws), store());
    caste_bodyst body;
    add_part(body, "LF", "left foot", -1, {});
    add_part(body, "RF", "right foot and foot", -1, {});
    body.body_parts[0]->names_plural = {"left feet"};
    EXPECT_TRUE(caste_body_add_gloss(body, "FORE"));
    EXPECT_FALSE(caste_body_add_gloss(body, "MISSING"));
    EXPECT_EQ(body.body_parts[0]->names_singular, Lines{"left forefoot"});
    EXPECT_EQ(body.body_parts[0]->names_plural, Lines{"left forefeet"});
    EXPECT_EQ(body.body_parts[1]->names_singular, Lines{"right forefoot and forefoot"});
}

TEST_F(BodyTest, GlossWhoseOldTextIsInsideTheMarkerEnds) {
    body_parse_object(raw_test_file("[BODYGLOSS:ODD:A:AA:S:<SWAP>]"), store());
    caste_bodyst body;
    add_part(body, "P", "A PAW", -1, {});
    body.body_parts[0]->names_plural = {"A PAWS"};
    EXPECT_TRUE(caste_body_add_gloss(body, "ODD"));
    EXPECT_EQ(body.body_parts[0]->names_singular, Lines{"AA PAAW"});
    EXPECT_EQ(body.body_parts[0]->names_plural, Lines{"A PAW<SWAP>"});
}

TEST_F(BodyTest, FlaggedPartBelow) {
    // 0 root, 1 under 0 with flag 15, 2 under 1 with flag 9, 3 under 0 without 15, 4 under 3 with flag 9
    caste_bodyst body;
    add_part(body, "R", "root", -1, {});
    add_part(body, "J", "joint", 0, {15});
    add_part(body, "G1", "grip", 1, {9});
    add_part(body, "M", "middle", 0, {});
    add_part(body, "G2", "grip", 3, {9});
    struct Case {
        int16_t a;
        int32_t b, c;
        bool want;
    } cases[] = {
        {1, 9, -1, true},  // direct parent
        {1, 9, 15, true},  // nothing between
        {0, 9, 15, true},  // through the joint, which has 15
        {3, 9, 15, true},  // direct parent of G2
        {4, 9, -1, false}, // a part is not below itself
        {2, 9, -1, false}, // leaf
        {5, 9, -1, false}, // out of range
        {-1, 9, -1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(caste_body_has_flagged_part_below(body, c.a, c.b, c.c), c.want) << c.a << " " << c.c;
    // With M lacking 15, the root sees G2 only when c is not asked for.
    body.body_parts[1]->flags.bits.assign(6, 0);
    EXPECT_FALSE(caste_body_has_flagged_part_below(body, 0, 9, 15));
    EXPECT_TRUE(caste_body_has_flagged_part_below(body, 0, 9, -1));
}

TEST_F(BodyTest, LoopingParentsDoNotHang) {
    caste_bodyst body;
    add_part(body, "A", "a", 1, {9});
    add_part(body, "B", "b", 0, {});
    add_part(body, "C", "c", -1, {});
    EXPECT_TRUE(caste_body_has_flagged_part_below(body, 1, 9, -1));
    EXPECT_FALSE(caste_body_has_flagged_part_below(body, 2, 9, -1));
}

TEST_F(BodyTest, ClearEmptiesTheBodyButKeepsTotals) {
    caste_bodyst body;
    add_part(body, "A", "a", -1, {});
    body.total_relsize = 7;
    body.layer_parts = {0};
    body.equipment_slots = std::make_unique<std::vector<std::unique_ptr<body_equipment_slotst>>>();
    body.clear();
    EXPECT_TRUE(body.body_parts.empty());
    EXPECT_TRUE(body.layer_parts.empty());
    EXPECT_EQ(body.equipment_slots, nullptr);
    EXPECT_EQ(body.total_relsize, 7);

    body_part_rawst part;
    EXPECT_EQ(part.flags.byte_count(), 6);
    EXPECT_EQ(part.relsize, 1000);
    EXPECT_EQ(part.total_specific_heat, 60001);
    part.layers.push_back(std::make_unique<body_part_layer_rawst>());
    part.bp_relation_types = std::make_unique<std::vector<int16_t>>();
    part.equipment_slot_index = 3;
    part.clear_layers();
    EXPECT_TRUE(part.layers.empty());
    EXPECT_EQ(part.bp_relation_types, nullptr);
    EXPECT_EQ(part.equipment_slot_index, -1);
    EXPECT_EQ(body_part_rawst(true).flags.byte_count(), 0);
}

TEST_F(BodyTest, ConnectionRulesInTheirOrder) {
    body_parse_object(raw_test_file("[BODY:TOES][BP:TOE:toe:STP][CON:FT][CON_CAT:PAD][CONTYPE:STANCE]\n"
                                    "[BODY:SELF][BP:FT:foot:feet][CON:FT]\n"
                                    "[BODY:PADS][BP:PD:pad:STP][CATEGORY:PAD][CON_CAT:PAD]"),
                      store());
    struct Case {
        const char *templ;
        std::vector<int16_t> parents; // of the parts added
        Lines singular;
    } cases[] = {
        // Two feet share the token: the toe is added twice, named after each.
        {"TOES", {0, 1}, {"toe, left foot", "toe, right foot"}},
        // A CON naming the part's own token and nothing else: no carrier, no root.
        {"SELF", {}, {}},
        // CON_CAT equal to the part's own category is not used.
        {"PADS", {}, {}},
    };
    for (const Case &c : cases) {
        caste_bodyst body;
        add_part(body, "FT", "left foot", -1, {});
        add_part(body, "FT", "right foot", -1, {});
        body.body_parts[1]->category = "PAD";
        EXPECT_TRUE(caste_body_add_template(body, c.templ));
        std::vector<int16_t> parents;
        Lines singular;
        for (size_t i = 2; i < body.body_parts.size(); ++i) {
            parents.push_back(body.body_parts[i]->con_part_id);
            singular.push_back(body.body_parts[i]->names_singular.at(0));
        }
        EXPECT_EQ(parents, c.parents) << c.templ;
        EXPECT_EQ(singular, c.singular) << c.templ;
    }
}
