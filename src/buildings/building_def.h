#pragma once
// Building definitions of the raws (custom workshops and furnaces).
// Stand-in: the token, the header word and the tokens as written; the building
// definition raws replace them with the definition classes.

#include <memory>
#include <string>
#include <vector>

struct building_defst {
    std::string id;                      // the object's token
    std::string header;                  // "BUILDING_WORKSHOP" or "BUILDING_FURNACE"
    std::vector<std::string> raw_tokens; // every token after the header, as written
};

// Reads the BUILDING_WORKSHOP and BUILDING_FURNACE objects of one file into
// the world's store.
void read_building_definitions(const std::vector<std::string> &lines);
