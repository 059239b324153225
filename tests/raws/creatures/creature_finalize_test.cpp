#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logs.h"
#include "platform/dinit_options.h"
#include "platform/platform_host.h"
#include "raws/creatures/body_finalize.h"
#include "raws/creatures/creature_finalize.h"
#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/descriptor.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

// Creatures built by hand in the world's store, so material references and
// the lookups finalisation makes find them.
class CreatureFinalize : public ::testing::Test {
protected:
    void SetUp() override {
        world.raws.clear();
        world.raws.creatures.caste_race.clear();
        world.raws.creatures.caste_index.clear();
        errorlog_pending_header.clear();
        saved_graze = dinit_options.graze_coefficient;
    }
    void TearDown() override {
        world.raws.clear();
        world.raws.creatures.caste_race.clear();
        world.raws.creatures.caste_index.clear();
        errorlog_pending_header.clear();
        dinit_options.graze_coefficient = saved_graze;
    }

    creature_raw_listst &list() { return world.raws.creatures; }

    creature_rawst &creature(const std::string &id, const std::string &name = "thing", int castes = 1) {
        auto made = std::make_unique<creature_rawst>();
        made->creature_id = id;
        made->name[0] = name;
        for (int i = 0; i < castes; ++i) {
            made->caste.push_back(std::make_unique<caste_rawst>());
            made->caste.back()->caste_id = "C" + std::to_string(i);
        }
        list().all.push_back(std::move(made));
        return *list().all.back();
    }

    materialst &material(creature_rawst &owner, const std::string &id) {
        owner.materials.push_back(std::make_unique<materialst>());
        owner.materials.back()->id = id;
        return *owner.materials.back();
    }

    // A tissue of the creature's own material `mat` (none when empty).
    tissue_rawst &tissue(creature_rawst &owner, const std::string &id, const std::string &mat, int16_t state = 0) {
        owner.tissues.push_back(std::make_unique<tissue_rawst>());
        tissue_rawst &t = *owner.tissues.back();
        t.id = id;
        if (!mat.empty())
            t.tissue_material_tokens = {"LOCAL_CREATURE_MAT", mat, ""};
        t.tissue_mat_state = state;
        return t;
    }

    body_part_rawst &part(caste_rawst &caste, const std::string &token, int16_t parent = -1) {
        caste.body_info.body_parts.push_back(std::make_unique<body_part_rawst>());
        body_part_rawst &p = *caste.body_info.body_parts.back();
        p.token = token;
        p.con_part_id = parent;
        p.names_singular = {token};
        return p;
    }

    body_part_layer_rawst &layer(body_part_rawst &p, const std::string &tissue_name, int32_t thickness = -1) {
        p.layers.push_back(std::make_unique<body_part_layer_rawst>());
        p.layers.back()->layer_name = tissue_name;
        p.layers.back()->thickness = thickness;
        return *p.layers.back();
    }

    void finalize_all() { creature_raws_finalize_range(list(), 0, static_cast<int32_t>(list().all.size())); }

    int32_t saved_graze = 0;
};

} // namespace

TEST_F(CreatureFinalize, LayerThicknessesScaleToAThousandPerPart) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("NEWT");
    material(c, "SKIN");
    tissue(c, "SKIN", "SKIN");
    caste_rawst &caste = *c.caste[0];
    body_part_rawst &body = part(caste, "body");
    layer(body, "SKIN", 3);
    layer(body, "SKIN", 1);
    body_part_rawst &tail = part(caste, "tail", 0);
    layer(tail, "SKIN", 0);
    finalize_all();

    EXPECT_EQ(body.layers[0]->thickness, 750);
    EXPECT_EQ(body.layers[1]->thickness, 250);
    EXPECT_EQ(body.total_thickness, 1000);
    EXPECT_EQ(tail.total_thickness, 1000);
    EXPECT_EQ(tail.thickness_plain, 1000);
    EXPECT_EQ(caste.body_info.body_thickness_total, 2000);
    EXPECT_EQ(raw_test_log_text(dir), "*** Error(s) finalizing the creature NEWT\nNEWT:C0:tail: No tissue thickness\n");
    EXPECT_TRUE(errorlog_pending_header.empty());
    // Global layer numbering runs over every part.
    EXPECT_EQ(caste.body_info.layer_parts, (std::vector<int16_t>{0, 0, 1}));
    EXPECT_EQ(caste.body_info.layer_indices, (std::vector<int16_t>{0, 1, 0}));
    EXPECT_EQ(tail.layers[0]->global_index, 2);
}

