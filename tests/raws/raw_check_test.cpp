// The shipped raw folder against the raw check, and the check against
// fixtures that break one rule each.
#include "raws/loader/raw_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/logs.h"
#include "core/random.h"
#include "raws/creatures/body.h"
#include "raws/creatures/creature_finalize.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/creature_variation.h"
#include "raws/creatures/tissue.h"
#include "raws/inorganic_raw.h"
#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "raws/loader/raw_loader.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material_template.h"
#include "raws/random_creature_checks.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

const std::string raw_check_test_shipped = std::string(KV_SOURCE_DIR) + "/raw/";

std::string raw_check_test_list(const std::vector<raw_check_problemst> &problems) {
    std::string text;
    for (const raw_check_problemst &problem : problems)
        text += raw_check_format(problem) + "\n";
    return text;
}

bool raw_check_test_has(const std::vector<raw_check_problemst> &problems, const std::string &file_end, int32_t line,
                        const std::string &text) {
    for (const raw_check_problemst &p : problems)
        if (p.file.ends_with(file_end) && (line < 0 || p.line == line) && p.text.find(text) != std::string::npos)
            return true;
    return false;
}

class RawCheck : public ::testing::Test {
protected:
    void SetUp() override { world.clear_world_and_raws(); }
    void TearDown() override {
        world.clear_world_and_raws();
        world.raw_file_names.clear();
        world.raw_file_cursor = 0;
    }

    // A copy of the shipped folder in the scratch folder, to break.
    std::string copy_shipped() {
        fs::copy(raw_check_test_shipped, dir.path() / "raw", fs::copy_options::recursive);
        return "raw/";
    }

    void replace_in(const std::string &relative, const std::string &from, const std::string &to) {
        std::string text = dir.read(relative);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        dir.write(relative, text);
    }

    ScopedWorkDir dir;
};

} // namespace

TEST_F(RawCheck, ShippedRawsHaveNoProblem) {
    const std::vector<raw_check_problemst> problems = raw_check_folder(raw_check_test_shipped);
    EXPECT_TRUE(problems.empty()) << raw_check_test_list(problems);
    EXPECT_EQ(raw_test_log_text(dir), "");

    // The minimums of the data set.
    const raw_storest &raws = world.raws;
    EXPECT_GE(raws.language.words.size(), 300u);
    EXPECT_GE(raws.language.symbols.size(), 79u);
    EXPECT_GE(raws.language.translations.size(), 1u);
    EXPECT_GE(raws.descriptors.colors.size(), 20u);
    EXPECT_GE(raws.descriptors.shapes.size(), 5u);
    EXPECT_GE(raws.inorganics.size(), 25u);
    EXPECT_GE(raws.plants.size(), 12u);
    // A hive keeper with its products, for the hives of colony play.
    bool hive_keeper = false;
    for (const auto &creature : raws.creatures.all)
        if (creature && flagarray_is_set(creature->flags, creature_flag_artificial_hiveable) &&
            creature->hive_product_number.size() == 2)
            hive_keeper = true;
    EXPECT_TRUE(hive_keeper);
    for (const auto &symbol : raws.language.symbols) {
        EXPECT_GE(symbol->words.size(), 6u) << symbol->id;
        EXPECT_LE(symbol->words.size(), 10u) << symbol->id;
    }
    for (const auto &translation : raws.language.translations)
        for (size_t w = 0; w < raws.language.words.size(); ++w)
            EXPECT_FALSE(translation->word_text(static_cast<int32_t>(w)).empty())
                << translation->id << " " << raws.language.words[w]->id;
}

TEST_F(RawCheck, EverySlotOfEveryRowOffersAWord) {
    ASSERT_TRUE(raw_check_folder(raw_check_test_shipped).empty());
    const language_raw_groupst &language = world.raws.language;
    ASSERT_EQ(language.primary_word_selectors.size(), static_cast<size_t>(WORD_SELECTOR_ROW_COUNT));
    ASSERT_EQ(language.secondary_word_selectors.size(), static_cast<size_t>(WORD_SELECTOR_ROW_COUNT));
    random_push_seed(1234);
    for (const auto *table : {&language.primary_word_selectors, &language.secondary_word_selectors})
        for (const auto &row : *table)
            for (int32_t slot = 0; slot < WORD_SELECTOR_SLOT_COUNT; ++slot) {
                int32_t word = -1;
                int16_t part = -1;
                word_selector_pick(*row, slot, word, part);
                EXPECT_GE(word, 0);
            }
    random_pop();
    EXPECT_EQ(raw_test_log_text(dir).find("Impoverished"), std::string::npos);
}

TEST_F(RawCheck, TheFiveGenerationChecksFindEverythingInTheShippedRaws) {
    ASSERT_TRUE(raw_check_folder(raw_check_test_shipped).empty());
    EXPECT_TRUE(random_creature_check_bodies());
    EXPECT_TRUE(random_creature_check_detail_plans());
    EXPECT_TRUE(random_creature_check_material_templates());
    EXPECT_TRUE(random_creature_check_tissue_templates());
    EXPECT_TRUE(random_creature_check_variations());
    EXPECT_EQ(raw_test_log_text(dir), "");
    // The names generated text uses without the checks asking.
    for (const char *body :
         {"RCP_TONGUE", "RCP_2_FRONT_FINGERS", "RCP_3_FRONT_FINGERS", "RCP_4_FRONT_FINGERS", "RCP_5_FRONT_FINGERS"})
        EXPECT_GE(raw_list_index_from_back(world.raws.bodies.templates, body), 0) << body;
    EXPECT_GE(raw_list_index_from_back(world.raws.material_templates, "METAL_TEMPLATE"), 0);
    EXPECT_GE(raw_list_index_from_back(world.raws.tissue_templates, "CHITIN_TEMPLATE"), 0);
}

TEST_F(RawCheck, AMissingBodyFailsTheBodyCheckWithItsLine) {
    copy_shipped();
    replace_in("raw/objects/body_rcp.txt", "[BODY:RCP_TAIL]", "[BODY:RCP_TAIL_GONE]");
    const std::vector<raw_check_problemst> problems = raw_check_folder("raw/");
    EXPECT_TRUE(raw_check_test_has(problems, "", -1, "Cannot generate random creatures -- missing body RCP_TAIL"))
        << raw_check_test_list(problems);

    // Only the body check fails, with one line.
    const std::string before = raw_test_log_text(dir);
    EXPECT_FALSE(random_creature_check_bodies());
    EXPECT_TRUE(random_creature_check_detail_plans());
    EXPECT_TRUE(random_creature_check_material_templates());
    EXPECT_TRUE(random_creature_check_tissue_templates());
    EXPECT_TRUE(random_creature_check_variations());
    EXPECT_EQ(raw_test_log_text(dir).substr(before.size()),
              "Cannot generate random creatures -- missing body RCP_TAIL\n");
}

TEST_F(RawCheck, EachCheckLogsItsMissingTokensLastFirst) {
    // Nothing loaded: every token of every list is missing.
    EXPECT_FALSE(random_creature_check_bodies());
    EXPECT_FALSE(random_creature_check_detail_plans());
    EXPECT_FALSE(random_creature_check_material_templates());
    EXPECT_FALSE(random_creature_check_tissue_templates());
    EXPECT_FALSE(random_creature_check_variations());
    const std::vector<std::string> log = raw_test_log_lines(dir);
    const size_t expected =
        random_creature_required_bodies().size() + random_creature_required_body_glosses().size() +
        random_creature_required_detail_plans().size() + random_creature_required_material_templates().size() +
        random_creature_required_tissue_templates().size() + random_creature_required_variations().size();
    ASSERT_EQ(log.size(), expected);
    EXPECT_EQ(log.front(), "Cannot generate random creatures -- missing body RCP_3_EYELIDS");
    EXPECT_EQ(log[random_creature_required_bodies().size() - 1],
              "Cannot generate random creatures -- missing body RCP_BASIC_BODY");
    EXPECT_EQ(log[random_creature_required_bodies().size()],
              "Cannot generate random creatures -- missing body gloss RCP_GLOSS_PAW");
    EXPECT_EQ(log.back(), "Cannot generate random creatures -- missing creature variation STANDARD_BIPED_GAITS");
    EXPECT_EQ(random_creature_required_bodies().size(), 79u);
    EXPECT_EQ(random_creature_required_detail_plans().size(), 16u);
    EXPECT_EQ(random_creature_required_material_templates().size(), 45u);
    EXPECT_EQ(random_creature_required_tissue_templates().size(), 32u);
    EXPECT_EQ(random_creature_required_variations().size(), 8u);
}

