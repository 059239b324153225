#include "history/entity_raw.h"

#include "raws/loader/raw_object_reader.h"
#include "world/world.h"

void entity_raw_read(const std::vector<std::string> &lines, bool generated) {
    raw_read_kept_token_objects(
        lines, world.raws.entities, "entity", raw_duplicate_rule::keep_first, generated,
        [](const std::string &name) { return name == "ENTITY" ? std::make_unique<entity_rawst>() : nullptr; });
}

void entity_layer_write(const std::vector<std::unique_ptr<entity_rawst>> &store, std::vector<raw_layert> &out) {
    raw_write_generated_layers(
        store, "entity_layer", "[OBJECT:ENTITY]", [](const entity_rawst &r) { return "[ENTITY:" + r.id + "]"; }, out);
}
