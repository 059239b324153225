#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/string_helpers.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/materials/syndrome_effect_classes.h"
#include "raws/materials/syndrome_effects.h"
#include "support/creature_list.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {

// One CE_ bracket read into a new effect of its class, as the syndrome parser reads it.
std::unique_ptr<creature_interaction_effectst> effect_test_read(const std::string &line) {
    int32_t position = 0;
    std::string token;
    token_read_next_field(token, line, position, ':');
    auto effect = creature_interaction_effect_from_token(token);
    if (effect)
        creature_interaction_effect_read_bracket(*effect, token, position, line);
    return effect;
}

template <class T> std::unique_ptr<T> effect_test_read_as(const std::string &line) {
    auto effect = effect_test_read(line);
    T *typed = dynamic_cast<T *>(effect.get());
    if (!typed)
        return nullptr;
    effect.release();
    return std::unique_ptr<T>(typed);
}

} // namespace

TEST(SyndromeEffects, EveryTokenMakesItsClassWithItsCode) {
    const char *tokens[] = {"CE_PAIN",
                            "CE_SWELLING",
                            "CE_OOZING",
                            "CE_BRUISING",
                            "CE_BLISTERS",
                            "CE_NUMBNESS",
                            "CE_PARALYSIS",
                            "CE_FEVER",
                            "CE_BLEEDING",
                            "CE_COUGH_BLOOD",
                            "CE_VOMIT_BLOOD",
                            "CE_NAUSEA",
                            "CE_UNCONSCIOUSNESS",
                            "CE_NECROSIS",
                            "CE_IMPAIR_FUNCTION",
                            "CE_DROWSINESS",
                            "CE_DIZZINESS",
                            "CE_ADD_TAG",
                            "CE_REMOVE_TAG",
                            "CE_DISPLAY_TILE",
                            "CE_FLASH_TILE",
                            "CE_SPEED_CHANGE",
                            "CE_CAN_DO_INTERACTION",
                            "CE_SKILL_ROLL_ADJUST",
                            "CE_BODY_TRANSFORMATION",
                            "CE_PHYS_ATT_CHANGE",
                            "CE_MENT_ATT_CHANGE",
                            "CE_MATERIAL_FORCE_MULTIPLIER",
                            "CE_BODY_MAT_INTERACTION",
                            "CE_BODY_APPEARANCE_MODIFIER",
                            "CE_BP_APPEARANCE_MODIFIER",
                            "CE_DISPLAY_NAME",
                            "CE_SENSE_CREATURE_CLASS",
                            "CE_FEEL_EMOTION",
                            "CE_CHANGE_PERSONALITY",
                            "CE_ERRATIC_BEHAVIOR"};
    for (int code = 0; code < syndrome_effect_class_count; ++code) {
        auto effect = creature_interaction_effect_from_token(tokens[code]);
        ASSERT_NE(effect, nullptr) << tokens[code];
        EXPECT_EQ(effect->get_type(), code) << tokens[code];
        auto copy = effect->clone();
        ASSERT_NE(copy, nullptr) << tokens[code];
        EXPECT_EQ(copy->get_type(), code) << tokens[code];
    }
    EXPECT_EQ(creature_interaction_effect_from_token("CE"), nullptr);
    EXPECT_EQ(creature_interaction_effect_from_token("CE_WHATEVER"), nullptr);
    EXPECT_EQ(creature_interaction_effect_from_token("SYNDROME"), nullptr);
}

