// Macro files: every file of the macro folder is loaded when the macro list
// opens; what loads is written back and must load again unchanged, then plays.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "interface/input_timeline.h"
#include "interface/interface_key_table.h"
#include "interface/macro.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::ensure_key_table();
    fuzz_support::write_input(std::string(macro_folder) + "/fuzzed.mak", data, size);
    macro_table.clear();
    macro_list_files();
    if (macro_table.size() > 1)
        std::abort(); // one file holds one macro
    if (!macro_table.empty()) {
        const std::string name = macro_table.begin()->first;
        const macrost loaded = macro_table.begin()->second;
        const std::string again = "again.mak";
        if (!macro_save(again, name, loaded))
            std::abort();
        macro_table.clear();
        macro_load(again);
        auto it = macro_table.find(name);
        if (it == macro_table.end() || it->second != loaded) {
            std::fprintf(stderr, "macro changed over a save and reload\n");
            std::abort();
        }
        macro_activate(name);
        macro_play(0);
        input_clear();
        recorded_macro.clear();
    }
    macro_table.clear();
    return 0;
}
