// Interaction raws: reading files and generated text, the token dispatcher,
// finalisation, the generated layers and the save forms of the parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logs.h"
#include "raws/interactions/interaction_effect.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/interactions/interaction_source.h"
#include "raws/interactions/interaction_target.h"
#include "raws/materials/syndrome.h"
#include "raws/materials/world_material_tables.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

class InteractionRaws : public FreshWorld {
protected:
    void SetUp() override {
        FreshWorld::SetUp();
        world.raws.clear();
        errorlog_pending_header.clear();
    }
    void TearDown() override {
        world.raws.clear();
        errorlog_pending_header.clear();
        FreshWorld::TearDown();
    }
    static interactionst &only() {
        EXPECT_EQ(world.raws.interactions.size(), 1u);
        return *world.raws.interactions.at(0);
    }
    ScopedWorkDir dir;
};

template <class T, class Base> T &as(const std::unique_ptr<Base> &p) {
    T *cast = dynamic_cast<T *>(p.get());
    EXPECT_NE(cast, nullptr);
    return *cast;
}

TEST_F(InteractionRaws, EachTokenGoesToTheLastObjectOfItsKind) {
    interaction_read_raws(raw_test_file("[OBJECT:INTERACTION]\n"
                                        "[INTERACTION:SECRET_LORE]\n"
                                        "[I_SOURCE:SECRET][IS_SPHERE:DEATH]\n"
                                        "[I_TARGET:A:CREATURE][IT_LOCATION:CONTEXT_CREATURE]\n"
                                        "[IS_NAME:the lore of ends]\n"
                                        "[I_EFFECT:ADD_SYNDROME][IE_TARGET:A][IT_MANUAL_INPUT:victim]\n"
                                        "[IS_FREQUENCY:7]"),
                          false);
    interactionst &i = only();
    EXPECT_EQ(i.token, "SECRET_LORE");
    ASSERT_EQ(i.sources.size(), 1u);
    EXPECT_EQ(i.sources[0]->name, "the lore of ends");
    EXPECT_EQ(i.sources[0]->frequency, 7);
    ASSERT_EQ(i.targets.size(), 1u);
    EXPECT_EQ(i.targets[0]->name, "A");
    EXPECT_EQ(i.targets[0]->location_context, 1);
    EXPECT_EQ(i.targets[0]->manual_input, "victim");
    ASSERT_EQ(i.effects.size(), 1u);
    EXPECT_EQ(i.effects[0]->target_names, std::vector<std::string>{"A"});
    EXPECT_EQ(i.raw_lines.front(), "[I_SOURCE:SECRET]");
    EXPECT_EQ(i.raw_lines.size(), 9u);
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST_F(InteractionRaws, EachAddSyndromeEffectKeepsItsOwnSyndromes) {
    interaction_read_raws(raw_test_file("[INTERACTION:TWO_CURSES]\n"
                                        "[I_EFFECT:ADD_SYNDROME][SYNDROME][SYN_NAME:first][CE_PAIN:SEV:5:START:0]\n"
                                        "[I_EFFECT:ADD_SYNDROME][SYNDROME][SYN_NAME:second][SYNDROME][SYN_NAME:third]"),
                          false);
    interactionst &i = only();
    ASSERT_EQ(i.effects.size(), 2u);
    const auto &first = as<interaction_effect_add_syndromest>(i.effects[0]);
    const auto &second = as<interaction_effect_add_syndromest>(i.effects[1]);
    ASSERT_EQ(first.syndromes.size(), 1u);
    EXPECT_EQ(first.syndromes[0]->name, "first");
    EXPECT_EQ(first.syndromes[0]->effects.size(), 1u);
    ASSERT_EQ(second.syndromes.size(), 2u);
    EXPECT_EQ(second.syndromes[0]->name, "second");
    EXPECT_EQ(second.syndromes[1]->name, "third");
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST_F(InteractionRaws, UnknownTypesAreLoggedAndCreateNothing) {
    interaction_read_raws(raw_test_file("[INTERACTION:ODD]\n"
                                        "[I_SOURCE:RUMOUR][I_TARGET:A:SPIRIT][I_TARGET:B:][I_SOURCE:]\n"
                                        "[I_EFFECT:CLEAN][IE_GRIME_LEVEL:2]\n"
                                        "[I_EFFECT:BANISH][IE_TARGET:X][IE_SYNDROME_TAG:SYN_CONTACT][SYNDROME]\n"
                                        "[WHATEVER:1]"),
                          false);
    interactionst &i = only();
    EXPECT_TRUE(i.sources.empty());
    EXPECT_TRUE(i.targets.empty());
    ASSERT_EQ(i.effects.size(), 1u);
    // The tokens after the unknown effect went to the clean effect before it.
    const auto &clean = as<interaction_effect_cleanst>(i.effects[0]);
    EXPECT_EQ(clean.grime_level, 2);
    EXPECT_EQ(clean.target_names, std::vector<std::string>{"X"});
    EXPECT_EQ(clean.syndrome_tags, syndrome_contact);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{
                                           "ODD:Unrecognized Interaction Source Type: RUMOUR",
                                           "ODD:Unrecognized Interaction Target Type: SPIRIT",
                                           "ODD:Unrecognized Interaction Effect Type: BANISH",
                                           "ODD:Unrecognized Interaction Token: SYNDROME",
                                           "ODD:Unrecognized Interaction Token: WHATEVER",
                                       }));
}

