#pragma once
// A named artifact: the record that belongs to the artifact rather than to its
// item. worldst::artifacts owns every record; the world save writes their ids
// in one section and their contents in a later one.

#include <array>
#include <cstdint>
#include <memory>

#include "core/save_helpers.h"

struct itemst;

// The stored position while the artifact's item is off the loaded map.
inline constexpr int32_t artifact_stored_unset = -1000000;
inline constexpr int32_t artifact_flag_bytes = 3;

struct artifactst {
    int32_t id = -1;
    language_namest name;
    flagarrayst flags;      // 3 bytes for play; empty until read when loading
    itemst *item = nullptr; // borrowed; the artifact's item
    int32_t stored_x = artifact_stored_unset;
    int32_t stored_y = artifact_stored_unset;
    int32_t stored_z = artifact_stored_unset;
    std::array<int32_t, 4> owner_ids{-1, -1, -1, -1}; // holder, owner figure, site and structure

    // Unless loading, takes the next artifact id and the 3 zeroed flag bytes.
    explicit artifactst(bool loading = false);

    // A presence byte and the item's id, the name, the flag bytes, the stored position.
    bool write_save(compressed_filest &file) const;
    // The item is looked up at once; a missing one leaves it none.
    bool read_save(compressed_filest &file);
    // Tears the record down: deletes its item (detached and out of the world
    // lists first unless offloaded), leaves worldst::artifacts, frees the
    // flags and the name. True when the list owned the record; the caller
    // then deletes it (artifact_delete does both).
    [[nodiscard]] bool destroy();
};

std::unique_ptr<artifactst> artifact_new();
// A record made for play or for loading, filed in worldst::artifacts; null
// when its id is taken there.
artifactst *artifact_construct(bool loading);
// destroy, then the record itself.
void artifact_delete(artifactst *artifact);

// The allocation section: the count, then each id in list order.
bool artifacts_write_ids(compressed_filest &file);
// Makes a loading record per id, filed in worldst::artifacts and in its load
// list (worldst::artifacts.save), in file order.
bool artifacts_read_ids(compressed_filest &file);
// The contents section, in list order; the reader walks the load list.
bool artifacts_write_contents(compressed_filest &file);
bool artifacts_read_contents(compressed_filest &file);
