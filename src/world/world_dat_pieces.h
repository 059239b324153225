#pragma once
// The smaller pieces of world.dat written from the world object: the chunk
// counters and entity populations, the year slot lists and the named entries.
// The order of the steps belongs to the world.dat writer.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"

// The lists of one population in one region: two lists of triples and a
// list of pairs, whose meaning belongs to the population code.
struct population_region_entryst {
    std::vector<std::array<int32_t, 3>> triples_a;
    std::vector<std::array<int32_t, 3>> triples_b;
    std::vector<std::array<int32_t, 2>> pairs;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

struct entity_populationst {
    language_namest name;
    std::vector<int16_t> races;       // creature indices
    std::vector<int32_t> race_counts; // members of each race
    std::vector<int32_t> values;
    int32_t world_region_id = -1;       // -1 for none
    int32_t underground_region_id = -1; // -1 for none
    int32_t id = -1;
    int32_t flags = 0; // bit 0: counted with the world's per-race totals
    int32_t further_id = -1;
    // A slot may be empty (null); it is saved as a single byte 0.
    std::vector<std::unique_ptr<population_region_entryst>> region_entries;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// The world's offload chunk cursors, saved just before the populations.
struct world_chunk_countersst {
    int32_t unit_chunk_id = -1;
    int16_t unit_chunk_next_slot = 0; // 0-99
    int32_t art_image_chunk_id = -1;
    int16_t art_image_chunk_next_slot = 0; // 0-499
};

// The four chunk values, the population count and each population.
bool world_populations_write(compressed_filest &file, const world_chunk_countersst &counters,
                             const std::vector<std::unique_ptr<entity_populationst>> &populations);
bool world_populations_read(compressed_filest &file, world_chunk_countersst &counters,
                            std::vector<std::unique_ptr<entity_populationst>> &populations);

// Six lists of record ids per part of the year (the year tick / 1200); -1
// marks an emptied entry.
inline constexpr int32_t year_slot_list_kinds = 6;
inline constexpr int32_t year_slot_parts = 336;
using year_slot_listsst =
    std::array<std::array<std::vector<int32_t>, year_slot_parts>, year_slot_list_kinds>; // [list][part]

// Part by part, and within a part the six lists in order.
bool world_write_year_slot_lists(compressed_filest &file, const year_slot_listsst &lists);
bool world_read_year_slot_lists(compressed_filest &file, year_slot_listsst &lists);

struct world_named_entryst {
    std::string text;
    int32_t value_a = 0;
    int32_t value_b = 0;
};

bool world_write_named_entries(compressed_filest &file, const std::vector<world_named_entryst> &entries);
bool world_read_named_entries(compressed_filest &file, std::vector<world_named_entryst> &entries);
