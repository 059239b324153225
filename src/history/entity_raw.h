#pragma once
// An entity definition of the raws.
// Stand-in: only the token; the entity raws fill it in.

#include <string>

struct entity_rawst {
    std::string id; // the object's token
};
