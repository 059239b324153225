#pragma once
// A material template of the raws.
// Stand-in: only the token; the material raws fill it in.

#include <string>

struct material_templatest {
    std::string id; // the object's token
};
