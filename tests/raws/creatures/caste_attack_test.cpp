#include <gtest/gtest.h>

#include <sstream>

#include "raws/creatures/caste_attack.h"
#include "raws/creatures/caste_token_fixture.h"

namespace {
using line_list = std::vector<std::string>;

// "NAME main/layer: part/layer part/layer ..."
std::string attack_shape(const caste_attackst &attack) {
    std::ostringstream out;
    out << attack.name << " " << attack.main_part_id << "/" << attack.main_layer_id << ":";
    for (size_t i = 0; i < attack.part_ids.size(); ++i)
        out << " " << attack.part_ids[i] << "/" << (i < attack.layer_ids.size() ? attack.layer_ids[i] : 99);
    return out.str();
}

line_list attack_shapes(const caste_rawst &caste) {
    line_list shapes;
    for (const auto &attack : caste.body_info.attacks)
        shapes.push_back(attack_shape(*attack));
    return shapes;
}

std::string attack_values(const caste_attackst &attack) {
    std::ostringstream out;
    out << "skill=" << attack.skill << " contact=" << attack.contact_perc << " pen=" << attack.penetration_perc
        << " flags=" << attack.attack_flags << " vel=" << attack.velocity_modifier << " prep=" << attack.prepare
        << " rec=" << attack.recover << " verbs=" << attack.verb_2nd << "/" << attack.verb_3rd;
    return out.str();
}

// "kind state tok/arg1/arg2 min..max interaction/id" per special effect.
line_list attack_specials(const caste_attackst &attack) {
    line_list out;
    for (size_t i = 0; i < attack.special_kinds.size(); ++i) {
        std::ostringstream row;
        row << attack.special_kinds[i] << " " << attack.special_mat_types[i] << "/" << attack.special_mat_indices[i]
            << " " << attack.special_mat_states[i] << " " << attack.special_mat_tokens[i] << "/"
            << attack.special_mat_args1[i] << "/" << attack.special_mat_args2[i] << " " << attack.special_min[i] << ".."
            << attack.special_max[i] << " " << attack.special_interactions[i] << "/"
            << attack.special_interaction_ids[i];
        out.push_back(row.str());
    }
    return out;
}

const char *const no_bp_line = " seems to have correct format but could not find proper BPs in any caste, so not added";
} // namespace

