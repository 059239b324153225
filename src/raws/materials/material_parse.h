#pragma once
// The material vocabulary that materials and material templates share.

#include <cstdint>
#include <string>
#include <vector>

struct material_propertiesst;

// Which reader applies the shared tokens: a template reads STONE_NAME and
// IS_GEM field by field, clamps SOAP_LEVEL to 1-3 and knows no MULTIPLY_VALUE.
enum class material_token_reader { material, material_template };

// Applies one of the shared property tokens (everything but PREFIX, the flag
// tokens and the syndrome tokens) to every target; false when the token is not
// one of them. Arguments are read once, from the line at position.
bool material_parse_property_token(const std::string &token, int32_t &position, const std::string &line,
                                   const std::vector<material_propertiesst *> &targets, material_token_reader reader);
