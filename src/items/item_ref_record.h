#pragma once
// A record that points to an item and holds six words, saved with the item's
// id so the pointer can be found again after loading.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class compressed_filest;
struct itemst;

struct item_ref_recordst {
    itemst *item = nullptr; // borrowed
    std::array<int32_t, 6> words{};
};

// int32 item id (-1 for none), then the six words.
bool item_ref_record_write(const item_ref_recordst &record, compressed_filest &file);
// Finds the item again by id in `items` (id-sorted); an id that names no item
// leaves the pointer null.
bool item_ref_record_read(item_ref_recordst &record, compressed_filest &file,
                          const std::vector<std::unique_ptr<itemst>> &items);
// The same against the world's items.
bool item_ref_record_read(item_ref_recordst &record, compressed_filest &file);
