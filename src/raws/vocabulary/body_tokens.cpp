#include "raws/vocabulary/body_tokens.h"

#include <iterator>

#include "core/logs.h"

namespace {

// One token of a table; aliases are further rows with the same value.
struct body_token_entryst {
    const char *token;
    int16_t value;
};


template <size_t N> int32_t body_token_find(const body_token_entryst (&rows)[N], const std::string &token) {
    for (const body_token_entryst &row : rows)
        if (token == row.token)
            return row.value;
    return -1;
}

// The first row of the value (the token a writer uses), or "NONE".
template <size_t N> const char *body_token_name(const body_token_entryst (&rows)[N], int32_t value) {
    for (const body_token_entryst &row : rows)
        if (row.value == value)
            return row.token;
    return "NONE";
}

template <size_t N>
int32_t body_token_parse(const body_token_entryst (&rows)[N], const char *message, const std::string &token, bool log) {
    int32_t value = body_token_find(rows, token);
    if (value < 0 && log)
        errorlog_string(message + token);
    return value;
}

const body_token_entryst body_physical_attribute_rows[] = {
    {"STRENGTH", 0},     {"AGILITY", 1},      {"TOUGHNESS", 2},
    {"ENDURANCE", 3},    {"RECUPERATION", 4}, {"DISEASE_RESISTANCE", 5},
};

const body_token_entryst body_mental_attribute_rows[] = {
    {"ANALYTICAL_ABILITY", 0}, {"FOCUS", 1},         {"WILLPOWER", 2},          {"CREATIVITY", 3},
    {"INTUITION", 4},          {"PATIENCE", 5},      {"MEMORY", 6},             {"LINGUISTIC_ABILITY", 7},
    {"SPATIAL_SENSE", 8},      {"MUSICALITY", 9},    {"KINESTHETIC_SENSE", 10}, {"EMPATHY", 11},
    {"SOCIAL_AWARENESS", 12},
};

const body_token_entryst body_part_flag_rows[] = {
    {"HEAD", 0},       {"UPPERBODY", 1},  {"LOWERBODY", 2},    {"SIGHT", 3},      {"EMBEDDED", 4},
    {"INTERNAL", 5},   {"CIRCULATION", 6}, {"SKELETON", 7},    {"LIMB", 8},       {"GRASP", 9},
    {"STANCE", 10},    {"GUTS", 11},      {"BREATHE", 12},     {"SMALL", 13},     {"THROAT", 14},
    {"JOINT", 15},     {"THOUGHT", 16},   {"NERVOUS", 17},     {"RIGHT", 18},     {"LEFT", 19},
    {"HEAR", 20},      {"SMELL", 21},     {"FLIER", 22},       {"DIGIT", 23},     {"MOUTH", 24},
    {"APERTURE", 25},  {"SOCKET", 26},    {"TOTEMABLE", 27},   {"UNDER_PRESSURE", 30},
    {"VERMIN_BUTCHER_ITEM", 32},          {"CONNECTOR", 33},   {"PREVENTS_PARENT_COLLAPSE", 36},
    {"GELDABLE", 38},
};

const body_token_entryst body_part_position_rows[] = {
    {"FRONT", 0}, {"BACK", 1}, {"SIDES", 2}, {"RIGHT", 3}, {"LEFT", 4}, {"TOP", 5}, {"BOTTOM", 6},
};

const body_token_entryst body_part_relation_rows[] = {
    {"AROUND", 0},   {"SURROUNDED_BY", 1}, {"ABOVE", 2},  {"BELOW", 3},
    {"IN_FRONT", 4}, {"BEHIND", 5},        {"CLEANS", 6}, {"CLEANED_BY", 7},
};

const body_token_entryst body_part_group_rows[] = {
    {"TYPE", 0},     {"BY_TYPE", 0},     {"BYTYPE", 0},     {"TOKEN", 1},      {"BY_TOKEN", 1},
    {"BYTOKEN", 1},  {"CATEGORY", 2},    {"BY_CATEGORY", 2}, {"BYCATEGORY", 2},
};

const body_token_entryst body_appearance_modifier_rows[] = {
    {"HEIGHT", 0},         {"BROADNESS", 1},        {"LENGTH", 2},       {"CLOSE_SET", 3},
    {"DEEP_SET", 4},       {"HIGH_POSITION", 5},    {"LARGE_IRIS", 6},   {"WRINKLY", 7},
    {"CURLY", 8},          {"CONVEX", 9},           {"DENSE", 10},       {"THICKNESS", 11},
    {"UPTURNED", 12},      {"SPLAYED_OUT", 13},     {"HANGING_LOBES", 14}, {"GAPS", 15},
    {"HIGH_CHEEKBONES", 16}, {"BROAD_CHIN", 17},    {"JUTTING_CHIN", 18}, {"SQUARE_CHIN", 19},
    {"ROUND_VS_NARROW", 20}, {"GREASY", 21},        {"DEEP_VOICE", 22},  {"RASPY_VOICE", 23},
};

const body_token_entryst body_rate_scale_rows[] = {{"DAILY", 0}, {"WEEKLY", 1}, {"MONTHLY", 2}, {"YEARLY", 3}};
const body_token_entryst body_replacement_method_rows[] = {{"FADE", 0}, {"ROOT", 1}};
const body_token_entryst body_pattern_rows[] = {{"MONOTONE", 0},  {"STRIPES", 1},   {"IRIS_EYE", 2},
                                                {"SPOTS", 3},     {"PUPIL_EYE", 4}, {"MOTTLED", 5}};
const body_token_entryst body_tissue_shape_rows[] = {
    {"LAYER", 0}, {"STRANDS", 1}, {"FEATHERS", 2}, {"SCALES", 3}, {"CUSTOM", 4}};
const body_token_entryst body_genetic_model_rows[] = {{"MIX", 0}, {"DOMINANT_LESS", 1}, {"DOMINANT_MORE", 2}};
const body_token_entryst body_word_property_rows[] = {{"SINGULAR", 0}, {"PLURAL", 1}};

// A shaping token and the numbers it stands for (-1 ends a list).
struct body_shaping_entryst {
    const char *token;
    int16_t values[6];
};

const body_shaping_entryst body_shaping_rows[] = {
    {"NEATLY_COMBED", {0, -1}},
    {"BRAIDED", {1, -1}},
    {"DOUBLE_BRAIDS", {2, -1}},
    {"PONY_TAILS", {3, -1}},
    {"CLEAN_SHAVEN", {4, -1}},
    {"STANDARD_HAIR_SHAPINGS", {0, 1, 2, 3, 4, -1}},
    {"STANDARD_BEARD_SHAPINGS", {0, 1, 2, 4, -1}},
    {"STANDARD_MOUSTACHE_SHAPINGS", {0, 2, 4, -1}},
    {"STANDARD_SIDEBURNS_SHAPINGS", {0, 1, 4, -1}},
};

} // namespace

