#pragma once
// A material stuck to a unit's body part, an item's surface or a plant:
// blood, vomit, mud, dust. The same record is saved with each holder.

#include <cstdint>
#include <string>

class compressed_filest;

// The save version from which a contaminant stores its flag word.
inline constexpr int32_t contaminant_flags_version = 1462;

// Bit of contaminantst::flags: the material evaporates.
inline constexpr uint16_t contaminant_flag_evaporates = 0x1;

struct contaminantst {
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t mat_state = 0;
    uint16_t temperature = 10050;
    uint16_t temperature_fraction = 0;
    int32_t size = 0;
    uint16_t flags = 0;
    // The holder's two fields; units and items save them after the record.
    int16_t body_part = -1;  // the unit's body part; -1 on items
    int16_t unit_flags = 0;  // bit 0: on the surface (cleaning and water take it off)

    bool write_save(compressed_filest &file) const;
    // Repairs a record without material into water, with one error-log line.
    bool read_save(compressed_filest &file, int32_t version);
    // "blood spatter", "coating of Ola's blood", "ash specks" ...
    void describe(std::string &out) const;
    // The item that stands for the contaminant when collected or eaten.
    void get_item_kind(int16_t &item_type, int16_t &item_subtype, int16_t &material_type,
                       int32_t &material_index) const;
};

// The amount word of a contaminant of that size and state, figure material or not.
const char *contaminant_amount_word(int32_t size, int16_t mat_state, bool figure_material);