TEST(SyndromeEffects, CommonTimingTokensClampAndKeepPeakWithinEnd) {
    struct Case {
        const char *line;
        int32_t start, peak, end, stretch, prob;
    } cases[] = {
        {"[CE_PAIN:PEAK:100:END:50]", 0, 50, 50, 1, 100},
        {"[CE_PAIN:END:50:PEAK:100]", 0, 100, 100, 1, 100},
        {"[CE_PAIN:PEAK:100]", 0, 100, -1, 1, 100}, // no end: nothing to raise
        {"[CE_PAIN:START:5000000]", 1000000, 0, -1, 1, 100},
        {"[CE_PAIN:START:-5]", 0, 0, -1, 1, 100},
        {"[CE_PAIN:START:500:END:10]", 500, 0, 10, 1, 100}, // start is not compared
        {"[CE_PAIN:HLD_STRETCH:0]", 0, 0, -1, 1, 100},
        {"[CE_PAIN:HLD_STRETCH:5000]", 0, 0, -1, 1000, 100},
        {"[CE_PAIN:PROB:250]", 0, 0, -1, 1, 250},
        {"[CE_PAIN:PROB]", 0, 0, -1, 1, 100},
        {"[CE_PAIN:PROB::SEV:5]", 0, 0, -1, 1, 100},
        {"[CE_PAIN:END:99999999999]", 0, 0, 1000000, 1, 100},
    };
    for (const Case &c : cases) {
        auto effect = effect_test_read(c.line);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->start, c.start) << c.line;
        EXPECT_EQ(effect->peak, c.peak) << c.line;
        EXPECT_EQ(effect->end, c.end) << c.line;
        EXPECT_EQ(effect->stretch, c.stretch) << c.line;
        EXPECT_EQ(effect->prob, c.prob) << c.line;
    }
}

TEST(SyndromeEffects, OptionWordsSetTheirBits) {
    auto effect = effect_test_read("[CE_FEVER:SIZE_DELAYS:SIZE_DILUTES:VASCULAR_ONLY:MUSCULAR_ONLY:RESISTABLE:ABRUPT]");
    EXPECT_EQ(effect->flags, 0x31fu);
    EXPECT_EQ(effect_test_read("[CE_FEVER:ABRUPT_START]")->flags, 0x100u);
    EXPECT_EQ(effect_test_read("[CE_FEVER:ABRUPT_END]")->flags, 0x200u);
}

TEST(SyndromeEffects, UnknownFieldIsLoggedAndReadingGoesOn) {
    ScopedWorkDir dir;
    auto pain = effect_test_read_as<creature_interaction_effect_painst>("[CE_PAIN:WOBBLY:SEV:40]");
    EXPECT_EQ(pain->sev, 40);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized CE_PAIN token: WOBBLY"}));
}

TEST(SyndromeEffects, MissingSeverityStopsTheBracket) {
    auto pain = effect_test_read_as<creature_interaction_effect_painst>("[CE_PAIN:SEV::LOCALIZED]");
    EXPECT_EQ(pain->sev, 1);
    EXPECT_EQ(pain->flags, 0u);
}

TEST(SyndromeEffects, BodyPartLinesAndTheirMessages) {
    ScopedWorkDir dir;
    auto pain = effect_test_read_as<creature_interaction_effect_painst>(
        "[CE_PAIN:BP:BY_CATEGORY:HEAD:ALL:BP:BY_TOKEN:LEG:SKIN:SEV:50]");
    EXPECT_EQ(pain->bp_kind, (std::vector<int16_t>{2, 1}));
    EXPECT_EQ(pain->bp_token, (std::vector<std::string>{"HEAD", "LEG"}));
    EXPECT_EQ(pain->bp_layer, (std::vector<std::string>{"ALL", "SKIN"}));
    EXPECT_EQ(pain->sev, 50);
    EXPECT_FALSE(pain->is_whole_body());
    EXPECT_EQ(pain->get_bp_layer_list(), &pain->bp_layer);

    // An empty layer ends the bracket with a message: SEV after it is ignored.
    auto missing = effect_test_read_as<creature_interaction_effect_painst>("[CE_PAIN:BP:BY_CATEGORY:HEAD::SEV:50]");
    EXPECT_TRUE(missing->bp_kind.empty());
    EXPECT_EQ(missing->sev, 1);
    // A bracket ending right after BP or after the kind stops silently.
    effect_test_read("[CE_SWELLING:BP]");
    effect_test_read("[CE_SWELLING:BP:BY_TOKEN]");
    effect_test_read("[CE_OOZING:BP::HEAD:ALL]");
    effect_test_read("[CE_OOZING:BP:BY_TOKEN::ALL]");
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"CE_PAIN:BP missing tissue token", "CE_OOZING:BP missing body part group token",
                                        "CE_OOZING:BP missing body part token"}));

    // An unknown selector drops the entry only.
    auto dropped = effect_test_read_as<creature_interaction_effect_necrosisst>("[CE_NECROSIS:BP:SIDEWAYS:A:ALL:SEV:7]");
    EXPECT_TRUE(dropped->bp_kind.empty());
    EXPECT_EQ(dropped->sev, 7);
}