TEST_F(CreatureFinalize, MissingTissueFallsBackToTheFirstAndNamesTheLayerFromOne) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("NEWT");
    material(c, "SKIN");
    tissue(c, "SKIN", "SKIN").relative_thickness = 7;
    tissue(c, "FAT", "SKIN");
    body_part_rawst &hand = part(*c.caste[0], "hand");
    layer(hand, "FAT");
    layer(hand, "SCALE");
    finalize_all();

    EXPECT_EQ(hand.layers[0]->tissue_id, 1);
    EXPECT_EQ(hand.layers[1]->tissue_id, 0);
    EXPECT_EQ(raw_test_log_text(dir),
              "*** Error(s) finalizing the creature NEWT\n"
              "NEWT:C0:hand, layer 2: Tissue SCALE was not found, using first tissue instead\n");
}

TEST_F(CreatureFinalize, TissueWithoutMaterialIsReported) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("NEWT");
    tissue(c, "HAIR", "");
    finalize_all();
    EXPECT_EQ(c.tissues[0]->mat_type, -1);
    EXPECT_NE(
        raw_test_log_text(dir).find("NEWT:Creature Tissue Material Failure: HAIR:(no mat1):(no mat2):(no mat3)\n"),
        std::string::npos);
}

TEST_F(CreatureFinalize, PartOfLiquidOnlyHasNoSolidLayer) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("JELLY");
    material(c, "GOO");
    tissue(c, "GOO", "GOO", 1);
    tissue(c, "RIND", "GOO", 0);
    caste_rawst &caste = *c.caste[0];
    body_part_rawst &blob = part(caste, "blob");
    layer(blob, "GOO");
    body_part_rawst &shell = part(caste, "shell");
    layer(shell, "GOO");
    layer(shell, "RIND");
    finalize_all();

    EXPECT_TRUE(flagarray_is_set(blob.flags, 31));
    EXPECT_FALSE(flagarray_is_set(shell.flags, 31));
    EXPECT_EQ(caste.body_info.nonsolid_layers, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(caste.body_info.layer_nonsolid_index, (std::vector<int32_t>{0, 1, -1}));
    // One material used three times is the body's only and main material.
    EXPECT_EQ(caste.body_info.material_types, (std::vector<int16_t>{19}));
    EXPECT_EQ(caste.int_values[14], 19);
    EXPECT_EQ(caste.int_values[15], 0);
}

TEST_F(CreatureFinalize, TemperatureRanges) {
    struct Case {
        const char *what;
        uint16_t homeotherm;
        uint16_t fixed_temp;
        uint16_t min, max;
    } cases[] = {
        {"material limits only", temperature_none, temperature_none, 9901, 10099},
        {"warm-blooded widens them", 10067, temperature_none, 9734, 10115},
        {"fixed temperature ignores the materials", temperature_none, 10000, 0, 60000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        world.raws.clear();
        ScopedWorkDir dir;
        creature_rawst &c = creature("NEWT");
        materialst &flesh = material(c, "FLESH");
        flesh.heatdam_point = 10100;
        flesh.colddam_point = 9900;
        tissue(c, "FLESH", "FLESH");
        caste_rawst &caste = *c.caste[0];
        caste.homeotherm = k.homeotherm;
        caste.fixed_temp = k.fixed_temp;
        layer(part(caste, "body"), "FLESH", 1);
        finalize_all();
        EXPECT_EQ(caste.min_temperature, k.min);
        EXPECT_EQ(caste.max_temperature, k.max);
        EXPECT_EQ(c.min_temperature, k.min);
        EXPECT_EQ(c.max_temperature, k.max);
        EXPECT_EQ(c.tissues[0]->heatdam_point, 10100);
    }
}

TEST_F(CreatureFinalize, FlierGetsDefaultGaits) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("BAT");
    caste_rawst &caste = *c.caste[0];
    flagarray_set(caste.flags, caste_flag_flier);
    finalize_all();

    const auto &gaits = caste.body_info.gaits;
    ASSERT_EQ(gaits[1].size(), 1u);
    ASSERT_EQ(gaits[0].size(), 1u);
    ASSERT_EQ(gaits[3].size(), 1u);
    EXPECT_EQ(gaits[1][0]->full_speed, 900);
    EXPECT_EQ(gaits[0][0]->full_speed, 900);
    EXPECT_EQ(gaits[3][0]->full_speed, 2900);
    EXPECT_EQ(gait_name_list[static_cast<size_t>(gaits[1][0]->name_index)], "Fly");
    EXPECT_EQ(gait_name_list[static_cast<size_t>(gaits[0][0]->name_index)], "Walk");
    EXPECT_EQ(gait_name_list[static_cast<size_t>(gaits[3][0]->name_index)], "Crawl");
    EXPECT_TRUE(gaits[2].empty());
    EXPECT_TRUE(gaits[4].empty());
    EXPECT_EQ(caste.body_info.fastest_gaits, (std::array<int32_t, 5>{0, 0, -1, 0, -1}));
    EXPECT_EQ(caste.body_info.default_gaits, (std::array<int32_t, 5>{0, 0, -1, 0, -1}));
}