// Two castes selected: FEMALE with hands and fingers, then NOHANDS with a
// head and upper body only (visited first).
TEST(CasteAttackTokens, AttackShapes) {
    struct Case {
        const char *what;
        const char *line;
        line_list female, nohands, log;
    } cases[] = {
        {"a part selector matching two parts: last part first",
         "[ATTACK:PUNCH:BODYPART:BY_CATEGORY:HAND]",
         {"PUNCH 3/-1: 3/-1", "PUNCH 2/-1: 2/-1"},
         {},
         {std::string("TOAD:NOHANDS:Attack PUNCH") + no_bp_line}},
        {"by flag",
         "[ATTACK:PUNCH:BODYPART:BY_TYPE:GRASP]",
         {"PUNCH 3/-1: 3/-1", "PUNCH 2/-1: 2/-1"},
         {},
         {std::string("TOAD:NOHANDS:Attack PUNCH") + no_bp_line}},
        {"a part found in both castes",
         "[ATTACK:HEADBUTT:BODYPART:BY_TOKEN:HEAD]",
         {"HEADBUTT 1/-1: 1/-1"},
         {"HEADBUTT 1/-1: 1/-1"},
         {}},
        {"tissue layers by name",
         "[ATTACK:SCRATCH:TISSUE_LAYER:BY_CATEGORY:FINGER:NAIL]",
         {"SCRATCH 6/0: 6/0", "SCRATCH 5/0: 5/0", "SCRATCH 4/0: 4/0"},
         {},
         {std::string("TOAD:NOHANDS:Attack SCRATCH") + no_bp_line}},
        {"a layer that is not the outermost",
         "[ATTACK:BUMP:TISSUE_LAYER:BY_TOKEN:UB:FAT]",
         {"BUMP 0/1: 0/1"},
         {},
         {std::string("TOAD:NOHANDS:Attack BUMP") + no_bp_line}},
        {"children of each matching part make one attack",
         "[ATTACK:GRAB:CHILD_BODYPART_GROUP:BY_CATEGORY:HAND:BY_CATEGORY:FINGER]",
         {"GRAB 3/-1: 6/-1", "GRAB 2/-1: 5/-1 4/-1"},
         {},
         {std::string("TOAD:NOHANDS:Attack GRAB") + no_bp_line}},
        {"children's layers: only the finger with skin",
         "[ATTACK:SLAP:CHILD_TISSUE_LAYER_GROUP:BY_CATEGORY:HAND:BY_CATEGORY:FINGER:SKIN]",
         {"SLAP 2/-1: 4/1"},
         {},
         {std::string("TOAD:NOHANDS:Attack SLAP") + no_bp_line}},
        {"children's layers: every nail",
         "[ATTACK:RAKE:CHILD_TISSUE_LAYER_GROUP:BY_CATEGORY:HAND:BY_CATEGORY:FINGER:NAIL]",
         {"RAKE 3/-1: 6/0", "RAKE 2/-1: 5/0 4/0"},
         {},
         {std::string("TOAD:NOHANDS:Attack RAKE") + no_bp_line}},
        {"no part in any caste: one line per caste",
         "[ATTACK:STING:BODYPART:BY_TOKEN:STINGER]",
         {},
         {},
         {std::string("TOAD:NOHANDS:Attack STING") + no_bp_line, std::string("TOAD:FEMALE:Attack STING") + no_bp_line}},
        {"an unknown attack shape makes nothing", "[ATTACK:PUNCH:BODY_PART:BY_CATEGORY:HAND]", {}, {}, {}},
        {"a missing field makes nothing",
         "[ATTACK:GRAB:CHILD_BODYPART_GROUP:BY_CATEGORY:HAND:BY_CATEGORY]",
         {},
         {},
         {}},
        {"an unknown selector kind ends the token at once",
         "[ATTACK:PUNCH:BODYPART:BY_COLOUR:HAND]",
         {},
         {},
         {"Unrecognized Body Part Group Token: BY_COLOUR"}},
        {"an unknown child selector kind ends it as well",
         "[ATTACK:GRAB:CHILD_BODYPART_GROUP:BY_CATEGORY:HAND:BY_SHADE:FINGER]",
         {},
         {},
         {"Unrecognized Body Part Group Token: BY_SHADE"}},
    };
    for (const Case &c : cases) {
        CasteLineFixture f;
        caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
        caste_rawst &nohands = f.add_caste("NOHANDS", caste_token_small_body());
        f.select({&female, &nohands});
        EXPECT_TRUE(f.apply(c.line)) << c.what;
        EXPECT_EQ(attack_shapes(female), c.female) << c.what;
        EXPECT_EQ(attack_shapes(nohands), c.nohands) << c.what;
        EXPECT_EQ(f.log(), c.log) << c.what;
        // The selection holds what was made, castes last to first.
        size_t made = female.body_info.attacks.size() + nohands.body_info.attacks.size();
        ASSERT_EQ(f.context.selected_attacks.size(), made) << c.what;
        if (!nohands.body_info.attacks.empty()) {
            EXPECT_EQ(f.context.selected_attacks.front(), nohands.body_info.attacks.front().get()) << c.what;
        }
        if (!female.body_info.attacks.empty()) {
            EXPECT_EQ(f.context.selected_attacks.back(), female.body_info.attacks.back().get()) << c.what;
        }
    }
}

