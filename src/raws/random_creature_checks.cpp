#include "raws/random_creature_checks.h"

#include <string>

#include "core/logs.h"
#include "raws/creatures/body.h"
#include "raws/creatures/body_detail_plan.h"
#include "raws/creatures/creature_variation.h"
#include "raws/creatures/tissue.h"
#include "raws/loader/raw_lookups.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/material_template.h"
#include "world/world.h"

namespace {

constexpr const char *random_check_bodies[] = {
    "RCP_BASIC_BODY",
    "RCP_BASIC_BODY_STANCE",
    "RCP_BASIC_BODY_STANCE_WITH_HEAD_FLAG",
    "RCP_UPPER_BODY",
    "RCP_LOWER_BODY",
    "RCP_THORAX",
    "RCP_ABDOMEN",
    "RCP_CEPHALOTHORAX",
    "RCP_HEAD",
    "RCP_NECK",
    "RCP_TWO_PART_ARMS",
    "RCP_PINCERS",
    "RCP_CLAW_ARMS",
    "RCP_FIRST_SIMPLE_LEGS",
    "RCP_FIRST_SIMPLE_LEGS_GRASP",
    "RCP_SECOND_SIMPLE_LEGS",
    "RCP_THIRD_SIMPLE_LEGS",
    "RCP_FOURTH_SIMPLE_LEGS",
    "RCP_FIFTH_SIMPLE_LEGS",
    "RCP_SIMPLE_FRONT_LEGS",
    "RCP_SIMPLE_FRONT_LEGS_GRASP",
    "RCP_SIMPLE_REAR_LEGS",
    "RCP_TWO_PART_LEGS",
    "RCP_FRONT_FLIPPER",
    "RCP_REAR_FLIPPER",
    "RCP_TWO_FLIGHTLESS_WINGS",
    "RCP_TWO_WINGS",
    "RCP_TAIL",
    "RCP_2_TAILS",
    "RCP_3_TAILS",
    "RCP_TAIL_STINGER",
    "RCP_LOWER_BODY_STINGER",
    "RCP_PROBOSCIS",
    "RCP_TRUNK",
    "RCP_SHELL",
    "RCP_ANTENNAE",
    "RCP_1_HEAD_HORN",
    "RCP_2_HEAD_HORNS",
    "RCP_3_HEAD_HORNS",
    "RCP_4_HEAD_HORNS",
    "RCP_LARGE_MANDIBLES",
    "RCP_5_FINGERS",
    "RCP_4_FINGERS",
    "RCP_3_FINGERS",
    "RCP_2_FINGERS",
    "RCP_5_TOES",
    "RCP_4_TOES",
    "RCP_3_TOES",
    "RCP_2_TOES",
    "RCP_5_FRONT_TOES",
    "RCP_4_FRONT_TOES",
    "RCP_3_FRONT_TOES",
    "RCP_2_FRONT_TOES",
    "RCP_5_REAR_TOES",
    "RCP_4_REAR_TOES",
    "RCP_3_REAR_TOES",
    "RCP_2_REAR_TOES",
    "RCP_1_EYE",
    "RCP_2_EYES",
    "RCP_3_EYES",
    "RCP_BEAK",
    "RCP_NOSE",
    "RCP_CHEEKS",
    "RCP_LUNGS",
    "RCP_HEART",
    "RCP_GUTS",
    "RCP_THROAT",
    "RCP_SPINE",
    "RCP_UPPER_SPINE",
    "RCP_BRAIN",
    "RCP_SKULL",
    "RCP_MOUTH",
    "RCP_TEETH",
    "RCP_RIBS",
    "RCP_RIBS_EXTERNAL",
    "RCP_LIPS",
    "RCP_1_EYELID",
    "RCP_2_EYELIDS",
    "RCP_3_EYELIDS",
};

constexpr const char *random_check_glosses[] = {"RCP_GLOSS_HOOF", "RCP_GLOSS_PAW"};

constexpr const char *random_check_plans[] = {
    "STANDARD_MATERIALS",         "STANDARD_TISSUES",           "CHITIN_MATERIALS",          "CHITIN_TISSUES",
    "FACIAL_HAIR_TISSUES",        "HEAD_HAIR_TISSUE_LAYERS",    "FACIAL_HAIR_TISSUE_LAYERS", "BODY_HAIR_TISSUE_LAYERS",
    "BODY_FEATHER_TISSUE_LAYERS", "VERTEBRATE_TISSUE_LAYERS",   "EXOSKELETON_TISSUE_LAYERS", "STANDARD_HEAD_POSITIONS",
    "HUMANOID_HEAD_POSITIONS",    "HUMANOID_RIBCAGE_POSITIONS", "SHELL_POSITIONS",           "HUMANOID_RELSIZES",
};

constexpr const char *random_check_material_templates[] = {
    "SKIN_TEMPLATE",
    "FAT_TEMPLATE",
    "MUSCLE_TEMPLATE",
    "SINEW_TEMPLATE",
    "BONE_TEMPLATE",
    "CARTILAGE_TEMPLATE",
    "HAIR_TEMPLATE",
    "FEATHER_TEMPLATE",
    "SCALE_TEMPLATE",
    "NAIL_TEMPLATE",
    "TOOTH_TEMPLATE",
    "EYE_TEMPLATE",
    "NERVE_TEMPLATE",
    "BRAIN_TEMPLATE",
    "LUNG_TEMPLATE",
    "HEART_TEMPLATE",
    "LIVER_TEMPLATE",
    "GUT_TEMPLATE",
    "STOMACH_TEMPLATE",
    "PANCREAS_TEMPLATE",
    "SPLEEN_TEMPLATE",
    "KIDNEY_TEMPLATE",
    "LEATHER_TEMPLATE",
    "HORN_TEMPLATE",
    "PEARL_TEMPLATE",
    "SILK_TEMPLATE",
    "BLOOD_TEMPLATE",
    "ICHOR_TEMPLATE",
    "GOO_TEMPLATE",
    "SLIME_TEMPLATE",
    "SHELL_TEMPLATE",
    "SOAP_TEMPLATE",
    "TALLOW_TEMPLATE",
    "CHITIN_TEMPLATE",
    "MILK_TEMPLATE",
    "CREATURE_CHEESE_TEMPLATE",
    "STRUCTURAL_PLANT_TEMPLATE",
    "SEED_TEMPLATE",
    "LEAF_TEMPLATE",
    "THREAD_PLANT_TEMPLATE",
    "PLANT_ALCOHOL_TEMPLATE",
    "PLANT_POWDER_TEMPLATE",
    "PLANT_EXTRACT_TEMPLATE",
    "CREATURE_EXTRACT_TEMPLATE",
    "FLAME_TEMPLATE",
};

constexpr const char *random_check_tissue_templates[] = {
    "SKIN_TEMPLATE",      "FAT_TEMPLATE",       "MUSCLE_TEMPLATE",  "BONE_TEMPLATE",           "SHELL_TEMPLATE",
    "HORN_TEMPLATE",      "CARTILAGE_TEMPLATE", "HAIR_TEMPLATE",    "CHEEK_WHISKERS_TEMPLATE", "CHIN_WHISKERS_TEMPLATE",
    "MOUSTACHE_TEMPLATE", "SIDEBURNS_TEMPLATE", "EYEBROW_TEMPLATE", "EYELASH_TEMPLATE",        "FEATHER_TEMPLATE",
    "SCALE_TEMPLATE",     "NAIL_TEMPLATE",      "CLAW_TEMPLATE",    "TALON_TEMPLATE",          "TOOTH_TEMPLATE",
    "EYE_TEMPLATE",       "NERVE_TEMPLATE",     "BRAIN_TEMPLATE",   "LUNG_TEMPLATE",           "HEART_TEMPLATE",
    "LIVER_TEMPLATE",     "GUT_TEMPLATE",       "STOMACH_TEMPLATE", "PANCREAS_TEMPLATE",       "SPLEEN_TEMPLATE",
    "KIDNEY_TEMPLATE",    "FLAME_TEMPLATE",
};

constexpr const char *random_check_variations[] = {
    "STANDARD_BIPED_GAITS",    "STANDARD_QUADRUPED_GAITS", "STANDARD_WALKING_GAITS", "STANDARD_CLIMBING_GAITS",
    "STANDARD_SWIMMING_GAITS", "STANDARD_CRAWLING_GAITS",  "STANDARD_FLYING_GAITS",  "STANDARD_WALK_CRAWL_GAITS",
};

// Walks the tokens from the last to the first, each looked up from the last
// object back, and logs every one missing; true when none is.
template <typename T>
bool random_check_list(const raw_listt<T> &list, std::span<const char *const> tokens, const char *kind_text) {
    bool all_found = true;
    for (size_t t = tokens.size(); t-- > 0;) {
        const std::string token = tokens[t];
        if (raw_list_index_from_back(list, token) >= 0)
            continue;
        errorlog_string(std::string("Cannot generate random creatures -- missing ") + kind_text + " " + token);
        all_found = false;
    }
    return all_found;
}

} // namespace

