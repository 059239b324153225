#pragma once
// Tissue templates of the raws.
// Stand-in: only the token; the tissue raws fill it in.

#include <string>

struct tissue_templatest {
    std::string id; // the object's token
};
