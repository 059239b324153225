#include "raws/creatures/tissue.h"

#include "raws/loader/raw_object_reader.h"

void tissue_template_parse_object(const std::vector<std::string> &lines,
                                  std::vector<std::unique_ptr<tissue_templatest>> &store) {
    raw_read_kept_token_objects(lines, store, "tissue_template", raw_duplicate_rule::replace, false,
                                [](const std::string &name) {
                                    return name == "TISSUE_TEMPLATE" ? std::make_unique<tissue_templatest>() : nullptr;
                                });
}

// Stand-in: the record has no field to copy yet; the tissue raws replace these.
void tissue_rawst::copy_from_tissue(const tissue_rawst &) {}
void tissue_rawst::copy_from_template(const tissue_templatest &) {}

// Stand-in: knows no tissue token yet; the tissue raws replace it.
bool tissue_parse_definition(tissue_rawst &, const std::string &, int32_t &, const std::string &) { return false; }
