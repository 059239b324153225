#pragma once
// Opening the first window, the same for every renderer that draws into one.

#include <cstdint>
#include <functional>

// Turns key repeat off, sets the caption and icon, takes the desktop size as the full-screen size
// when none is set, then opens the window through open(width, height): full screen or windowed
// as the host asks, falling back once from full screen to windowed. Exits the program when no
// mode can be had.
void window_start(const std::function<bool(int32_t width, int32_t height)> &open);
