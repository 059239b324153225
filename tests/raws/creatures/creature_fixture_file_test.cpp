// One creature file of our own, read the way the raw loader reads it (templates,
// bodies and plans first), against what a reader of the file expects.
#include <gtest/gtest.h>

#include "raws/creatures/appearance_modifiers.h"
#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/caste_attack.h"
#include "raws/creatures/caste_movement.h"
#include "raws/creatures/creature_raw.h"
#include "raws/creatures/tissue.h"
#include "raws/materials/material.h"
#include "raws/materials/material_template.h"
#include "support/fresh_world.h"
#include "support/raw_text.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace {

const char *const fixture_material_templates = "[OBJECT:MATERIAL_TEMPLATE]\n"
                                               "[MATERIAL_TEMPLATE:HIDE_TEMPLATE][MATERIAL_VALUE:3]\n"
                                               "[MATERIAL_TEMPLATE:FLESH_TEMPLATE][MATERIAL_VALUE:2]\n"
                                               "[MATERIAL_TEMPLATE:BLOOD_TEMPLATE][MATERIAL_VALUE:1]\n";

const char *const fixture_tissue_templates = "[OBJECT:TISSUE_TEMPLATE]\n"
                                             "[TISSUE_TEMPLATE:HIDE_TISSUE]\n"
                                             "[TISSUE_NAME:hide:hides][TISSUE_MATERIAL:LOCAL_CREATURE_MAT:HIDE]\n"
                                             "[RELATIVE_THICKNESS:1][SCARS]\n"
                                             "[TISSUE_TEMPLATE:FLESH_TISSUE]\n"
                                             "[TISSUE_NAME:flesh:NP][TISSUE_MATERIAL:LOCAL_CREATURE_MAT:FLESH]\n"
                                             "[RELATIVE_THICKNESS:4][VASCULAR:3]\n";

const char *const fixture_bodies = "[OBJECT:BODY]\n"
                                   "[BODY:TORSO]\n"
                                   "[BP:TRK:trunk:STP][UPPERBODY][CATEGORY:BODY]\n"
                                   "[BODY:TWO_LEGS]\n"
                                   "[BP:LL:left leg:STP][CON:TRK][LIMB][LEFT][CATEGORY:LEG]\n"
                                   "[BP:RL:right leg:STP][CON:TRK][LIMB][RIGHT][CATEGORY:LEG]\n";

// The layer row names its tissues by argument: the inner one first, then the
// outer one, which BP_LAYERS puts over it. Material and tissue rows take
// their names as written.
const char *const fixture_plans = "[OBJECT:BODY_DETAIL_PLAN]\n"
                                  "[BODY_DETAIL_PLAN:TWO_TISSUES]\n"
                                  "[ADD_MATERIAL:HIDE:HIDE_TEMPLATE]\n"
                                  "[ADD_MATERIAL:FLESH:FLESH_TEMPLATE]\n"
                                  "[ADD_TISSUE:HIDE:HIDE_TISSUE]\n"
                                  "[ADD_TISSUE:FLESH:FLESH_TISSUE]\n"
                                  "[BP_LAYERS:BY_CATEGORY:ALL:ARG2:50:ARG1:10]\n";

const char *const fixture_creature = "[OBJECT:CREATURE]\n"
                                     "[CREATURE:MARSH_STRIDER]\n"
                                     "\t[NAME:marsh strider:marsh striders:marsh strider]\n"
                                     "\t[FREQUENCY:20]\n"
                                     "\t[BODY:TORSO:TWO_LEGS]\n"
                                     "\t[BODY_DETAIL_PLAN:TWO_TISSUES:HIDE:FLESH]\n"
                                     "\t[USE_MATERIAL_TEMPLATE:BLOOD:BLOOD_TEMPLATE]\n"
                                     "\t[BLOOD:LOCAL_CREATURE_MAT:BLOOD:LIQUID]\n"
                                     "\t[ATTACK:KICK:BODYPART:BY_CATEGORY:LEG]\n"
                                     "\t\t[ATTACK_SKILL:STANCE_STRIKE]\n"
                                     "\t\t[ATTACK_VERB:kick:kicks]\n"
                                     "\t\t[ATTACK_CONTACT_PERC:50]\n"
                                     "\t[GAIT:WALK:Walk:900:NO_BUILD_UP:0]\n"
                                     "\t[BODY_APPEARANCE_MODIFIER:HEIGHT:90:95:98:100:102:105:110]\n"
                                     "\t[CASTE:FEMALE]\n"
                                     "\t\t[FEMALE]\n"
                                     "\t[CASTE:MALE]\n"
                                     "\t\t[MALE]\n"
                                     "\t[SELECT_CASTE:MALE]\n"
                                     "\t\t[BODY_SIZE:1:0:5000]\n"
                                     "\t[SELECT_CASTE:ALL]\n"
                                     "\t\t[BODY_SIZE:0:0:300]\n";

class CreatureFixtureFile : public FreshWorld {};

} // namespace

