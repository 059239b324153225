#pragma once
// Reaction definitions of the raws.
// Stand-in: the token, the tokens as written and the generated mark; the
// reaction raws fill them in, read the kept tokens and make the categories.

#include <memory>
#include <string>
#include <vector>

#include "raws/loader/raw_layer.h"

struct reaction_rawst {
    std::string id;                      // the object's token
    std::string name;                    // NAME, shown in menus and uses lists
    std::vector<std::string> raw_tokens; // every token after the header, as written
    bool generated = false;              // read from "GENERATED" in generated raws
};

struct reaction_categoryst {
    std::string id; // the object's token
};

// Reads the REACTION objects of one file or layer into store.
void reaction_read_object(std::vector<std::unique_ptr<reaction_rawst>> &store, const std::vector<std::string> &lines,
                          bool generated);
// One layer per generated reaction, in store order.
void reaction_write_raws(const std::vector<std::unique_ptr<reaction_rawst>> &store, std::vector<raw_layert> &out);
