#pragma once
// An entity definition of the raws.
// Stand-in: the token, the tokens as written and the generated mark; the
// entity raws fill it in and read the kept tokens.

#include <memory>
#include <string>
#include <vector>

#include "raws/loader/raw_layer.h"

struct entity_rawst {
    std::string id;                      // the object's token
    std::vector<std::string> raw_tokens; // every token after the header, as written
    bool generated = false;              // read from "GENERATED" in generated raws
};

// Reads the ENTITY objects of one file or layer into the world's store.
void entity_raw_read(const std::vector<std::string> &lines, bool generated);
// One layer per generated entity definition, in store order.
void entity_layer_write(const std::vector<std::unique_ptr<entity_rawst>> &store, std::vector<raw_layert> &out);
