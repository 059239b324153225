#include <gtest/gtest.h>

#include <functional>

#include "platform/text_files.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_parse.h"
#include "raws/creatures/creature_variation.h"
#include "raws/creatures/tissue.h"
#include "raws/loader/raw_lint.h"
#include "raws/materials/material.h"
#include "raws/materials/material_template.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"

namespace {
using token_list = std::vector<std::string>;

struct BuiltCreatures {
    creature_raw_listst store;
    std::string log;
};

// Reads raw text (the object header and creatures) as a file or as generated text.
void build_creatures(BuiltCreatures &out, const std::string &text, bool generated = false) {
    static const std::vector<std::unique_ptr<creature_variationst>> no_variations;
    ScopedWorkDir dir;
    creature_parse_object(raw_test_file(text), generated, out.store, no_variations);
    out.log = raw_test_log_text(dir);
}

// Builds one creature from a token list directly, keeping the context for a look
// at its selections afterwards.
struct DirectParse {
    creature_rawst creature;
    creature_parse_contextst context;
    std::string log;

    void run(const token_list &raws, bool generated = false) {
        ScopedWorkDir dir;
        creature.creature_id = "TOAD";
        creature.raws = raws;
        context.reset_for_creature();
        context.creature = &creature;
        creature_parse_tokens(context, generated);
        log = raw_test_log_text(dir);
    }
};

class CreatureTokens : public FreshWorld {};
} // namespace

