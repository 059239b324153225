#pragma once
// What butchering a small creature leaves: meat of its butcher materials and
// a corpse piece for each part marked to be kept.

#include <cstdint>
#include <memory>
#include <vector>

struct creature_raw_listst;
struct itemst;

// Appends the meat items (butcher materials from the last to the first) and
// then the corpse pieces (marked parts from the last to the first); nothing
// for a bad race or caste.
void caste_make_butcher_pieces(const creature_raw_listst &list, int16_t race, int16_t caste,
                               std::vector<std::unique_ptr<itemst>> &out);