TEST_F(InteractionRaws, GeneratedIsReadOnlyFromTextTheProgramWrote) {
    const auto lines = raw_test_file("[INTERACTION:MADE][GENERATED][SOURCE_HFID:12][SOURCE_ENID:x7][I_SOURCE:DEITY]"
                                     "[IS_USAGE_HINT:GREETING][IS_USAGE_HINT:MAJOR_CURSE][IS_USAGE_HINT:GREETING]");
    interaction_read_raws(lines, false);
    EXPECT_FALSE(flagarray_is_set(only().flags, interaction_flag_generated));
    EXPECT_EQ(only().source_hfid, -1);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"MADE:Unrecognized Interaction Token: GENERATED",
                                                                 "MADE:Unrecognized Interaction Token: SOURCE_HFID",
                                                                 "MADE:Unrecognized Interaction Token: SOURCE_ENID"}));
    world.raws.clear();
    interaction_read_raws(lines, true);
    EXPECT_TRUE(flagarray_is_set(only().flags, interaction_flag_generated));
    EXPECT_EQ(only().source_hfid, 12);
    EXPECT_EQ(only().source_enid, 0);
    EXPECT_EQ(as<interaction_source_deityst>(only().sources[0]).usage_hints, (std::vector<int32_t>{0, 1}));
}

TEST_F(InteractionRaws, CollectedGeneratedTextReadsBackEqual) {
    interaction_read_raws(raw_test_file("[INTERACTION:PLAIN][I_SOURCE:ATTACK]"), false);
    interaction_read_raws(raw_test_file("[OBJECT:INTERACTION]\n[INTERACTION:MADE][GENERATED]\n"
                                        "  [I_SOURCE:REGION] [IS_REGION:EVIL_ONLY][IS_REGION:GLACIER]\n"
                                        "[I_TARGET:A:CORPSE][IT_REQUIRES:FIT_FOR_ANIMATION][I_EFFECT:ANIMATE]"
                                        "[IE_TARGET:A][SYNDROME][SYN_NAME:risen"),
                          true);
    ASSERT_EQ(world.raws.interactions.size(), 2u);
    std::vector<raw_layert> layers;
    interaction_collect_generated_raws(layers);
    const raw_layert expected = {"interaction_layer",   "[OBJECT:INTERACTION]", "[INTERACTION:MADE]",
                                 "[GENERATED]",         "[I_SOURCE:REGION]",    "[IS_REGION:EVIL_ONLY]",
                                 "[IS_REGION:GLACIER]", "[I_TARGET:A:CORPSE]",  "[IT_REQUIRES:FIT_FOR_ANIMATION]",
                                 "[I_EFFECT:ANIMATE]",  "[IE_TARGET:A]",        "[SYNDROME]",
                                 "[SYN_NAME:risen]"};
    ASSERT_EQ(layers, std::vector<raw_layert>{expected});

    world.raws.clear();
    interaction_read_raws(layers[0], true);
    interactionst &i = only();
    EXPECT_TRUE(flagarray_is_set(i.flags, interaction_flag_generated));
    const auto &region = as<interaction_source_regionst>(i.sources[0]);
    EXPECT_EQ(region.region_flags, 0x12u);
    EXPECT_EQ(region.region_types[6], 1);
    EXPECT_EQ(as<interaction_effect_animatest>(i.effects[0]).syndromes.at(0)->name, "risen");
    std::vector<raw_layert> again;
    interaction_collect_generated_raws(again);
    EXPECT_EQ(again, layers);
}

