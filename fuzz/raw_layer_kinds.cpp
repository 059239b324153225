#include "raw_layer_kinds.h"

#include "history/entity_raw.h"
#include "items/defs/itemdef.h"
#include "jobs/reaction_raw.h"
#include "raws/creatures/creature_raw.h"
#include "raws/inorganic_raw.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/language/language_raws.h"
#include "raws/language/word_selector.h"
#include "raws/plants/plant_raw.h"
#include "world/world.h"

namespace fuzz_support {

const std::vector<raw_layer_kindst> &raw_layer_kinds() {
    using lines_t = const std::vector<std::string> &;
    static const std::vector<raw_layer_kindst> kinds = {
        {"LANGUAGE",
         [](lines_t lines) {
             const auto &translations = world.raws.language.translations;
             const auto first = static_cast<int32_t>(translations.size());
             language_parse_object(lines, true);
             // A generation batch finishes its own translations alone.
             language_init_word_selectors(-1, -1, 0, first, static_cast<int32_t>(translations.size()));
         },
         [](std::vector<raw_layert> &out) { language_write_layer(out); }},
        {"INORGANIC", [](lines_t lines) { inorganic_parse_object(lines, true); },
         [](std::vector<raw_layert> &out) { write_generated_inorganics(world.raws.inorganics, out); }},
        {"PLANT", [](lines_t lines) { plant_parse_object(lines, true); },
         [](std::vector<raw_layert> &out) { write_generated_plants(world.raws.plants, out); }},
        {"ITEM", [](lines_t lines) { itemdef_read_raws(lines, true); },
         [](std::vector<raw_layert> &out) { itemdef_write_layer(*world.raws.itemdefs, out); }},
        {"CREATURE", [](lines_t lines) { creature_parse_object(lines, true, world.raws.creatures); }, nullptr},
        {"ENTITY", [](lines_t lines) { entity_raw_read(lines, true); },
         [](std::vector<raw_layert> &out) { entity_layer_write(world.raws.entities, out); }},
        {"REACTION", [](lines_t lines) { reaction_read_object(world.raws.reactions, lines, true); },
         [](std::vector<raw_layert> &out) { reaction_write_raws(world.raws.reactions, out); }},
        {"INTERACTION", [](lines_t lines) { interaction_read_raws(lines, true); },
         [](std::vector<raw_layert> &out) { interaction_collect_generated_raws(out); }},
    };
    return kinds;
}

} // namespace fuzz_support
