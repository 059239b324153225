#pragma once
// A plant definition of the raws.
// Stand-in: the token, the tokens as written and the generated mark; the plant
// raws fill it in and read the kept tokens.

#include <memory>
#include <string>
#include <vector>

#include "raws/loader/raw_layer.h"
#include "raws/materials/material.h"

struct plant_rawst {
    std::string id;                      // the object's token
    std::vector<std::string> raw_tokens; // every token after the header, as written
    bool generated = false;              // read from "GENERATED" in generated raws
    std::vector<std::unique_ptr<materialst>> materials; // material type 419 + position
};

// Reads the PLANT objects of one file or layer into the world's store.
void plant_parse_object(const std::vector<std::string> &lines, bool generated);
// One layer per generated plant, in store order.
void write_generated_plants(const std::vector<std::unique_ptr<plant_rawst>> &store, std::vector<raw_layert> &out);
