#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "core/save_helpers.h"
#include "raws/creatures/creature_raw.h"
#include "support/save_bytes.h"

namespace {

// A caste with something in every kind of owned record, as tokens before the
// first CASTE would leave the template caste.
class CasteCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.caste_id = "FEMALE";
        source.description = "A test beast.";
        source.misc[0] = 6; // a colour: no default of its own
        source.int_values[5] = 10;
        source.int_values[6] = 20;
        source.habit_num_min = 3;
        source.habit_num_max = 7;
        source.global_caste_number = 44;
        flagarray_set(source.flags, 5);
        flagarray_set(source.flags, 182);
        flagarray_set(source.flags2, 70);
        source.creature_classes = {"TEST_CLASS"};
        source.profession_name[3] = "tester";

        caste_bodyst &body = source.body_info;
        for (int i = 0; i < 2; ++i) {
            auto part = std::make_unique<body_part_rawst>();
            part->token = i == 0 ? "UB" : "HD";
            part->con_part_id = static_cast<int16_t>(i - 1);
            part->position = static_cast<int16_t>(i == 0 ? -1 : 2);
            part->names_singular = {i == 0 ? "body" : "head"};
            flagarray_set(part->flags, i == 0 ? 1 : 0);
            body.body_parts.push_back(std::move(part));
        }
        body_part_rawst &head = *body.body_parts[1];
        for (int l = 0; l < 2; ++l) {
            auto layer = std::make_unique<body_part_layer_rawst>();
            layer->layer_name = l == 0 ? "SKIN" : "BONE";
            layer->thickness = 10 + l;
            layer->position = static_cast<int16_t>(l == 0 ? 0 : 1); // FRONT, BACK
            layer->modifier_slots = {l};
            flagarray_set(layer->layer_flags, 1);
            head.layers.push_back(std::move(layer));
        }
        head.bp_relation_part_ids = std::make_unique<std::vector<int16_t>>(std::vector<int16_t>{0});
        head.bp_relation_types = std::make_unique<std::vector<int16_t>>(std::vector<int16_t>{1});
        head.bp_relation_extents = std::make_unique<std::vector<int16_t>>(std::vector<int16_t>{50});

        auto attack = std::make_unique<caste_attackst>();
        attack->name = "BITE";
        attack->part_ids = {1};
        attack->special_mat_tokens = {"LOCAL_CREATURE_MAT"};
        body.attacks.push_back(std::move(attack));
        auto block = std::make_unique<interaction_blockst>();
        block->kind = 1;
        block->usage.interaction_token = "SPIT";
        block->usage.bp_required_kinds = {"BY_CATEGORY"};
        body.interaction_blocks.push_back(std::move(block));
        auto object = std::make_unique<caste_butcher_objectst>();
        object->shape_text = "RING";
        body.extra_butcher_objects.push_back(std::move(object));
        for (auto &list : body.gaits) {
            auto gait = std::make_unique<caste_gaitst>();
            gait->full_speed = 700;
            list.push_back(std::move(gait));
        }

        source.body_appearance_modifiers.push_back(std::make_unique<body_appearance_modifierst>());
        source.bp_appearance_modifiers.push_back(std::make_unique<bp_appearance_modifierst>());
        source.color_modifiers.push_back(std::make_unique<color_modifierst>());
        source.tissue_style_units.push_back(std::make_unique<tissue_style_unitst>());
        source.shearable_tissue_layers.push_back(std::make_unique<shearable_tissue_layerst>());
        auto secretion = std::make_unique<caste_secretionst>();
        secretion->mat_token = "SWEAT";
        secretion->part_ids = {0};
        source.secretions.push_back(std::move(secretion));
        auto sound = std::make_unique<caste_soundst>();
        sound->text_1 = "growls";
        source.sounds.push_back(std::move(sound));
        auto multiplier = std::make_unique<material_force_multiplierst>();
        multiplier->numerator = 3;
        source.material_force_multipliers.push_back(std::move(multiplier));
    }

    caste_rawst source;
};

} // namespace

