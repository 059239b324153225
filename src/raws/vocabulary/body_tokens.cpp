#include "raws/vocabulary/body_tokens.h"

#include "core/logs.h"
#include "raws/vocabulary/token_table.h"

namespace {

constexpr vocab_tokenst body_physical_attribute_rows[] = {
    {"STRENGTH", 0}, {"AGILITY", 1}, {"TOUGHNESS", 2}, {"ENDURANCE", 3}, {"RECUPERATION", 4}, {"DISEASE_RESISTANCE", 5},
};

constexpr vocab_tokenst body_mental_attribute_rows[] = {
    {"ANALYTICAL_ABILITY", 0}, {"FOCUS", 1},    {"WILLPOWER", 2},          {"CREATIVITY", 3},    {"INTUITION", 4},
    {"PATIENCE", 5},           {"MEMORY", 6},   {"LINGUISTIC_ABILITY", 7}, {"SPATIAL_SENSE", 8}, {"MUSICALITY", 9},
    {"KINESTHETIC_SENSE", 10}, {"EMPATHY", 11}, {"SOCIAL_AWARENESS", 12},
};

constexpr vocab_tokenst body_part_flag_rows[] = {
    {"HEAD", 0},
    {"UPPERBODY", 1},
    {"LOWERBODY", 2},
    {"SIGHT", 3},
    {"EMBEDDED", 4},
    {"INTERNAL", 5},
    {"CIRCULATION", 6},
    {"SKELETON", 7},
    {"LIMB", 8},
    {"GRASP", 9},
    {"STANCE", 10},
    {"GUTS", 11},
    {"BREATHE", 12},
    {"SMALL", 13},
    {"THROAT", 14},
    {"JOINT", 15},
    {"THOUGHT", 16},
    {"NERVOUS", 17},
    {"RIGHT", 18},
    {"LEFT", 19},
    {"HEAR", 20},
    {"SMELL", 21},
    {"FLIER", 22},
    {"DIGIT", 23},
    {"MOUTH", 24},
    {"APERTURE", 25},
    {"SOCKET", 26},
    {"TOTEMABLE", 27},
    {"UNDER_PRESSURE", 30},
    {"VERMIN_BUTCHER_ITEM", 32},
    {"CONNECTOR", 33},
    {"PREVENTS_PARENT_COLLAPSE", 36},
    {"GELDABLE", 38},
};

constexpr vocab_tokenst body_part_position_rows[] = {
    {"FRONT", 0}, {"BACK", 1}, {"SIDES", 2}, {"RIGHT", 3}, {"LEFT", 4}, {"TOP", 5}, {"BOTTOM", 6},
};

constexpr vocab_tokenst body_part_relation_rows[] = {
    {"AROUND", 0},   {"SURROUNDED_BY", 1}, {"ABOVE", 2},  {"BELOW", 3},
    {"IN_FRONT", 4}, {"BEHIND", 5},        {"CLEANS", 6}, {"CLEANED_BY", 7},
};

constexpr vocab_tokenst body_part_group_rows[] = {
    {"TYPE", 0},     {"BY_TYPE", 0, true},     {"BYTYPE", 0, true},
    {"TOKEN", 1},    {"BY_TOKEN", 1, true},    {"BYTOKEN", 1, true},
    {"CATEGORY", 2}, {"BY_CATEGORY", 2, true}, {"BYCATEGORY", 2, true},
};

constexpr vocab_tokenst body_appearance_modifier_rows[] = {
    {"HEIGHT", 0},        {"BROADNESS", 1},        {"LENGTH", 2},
    {"CLOSE_SET", 3},     {"DEEP_SET", 4},         {"HIGH_POSITION", 5},
    {"LARGE_IRIS", 6},    {"WRINKLY", 7},          {"CURLY", 8},
    {"CONVEX", 9},        {"DENSE", 10},           {"THICKNESS", 11},
    {"UPTURNED", 12},     {"SPLAYED_OUT", 13},     {"HANGING_LOBES", 14},
    {"GAPS", 15},         {"HIGH_CHEEKBONES", 16}, {"BROAD_CHIN", 17},
    {"JUTTING_CHIN", 18}, {"SQUARE_CHIN", 19},     {"ROUND_VS_NARROW", 20},
    {"GREASY", 21},       {"DEEP_VOICE", 22},      {"RASPY_VOICE", 23},
};

constexpr vocab_tokenst body_rate_scale_rows[] = {{"DAILY", 0}, {"WEEKLY", 1}, {"MONTHLY", 2}, {"YEARLY", 3}};
constexpr vocab_tokenst body_replacement_method_rows[] = {{"FADE", 0}, {"ROOT", 1}};
constexpr vocab_tokenst body_pattern_rows[] = {{"MONOTONE", 0}, {"STRIPES", 1},   {"IRIS_EYE", 2},
                                               {"SPOTS", 3},    {"PUPIL_EYE", 4}, {"MOTTLED", 5}};
constexpr vocab_tokenst body_tissue_shape_rows[] = {
    {"LAYER", 0}, {"STRANDS", 1}, {"FEATHERS", 2}, {"SCALES", 3}, {"CUSTOM", 4}};
constexpr vocab_tokenst body_genetic_model_rows[] = {
    {"MIX", 0}, {"DOMINANT_LESS", 1}, {"DOMINANT_MORE", 2}, {"NONE", -1, true}};
constexpr vocab_tokenst body_word_property_rows[] = {{"SINGULAR", 0}, {"PLURAL", 1}};

constexpr vocab_tablest body_physical_attribute_table{body_physical_attribute_rows, "Physical Attribute"};
constexpr vocab_tablest body_mental_attribute_table{body_mental_attribute_rows, "Mental Attribute"};
constexpr vocab_tablest body_part_flag_table{body_part_flag_rows, "Body Part Flag"};
constexpr vocab_tablest body_part_position_table{body_part_position_rows, "Body Part Position"};
constexpr vocab_tablest body_part_relation_table{body_part_relation_rows, "Body Part Relation"};
constexpr vocab_tablest body_part_group_table{body_part_group_rows, "Body Part Group"};
constexpr vocab_tablest body_appearance_modifier_table{body_appearance_modifier_rows, "Appearance Modifier"};
constexpr vocab_tablest body_rate_scale_table{body_rate_scale_rows, "Appearance Modifier Rate Scale"};
constexpr vocab_tablest body_replacement_method_table{body_replacement_method_rows, "Replacement Method"};
constexpr vocab_tablest body_pattern_table{body_pattern_rows, "Pattern"};
constexpr vocab_tablest body_tissue_shape_table{body_tissue_shape_rows, "Tissue Shape"};
constexpr vocab_tablest body_genetic_model_table{body_genetic_model_rows, "Genetic Model"};
constexpr vocab_tablest body_word_property_table{body_word_property_rows, "Word Property"};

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
    return vocab_parse(body_physical_attribute_table, token);
}

