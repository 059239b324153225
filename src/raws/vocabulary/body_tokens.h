#pragma once
// Tokens of a creature's body and looks: attributes, body-part flags,
// positions, relations and group selectors, appearance modifiers with their
// rate scales and genetic models, colour patterns, tissue shapes, word
// properties and hair shapings. Each parser gives -1 for a token it does not
// know and logs "Unrecognized ... Token: " + token (the switched ones only
// when asked).

#include <cstdint>
#include <string>
#include <vector>

int32_t token_to_physical_attribute(const std::string &token);
int32_t token_to_mental_attribute(const std::string &token);

// Bit numbers of a body part's flag set; 28, 29, 31, 34, 35 and 37 have no token.
int32_t token_to_body_part_flag(const std::string &token, bool log);
int32_t token_to_body_part_position(const std::string &token, bool log);
int32_t token_to_body_part_relation(const std::string &token, bool log);
// 0 by flag token, 1 by part token, 2 by category.
int32_t token_to_body_part_group(const std::string &token, bool log);

int32_t token_to_appearance_modifier(const std::string &token);
int32_t token_to_appearance_rate_scale(const std::string &token);
int32_t token_to_replacement_method(const std::string &token);
int32_t token_to_pattern(const std::string &token);
int32_t token_to_tissue_shape(const std::string &token);
// "NONE" is -1 without a line.
int32_t token_to_genetic_model(const std::string &token);
int32_t token_to_word_property(const std::string &token);

// The relation seen from the other part (AROUND and SURROUNDED_BY ...); -1
// for anything that is not a relation.
int16_t body_part_relation_inverse(int16_t relation);

// Empties list, then appends the shaping numbers of token (one, or the fixed
// list of a STANDARD_..._SHAPINGS group). An unknown token leaves it empty and
// logs context + ":" (when context is not empty) + the message + token.
void token_to_hair_shapings(std::vector<int16_t> &list, const std::string &token, const std::string &context);

// Number to token, for writing raw text back: out becomes the value's token
// (never an alias), or "NONE" outside the table.
void body_part_flag_token(int32_t flag, std::string &out);
void body_part_position_token(int32_t position, std::string &out);
void body_part_relation_token(int32_t relation, std::string &out);
void body_part_group_token(int32_t group, std::string &out);
void physical_attribute_token(int32_t attribute, std::string &out);
void mental_attribute_token(int32_t attribute, std::string &out);
void appearance_modifier_token(int32_t modifier, std::string &out);
void appearance_rate_scale_token(int32_t scale, std::string &out);
void replacement_method_token(int32_t method, std::string &out);
void pattern_token(int32_t pattern, std::string &out);
void tissue_shape_token(int32_t shape, std::string &out);
void genetic_model_token(int32_t model, std::string &out);
void word_property_token(int32_t property, std::string &out);
