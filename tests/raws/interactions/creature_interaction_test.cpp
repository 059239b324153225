#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/string_helpers.h"
#include "platform/platform_host.h"
#include "platform/text_files.h"
#include "raws/interactions/creature_interaction.h"
#include "raws/interactions/interaction_raw.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {

// Feeds "[CDI:NAME:...]" lines to the parser for the given records, as a body
// describing several castes at once does; the names it refused.
std::vector<std::string> cdi_test_parse(const std::string &text, const std::vector<creature_interactionst *> &records) {
    std::vector<std::string> refused;
    for (const std::string &line : raw_test_file(text)) {
        int32_t position = 0;
        std::string field;
        token_read_next_field(field, line, position, ':'); // CDI
        if (field != "CDI")
            continue;
        token_read_next_field(field, line, position, ':');
        if (!creature_interaction_parse_token(field, position, line, records))
            refused.push_back(field);
    }
    return refused;
}

} // namespace

TEST(CreatureInteraction, TargetsMergeFlagsAndRanges) {
    ScopedWorkDir dir;
    creature_interactionst record;
    cdi_test_parse("[CDI:TARGET:A:LINE_OF_SIGHT]\n"
                   "[CDI:TARGET:A:TOUCHABLE:SIDEWAYS]\n"
                   "[CDI:TARGET:C:SELF_ONLY:DISTURBER_ONLY:SELF_ALLOWED]\n"
                   "[CDI:TARGET_RANGE:C:15]\n"
                   "[CDI:TARGET_RANGE:B:-3]\n"
                   "[CDI:TARGET_RANGE:D]\n",
                   {&record});
    EXPECT_EQ(record.target_names, (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(record.target_flags, (std::vector<int32_t>{0x3, 0x1c, 0}));
    EXPECT_EQ(record.target_ranges, (std::vector<int32_t>{500000, 15, 0}));
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized CDI Target Token: SIDEWAYS"}));
}

TEST(CreatureInteraction, NumbersAreClamped) {
    struct Case {
        const char *line;
        int32_t wait;
    } cases[] = {{"[CDI:WAIT_PERIOD:-5]", 0},
                 {"[CDI:WAIT_PERIOD:900000]", 500000},
                 {"[CDI:WAIT_PERIOD:]", 20},
                 {"[CDI:ADV_NAME:Spit]", 20}};
    for (const Case &c : cases) {
        creature_interactionst record;
        cdi_test_parse(c.line, {&record});
        EXPECT_EQ(record.wait_period, c.wait) << c.line;
    }
    creature_interactionst record;
    cdi_test_parse("[CDI:MAX_TARGET_NUMBER:A:9000000]\n[CDI:MAX_TARGET_NUMBER:A:2]\n[CDI:MAX_TARGET_NUMBER:B]",
                   {&record});
    EXPECT_EQ(record.max_target_names, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(record.max_target_numbers, (std::vector<int32_t>{500000, 2}));
}

TEST(CreatureInteraction, WordsHintsAndFlags) {
    ScopedWorkDir dir;
    creature_interactionst record;
    const auto refused = cdi_test_parse("[CDI:VERB:spit:spits:spits at]\n"
                                        "[CDI:VERB_REVERSE:is spat on:are spat on]\n"
                                        "[CDI:TARGET_VERB:flinch]\n"
                                        "[CDI:BP_REQUIRED:BY_CATEGORY:MOUTH]\n"
                                        "[CDI:USAGE_HINT:ATTACK]\n"
                                        "[CDI:USAGE_HINT:GREETING]\n"
                                        "[CDI:USAGE_HINT:ATTACK]\n"
                                        "[CDI:USAGE_HINT:NAPPING]\n"
                                        "[CDI:VERBAL][CDI:FREE_ACTION]\n"
                                        "[CDI:FLOW:UNDIRECTED_GAS]\n"
                                        "[CDI:DANCE]\n",
                                        {&record});
    EXPECT_EQ(refused, (std::vector<std::string>{"DANCE"}));
    EXPECT_EQ(record.verb_3, "spits at");
    EXPECT_EQ(record.verb_reverse_2, "are spat on");
    EXPECT_EQ(record.target_verb_1, "");
    EXPECT_EQ(record.bp_required_names, (std::vector<std::string>{"MOUTH"}));
    EXPECT_EQ(record.usage_hints, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(record.use_flags, 0x2u); // only the first bracket of a line is a CDI line here
    EXPECT_EQ(record.breath_type, 5);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized Usage Hint Token: NAPPING"}));
}

TEST(CreatureInteraction, MaterialNeedsEveryField) {
    creature_interactionst dust;
    cdi_test_parse("[CDI:MATERIAL:INORGANIC:GRANITE:UNDIRECTED_DUST]", {&dust});
    EXPECT_EQ(dust.mat_token_1, "INORGANIC");
    EXPECT_EQ(dust.mat_token_2, "GRANITE");
    EXPECT_EQ(dust.breath_type, 7);
    EXPECT_EQ(dust.cloud_item_type, "");

    creature_interactionst cloud;
    cdi_test_parse("[CDI:MATERIAL:INORGANIC:GRANITE:UNDIRECTED_ITEM_CLOUD]", {&cloud});
    EXPECT_EQ(cloud.mat_token_1, "");
    EXPECT_EQ(cloud.breath_type, 20);
    cdi_test_parse("[CDI:MATERIAL:VOMIT:TRAILING_ITEM_FLOW:REMAINS:NONE]", {&cloud});
    EXPECT_EQ(cloud.mat_token_1, "VOMIT");
    EXPECT_EQ(cloud.mat_token_2, "");
    EXPECT_EQ(cloud.cloud_item_subtype, "NONE");
    EXPECT_EQ(cloud.breath_type, 19);

    creature_interactionst creature;
    cdi_test_parse("[CDI:MATERIAL:CREATURE_MAT:TOAD:SLIME:SPATTER_LIQUID]", {&creature});
    EXPECT_EQ(creature.mat_token_3, "SLIME");
    cdi_test_parse("[CDI:MATERIAL:PLANT_MAT:REED:LIQUID_GLOB]", {&creature});
    EXPECT_EQ(creature.mat_token_2, "TOAD");
}

class CreatureInteractionFinalize : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        saved_count_ = speech_file_count;
        saved_files_ = platform_host.text_files.size();
    }
    void TearDown() override {
        speech_file_count = saved_count_;
        platform_host.text_files.resize(saved_files_);
        world.raws.clear();
        FreshWorld::TearDown();
    }
    int32_t saved_count_ = 0;
    size_t saved_files_ = 0;
};

TEST_F(CreatureInteractionFinalize, InteractionTokenResolvesOrIsLogged) {
    ScopedWorkDir dir;
    for (const char *id : {"SPIT", "GLARE"}) {
        interactionst::construct()->token = id;
    }
    creature_interactionst known, unknown, none;
    known.interaction_token = "GLARE";
    unknown.interaction_token = "SNEEZE";
    creature_interaction_finalize(known);
    creature_interaction_finalize(unknown);
    creature_interaction_finalize(none);
    EXPECT_EQ(known.interaction_index, 1);
    EXPECT_EQ(unknown.interaction_index, -1);
    EXPECT_EQ(none.interaction_index, -1);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Interaction Token not recognized : SNEEZE"}));
}

TEST_F(CreatureInteractionFinalize, TwoRecordsShareOneSpeechId) {
    ScopedWorkDir dir;
    dir.write("data/speech/hiss.txt", "Hsss.\n");
    creature_interactionst male, female;
    const int32_t first_id = speech_file_count;
    cdi_test_parse("[CDI:VERBAL_SPEECH:hiss.txt]\n[CDI:INTERACTION:]", {&male, nullptr, &female});
    EXPECT_EQ(speech_file_count, first_id + 1);
    EXPECT_EQ(male.speech_ids, (std::vector<int32_t>{first_id}));
    EXPECT_EQ(female.speech_ids, (std::vector<int32_t>{first_id}));
    EXPECT_EQ(female.speech_files, (std::vector<std::string>{"hiss.txt"}));

    creature_interaction_finalize(male);
    creature_interaction_finalize(female);
    EXPECT_TRUE(male.speech_files.empty());
    EXPECT_TRUE(female.speech_files.empty());
    EXPECT_EQ(female.speech_ids, (std::vector<int32_t>{first_id}));
    ASSERT_EQ(platform_host.text_files.size(), saved_files_ + 1);
    EXPECT_EQ(platform_host.text_files.back()->path, "data/speech/hiss.txt");
    EXPECT_EQ(platform_host.text_files.back()->id, first_id);
}

TEST(CreatureInteraction, HostileLinesNeverCrash) {
    ScopedWorkDir dir;
    creature_interactionst record;
    cdi_test_parse("[CDI:TARGET\n"
                   "[CDI:TARGET:A:::\n"
                   "[CDI:TARGET_RANGE:A:99999999999999999999\n"
                   "[CDI:VERB:a\n"
                   "[CDI:MATERIAL:\n"
                   "[CDI:MATERIAL:INORGANIC\n"
                   "[CDI:FLOW\n"
                   "[CDI:TARGET:B:LINE_OF_SIGHT][TOUCHABLE]\n",
                   {&record});
    EXPECT_EQ(record.target_names, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(record.target_ranges, (std::vector<int32_t>{500000, 500000}));
    EXPECT_EQ(record.target_flags, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(record.verb_1, "");
}
