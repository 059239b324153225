#pragma once
// The header at the start of world.dat: the last ids handed out for 34 record
// kinds, the world's name and the region's fifteen flag bytes. Older files
// carry fewer ids; the ids they lack are left as they were.

#include <array>
#include <cstdint>
#include <string>

#include "core/save_helpers.h"
#include "world/world_fwd.h"

inline constexpr int32_t region_header_id_count = 34;
inline constexpr int32_t region_header_flag_count = 15;

// Files at or below these versions stop after the 28th, 31st and 33rd id.
inline constexpr int32_t region_header_art_form_ids_after_version = 1483;     // poetic, musical, dance forms
inline constexpr int32_t region_header_scale_rhythm_ids_after_version = 1484; // scales, rhythms
inline constexpr int32_t region_header_occupation_id_after_version = 1492;    // occupations

// The id kind behind header id i: the next-id order without job, schedule,
// projectile and flow guide, which a generated world does not have.
id_kind region_header_id_kind(int32_t index);

struct region_headerst {
    language_namest name;   // the world's name in its language
    std::string world_name; // the same name as text
    std::array<uint8_t, region_header_flag_count> region_flags{};
    std::array<int32_t, region_header_id_count> last_ids{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::string save_folder; // never saved: set from the folder the file lies in

    // The ids, the name record, the flags, the world name.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);
};

// How many ids a file of this version carries (28, 31, 33 or 34).
int32_t region_header_id_count_for_version(int32_t version);