TEST(CasteAttackTokens, FollowUpsChangeEverySelectedAttack) {
    const std::string fresh = "skill=103 contact=100 pen=100 flags=0 vel=1000 prep=2 rec=2 verbs=/";
    struct Case {
        const char *line;
        const char *want;
        line_list log;
    } cases[] = {
        {"[ATTACK_CONTACT_PERC:0]", "skill=103 contact=1 pen=100 flags=0 vel=1000 prep=2 rec=2 verbs=/", {}},
        {"[ATTACK_CONTACT_PERC:5000]", "skill=103 contact=1000 pen=100 flags=0 vel=1000 prep=2 rec=2 verbs=/", {}},
        {"[ATTACK_CONTACT_PERC:250]", "skill=103 contact=250 pen=100 flags=0 vel=1000 prep=2 rec=2 verbs=/", {}},
        {"[ATTACK_PENETRATION_PERC:-7]", "skill=103 contact=100 pen=1 flags=0 vel=1000 prep=2 rec=2 verbs=/", {}},
        {"[ATTACK_PENETRATION_PERC:99999999999]",
         "skill=103 contact=100 pen=1000 flags=0 vel=1000 prep=2 rec=2 verbs=/",
         {}},
        {"[ATTACK_SKILL:BITE]", "skill=102 contact=100 pen=100 flags=0 vel=1000 prep=2 rec=2 verbs=/", {}},
        {"[ATTACK_SKILL:CHOMPING]", fresh.c_str(), {"Unrecognized Skill Token: CHOMPING"}},
        {"[ATTACK_VERB:punch:punches]",
         "skill=103 contact=100 pen=100 flags=0 vel=1000 prep=2 rec=2 verbs=punch/punches",
         {}},
        {"[ATTACK_VERB:punch]", fresh.c_str(), {}},
        {"[ATTACK_PRIORITY:MAIN]", "skill=103 contact=100 pen=100 flags=4 vel=1000 prep=2 rec=2 verbs=/", {}},
        {"[ATTACK_PRIORITY:SECOND]", fresh.c_str(), {}},
        {"[ATTACK_VELOCITY_MODIFIER:-40]", "skill=103 contact=100 pen=100 flags=0 vel=-40 prep=2 rec=2 verbs=/", {}},
        {"[ATTACK_PREPARE_AND_RECOVER:-3:7]",
         "skill=103 contact=100 pen=100 flags=0 vel=1000 prep=0 rec=7 verbs=/",
         {}},
        {"[ATTACK_PREPARE_AND_RECOVER:3]", fresh.c_str(), {}},
        {"[ATTACK_FLAG_WITH][ATTACK_FLAG_CANLATCH][ATTACK_FLAG_EDGE]",
         "skill=103 contact=100 pen=100 flags=11 vel=1000 prep=2 rec=2 verbs=/",
         {}},
        {"[ATTACK_FLAG_INDEPENDENT_MULTIATTACK][ATTACK_FLAG_BAD_MULTIATTACK]",
         "skill=103 contact=100 pen=100 flags=48 vel=1000 prep=2 rec=2 verbs=/",
         {}},
    };
    for (const Case &c : cases) {
        CasteLineFixture f;
        caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
        f.select({&female});
        f.apply("[ATTACK:PUNCH:BODYPART:BY_CATEGORY:HAND]");
        ASSERT_EQ(female.body_info.attacks.size(), 2u);
        EXPECT_TRUE(f.apply(c.line)) << c.line;
        for (const auto &attack : female.body_info.attacks)
            EXPECT_EQ(attack_values(*attack), c.want) << c.line;
        EXPECT_EQ(f.log(), c.log) << c.line;
    }
}

TEST(CasteAttackTokens, SpecialAttacks) {
    struct Case {
        const char *line;
        line_list want; // on each of the two attacks
        line_list log;
    } cases[] = {
        {"[SPECIALATTACK_INJECT_EXTRACT:CREATURE_MAT:TOAD:POISON:LIQUID:100:200]",
         {"0 -1/-1 1 CREATURE_MAT/TOAD/POISON 100..200 /-1"},
         {}},
        {"[SPECIALATTACK_INJECT_EXTRACT:WATER:LIQUID:1:2]", {"0 -1/-1 1 WATER// 1..2 /-1"}, {}},
        {"[SPECIALATTACK_INJECT_EXTRACT:LOCAL_CREATURE_MAT:VENOM:FIZZY:5:6]",
         {"0 -1/-1 -1 LOCAL_CREATURE_MAT/VENOM/ 5..6 /-1"},
         {"Unrecognized Material State Token: FIZZY"}},
        // The state is looked up before the missing amount ends the token.
        {"[SPECIALATTACK_INJECT_EXTRACT:LOCAL_CREATURE_MAT:VENOM:FIZZY:5]",
         {},
         {"Unrecognized Material State Token: FIZZY"}},
        {"[SPECIALATTACK_INJECT_EXTRACT:CREATURE_MAT:TOAD]", {}, {}},
        {"[SPECIALATTACK_SUCK_BLOOD:50:100]", {"1 -1/-1 -1 // 50..100 /-1"}, {}},
        {"[SPECIALATTACK_SUCK_BLOOD:50]", {}, {}},
        {"[SPECIALATTACK_INTERACTION:SPIT]", {"2 -1/-1 -1 // -1..-1 SPIT/-1"}, {}},
        {"[SPECIALATTACK_SUCK_BLOOD:1:2][SPECIALATTACK_INTERACTION:SPIT]",
         {"1 -1/-1 -1 // 1..2 /-1", "2 -1/-1 -1 // -1..-1 SPIT/-1"},
         {}},
    };
    for (const Case &c : cases) {
        CasteLineFixture f;
        caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
        f.select({&female});
        f.apply("[ATTACK:PUNCH:BODYPART:BY_CATEGORY:HAND]");
        EXPECT_TRUE(f.apply(c.line)) << c.line;
        for (const auto &attack : female.body_info.attacks)
            EXPECT_EQ(attack_specials(*attack), c.want) << c.line;
        EXPECT_EQ(f.log(), c.log) << c.line;
    }
}

