#pragma once
// An interaction definition of the raws.
// Stand-in: the token, the tokens as written and the generated mark; the
// interaction raws (interaction_read_raws, interaction_collect_generated_raws)
// replace the parser and the layer writer and read the kept tokens.

#include <memory>
#include <string>
#include <vector>

#include "raws/loader/raw_layer.h"

struct interaction_rawst {
    std::string id;                      // the object's token
    std::vector<std::string> raw_tokens; // every token after the header, as written
    bool generated = false;              // read from "GENERATED" in generated raws
};

// Reads the INTERACTION objects of one file or layer into the world's store.
void interaction_parse_object(const std::vector<std::string> &lines, bool generated);
// One layer per generated interaction, in store order.
void interaction_write_layer(const std::vector<std::unique_ptr<interaction_rawst>> &store,
                             std::vector<raw_layert> &out);
