#pragma once
// Building definitions of the raws.
// Stand-in: only the token; the building definition raws fill it in.

#include <string>

struct building_defst {
    std::string id; // the object's token
};
