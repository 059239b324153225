#pragma once
// The key a unit, vermin group or local population carries to name the
// population it came from.

#include <cstdint>

class compressed_filest;

struct population_keyst {
    uint16_t region_x = 0xffff;      // world square
    int16_t region_y = -1;
    int16_t feature_index = -1;      // in that square's feature list; -1 none
    int32_t layer_index = -1;        // underground layer; -1 none
    int32_t site_id = -1;            // -1 none
    int32_t population_index = -1;   // in the source's population list
    uint16_t last = 0xffff;          // 0xffff while not set

    // uint16, uint16, uint16, int32, int32, int32, uint16: 20 bytes.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

bool operator==(const population_keyst &a, const population_keyst &b);

inline constexpr int64_t population_key_saved_bytes = 20;
