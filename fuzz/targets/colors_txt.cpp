// colors.txt: the 16 display colours.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/init_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input("data/init/colors.txt", data, size);
    init_palette palette{};
    colors_txt_read_file(palette, "data/init/colors.txt");
    fuzz_support::clean_logs();
    return 0;
}
