#include "raws/interactions/interaction_raw.h"

#include "raws/loader/raw_object_reader.h"
#include "world/world.h"

void interaction_parse_object(const std::vector<std::string> &lines, bool generated) {
    raw_read_kept_token_objects(lines, world.raws.interactions, "interaction", raw_duplicate_rule::keep_first,
                                generated, [](const std::string &name) {
                                    return name == "INTERACTION" ? std::make_unique<interaction_rawst>() : nullptr;
                                });
}

void interaction_write_layer(const std::vector<std::unique_ptr<interaction_rawst>> &store,
                             std::vector<raw_layert> &out) {
    raw_write_generated_layers(
        store, "interaction_layer", "[OBJECT:INTERACTION]",
        [](const interaction_rawst &r) { return "[INTERACTION:" + r.id + "]"; }, out);
}