TEST_F(CreatureTokens, CreatureValues) {
    struct Case {
        const char *what;
        token_list raws;
        std::function<void(const creature_rawst &)> check;
        const char *log;
    } cases[] = {
        {"FREQUENCY 0 is held at 1", {"[FREQUENCY:0]"}, [](const creature_rawst &c) { EXPECT_EQ(c.frequency, 1); }, ""},
        {"FREQUENCY 500 is held at 100",
         {"[FREQUENCY:500]"},
         [](const creature_rawst &c) { EXPECT_EQ(c.frequency, 100); },
         ""},
        {"FREQUENCY without a value", {"[FREQUENCY]"}, [](const creature_rawst &c) { EXPECT_EQ(c.frequency, 50); }, ""},
        {"CHANGE_FREQUENCY_PERC 50 of 50",
         {"[CHANGE_FREQUENCY_PERC:50]"},
         [](const creature_rawst &c) { EXPECT_EQ(c.frequency, 25); },
         ""},
        {"CHANGE_FREQUENCY_PERC rounding to 0 gives 1",
         {"[FREQUENCY:3]", "[CHANGE_FREQUENCY_PERC:10]"},
         [](const creature_rawst &c) { EXPECT_EQ(c.frequency, 1); },
         ""},
        {"CHANGE_FREQUENCY_PERC huge does not overflow",
         {"[CHANGE_FREQUENCY_PERC:2147483647]"},
         [](const creature_rawst &c) { EXPECT_EQ(c.frequency, 100); },
         ""},
        {"CLUSTER_NUMBER 5:2 raises the maximum",
         {"[CLUSTER_NUMBER:5:2]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.cluster_number_min, 5);
             EXPECT_EQ(c.cluster_number_max, 5);
         },
         ""},
        {"CLUSTER_NUMBER held to 1..10000",
         {"[CLUSTER_NUMBER:0:99999]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.cluster_number_min, 1);
             EXPECT_EQ(c.cluster_number_max, 10000);
         },
         ""},
        {"CLUSTER_NUMBER needs two fields",
         {"[CLUSTER_NUMBER:5]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.cluster_number_min, 1);
             EXPECT_EQ(c.cluster_number_max, 1);
         },
         ""},
        {"POPULATION_NUMBER, TRIGGERABLE_GROUP, UNDERGROUND_DEPTH",
         {"[POPULATION_NUMBER:3:9]", "[TRIGGERABLE_GROUP:2:4]", "[UNDERGROUND_DEPTH:1:3]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.population_number_min, 3);
             EXPECT_EQ(c.population_number_max, 9);
             EXPECT_EQ(c.triggerable_group_min, 2);
             EXPECT_EQ(c.triggerable_group_max, 4);
             EXPECT_EQ(c.underground_depth_min, 1);
             EXPECT_EQ(c.underground_depth_max, 3);
         },
         ""},
        {"PROFESSION_NAME with STP",
         {"[PROFESSION_NAME:MINER:digger:STP]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.profession_name[0], "digger");
             EXPECT_EQ(c.profession_name_plural[0], "diggers");
         },
         ""},
        {"PROFESSION_NAME with a plural",
         {"[PROFESSION_NAME:FARMER:ox:oxen]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.profession_name[39], "ox");
             EXPECT_EQ(c.profession_name_plural[39], "oxen");
         },
         ""},
        {"PROFESSION_NAME needs three fields",
         {"[PROFESSION_NAME:MINER:digger]"},
         [](const creature_rawst &c) { EXPECT_EQ(c.profession_name[0], ""); },
         ""},
        {"PROFESSION_NAME of no profession",
         {"[PROFESSION_NAME:NO_JOB:a:b]"},
         [](const creature_rawst &c) { EXPECT_EQ(c.profession_name[0], ""); },
         "Unrecognized Unit Type Token: NO_JOB\n"},
        {"CREATURE_TILE quoted",
         {"[CREATURE_TILE:'A']"},
         [](const creature_rawst &c) { EXPECT_EQ(c.creature_tile, 'A'); },
         ""},
        {"CREATURE_TILE number keeps its low byte",
         {"[CREATURE_TILE:321]"},
         [](const creature_rawst &c) { EXPECT_EQ(c.creature_tile, 65); },
         ""},
        {"CREATURE_TILE lone quote",
         {"[CREATURE_TILE:']"},
         [](const creature_rawst &c) { EXPECT_EQ(c.creature_tile, 1); },
         ""},
        {"the other tiles",
         {"[CREATURE_SOLDIER_TILE:'s']", "[ALTTILE:97]", "[SOLDIER_ALTTILE:'t']", "[GLOWTILE:'g']"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.creature_soldier_tile, 's');
             EXPECT_EQ(c.alttile, 97);
             EXPECT_EQ(c.soldier_alttile, 't');
             EXPECT_EQ(c.glowtile, 'g');
         },
         ""},
        {"NAME with a missing adjective",
         {"[NAME:toad:toads]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.name, (std::array<std::string, 3>{"toad", "toads", ""}));
         },
         ""},
        {"NAME with nothing",
         {"[NAME]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.name, (std::array<std::string, 3>{"", "nothing", "nothing"}));
         },
         ""},
        {"baby and child names",
         {"[GENERAL_BABY_NAME:tadpole:tadpoles]", "[GENERAL_CHILD_NAME:toadlet]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.general_baby_name, (std::array<std::string, 2>{"tadpole", "tadpoles"}));
             EXPECT_EQ(c.general_child_name, (std::array<std::string, 2>{"toadlet", ""}));
         },
         ""},
        {"COLOR and GLOWCOLOR need three fields",
         {"[COLOR:2:0:1]", "[GLOWCOLOR:4:0]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.color, (std::array<int16_t, 3>{2, 0, 1}));
             EXPECT_EQ(c.glowcolor, (std::array<int16_t, 3>{0, 0, 0}));
         },
         ""},
        {"SPHERE",
         {"[SPHERE:FIRE]", "[SPHERE:NO_SPHERE]", "[SPHERE:WATER]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.sphere, (std::vector<int16_t>{35, 123}));
         },
         "Unrecognized Sphere Token: NO_SPHERE\n"},
        {"PREFSTRING",
         {"[PREFSTRING:warty skin]", "[PREFSTRING]"},
         [](const creature_rawst &c) { EXPECT_EQ(c.prefstring, token_list{"warty skin"}); },
         ""},
        {"BIOME and BIOME_",
         {"[BIOME:MOUNTAIN]", "[BIOME_GLACIER]", "[BIOME:SUBTERRANEAN_WATER]"},
         [](const creature_rawst &c) {
             EXPECT_TRUE(flagarray_is_set(c.flags, 12));
             EXPECT_TRUE(flagarray_is_set(c.flags, 13));
             EXPECT_TRUE(flagarray_is_set(c.flags, 42));
             EXPECT_FALSE(flagarray_is_set(c.flags, 14));
         },
         ""},
        {"HIVE_PRODUCT with a creature material",
         {"[HIVE_PRODUCT:5:100:LIQUID_MISC:NONE:CREATURE_MAT:BEE:HONEY]", "[HIVE_PRODUCT:1:2:BAR:NONE:WATER]",
          "[HIVE_PRODUCT:1:2:BAR:NONE:CREATURE_MAT:BEE]", "[HIVE_PRODUCT:1:2:BAR]"},
         [](const creature_rawst &c) {
             EXPECT_EQ(c.hive_product_number, (std::vector<int32_t>{5, 1}));
             EXPECT_EQ(c.hive_product_time, (std::vector<int32_t>{100, 2}));
             EXPECT_EQ(c.hive_product_item_str[0], (token_list{"LIQUID_MISC", "BAR"}));
             EXPECT_EQ(c.hive_product_item_str[1], (token_list{"NONE", "NONE"}));
             EXPECT_EQ(c.hive_product_item_str[2], (token_list{"CREATURE_MAT", "WATER"}));
             EXPECT_EQ(c.hive_product_item_str[3], (token_list{"BEE", ""}));
             EXPECT_EQ(c.hive_product_item_str[4], (token_list{"HONEY", ""}));
         },
         ""},
        {"flag tokens",
         {"[EQUIPMENT_WAGON]", "[UBIQUITOUS]", "[LARGE_ROAMING]", "[SAVAGE]"},
         [](const creature_rawst &c) {
             for (int32_t flag : {0, 1, 8, 65, 104})
                 EXPECT_TRUE(flagarray_is_set(c.flags, flag)) << flag;
             EXPECT_FALSE(flagarray_is_set(c.flags, 2));
         },
         ""},
        {"GENERATED in a file",
         {"[GENERATED]", "[SOURCE_HFID:4]"},
         [](const creature_rawst &c) {
             EXPECT_FALSE(flagarray_is_set(c.flags, creature_flag_generated));
             EXPECT_EQ(c.source_hfid, -1);
         },
         "TOAD:Unrecognized Creature Token: GENERATED\nTOAD:Unrecognized Creature Token: SOURCE_HFID\n"},
    };
    for (const Case &c : cases) {
        DirectParse parse;
        parse.run(c.raws);
        c.check(parse.creature);
        EXPECT_EQ(parse.log, c.log) << c.what;
    }
}