// The attack selection belongs to the last ATTACK, not to the castes selected now.
TEST(CasteAttackTokens, SelectionOutlivesACasteSelection) {
    CasteLineFixture f;
    caste_rawst &male = f.add_caste("MALE", caste_token_full_body());
    caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
    caste_rawst &nohands = f.add_caste("NOHANDS", caste_token_small_body());
    f.select({&male, &female});
    f.apply("[ATTACK:BITE:BODYPART:BY_TOKEN:HEAD]");
    f.select({&nohands});
    f.apply("[ATTACK_SKILL:BITE][ATTACK_FLAG_EDGE]");
    for (caste_rawst *caste : {&male, &female}) {
        ASSERT_EQ(caste->body_info.attacks.size(), 1u);
        EXPECT_EQ(caste->body_info.attacks[0]->skill, 102);
        EXPECT_EQ(caste->body_info.attacks[0]->attack_flags, caste_attack_flag_edge);
    }
    EXPECT_TRUE(nohands.body_info.attacks.empty());

    // An ATTACK that makes nothing still empties the selection.
    f.apply("[ATTACK:KICK:FOOT:BY_CATEGORY:HAND]");
    EXPECT_TRUE(f.context.selected_attacks.empty());
    f.apply("[ATTACK_SKILL:GRASP_STRIKE]");
    EXPECT_EQ(male.body_info.attacks[0]->skill, 102);
    EXPECT_TRUE(f.log().empty());
}

TEST(CasteAttackTokens, CdiBeforeCanDoInteraction) {
    CasteLineFixture f;
    caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
    f.select({&female});
    EXPECT_TRUE(f.apply("[CDI:ADV_NAME:Spit]"));
    EXPECT_EQ(f.log(), line_list{"CDI token precedes any CAN_DO_INTERACTION tag: CDI"});
    EXPECT_TRUE(female.body_info.interaction_blocks.empty());
}

TEST(CasteAttackTokens, CanDoInteraction) {
    CasteLineFixture f;
    caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
    caste_rawst &nohands = f.add_caste("NOHANDS", caste_token_small_body());
    f.select({&female, &nohands});
    EXPECT_TRUE(f.apply("[CAN_DO_INTERACTION:SPIT_FIRE]"));
    for (caste_rawst *caste : {&female, &nohands}) {
        ASSERT_EQ(caste->body_info.interaction_blocks.size(), 1u);
        EXPECT_EQ(caste->body_info.interaction_blocks[0]->kind, interaction_block_can_do);
        EXPECT_EQ(caste->body_info.interaction_blocks[0]->usage.interaction_token, "SPIT_FIRE");
        EXPECT_EQ(caste->body_info.interaction_flags, 0);
    }
    // Three parallel selections, castes last to first.
    ASSERT_EQ(f.context.selected_interactions.size(), 2u);
    EXPECT_EQ(f.context.selected_interaction_castes, (std::vector<caste_rawst *>{&nohands, &female}));
    for (size_t i = 0; i < 2; ++i) {
        const caste_rawst &caste = *f.context.selected_interaction_castes[i];
        EXPECT_EQ(f.context.selected_interactions[i], caste.body_info.interaction_blocks[0].get());
        EXPECT_EQ(f.context.selected_interaction_uses[i], &caste.body_info.interaction_blocks[0]->usage);
    }

    EXPECT_TRUE(f.apply("[CDI:NO_SUCH_THING:1]"));
    EXPECT_EQ(f.log(), line_list{"Unrecognized CDI Token: NO_SUCH_THING"});

    // A new one without its field only empties the selections.
    EXPECT_TRUE(f.apply("[CAN_DO_INTERACTION]"));
    EXPECT_TRUE(f.context.selected_interactions.empty());
    EXPECT_TRUE(f.context.selected_interaction_castes.empty());
    EXPECT_TRUE(f.context.selected_interaction_uses.empty());
    EXPECT_EQ(female.body_info.interaction_blocks.size(), 1u);
}

