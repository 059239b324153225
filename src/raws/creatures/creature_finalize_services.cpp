#include "raws/creatures/creature_finalize_services.h"

#include "raws/creatures/creature_raw.h"
#include "world/world.h"

// Stand-in: the threat ratings of the creature selection code replace this;
// until then the slot keeps whatever it held.
void caste_store_threat_rating(caste_rawst &) {}

// Stand-in: the caste registration of syndromes replaces this; until then
// syndromes stay unnumbered and unlinked.
void syndromes_register(std::vector<std::unique_ptr<syndromest>> &, int16_t, int32_t, int32_t) {}
