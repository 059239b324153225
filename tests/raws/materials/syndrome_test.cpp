#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/string_helpers.h"
#include "raws/interactions/creature_interaction.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/syndrome_effect_classes.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {

// The parse targets of a body that defines `count` carriers at once.
struct syndrome_test_targets {
    std::vector<syndrome_listst> lists;
    std::vector<syndrome_listst *> list_pointers;
    std::vector<syndromest *> syndromes;
    std::vector<creature_interaction_effectst *> effects;
    std::vector<creature_interactionst *> interaction_data;

    explicit syndrome_test_targets(size_t count) : lists(count), syndromes(count), effects(count) {
        for (auto &list : lists)
            list_pointers.push_back(&list);
    }

    // Feeds every bracket of every line to the parser; the tokens it refused.
    std::vector<std::string> parse(const std::string &text) {
        std::vector<std::string> refused;
        for (const std::string &line : raw_test_file(text)) {
            int32_t position = 0;
            std::string token;
            int32_t start = 0;
            while (token_line_next_token(line, token, false, position, start)) {
                token_read_next_field(token, line, position, ':');
                const int32_t after_name = position;
                if (!syndrome_parse_token(token, position, line, list_pointers, syndromes, effects, interaction_data))
                    refused.push_back(token);
                start = std::max(position, after_name);
            }
        }
        return refused;
    }

    syndromest &syndrome(size_t target, size_t n = 0) { return *lists[target][n]; }
};

} // namespace

TEST(Syndrome, TwoTargetsGetIndependentSyndromesAndEffects) {
    syndrome_test_targets targets(2);
    targets.parse("[SYNDROME][SYN_NAME:sting fever][SYN_INHALED][SYN_NO_HOSPITAL]\n"
                  "[CE_PAIN:SEV:30:START:5]\n");
    ASSERT_EQ(targets.lists[0].size(), 1u);
    ASSERT_EQ(targets.lists[1].size(), 1u);
    for (size_t t = 0; t < 2; ++t) {
        syndromest &s = targets.syndrome(t);
        EXPECT_EQ(s.name, "sting fever");
        EXPECT_EQ(s.flags, 0x24u);
        ASSERT_EQ(s.effects.size(), 1u);
        EXPECT_EQ(s.effects[0]->get_type(), 0);
        EXPECT_EQ(s.effects[0]->start, 5);
        EXPECT_EQ(targets.effects[t], s.effects[0].get());
    }
    EXPECT_NE(targets.syndrome(0).effects[0].get(), targets.syndrome(1).effects[0].get());
    // Line tags reach every current effect.
    targets.parse("[CE:PERIODIC:MOON_PHASE:3:9]");
    EXPECT_EQ(targets.syndrome(0).effects[0]->moon_phase_max, 9);
    EXPECT_EQ(targets.syndrome(1).effects[0]->moon_phase_max, 9);
    // ... and a later SYNDROME starts afresh in each list.
    targets.parse("[SYNDROME][SYN_NAME:second]");
    EXPECT_EQ(targets.lists[1].size(), 2u);
    EXPECT_EQ(targets.syndromes[1], targets.lists[1][1].get());
    EXPECT_EQ(targets.effects[0], nullptr);
}

