#pragma once
// Shows the player which input gives a command: the key's binding text at the
// screen cursor in the highlight colour.

#include <cstdint>

enum class interface_key : int32_t;

// Prints binding_display_name(key) with screen_add_string(mode), light green on
// black; the caller's colours are kept.
void screen_print_key_binding(interface_key key, uint8_t mode = 0);
