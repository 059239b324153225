#pragma once
// A caste's gaits and sounds.

#include <cstdint>
#include <string>
#include <vector>

struct caste_gaitst {};  // Stand-in: replaced by the caste movement tokens.
struct caste_soundst {}; // Stand-in: replaced by the caste sound tokens.
