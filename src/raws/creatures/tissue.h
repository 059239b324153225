#pragma once
// Tissue templates of the raws.
// Stand-in: the token and the tokens as written; the tissue raws fill it in
// and read the kept tokens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct tissue_templatest {
    std::string id;                      // the object's token
    std::vector<std::string> raw_tokens; // every token after the header, as written
};

// Stand-in: the tissue raws replace it with the full record.
struct tissue_rawst {
    std::string id;

    // Fill a new tissue whose id the caller has set (USE_TISSUE, USE_TISSUE_TEMPLATE).
    void copy_from_tissue(const tissue_rawst &source);
    void copy_from_template(const tissue_templatest &source);
};

// One tissue-definition token applied to a creature's current tissue; false
// when the token is not a tissue token.
bool tissue_parse_definition(tissue_rawst &tissue, const std::string &token, int32_t &position,
                             const std::string &line);

// Reads the TISSUE_TEMPLATE objects of one file into store.
void tissue_template_parse_object(const std::vector<std::string> &lines,
                                  std::vector<std::unique_ptr<tissue_templatest>> &store);
