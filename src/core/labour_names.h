#pragma once
// Display names of the colony's labours (0-82) and of the headings (-13 to
// -2) that the labour lists group them under.

#include <cstdint>
#include <string>

// Replaces out with the name; empty for -1 and any number outside -13..82.
void labour_name(std::string &out, int32_t labour);