TEST(SyndromeEffects, WholeBodyAnswer) {
    EXPECT_TRUE(effect_test_read("[CE_PAIN:SEV:5]")->is_whole_body());
    EXPECT_FALSE(effect_test_read("[CE_PAIN:LOCALIZED]")->is_whole_body());
    EXPECT_TRUE(effect_test_read("[CE_FEVER:LOCALIZED]")->is_whole_body());
    EXPECT_EQ(effect_test_read("[CE_FEVER]")->get_bp_kind_list(), nullptr);
}

TEST(SyndromeEffects, BodyPartAppearanceTakesTwoOrThreeFields) {
    auto effect = effect_test_read_as<creature_interaction_effect_bp_appearance_modifierst>(
        "[CE_BP_APPEARANCE_MODIFIER:APPEARANCE_MODIFIER:HEIGHT:150:BP:BY_TOKEN:NOSE:TL:BY_TOKEN:HEAD:HAIR]");
    EXPECT_EQ(effect->modifier, 0);
    EXPECT_EQ(effect->value, 150);
    EXPECT_EQ(effect->bp_token, (std::vector<std::string>{"NOSE", "HEAD"}));
    EXPECT_EQ(effect->bp_layer, (std::vector<std::string>{"RESERVED_WHOLE_PART", "HAIR"}));

    auto body = effect_test_read_as<creature_interaction_effect_body_appearance_modifierst>(
        "[CE_BODY_APPEARANCE_MODIFIER:APPEARANCE_MODIFIER:BROADNESS]");
    EXPECT_EQ(body->modifier, 2);
    EXPECT_EQ(body->value, 100);
}

TEST(SyndromeEffects, FlagWordsAcceptFightingWithoutABit) {
    ScopedWorkDir dir;
    auto add = effect_test_read_as<creature_interaction_effect_add_simple_flagst>("[CE_ADD_TAG:LIKES_FIGHTING:NOPAIN]");
    EXPECT_EQ(add->flags1, 0x10u);
    EXPECT_EQ(add->flags2, 0u);
    EXPECT_TRUE(raw_test_log_lines(dir).empty());
    EXPECT_TRUE(add->adds_all_flags(0x10));
    EXPECT_FALSE(add->adds_all_flags(0x30));

    auto remove = effect_test_read_as<creature_interaction_effect_remove_simple_flagst>(
        "[CE_REMOVE_TAG:MISCHIEVOUS:STERILE:FLYING:LIKESFIGHTING]");
    EXPECT_EQ(remove->flags1, 0x80000u);
    EXPECT_EQ(remove->flags2, 0x4u);
    EXPECT_FALSE(remove->adds_all_flags(0));
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unsupported CE remove tag: FLYING"}));
}

TEST(SyndromeEffects, TilesFrequencyAndNames) {
    auto flash = effect_test_read_as<creature_interaction_effect_flash_symbolst>(
        "[CE_FLASH_TILE:TILE:'x:4:1:0:FREQUENCY:1:10:CAN_BE_HIDDEN]");
    EXPECT_EQ(flash->tile, 'x');
    EXPECT_EQ(flash->fg, 4);
    EXPECT_EQ(flash->bright, 0);
    EXPECT_EQ(flash->period, 2);
    EXPECT_EQ(flash->time, 1);
    EXPECT_EQ(flash->hide_flags, 1u);
    auto big = effect_test_read_as<creature_interaction_effect_flash_symbolst>("[CE_FLASH_TILE:FREQUENCY:900000:-3]");
    EXPECT_EQ(big->period, 100000);
    EXPECT_EQ(big->time, 0);

    // A lone apostrophe keeps the tile; a short TILE stops the bracket.
    auto display = effect_test_read_as<creature_interaction_effect_display_symbolst>("[CE_DISPLAY_TILE:TILE:':2:3:1]");
    EXPECT_EQ(display->tile, 0);
    EXPECT_EQ(display->fg, 2);
    auto short_tile =
        effect_test_read_as<creature_interaction_effect_display_symbolst>("[CE_DISPLAY_TILE:TILE:65:2:CAN_BE_HIDDEN]");
    EXPECT_EQ(short_tile->hide_flags, 0u);

    auto name =
        effect_test_read_as<creature_interaction_effect_display_namest>("[CE_DISPLAY_NAME:NAME:ghoul:ghouls:ghoulish]");
    EXPECT_EQ(name->name3, "ghoulish");
    auto half = effect_test_read_as<creature_interaction_effect_display_namest>("[CE_DISPLAY_NAME:NAME:ghoul:ghouls]");
    EXPECT_EQ(half->name1, "");

    auto sense = effect_test_read_as<creature_interaction_effect_sense_creature_classst>(
        "[CE_SENSE_CREATURE_CLASS:CLASS:GENERAL_POISON:':6:0:1]");
    EXPECT_EQ(sense->creature_class, "GENERAL_POISON");
    EXPECT_EQ(sense->tile, '*');
    EXPECT_EQ(sense->fg, 6);
}

