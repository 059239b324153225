#pragma once
// Item definitions of the raws.
// Stand-in: only the token and the lists; the item definition raws fill it in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct itemdefst {
    virtual ~itemdefst() = default;
    std::string id; // the object's token
    int16_t subtype = -1; // the number items of its kind refer to it by
};

// Every item definition in one list; the lists by item kind borrow from it.
struct itemdef_listst {
    std::vector<std::unique_ptr<itemdefst>> all;
};
