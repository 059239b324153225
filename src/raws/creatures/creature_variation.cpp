#include "raws/creatures/creature_variation.h"

// Stand-in: reads nothing; the creature variation parser replaces it.
void creature_variation_parse_object(const std::vector<std::string> &lines, std::vector<std::unique_ptr<creature_variationst>> &store) {}
