#pragma once
// Looking at what the OpenGL renderers put on screen, for checks and screenshots: starting SDL
// video on a real display, reading pixels back, and switching extensions off to try the
// renderers' fallbacks. Nothing here is used by the game itself.

#include <cstdint>
#include <string>
#include <vector>

// Starts SDL video on the X display named by DISPLAY, ignoring a dummy SDL_VIDEODRIVER.
// False, with the reason in why, when there is no display or SDL cannot use it.
bool gl_probe_start_video(std::string &why);
void gl_probe_stop_video();

// Red, green and blue of window pixel (px, py), counted from the top-left corner, in the last
// presented frame, read from the back buffer (which a copying swap, as Mesa's software
// renderer does, leaves holding that frame). False when there is no window.
bool gl_probe_read_pixel(int32_t px, int32_t py, uint8_t rgb[3]);

// Writes the last presented frame (read as gl_probe_read_pixel does) to a BMP file.
bool gl_probe_save_bmp(const std::string &path);

// The bound catalog texture as RGBA bytes, rows from t = 0 up; width and height set.
bool gl_probe_read_catalog(std::vector<uint8_t> &rgba, int32_t &width, int32_t &height);

// Makes GLEW report an extension as missing until the next video mode (which looks again).
enum class gl_probe_extension { framebuffer_object, sync, vertex_buffer_object, non_power_of_two };
void gl_probe_hide_extension(gl_probe_extension which);