TEST_F(CreatureTokens, GeneratedOnlyTokens) {
    DirectParse parse;
    parse.run({"[GENERATED]", "[SOURCE_HFID:4]", "[SOURCE_ENID:9]"}, true);
    EXPECT_TRUE(flagarray_is_set(parse.creature.flags, creature_flag_generated));
    EXPECT_EQ(parse.creature.source_hfid, 4);
    EXPECT_EQ(parse.creature.source_enid, 9);
    EXPECT_EQ(parse.log, "");
}

TEST_F(CreatureTokens, SpeechFilesTakeTheCounterAndPlainNamesOnly) {
    const int32_t counter = speech_file_count;
    DirectParse parse;
    parse.run({"[SPEECH:croak.txt]", "[SPEECH_MALE:../../init/init.txt]", "[SPEECH_MALE:deep.txt]",
               "[SPEECH_FEMALE:high.txt]", "[SPEECH]"});
    const int32_t after = speech_file_count;
    speech_file_count = counter;
    EXPECT_EQ(after, counter + 3);
    EXPECT_EQ(parse.creature.speech_file_sex, (std::vector<uint8_t>{255, 1, 0}));
    EXPECT_EQ(parse.creature.speech_file_ids, (std::vector<int32_t>{counter, counter + 1, counter + 2}));
    EXPECT_EQ(parse.creature.speech_files, (token_list{"croak.txt", "deep.txt", "high.txt"}));
    EXPECT_EQ(parse.log, "TOAD:Speech file refused, not a plain file name: ../../init/init.txt\n");
}

