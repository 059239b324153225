#pragma once
// Reading CREATURE objects: each creature's tokens are first collected into its
// raws list (copies, variations and insertion points applied), then the
// creature is built from that list.

#include <memory>
#include <string>
#include <vector>

#include "raws/creatures/creature_raw.h"

struct creature_variationst;

// Builds the context's creature from its collected raws; nothing without a creature.
void creature_parse_tokens(creature_parse_contextst &context, bool generated);

// The same as creature_parse_object (creature_raw.h), with the variations
// looked up in the given list instead of the world's.
void creature_parse_object(const std::vector<std::string> &lines, bool generated, creature_raw_listst &store,
                           const std::vector<std::unique_ptr<creature_variationst>> &variations);
