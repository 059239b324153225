#pragma once
// The raw kinds whose definitions world generation makes: their parsers with
// the generated flag on, fed a layer's lines as a save holds them, and their
// layer writers. The generated-raw fuzz target picks the kind by the first
// byte of its input; the seeds find a kind's byte by its name.

#include <string>
#include <vector>

#include "raws/loader/raw_layer.h"

namespace fuzz_support {

struct raw_layer_kindst {
    const char *name; // the kind of its "[OBJECT:" header
    // Reads the lines (the first is the layer's name line) into the world's raws.
    void (*parse)(const std::vector<std::string> &lines);
    // Appends a layer per generated definition; null for a kind without one.
    void (*write)(std::vector<raw_layert> &out);
};

const std::vector<raw_layer_kindst> &raw_layer_kinds();

} // namespace fuzz_support
