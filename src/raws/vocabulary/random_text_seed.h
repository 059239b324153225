#pragma once
// Generator states seeded from a text (a world's or a batch's seed words), and
// the random quality level of a new item by kind.

#include <cstdint>
#include <string>

// Pushes a state of the one generator stack seeded from the text's first 20
// characters (an overflowing push is logged and reuses the top state, as every
// push does). Pop it with random_pop.
void random_push_seed_string(const std::string &seed);

// Seeds a state's 624 words from the text, before its first twist.
void random_seed_state_from_text(uint32_t *words, const std::string &seed);

// Quality level 0-5 for an item of the kind; a kind outside 0-15 gives 0
// without drawing.
int16_t random_item_quality(int16_t kind);
