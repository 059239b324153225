#pragma once
// The personality facets by token: the parser that creature and syndrome raws
// read facet names with.

#include <cstdint>
#include <string>

// Facet 0-49 of a facet token; -1 after the line
// "Unrecognized Personality Facet Token: " + token.
int32_t parse_personality_facet_token(const std::string &token);