TEST_F(RawCheck, ADuplicateTokenIsListedWithFileAndLine) {
    copy_shipped();
    dir.write("raw/objects/descriptor_color_variants.txt", "descriptor_color_variants\n[OBJECT:DESCRIPTOR_COLOR]\n\n"
                                                           "[COLOR:RED][NAME:red][WORD:RED][RGB:250:0:0]\n");
    const std::vector<raw_check_problemst> problems = raw_check_folder("raw/");
    EXPECT_TRUE(
        raw_check_test_has(problems, "raw/objects/descriptor_color_variants.txt", 4, "Duplicate Object: color RED"))
        << raw_check_test_list(problems);
}

TEST_F(RawCheck, ATemplateNamingAMissingMaterialIsListed) {
    copy_shipped();
    dir.write("raw/objects/b_detail_plan_extra.txt",
              "b_detail_plan_extra\n[OBJECT:BODY_DETAIL_PLAN]\n[BODY_DETAIL_PLAN:LOST_PLAN]\n"
              "\t[ADD_MATERIAL:WAX:WAX_TEMPLATE]\n");
    dir.write("raw/objects/tissue_template_extra.txt",
              "tissue_template_extra\n[OBJECT:TISSUE_TEMPLATE]\n\n[TISSUE_TEMPLATE:GLASS_SKIN_TEMPLATE]\n"
              "\t[TISSUE_NAME:glass skin:glass skins][TISSUE_MATERIAL:INORGANIC:NO_SUCH_STONE]\n");
    const std::vector<raw_check_problemst> problems = raw_check_folder("raw/");
    EXPECT_TRUE(raw_check_test_has(problems, "raw/objects/b_detail_plan_extra.txt", 3, "WAX_TEMPLATE"))
        << raw_check_test_list(problems);
    EXPECT_TRUE(raw_check_test_has(problems, "GLASS_SKIN_TEMPLATE", -1, "NO_SUCH_STONE"))
        << raw_check_test_list(problems);
}

TEST_F(RawCheck, NamesThatFailSilentlyAreListed) {
    copy_shipped();
    replace_in("raw/objects/language_symbols.txt", "[SYMBOL:NAME_TUNNEL]", "[SYMBOL:NAME_TUNNELS]");
    replace_in("raw/objects/descriptor_color_standard.txt", "[COLOR:TAUPE]", "[COLOR:TAUPE_GRAY]");
    replace_in("raw/objects/descriptor_shape_standard.txt", "[WORD:CUBE]", "[WORD:BOX]");
    replace_in("raw/objects/descriptor_pattern_standard.txt", "[CP_COLOR:BLACK:WHITE]", "[CP_COLOR:BLACK:SNOW]");
    replace_in("raw/objects/body_rcp.txt", "[CON:NK]", "[CON:NECK]");
    replace_in("raw/objects/body_rcp.txt", "CATEGORY:PROBOSCIS", "CATEGORY:SNOUT");
    replace_in("raw/objects/b_detail_plan_standard.txt", "[ADD_TISSUE:KIDNEY:KIDNEY_TEMPLATE]", "");
    replace_in("raw/objects/b_detail_plan_standard.txt", "BY_CATEGORY:BODY:ARG1:3", "BY_CATEGORY:BODY:ARG4:3");
    const std::vector<raw_check_problemst> problems = raw_check_folder("raw/");
    const std::string list = raw_check_test_list(problems);
    EXPECT_TRUE(raw_check_test_has(problems, "", -1, "missing symbol NAME_TUNNEL")) << list;
    EXPECT_TRUE(raw_check_test_has(problems, "", -1, "missing colour TAUPE")) << list;
    EXPECT_TRUE(raw_check_test_has(problems, "descriptor_shape_standard.txt", -1, "the word BOX")) << list;
    EXPECT_TRUE(raw_check_test_has(problems, "descriptor_pattern_standard.txt", -1, "the colour SNOW")) << list;
    EXPECT_TRUE(raw_check_test_has(problems, "body_rcp.txt", -1, "hangs under NECK")) << list;
    EXPECT_TRUE(raw_check_test_has(problems, "", -1, "no RCP_ body has a part of the category PROBOSCIS")) << list;
    EXPECT_TRUE(raw_check_test_has(problems, "b_detail_plan_standard.txt", -1,
                                   "plan STANDARD_TISSUES does not add the tissue KIDNEY"))
        << list;
    EXPECT_TRUE(raw_check_test_has(problems, "b_detail_plan_standard.txt", -1,
                                   "plan EXOSKELETON_TISSUE_LAYERS uses ARG4 but is given 3 arguments"))
        << list;
    // The material template that names TAUPE says so in the log.
    EXPECT_TRUE(raw_check_test_has(problems, "SKIN_TEMPLATE", -1, "TAUPE")) << list;
}

TEST_F(RawCheck, BookTextRulesAndAMissingBookFile) {
    copy_shipped();
    dir.write("raw/objects/text/secret_death.txt", "the hidden door\n\n@the sealed word\nthe [NAME] rite\n");
    std::vector<raw_check_problemst> problems = raw_check_folder("raw/");
    const std::string list = raw_check_test_list(problems);
    EXPECT_TRUE(raw_check_test_has(problems, "secret_death.txt", 2, "blank line")) << list;
    EXPECT_TRUE(raw_check_test_has(problems, "secret_death.txt", 3, "starts with \"@\"")) << list;
    EXPECT_TRUE(raw_check_test_has(problems, "secret_death.txt", 4, "[NAME]")) << list;

    fs::remove(dir.path() / "raw/objects/text/book_art.txt");
    problems = raw_check_folder("raw/");
    EXPECT_TRUE(raw_check_test_has(problems, "", -1, "raw/objects/text/book_art.txt NOT FOUND"))
        << raw_check_test_list(problems);
}

