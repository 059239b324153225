#pragma once
// Conventions of map coordinates shared by every record.

#include <cstdint>

// An unset coordinate.
inline constexpr int16_t coord_unset = -30000;
