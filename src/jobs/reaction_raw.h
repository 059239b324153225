#pragma once
// Reaction definitions of the raws.
// Stand-in: only the token; the reaction raws fill them in.

#include <string>

struct reaction_rawst {
    std::string id; // the object's token
};

struct reaction_categoryst {
    std::string id; // the object's token
};