TEST_F(CasteCopyTest, CopyTakesTheSourceButNotItsPlaceInTheWorld) {
    caste_rawst copy;
    copy.global_caste_number = 9;
    copy.copy_from(source);
    for (int32_t n = 0; n < caste_name_string_count; ++n)
        EXPECT_EQ(*copy.name_string(n), *source.name_string(n)) << "name string " << n;
    EXPECT_EQ(copy.misc, source.misc);
    EXPECT_EQ(copy.int_values, source.int_values);
    EXPECT_EQ(copy.habit_num_min, 3);
    EXPECT_EQ(copy.habit_num_max, 7);
    EXPECT_EQ(copy.flags.bits, source.flags.bits);
    EXPECT_EQ(copy.flags2.bits, source.flags2.bits);
    EXPECT_EQ(copy.creature_classes, source.creature_classes);
    EXPECT_EQ(copy.profession_name[3], "tester");
    EXPECT_EQ(copy.global_caste_number, 9);

    const caste_bodyst &body = copy.body_info;
    ASSERT_EQ(body.body_parts.size(), 2u);
    EXPECT_EQ(body.body_parts[1]->token, "HD");
    EXPECT_EQ(body.body_parts[1]->con_part_id, 0);
    EXPECT_EQ(body.body_parts[1]->names_singular, std::vector<std::string>{"head"});
    EXPECT_TRUE(flagarray_is_set(body.body_parts[0]->flags, 1));
    ASSERT_EQ(body.attacks.size(), 1u);
    EXPECT_EQ(body.attacks[0]->special_mat_tokens, std::vector<std::string>{"LOCAL_CREATURE_MAT"});
    ASSERT_EQ(body.interaction_blocks.size(), 1u);
    EXPECT_EQ(body.interaction_blocks[0]->kind, 1);
    EXPECT_EQ(body.interaction_blocks[0]->usage.interaction_token, "SPIT");
    ASSERT_EQ(body.extra_butcher_objects.size(), 1u);
    EXPECT_EQ(body.extra_butcher_objects[0]->shape_text, "RING");
    for (const auto &list : body.gaits) {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->full_speed, 700);
    }
    ASSERT_EQ(copy.sounds.size(), 1u);
    EXPECT_EQ(copy.sounds[0]->text_1, "growls");
}

TEST_F(CasteCopyTest, CopySharesNoRecordWithItsSource) {
    caste_rawst copy;
    copy.copy_from(source);

    // Every owned record is a new one.
    EXPECT_NE(copy.body_appearance_modifiers[0].get(), source.body_appearance_modifiers[0].get());
    EXPECT_NE(copy.bp_appearance_modifiers[0].get(), source.bp_appearance_modifiers[0].get());
    EXPECT_NE(copy.color_modifiers[0].get(), source.color_modifiers[0].get());
    EXPECT_NE(copy.tissue_style_units[0].get(), source.tissue_style_units[0].get());
    EXPECT_NE(copy.shearable_tissue_layers[0].get(), source.shearable_tissue_layers[0].get());
    EXPECT_NE(copy.body_info.body_parts[1]->bp_relation_types.get(),
              source.body_info.body_parts[1]->bp_relation_types.get());

    // Changing the copy leaves the source alone.
    caste_bodyst &body = copy.body_info;
    body.attacks[0]->name = "KICK";
    body.attacks[0]->part_ids[0] = 0;
    body.interaction_blocks[0]->usage.bp_required_kinds[0] = "BY_TYPE";
    body.extra_butcher_objects[0]->shape_text = "CUBE";
    body.gaits[2][0]->full_speed = 1;
    body.body_parts[1]->layers[0]->thickness = 99;
    body.body_parts[1]->layers[0]->modifier_slots[0] = 5;
    flagarray_clear(body.body_parts[1]->layers[1]->layer_flags, 1);
    (*body.body_parts[1]->bp_relation_extents)[0] = 1;
    body.body_parts[0]->names_singular[0] = "torso";
    copy.secretions[0]->part_ids[0] = 1;
    copy.sounds[0]->text_1 = "purrs";
    copy.material_force_multipliers[0]->numerator = 1;
    flagarray_clear(copy.flags, 5);

    const caste_bodyst &kept = source.body_info;
    EXPECT_EQ(kept.attacks[0]->name, "BITE");
    EXPECT_EQ(kept.attacks[0]->part_ids[0], 1);
    EXPECT_EQ(kept.interaction_blocks[0]->usage.bp_required_kinds[0], "BY_CATEGORY");
    EXPECT_EQ(kept.extra_butcher_objects[0]->shape_text, "RING");
    EXPECT_EQ(kept.gaits[2][0]->full_speed, 700);
    EXPECT_EQ(kept.body_parts[1]->layers[0]->thickness, 10);
    EXPECT_EQ(kept.body_parts[1]->layers[0]->modifier_slots[0], 0);
    EXPECT_TRUE(flagarray_is_set(kept.body_parts[1]->layers[1]->layer_flags, 1));
    EXPECT_EQ((*kept.body_parts[1]->bp_relation_extents)[0], 50);
    EXPECT_EQ(kept.body_parts[0]->names_singular[0], "body");
    EXPECT_EQ(source.secretions[0]->part_ids[0], 0);
    EXPECT_EQ(source.sounds[0]->text_1, "growls");
    EXPECT_EQ(source.material_force_multipliers[0]->numerator, 3);
    EXPECT_TRUE(flagarray_is_set(source.flags, 5));
}