TEST(SyndromeEffects, AttributesSkipEntriesWithoutValues) {
    ScopedWorkDir dir;
    auto phys = effect_test_read_as<creature_interaction_effect_phys_att_changest>(
        "[CE_PHYS_ATT_CHANGE:STRENGTH:150:20:GRACE:AGILITY:80]");
    EXPECT_EQ(phys->phys_att_perc[0], 150);
    EXPECT_EQ(phys->phys_att_add[0], 20);
    EXPECT_EQ(phys->phys_att_perc[1], 100);
    auto ment = effect_test_read_as<creature_interaction_effect_ment_att_changest>(
        "[CE_MENT_ATT_CHANGE:EMPATHY:200:3:FOCUS:90]");
    EXPECT_EQ(ment->ment_att_perc[11], 200);
    EXPECT_EQ(ment->ment_att_add[11], 3);
    EXPECT_EQ(ment->ment_att_perc[1], 100);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized Physical Attribute Token: GRACE",
                                                                 "Unrecognized CE_PHYS_ATT_CHANGE token: GRACE"}));
}

TEST(SyndromeEffects, MindEffects) {
    ScopedWorkDir dir;
    auto emotion =
        effect_test_read_as<creature_interaction_effect_feel_emotionst>("[CE_FEEL_EMOTION:EMOTION:AWE:SEV:300]");
    EXPECT_EQ(emotion->emotion, 23);
    EXPECT_EQ(emotion->sev, 300);
    auto unknown =
        effect_test_read_as<creature_interaction_effect_feel_emotionst>("[CE_FEEL_EMOTION:EMOTION:HUNGER_PANGS]");
    EXPECT_EQ(unknown->emotion, -1);

    auto facets = effect_test_read_as<creature_interaction_effect_change_personalityst>(
        "[CE_CHANGE_PERSONALITY:FACET:GREED:-50000:FACET:CURIOUS:30:FACET:NOSE_PICKING:5:FACET:VIOLENT]");
    EXPECT_EQ(facets->facet_change[9], -10000);
    EXPECT_EQ(facets->facet_change[30], 30);
    EXPECT_EQ(facets->facet_change[11], 0);
    auto copy = facets->clone();
    EXPECT_EQ(dynamic_cast<creature_interaction_effect_change_personalityst &>(*copy).facet_change,
              facets->facet_change);
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"Unrecognized Emotion Token: HUNGER_PANGS",
                                        "Unrecognized Personality Facet Token: NOSE_PICKING"}));
}