namespace {

// Lines the way random generation writes them, for a few body plans, coats
// and substances; they name our bodies, plans, templates, gaits and colours.
const char *const raw_check_generated_creatures[] = {
    // A humanoid with skin, facial hair, nails and blood.
    "creature_layer\n[OBJECT:CREATURE]\n[CREATURE:TEST_GENERATED_1]\n[GENERATED]\n"
    "[NAME:test walker:test walkers:test walker]\n"
    "[BODY:RCP_UPPER_BODY:RCP_LOWER_BODY:RCP_NECK:RCP_HEAD:RCP_TWO_PART_ARMS:RCP_TWO_PART_LEGS:RCP_5_FINGERS:"
    "RCP_5_TOES:RCP_2_EYES:RCP_NOSE:RCP_CHEEKS:RCP_LUNGS:RCP_HEART:RCP_GUTS:RCP_THROAT:RCP_SPINE:RCP_UPPER_SPINE:"
    "RCP_BRAIN:RCP_SKULL:RCP_MOUTH:RCP_TONGUE:RCP_TEETH:RCP_RIBS:RCP_2_EYELIDS:RCP_LIPS]\n"
    "[CANOPENDOORS]\n[EQUIPS]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n"
    "[BODY_DETAIL_PLAN:FACIAL_HAIR_TISSUES]\n"
    "[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:SKIN:FAT:MUSCLE:BONE:CARTILAGE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_HEAD_POSITIONS]\n"
    "[BODY_DETAIL_PLAN:HUMANOID_RIBCAGE_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n"
    "[BODY_DETAIL_PLAN:HEAD_HAIR_TISSUE_LAYERS]\n[BODY_DETAIL_PLAN:FACIAL_HAIR_TISSUE_LAYERS]\n"
    "[USE_MATERIAL_TEMPLATE:SINEW:SINEW_TEMPLATE]\n[TENDONS:LOCAL_CREATURE_MAT:SINEW:200]\n"
    "[LIGAMENTS:LOCAL_CREATURE_MAT:SINEW:200]\n[HAS_NERVES]\n"
    "[SELECT_MATERIAL:SKIN]\n\t[STATE_COLOR:ALL_SOLID:DUSK_BLUE]\n"
    "[SELECT_MATERIAL:EYE]\n\t[STATE_COLOR:ALL_SOLID:SCARLET]\n"
    "[SELECT_TISSUE_LAYER:HEART:BY_CATEGORY:HEART]\n [PLUS_TISSUE_LAYER:SCALE:BY_CATEGORY:THROAT]\n"
    "\t[TL_MAJOR_ARTERIES]\n"
    "[USE_MATERIAL_TEMPLATE:BLOOD:BLOOD_TEMPLATE]\n[BLOOD:LOCAL_CREATURE_MAT:BLOOD:LIQUID]\n"
    "[CREATURE_CLASS:GENERAL_POISON]\n"
    "[USE_MATERIAL_TEMPLATE:NAIL:NAIL_TEMPLATE]\n[USE_TISSUE_TEMPLATE:NAIL:NAIL_TEMPLATE]\n"
    "[TISSUE_LAYER:BY_CATEGORY:FINGER:NAIL:FRONT]\n[TISSUE_LAYER:BY_CATEGORY:TOE:NAIL:FRONT]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_SWIMMING_GAITS:2900:2175:1450:725:3900:5900]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_BIPED_GAITS:1000:750:500:250:2100:3200]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_CRAWLING_GAITS:900:675:450:225:1900:2900]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_CLIMBING_GAITS:900:675:450:225:1900:2900]\n",
    // A winged, chitin-covered crawler with a sting, mandibles, claws, poison and webs.
    "creature_layer\n[OBJECT:CREATURE]\n[CREATURE:TEST_GENERATED_2]\n[GENERATED]\n"
    "[NAME:test crawler:test crawlers:test crawler]\n"
    "[BODY:RCP_CEPHALOTHORAX:RCP_ABDOMEN:RCP_FIRST_SIMPLE_LEGS:RCP_SECOND_SIMPLE_LEGS:RCP_THIRD_SIMPLE_LEGS:"
    "RCP_FOURTH_SIMPLE_LEGS:RCP_TWO_WINGS:RCP_ANTENNAE:RCP_LARGE_MANDIBLES:RCP_3_FRONT_TOES:RCP_3_REAR_TOES:"
    "RCP_3_EYES:RCP_HEART:RCP_GUTS:RCP_BRAIN:RCP_MOUTH:RCP_LOWER_BODY_STINGER]\n[FLIER]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n\t[REMOVE_MATERIAL:HAIR]\n\t[REMOVE_MATERIAL:SKIN]\n"
    "\t[USE_MATERIAL_TEMPLATE:CHITIN:CHITIN_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n\t[REMOVE_TISSUE:HAIR]\n\t[REMOVE_TISSUE:SKIN]\n"
    "\t[USE_TISSUE_TEMPLATE:CHITIN:CHITIN_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:EXOSKELETON_TISSUE_LAYERS:CHITIN:FAT:MUSCLE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_HEAD_POSITIONS]\n"
    "[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n"
    "[USE_MATERIAL_TEMPLATE:SINEW:SINEW_TEMPLATE]\n[TENDONS:LOCAL_CREATURE_MAT:SINEW:200]\n"
    "[LIGAMENTS:LOCAL_CREATURE_MAT:SINEW:200]\n[HAS_NERVES]\n"
    "[SELECT_MATERIAL:CHITIN]\n\t[STATE_COLOR:ALL_SOLID:NIGHT_BLUE]\n"
    "[SELECT_TISSUE_LAYER:HEART:BY_CATEGORY:HEART]\n [PLUS_TISSUE_LAYER:SCALE:BY_CATEGORY:THROAT]\n"
    "\t[TL_MAJOR_ARTERIES]\n"
    "[USE_MATERIAL_TEMPLATE:ICHOR:ICHOR_TEMPLATE]\n[BLOOD:LOCAL_CREATURE_MAT:ICHOR:LIQUID]\n"
    "[CREATURE_CLASS:GENERAL_POISON]\n"
    "[USE_MATERIAL_TEMPLATE:CLAW:NAIL_TEMPLATE]\n[USE_TISSUE_TEMPLATE:CLAW:CLAW_TEMPLATE]\n"
    "[TISSUE_LAYER:BY_CATEGORY:TOE:CLAW:FRONT]\n"
    "[USE_MATERIAL_TEMPLATE:POISON:CREATURE_EXTRACT_TEMPLATE]\n"
    "[USE_MATERIAL_TEMPLATE:SILK:SILK_TEMPLATE]\n[WEBBER:LOCAL_CREATURE_MAT:SILK]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_SWIMMING_GAITS:2900:2175:1450:725:3900:5900]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_FLYING_GAITS:900:675:450:225:1900:2900]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_WALKING_GAITS:900:675:450:225:1900:2900]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_CRAWLING_GAITS:900:675:450:225:1900:2900]\n",
    // A hairy, hoofed four-legger with horns, a shell and a tail.
    "creature_layer\n[OBJECT:CREATURE]\n[CREATURE:TEST_GENERATED_3]\n[GENERATED]\n"
    "[NAME:test grazer:test grazers:test grazer]\n"
    "[BODY:RCP_UPPER_BODY:RCP_LOWER_BODY:RCP_NECK:RCP_HEAD:RCP_SIMPLE_FRONT_LEGS:RCP_SIMPLE_REAR_LEGS:RCP_TAIL:"
    "RCP_2_HEAD_HORNS:RCP_SHELL:RCP_1_EYE:RCP_NOSE:RCP_CHEEKS:RCP_LUNGS:RCP_HEART:RCP_GUTS:RCP_THROAT:RCP_SPINE:"
    "RCP_UPPER_SPINE:RCP_BRAIN:RCP_SKULL:RCP_MOUTH:RCP_TONGUE:RCP_TEETH:RCP_RIBS_EXTERNAL:RCP_1_EYELID]\n"
    "[BODYGLOSS:RCP_GLOSS_HOOF]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n"
    "[USE_MATERIAL_TEMPLATE:HORN:HORN_TEMPLATE]\n[USE_TISSUE_TEMPLATE:HORN:HORN_TEMPLATE]\n"
    "[USE_MATERIAL_TEMPLATE:SHELL:SHELL_TEMPLATE]\n[USE_TISSUE_TEMPLATE:SHELL:SHELL_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:SKIN:FAT:MUSCLE:BONE:CARTILAGE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_HEAD_POSITIONS]\n"
    "[BODY_DETAIL_PLAN:HUMANOID_RIBCAGE_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n"
    "[BODY_DETAIL_PLAN:SHELL_POSITIONS]\n"
    "[BODY_DETAIL_PLAN:BODY_HAIR_TISSUE_LAYERS:HAIR]\n"
    "[SELECT_MATERIAL:HAIR]\n\t[STATE_COLOR:ALL_SOLID:BROWN]\n"
    "[USE_MATERIAL_TEMPLATE:BLOOD:BLOOD_TEMPLATE]\n[BLOOD:LOCAL_CREATURE_MAT:BLOOD:LIQUID]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_QUADRUPED_GAITS:900:675:450:225:1900:2900]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_CRAWLING_GAITS:900:675:450:225:1900:2900]\n",
    // A feathered, beaked, scaled two-legger with talons and goo; a blob of fire.
    "creature_layer\n[OBJECT:CREATURE]\n[CREATURE:TEST_GENERATED_4]\n[GENERATED]\n"
    "[NAME:test strider:test striders:test strider]\n"
    "[BODY:RCP_UPPER_BODY:RCP_LOWER_BODY:RCP_NECK:RCP_HEAD:RCP_TWO_PART_LEGS:RCP_TWO_FLIGHTLESS_WINGS:RCP_3_TAILS:"
    "RCP_TAIL_STINGER:RCP_4_TOES:RCP_FIRST_SIMPLE_LEGS_GRASP:RCP_4_FRONT_FINGERS:RCP_2_EYES:RCP_BEAK:RCP_LUNGS:"
    "RCP_HEART:RCP_GUTS:RCP_THROAT:RCP_SPINE:RCP_UPPER_SPINE:RCP_BRAIN:RCP_SKULL:RCP_TONGUE:RCP_RIBS:"
    "RCP_2_EYELIDS:RCP_PROBOSCIS:RCP_TRUNK:RCP_1_HEAD_HORN]\n"
    "[BODYGLOSS:RCP_GLOSS_PAW]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n\t[REMOVE_MATERIAL:HAIR]\n"
    "\t[USE_MATERIAL_TEMPLATE:FEATHER:FEATHER_TEMPLATE]\n\t[USE_MATERIAL_TEMPLATE:SCALE:SCALE_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n\t[REMOVE_TISSUE:HAIR]\n"
    "\t[USE_TISSUE_TEMPLATE:FEATHER:FEATHER_TEMPLATE]\n\t[USE_TISSUE_TEMPLATE:SCALE:SCALE_TEMPLATE]\n"
    "[USE_MATERIAL_TEMPLATE:HORN:HORN_TEMPLATE]\n[USE_TISSUE_TEMPLATE:HORN:HORN_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:SCALE:FAT:MUSCLE:BONE:CARTILAGE]\n"
    "[BODY_DETAIL_PLAN:BODY_FEATHER_TISSUE_LAYERS:FEATHER]\n"
    "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n"
    "[SELECT_MATERIAL:FEATHER]\n\t[STATE_COLOR:ALL_SOLID:BURNT_SIENNA]\n"
    "[SELECT_MATERIAL:EYE]\n\t[STATE_COLOR:ALL_SOLID:LIME]\n"
    "[SELECT_TISSUE_LAYER:HEART:BY_CATEGORY:HEART]\n [PLUS_TISSUE_LAYER:SCALE:BY_CATEGORY:THROAT]\n"
    "\t[TL_MAJOR_ARTERIES]\n"
    "[USE_MATERIAL_TEMPLATE:GOO:GOO_TEMPLATE]\n[BLOOD:LOCAL_CREATURE_MAT:GOO:LIQUID]\n"
    "[USE_MATERIAL_TEMPLATE:TALON:NAIL_TEMPLATE]\n[USE_TISSUE_TEMPLATE:TALON:TALON_TEMPLATE]\n"
    "[TISSUE_LAYER:BY_CATEGORY:FINGER:TALON:FRONT]\n[TISSUE_LAYER:BY_CATEGORY:TOE:TALON:FRONT]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_WALK_CRAWL_GAITS:2900:2175:1450:725:5900:8900]\n",
    // Skinless, and a soft body without bones.
    "creature_layer\n[OBJECT:CREATURE]\n[CREATURE:TEST_GENERATED_6]\n[GENERATED]\n"
    "[NAME:test husk:test husks:test husk]\n"
    "[BODY:RCP_UPPER_BODY:RCP_LOWER_BODY:RCP_NECK:RCP_HEAD:RCP_TWO_PART_ARMS:RCP_TWO_PART_LEGS:RCP_3_FINGERS:"
    "RCP_2_TOES:RCP_2_EYES:RCP_NOSE:RCP_LUNGS:RCP_HEART:RCP_GUTS:RCP_SPINE:RCP_UPPER_SPINE:RCP_BRAIN:RCP_SKULL:"
    "RCP_MOUTH:RCP_TONGUE:RCP_TEETH:RCP_RIBS]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n\t[REMOVE_MATERIAL:HAIR]\n\t[REMOVE_MATERIAL:SKIN]\n"
    "[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n\t[REMOVE_TISSUE:HAIR]\n\t[REMOVE_TISSUE:SKIN]\n"
    "[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:NONE:FAT:MUSCLE:BONE:CARTILAGE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_HEAD_POSITIONS]\n"
    "[BODY_DETAIL_PLAN:HUMANOID_RIBCAGE_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n"
    "[USE_MATERIAL_TEMPLATE:BLOOD:BLOOD_TEMPLATE]\n[BLOOD:LOCAL_CREATURE_MAT:BLOOD:LIQUID]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_WALKING_GAITS:900:675:450:225:1900:2900]\n",
    "creature_layer\n[OBJECT:CREATURE]\n[CREATURE:TEST_GENERATED_7]\n[GENERATED]\n"
    "[NAME:test oozer:test oozers:test oozer]\n"
    "[BODY:RCP_BASIC_BODY:RCP_NECK:RCP_HEAD:RCP_FIRST_SIMPLE_LEGS:RCP_SECOND_SIMPLE_LEGS:RCP_THIRD_SIMPLE_LEGS:"
    "RCP_2_FRONT_TOES:RCP_2_REAR_TOES:RCP_2_EYES:RCP_HEART:RCP_GUTS:RCP_BRAIN:RCP_MOUTH]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n\t[REMOVE_MATERIAL:HAIR]\n\t[REMOVE_MATERIAL:BONE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n\t[REMOVE_TISSUE:HAIR]\n\t[REMOVE_TISSUE:BONE]\n"
    "[BODY_DETAIL_PLAN:EXOSKELETON_TISSUE_LAYERS:SKIN:FAT:MUSCLE]\n[HAS_NERVES]\n"
    "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_HEAD_POSITIONS]\n"
    "[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n"
    "[USE_MATERIAL_TEMPLATE:ICHOR:ICHOR_TEMPLATE]\n[BLOOD:LOCAL_CREATURE_MAT:ICHOR:LIQUID]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_WALK_CRAWL_GAITS:2900:2175:1450:725:5900:8900]\n",
    "creature_layer\n[OBJECT:CREATURE]\n[CREATURE:TEST_GENERATED_5]\n[GENERATED]\n"
    "[NAME:test flicker:test flickers:test flicker]\n"
    "[NO_THOUGHT_CENTER_FOR_MOVEMENT]\n[BODY:RCP_BASIC_BODY_STANCE_WITH_HEAD_FLAG]\n"
    "[USE_MATERIAL_TEMPLATE:FLAME:FLAME_TEMPLATE]\n[MAT_FIXED_TEMP:25000]\n"
    "[TISSUE:UNIFORM_TIS]\n[TISSUE_NAME:tissue:NP]\n[TISSUE_MATERIAL:LOCAL_CREATURE_MAT:FLAME]\n"
    "[TISSUE_MAT_STATE:GAS]\n[MUSCULAR]\n[FUNCTIONAL]\n[STRUCTURAL]\n[RELATIVE_THICKNESS:1]\n[CONNECTS]\n"
    "[TISSUE_SHAPE:LAYER]\n[TISSUE_LAYER:BY_CATEGORY:ALL:UNIFORM_TIS]\n"
    "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_HEAD_POSITIONS]\n"
    "[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n[NOT_LIVING]\n[NOT_BUTCHERABLE]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_WALK_CRAWL_GAITS:2900:2175:1450:725:5900:8900]\n",
};

std::vector<std::string> raw_check_test_lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

} // namespace

