#pragma once
// The key a unit, vermin group or local population carries to name the
// population it came from; the population entries of features, layers and
// sites; and the records of the populations drawn onto the loaded local map.

#include <array>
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

// A population count that never runs out; a bounded count stays at or below
// population_count_cap.
inline constexpr int32_t unbounded_count = 10000001;
inline constexpr int32_t population_count_cap = 10000000;

// What a population entry or record holds.
enum population_type : int16_t {
    population_type_large_roaming = 0,
    population_type_vermin = 1,
    population_type_no_food_test = 2,
    population_type_colony = 3,
    population_type_swarm = 4,
    population_type_tree = 5,
    population_type_grass = 6,
    population_type_bush = 7,
};

// One creature or plant population of a feature, layer or site.
struct population_entryst {
    int16_t type = 0;          // population_type
    int16_t object_index = -1; // race (creature types) or plant index
    int32_t count = unbounded_count;
    int32_t max_count = unbounded_count; // what the count returns to when the feature is made again
    int32_t unsaved = 0;
    std::array<int32_t, 5> values{-1, -1, -1, -1, -1};

    // int16, int16, then count, max_count and the five values as int32.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

inline constexpr int64_t population_entry_saved_bytes = 2 + 2 + 7 * 4;

inline constexpr uint8_t population_record_flag_known = 0x1;
inline constexpr uint8_t population_record_flag_held = 0x2;
inline constexpr uint8_t population_record_flag_deleting = 0x4;
inline constexpr uint8_t population_record_flag_release = 0x8;

// One population drawn onto the loaded local map; the world owns them in
// population_records.
struct population_recordst {
    uint8_t type = 0; // population_type of the source
    int16_t object_index = -1;
    int32_t count = 0; // unbounded_count when the source is
    int32_t initial_count = 0;
    uint8_t flags = 0;
    population_keyst population_key;
    std::array<int32_t, 3> values{-1, -1, -1}; // copied from the source entry

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

inline constexpr int64_t population_record_saved_bytes = 1 + 2 + 4 + 4 + 1 + population_key_saved_bytes + 3 * 4;

// The record of the world's population_records with this key, searched from
// the last; null when the key's world-square x is unset (0xffff) or none matches.
population_recordst *find_by_population_key(const population_keyst &key);

// Adds n to a bounded count, capping the sum; an unbounded count stays.
void population_count_add(int32_t &count, int32_t n);

