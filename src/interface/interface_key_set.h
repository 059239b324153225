#pragma once
// What a screen receives for one input event: the interface keys it stands for,
// in key order. Light on purpose; the enumeration itself is in interface_key.h.

#include <cstdint>
#include <set>

enum class interface_key : int32_t;

using interface_key_set = std::set<interface_key>;
