#include "raws/creatures/creature_flags.h"


#include "core/save_helpers.h"
#include "raws/creatures/creature_raw.h"

namespace {
// In flag order; a token that sets several flags stands at its lowest one.
constexpr caste_flag_tokenst caste_flag_token_table[] = {
    {"AQUATIC", {0, 1, -1, -1}, 2, false},
    {"AMPHIBIOUS", {0, -1, -1, -1}, 1, false},
    {"LOCKPICKER", {2, -1, -1, -1}, 1, false},
    {"MISCHIEVIOUS", {3, -1, -1, -1}, 1, false},
    {"MISCHIEVOUS", {3, -1, -1, -1}, 1, false},
    {"PATTERNFLIER", {4, -1, -1, -1}, 1, false},
    {"CURIOUSBEAST_EATER", {5, 12, -1, -1}, 2, false},
    {"CURIOUSBEAST_ITEM", {5, 6, -1, -1}, 2, false},
    {"CURIOUSBEAST_GUZZLER", {5, 7, -1, -1}, 2, false},
    {"FLEEQUICK", {8, -1, -1, -1}, 1, false},
    {"VERMINHUNTER", {9, 153, 154, 155}, 4, false},
    {"AT_PEACE_WITH_WILDLIFE", {9, -1, -1, -1}, 1, false},
    {"SWIMS_LEARNED", {10, -1, -1, -1}, 1, false},
    {"SWIMS_INNATE", {10, 123, -1, -1}, 2, false},
    {"OPPOSED_TO_LIFE", {11, -1, -1, -1}, 1, false},
    {"NO_EAT", {13, -1, -1, -1}, 1, false},
    {"NO_DRINK", {14, -1, -1, -1}, 1, false},
    {"NO_SLEEP", {15, -1, -1, -1}, 1, false},
    {"COMMON_DOMESTIC", {16, -1, -1, -1}, 1, false},
    {"WAGON_PULLER", {17, -1, -1, -1}, 1, false},
    {"PACK_ANIMAL", {18, -1, -1, -1}, 1, false},
    {"FLIER", {19, -1, -1, -1}, 1, false},
    {"LARGE_PREDATOR", {20, -1, -1, -1}, 1, false},
    {"MAGMA_VISION", {21, -1, -1, -1}, 1, false},
    {"FIREIMMUNE", {22, -1, -1, -1}, 1, false},
    {"FIREIMMUNE_SUPER", {22, 23, -1, -1}, 2, false},
    {"WEBIMMUNE", {25, -1, -1, -1}, 1, false},
    {"FISHITEM", {26, -1, -1, -1}, 1, false},
    {"IMMOBILE_LAND", {27, -1, -1, -1}, 1, false},
    {"IMMOLATE", {28, -1, -1, -1}, 1, false},
    {"NO_SPRING", {30, -1, -1, -1}, 1, false},
    {"NO_SUMMER", {31, -1, -1, -1}, 1, false},
    {"NO_AUTUMN", {32, -1, -1, -1}, 1, false},
    {"NO_WINTER", {33, -1, -1, -1}, 1, false},
    {"BENIGN", {34, -1, -1, -1}, 1, false},
    {"VERMIN_NOROAM", {35, -1, -1, -1}, 1, false},
    {"VERMIN_NOTRAP", {36, -1, -1, -1}, 1, false},
    {"VERMIN_NOFISH", {37, -1, -1, -1}, 1, false},
    {"HAS_NERVES", {38, -1, -1, -1}, 1, false},
    {"NO_DIZZINESS", {39, -1, -1, -1}, 1, false},
    {"NO_FEVERS", {40, -1, -1, -1}, 1, false},
    {"NO_UNIT_TYPE_COLOR", {41, -1, -1, -1}, 1, false},
    {"NO_CONNECTIONS_FOR_MOVEMENT", {42, -1, -1, -1}, 1, false},
    {"SUPERNATURAL", {43, -1, -1, -1}, 1, false},
    {"AMBUSHPREDATOR", {44, -1, -1, -1}, 1, false},
    {"NOT_BUTCHERABLE", {46, -1, -1, -1}, 1, false},
    {"COOKABLE_LIVE", {47, -1, -1, -1}, 1, false},
    {"IMMOBILE", {49, -1, -1, -1}, 1, false},
    {"MULTIPART_FULL_VISION", {50, -1, -1, -1}, 1, false},
    {"MEANDERER", {51, -1, -1, -1}, 1, false},
    {"THICKWEB", {52, -1, -1, -1}, 1, false},
    {"TRAINABLE", {53, 88, -1, -1}, 2, false},
    {"TRAINABLE_HUNTING", {53, -1, -1, -1}, 1, false},
    {"PET", {54, -1, -1, -1}, 1, false},
    {"PET_EXOTIC", {55, -1, -1, -1}, 1, false},
    {"INTELLIGENT", {57, 58, -1, -1}, 2, false},
    {"CAN_SPEAK", {57, -1, -1, -1}, 1, false},
    {"CAN_LEARN", {58, -1, -1, -1}, 1, false},
    {"UTTERANCES", {59, -1, -1, -1}, 1, false},
    {"BONECARN", {60, 61, -1, -1}, 2, false},
    {"CARNIVORE", {61, -1, -1, -1}, 1, false},
    {"UNDERSWIM", {62, -1, -1, -1}, 1, false},
    {"NOEXERT", {63, -1, -1, -1}, 1, false},
    {"NOPAIN", {64, -1, -1, -1}, 1, false},
    {"EXTRAVISION", {65, -1, -1, -1}, 1, false},
    {"NOBREATHE", {66, -1, -1, -1}, 1, false},
    {"NOSTUN", {67, -1, -1, -1}, 1, false},
    {"NONAUSEA", {68, -1, -1, -1}, 1, false},
    {"TRANCES", {70, -1, -1, -1}, 1, false},
    {"NOEMOTION", {71, -1, -1, -1}, 1, false},
    {"NOSTUCKINS", {73, -1, -1, -1}, 1, false},
    {"NOSKULL", {75, -1, -1, -1}, 1, false},
    {"NOSKIN", {76, -1, -1, -1}, 1, false},
    {"NOBONES", {77, -1, -1, -1}, 1, false},
    {"NOMEAT", {78, -1, -1, -1}, 1, false},
    {"PARALYZEIMMUNE", {79, -1, -1, -1}, 1, false},
    {"NOFEAR", {80, -1, -1, -1}, 1, false},
    {"CANOPENDOORS", {81, -1, -1, -1}, 1, false},
    {"GETS_WOUND_INFECTIONS", {83, -1, -1, -1}, 1, false},
    {"NOSMELLYROT", {84, -1, -1, -1}, 1, false},
    {"REMAINS_UNDETERMINED", {85, -1, -1, -1}, 1, false},
    {"HASSHELL", {86, -1, -1, -1}, 1, false},
    {"PEARL", {87, -1, -1, -1}, 1, false},
    {"TRAINABLE_WAR", {88, -1, -1, -1}, 1, false},
    {"NO_THOUGHT_CENTER_FOR_MOVEMENT", {89, -1, -1, -1}, 1, false},
    {"ARENA_RESTRICTED", {90, -1, -1, -1}, 1, false},
    {"LAIR_HUNTER", {91, -1, -1, -1}, 1, false},
    {"VERMIN_HATEABLE", {93, -1, -1, -1}, 1, false},
    {"VEGETATION", {94, -1, -1, -1}, 1, false},
    {"MAGICAL", {95, -1, -1, -1}, 1, false},
    {"NATURAL", {96, -1, -1, -1}, 1, false},
    {"NATURAL_ANIMAL", {96, -1, -1, -1}, 1, false},
    {"MULTIPLE_LITTER_RARE", {99, -1, -1, -1}, 1, false},
    {"MOUNT", {100, -1, -1, -1}, 1, false},
    {"MOUNT_EXOTIC", {101, -1, -1, -1}, 1, false},
    {"FEATURE_ATTACK_GROUP", {102, -1, -1, -1}, 1, false},
    {"VERMIN_MICRO", {103, -1, -1, -1}, 1, false},
    {"EQUIPS", {104, -1, -1, -1}, 1, false},
    {"LAYS_EGGS", {105, -1, -1, -1}, 1, false},
    {"STANDARD_GRAZER)", {106, -1, -1, -1}, 1, false},
    {"NOTHOUGHT", {107, -1, -1, -1}, 1, false},
    {"TRAPAVOID", {108, -1, -1, -1}, 1, false},
    {"CAVE_ADAPT", {109, -1, -1, -1}, 1, false},
    {"MEGABEAST", {110, -1, -1, -1}, 1, false},
    {"SEMIMEGABEAST", {111, -1, -1, -1}, 1, false},
    {"ALL_ACTIVE", {112, -1, -1, -1}, 1, false},
    {"DIURNAL", {113, -1, -1, -1}, 1, false},
    {"NOCTURNAL", {114, -1, -1, -1}, 1, false},
    {"CREPUSCULAR", {115, -1, -1, -1}, 1, false},
    {"MATUTINAL", {116, -1, -1, -1}, 1, false},
    {"VESPERTINE", {117, -1, -1, -1}, 1, false},
    {"LIGHT_GEN", {118, -1, -1, -1}, 1, false},
    {"LISP", {119, -1, -1, -1}, 1, false},
    {"GETS_INFECTIONS_FROM_ROT", {120, -1, -1, -1}, 1, false},
    {"ALCOHOL_DEPENDENT", {122, -1, -1, -1}, 1, false},
    {"POWER", {124, -1, -1, -1}, 1, false},
    {"FEATURE_BEAST", {131, -1, -1, -1}, 1, true},
    {"TITAN", {132, -1, -1, -1}, 1, true},
    {"UNIQUE_DEMON", {133, 134, -1, -1}, 2, true},
    {"DEMON", {134, -1, -1, -1}, 1, true},
    {"MANNERISM_LAUGH", {135, -1, -1, -1}, 1, false},
    {"MANNERISM_SMILE", {136, -1, -1, -1}, 1, false},
    {"MANNERISM_WALK", {137, -1, -1, -1}, 1, false},
    {"MANNERISM_SIT", {138, -1, -1, -1}, 1, false},
    {"MANNERISM_BREATH", {139, -1, -1, -1}, 1, false},
    {"MANNERISM_POSTURE", {140, -1, -1, -1}, 1, false},
    {"MANNERISM_STRETCH", {141, -1, -1, -1}, 1, false},
    {"MANNERISM_EYELIDS", {142, -1, -1, -1}, 1, false},
    {"NIGHT_CREATURE_HUNTER", {143, 144, -1, -1}, 2, false},
    {"NIGHT_CREATURE_BOGEYMAN", {143, 145, -1, -1}, 2, false},
    {"CONVERTED_SPOUSE", {146, -1, -1, -1}, 1, false},
    {"SPOUSE_CONVERTER", {147, -1, -1, -1}, 1, false},
    {"SPOUSE_CONVERSION_TARGET", {148, -1, -1, -1}, 1, false},
    {"DIE_WHEN_VERMIN_BITE", {149, -1, -1, -1}, 1, false},
    {"REMAINS_ON_VERMIN_BITE_DEATH", {150, -1, -1, -1}, 1, false},
    {"COLONY_EXTERNAL", {151, -1, -1, -1}, 1, false},
    {"RETURNS_VERMIN_KILLS_TO_OWNER", {153, -1, -1, -1}, 1, false},
    {"HUNTS_VERMIN", {154, -1, -1, -1}, 1, false},
    {"ADOPTS_OWNER", {155, -1, -1, -1}, 1, false},
    {"NOT_LIVING", {158, -1, -1, -1}, 1, false},
    {"CANNOT_UNDEAD", {158, -1, -1, -1}, 1, false},
    {"NO_PHYS_ATT_GAIN", {159, -1, -1, -1}, 1, false},
    {"NO_PHYS_ATT_RUST", {160, -1, -1, -1}, 1, false},
    {"CRAZED", {161, -1, -1, -1}, 1, false},
    {"BLOODSUCKER", {162, -1, -1, -1}, 1, false},
    {"NO_VEGETATION_PERTURB", {163, -1, -1, -1}, 1, false},
    {"DIVE_HUNTS_VERMIN", {164, -1, -1, -1}, 1, false},
    {"GOBBLE_VERMIN_CREATURE)", {165, -1, -1, -1}, 1, false},
    {"CANNOT_JUMP", {166, -1, -1, -1}, 1, false},
    {"STANCE_CLIMBER", {167, -1, -1, -1}, 1, false},
    {"CANNOT_CLIMB", {168, -1, -1, -1}, 1, false},
    {"LOCAL_POPS_CONTROLLABLE", {169, -1, -1, -1}, 1, false},
    {"OUTSIDER_CONTROLLABLE", {170, -1, -1, -1}, 1, false},
    {"LOCAL_POPS_PRODUCE_HEROES", {171, -1, -1, -1}, 1, false},
    {"STRANGE_MOODS", {172, -1, -1, -1}, 1, false},
    {"LIKES_FIGHTING", {-1, -1, -1, -1}, 0, false},
    {"LIKESFIGHTING", {-1, -1, -1, -1}, 0, false},
};

struct caste_extra_flag_rowst {
    const char *token;
    int32_t flag;
};

// Tokens with a main effect of their own that also set one flag.
constexpr caste_extra_flag_rowst caste_extra_flag_table[] = {
    {"WEBBER", caste_flag_webber},
    {"MILKABLE", caste_flag_milkable},
    {"GNAWER", caste_flag_gnawer},
    {"BLOOD", caste_flag_has_blood},
    {"SLOW_LEARNER", caste_flag_slow_learner},
    {"PUS", caste_flag_has_pus},
    {"BABY", caste_flag_baby},
    {"CHILD", caste_flag_child},
    {"GRAZER", caste_flag_grazer},
    {"STANDARD_GRAZER", caste_flag_grazer},
    {"CASTE_SOLDIER_TILE", caste_flag_caste_soldier_tile},
    {"TENDONS", caste_flag_tendons},
    {"LIGAMENTS", caste_flag_ligaments},
    {"CASTE_TILE", caste_flag_caste_tile},
    {"CASTE_COLOR", caste_flag_caste_color},
    {"CASTE_GLOWTILE", caste_flag_caste_glowtile},
    {"CASTE_GLOWCOLOR", caste_flag_caste_glowcolor},
    {"LAYS_UNUSUAL_EGGS", caste_flag_lays_unusual_eggs},
    {"GOBBLE_VERMIN_CLASS", caste_flag_gobble_vermin},
    {"GOBBLE_VERMIN_CREATURE", caste_flag_gobble_vermin},
};
} // namespace

const caste_flag_tokenst *caste_flag_token_find(const std::string &token, bool generated) {
    for (const caste_flag_tokenst &row : caste_flag_token_table)
        if (token == row.token)
            return row.generated_only && !generated ? nullptr : &row;
    return nullptr;
}

bool caste_flag_token_apply(const std::string &token, bool generated, const std::vector<caste_rawst *> &selected) {
    const caste_flag_tokenst *row = caste_flag_token_find(token, generated);
    if (!row)
        return false;
    for (size_t i = selected.size(); i-- > 0;)
        for (int32_t k = 0; k < row->flag_count; ++k)
            flagarray_set(selected[i]->flags, row->flags[k]);
    return true;
}

int32_t caste_token_extra_flag(const std::string &token) {
    for (const caste_extra_flag_rowst &row : caste_extra_flag_table)
        if (token == row.token)
            return row.flag;
    return -1;
}
