#pragma once
// Item definitions of the raws.
// Stand-in: the token, the item kind word, the tokens as written and the
// generated mark, in one list; the item definition raws replace them with the
// definition classes and the lists by item kind.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raws/loader/raw_layer.h"

struct itemdefst {
    virtual ~itemdefst() = default;
    std::string id;                      // the object's token
    std::string item_kind;               // "WEAPON", "ARMOR" ... from the "ITEM_" header
    std::vector<std::string> raw_tokens; // every token after the header, as written
    bool generated = false;              // read from "GENERATED" in generated raws
    int16_t subtype = -1; // the number items of its kind refer to it by
};

// Every item definition in one list; the lists by item kind borrow from it.
struct itemdef_listst {
    std::vector<std::unique_ptr<itemdefst>> all;
};

// Reads the item definition objects ("ITEM_WEAPON" ... "ITEM_FOOD") of one
// file or layer into the world's store.
void itemdef_parse_object(const std::vector<std::string> &lines, bool generated);
// One layer per generated item definition, in store order.
void itemdef_write_layer(const itemdef_listst &store, std::vector<raw_layert> &out);