TEST_F(CreatureFinalize, GrazerValue) {
    ScopedWorkDir dir;
    dinit_options.graze_coefficient = 100;
    creature_rawst &c = creature("COW");
    caste_rawst &caste = *c.caste[0];
    flagarray_set(caste.flags, caste_flag_grazer);
    caste.int_values[22] = -1;
    finalize_all();
    EXPECT_EQ(caste.int_values[22], 2000);

    EXPECT_EQ(caste_grazer_value(0, 100), 1000000);
    EXPECT_EQ(caste_grazer_value(1, 100), 2000000);
    EXPECT_EQ(caste_grazer_value(1, 1000000), 3000000);
    EXPECT_EQ(caste_grazer_value(100000000, 1), 150);
}

TEST_F(CreatureFinalize, SexFlags) {
    ScopedWorkDir dir;
    creature_rawst &pair = creature("PAIR", "pair", 2);
    pair.caste[0]->sex = 1;
    pair.caste[1]->sex = 0;
    creature_rawst &lone = creature("LONE", "lone", 1);
    finalize_all();
    for (int32_t f : {66, 67, 68, 69}) {
        EXPECT_TRUE(flagarray_is_set(pair.flags, f)) << f;
        EXPECT_FALSE(flagarray_is_set(lone.flags, f)) << f;
    }
    // A two-sex creature without orientations leans towards the other sex.
    EXPECT_EQ(pair.caste[0]->orientation_male, (std::array<int32_t, 3>{75, 20, 5}));
    EXPECT_EQ(pair.caste[0]->orientation_female, (std::array<int32_t, 3>{5, 20, 75}));
    EXPECT_EQ(lone.caste[0]->orientation_male, (std::array<int32_t, 3>{100, 0, 0}));
}

TEST_F(CreatureFinalize, GlobalCasteNumbersRunOnAcrossCreaturesAndRanges) {
    ScopedWorkDir dir;
    creature("A", "a", 2);
    creature("B", "b", 1);
    finalize_all();
    creature_rawst &late = creature("C", "c", 2);
    creature_raws_finalize_range(list(), 2, 3);

    EXPECT_EQ(list().caste_count, 5);
    EXPECT_EQ(list().caste_race, (std::vector<int32_t>{0, 0, 1, 2, 2}));
    EXPECT_EQ(list().caste_index, (std::vector<int32_t>{0, 1, 0, 0, 1}));
    EXPECT_EQ(list().all[0]->caste[1]->global_caste_number, 1);
    EXPECT_EQ(late.caste[0]->global_caste_number, 3);
    EXPECT_EQ(late.caste[1]->global_caste_number, 4);
}

