// Graphics raws: a graphics file in a raw folder's graphics/ folder, loaded
// with graphics on; creature sections are taken for any creature, and the
// pages that name the folder's one picture are cut into tiles.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/init_options.h"
#include "platform/tile_pages.h"
#include "support/bmp24.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_support::start();
    static bool picture_ready = false;
    if (!picture_ready) {
        fuzz_support::write_input("raw/graphics/page.bmp", nullptr, 0);
        write_bmp24("raw/graphics/page.bmp", 32, 24, [](int x, int y) { return (x * 8) << 16 | (y * 10) << 8; });
        picture_ready = true;
    }
    fuzz_support::write_input("raw/graphics/graphics_fuzzed.txt", data, size);
    init_txt_options.set_display_flag(INIT_DISPLAY_FLAG_GRAPHICS);
    int32_t entries = 0;
    graphics_raw_hooks.creature_exists = [](const std::string &token) { return !token.empty(); };
    graphics_raw_hooks.add_creature_graphics = [&entries](const std::string &, const creature_graphics_entryst &) {
        ++entries;
    };
    graphics_raw_hooks.profession_from_token = [](const std::string &token) { return token == "MINER" ? 0 : -1; };
    graphics_raws_load("raw/");
    for (const auto &page : tile_pages)
        if (page->file == "page.bmp")
            tile_page_load(*page, "raw/");
    tile_pages_release();
    graphics_raw_hooks = graphics_raw_hooksst{};
    fuzz_support::clean_logs();
    return 0;
}
