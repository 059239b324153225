#pragma once
// Creature variations: named, parameterised edits of a creature's collected
// token list (removals, conversions of token text, additions). The same edit
// tokens written inside a creature make the creature's own variation.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One conversion: in tokens matched by master (empty: every token), target
// becomes replacement.
struct cv_convert_tagst {
    std::string master;
    std::string target;
    std::string replacement;
    int32_t arg_index = -1; // condition: argument arg_index equals arg_value; -1 none
    std::string arg_value;
};

struct creature_variationst {
    std::string id;
    std::vector<std::unique_ptr<cv_convert_tagst>> convert_tags;
    // Add entries, parallel: token text without brackets and its condition.
    std::vector<std::string> add_tags;
    std::vector<int32_t> add_tag_arg_indices;
    std::vector<std::string> add_tag_arg_values;
    // Remove entries, parallel, of the same form.
    std::vector<std::string> remove_tags;
    std::vector<int32_t> remove_tag_arg_indices;
    std::vector<std::string> remove_tag_arg_values;

    // Deletes every conversion and empties every list (the id stays).
    void clear();
};

// The fields after position joined by ':' up to an empty field or the closing
// "]"; true when not empty. Colons inside edited token text survive this way.
bool cv_token_read_rest(std::string &out, const std::string &line, int32_t &position);

// Parses one variation token (name already read, position after it) into the
// variation; false when the name is not a variation token. current is the
// conversion that CVCT_ tokens change (null: none).
bool creature_variation_parse_tag(creature_variationst &variation, const std::string &token, int32_t &position,
                                  const std::string &line, cv_convert_tagst *&current);

// Reads the CREATURE_VARIATION objects of one file.
void creature_variation_parse_object(const std::vector<std::string> &lines,
                                     std::vector<std::unique_ptr<creature_variationst>> &store);

// Applies the variation to a creature's tokens ("[NAME:ARG]" each): removals,
// then conversions, then additions inserted at position, which moves past them.
void creature_variation_convert(const creature_variationst &variation, std::vector<std::string> &tokens,
                                int32_t &position, const std::vector<std::string> &args);
// The same, keeping line_indices parallel to tokens: added tokens take
// added_line_index.
void creature_variation_convert(const creature_variationst &variation, std::vector<std::string> &tokens,
                                int32_t &position, const std::vector<std::string> &args,
                                std::vector<size_t> *line_indices, size_t added_line_index);
