// d_init.txt: every line applied to options with their defaults, then the limits.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/dinit_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input("data/init/d_init.txt", data, size);
    dinit_optionsst options;
    dinit_set_defaults(options);
    dinit_limits_init(options);
    dinit_read_file(options, "data/init/d_init.txt");
    fuzz_support::clean_logs();
    return 0;
}
