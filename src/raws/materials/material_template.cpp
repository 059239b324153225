#include "raws/materials/material_template.h"

#include "raws/loader/raw_object_reader.h"

void material_template_parse_object(const std::vector<std::string> &lines,
                                    std::vector<std::unique_ptr<material_templatest>> &store) {
    raw_read_kept_token_objects(
        lines, store, "material_template", raw_duplicate_rule::replace, false, [](const std::string &name) {
            return name == "MATERIAL_TEMPLATE" ? std::make_unique<material_templatest>() : nullptr;
        });
}
