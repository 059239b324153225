#pragma once
// A plant definition of the raws.
// Stand-in: only the token; the plant raws fill it in.

#include <string>

struct plant_rawst {
    std::string id; // the object's token
};