TEST_F(CreatureTokens, CasteSelection) {
    struct Case {
        const char *what;
        token_list raws;
        token_list castes;   // ids of the creature's castes at the end
        token_list selected; // ids of the selection at the end; "<default>" for the template caste
        const char *log;
    } cases[] = {
        {"no CASTE gives DEFAULT", {"[FREQUENCY:3]"}, {"DEFAULT"}, {"<default>"}, ""},
        {"CASTE selects the new caste", {"[CASTE:FEMALE]", "[CASTE:MALE]"}, {"FEMALE", "MALE"}, {"MALE"}, ""},
        {"SELECT_CASTE:ALL, the last caste first",
         {"[CASTE:A]", "[CASTE:B]", "[SELECT_CASTE:ALL]"},
         {"A", "B"},
         {"B", "A"},
         ""},
        {"SELECT_CASTE:ALL without castes", {"[SELECT_CASTE:ALL]"}, {"DEFAULT"}, {"<default>"}, ""},
        {"SELECT_ADDITIONAL_CASTE:ALL replaces the selection",
         {"[CASTE:A]", "[CASTE:B]", "[SELECT_CASTE:DEFAULT]", "[SELECT_ADDITIONAL_CASTE:ALL]"},
         {"A", "B"},
         {"B", "A"},
         ""},
        {"SELECT_CASTE:all is an id",
         {"[CASTE:A]", "[SELECT_CASTE:all]"},
         {"A"},
         {},
         "TOAD:Caste Selection Fails: all\n"},
        {"SELECT_CASTE of no caste",
         {"[CASTE:A]", "[SELECT_CASTE:NONE_SUCH]"},
         {"A"},
         {},
         "TOAD:Caste Selection Fails: NONE_SUCH\n"},
        {"SELECT_CASTE without a field", {"[CASTE:A]", "[SELECT_CASTE]"}, {"A"}, {}, ""},
        {"an id takes the last caste of that id",
         {"[CASTE:A]", "[CASTE:A]", "[CASTE:B]", "[SELECT_CASTE:A]"},
         {"A", "A", "B"},
         {"A#1"},
         ""},
        {"adding skips a caste already selected",
         {"[CASTE:A]", "[CASTE:B]", "[SELECT_ADDITIONAL_CASTE:A]", "[SELECT_ADDITIONAL_CASTE:B]",
          "[SELECT_ADDITIONAL_CASTE:DEFAULT]", "[SELECT_ADDITIONAL_CASTE:DEFAULT]"},
         {"A", "B"},
         {"B", "A", "<default>"},
         ""},
        {"USE_CASTE", {"[CASTE:A]", "[USE_CASTE:C:A]"}, {"A", "C"}, {"C"}, ""},
        {"USE_CASTE of no caste is silent", {"[CASTE:A]", "[USE_CASTE:C:NONE_SUCH]"}, {"A"}, {}, ""},
        {"CASTE without an id selects nothing", {"[CASTE:A]", "[CASTE]"}, {"A"}, {}, ""},
        {"BIOME sets no flag without castes, caste tokens are unknown",
         {"[SELECT_CASTE:NONE_SUCH]", "[BIOME:MOUNTAIN]", "[FLIER]"},
         {"DEFAULT"},
         {},
         "TOAD:Caste Selection Fails: NONE_SUCH\nTOAD:Unrecognized Creature Token: FLIER\n"},
    };
    for (const Case &c : cases) {
        DirectParse parse;
        parse.run(c.raws);
        token_list castes, selected;
        for (const auto &caste : parse.creature.caste)
            castes.push_back(caste->caste_id);
        for (const caste_rawst *caste : parse.context.selected_castes) {
            if (caste == &parse.context.default_caste) {
                selected.push_back("<default>");
                continue;
            }
            std::string id = caste->caste_id;
            for (size_t k = 0; k < parse.creature.caste.size(); ++k)
                if (parse.creature.caste[k].get() == caste && k > 0 && parse.creature.caste[k - 1]->caste_id == id)
                    id += "#1";
            selected.push_back(id);
        }
        EXPECT_EQ(castes, c.castes) << c.what;
        EXPECT_EQ(selected, c.selected) << c.what;
        EXPECT_EQ(parse.log, c.log) << c.what;
        if (std::string(c.what).starts_with("BIOME")) {
            EXPECT_FALSE(flagarray_is_set(parse.creature.flags, 12)) << c.what;
        }
    }
}