TEST(SyndromeEffects, MaterialMultiplierNeedsEveryField) {
    auto builtin = effect_test_read_as<creature_interaction_effect_material_force_adjustst>(
        "[CE_MATERIAL_FORCE_MULTIPLIER:MAT_MULT:VOMIT:1:3]");
    EXPECT_EQ(builtin->mat_token1, "VOMIT");
    EXPECT_EQ(builtin->mat_token2, "");
    EXPECT_EQ(builtin->mult_den, 3);
    auto creature = effect_test_read_as<creature_interaction_effect_material_force_adjustst>(
        "[CE_MATERIAL_FORCE_MULTIPLIER:MAT_MULT:CREATURE_MAT:TOAD:SKIN:2:5]");
    EXPECT_EQ(creature->mat_token3, "SKIN");
    EXPECT_EQ(creature->mult_num, 2);
    auto missing = effect_test_read_as<creature_interaction_effect_material_force_adjustst>(
        "[CE_MATERIAL_FORCE_MULTIPLIER:MAT_MULT:INORGANIC:TIN:4]");
    EXPECT_EQ(missing->mat_token1, "");
    EXPECT_EQ(missing->mult_num, 1);
}

TEST(SyndromeEffects, MoonPhaseWindow) {
    struct Case {
        const char *kind, *min, *max;
        uint32_t flags;
        int32_t low, high;
    } cases[] = {
        {"MOON_PHASE", "0", "27", 0, 0, 0},  {"MOON_PHASE", "20", "5", 0x40, 20, 5},
        {"MOON_PHASE", "-4", "90", 0, 0, 0}, {"MOON_PHASE", "3", "300", 0x40, 3, 27},
        {"TIDE", "1", "2", 0, 0, 0},
    };
    for (const Case &c : cases) {
        creature_interaction_effect_feverst effect;
        effect.set_periodic(c.kind, c.min, c.max);
        EXPECT_EQ(effect.flags, c.flags) << c.min << ":" << c.max;
        EXPECT_EQ(effect.moon_phase_min, c.low);
        EXPECT_EQ(effect.moon_phase_max, c.high);
    }
}

TEST(SyndromeEffects, CounterTriggers) {
    ScopedWorkDir dir;
    creature_interaction_effect_painst effect;
    effect.add_counter_trigger("ALCOHOLIC", "NONE", "NONE", "REQUIRED");
    effect.add_counter_trigger("DRINKING_BLOOD", "5", "9", "NOT_REQUIRED");
    EXPECT_EQ(effect.trigger_counter, (std::vector<int32_t>{13, 51}));
    EXPECT_EQ(effect.trigger_min, (std::vector<int32_t>{-1000000000, 5}));
    EXPECT_EQ(effect.trigger_max, (std::vector<int32_t>{1000000000, 9}));
    EXPECT_EQ(effect.trigger_required, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(effect.flags, 0x80u);

    creature_interaction_effect_painst unknown;
    unknown.add_counter_trigger("HICCUPS", "1", "2", "REQUIRED");
    EXPECT_TRUE(unknown.trigger_counter.empty());
    EXPECT_EQ(unknown.flags, 0u);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized Counter: HICCUPS"}));

    // The clone has its own trigger vectors.
    auto copy = effect.clone();
    effect.trigger_min[0] = 7;
    effect.trigger_counter.push_back(19);
    EXPECT_EQ(copy->trigger_min, (std::vector<int32_t>{-1000000000, 5}));
    EXPECT_EQ(copy->trigger_counter.size(), 2u);
    EXPECT_EQ(copy->flags, 0x80u);
}

TEST(SyndromeEffects, ClonesShareNothing) {
    auto pain = effect_test_read_as<creature_interaction_effect_painst>("[CE_PAIN:SEV:9:BP:BY_TOKEN:ARM:ALL:END:40]");
    auto copy = pain->clone();
    pain->bp_token[0] = "LEG";
    pain->sev = 1;
    auto &typed = dynamic_cast<creature_interaction_effect_painst &>(*copy);
    EXPECT_EQ(typed.bp_token[0], "ARM");
    EXPECT_EQ(typed.sev, 9);
    EXPECT_EQ(typed.end, 40);

    creature_interaction_effect_can_do_interactionst grant;
    grant.interaction_use.target_names.push_back("A");
    auto grant_copy = grant.clone();
    grant.interaction_use.target_names[0] = "B";
    ASSERT_NE(grant_copy->get_interaction_data(), nullptr);
    EXPECT_EQ(grant_copy->get_interaction_data()->target_names[0], "A");
    EXPECT_NE(grant_copy->get_interaction_data(), grant.get_interaction_data());

    creature_interaction_effect_feverst base_target;
    pain->copy_base_to(base_target);
    EXPECT_EQ(base_target.end, 40);
}

// The finalisers look creatures and interactions up in the world's raws.
class SyndromeEffectsFinalize : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
    }
    void TearDown() override {
        world.raws.clear();
        FreshWorld::TearDown();
    }
};

