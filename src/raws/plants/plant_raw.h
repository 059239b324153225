#pragma once
// A plant definition of the raws.
// Stand-in: only the token; the plant raws fill it in.

#include <memory>
#include <string>
#include <vector>

#include "raws/materials/material.h"

struct plant_rawst {
    std::string id; // the object's token
    std::vector<std::unique_ptr<materialst>> materials; // material type 419 + position
};
