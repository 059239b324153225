#include "raws/creatures/tissue.h"

#include "raws/loader/raw_object_reader.h"

void tissue_template_parse_object(const std::vector<std::string> &lines,
                                  std::vector<std::unique_ptr<tissue_templatest>> &store) {
    raw_read_kept_token_objects(lines, store, "tissue_template", raw_duplicate_rule::replace, false,
                                [](const std::string &name) {
                                    return name == "TISSUE_TEMPLATE" ? std::make_unique<tissue_templatest>() : nullptr;
                                });
}

// Stand-in: the record holds only its id, which a copy keeps; the tissue raws
// replace this with the copy of every field.
void tissue_rawst::copy_from_template(const tissue_templatest &) {}