TEST_F(CasteCopyTest, LayersAndPartsKeepTheirPositions) {
    caste_rawst copy;
    copy.copy_from(source);
    const body_part_rawst &head = *copy.body_info.body_parts[1];
    EXPECT_EQ(head.position, 2);
    ASSERT_EQ(head.layers.size(), 2u);
    EXPECT_EQ(head.layers[0]->layer_name, "SKIN");
    EXPECT_EQ(head.layers[0]->position, 0);
    EXPECT_EQ(head.layers[1]->layer_name, "BONE");
    EXPECT_EQ(head.layers[1]->position, 1);
    EXPECT_EQ(head.layers[1]->thickness, 11);
}

TEST_F(CasteCopyTest, RelationListsAreCopiedOnlyWhereTheSourceHasThem) {
    caste_rawst copy;
    copy.copy_from(source);
    const body_part_rawst &plain = *copy.body_info.body_parts[0];
    EXPECT_FALSE(plain.bp_relation_part_ids);
    EXPECT_FALSE(plain.bp_relation_types);
    EXPECT_FALSE(plain.bp_relation_extents);
    const body_part_rawst &related = *copy.body_info.body_parts[1];
    ASSERT_TRUE(related.bp_relation_part_ids && related.bp_relation_types && related.bp_relation_extents);
    EXPECT_EQ(*related.bp_relation_part_ids, std::vector<int16_t>{0});
    EXPECT_EQ(*related.bp_relation_types, std::vector<int16_t>{1});
    EXPECT_EQ(*related.bp_relation_extents, std::vector<int16_t>{50});
}

TEST_F(CasteCopyTest, CopyReplacesWhatTheTargetHad) {
    caste_rawst copy;
    copy.body_info.body_parts.push_back(std::make_unique<body_part_rawst>());
    copy.body_info.body_parts.push_back(std::make_unique<body_part_rawst>());
    copy.body_info.body_parts.push_back(std::make_unique<body_part_rawst>());
    copy.sounds.push_back(std::make_unique<caste_soundst>());
    copy.sounds.push_back(std::make_unique<caste_soundst>());
    copy.gobble_vermin_classes = {"OLD"};
    copy.copy_from(source);
    EXPECT_EQ(copy.body_info.body_parts.size(), 2u);
    EXPECT_EQ(copy.sounds.size(), 1u);
    EXPECT_TRUE(copy.gobble_vermin_classes.empty());

    // Copying a caste onto itself changes nothing.
    copy.copy_from(copy);
    EXPECT_EQ(copy.body_info.body_parts.size(), 2u);
    EXPECT_EQ(copy.sounds[0]->text_1, "growls");
}