TEST(Syndrome, ListTokensNeedTheirFields) {
    syndrome_test_targets targets(1);
    targets.parse("[SYNDROME]\n"
                  "[SYN_AFFECTED_CREATURE:TOAD]\n"
                  "[SYN_AFFECTED_CREATURE:NEWT:ALL]\n"
                  "[SYN_IMMUNE_CREATURE::MALE]\n"
                  "[SYN_IMMUNE_CREATURE:NEWT:FEMALE]\n"
                  "[SYN_AFFECTED_CLASS:REPTILE][SYN_IMMUNE_CLASS:][SYN_CLASS:VENOM]\n"
                  "[SYN_IDENTIFIER:newt venom][SYN_NAME:]\n"
                  "[SYN_CONCENTRATION_ADDED:5000:20]\n");
    syndromest &s = targets.syndrome(0);
    EXPECT_EQ(s.affected_creature, (std::vector<std::string>{"NEWT"}));
    EXPECT_EQ(s.affected_caste, (std::vector<std::string>{"ALL"}));
    EXPECT_EQ(s.immune_creature, (std::vector<std::string>{"NEWT"}));
    EXPECT_EQ(s.immune_caste, (std::vector<std::string>{"FEMALE"}));
    EXPECT_EQ(s.affected_class, (std::vector<std::string>{"REPTILE"}));
    EXPECT_TRUE(s.immune_class.empty());
    EXPECT_EQ(s.syn_class, (std::vector<std::string>{"VENOM"}));
    EXPECT_EQ(s.identifier, "newt venom");
    EXPECT_EQ(s.name, "");
    EXPECT_EQ(s.concentration_added, 1000);
    EXPECT_EQ(s.concentration_max, 20);

    targets.parse("[SYN_CONCENTRATION_ADDED:-40]");
    EXPECT_EQ(s.concentration_added, 1000);
    targets.parse("[SYN_CONCENTRATION_ADDED:-40:99999999999]");
    EXPECT_EQ(s.concentration_added, -40);
    EXPECT_EQ(s.concentration_max, 1000);
}

TEST(Syndrome, TokensBeforeAnySyndromeAreConsumedAndChangeNothing) {
    ScopedWorkDir dir;
    syndrome_test_targets targets(1);
    const auto refused = targets.parse("[SYN_NAME:lost][SYN_CONTACT][CE_PAIN:SEV:3][CE:PERIODIC:MOON_PHASE:1:2]"
                                       "[STATE_COLOR:ALL:RED]");
    EXPECT_EQ(refused, (std::vector<std::string>{"STATE_COLOR"}));
    EXPECT_TRUE(targets.lists[0].empty());
    EXPECT_TRUE(raw_test_log_lines(dir).empty());
}

TEST(Syndrome, OnlyItsOwnWordsAreTaken) {
    ScopedWorkDir dir;
    syndrome_test_targets targets(1);
    const auto refused = targets.parse("[SYNDROME][SOLID_DENSITY:5][SY][C][CEX][SYNDROMES][CDI_X][MATERIAL_VALUE:3]"
                                       "[CE_PAIN:SEV:3][SYN_INHALED]");
    EXPECT_EQ(refused, (std::vector<std::string>{"SOLID_DENSITY", "SY", "C", "CEX", "SYNDROMES", "CDI_X",
                                                 "MATERIAL_VALUE"}));
    ASSERT_EQ(targets.lists[0].size(), 1u);
    EXPECT_EQ(targets.syndrome(0).effects.size(), 1u);
    EXPECT_NE(targets.syndrome(0).flags & syndrome_inhaled, 0u);
}

TEST(Syndrome, LineTagBeforeAnyEffectIsSilent) {
    ScopedWorkDir dir;
    syndrome_test_targets targets(1);
    targets.parse("[SYNDROME][CE:PERIODIC:MOON_PHASE:2:4][CE_FEVER][CE:COUNTER_TRIGGER:ALCOHOLIC:1]");
    ASSERT_EQ(targets.syndrome(0).effects.size(), 1u);
    const creature_interaction_effectst &fever = *targets.syndrome(0).effects[0];
    EXPECT_EQ(fever.flags, 0u); // the trigger lacked fields, the window came before the effect
    targets.parse("[CE:SPARKLE:1]");
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized CE Token: SPARKLE"}));
}