TEST_F(RawCheck, GeneratedCreatureLinesParseAgainstOurRaws) {
    ASSERT_TRUE(raw_check_folder(raw_check_test_shipped).empty());
    const int32_t first = static_cast<int32_t>(world.raws.creatures.all.size());
    errorlog_pending_header = "*** Error(s) found in Random Creature Generation";
    for (const char *creature : raw_check_generated_creatures)
        creature_parse_object(raw_check_test_lines(creature), true, world.raws.creatures);
    errorlog_pending_header.clear();
    const int32_t end = static_cast<int32_t>(world.raws.creatures.all.size());
    ASSERT_EQ(end - first, static_cast<int32_t>(std::size(raw_check_generated_creatures)));
    creature_raws_finalize_range(world.raws.creatures, first, end);
    EXPECT_EQ(raw_test_log_text(dir), "");

    // Every tissue layer of every part found its tissue, and the gaits came.
    for (int32_t c = first; c < end; ++c) {
        const creature_rawst &creature = *world.raws.creatures.all[static_cast<size_t>(c)];
        ASSERT_FALSE(creature.caste.empty()) << creature.creature_id;
        const caste_bodyst &body = creature.caste[0]->body_info;
        EXPECT_FALSE(body.body_parts.empty()) << creature.creature_id;
        for (const auto &part : body.body_parts)
            for (const auto &layer : part->layers)
                EXPECT_GE(layer->tissue_id, 0)
                    << creature.creature_id << " " << part->token << " " << layer->layer_name;
        EXPECT_FALSE(body.gaits[0].empty()) << creature.creature_id;
    }
}