TEST_F(CreatureTokens, CastesCopyTheirSource) {
    DirectParse parse;
    parse.run({"[FLIER]", "[CASTE:FEMALE]", "[LARGE_PREDATOR]", "[CASTE:MALE]", "[USE_CASTE:QUEEN:FEMALE]"});
    ASSERT_EQ(parse.creature.caste.size(), 3u);
    const caste_rawst &female = *parse.creature.caste[0];
    const caste_rawst &male = *parse.creature.caste[1];
    const caste_rawst &queen = *parse.creature.caste[2];
    EXPECT_TRUE(flagarray_is_set(female.flags, caste_flag_flier));
    EXPECT_TRUE(flagarray_is_set(female.flags, caste_flag_large_predator));
    EXPECT_TRUE(flagarray_is_set(male.flags, caste_flag_flier));
    EXPECT_FALSE(flagarray_is_set(male.flags, caste_flag_large_predator));
    EXPECT_TRUE(flagarray_is_set(queen.flags, caste_flag_large_predator));
    EXPECT_EQ(queen.caste_id, "QUEEN");

    DirectParse plain;
    plain.run({"[FLIER]"});
    ASSERT_EQ(plain.creature.caste.size(), 1u);
    EXPECT_EQ(plain.creature.caste[0]->caste_id, "DEFAULT");
    EXPECT_TRUE(flagarray_is_set(plain.creature.caste[0]->flags, caste_flag_flier));
}

TEST_F(CreatureTokens, Materials) {
    auto leather = std::make_unique<material_templatest>();
    leather->id = "LEATHER_TEMPLATE";
    world.raws.material_templates.push_back(std::move(leather));

    DirectParse parse;
    parse.run({"[NAME:toad:toads:toad]", "[MATERIAL:SKIN]", "[MATERIAL:FAT]", "[USE_MATERIAL:HIDE:SKIN]",
               "[USE_MATERIAL:HAIR:NONE_SUCH]", "[USE_MATERIAL_TEMPLATE:LEATHER:LEATHER_TEMPLATE]",
               "[USE_MATERIAL_TEMPLATE:BONE:NONE_SUCH]", "[SELECT_MATERIAL:ALL]", "[PLUS_MATERIAL:FAT]"});
    const auto &materials = parse.creature.materials;
    ASSERT_EQ(materials.size(), 4u);
    EXPECT_EQ(materials[2]->id, "HIDE");
    EXPECT_EQ(materials[3]->id, "LEATHER");
    EXPECT_EQ(materials[3]->prefix, "toad");
    EXPECT_EQ(parse.context.selected_materials,
              (std::vector<materialst *>{materials[3].get(), materials[2].get(), materials[1].get(), materials[0].get(),
                                         materials[1].get()}));
    EXPECT_EQ(parse.context.selected_material_syndrome_lists.size(), 5u);
    EXPECT_EQ(parse.context.selected_material_syndromes, std::vector<syndromest *>(5, nullptr));
    EXPECT_EQ(parse.context.selected_material_effects.size(), 5u);
    EXPECT_EQ(parse.log, "TOAD:Unrecognized Material Template: NONE_SUCH\n");

    DirectParse removal;
    removal.run({"[MATERIAL:SKIN]", "[MATERIAL:FAT]", "[MATERIAL:SKIN]", "[SELECT_MATERIAL:ALL]",
                 "[REMOVE_MATERIAL:SKIN]", "[SELECT_MATERIAL:SKIN]"});
    ASSERT_EQ(removal.creature.materials.size(), 2u);
    EXPECT_EQ(removal.creature.materials[1]->id, "FAT");
    EXPECT_EQ(removal.context.selected_materials, std::vector<materialst *>{removal.creature.materials[0].get()});

    DirectParse missing;
    missing.run({"[MATERIAL:SKIN]", "[MATERIAL]", "[REMOVE_MATERIAL]"});
    EXPECT_EQ(missing.creature.materials.size(), 1u);
    EXPECT_TRUE(missing.context.selected_materials.empty());
}

