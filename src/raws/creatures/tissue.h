#pragma once
// Tissue templates of the raws.
// Stand-in: the token and the tokens as written; the tissue raws fill it in
// and read the kept tokens.

#include <memory>
#include <string>
#include <vector>

struct tissue_templatest;

// Stand-in: the tissue raws replace it with the full record.
struct tissue_rawst {
    std::string id;

    // Fills the tissue, whose id the caller has set, from a template.
    void copy_from_template(const tissue_templatest &source);
};

struct tissue_templatest {
    std::string id;                      // the object's token
    std::vector<std::string> raw_tokens; // every token after the header, as written
};

// Reads the TISSUE_TEMPLATE objects of one file into store.
void tissue_template_parse_object(const std::vector<std::string> &lines,
                                  std::vector<std::unique_ptr<tissue_templatest>> &store);