int32_t token_to_physical_attribute(const std::string &token) {
    return body_token_parse(body_physical_attribute_rows, "Unrecognized Physical Attribute Token: ", token, true);
}

int32_t token_to_mental_attribute(const std::string &token) {
    return body_token_parse(body_mental_attribute_rows, "Unrecognized Mental Attribute Token: ", token, true);
}

int32_t token_to_body_part_flag(const std::string &token, bool log) {
    return body_token_parse(body_part_flag_rows, "Unrecognized Body Part Flag Token: ", token, log);
}

int32_t token_to_body_part_position(const std::string &token, bool log) {
    return body_token_parse(body_part_position_rows, "Unrecognized Body Part Position Token: ", token, log);
}

int32_t token_to_body_part_relation(const std::string &token, bool log) {
    return body_token_parse(body_part_relation_rows, "Unrecognized Body Part Relation Token: ", token, log);
}

int32_t token_to_body_part_group(const std::string &token, bool log) {
    return body_token_parse(body_part_group_rows, "Unrecognized Body Part Group Token: ", token, log);
}

int32_t token_to_appearance_modifier(const std::string &token) {
    return body_token_parse(body_appearance_modifier_rows, "Unrecognized Appearance Modifier Token: ", token, true);
}

int32_t token_to_appearance_rate_scale(const std::string &token) {
    return body_token_parse(body_rate_scale_rows, "Unrecognized Appearance Modifier Rate Scale Token: ", token,
                            true);
}

int32_t token_to_replacement_method(const std::string &token) {
    return body_token_parse(body_replacement_method_rows, "Unrecognized Replacement Method Token: ", token, true);
}

int32_t token_to_pattern(const std::string &token) {
    return body_token_parse(body_pattern_rows, "Unrecognized Pattern Token: ", token, true);
}

int32_t token_to_tissue_shape(const std::string &token) {
    return body_token_parse(body_tissue_shape_rows, "Unrecognized Tissue Shape Token: ", token, true);
}

int32_t token_to_genetic_model(const std::string &token) {
    return body_token_parse(body_genetic_model_rows, "Unrecognized Genetic Model Token: ", token, token != "NONE");
}

int32_t token_to_word_property(const std::string &token) {
    return body_token_parse(body_word_property_rows, "Unrecognized Word Property Token: ", token, true);
}

int16_t body_part_relation_inverse(int16_t relation) {
    if (relation < 0 || relation > 7)
        return -1;
    return static_cast<int16_t>(relation ^ 1); // pairs are 0/1, 2/3, 4/5, 6/7
}

void token_to_hair_shapings(std::vector<int16_t> &list, const std::string &token, const std::string &context) {
    list.clear();
    for (const body_shaping_entryst &row : body_shaping_rows) {
        if (token != row.token)
            continue;
        for (int16_t value : row.values) {
            if (value < 0)
                break;
            list.push_back(value);
        }
    }
    if (!list.empty())
        return;
    std::string line = context;
    if (!line.empty())
        line += ":";
    errorlog_string(line + "Unrecognized Tissue Layer Shapings Token: " + token);
}

const char *body_part_flag_token(int32_t flag) { return body_token_name(body_part_flag_rows, flag); }
const char *body_part_position_token(int32_t position) { return body_token_name(body_part_position_rows, position); }
const char *body_part_relation_token(int32_t relation) { return body_token_name(body_part_relation_rows, relation); }
const char *body_part_group_token(int32_t group) { return body_token_name(body_part_group_rows, group); }
const char *physical_attribute_token(int32_t attribute) {
    return body_token_name(body_physical_attribute_rows, attribute);
}
const char *mental_attribute_token(int32_t attribute) { return body_token_name(body_mental_attribute_rows, attribute); }
const char *appearance_modifier_token(int32_t modifier) {
    return body_token_name(body_appearance_modifier_rows, modifier);
}
const char *appearance_rate_scale_token(int32_t scale) { return body_token_name(body_rate_scale_rows, scale); }
const char *replacement_method_token(int32_t method) { return body_token_name(body_replacement_method_rows, method); }
const char *pattern_token(int32_t pattern) { return body_token_name(body_pattern_rows, pattern); }
const char *tissue_shape_token(int32_t shape) { return body_token_name(body_tissue_shape_rows, shape); }
const char *genetic_model_token(int32_t model) { return body_token_name(body_genetic_model_rows, model); }
const char *word_property_token(int32_t property) { return body_token_name(body_word_property_rows, property); }