int32_t token_to_mental_attribute(const std::string &token) {
    return vocab_parse(body_mental_attribute_table, token);
}

int32_t token_to_body_part_flag(const std::string &token, bool log) {
    return log ? vocab_parse(body_part_flag_table, token) : vocab_find(body_part_flag_table, token);
}

int32_t token_to_body_part_position(const std::string &token, bool log) {
    return log ? vocab_parse(body_part_position_table, token) : vocab_find(body_part_position_table, token);
}

int32_t token_to_body_part_relation(const std::string &token, bool log) {
    return log ? vocab_parse(body_part_relation_table, token) : vocab_find(body_part_relation_table, token);
}

int32_t token_to_body_part_group(const std::string &token, bool log) {
    return log ? vocab_parse(body_part_group_table, token) : vocab_find(body_part_group_table, token);
}

int32_t token_to_appearance_modifier(const std::string &token) {
    return vocab_parse(body_appearance_modifier_table, token);
}

int32_t token_to_appearance_rate_scale(const std::string &token) {
    return vocab_parse(body_rate_scale_table, token);
}

int32_t token_to_replacement_method(const std::string &token) {
    return vocab_parse(body_replacement_method_table, token);
}

int32_t token_to_pattern(const std::string &token) {
    return vocab_parse(body_pattern_table, token);
}

int32_t token_to_tissue_shape(const std::string &token) {
    return vocab_parse(body_tissue_shape_table, token);
}

int32_t token_to_genetic_model(const std::string &token) {
    return vocab_parse(body_genetic_model_table, token);
}

int32_t token_to_word_property(const std::string &token) {
    return vocab_parse(body_word_property_table, token);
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
    errorlog_string(vocab_unrecognized_line("Tissue Layer Shapings", token, context));
}

void body_part_flag_token(int32_t flag, std::string &out) {
    vocab_write_or_none(body_part_flag_table, flag, out);
}
void body_part_position_token(int32_t position, std::string &out) {
    vocab_write_or_none(body_part_position_table, position, out);
}
void body_part_relation_token(int32_t relation, std::string &out) {
    vocab_write_or_none(body_part_relation_table, relation, out);
}
void body_part_group_token(int32_t group, std::string &out) {
    vocab_write_or_none(body_part_group_table, group, out);
}
void physical_attribute_token(int32_t attribute, std::string &out) {
    vocab_write_or_none(body_physical_attribute_table, attribute, out);
}
void mental_attribute_token(int32_t attribute, std::string &out) {
    vocab_write_or_none(body_mental_attribute_table, attribute, out);
}
void appearance_modifier_token(int32_t modifier, std::string &out) {
    vocab_write_or_none(body_appearance_modifier_table, modifier, out);
}
void appearance_rate_scale_token(int32_t scale, std::string &out) {
    vocab_write_or_none(body_rate_scale_table, scale, out);
}
void replacement_method_token(int32_t method, std::string &out) {
    vocab_write_or_none(body_replacement_method_table, method, out);
}
void pattern_token(int32_t pattern, std::string &out) {
    vocab_write_or_none(body_pattern_table, pattern, out);
}
void tissue_shape_token(int32_t shape, std::string &out) {
    vocab_write_or_none(body_tissue_shape_table, shape, out);
}
void genetic_model_token(int32_t model, std::string &out) {
    vocab_write_or_none(body_genetic_model_table, model, out);
}
void word_property_token(int32_t property, std::string &out) {
    vocab_write_or_none(body_word_property_table, property, out);
}
