#pragma once
// Colour, shape and pattern descriptors of the raws.
// Stand-in: only the token; the descriptor parser fills them in.

#include <string>
#include <vector>

struct descriptor_colorst {
    std::string id; // the object's token
};

struct descriptor_shapest {
    std::string id; // the object's token
};

struct descriptor_patternst {
    std::string id; // the object's token
};

// Reads the COLOR, SHAPE and COLOR_PATTERN objects of one file.
void descriptor_parse_object(const std::vector<std::string> &lines);