namespace {

// Our own frames with their organ sets, as the creatures of the data set will
// put them together.
const char *const raw_check_own_creatures =
    "creature_own\n[OBJECT:CREATURE]\n"
    "[CREATURE:TEST_UPRIGHT]\n[NAME:test walker:test walkers:test walker]\n"
    "[BODY:UPRIGHT_FRAME:FACE_PARTS:HEAD_INSIDES:TRUNK_INSIDES:RIBCAGE:GELDABLE_PARTS:HAND_AND_FOOT_DIGITS]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n"
    "[BODY_DETAIL_PLAN:DIGIT_NAIL_TISSUES]\n"
    "[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:SKIN:FAT:MUSCLE:BONE:CARTILAGE]\n"
    "[BODY_DETAIL_PLAN:DIGIT_NAIL_LAYERS]\n[BODY_DETAIL_PLAN:HEAD_HAIR_TISSUE_LAYERS]\n"
    "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_HEAD_POSITIONS]\n"
    "[BODY_DETAIL_PLAN:HUMANOID_RIBCAGE_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n"
    "[USE_MATERIAL_TEMPLATE:BLOOD:BLOOD_TEMPLATE]\n[BLOOD:LOCAL_CREATURE_MAT:BLOOD:LIQUID]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_BIPED_GAITS:900:675:450:225:1900:2900]\n"
    "[CREATURE:TEST_FOURLEGGED]\n[NAME:test runner:test runners:test runner]\n"
    "[BODY:FOURLEGGED_FRAME:FACE_PARTS:HEAD_INSIDES:TRUNK_INSIDES:RIBCAGE:PAW_DIGITS]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n"
    "[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:SKIN:FAT:MUSCLE:BONE:CARTILAGE]\n"
    "[BODY_DETAIL_PLAN:BODY_HAIR_TISSUE_LAYERS:HAIR]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_QUADRUPED_GAITS:900:675:450:225:1900:2900]\n"
    "[CREATURE:TEST_WINGED]\n[NAME:test flier:test fliers:test flier]\n"
    "[BODY:WINGED_FRAME:FACE_PARTS:HEAD_INSIDES:TRUNK_INSIDES:BIRD_DIGITS:BILL]\n[FLIER]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n\t[USE_MATERIAL_TEMPLATE:FEATHER:FEATHER_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n\t[USE_TISSUE_TEMPLATE:FEATHER:FEATHER_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:SKIN:FAT:MUSCLE:BONE:CARTILAGE]\n"
    "[BODY_DETAIL_PLAN:BODY_FEATHER_TISSUE_LAYERS:FEATHER]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_FLYING_GAITS:900:675:450:225:1900:2900]\n"
    "[CREATURE:TEST_FINNED]\n[NAME:test swimmer:test swimmers:test swimmer]\n"
    "[BODY:FINNED_FRAME:FACE_PARTS:HEAD_INSIDES:TRUNK_INSIDES:GILLS]\n"
    "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n\t[USE_MATERIAL_TEMPLATE:SCALE:SCALE_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n\t[USE_TISSUE_TEMPLATE:SCALE:SCALE_TEMPLATE]\n"
    "[BODY_DETAIL_PLAN:SCALE_FISH_TISSUE_LAYERS]\n"
    "[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:NONE:FAT:MUSCLE:BONE:CARTILAGE]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_SWIMMING_GAITS:900:675:450:225:1900:2900]\n"
    "[CREATURE:TEST_SIX_LEGGED]\n[NAME:test crawler:test crawlers:test crawler]\n"
    "[BODY:SIX_LEGGED_FRAME:FACE_PARTS:HEAD_INSIDES:TRUNK_INSIDES]\n"
    "[BODY_DETAIL_PLAN:CHITIN_MATERIALS]\n[BODY_DETAIL_PLAN:CHITIN_TISSUES]\n"
    "[BODY_DETAIL_PLAN:EXOSKELETON_TISSUE_LAYERS:CHITIN:FAT:MUSCLE]\n"
    "[APPLY_CREATURE_VARIATION:STANDARD_WALK_CRAWL_GAITS:900:675:450:225:1900:2900]\n";

} // namespace

TEST_F(RawCheck, OurOwnFramesMakeWholeBodies) {
    ASSERT_TRUE(raw_check_folder(raw_check_test_shipped).empty());
    const int32_t first = static_cast<int32_t>(world.raws.creatures.all.size());
    creature_parse_object(raw_check_test_lines(raw_check_own_creatures), false, world.raws.creatures);
    const int32_t end = static_cast<int32_t>(world.raws.creatures.all.size());
    ASSERT_EQ(end - first, 5);
    creature_raws_finalize_range(world.raws.creatures, first, end);
    EXPECT_EQ(raw_test_log_text(dir), "");
    for (int32_t c = first; c < end; ++c) {
        const creature_rawst &creature = *world.raws.creatures.all[static_cast<size_t>(c)];
        const caste_bodyst &body = creature.caste[0]->body_info;
        bool thought = false, sight = false;
        for (const auto &part : body.body_parts) {
            EXPECT_FALSE(part->layers.empty()) << creature.creature_id << " " << part->token;
            for (const auto &layer : part->layers)
                EXPECT_GE(layer->tissue_id, 0)
                    << creature.creature_id << " " << part->token << " " << layer->layer_name;
            thought = thought || part->category == "BRAIN";
            sight = sight || part->category == "EYE";
        }
        EXPECT_TRUE(thought && sight) << creature.creature_id;
        EXPECT_FALSE(body.gaits[0].empty() && body.gaits[1].empty() && body.gaits[2].empty()) << creature.creature_id;
    }
}

