#pragma once
// A material template of the raws.
// Stand-in: the token and the tokens as written; the material raws fill it in
// and read the kept tokens.

#include <memory>
#include <string>
#include <vector>

struct material_templatest {
    std::string id;                      // the object's token
    std::vector<std::string> raw_tokens; // every token after the header, as written
};

// Reads the MATERIAL_TEMPLATE objects of one file into store.
void material_template_parse_object(const std::vector<std::string> &lines,
                                    std::vector<std::unique_ptr<material_templatest>> &store);
