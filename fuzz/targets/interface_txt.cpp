// The bindings file: read, written back, read again; the second reading must
// give the same bindings (those the file can hold) and repeat modes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "interface/interface_key_table.h"
#include "interface/key_binding.h"

namespace {

using bindings_fuzz_list = std::vector<std::pair<key_bindingst, interface_key>>;

bindings_fuzz_list bindings_fuzz_writable() {
    bindings_fuzz_list out;
    for (const auto &[binding, key] : key_bindings)
        if (key_binding_writable(binding))
            out.emplace_back(binding, key);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::ensure_key_table();
    fuzz_support::write_input("interface.txt", data, size);
    key_binding_tables_clear();
    if (!key_binding_load("interface.txt", false))
        return 0;
    const bindings_fuzz_list first = bindings_fuzz_writable();
    const auto first_modes = key_repeat_modes;
    if (!key_binding_save())
        return 0;
    key_binding_tables_clear();
    if (!key_binding_load("interface.txt", false))
        std::abort();
    if (bindings_fuzz_writable() != first || key_repeat_modes != first_modes) {
        std::fprintf(stderr, "bindings changed over a save and reload\n");
        std::abort();
    }
    key_binding_tables_clear();
    return 0;
}