TEST(Syndrome, LineTagsReachTheirClasses) {
    syndrome_test_targets targets(1);
    targets.parse("[SYNDROME]\n"
                  "[CE_BODY_TRANSFORMATION:START:10]\n"
                  "[CE:CREATURE:WOLF:MALE]\n"
                  "[CE:COUNTER_TRIGGER:CAVE_ADAPT:NONE:500:REQUIRED]\n"
                  "[CE_BODY_MAT_INTERACTION]\n"
                  "[CE:INTERACTION:SPIT]\n"
                  "[CE:SYNDROME_TAG:SYN_CONTACT]\n"
                  "[CE:CREATURE:IGNORED:HERE]\n");
    auto &effects = targets.syndrome(0).effects;
    ASSERT_EQ(effects.size(), 2u);
    auto &shift = dynamic_cast<creature_interaction_effect_body_transformationst &>(*effects[0]);
    EXPECT_EQ(shift.creature_token, "WOLF");
    EXPECT_EQ(shift.caste_token, "MALE");
    EXPECT_EQ(shift.trigger_counter, (std::vector<int32_t>{19}));
    EXPECT_EQ(shift.trigger_required, (std::vector<int32_t>{1}));
    auto &touch = dynamic_cast<creature_interaction_effect_body_mat_interactionst &>(*effects[1]);
    EXPECT_EQ(touch.interaction_token, "SPIT");
    EXPECT_EQ(touch.route_flags, 0x2u);
}

TEST(Syndrome, CdiLinesFillTheGrantedInteraction) {
    ScopedWorkDir dir;
    syndrome_test_targets targets(2);
    targets.parse("[SYNDROME][CE_CAN_DO_INTERACTION:START:0]\n"
                  "[CDI:INTERACTION:RAISE_DEAD]\n"
                  "[CDI:WAIT_PERIOD:100]\n"
                  "[CDI:JUGGLE]\n");
    for (size_t t = 0; t < 2; ++t) {
        creature_interactionst *use = targets.syndrome(t).effects[0]->get_interaction_data();
        ASSERT_NE(use, nullptr);
        EXPECT_EQ(use->interaction_token, "RAISE_DEAD");
        EXPECT_EQ(use->wait_period, 100);
        EXPECT_EQ(targets.interaction_data[t], use);
    }
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized CDI Token: JUGGLE"}));
}

TEST(Syndrome, CdiAfterANewSyndromeNeverEditsTheEarlierOne) {
    ScopedWorkDir dir;
    syndrome_test_targets targets(1);
    targets.parse("[SYNDROME][CE_CAN_DO_INTERACTION][CDI:ADV_NAME:Curse]\n"
                  "[SYNDROME][CDI:ADV_NAME:Stolen]\n");
    creature_interactionst *first = targets.syndrome(0, 0).effects[0]->get_interaction_data();
    EXPECT_EQ(first->adv_name, "Curse");
    EXPECT_TRUE(targets.interaction_data.empty());
    // An effect of another class leaves no record to fill: the token is known, nothing changes.
    targets.parse("[CE_FEVER][CDI:ADV_NAME:Lost][CDI:]");
    EXPECT_EQ(first->adv_name, "Curse");
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{"CDI token precedes any CAN_DO_INTERACTION tagADV_NAME"}));
}

TEST(Syndrome, FinalizeNumbersEffectsInTokenOrder) {
    syndrome_test_targets targets(1);
    targets.parse("[SYNDROME][CE_PAIN][CE_FEVER][CE_NAUSEA][SYNDROME][CE_DIZZINESS]");
    std::vector<syndrome_listst *> lists{nullptr, &targets.lists[0]};
    syndrome_list_finalize(lists);
    const auto &first = targets.syndrome(0, 0).effects;
    ASSERT_EQ(first.size(), 3u);
    for (int32_t e = 0; e < 3; ++e)
        EXPECT_EQ(first[static_cast<size_t>(e)]->index_in_syndrome, e);
    EXPECT_EQ(targets.syndrome(0, 1).effects[0]->index_in_syndrome, 0);
}