// An empty header closes the open interaction: its tokens are parsed once,
// and what follows is skipped up to the next valid header.
TEST_F(InteractionRaws, EmptyHeaderClosesTheOpenInteraction) {
    interaction_read_raws(raw_test_file("[INTERACTION:FIRST][I_SOURCE:ATTACK]\n"
                                        "[INTERACTION:][I_SOURCE:INGESTION]\n"
                                        "[INTERACTION:SECOND][I_SOURCE:DISTURBANCE]\n"
                                        "[INTERACTION:FIRST][I_SOURCE:DEITY]"),
                          false);
    ASSERT_EQ(world.raws.interactions.size(), 2u);
    const interactionst &first = *world.raws.interactions[0];
    ASSERT_EQ(first.sources.size(), 1u);
    EXPECT_EQ(first.sources[0]->get_type(), interaction_source_type_attack);
    EXPECT_EQ(first.raw_lines, std::vector<std::string>{"[I_SOURCE:ATTACK]"});
    EXPECT_EQ(world.raws.interactions[1]->sources.size(), 1u);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Object header without an id: INTERACTION",
                                                                 "Duplicate Object: interaction FIRST"}));
}

TEST_F(InteractionRaws, DamagedTextNeverBreaksTheReader) {
    const std::string sample = "[INTERACTION:A][I_SOURCE:SECRET][IS_SECRET:MUNDANE_RECORDING_POSSIBLE:a.txt:b.txt]"
                               "[I_TARGET:T:MATERIAL][IT_MATERIAL:MATERIAL:INORGANIC:X:TRAILING_DUST_FLOW]"
                               "[I_EFFECT:RESURRECT][SYNDROME][CE_PAIN:SEV:5][IE_TARGET:T][IE_LOCATION:IN_WATER]";
    for (size_t cut = 0; cut <= sample.size(); ++cut) {
        world.raws.clear();
        interaction_read_raws({"name", sample.substr(0, cut), "[[[:::]]]", std::string("[I_\0X", 5)}, true);
        interaction_finalize_range(0, 5, "raw/");
    }
    SUCCEED();
}

TEST_F(InteractionRaws, FinalisingLinksTargetsByName) {
    interaction_read_raws(raw_test_file("[INTERACTION:LINKED][I_TARGET:A:CREATURE][I_TARGET:B:LOCATION]\n"
                                        "[I_EFFECT:HIDE][IE_TARGET:B][IE_TARGET:GONE][IE_TARGET:B]\n"
                                        "[INTERACTION:NO_TARGETS][I_EFFECT:CLEAN][IE_TARGET:A]"),
                          false);
    errorlog_string("before");
    interaction_finalize_range(0, 99, "raw/");
    ASSERT_EQ(world.raws.interactions.size(), 2u);
    const interactionst &linked = *world.raws.interactions[0];
    const interactionst &bare = *world.raws.interactions[1];
    EXPECT_EQ(linked.index, 0);
    EXPECT_EQ(bare.index, 1);
    const interaction_effectst &hide = *linked.effects[0];
    EXPECT_EQ(hide.interaction_index, 0);
    EXPECT_EQ(hide.target_names, (std::vector<std::string>{"B", "GONE"}));
    EXPECT_EQ(hide.target_indexes, (std::vector<int32_t>{1, 0}));
    // The stored 0 names another target, or none at all: the accessor refuses both.
    EXPECT_EQ(hide.linked_target(linked, 0), linked.targets[1].get());
    EXPECT_EQ(hide.linked_target(linked, 1), nullptr);
    EXPECT_EQ(hide.linked_target(linked, 2), nullptr);
    const interaction_effectst &clean = *bare.effects[0];
    EXPECT_EQ(clean.target_indexes, std::vector<int32_t>{0});
    EXPECT_EQ(clean.linked_target(bare, 0), nullptr);
    EXPECT_EQ(raw_test_log_lines(dir),
              (std::vector<std::string>{
                  "before", "*** Error(s) finalizing the interaction LINKED", "Target Token not found GONE",
                  "*** Error(s) finalizing the interaction NO_TARGETS", "Target Token not found A"}));
    EXPECT_EQ(errorlog_pending_header, "");
}

