#include "raws/creatures/creature_writer.h"

#include "raws/creatures/creature_flags.h"
#include "raws/creatures/creature_raw.h"

void creature_raws_write_layer(const creature_raw_listst &list, std::vector<raw_layert> &out) {
    for (const std::unique_ptr<creature_rawst> &creature : list.all) {
        if (!flagarray_is_set(creature->flags, creature_flag_generated))
            continue;
        raw_layert layer;
        layer.reserve(creature->raws.size() + 3);
        layer.emplace_back("creature_layer");
        layer.emplace_back("[OBJECT:CREATURE]");
        layer.push_back("[CREATURE:" + creature->creature_id + "]");
        layer.insert(layer.end(), creature->raws.begin(), creature->raws.end());
        out.push_back(std::move(layer));
    }
}
