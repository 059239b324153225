#include "world/world_dat_pieces.h"

#include <algorithm>

#include "core/compressed_file.h"

namespace {

template <size_t N>
bool world_dat_write_tuples(compressed_filest &file, const std::vector<std::array<int32_t, N>> &tuples) {
    if (tuples.size() > static_cast<size_t>(INT32_MAX) || !file.write_int32(static_cast<int32_t>(tuples.size())))
        return false;
    for (const auto &t : tuples)
        if (!file_write_array(file, t))
            return false;
    return true;
}

template <size_t N> bool world_dat_read_tuples(compressed_filest &file, std::vector<std::array<int32_t, N>> &tuples) {
    tuples.clear();
    int32_t count = 0;
    if (!file_read_count(file, count, static_cast<int64_t>(4 * N)))
        return false;
    tuples.reserve(std::min<size_t>(static_cast<size_t>(count), 4096));
    for (int32_t i = 0; i < count; ++i) {
        std::array<int32_t, N> t{};
        if (!file_read_array(file, t))
            return false;
        tuples.push_back(t);
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- populations

bool population_region_entryst::write_save(compressed_filest &file) const {
    return world_dat_write_tuples(file, triples_a) && world_dat_write_tuples(file, triples_b) &&
           world_dat_write_tuples(file, pairs);
}

bool population_region_entryst::read_save(compressed_filest &file) {
    return world_dat_read_tuples(file, triples_a) && world_dat_read_tuples(file, triples_b) &&
           world_dat_read_tuples(file, pairs);
}

bool entity_populationst::write_save(compressed_filest &file) const {
    bool ok = file.write_int32(id) && name.write_save(file) && file_write_vector_int16(file, races) &&
              file_write_vector_int32(file, race_counts) && file_write_vector_int32(file, values) &&
              file.write_int32(world_region_id) && file.write_int32(underground_region_id) &&
              file.write_int32(further_id) && file.write_int32(flags);
    if (!ok || region_entries.size() > static_cast<size_t>(INT32_MAX) ||
        !file.write_int32(static_cast<int32_t>(region_entries.size())))
        return false;
    for (const auto &entry : region_entries) {
        if (!file.write_bool(entry != nullptr))
            return false;
        if (entry && !entry->write_save(file))
            return false;
    }
    return true;
}

bool entity_populationst::read_save(compressed_filest &file) {
    region_entries.clear();
    bool ok = file.read_int32(id) && name.read_save(file) && file_read_vector_int16(file, races) &&
              file_read_vector_int32(file, race_counts) && file_read_vector_int32(file, values) &&
              file.read_int32(world_region_id) && file.read_int32(underground_region_id) &&
              file.read_int32(further_id) && file.read_int32(flags);
    int32_t count = 0;
    if (!ok || !file_read_count(file, count, 1))
        return false;
    region_entries.reserve(std::min<size_t>(static_cast<size_t>(count), 1024));
    for (int32_t i = 0; i < count; ++i) {
        uint8_t present = 0;
        if (!file.read_uint8(present))
            return false;
        if (present == 0) {
            region_entries.push_back(nullptr);
            continue;
        }
        auto entry = std::make_unique<population_region_entryst>();
        bool entry_ok = entry->read_save(file);
        region_entries.push_back(std::move(entry));
        if (!entry_ok)
            return false;
    }
    return true;
}

bool world_populations_write(compressed_filest &file, const world_chunk_countersst &counters,
                             const std::vector<std::unique_ptr<entity_populationst>> &populations) {
    return file.write_int32(counters.unit_chunk_id) && file.write_int16(counters.unit_chunk_next_slot) &&
           file.write_int32(counters.art_image_chunk_id) && file.write_int16(counters.art_image_chunk_next_slot) &&
           file_write_owned_list(file, populations);
}

bool world_populations_read(compressed_filest &file, world_chunk_countersst &counters,
                            std::vector<std::unique_ptr<entity_populationst>> &populations) {
    populations.clear();
    // A population is at least its id, a name byte, four counts, five values and a slot count.
    constexpr int64_t min_population_bytes = 4 + 1 + 3 * 4 + 5 * 4 + 4;
    return file.read_int32(counters.unit_chunk_id) && file.read_int16(counters.unit_chunk_next_slot) &&
           file.read_int32(counters.art_image_chunk_id) && file.read_int16(counters.art_image_chunk_next_slot) &&
           file_read_owned_list(file, populations, min_population_bytes);
}

// ---------------------------------------------------------------- year slot lists

bool world_write_year_slot_lists(compressed_filest &file, const year_slot_listsst &lists) {
    for (int32_t part = 0; part < year_slot_parts; ++part)
        for (int32_t kind = 0; kind < year_slot_list_kinds; ++kind)
            if (!file_write_vector_int32(file, lists[static_cast<size_t>(kind)][static_cast<size_t>(part)]))
                return false;
    return true;
}

bool world_read_year_slot_lists(compressed_filest &file, year_slot_listsst &lists) {
    for (int32_t part = 0; part < year_slot_parts; ++part)
        for (int32_t kind = 0; kind < year_slot_list_kinds; ++kind)
            if (!file_read_vector_int32(file, lists[static_cast<size_t>(kind)][static_cast<size_t>(part)]))
                return false;
    return true;
}

// ---------------------------------------------------------------- named entries

bool world_write_named_entries(compressed_filest &file, const std::vector<world_named_entryst> &entries) {
    if (entries.size() > static_cast<size_t>(INT32_MAX) || !file.write_int32(static_cast<int32_t>(entries.size())))
        return false;
    for (const auto &e : entries)
        if (!file.write_string(e.text) || !file.write_int32(e.value_a) || !file.write_int32(e.value_b))
            return false;
    return true;
}

bool world_read_named_entries(compressed_filest &file, std::vector<world_named_entryst> &entries) {
    entries.clear();
    int32_t count = 0;
    if (!file_read_count(file, count, 2 + 4 + 4))
        return false;
    entries.reserve(std::min<size_t>(static_cast<size_t>(count), 4096));
    for (int32_t i = 0; i < count; ++i) {
        world_named_entryst e;
        if (!file.read_string(e.text) || !file.read_int32(e.value_a) || !file.read_int32(e.value_b))
            return false;
        entries.push_back(std::move(e));
    }
    return true;
}