TEST_F(CreatureTokens, Tissues) {
    auto templ = std::make_unique<tissue_templatest>();
    templ->id = "BONE_TEMPLATE";
    world.raws.tissue_templates.push_back(std::move(templ));

    DirectParse parse;
    parse.run({"[TISSUE:SKIN]", "[USE_TISSUE:HIDE:SKIN]", "[USE_TISSUE:HAIR:NONE_SUCH]",
               "[USE_TISSUE_TEMPLATE:BONE:BONE_TEMPLATE]", "[USE_TISSUE_TEMPLATE:FAT:NONE_SUCH]",
               "[SELECT_TISSUE:SKIN]", "[SELECT_TISSUE:NONE_SUCH]"});
    const auto &tissues = parse.creature.tissues;
    ASSERT_EQ(tissues.size(), 3u);
    EXPECT_EQ(tissues[1]->id, "HIDE");
    EXPECT_EQ(tissues[2]->id, "BONE");
    EXPECT_EQ(parse.context.current_tissue, tissues[0].get());
    EXPECT_EQ(parse.log, "TOAD:Unrecognized Tissue Template: NONE_SUCH\n");

    DirectParse removal;
    removal.run({"[TISSUE:SKIN]", "[TISSUE:FAT]", "[TISSUE:SKIN]", "[REMOVE_TISSUE:SKIN]"});
    ASSERT_EQ(removal.creature.tissues.size(), 2u);
    EXPECT_EQ(removal.creature.tissues[1]->id, "FAT");
    EXPECT_EQ(removal.context.current_tissue, nullptr);
}

TEST_F(CreatureTokens, ProblemLinesNameTheirSourceLineUnderTheLintSwitch) {
    const std::string text = "[OBJECT:CREATURE]\n"
                             "[CREATURE:NEWT]\n"
                             "\n"
                             "[NAME:newt:newts:newt][BOGUS_ONE]\n"
                             "[CREATURE:TOAD]\n"
                             "[COPY_TAGS_FROM:NEWT]\n"
                             "[SELECT_CASTE:NONE_SUCH]\n"
                             "[BOGUS_TWO]\n";
    const std::string plain = "NEWT:Unrecognized Creature Token: BOGUS_ONE\n"
                              "TOAD:Unrecognized Creature Token: BOGUS_ONE\n"
                              "TOAD:Caste Selection Fails: NONE_SUCH\n"
                              "TOAD:Unrecognized Creature Token: BOGUS_TWO\n";
    const std::string linted = "NEWT:Unrecognized Creature Token: BOGUS_ONE (line 4)\n"
                               "TOAD:Unrecognized Creature Token: BOGUS_ONE (line 6)\n"
                               "TOAD:Caste Selection Fails: NONE_SUCH (line 7)\n"
                               "TOAD:Unrecognized Creature Token: BOGUS_TWO (line 8)\n";
    for (bool lint : {false, true}) {
        raw_lint_line_numbers = lint;
        raw_current_line_numbers.clear();
        for (int32_t i = 0; i < 9; ++i)
            raw_current_line_numbers.push_back(i);
        BuiltCreatures built;
        build_creatures(built, text);
        raw_lint_line_numbers = false;
        raw_current_line_numbers.clear();
        EXPECT_EQ(built.log, lint ? linted : plain);
    }
}

