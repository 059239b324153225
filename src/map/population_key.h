#pragma once
// The key a unit, vermin group or local population carries to name the
// population it was drawn from.

#include <cstdint>

class compressed_filest;

struct population_keyst {
    uint16_t square_x = 0xffff; // world square; 0xffff (-1) unset
    int16_t square_y = -1;
    int16_t feature_index = -1; // in the world square's feature list
    int32_t layer_index = -1;   // underground layer
    int32_t site_id = -1;
    int32_t population_index = -1; // in the source's population list
    uint16_t last = 0xffff;

    bool operator==(const population_keyst &) const = default;

    // 18 bytes: uint16, uint16, uint16, int32, int32, int32, uint16.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

inline constexpr int64_t population_key_saved_bytes = 18;
