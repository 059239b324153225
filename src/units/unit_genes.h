#pragma once
// The gene record of units and eggs: appearance bytes and colour choices.
// The counts are kept apart from the arrays, as saved, so a count may stand
// without its array.

#include <cstdint>
#include <memory>

class compressed_filest;

struct unit_genesst {
    std::unique_ptr<uint8_t[]> appearance;
    int16_t appearance_length = 0;
    std::unique_ptr<int16_t[]> colors;
    int16_t color_count = 0;

    // For each array a presence byte, then its int16 length and the elements.
    bool write_save(compressed_filest &file) const;
    // Replaces both arrays. A negative length, or one the rest of the file
    // cannot hold, is reported as damage and leaves the record empty.
    bool read_save(compressed_filest &file);
};

// Both arrays gone, both counts 0.
void unit_genes_clear(unit_genesst &genes);
void unit_genes_free(unit_genesst &genes);
// The target's arrays are replaced by copies of the source's (none where the
// source has none); the counts are copied as they are.
void genes_copy(unit_genesst &target, const unit_genesst &source);