TEST_F(CreatureTokens, BrokenTokensDoNotCrash) {
    DirectParse parse;
    parse.creature.raw_line_indices = {1}; // shorter than the list: the rest have no known line
    parse.run({"[", "[[[", "", "[NAME", "[CREATURE_TILE:", "[CLUSTER_NUMBER:", "[HIVE_PRODUCT:1:2:A:B:CREATURE_MAT",
               "[USE_CASTE:A", "[SELECT_CASTE:", "[SELECT_MATERIAL", "[PROFESSION_NAME:MINER:", "[A:[B]",
               std::string("[N\0UL]", 6), "[BIOME_]", "[CHANGE_FREQUENCY_PERC:-2147483648]"});
    EXPECT_EQ(parse.creature.caste.size(), 1u);
    EXPECT_GE(parse.creature.frequency, 1);
}

// A token name learns which parsers decline it; what takes it must still
// follow what is selected at each token.
TEST_F(CreatureTokens, TokenNamesFollowTheSelectionsWhateverCameBefore) {
    for (int round = 0; round < 2; ++round) {
        DirectParse with_material;
        with_material.run({"[MATERIAL:SKIN]", "[SPHERE:WATER]", "[FLIER]", "[MATERIAL_VALUE:5]", "[TISSUE:HIDE]",
                           "[RELATIVE_THICKNESS:3]", "[LARGE_PREDATOR]"});
        ASSERT_EQ(with_material.creature.materials.size(), 1u);
        const materialst &skin = *with_material.creature.materials[0];
        EXPECT_EQ(skin.sphere.size(), 1u);
        EXPECT_EQ(skin.material_value, 5);
        EXPECT_TRUE(with_material.creature.sphere.empty());
        ASSERT_EQ(with_material.creature.tissues.size(), 1u);
        EXPECT_EQ(with_material.creature.tissues[0]->relative_thickness, 3);
        ASSERT_EQ(with_material.creature.caste.size(), 1u);
        EXPECT_TRUE(flagarray_is_set(with_material.creature.caste[0]->flags, caste_flag_flier));
        EXPECT_EQ(with_material.log, "");

        DirectParse without;
        without.run({"[SPHERE:WATER]", "[FLIER]", "[MATERIAL_VALUE:5]", "[RELATIVE_THICKNESS:3]"});
        EXPECT_EQ(without.creature.sphere.size(), 1u);
        ASSERT_EQ(without.creature.caste.size(), 1u);
        EXPECT_TRUE(flagarray_is_set(without.creature.caste[0]->flags, caste_flag_flier));
        EXPECT_EQ(without.log, "TOAD:Unrecognized Creature Token: MATERIAL_VALUE\n"
                               "TOAD:Unrecognized Creature Token: RELATIVE_THICKNESS\n");
    }
}

// Many names seen (the route table grows), names alike at both ends and in
// length: each keeps its own route, and the known ones still work after.
TEST_F(CreatureTokens, ManyNamesKeepTheirOwnRoutes) {
    token_list raws;
    std::string wanted_log;
    for (int k = 0; k < 700; ++k) {
        const std::string name = "ODD_" + std::to_string(k) + "_NAME";
        raws.push_back("[" + name + "]");
        wanted_log += "TOAD:Unrecognized Creature Token: " + name + "\n";
    }
    for (const char *name : {"SPHERE_X", "SPHERE", "SPHEREX", "XSPHERE", "A", "B", "AB"}) {
        raws.push_back(std::string("[") + name + ":WATER]");
        if (std::string(name) != "SPHERE")
            wanted_log += std::string("TOAD:Unrecognized Creature Token: ") + name + "\n";
    }
    raws.push_back("[FREQUENCY:40]");
    raws.push_back("[FLIER]");
    DirectParse parse;
    parse.run(raws);
    EXPECT_EQ(parse.creature.frequency, 40);
    EXPECT_EQ(parse.creature.sphere.size(), 1u);
    ASSERT_EQ(parse.creature.caste.size(), 1u);
    EXPECT_TRUE(flagarray_is_set(parse.creature.caste[0]->flags, caste_flag_flier));
    EXPECT_EQ(parse.log, wanted_log);
}
