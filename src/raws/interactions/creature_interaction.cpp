#include "raws/interactions/creature_interaction.h"

// Stand-in: knows no CDI sub-token and resolves nothing; the creature
// interaction records of the materials work replace both.
bool creature_interaction_parse_token(const std::string &, int32_t &, const std::string &,
                                      const std::vector<creature_interactionst *> &) {
    return false;
}

void creature_interaction_finalize(creature_interactionst &) {}
