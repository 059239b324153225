#include "raws/creatures/creature_raw.h"

// Stand-in: reads nothing; the creature object parser replaces it.
void creature_parse_object(const std::vector<std::string> &lines, bool generated, creature_raw_listst &store) {}
