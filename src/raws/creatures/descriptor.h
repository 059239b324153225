#pragma once
// Colour, shape and colour pattern descriptors of the raws. Other raws name
// them by token; finalisation turns their word and colour tokens into indices
// and gives every colour the display colour that matches it best.

#include <cstdint>
#include <string>
#include <vector>

// One COLOR object.
struct descriptor_colorst {
    std::string id;
    std::vector<std::string> word_tokens; // emptied by finalize
    std::vector<int32_t> word_ids;        // into the language's words
    std::string name;
    int8_t display_fore = 0;            // 0-7, set by finalize
    int8_t display_bright = 0;          // 0 or 1, set by finalize
    float red = 0, green = 0, blue = 0; // 0-1

    // Matches the colour against the display palette and resolves the words.
    void finalize();
};

// Bits of descriptor_shapest::gem_flags.
inline constexpr int32_t descriptor_gems_use_noun = 1;
inline constexpr int32_t descriptor_gems_use_adj = 2;
inline constexpr int32_t descriptor_gems_use_adj_noun = 4;

// One SHAPE object.
struct descriptor_shapest {
    std::string id;
    std::vector<std::string> word_tokens; // emptied by finalize
    std::vector<int32_t> word_ids;
    std::string name_singular, name_plural;
    std::vector<std::string> adjectives;
    int32_t gem_flags = 0;
    uint8_t tile = 0;

    void finalize();
};

// One COLOR_PATTERN object, or the one-colour pattern every COLOR makes.
struct descriptor_patternst {
    std::string id;
    std::vector<int16_t> color_ids;        // into the colour list
    int16_t pattern_type = 0;              // token_to_pattern; -1 for an unknown PATTERN
    std::vector<std::string> color_tokens; // emptied by finalize

    void finalize();
};

// Reads the COLOR, SHAPE and COLOR_PATTERN objects of one file into the
// world's descriptor lists.
void descriptor_parse_object(const std::vector<std::string> &lines);
// Finalises every colour, then every shape, then every pattern.
void descriptors_finalize();
// Two colours that differ on the display when the colours allow it; -1 and -1
// without colours, 0 and 0 with one.
void descriptor_colors_pick_pair(int16_t &first, int16_t &second);