TEST(CasteAttackTokens, RetractAndRootAround) {
    struct Case {
        const char *line;
        int32_t kind; // -1 nothing made
        int32_t flags;
        const char *want; // kinds|names|verb_1|verb_2|reverse_1|reverse_2
    } cases[] = {
        {"[RETRACT_INTO_BP:BY_CATEGORY:BODY:retract into:retracts into:come out of:comes out of]", 0, 1,
         "BY_CATEGORY|BODY|retract into|retracts into|come out of|comes out of"},
        // Stored as written, not looked up.
        {"[RETRACT_INTO_BP:BY_SHELL:shell:a:b:c:d]", 0, 1, "BY_SHELL|shell|a|b|c|d"},
        {"[RETRACT_INTO_BP:BY_CATEGORY:BODY:retract into:retracts into:come out of]", -1, 0, ""},
        {"[ROOT_AROUND:BY_CATEGORY:HEAD:root around in:roots around in]", 2, 2,
         "BY_CATEGORY|HEAD|root around in|roots around in||"},
        {"[ROOT_AROUND:BY_CATEGORY:HEAD:root around in]", -1, 0, ""},
    };
    for (const Case &c : cases) {
        CasteLineFixture f;
        caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
        f.select({&female});
        EXPECT_TRUE(f.apply(c.line)) << c.line;
        EXPECT_EQ(female.body_info.interaction_flags, c.flags) << c.line;
        EXPECT_TRUE(f.context.selected_interactions.empty()) << c.line;
        if (c.kind < 0) {
            EXPECT_TRUE(female.body_info.interaction_blocks.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(female.body_info.interaction_blocks.size(), 1u) << c.line;
        const interaction_blockst &block = *female.body_info.interaction_blocks[0];
        EXPECT_EQ(block.kind, c.kind) << c.line;
        ASSERT_EQ(block.usage.bp_required_kinds.size(), 1u) << c.line;
        ASSERT_EQ(block.usage.bp_required_names.size(), 1u) << c.line;
        const std::string got = block.usage.bp_required_kinds[0] + "|" + block.usage.bp_required_names[0] + "|" +
                                block.usage.verb_1 + "|" + block.usage.verb_2 + "|" + block.usage.verb_reverse_1 + "|" +
                                block.usage.verb_reverse_2;
        EXPECT_EQ(got, c.want) << c.line;
        EXPECT_TRUE(block.usage.interaction_token.empty()) << c.line;
    }
}

TEST(CasteAttackTokens, RecordsCopyAsValues) {
    CasteLineFixture f;
    caste_rawst &female = f.add_caste("FEMALE", caste_token_full_body());
    f.select({&female});
    f.apply("[ATTACK:PUNCH:BODYPART:BY_TOKEN:RH][SPECIALATTACK_SUCK_BLOOD:1:2][CAN_DO_INTERACTION:SPIT]");
    caste_attackst copy;
    copy.copy_from(*female.body_info.attacks[0]);
    EXPECT_EQ(attack_shape(copy), "PUNCH 2/-1: 2/-1");
    EXPECT_EQ(attack_specials(copy), attack_specials(*female.body_info.attacks[0]));
    const interaction_blockst block = *female.body_info.interaction_blocks[0];
    EXPECT_EQ(block.usage.interaction_token, "SPIT");
}