TEST_F(CreatureFinalize, CasteWithoutBodySizeIsTenThousand) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("A", "a", 2);
    c.caste[1]->body_size_sizes = {100, 30000};
    c.caste[1]->body_size_ages = {0, 336};
    finalize_all();
    EXPECT_EQ(c.caste[0]->body_size_sizes, (std::vector<int32_t>{10000}));
    EXPECT_EQ(c.caste[0]->int_values[13], 10000);
    EXPECT_EQ(c.caste[1]->int_values[13], 30000);
    EXPECT_EQ(c.average_adult_size, 20000);
}

TEST_F(CreatureFinalize, AlphabeticalOrderFoldsCaseAndAccents) {
    ScopedWorkDir dir;
    creature("Z", "Zebu");
    creature("A1", "apple");
    creature("E", "\x82lk"); // an accented e in the game's code page
    creature("A2", "Apple");
    finalize_all();

    std::vector<std::string> order;
    for (const creature_rawst *c : list().alphabetical)
        order.push_back(c->creature_id);
    EXPECT_EQ(order, (std::vector<std::string>{"A1", "A2", "E", "Z"}));
    EXPECT_EQ(list().all[0]->creature_id, "Z");
    for (const auto &c : list().all)
        EXPECT_TRUE(c->name_sort_key.empty());
    EXPECT_EQ(creature_alphabetical_compare(nullptr, list().all[0].get()), -1);
    EXPECT_EQ(creature_alphabetical_compare(list().all[0].get(), nullptr), 1);
}

TEST_F(CreatureFinalize, NumberedPartMasks) {
    EXPECT_EQ(body_part_numbered_mask(1), 1);
    EXPECT_EQ(body_part_numbered_mask(3), 7);
    EXPECT_EQ(static_cast<uint32_t>(body_part_numbered_mask(31)), 0x7fffffffu);
    EXPECT_EQ(static_cast<uint32_t>(body_part_numbered_mask(32)), 0xffffffffu);

    ScopedWorkDir dir;
    creature_rawst &c = creature("CENTIPEDE");
    caste_rawst &caste = *c.caste[0];
    part(caste, "body");
    part(caste, "legs", 0).number = 32;
    part(caste, "eyes", 0).number = 3;
    part(caste, "arms", 0).number = 2;
    part(caste, "claw", 3);
    finalize_all();

    EXPECT_EQ(caste.body_info.numbered_masks, (std::vector<int32_t>{-1, 7}));
    EXPECT_EQ(caste.body_info.body_parts[2]->numbered_index, 1);
    EXPECT_EQ(caste.body_info.body_parts[3]->number, 1);
    EXPECT_NE(raw_test_log_text(dir).find("C0 : arms : Numbered body parts cannot have children -- number set to 1 "
                                          "(make individual parts if possible)\n"),
              std::string::npos);
}

TEST_F(CreatureFinalize, UnresolvedHiveProductIsDroppedFromEveryList) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("BEE");
    material(c, "HONEY");
    c.hive_product_number = {5, 3};
    c.hive_product_time = {100, 200};
    c.hive_product_item_str = {{{"NO_SUCH_ITEM", "LIQUID_MISC"},
                                {"NONE", "NONE"},
                                {"LOCAL_CREATURE_MAT", "LOCAL_CREATURE_MAT"},
                                {"HONEY", "HONEY"},
                                {"", ""}}};
    finalize_all();
    EXPECT_EQ(c.hive_product_number, (std::vector<int32_t>{3}));
    EXPECT_EQ(c.hive_product_time, (std::vector<int32_t>{200}));
    EXPECT_EQ(c.hive_product_item_type, (std::vector<int16_t>{72}));
    EXPECT_EQ(c.hive_product_material_type, (std::vector<int16_t>{19}));
    EXPECT_EQ(c.hive_product_material_index, (std::vector<int32_t>{0}));
    for (const auto &texts : c.hive_product_item_str)
        EXPECT_TRUE(texts.empty());
}