bool random_creature_check_bodies() {
    const bool bodies = random_check_list(world.raws.bodies.templates, random_check_bodies, "body");
    const bool glosses = random_check_list(world.raws.bodies.glosses, random_check_glosses, "body gloss");
    return bodies && glosses;
}

bool random_creature_check_detail_plans() {
    return random_check_list(world.raws.body_detail_plans, random_check_plans, "body detail plan");
}

bool random_creature_check_material_templates() {
    return random_check_list(world.raws.material_templates, random_check_material_templates, "material template");
}

bool random_creature_check_tissue_templates() {
    return random_check_list(world.raws.tissue_templates, random_check_tissue_templates, "tissue template");
}

bool random_creature_check_variations() {
    return random_check_list(world.raws.creature_variations, random_check_variations, "creature variation");
}

std::span<const char *const> random_creature_required_bodies() {
    return random_check_bodies;
}
std::span<const char *const> random_creature_required_body_glosses() {
    return random_check_glosses;
}
std::span<const char *const> random_creature_required_detail_plans() {
    return random_check_plans;
}
std::span<const char *const> random_creature_required_material_templates() {
    return random_check_material_templates;
}
std::span<const char *const> random_creature_required_tissue_templates() {
    return random_check_tissue_templates;
}
std::span<const char *const> random_creature_required_variations() {
    return random_check_variations;
}
