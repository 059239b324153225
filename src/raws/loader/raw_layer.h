#pragma once
// A raw layer: the raw text of one generated definition as a list of lines
// (a name line, the object-type header, the object's header, its tokens), kept
// in saves and parsed again with the generated flag.

#include <string>
#include <vector>

using raw_layert = std::vector<std::string>;
