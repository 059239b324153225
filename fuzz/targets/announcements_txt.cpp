// announcements.txt: the display flags of every announcement type, then the
// question every poster asks of them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/announcements.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input("data/init/announcements.txt", data, size);
    std::array<int32_t, announcement_type_count> flags{};
    announcement_flags_read_file(flags, "data/init/announcements.txt");
    for (int32_t type = -1; type <= announcement_type_count; ++type)
        announcement_type_enabled(flags, type);
    fuzz_support::clean_logs();
    return 0;
}
