#include "items/itemdef.h"

#include <string_view>

#include "raws/loader/raw_object_reader.h"
#include "world/world.h"

namespace {

// The item kinds a definition header may name, after "ITEM_".
constexpr std::string_view itemdef_header_kinds[] = {"AMMO",       "ARMOR", "FOOD",     "GLOVES", "HELM",
                                                     "INSTRUMENT", "PANTS", "SHIELD",   "SHOES",  "SIEGEAMMO",
                                                     "TOOL",       "TOY",   "TRAPCOMP", "WEAPON"};

} // namespace

void itemdef_parse_object(const std::vector<std::string> &lines, bool generated) {
    raw_read_kept_token_objects(lines, world.raws.itemdefs->all, "item", raw_duplicate_rule::replace, generated,
                                [](const std::string &name) -> std::unique_ptr<itemdefst> {
                                    if (name.rfind("ITEM_", 0) != 0)
                                        return nullptr;
                                    const std::string_view kind = std::string_view(name).substr(5);
                                    for (std::string_view k : itemdef_header_kinds) {
                                        if (k == kind) {
                                            auto def = std::make_unique<itemdefst>();
                                            def->item_kind = std::string(kind);
                                            return def;
                                        }
                                    }
                                    return nullptr;
                                });
}

void itemdef_write_layer(const itemdef_listst &store, std::vector<raw_layert> &out) {
    raw_write_generated_layers(
        store.all, "item_layer", "[OBJECT:ITEM]",
        [](const itemdefst &d) { return "[ITEM_" + d.item_kind + ":" + d.id + "]"; }, out);
}