TEST_F(CreatureFixtureFile, ReadsIntoTheExpectedRecords) {
    ScopedWorkDir dir;
    material_template_parse_object(raw_test_file(fixture_material_templates), world.raws.material_templates);
    tissue_template_parse_object(raw_test_file(fixture_tissue_templates), world.raws.tissue_templates);
    body_parse_object(raw_test_file(fixture_bodies), world.raws.bodies);
    body_detail_plan_parse_object(raw_test_file(fixture_plans), world.raws.body_detail_plans);
    creature_parse_object(raw_test_file(fixture_creature), false, world.raws.creatures);
    EXPECT_EQ(raw_test_log_text(dir), "");

    ASSERT_EQ(world.raws.creatures.all.size(), 1u);
    const creature_rawst &c = *world.raws.creatures.all[0];
    EXPECT_EQ(c.creature_id, "MARSH_STRIDER");
    EXPECT_EQ(c.name[1], "marsh striders");
    EXPECT_EQ(c.frequency, 20);

    // The plan's materials and the template's, each named after the creature.
    ASSERT_EQ(c.materials.size(), 3u);
    const char *const material_ids[] = {"HIDE", "FLESH", "BLOOD"};
    const int32_t material_values[] = {3, 2, 1};
    for (size_t m = 0; m < 3; ++m) {
        EXPECT_EQ(c.materials[m]->id, material_ids[m]);
        EXPECT_EQ(c.materials[m]->prefix, "marsh strider");
        EXPECT_EQ(c.materials[m]->material_value, material_values[m]);
    }

    ASSERT_EQ(c.tissues.size(), 2u);
    EXPECT_EQ(c.tissues[0]->id, "HIDE");
    EXPECT_EQ(c.tissues[0]->tissue_name_singular, "hide");
    EXPECT_EQ(c.tissues[0]->tissue_material_tokens[1], "HIDE");
    EXPECT_EQ(c.tissues[1]->id, "FLESH");
    EXPECT_EQ(c.tissues[1]->relative_thickness, 4);
    EXPECT_EQ(c.tissues[1]->vascular, 3);

    // Both castes carry every token given before CASTE; only MALE took the first size.
    ASSERT_EQ(c.caste.size(), 2u);
    const char *const caste_ids[] = {"FEMALE", "MALE"};
    for (size_t k = 0; k < 2; ++k) {
        const caste_rawst &caste = *c.caste[k];
        SCOPED_TRACE(caste_ids[k]);
        EXPECT_EQ(caste.caste_id, caste_ids[k]);
        EXPECT_EQ(caste.sex, k == 0 ? 0 : 1);

        const auto &parts = caste.body_info.body_parts;
        ASSERT_EQ(parts.size(), 3u);
        const char *const part_tokens[] = {"TRK", "LL", "RL"};
        for (size_t p = 0; p < 3; ++p) {
            EXPECT_EQ(parts[p]->token, part_tokens[p]);
            ASSERT_EQ(parts[p]->layers.size(), 2u);
            EXPECT_EQ(parts[p]->layers[0]->layer_name, "HIDE");
            EXPECT_EQ(parts[p]->layers[0]->thickness, 10);
            EXPECT_EQ(parts[p]->layers[1]->layer_name, "FLESH");
            EXPECT_EQ(parts[p]->layers[1]->thickness, 50);
        }
        EXPECT_EQ(parts[1]->con_part_id, 0);

        EXPECT_EQ(caste.blood_mat_str[0], "LOCAL_CREATURE_MAT");
        EXPECT_EQ(caste.blood_mat_str[1], "BLOOD");
        EXPECT_EQ(caste.blood_state, 1);

        // One kick per leg, the last leg first; the follow-ups reach both.
        ASSERT_EQ(caste.body_info.attacks.size(), 2u);
        for (size_t a = 0; a < 2; ++a) {
            const caste_attackst &kick = *caste.body_info.attacks[a];
            EXPECT_EQ(kick.name, "KICK");
            EXPECT_EQ(kick.main_part_id, a == 0 ? 2 : 1);
            EXPECT_EQ(kick.part_ids, std::vector<int16_t>{kick.main_part_id});
            EXPECT_EQ(kick.verb_2nd, "kick");
            EXPECT_EQ(kick.verb_3rd, "kicks");
            EXPECT_EQ(kick.contact_perc, 50);
        }

        ASSERT_EQ(caste.body_info.gaits[0].size(), 1u);
        EXPECT_EQ(caste.body_info.gaits[0][0]->full_speed, 900);
        EXPECT_EQ(caste.body_info.gaits[0][0]->max_turning_speed, 0);

        ASSERT_EQ(caste.body_appearance_modifiers.size(), 1u);
        EXPECT_EQ(caste.body_appearance_modifiers[0]->modifier_id, 0);

        // Sizes are stored in tenths, in the order given.
        const std::vector<int32_t> sizes = k == 0 ? std::vector<int32_t>{30} : std::vector<int32_t>{500, 30};
        EXPECT_EQ(caste.body_size_sizes, sizes);
    }
    // One modifier id for the token, shared by both castes.
    EXPECT_EQ(c.appearance_gene_count, 1);

    // The castes' records are their own.
    EXPECT_NE(c.caste[0]->body_info.attacks[0].get(), c.caste[1]->body_info.attacks[0].get());
    EXPECT_NE(c.caste[0]->body_info.body_parts[0].get(), c.caste[1]->body_info.body_parts[0].get());
}