namespace {

struct raw_check_divinest {
    const char *sphere;
    const char *adjective;
    const char *display;
    const char *color;
    bool metal;
};

// One sacred material for each colour the generated metals and cloths name.
const raw_check_divinest raw_check_divine_materials[] = {
    {"LIGHT", "shining metal", "7:0:1", "WHITE", true},
    {"LIGHTNING", "flashing metal", "6:0:1", "YELLOW", true},
    {"BLIGHT", "rusted metal", "4:0:0", "RUST", true},
    {"CHAOS", "twisting metal", "4:0:1", "RED", true},
    {"DARKNESS", "dark metal", "0:0:1", "BLACK", true},
    {"DEATH", "pale metal", "3:0:1", "PALE_BLUE", true},
    {"EARTH", "ruddy metal", "6:0:0", "BURNT_SIENNA", true},
    {"JEWELS", "faceted metal", "2:0:1", "GREEN", true},
    {"MOON", "translucent metal", "3:0:1", "CLEAR", true},
    {"MUCK", "slick metal", "6:0:0", "BROWN", true},
    {"SKY", "clear blue metal", "3:0:1", "SKY_BLUE", true},
    {"STORMS", "crashing metal", "7:0:0", "GRAY", true},
    {"DAWN", "shining cloth", "6:0:1", "ORANGE", false},
    {"DREAMS", "wispy cloth", "1:0:1", "BLUE", false},
    {"NIGHTMARES", "screaming mouths", "5:0:0", "TAUPE", false},
    {"OCEANS", "undulating cloth", "3:0:0", "SEA_GREEN", false},
};

std::string raw_check_divine_layer() {
    std::string text = "inorganic_generated\n[OBJECT:INORGANIC]\n";
    int32_t n = 0;
    for (const raw_check_divinest &d : raw_check_divine_materials) {
        text += "[INORGANIC:DIVINE_" + std::to_string(++n) + "]\n[GENERATED]\n[DIVINE]\n";
        text += std::string("[DISPLAY_COLOR:") + d.display + "]\n[BUILD_COLOR:" + d.display + "]\n";
        text += std::string("[STATE_COLOR:ALL_SOLID:") + d.color + "]\n";
        if (d.metal) {
            text += std::string("[USE_MATERIAL_TEMPLATE:METAL_TEMPLATE]\n[STATE_NAME_ADJ:ALL_SOLID:") + d.adjective +
                    "]\n[MATERIAL_VALUE:300]\n[SPEC_HEAT:7500]\n[MELTING_POINT:NONE]\n[BOILING_POINT:NONE]\n"
                    "[ITEMS_WEAPON][ITEMS_WEAPON_RANGED][ITEMS_AMMO][ITEMS_DIGGER][ITEMS_ARMOR][ITEMS_ANVIL]\n"
                    "[ITEMS_HARD]\n[ITEMS_METAL]\n[ITEMS_BARRED]\n[ITEMS_SCALED]\n[SOLID_DENSITY:1000]\n"
                    "[LIQUID_DENSITY:1000]\n[MOLAR_MASS:20000]\n[MAX_EDGE:12000]\n";
        } else {
            text += std::string("[USE_MATERIAL_TEMPLATE:SILK_TEMPLATE]\n[STATE_NAME_ADJ:ALL_SOLID:") + d.adjective +
                    "]\n[IGNITE_POINT:NONE]\n[MATERIAL_VALUE:300]\n[SOLID_DENSITY:1]\n[MOLAR_MASS:1]\n";
        }
        text += std::string("[SPHERE:") + d.sphere + "]\n";
    }
    // An evil cloud and an evil rain coloured by one-colour patterns.
    text += "[INORGANIC:EVIL_CLOUD_1]\n[GENERATED]\n[SPECIAL]\n[STATE_NAME:ALL:foul murk]\n[STATE_ADJ:ALL:foul murk]\n"
            "[STATE_COLOR:ALL:CHARCOAL]\n[DISPLAY_COLOR:0:0:1]\n";
    text += "[INORGANIC:EVIL_RAIN_1]\n[GENERATED]\n[SPECIAL]\n[STATE_NAME:GAS:boiling vile ooze]\n"
            "[STATE_ADJ:GAS:boiling vile ooze]\n[STATE_NAME:LIQUID:vile ooze]\n[STATE_ADJ:LIQUID:vile ooze]\n"
            "[STATE_NAME:ALL_SOLID:frozen vile ooze]\n[STATE_ADJ:ALL_SOLID:frozen vile ooze]\n"
            "[STATE_COLOR:ALL:NIGHT_BLUE]\n[DISPLAY_COLOR:1:0:0]\n";
    return text;
}

} // namespace

TEST_F(RawCheck, GeneratedSacredMaterialsTakeOurTemplatesAndColours) {
    ASSERT_TRUE(raw_check_folder(raw_check_test_shipped).empty());
    const int32_t first = static_cast<int32_t>(world.raws.inorganics.size());
    inorganic_parse_object(raw_check_test_lines(raw_check_divine_layer()), true);
    const int32_t end = static_cast<int32_t>(world.raws.inorganics.size());
    ASSERT_EQ(end - first, static_cast<int32_t>(std::size(raw_check_divine_materials)) + 2);
    inorganic_raws_finalize_range(first, end);
    EXPECT_EQ(raw_test_log_text(dir), "");
}

TEST_F(RawCheck, EntityNamesMustResolve) {
    copy_shipped();
    dir.write("raw/objects/entity_test.txt", "entity_test\n[OBJECT:ENTITY]\n[ENTITY:TEST_FOLK]\n"
                                             "\t[TRANSLATION:ELUNI][SELECT_SYMBOL:ALL:PEACE][GEM_SHAPE:OVAL]\n"
                                             "\t[TRANSLATION:NO_TONGUE]\n\t[CREATURE:NO_SUCH_RACE]\n"
                                             "\t[SELECT_SYMBOL:REMAINING:NO_SYMBOL][STONE_SHAPE:NO_SHAPE]\n");
    const std::vector<raw_check_problemst> problems = raw_check_folder("raw/");
    EXPECT_EQ(raw_check_test_list(problems),
              "raw/objects/entity_test.txt:3: entity TEST_FOLK names the translation NO_TONGUE, which is not defined\n"
              "raw/objects/entity_test.txt:3: entity TEST_FOLK names the creature NO_SUCH_RACE, which is not defined\n"
              "raw/objects/entity_test.txt:3: entity TEST_FOLK names the symbol NO_SYMBOL, which is not defined\n"
              "raw/objects/entity_test.txt:3: entity TEST_FOLK names the shape NO_SHAPE, which is not defined\n");
}

