#pragma once
// Chooses the renderer from the display flags that PRINT_MODE set in init.txt.

#include <memory>

class renderer;

enum class renderer_kind { two_d, opengl, once, partial, accum_buffer, framebuffer, vbo };

// Which renderer the present options ask for. The flags are tested in a fixed order, so the
// 2D modes (which also set the partial-redraw bit) get the 2D renderer.
renderer_kind renderer_kind_from_options();

// Builds that renderer; its constructor opens the window (or ends the program when no window
// can be opened at all).
std::unique_ptr<renderer> create_renderer_from_options();
