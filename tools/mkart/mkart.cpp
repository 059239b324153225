// Writes our art into the game folder: the tile sheet, the mouse picture, the window icon and a
// copy of the TrueType font. Usage: mkart FONT.ttf OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/art_maker.h"

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mkart FONT.ttf OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string font = argv[1];
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (!art_make_tile_sheet(font, (out / "curses_640x300.png").string()))
        return 1;
    if (!art_make_mouse((out / "mouse.png").string()))
        return 1;
    if (!art_make_icon((out / "icon.png").string()))
        return 1;
    std::filesystem::copy_file(font, out / "font.ttf", std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "cannot copy %s: %s\n", font.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
