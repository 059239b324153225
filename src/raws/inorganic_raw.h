#pragma once
// An inorganic raw (stone, ore, gem, metal, soil ...).
// Stand-in: only the members that the shared flag lookups read so far; the
// inorganic raw loader fills in the rest.

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/materials/material.h"

struct inorganic_rawst {
    std::string id;    // the object's token
    flagarrayst flags; // inorganic flags 0-31, 4 bytes
    materialst material;
};
