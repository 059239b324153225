#pragma once
// An interaction definition of the raws.
// Stand-in: only the token; the interaction raws fill it in.

#include <string>

struct interaction_rawst {
    std::string id; // the object's token
};
