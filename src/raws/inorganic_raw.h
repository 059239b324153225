#pragma once
// An inorganic raw (stone, ore, gem, metal, soil ...).
// Stand-in: the token, the tokens as written, the generated mark and the
// members that the shared flag lookups read; the inorganic raw loader fills
// in the rest and reads the kept tokens.

#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "raws/loader/raw_layer.h"
#include "raws/materials/material.h"

struct inorganic_rawst {
    std::string id;    // the object's token
    flagarrayst flags; // inorganic flags 0-31, 4 bytes
    std::vector<std::string> raw_tokens; // every token after the header, as written
    bool generated = false;              // read from "GENERATED" in generated raws
    materialst material;
};

// Reads the INORGANIC objects of one file or layer into the world's store.
void inorganic_parse_object(const std::vector<std::string> &lines, bool generated);
// One layer per generated inorganic, in store order.
void write_generated_inorganics(const std::vector<std::unique_ptr<inorganic_rawst>> &store,
                                std::vector<raw_layert> &out);
