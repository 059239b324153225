#pragma once
// Creature variations of the raws.
// Stand-in: only the token; the creature variation parser fills it in.

#include <string>
#include <vector>
#include <memory>

struct creature_variationst {
    std::string id; // the object's token
};

// Reads the CREATURE_VARIATION objects of one file.
void creature_variation_parse_object(const std::vector<std::string> &lines, std::vector<std::unique_ptr<creature_variationst>> &store);