TEST(CasteCopy, EmptySourceFlagsLeaveTheTargetClearAtItsOwnSize) {
    caste_rawst source;
    flagarray_free(source.flags);
    caste_rawst copy;
    flagarray_set(copy.flags, 100);
    copy.copy_from(source);
    EXPECT_EQ(copy.flags.byte_count(), caste_flag_byte_count);
    EXPECT_EQ(copy.flags.bits, std::vector<uint8_t>(caste_flag_byte_count, 0));
}

TEST(CasteCopy, ResetKeepsAllFlagBytesClear) {
    caste_rawst caste;
    std::fill(caste.flags.bits.begin(), caste.flags.bits.end(), 0xff);
    caste.reset();
    EXPECT_EQ(caste.flags.bits, std::vector<uint8_t>(caste_flag_byte_count, 0));
}

TEST_F(CasteCopyTest, ClearEmptiesTheOwnedRecordsAndLists) {
    source.gobble_vermin_creatures = {"RAT"};
    source.specific_food_plants = {"GRASS"};
    source.sound_index_by_type[0] = {0};
    source.body_info.layer_parts = {1};
    source.clear();
    EXPECT_TRUE(source.body_info.body_parts.empty());
    EXPECT_TRUE(source.body_info.attacks.empty());
    EXPECT_TRUE(source.body_info.interaction_blocks.empty());
    EXPECT_TRUE(source.body_info.extra_butcher_objects.empty());
    EXPECT_TRUE(source.body_info.layer_parts.empty());
    for (const auto &list : source.body_info.gaits)
        EXPECT_TRUE(list.empty());
    EXPECT_TRUE(source.body_appearance_modifiers.empty());
    EXPECT_TRUE(source.bp_appearance_modifiers.empty());
    EXPECT_TRUE(source.color_modifiers.empty());
    EXPECT_TRUE(source.tissue_style_units.empty());
    EXPECT_TRUE(source.shearable_tissue_layers.empty());
    EXPECT_TRUE(source.secretions.empty());
    EXPECT_TRUE(source.sounds.empty());
    EXPECT_TRUE(source.material_force_multipliers.empty());
    EXPECT_TRUE(source.creature_classes.empty());
    EXPECT_TRUE(source.gobble_vermin_creatures.empty());
    EXPECT_TRUE(source.specific_food_plants.empty());
    EXPECT_TRUE(source.sound_index_by_type[0].empty());
    // Clearing is not a reset: the names and values stay.
    EXPECT_EQ(source.caste_id, "FEMALE");
    EXPECT_EQ(source.habit_num_min, 3);
}

namespace {

caste_butcher_objectst caste_copy_sample_butcher_object() {
    caste_butcher_objectst object;
    object.part_index = 4;
    object.shape_text = "RING";
    object.shape_index = 7;
    object.item_type_text = "SMALLGEM";
    object.item_subtype_text = "";
    object.mat_token = "CREATURE_MAT";
    object.mat_arg1 = "DOG";
    object.mat_arg2 = "BONE";
    object.item_type = 12;
    object.item_subtype = -1;
    object.mat_type = 19;
    object.mat_index = 300;
    object.flags = 1;
    return object;
}

std::string caste_copy_text(const std::string &text) {
    return save_bytes::le16(static_cast<int16_t>(text.size())) + text;
}

// The record as it must stand in a save; the second material argument is absent.
std::string caste_copy_sample_butcher_bytes() {
    using save_bytes::le16;
    using save_bytes::le32;
    return le16(4) + caste_copy_text("RING") + le32(7) + caste_copy_text("SMALLGEM") + caste_copy_text("") +
           caste_copy_text("CREATURE_MAT") + caste_copy_text("DOG") + le16(12) + le16(-1) + le16(19) + le32(300) +
           le32(1);
}

} // namespace

TEST(CasteButcherObjectSave, WritesTheFieldsInOrder) {
    const caste_butcher_objectst object = caste_copy_sample_butcher_object();
    EXPECT_EQ(save_bytes::content_of([&](compressed_filest &f) { object.write_save(f); }),
              caste_copy_sample_butcher_bytes());
}

