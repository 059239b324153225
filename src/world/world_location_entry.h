#pragma once
// What the world remembers about one region tile while its local map is not
// loaded, in a list of the region sorted by key.

#include <cstdint>
#include <vector>

// Stand-in: the key, the value list and the engraving image lists; the world
// data code replaces it with the full entry (campfires, alterations).
struct world_location_entryst {
    int32_t id = -1; // the key: region tile x + region tile y x 16 x the world width
    std::vector<int32_t> values; // ascending

    // The images of the engravings made here: world x, y, z, chunk id and slot.
    std::vector<int32_t> art_world_x;
    std::vector<int32_t> art_world_y;
    std::vector<int32_t> art_world_z;
    std::vector<int32_t> art_chunk_id;
    std::vector<int16_t> art_slot;
};

// An entry with key -1 and empty lists.
void world_location_entry_init(world_location_entryst &entry);
