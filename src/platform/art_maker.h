#pragma once
// Makes our own art files at build time (tools/mkart): the code page 437 tile sheet, the mouse
// picture and the window icon, written as PNG.

#include <string>

// 16 x 16 glyphs of 8 x 12 pixels in code page 437 order: white on transparent. Line, block and
// shade characters are drawn here so that they join; the rest is rasterised from ttf_path.
bool art_make_tile_sheet(const std::string &ttf_path, const std::string &png_path);
bool art_make_mouse(const std::string &png_path);
bool art_make_icon(const std::string &png_path);