TEST_F(InteractionRaws, SyndromesRegisterWithTheInteractionAsOrigin) {
    interaction_read_raws(raw_test_file("[INTERACTION:ZERO][I_EFFECT:CONTACT]\n"
                                        "[INTERACTION:ONE][I_EFFECT:RESURRECT][SYNDROME][SYN_NAME:a][CE_PAIN:SEV:1]"
                                        "[I_EFFECT:ADD_SYNDROME][SYNDROME][SYN_NAME:b]"),
                          false);
    interaction_finalize_range(0, 2, "raw/");
    world_material_tablesst tables;
    interaction_register_syndromes(tables, 1, 50);
    const world_syndrome_tablest &t = tables.syndrome_table;
    ASSERT_EQ(t.syndromes.size(), 2u);
    EXPECT_EQ(t.syndromes[0]->name, "a");
    EXPECT_EQ(t.syndromes[1]->name, "b");
    EXPECT_EQ(t.syndrome_interactions, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(t.syndrome_mat_types, (std::vector<int16_t>{-1, -1}));
    EXPECT_EQ(t.syndrome_mat_indices, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(t.effects.size(), 1u);
    const auto &resurrect = as<interaction_effect_resurrectst>(world.raws.interactions[1]->effects[0]);
    EXPECT_TRUE(resurrect.gives_syndrome(t.syndromes[0]));
    EXPECT_FALSE(resurrect.gives_syndrome(t.syndromes[1]));
    // A second pass numbers nothing twice.
    interaction_register_syndromes(tables, 0, 2);
    EXPECT_EQ(t.syndromes.size(), 2u);
}

// ---- Parts

TEST_F(InteractionRaws, PartTokens) {
    interaction_read_raws(
        raw_test_file("[INTERACTION:P]\n"
                      "[I_SOURCE:REGION][IS_REGION:ANY][IS_REGION:NOWHERE]\n"
                      "[I_SOURCE:SECRET][IS_SECRET:MUNDANE_RECORDING_POSSIBLE:only_one.txt][IS_SECRET:GOSSIP]\n"
                      "[IS_HIST_STRING_1:a][IS_HIST_STRING_2:b][IS_HIST_STRING_1:]\n"
                      "[I_TARGET:M:MATERIAL][IT_MATERIAL:MATERIAL:WATER:UNDIRECTED_VAPOR][IT_MATERIAL:CONTEXT_MATERIAL]"
                      "[IT_LOCATION:CONTEXT_NOWHERE][IT_MATERIAL:ELSEWHERE]\n"
                      "[I_EFFECT:CLEAN][IE_INTERMITTENT:DAILY][IE_IMMEDIATE][IE_ARENA_NAME:scrub]"
                      "[IE_LOCATION:NO_MAGMA][IE_LOCATION:IN_WATER][IE_SYNDROME_TAG:SYN_INGESTED]"
                      "[I_EFFECT:HIDE][IE_INTERMITTENT:WEEKLY]"),
        false);
    interactionst &i = only();
    const auto &region = as<interaction_source_regionst>(i.sources[0]);
    EXPECT_EQ(region.region_flags, 0xFu);
    for (uint8_t type : region.region_types)
        EXPECT_EQ(type, 1);
    const auto &secret = as<interaction_source_secretst>(i.sources[1]);
    EXPECT_EQ(secret.secret_flags, interaction_secret_mundane_recording);
    EXPECT_EQ(secret.recording_text_1, "");
    EXPECT_EQ(secret.hist_string_1, "");
    EXPECT_EQ(secret.hist_string_2, "b");
    const auto &material = as<interaction_target_materialst>(i.targets[0]);
    EXPECT_EQ(material.mat_token_1, "WATER");
    EXPECT_EQ(material.mat_token_2, "");
    EXPECT_NE(material.breath_type, -1);
    EXPECT_EQ(material.material_flags, interaction_target_context_material);
    EXPECT_EQ(material.location_context, -1);
    const auto &clean = as<interaction_effect_cleanst>(i.effects[0]);
    EXPECT_EQ(clean.intermittent, -1);
    EXPECT_EQ(clean.effect_flags, interaction_effect_immediate);
    EXPECT_EQ(clean.arena_name, "scrub");
    EXPECT_EQ(clean.locations, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(clean.syndrome_tags, syndrome_ingested);
    EXPECT_EQ(i.effects[1]->intermittent, 0);
    EXPECT_EQ(raw_test_log_lines(dir), (std::vector<std::string>{"Unrecognized Region Type Token: NOWHERE",
                                                                 "Interaction Source IS_SECRET token not found GOSSIP",
                                                                 "IT_LOCATION token not valid CONTEXT_NOWHERE"}));
}

template <class T> void interaction_round_trip(const T &written, T &read) {
    const std::string bytes = save_bytes::content_of([&](compressed_filest &f) { ASSERT_TRUE(written.write_save(f)); });
    save_bytes::read_content(bytes, [&](compressed_filest &f) { ASSERT_TRUE(read.read_save(f)); });
}

TEST_F(InteractionRaws, SaveFormsRoundTrip) {
    interaction_read_raws(
        raw_test_file("[INTERACTION:S][I_SOURCE:SECRET][IS_NAME:n][IS_SPHERE:FIRE][IS_SPHERE:DEATH]"
                      "[IS_SECRET_GOAL:IMMORTALITY][IS_SECRET:MUNDANE_RECORDING_POSSIBLE:a.txt:b.txt]\n"
                      "[I_TARGET:C:CREATURE][IT_AFFECTED_CLASS:GOBLIN][IT_IMMUNE_CREATURE:ELF:ALL][IT_FORBIDDEN:NOPAIN]"
                      "[IT_CANNOT_TARGET_IF_ALREADY_AFFECTED]\n"
                      "[I_TARGET:M:MATERIAL][IT_MATERIAL:FLOW:TRAILING_DUST_FLOW]\n"
                      "[I_EFFECT:ADD_SYNDROME][IE_TARGET:C][IE_LOCATION:IN_MAGMA][SYNDROME][SYN_NAME:lost]"
                      "[I_EFFECT:CLEAN][IE_GRIME_LEVEL:3][IE_SYNDROME_TAG:SYN_INHALED]"),
        false);
    interaction_finalize_range(0, 1, "raw/");
    interactionst &i = only();
    const auto &secret = as<interaction_source_secretst>(i.sources[0]);
    EXPECT_EQ(secret.spheres, (std::vector<int16_t>{21, 35}));
    EXPECT_EQ(secret.goals, std::vector<int32_t>{11});
    EXPECT_NE(secret.recording_text_id_1, -1);
    interaction_source_secretst secret_back;
    interaction_round_trip(secret, secret_back);
    EXPECT_EQ(secret_back.name, "n");
    EXPECT_EQ(secret_back.spheres, secret.spheres);
    EXPECT_TRUE(secret_back.goals.empty());
    EXPECT_EQ(secret_back.recording_text_2, "b.txt");
    EXPECT_EQ(secret_back.recording_text_id_2, secret.recording_text_id_2);

    const auto &creature = as<interaction_target_creaturest>(i.targets[0]);
    interaction_target_creaturest creature_back;
    interaction_round_trip(creature, creature_back);
    EXPECT_EQ(creature_back.name, "C");
    EXPECT_EQ(creature_back.requirements.affected_classes, std::vector<std::string>{"GOBLIN"});
    EXPECT_EQ(creature_back.requirements.forbidden_flags, 0x10u);
    EXPECT_EQ(creature_back.requirements.options, interaction_requirement_not_if_affected);

    const auto &material = as<interaction_target_materialst>(i.targets[1]);
    interaction_target_materialst material_back;
    interaction_round_trip(material, material_back);
    EXPECT_EQ(material_back.breath_type, material.breath_type);
    EXPECT_EQ(material_back.index, 1);

    const auto &adds = as<interaction_effect_add_syndromest>(i.effects[0]);
    interaction_effect_add_syndromest adds_back;
    interaction_round_trip(adds, adds_back);
    EXPECT_EQ(adds_back.target_names, std::vector<std::string>{"C"});
    EXPECT_EQ(adds_back.target_indexes, std::vector<int32_t>{0});
    EXPECT_EQ(adds_back.locations, std::vector<int32_t>{1});
    EXPECT_EQ(adds_back.interaction_index, 0);
    EXPECT_EQ(adds.syndromes.size(), 1u);
    EXPECT_TRUE(adds_back.syndromes.empty());

    const auto &clean = as<interaction_effect_cleanst>(i.effects[1]);
    interaction_effect_cleanst clean_back;
    interaction_round_trip(clean, clean_back);
    EXPECT_EQ(clean_back.index, 1);
    EXPECT_EQ(clean_back.grime_level, 3);
    EXPECT_EQ(clean_back.syndrome_tags, syndrome_inhaled);
}

TEST_F(InteractionRaws, RegionTest) {
    struct RegionCase {
        const char *tokens;
        int16_t type;
        int32_t squares, savage;
        uint8_t evil, good;
        bool allowed;
    };
    const RegionCase cases[] = {
        {"[IS_REGION:EVIL_ONLY][IS_REGION:ANY_TERRAIN]", 3, 10, 0, 1, 0, true},
        {"[IS_REGION:EVIL_ONLY][IS_REGION:ANY_TERRAIN]", 9, 10, 0, 1, 0, true},
        {"[IS_REGION:EVIL_ONLY][IS_REGION:ANY_TERRAIN]", 3, 10, 0, 0, 0, false},
        {"[IS_REGION:EVIL_ONLY][IS_REGION:ANY_TERRAIN]", 3, 10, 0, 1, 1, false},
        {"[IS_REGION:EVIL_ONLY][IS_REGION:ANY_TERRAIN]", 3, 10, 5, 1, 0, false},
        {"[IS_REGION:NORMAL_ALLOWED][IS_REGION:SWAMP]", 0, 10, 4, 0, 0, true},
        {"[IS_REGION:NORMAL_ALLOWED][IS_REGION:SWAMP]", 0, 10, 5, 0, 0, false}, // 5 of 10 is savage
        {"[IS_REGION:NORMAL_ALLOWED][IS_REGION:SWAMP]", 1, 10, 0, 0, 0, false},
        {"[IS_REGION:NORMAL_ALLOWED][IS_REGION:SWAMP]", 0, 10, 0, 1, 0, false},
        {"[IS_REGION:SAVAGE_ALLOWED][IS_REGION:SWAMP]", 0, 10, 5, 0, 0, true},
        {"[IS_REGION:SAVAGE_ALLOWED][IS_REGION:SWAMP]", 0, 10, 4, 0, 0, false},
        {"[IS_REGION:ANY]", 12, 10, 0, 0, 0, false}, // a type outside the table
    };
    for (const RegionCase &c : cases) {
        world.raws.clear();
        interaction_read_raws({"n", std::string("[INTERACTION:R][I_SOURCE:REGION]") + c.tokens}, false);
        const interaction_sourcest &source = *only().sources.at(0);
        world_regionst region;
        region.type = c.type;
        region.square_count = c.squares;
        region.savage_square_count = c.savage;
        region.evil = c.evil;
        region.good = c.good;
        EXPECT_EQ(source.region_allows(region), c.allowed)
            << c.tokens << " type " << c.type << " savage " << c.savage << " evil " << int(c.evil);
    }
    interaction_source_attackst attack;
    EXPECT_FALSE(attack.region_allows(world_regionst{}));
}

TEST_F(InteractionRaws, SecretSpheres) {
    interaction_source_secretst secret;
    EXPECT_TRUE(secret.has_all_spheres({}));
    secret.spheres = {3, 9};
    EXPECT_TRUE(secret.has_all_spheres({9, 1, 3}));
    EXPECT_FALSE(secret.has_all_spheres({9}));
}

} // namespace
