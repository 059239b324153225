#pragma once
// Small helpers that code across the game calls beside the map code.

#include <cstdint>
#include <memory>
#include <vector>

struct plant_rawst;

// The element, or null when the index is negative or not below the size.
template <class T> T *vector_ptr_at_checked(const std::vector<T *> &v, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= v.size())
        return nullptr;
    return v[static_cast<size_t>(index)];
}
template <class T> T *vector_ptr_at_checked(const std::vector<std::unique_ptr<T>> &v, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= v.size())
        return nullptr;
    return v[static_cast<size_t>(index)].get();
}

// Empties the vector and gives its storage back.
void byte_vector_free(std::vector<uint8_t> &bytes);

// A list of squares as three parallel vectors.
struct coord_listst {
    std::vector<int16_t> x;
    std::vector<int16_t> y;
    std::vector<int16_t> z;
    // Gives back the storage of the three vectors.
    void free_vectors();
};

// False for an index outside the vector; true for flag -1; else whether the
// plant has the flag.
bool plant_raws_has_flag(const std::vector<std::unique_ptr<plant_rawst>> &plants, int32_t index, int32_t flag);
// The plant's material type and index of the slot; -1 and -1 for a plant or
// slot outside the lists.
void plant_growth_at(const std::vector<std::unique_ptr<plant_rawst>> &plants, int32_t plant_index, int16_t slot,
                     int16_t &type, int32_t &index);