namespace {

// The base parts of each body layout of generated creatures, and the organ
// parts of each covering, in the order generation writes them.
const std::vector<std::vector<std::string>> raw_check_layouts = {
    {"RCP_BASIC_BODY_STANCE_WITH_HEAD_FLAG"},
    {"RCP_THORAX", "RCP_ABDOMEN", "RCP_NECK", "RCP_HEAD", "RCP_FIRST_SIMPLE_LEGS", "RCP_SECOND_SIMPLE_LEGS",
     "RCP_THIRD_SIMPLE_LEGS"},
    {"RCP_BASIC_BODY", "RCP_NECK", "RCP_HEAD", "RCP_FIRST_SIMPLE_LEGS", "RCP_SECOND_SIMPLE_LEGS",
     "RCP_THIRD_SIMPLE_LEGS"},
    {"RCP_CEPHALOTHORAX", "RCP_ABDOMEN", "RCP_FIRST_SIMPLE_LEGS", "RCP_SECOND_SIMPLE_LEGS", "RCP_THIRD_SIMPLE_LEGS",
     "RCP_FOURTH_SIMPLE_LEGS"},
    {"RCP_CEPHALOTHORAX", "RCP_ABDOMEN", "RCP_FIRST_SIMPLE_LEGS", "RCP_SECOND_SIMPLE_LEGS", "RCP_THIRD_SIMPLE_LEGS",
     "RCP_PINCERS"},
    {"RCP_BASIC_BODY", "RCP_NECK", "RCP_HEAD", "RCP_FIRST_SIMPLE_LEGS", "RCP_SECOND_SIMPLE_LEGS",
     "RCP_THIRD_SIMPLE_LEGS", "RCP_FOURTH_SIMPLE_LEGS", "RCP_FIFTH_SIMPLE_LEGS"},
    {"RCP_BASIC_BODY", "RCP_NECK", "RCP_HEAD", "RCP_FIRST_SIMPLE_LEGS", "RCP_SECOND_SIMPLE_LEGS",
     "RCP_THIRD_SIMPLE_LEGS", "RCP_FOURTH_SIMPLE_LEGS"},
    {"RCP_BASIC_BODY_STANCE_WITH_HEAD_FLAG"},
    {"RCP_UPPER_BODY", "RCP_LOWER_BODY", "RCP_NECK", "RCP_HEAD"},
    {"RCP_UPPER_BODY", "RCP_LOWER_BODY", "RCP_NECK", "RCP_HEAD", "RCP_SIMPLE_FRONT_LEGS", "RCP_SIMPLE_REAR_LEGS"},
    {"RCP_BASIC_BODY_STANCE", "RCP_NECK", "RCP_HEAD", "RCP_TAIL"},
    {"RCP_UPPER_BODY", "RCP_LOWER_BODY", "RCP_NECK", "RCP_HEAD", "RCP_TWO_PART_ARMS", "RCP_TWO_PART_LEGS"},
    {"RCP_UPPER_BODY", "RCP_LOWER_BODY", "RCP_NECK", "RCP_HEAD", "RCP_TWO_PART_LEGS"},
    {"RCP_UPPER_BODY", "RCP_LOWER_BODY", "RCP_NECK", "RCP_HEAD", "RCP_FIRST_SIMPLE_LEGS_GRASP",
     "RCP_SECOND_SIMPLE_LEGS", "RCP_THIRD_SIMPLE_LEGS", "RCP_FOURTH_SIMPLE_LEGS"},
};

const std::vector<std::vector<std::string>> raw_check_covering_organs = {
    {"RCP_NOSE", "RCP_CHEEKS", "RCP_LUNGS", "RCP_HEART", "RCP_GUTS", "RCP_THROAT", "RCP_SPINE", "RCP_UPPER_SPINE",
     "RCP_BRAIN", "RCP_SKULL", "RCP_MOUTH", "RCP_TONGUE", "RCP_TEETH", "RCP_RIBS", "RCP_2_EYELIDS"},
    {"RCP_HEART", "RCP_GUTS", "RCP_BRAIN", "RCP_MOUTH"},
    {"RCP_HEART", "RCP_GUTS", "RCP_BRAIN", "RCP_MOUTH"},
    {"RCP_LUNGS", "RCP_HEART", "RCP_GUTS", "RCP_THROAT", "RCP_SPINE", "RCP_UPPER_SPINE", "RCP_BRAIN", "RCP_SKULL",
     "RCP_MOUTH", "RCP_TONGUE", "RCP_RIBS", "RCP_2_EYELIDS"},
    {"RCP_LUNGS", "RCP_HEART", "RCP_GUTS", "RCP_THROAT", "RCP_SPINE", "RCP_UPPER_SPINE", "RCP_BRAIN", "RCP_SKULL",
     "RCP_MOUTH", "RCP_TONGUE", "RCP_TEETH", "RCP_RIBS", "RCP_2_EYELIDS"},
    {"RCP_LUNGS", "RCP_HEART", "RCP_GUTS", "RCP_THROAT", "RCP_SPINE", "RCP_UPPER_SPINE", "RCP_BRAIN", "RCP_SKULL",
     "RCP_MOUTH", "RCP_TONGUE", "RCP_TEETH", "RCP_RIBS", "RCP_2_EYELIDS"},
    {"RCP_BEAK", "RCP_LUNGS", "RCP_HEART", "RCP_GUTS", "RCP_THROAT", "RCP_SPINE", "RCP_UPPER_SPINE", "RCP_BRAIN",
     "RCP_SKULL", "RCP_TONGUE", "RCP_RIBS", "RCP_2_EYELIDS"},
};

bool raw_check_has_part(const std::vector<std::string> &parts, const char *token) {
    return std::find(parts.begin(), parts.end(), token) != parts.end();
}

// One generated creature of a layout and covering, with digits, eyes and the
// covering's plans, blood and gaits.
std::string raw_check_layout_creature(size_t layout, size_t covering) {
    std::vector<std::string> parts = raw_check_layouts[layout];
    const auto has = [&](const char *token) { return raw_check_has_part(parts, token); };
    if (has("RCP_TWO_PART_ARMS"))
        parts.push_back("RCP_5_FINGERS");
    if (has("RCP_FIRST_SIMPLE_LEGS") || has("RCP_SIMPLE_FRONT_LEGS"))
        parts.push_back("RCP_4_FRONT_TOES");
    else if (has("RCP_FIRST_SIMPLE_LEGS_GRASP") || has("RCP_SIMPLE_FRONT_LEGS_GRASP"))
        parts.push_back("RCP_3_FRONT_FINGERS");
    if (has("RCP_TWO_PART_LEGS"))
        parts.push_back("RCP_5_TOES");
    if (has("RCP_SECOND_SIMPLE_LEGS") || has("RCP_SIMPLE_REAR_LEGS") || has("RCP_SIMPLE_FRONT_LEGS"))
        parts.push_back("RCP_3_REAR_TOES");
    parts.push_back("RCP_2_EYES");
    for (const std::string &organ : raw_check_covering_organs[covering])
        parts.push_back(organ);

    std::string text = "creature_layer\n[OBJECT:CREATURE]\n[CREATURE:TEST_LAYOUT_" + std::to_string(layout) + "_" +
                       std::to_string(covering) + "]\n[GENERATED]\n[NAME:test shape:test shapes:test shape]\n[BODY";
    for (const std::string &part : parts)
        text += ":" + part;
    text += "]\n";
    const bool chitin = covering == 1, soft = covering == 2, scales = covering == 4, feathers = covering >= 5;
    text += "[BODY_DETAIL_PLAN:STANDARD_MATERIALS]\n";
    if (covering != 0)
        text += "\t[REMOVE_MATERIAL:HAIR]\n";
    if (chitin || scales)
        text += "\t[REMOVE_MATERIAL:SKIN]\n";
    if (soft)
        text += "\t[REMOVE_MATERIAL:BONE]\n";
    if (chitin)
        text += "\t[USE_MATERIAL_TEMPLATE:CHITIN:CHITIN_TEMPLATE]\n";
    if (scales)
        text += "\t[USE_MATERIAL_TEMPLATE:SCALE:SCALE_TEMPLATE]\n";
    if (feathers)
        text += "\t[USE_MATERIAL_TEMPLATE:FEATHER:FEATHER_TEMPLATE]\n";
    text += "[BODY_DETAIL_PLAN:STANDARD_TISSUES]\n";
    if (covering != 0)
        text += "\t[REMOVE_TISSUE:HAIR]\n";
    if (chitin || scales)
        text += "\t[REMOVE_TISSUE:SKIN]\n";
    if (soft)
        text += "\t[REMOVE_TISSUE:BONE]\n";
    if (chitin)
        text += "\t[USE_TISSUE_TEMPLATE:CHITIN:CHITIN_TEMPLATE]\n";
    if (scales)
        text += "\t[USE_TISSUE_TEMPLATE:SCALE:SCALE_TEMPLATE]\n";
    if (feathers)
        text += "\t[USE_TISSUE_TEMPLATE:FEATHER:FEATHER_TEMPLATE]\n";
    if (has("RCP_PINCERS") || chitin)
        text += "[USE_MATERIAL_TEMPLATE:SINEW:SINEW_TEMPLATE]\n";
    if (chitin)
        text += "[BODY_DETAIL_PLAN:EXOSKELETON_TISSUE_LAYERS:CHITIN:FAT:MUSCLE]\n";
    else if (soft)
        text += "[BODY_DETAIL_PLAN:EXOSKELETON_TISSUE_LAYERS:SKIN:FAT:MUSCLE]\n";
    else
        text += std::string("[BODY_DETAIL_PLAN:VERTEBRATE_TISSUE_LAYERS:") + (scales ? "SCALE" : "SKIN") +
                ":FAT:MUSCLE:BONE:CARTILAGE]\n";
    text += "[BODY_DETAIL_PLAN:STANDARD_HEAD_POSITIONS]\n[BODY_DETAIL_PLAN:HUMANOID_HEAD_POSITIONS]\n";
    if (!chitin && !soft)
        text += "[BODY_DETAIL_PLAN:HUMANOID_RIBCAGE_POSITIONS]\n";
    text += "[BODY_DETAIL_PLAN:HUMANOID_RELSIZES]\n";
    if (covering == 0)
        text += "[BODY_DETAIL_PLAN:BODY_HAIR_TISSUE_LAYERS:HAIR]\n";
    if (feathers)
        text += "[BODY_DETAIL_PLAN:BODY_FEATHER_TISSUE_LAYERS:FEATHER]\n";
    text += "[SELECT_TISSUE_LAYER:HEART:BY_CATEGORY:HEART]\n [PLUS_TISSUE_LAYER:SCALE:BY_CATEGORY:THROAT]\n"
            "\t[TL_MAJOR_ARTERIES]\n";
    const char *blood = chitin || soft ? "ICHOR" : "BLOOD";
    text += std::string("[USE_MATERIAL_TEMPLATE:") + blood + ":" + blood +
            "_TEMPLATE]\n[BLOOD:LOCAL_CREATURE_MAT:" + blood + ":LIQUID]\n";
    text += "[APPLY_CREATURE_VARIATION:STANDARD_WALKING_GAITS:900:675:450:225:1900:2900]\n"
            "[APPLY_CREATURE_VARIATION:STANDARD_CRAWLING_GAITS:900:675:450:225:1900:2900]\n";
    return text;
}

} // namespace