TEST(CasteButcherObjectSave, ReadsBackAllButTheSecondMaterialArgument) {
    const caste_butcher_objectst object = caste_copy_sample_butcher_object();
    for (bool compressed : {true, false}) {
        caste_butcher_objectst loaded;
        save_bytes::read_content(
            caste_copy_sample_butcher_bytes(), [&](compressed_filest &f) { EXPECT_TRUE(loaded.read_save(f)); },
            compressed);
        EXPECT_EQ(loaded.part_index, object.part_index);
        EXPECT_EQ(loaded.shape_text, object.shape_text);
        EXPECT_EQ(loaded.shape_index, object.shape_index);
        EXPECT_EQ(loaded.item_type_text, object.item_type_text);
        EXPECT_EQ(loaded.item_subtype_text, object.item_subtype_text);
        EXPECT_EQ(loaded.mat_token, object.mat_token);
        EXPECT_EQ(loaded.mat_arg1, object.mat_arg1);
        EXPECT_EQ(loaded.mat_arg2, "");
        EXPECT_EQ(loaded.item_type, object.item_type);
        EXPECT_EQ(loaded.item_subtype, object.item_subtype);
        EXPECT_EQ(loaded.mat_type, object.mat_type);
        EXPECT_EQ(loaded.mat_index, object.mat_index);
        EXPECT_EQ(loaded.flags, object.flags);
    }
}

TEST(CasteButcherObjectSave, CutRecordFailsAtEveryLength) {
    const std::string full = caste_copy_sample_butcher_bytes();
    save_bytes::DamageCounter quiet;
    for (size_t length = 0; length < full.size(); ++length) {
        for (bool compressed : {true, false}) {
            caste_butcher_objectst loaded;
            save_bytes::read_content(
                full.substr(0, length),
                [&](compressed_filest &f) { EXPECT_FALSE(loaded.read_save(f)) << "cut at " << length; }, compressed);
        }
    }
}

TEST(CasteButcherObjectSave, ImpossibleTextLengthsAreDamage) {
    using save_bytes::le16;
    // What follows the shape text in the sample record.
    const std::string tail = caste_copy_sample_butcher_bytes().substr(2 + caste_copy_text("RING").size());
    struct Case {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"negative", le16(4) + le16(-3) + "abc" + tail},
        {"beyond the string limit", le16(4) + le16(10000) + std::string(10000, 'a') + tail},
        {"beyond the file", le16(4) + le16(400) + "abc"},
    };
    for (const Case &c : cases) {
        save_bytes::DamageCounter counter;
        caste_butcher_objectst loaded;
        save_bytes::read_content(
            c.bytes, [&](compressed_filest &f) { EXPECT_FALSE(loaded.read_save(f)) << c.what; }, false);
        EXPECT_EQ(save_bytes::DamageCounter::reports(), 1) << c.what;
    }
}