TEST_F(SyndromeEffectsFinalize, BodyTransformationResolvesOrStaysMarkedUnresolved) {
    ScopedWorkDir dir;
    test_add_creature(world.raws.creatures, "NEWT");
    creature_rawst &wolf = test_add_creature(world.raws.creatures, "WOLF", 2);
    wolf.caste[0]->caste_id = "FEMALE";
    wolf.caste[1]->caste_id = "MALE";

    creature_interaction_effect_body_transformationst found;
    found.set_transformation_target("WOLF", "MALE");
    found.finalize_raws();
    EXPECT_TRUE(found.resolved);
    EXPECT_EQ(found.race, 1);
    EXPECT_EQ(found.caste, 1);

    creature_interaction_effect_body_transformationst lost;
    lost.set_transformation_target("WOLF", "PUP");
    lost.finalize_raws();
    EXPECT_FALSE(lost.resolved);
    EXPECT_EQ(lost.race, 0);
    EXPECT_EQ(lost.caste, 0);
    EXPECT_FALSE(lost.clone() == nullptr);
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"Unrecognized Caste Token in Body Transformation Effect: WOLF:PUP"}));
}

TEST_F(SyndromeEffectsFinalize, BodyMaterialInteractionFindsItsInteraction) {
    for (const char *id : {"SPIT", "BITE_CURSE"}) {
        interactionst::construct()->token = id;
    }
    creature_interaction_effect_body_mat_interactionst effect;
    effect.set_interaction_token("BITE_CURSE");
    effect.add_syndrome_tag("SYN_INGESTED");
    effect.add_syndrome_tag("SYN_NO_HOSPITAL");
    effect.add_syndrome_tag("SYN_SNIFFED");
    effect.finalize_raws();
    EXPECT_EQ(effect.interaction_index, 1);
    EXPECT_EQ(effect.route_flags, 0x30u);
    effect.set_interaction_token("NOTHING");
    effect.finalize_raws();
    EXPECT_EQ(effect.interaction_index, -1);
}

TEST_F(SyndromeEffectsFinalize, MaterialMultiplierEmptiesItsWords) {
    auto effect = effect_test_read_as<creature_interaction_effect_material_force_adjustst>(
        "[CE_MATERIAL_FORCE_MULTIPLIER:MAT_MULT:VOMIT:1:3]");
    effect->finalize_raws();
    EXPECT_EQ(effect->mat_token1, "");
    EXPECT_GT(effect->mat_type, 0);
    creature_interaction_effect_material_force_adjustst plain;
    plain.finalize_raws();
    EXPECT_EQ(plain.mat_type, -1);
}

TEST(SyndromeEffects, HostileBracketsNeverReadPastTheirEnd) {
    ScopedWorkDir dir;
    const char *lines[] = {
        "[CE_PAIN:SEV:50",
        "[CE_PAIN:::::",
        "[CE_PAIN:BP:BY_TOKEN:HEAD][SEV:77]",
        "[CE_FLASH_TILE:TILE:'",
        "[CE_FLASH_TILE:FREQUENCY:99999999999999:99999999999999]",
        "[CE_PAIN:START:99999999999999999999:PEAK:-99999999999999999999]",
        "[CE_SENSE_CREATURE_CLASS:CLASS:A:'",
        "[CE_CHANGE_PERSONALITY:FACET:",
        "[CE_ADD_TAG:",
        "[CE_PAIN]",
        "[CE_PAIN",
    };
    for (const char *line : lines)
        EXPECT_NE(effect_test_read(line), nullptr) << line;
    auto pain = effect_test_read_as<creature_interaction_effect_painst>("[CE_PAIN:BP:BY_TOKEN:HEAD][SEV:77]");
    EXPECT_EQ(pain->sev, 1);
    auto unclosed = effect_test_read_as<creature_interaction_effect_painst>("[CE_PAIN:SEV:50");
    EXPECT_EQ(unclosed->sev, 50);
}