TEST(Syndrome, CopiesAreIndependent) {
    syndrome_test_targets targets(1);
    targets.parse("[SYNDROME][SYN_NAME:rot][SYN_IDENTIFIER:ROT][SYN_INGESTED][SYN_AFFECTED_CLASS:MAMMAL]\n"
                  "[SYN_IMMUNE_CREATURE:GHOUL:ALL][SYN_CONCENTRATION_ADDED:50:500]\n"
                  "[CE_NECROSIS:BP:BY_CATEGORY:ARM:SKIN][CE_ADD_TAG:NOPAIN][CE_SPEED_CHANGE:SPEED_PERC:50]");
    auto copy = std::make_unique<syndromest>();
    copy->id = 7;
    copy->copy_from(targets.syndrome(0));
    EXPECT_EQ(copy->id, 7);
    EXPECT_EQ(copy->name, "rot");
    EXPECT_EQ(copy->identifier, "ROT");
    EXPECT_EQ(copy->flags, 0x10u);
    EXPECT_EQ(copy->immune_caste, (std::vector<std::string>{"ALL"}));
    EXPECT_EQ(copy->concentration_max, 500);
    ASSERT_EQ(copy->effects.size(), 3u);
    for (size_t e = 0; e < 3; ++e) {
        EXPECT_NE(copy->effects[e].get(), targets.syndrome(0).effects[e].get());
        EXPECT_EQ(copy->effects[e]->get_type(), targets.syndrome(0).effects[e]->get_type());
    }
    EXPECT_EQ(dynamic_cast<creature_interaction_effect_speed_changest &>(*copy->effects[2]).speed_perc, 50);

    // copy_from empties first; copying over a list replaces it.
    copy->copy_from(targets.syndrome(0));
    EXPECT_EQ(copy->effects.size(), 3u);
    EXPECT_EQ(copy->affected_class.size(), 1u);

    syndrome_listst list_copy;
    list_copy.push_back(std::make_unique<syndromest>());
    list_copy.push_back(std::make_unique<syndromest>());
    list_copy.push_back(std::make_unique<syndromest>());
    syndrome_list_copy(list_copy, targets.lists[0]);
    ASSERT_EQ(list_copy.size(), 1u);
    EXPECT_EQ(list_copy[0]->effects.size(), 3u);
    copy.reset();
    list_copy.clear();
    EXPECT_EQ(targets.syndrome(0).effects.size(), 3u);
    EXPECT_EQ(dynamic_cast<creature_interaction_effect_necrosisst &>(*targets.syndrome(0).effects[0]).bp_token[0],
              "ARM");
}

TEST(Syndrome, MismatchedTargetListsNeverIndexPastTheShortest) {
    syndrome_listst only;
    std::vector<syndrome_listst *> lists{&only, nullptr};
    std::vector<syndromest *> syndromes(1);
    std::vector<creature_interaction_effectst *> effects(3);
    std::vector<creature_interactionst *> data;
    int32_t position = 9;
    const std::string line = "[SYNDROME]";
    EXPECT_TRUE(syndrome_parse_token("SYNDROME", position, line, lists, syndromes, effects, data));
    EXPECT_EQ(only.size(), 1u);
    position = 8;
    EXPECT_TRUE(syndrome_parse_token("CE_PAIN", position, "[CE_PAIN]", lists, syndromes, effects, data));
    EXPECT_EQ(data.size(), 1u);
}

TEST(Syndrome, HostileTextNeverCrashes) {
    ScopedWorkDir dir;
    syndrome_test_targets targets(2);
    targets.parse("[SYNDROME\n"
                  "[SYN_NAME\n"
                  "[SYN_AFFECTED_CREATURE:\n"
                  "[SYN_CONCENTRATION_ADDED:99999999999999999999:-99999999999999999999\n"
                  "[CE_PAIN:SEV:99999999999999999999:BP\n"
                  "[CE:COUNTER_TRIGGER:ALCOHOLIC:NONE\n"
                  "[CE:\n"
                  "[CDI:\n"
                  "[CE_CAN_DO_INTERACTION][CDI:TARGET\n"
                  "[CDI:MATERIAL:CREATURE_MAT:X\n"
                  "[]::]][[[:\n"
                  "[CE_ADD_TAG::::::]\n");
    EXPECT_EQ(targets.lists[0].size(), 1u);
    EXPECT_EQ(targets.syndrome(1).concentration_max, -2147483647 - 1);
}
