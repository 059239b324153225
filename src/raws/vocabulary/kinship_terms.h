#pragma once
// The English word for a family relation, from a kinship code 0-64 that the
// caller worked out from the family links.

#include <cstdint>
#include <string>

// Replaces out with the term ("no relationship" outside 0-64), after "a " or
// "an " when article is set, in the plural when plural is set.
void kinship_term(int16_t code, std::string &out, bool article, bool plural);
