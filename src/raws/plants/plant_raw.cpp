#include "raws/plants/plant_raw.h"

#include "raws/loader/raw_object_reader.h"
#include "world/world.h"

void plant_parse_object(const std::vector<std::string> &lines, bool generated) {
    raw_read_kept_token_objects(
        lines, world.raws.plants, "plant", raw_duplicate_rule::replace, generated,
        [](const std::string &name) { return name == "PLANT" ? std::make_unique<plant_rawst>() : nullptr; });
}

void write_generated_plants(const std::vector<std::unique_ptr<plant_rawst>> &store, std::vector<raw_layert> &out) {
    raw_write_generated_layers(
        store, "plant_generated", "[OBJECT:PLANT]", [](const plant_rawst &r) { return "[PLANT:" + r.id + "]"; }, out);
}
