// Generated raw layers: the first byte picks a kind that world generation
// makes, the rest is split into lines and parsed with the generated flag on,
// as a save's layers are. The kind's layers are then written, read back into
// an empty store and written again: the two must agree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "raw_layer_kinds.h"
#include "world/world.h"

namespace {

// A save keeps a layer's lines as they were, so they are split only at '\n'.
std::vector<std::string> raw_generated_fuzz_lines(const uint8_t *data, size_t size) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::input_cursor in{data, size};
    const auto &kinds = fuzz_support::raw_layer_kinds();
    const fuzz_support::raw_layer_kindst &kind = kinds[in.take_byte() % kinds.size()];

    world.clear_world_and_raws();
    kind.parse(raw_generated_fuzz_lines(in.data, in.size));
    if (kind.write != nullptr) {
        std::vector<raw_layert> written;
        kind.write(written);
        world.clear_world_and_raws();
        for (const raw_layert &layer : written)
            kind.parse(layer);
        std::vector<raw_layert> again;
        kind.write(again);
        if (again != written) {
            std::fprintf(stderr, "raw_generated: %s layers changed over a write and read\n", kind.name);
            std::abort();
        }
    }
    world.clear_world_and_raws();
    fuzz_support::clean_logs();
    return 0;
}