// A new caste made as a copy skips the defaults a copy overwrites: it must
// end equal to a default caste that then copies the same source.
TEST_F(CasteCopyTest, NewCopyEqualsADefaultCasteThatCopies) {
    source.caste_tile = 7;
    source.soldier_tile = source.alt_tile = source.soldier_alt_tile = source.glow_tile = 9;
    source.homeotherm = source.fixed_temp = 10040;
    source.min_temperature = 9000;
    source.max_temperature = 11000;
    source.personality_min.fill(3);
    source.personality_median.fill(4);
    source.personality_max.fill(5);
    source.phys_att_range[2] = {1, 2, 3, 4, 5, 6, 7};
    source.ment_att_rates[4] = {9, 8, 7, 6};
    source.phys_att_cap_perc[1] = 150;
    source.skill_learn_rates[10] = 0;
    source.skill_rust_rates_3[0] = 2;
    source.sex = 1;
    source.orientation_male = {1, 2, 3};
    source.blood_mat = {19, 4};
    source.blood_state = 1;
    source.pus_mat_str[0] = "LOCAL_CREATURE_MAT";
    source.egg_mats[0] = {"EGG"};
    source.smell_trigger = 20;
    source.odor_string = "musk";
    source.low_light_vision = 10000;
    source.lair_types = {1};
    source.natural_skill_ids = {4};
    source.speech_files = {"beast.txt"};
    source.body_size_sizes = {30, 300};
    source.remains_name = {"husk", "husks"};

    const std::unique_ptr<caste_rawst> made = caste_rawst::copy_of(source);
    caste_rawst copied;
    copied.copy_from(source);
    for (int32_t n = 0; n < caste_name_string_count; ++n)
        EXPECT_EQ(*made->name_string(n), *copied.name_string(n)) << "name string " << n;
    EXPECT_EQ(made->profession_name, copied.profession_name);
    EXPECT_EQ(made->profession_name_plural, copied.profession_name_plural);
    EXPECT_EQ(std::tie(made->caste_tile, made->soldier_tile, made->alt_tile, made->soldier_alt_tile, made->glow_tile),
              std::tie(copied.caste_tile, copied.soldier_tile, copied.alt_tile, copied.soldier_alt_tile,
                       copied.glow_tile));
    EXPECT_EQ(std::tie(made->homeotherm, made->fixed_temp, made->min_temperature, made->max_temperature),
              std::tie(copied.homeotherm, copied.fixed_temp, copied.min_temperature, copied.max_temperature));
    EXPECT_EQ(made->misc, copied.misc);
    EXPECT_EQ(made->int_values, copied.int_values);
    EXPECT_EQ(made->personality_min, copied.personality_min);
    EXPECT_EQ(made->personality_median, copied.personality_median);
    EXPECT_EQ(made->personality_max, copied.personality_max);
    EXPECT_EQ(made->flags.bits, copied.flags.bits);
    EXPECT_EQ(made->flags2.bits, copied.flags2.bits);
    EXPECT_EQ(made->flags3.bits, copied.flags3.bits);
    EXPECT_EQ(made->phys_att_range, copied.phys_att_range);
    EXPECT_EQ(made->ment_att_range, copied.ment_att_range);
    EXPECT_EQ(made->phys_att_rates, copied.phys_att_rates);
    EXPECT_EQ(made->ment_att_rates, copied.ment_att_rates);
    EXPECT_EQ(made->phys_att_cap_perc, copied.phys_att_cap_perc);
    EXPECT_EQ(made->ment_att_cap_perc, copied.ment_att_cap_perc);
    EXPECT_EQ(made->skill_learn_rates, copied.skill_learn_rates);
    EXPECT_EQ(made->skill_rust_rates_1, copied.skill_rust_rates_1);
    EXPECT_EQ(made->skill_rust_rates_2, copied.skill_rust_rates_2);
    EXPECT_EQ(made->skill_rust_rates_3, copied.skill_rust_rates_3);
    EXPECT_EQ(made->sex, copied.sex);
    EXPECT_EQ(made->orientation_male, copied.orientation_male);
    EXPECT_EQ(made->orientation_female, copied.orientation_female);
    EXPECT_EQ(std::tie(made->blood_mat.type, made->blood_mat.index, made->blood_state, made->pus_state),
              std::tie(copied.blood_mat.type, copied.blood_mat.index, copied.blood_state, copied.pus_state));
    EXPECT_EQ(made->pus_mat_str, copied.pus_mat_str);
    EXPECT_EQ(made->egg_mats, copied.egg_mats);
    EXPECT_EQ(std::tie(made->smell_trigger, made->odor_level, made->odor_string, made->low_light_vision),
              std::tie(copied.smell_trigger, copied.odor_level, copied.odor_string, copied.low_light_vision));
    EXPECT_EQ(std::tie(made->habit_num_min, made->habit_num_max, made->global_caste_number),
              std::tie(copied.habit_num_min, copied.habit_num_max, copied.global_caste_number));
    EXPECT_EQ(made->lair_types, copied.lair_types);
    EXPECT_EQ(made->natural_skill_ids, copied.natural_skill_ids);
    EXPECT_EQ(made->speech_files, copied.speech_files);
    EXPECT_EQ(made->body_size_sizes, copied.body_size_sizes);
    EXPECT_EQ(made->wear_sizes, copied.wear_sizes);
    EXPECT_EQ(made->body_info.body_parts.size(), copied.body_info.body_parts.size());
    EXPECT_EQ(made->sounds.size(), copied.sounds.size());
}
