#include "buildings/building_def.h"

#include "raws/loader/raw_object_reader.h"
#include "world/world.h"

void read_building_definitions(const std::vector<std::string> &lines) {
    raw_read_kept_token_objects(lines, world.raws.building_defs, "building", raw_duplicate_rule::replace, false,
                                [](const std::string &name) -> std::unique_ptr<building_defst> {
                                    if (name != "BUILDING_WORKSHOP" && name != "BUILDING_FURNACE")
                                        return nullptr;
                                    auto def = std::make_unique<building_defst>();
                                    def->header = name;
                                    return def;
                                });
}
