#include "raws/inorganic_raw.h"

#include "raws/loader/raw_object_reader.h"
#include "world/world.h"

void inorganic_parse_object(const std::vector<std::string> &lines, bool generated) {
    raw_read_kept_token_objects(
        lines, world.raws.inorganics, "inorganic", raw_duplicate_rule::replace, generated,
        [](const std::string &name) { return name == "INORGANIC" ? std::make_unique<inorganic_rawst>() : nullptr; });
}

void write_generated_inorganics(const std::vector<std::unique_ptr<inorganic_rawst>> &store,
                                std::vector<raw_layert> &out) {
    raw_write_generated_layers(
        store, "inorganic_generated", "[OBJECT:INORGANIC]",
        [](const inorganic_rawst &r) { return "[INORGANIC:" + r.id + "]"; }, out);
}
