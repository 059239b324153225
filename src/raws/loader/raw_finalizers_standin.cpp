#include "raws/loader/raw_finalizers.h"

#include "buildings/building_def.h"
#include "raws/creatures/creature_finalize.h"
#include "raws/creatures/creature_writer.h"
#include "raws/interactions/interaction_raw.h"
#include "raws/language/word_selector.h"
#include "raws/loader/raw_store.h"
#include "raws/materials/world_material_tables.h"
#include "world/world.h"

// Stand-in: every function of this file except raws_finalize_generated_ranges
// and building_defs_finalize does nothing until its kind's own finaliser
// exists (entities, reactions); those replace them one by one.

void building_defs_finalize() {
    finalize_all_building_definitions();
}
void entity_raws_finalize_range(int32_t, int32_t) {}
void reaction_finalize_range(std::vector<std::unique_ptr<reaction_rawst>> &, int32_t, int32_t) {}

// Stand-in: the batch finaliser of the reaction code replaces this one; it
// runs the same passes per range with each kind's per-definition finisher.
void raws_finalize_generated_ranges(const raw_generation_recordst &record, const std::string &root) {
    inorganic_raws_finalize_range(record.inorganics_first, record.inorganics_end);
    plant_raws_finalize_range(record.plants_first, record.plants_end);
    itemdef_finalize_range(record.itemdefs_first, record.itemdefs_end);
    creature_raws_finalize_range(world.raws.creatures, record.creatures_first, record.creatures_end);
    entity_raws_finalize_range(record.entities_first, record.entities_end);
    if (record.reactions_first != -1)
        reaction_finalize_range(world.raws.reactions, record.reactions_first, record.reactions_end);
    interaction_finalize_range(record.interactions_first, record.interactions_end, root);
    interaction_register_syndromes(record.interactions_first, record.interactions_end);
    language_init_word_selectors(-1, -1, 0, record.translations_first, record.translations_end);
    // The batch's definitions are in their lists for good: the lookup table takes them in.
    material_lookup_build();
}
