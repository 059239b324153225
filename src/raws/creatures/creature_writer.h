#pragma once
// The raw text of generated creatures, which exist in no raw file: one layer
// per creature, parsed back in the same order when a save is loaded so that
// each gets its old race number again.

#include <cstdint>
#include <vector>

#include "raws/loader/raw_layer.h"

struct creature_raw_listst;

// Appends one layer per creature with the GENERATED flag, in race order:
// "creature_layer", "[OBJECT:CREATURE]", "[CREATURE:" + token + "]", then the
// creature's kept tokens unchanged.
void creature_raws_write_layer(const creature_raw_listst &list, std::vector<raw_layert> &out);
