// Diplomacy scripts: a packed script in the script folder, registered the way
// start-up registers them, then attached by name and stepped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dipscript.h"
#include "fuzz_support.h"
#include "interface/text_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input("data/dipscript/fuzzed", data, size);
    dipscript_registry_clear();
    dipscript_registry_load("data/dipscript/", [](std::vector<std::string> &lines, const std::string &path) {
        return packed_text_file_read(lines, path, true, false);
    });
    std::vector<std::string> names;
    for (const auto &info : dipscript_registry)
        names.push_back(info->name);
    for (const std::string &name : names) {
        active_dipscriptst active;
        if (!active_dipscript_attach(active, name))
            continue;
        int16_t meeting_flags = 0;
        meeting_contextst context;
        context.meeting_flags = &meeting_flags;
        for (int32_t call = 0; call < 4; ++call)
            if (dipscript_run_steps(active, context))
                break;
    }
    dipscript_registry_clear();
    fuzz_support::clean_logs();
    return 0;
}
