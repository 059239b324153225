#pragma once
// The moving body of an item that rolls along the map (a cart). The world
// keeps every vehicle in its id-sorted vehicle list.

#include <array>
#include <cstdint>

#include "core/coords.h"
#include "map/map_fwd.h"

class compressed_filest;

struct vehiclest {
    int32_t id = -1;
    int32_t item_id = -1;             // the item the vehicle is the body of
    std::array<int32_t, 10> motion{}; // offsets, speeds and flags of the movement
    int32_t ref = -1;
    int16_t last_x = coord_unset;
    int16_t last_y = coord_unset;
    int16_t last_z = coord_unset;
    int32_t last_value = 0;

    // Unless loading, takes the next vehicle id. The loader fills every member.
    explicit vehiclest(bool loading = false);

    // Thirteen int32 (id to ref), the three int16 of the last square, one int32.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// A new vehicle, filed in the world's vehicle list by id; the world owns it.
// The caller sets its item id.
vehiclest *vehicle_new();