TEST_F(CreatureFinalize, SpecialAttackWithoutStateBecomesLiquid) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("SNAKE");
    material(c, "VENOM");
    caste_rawst &caste = *c.caste[0];
    caste.body_info.attacks.push_back(std::make_unique<caste_attackst>());
    caste_attackst &bite = *caste.body_info.attacks.back();
    bite.name = "BITE";
    bite.special_kinds = {0, 2};
    bite.special_mat_types = {-1, -1};
    bite.special_mat_indices = {-1, -1};
    bite.special_mat_states = {-1, -1};
    bite.special_mat_tokens = {"LOCAL_CREATURE_MAT", ""};
    bite.special_mat_args1 = {"VENOM", ""};
    bite.special_mat_args2 = {"", ""};
    bite.special_interactions = {"", "NO_SUCH_POWER"};
    finalize_all();

    EXPECT_EQ(bite.special_mat_types, (std::vector<int16_t>{19, -1}));
    EXPECT_EQ(bite.special_mat_indices, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(bite.special_mat_states, (std::vector<int16_t>{1, -1}));
    EXPECT_EQ(bite.special_interaction_ids, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(raw_test_log_text(dir), "*** Error(s) finalizing the creature SNAKE\n"
                                      "C0 : BITE : Special attack material missing state -- set to liquid\n"
                                      "C0 : BITE : Special attack interaction token not recognized : NO_SUCH_POWER\n");
}

TEST_F(CreatureFinalize, ColourModifierWithoutKnownColoursGetsColourZero) {
    ScopedWorkDir dir;
    world.raws.descriptors.patterns.push_back(std::make_unique<descriptor_patternst>());
    world.raws.descriptors.patterns.back()->id = "SPOTS";
    creature_rawst &c = creature("TOAD");
    c.appearance_gene_weight_totals = {0, 0};
    caste_rawst &caste = *c.caste[0];
    auto add_modifier = [&](int32_t gene, std::vector<std::string> colours, std::vector<std::string> weights) {
        caste.color_modifiers.push_back(std::make_unique<color_modifierst>());
        color_modifierst &m = *caste.color_modifiers.back();
        m.modifier_id = gene;
        m.color_tokens = std::move(colours);
        m.frequency_texts = std::move(weights);
        return &m;
    };
    color_modifierst *lost = add_modifier(0, {"MAUVE", "TEAL"}, {"5", "5"});
    color_modifierst *kept = add_modifier(1, {"SPOTS"}, {"0"});
    finalize_all();

    EXPECT_EQ(lost->color_ids, (std::vector<int32_t>{0}));
    EXPECT_EQ(lost->color_weights, (std::vector<int32_t>{10000}));
    EXPECT_EQ(kept->color_ids, (std::vector<int32_t>{0}));
    EXPECT_EQ(kept->color_weights, (std::vector<int32_t>{1}));
    EXPECT_EQ(c.appearance_gene_weight_totals, (std::vector<int32_t>{10000, 1}));
    EXPECT_EQ(lost->gene_position, 0);
    EXPECT_EQ(kept->gene_position, 2);
    EXPECT_EQ(caste.gene_short_count, 4);
    EXPECT_EQ(raw_test_log_text(dir), "*** Error(s) finalizing the creature TOAD\n"
                                      "Unrecognized Color Token: MAUVE\nUnrecognized Color Token: TEAL\n");
}

TEST_F(CreatureFinalize, WearSizesAndInsulationSplit) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("APE");
    material(c, "FLESH");
    tissue_rawst &fat = tissue(c, "FAT", "FLESH");
    fat.insulation = 100;
    flagarray_set(fat.flags, tissue_flag_thickens_on_strength);
    flagarray_set(fat.flags, tissue_flag_thickens_on_energy_storage);
    caste_rawst &caste = *c.caste[0];
    body_part_rawst &torso = part(caste, "torso");
    flagarray_set(torso.flags, 1);
    layer(torso, "FAT", 1);
    body_part_rawst &head = part(caste, "head", 0);
    flagarray_set(head.flags, 0);
    layer(head, "FAT", 1);
    finalize_all();

    EXPECT_EQ(caste.body_info.total_relsize, 2000);
    EXPECT_EQ(caste.wear_sizes[0], 5000);
    EXPECT_EQ(caste.wear_sizes[5], 7500);
    EXPECT_EQ(caste.wear_sizes[15], 12500);
    EXPECT_EQ(caste.wear_sizes[20], 5000);
    EXPECT_EQ(caste.wear_sizes[16], 0);
    EXPECT_EQ(torso.thickness_strength, 500);
    EXPECT_EQ(torso.thickness_energy, 500);
    EXPECT_EQ(torso.insulation_strength, 50);
    EXPECT_EQ(torso.insulation_energy, 50);
    EXPECT_TRUE(flagarray_is_set(torso.flags, 39)); // a head hangs from it
}