TEST_F(RawCheck, EveryLayoutAndCoveringBuildsAWholeBody) {
    ASSERT_TRUE(raw_check_folder(raw_check_test_shipped).empty());
    const int32_t first = static_cast<int32_t>(world.raws.creatures.all.size());
    for (size_t layout = 0; layout < raw_check_layouts.size(); ++layout)
        for (size_t covering = 0; covering < raw_check_covering_organs.size(); ++covering)
            creature_parse_object(raw_check_test_lines(raw_check_layout_creature(layout, covering)), true,
                                  world.raws.creatures);
    const int32_t end = static_cast<int32_t>(world.raws.creatures.all.size());
    ASSERT_EQ(static_cast<size_t>(end - first), raw_check_layouts.size() * raw_check_covering_organs.size());
    creature_raws_finalize_range(world.raws.creatures, first, end);
    EXPECT_EQ(raw_test_log_text(dir), "");
    for (int32_t c = first; c < end; ++c) {
        const creature_rawst &creature = *world.raws.creatures.all[static_cast<size_t>(c)];
        for (const auto &part : creature.caste[0]->body_info.body_parts)
            EXPECT_FALSE(part->layers.empty()) << creature.creature_id << " " << part->token;
    }
}

namespace {

// A caste with nothing but a name: no body, and the frequency that would make
// world generation draw forever.
const char *const raw_check_test_bodiless = "creature_test\n[OBJECT:CREATURE]\n\n[CREATURE:TEST_BODILESS]\n"
                                            "\t[NAME:bodiless one:bodiless ones:bodiless]\n\t[FREQUENCY:0]\n";

} // namespace

TEST_F(RawCheck, EachDataRuleFailsNamingFileAndToken) {
    struct rule_caset {
        const char *name;
        // Breaks one rule in the copy of the shipped folder.
        std::function<void()> apply;
        const char *file_end;
        int32_t line; // -1: any
        const char *text;
    };
    const auto write = [this](const char *path, const char *text) {
        return [this, path, text] { dir.write(path, text); };
    };
    const rule_caset cases[] = {
        {"a layer class no stone forms",
         [this] { replace_in("raw/objects/inorganic_stone_layer.txt", "[SEDIMENTARY_OCEAN_DEEP]", ""); },
         "objects/inorganic_*.txt", 0, "no inorganic forms SEDIMENTARY_OCEAN_DEEP layers"},
        {"a plant frequency of 0",
         [this] { replace_in("raw/objects/plant_grass.txt", "[FREQUENCY:50]", "[FREQUENCY:0]"); },
         "raw/objects/plant_grass.txt", 8, "plant MEADOW_FESCUE has frequency 0"},
        {"a creature frequency of 0", write("raw/objects/creature_test.txt", raw_check_test_bodiless),
         "raw/objects/creature_test.txt", 4, "creature TEST_BODILESS has frequency 0"},
        {"a caste with no body", write("raw/objects/creature_test.txt", raw_check_test_bodiless),
         "raw/objects/creature_test.txt", 4, "caste"},
        {"an empty megabeast list",
         [this] {
             for (const auto &entry : fs::directory_iterator(dir.path() / "raw/objects"))
                 if (entry.path().filename().string().starts_with("creature_")) {
                     const std::string relative = "raw/objects/" + entry.path().filename().string();
                     std::string text = dir.read(relative);
                     for (size_t at; (at = text.find("[MEGABEAST]")) != std::string::npos;)
                         text.erase(at, 11);
                     dir.write(relative, text);
                 }
             dir.write("raw/objects/creature_test.txt", raw_check_test_bodiless);
         },
         "objects/creature_*.txt", 0, "no creature is a MEGABEAST: the megabeast list is empty"},
        {"an ammunition class no weapon fires",
         write("raw/objects/item_test.txt", "item_test\n[OBJECT:ITEM]\n\n[ITEM_AMMO:ITEM_AMMO_TEST_PEBBLE]\n"
                                            "\t[NAME:pebble:pebbles]\n\t[CLASS:SLING_STONE]\n\t[SIZE:20]\n"),
         "raw/objects/item_test.txt", 4, "ammunition ITEM_AMMO_TEST_PEBBLE has the class SLING_STONE"},
        {"one item token in two kinds",
         write("raw/objects/item_test.txt", "item_test\n[OBJECT:ITEM]\n\n[ITEM_TOY:ITEM_TEST_TWIN]\n"
                                            "\t[NAME:twin:twins]\n\n[ITEM_TOOL:ITEM_TEST_TWIN]\n"
                                            "\t[NAME:twin:twins]\n"),
         "raw/objects/item_test.txt", 7, "item ITEM_TEST_TWIN of the kind TOOL repeats the token"},
        {"one item token twice in a kind",
         write("raw/objects/item_test.txt", "item_test\n[OBJECT:ITEM]\n\n[ITEM_TOY:ITEM_TEST_TWIN]\n"
                                            "\t[NAME:twin:twins]\n\n[ITEM_TOY:ITEM_TEST_TWIN]\n"
                                            "\t[NAME:twin:twins]\n"),
         "raw/objects/item_test.txt", 7, "item ITEM_TEST_TWIN of the kind TOY repeats the token"},
        {"an inorganic defined twice",
         write("raw/objects/inorganic_test.txt", "inorganic_test\n[OBJECT:INORGANIC]\n\n[INORGANIC:TRAVERTINE]\n"
                                                 "\t[USE_MATERIAL_TEMPLATE:STONE_TEMPLATE]\n"),
         "raw/objects/inorganic_test.txt", 4, "Duplicate Object: inorganic TRAVERTINE"},
        {"a plant product naming no plant",
         write("raw/objects/plant_test.txt",
               "plant_test\n[OBJECT:PLANT]\n\n[PLANT:TEST_HUSK][NAME:husk][FREQUENCY:5]\n"
               "\t[USE_MATERIAL_TEMPLATE:STRUCTURAL:STRUCTURAL_PLANT_TEMPLATE]\n"
               "\t\t[MATERIAL_REACTION_PRODUCT:DRINK_MAT:PLANT_MAT:NO_SUCH_PLANT:DRINK]\n"
               "\t\t[MATERIAL_REACTION_PRODUCT:TAN_MAT:CREATURE_MAT:NO_SUCH_CREATURE:LEATHER]\n"),
         "raw/objects/plant_test.txt", 6, "PLANT_MAT names the plant NO_SUCH_PLANT"},
        {"a creature product naming no creature",
         write("raw/objects/plant_test.txt",
               "plant_test\n[OBJECT:PLANT]\n\n[PLANT:TEST_HUSK][NAME:husk][FREQUENCY:5]\n"
               "\t[USE_MATERIAL_TEMPLATE:STRUCTURAL:STRUCTURAL_PLANT_TEMPLATE]\n"
               "\t\t[MATERIAL_REACTION_PRODUCT:TAN_MAT:CREATURE_MAT:NO_SUCH_CREATURE:LEATHER]\n"),
         "raw/objects/plant_test.txt", 6, "CREATURE_MAT names the creature NO_SUCH_CREATURE"},
        {"a stone without its own edge",
         [this] { replace_in("raw/objects/inorganic_stone_layer.txt", "[MAX_EDGE:1000]", ""); },
         "raw/objects/inorganic_stone_layer.txt", 9, "inorganic GRANODIORITE does not write its own MAX_EDGE"},
        {"a clay that is not fired",
         [this] {
             for (const char *from : {"[MATERIAL_REACTION_PRODUCT:FIRED_MAT:INORGANIC:EARTHENWARE]",
                                      "[MATERIAL_REACTION_PRODUCT:FIRED_MAT:INORGANIC:PORCELAIN]"})
                 replace_in("raw/objects/inorganic_stone_soil.txt", from, "");
         },
         "objects/inorganic_*.txt", 0, "no inorganic is a SOIL clay with FIRED_MAT"},
    };
    for (const rule_caset &c : cases) {
        SCOPED_TRACE(c.name);
        world.clear_world_and_raws();
        fs::remove_all(dir.path() / "raw");
        copy_shipped();
        c.apply();
        const std::vector<raw_check_problemst> problems = raw_check_folder("raw/");
        EXPECT_TRUE(raw_check_test_has(problems, c.file_end, c.line, c.text)) << raw_check_test_list(problems);
    }
}
