// init.txt: every line applied to fresh options (with the actions the host
// would take), then the fonts and the windowed size worked out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/init_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    fuzz_support::write_input("data/init/init.txt", data, size);
    init_txt_optionsst options;
    int32_t fps = 0;
    int32_t gfps = 0;
    init_txt_actionsst actions;
    actions.set_fps = [&fps](int32_t cap) { fps = cap; };
    actions.set_gfps = [&gfps](int32_t cap) { gfps = cap; };
    actions.set_priority = [](process_priority_class) {};
    init_txt_read_file(options, "data/init/init.txt", actions);
    // A font of 8 x 12 tiles, whatever path the file names.
    init_txt_font_loader = [](const std::string &, int32_t(&tiles)[256], int32_t &width, int32_t &height) {
        for (int32_t i = 0; i < 256; ++i)
            tiles[i] = i;
        width = 8;
        height = 12;
    };
    init_txt_load_fonts(options);
    init_txt_decide_fullscreen(options, true);
    fuzz_support::clean_logs();
    return 0;
}