TEST_F(CreatureFinalize, ButcherProductsMergeByMaterial) {
    ScopedWorkDir dir;
    creature_rawst &c = creature("PIG");
    flagarray_set(material(c, "MEAT").flags, 1);
    material(c, "BONE");
    tissue(c, "MEAT", "MEAT");
    tissue(c, "BONE", "BONE");
    tissue(c, "MEAT2", "MEAT");
    caste_rawst &caste = *c.caste[0];
    caste.body_size_sizes = {100000};
    caste.body_size_ages = {0};
    body_part_rawst &body = part(caste, "body");
    layer(body, "MEAT", 1);
    layer(body, "BONE", 2);
    layer(body, "MEAT2", 1);
    finalize_all();

    // Layers are visited from the last: MEAT2 (250), BONE (500), MEAT (250).
    EXPECT_EQ(caste.butcher_mat_types, (std::vector<int16_t>{19, 20}));
    EXPECT_EQ(caste.butcher_amounts, (std::vector<int32_t>{20, 20}));
    EXPECT_EQ(caste.butcher_product_kinds, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(caste.butcher_small, (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(caste.largest_product_mat.type, 19);
    EXPECT_EQ(caste.int_values[14], 19); // two meat layers outnumber the bone
}

TEST_F(CreatureFinalize, SummaryFlagsWagonsAndLairs) {
    ScopedWorkDir dir;
    creature_rawst &talker = creature("TALKER", "talker", 2);
    flagarray_set(talker.caste[0]->flags, caste_flag_can_speak);
    flagarray_set(talker.caste[1]->flags, caste_flag_megabeast);
    flagarray_set(talker.caste[1]->flags, caste_flag_fireimmune);
    flagarray_set(talker.caste[0]->flags, caste_flag_fireimmune);
    creature_rawst &cart = creature("CART");
    flagarray_set(cart.flags, creature_flag_equipment_wagon);
    finalize_all();

    EXPECT_TRUE(flagarray_is_set(talker.flags, 89));
    EXPECT_TRUE(flagarray_is_set(talker.flags, 78));
    EXPECT_FALSE(flagarray_is_set(talker.flags, 82)); // every caste is fire immune
    EXPECT_TRUE(flagarray_is_set(talker.flags, 83));
    EXPECT_TRUE(flagarray_is_set(talker.flags, 105));
    EXPECT_TRUE(flagarray_is_set(talker.caste[0]->flags2, 26));
    EXPECT_EQ(talker.caste[0]->lair_types, (std::vector<int16_t>{1}));
    EXPECT_EQ(talker.caste[0]->lair_chances, (std::vector<int32_t>{100}));
    EXPECT_TRUE(talker.caste[1]->lair_types.empty());

    for (int32_t f : {13, 46, 66, 107})
        EXPECT_TRUE(flagarray_is_set(cart.caste[0]->flags, f)) << f;
    for (const auto &gaits : cart.caste[0]->body_info.gaits)
        EXPECT_TRUE(gaits.empty());
}

TEST_F(CreatureFinalize, SpeechFilesRegisterOncePerPath) {
    ScopedWorkDir dir;
    dir.write("data/speech/grumble.txt", "one\ntwo\n");
    const size_t registered = platform_host.text_files.size();
    creature_rawst &a = creature("A");
    a.speech_files = {"grumble.txt"};
    a.speech_file_ids = {900};
    creature_rawst &b = creature("B");
    b.speech_files = {"grumble.txt"};
    b.speech_file_ids = {901};
    finalize_all();

    EXPECT_EQ(a.speech_file_ids, (std::vector<int32_t>{900}));
    EXPECT_EQ(b.speech_file_ids, (std::vector<int32_t>{900}));
    EXPECT_TRUE(a.speech_files.empty());
    ASSERT_EQ(platform_host.text_files.size(), registered + 1);
    EXPECT_EQ(platform_host.text_files.back()->line_count, 2);
    platform_host.text_files.resize(registered);
}
