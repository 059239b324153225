#include "jobs/reaction_raw.h"

#include "raws/loader/raw_object_reader.h"

void reaction_read_object(std::vector<std::unique_ptr<reaction_rawst>> &store, const std::vector<std::string> &lines,
                          bool generated) {
    raw_read_kept_token_objects(
        lines, store, "reaction", raw_duplicate_rule::keep_first, generated,
        [](const std::string &name) { return name == "REACTION" ? std::make_unique<reaction_rawst>() : nullptr; });
}

void reaction_write_raws(const std::vector<std::unique_ptr<reaction_rawst>> &store, std::vector<raw_layert> &out) {
    raw_write_generated_layers(
        store, "reaction_layer", "[OBJECT:REACTION]", [](const reaction_rawst &r) { return "[REACTION:" + r.id + "]"; },
        out);
}
