#pragma once
// A record that points to a building and holds four words, saved with the
// building's id so the pointer can be found again after loading.

#include <array>
#include <cstdint>

class compressed_filest;
struct buildingst;

struct building_ref_recordst {
    buildingst *building = nullptr; // borrowed
    std::array<int32_t, 4> words{};
};

// int32 building id (-1 for none), then the four words.
bool building_ref_record_write(const building_ref_recordst &record, compressed_filest &file);
