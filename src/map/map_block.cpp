#include "map/map_block.h"

#include <algorithm>
#include <iterator>

#include "core/compressed_file.h"
#include "core/random.h"
#include "map/cave_in.h"

namespace {

constexpr uint32_t map_block_random_modulus = 2147483647u;
constexpr int16_t ground_marks_none = -30000;

// Smallest saved records, for checking counts before anything is made.
constexpr int64_t burrow_mask_saved_bytes = 4 + 16 * 2;
constexpr int64_t cave_column_saved_bytes = 2 + 2 + 2 + 1;
constexpr int64_t cave_rectangle_min_saved_bytes = 4 + 5 * 2 + 3 * 4;
constexpr int64_t ground_mark_saved_bytes = 4 * (2 + 2 + 1);

template <class T, size_t N> bool map_block_write_layer(compressed_filest &file, const T (&layer)[N]) {
    for (const T &v : layer)
        if (!file.write_value(v))
            return false;
    return true;
}

// A damaged stream is reported once; false.
bool map_block_damaged(compressed_filest &file) {
    if (!file.failed())
        file.report_damage();
    return false;
}

// A uint16 or int32 count checked against what the stream can still hold.
bool map_block_count_fits(compressed_filest &file, int64_t count, int64_t min_bytes_each) {
    if (count < 0)
        return false;
    return count == 0 || count <= file.remaining_bound() / min_bytes_each;
}

} // namespace

// ---- blocks

local_blockst::local_blockst() = default;
local_blockst::~local_blockst() = default;

void local_blockst_clear(local_blockst &block) {
    std::fill(std::begin(block.tiletype), std::end(block.tiletype), int16_t{32});
    std::fill(std::begin(block.occupancy), std::end(block.occupancy), 0u);
    std::fill(std::begin(block.designation), std::end(block.designation), 0u);
    std::fill(std::begin(block.tile_memory), std::end(block.tile_memory), uint8_t{0});
    std::fill(std::begin(block.flood_mark), std::end(block.flood_mark), 0);
    std::fill(std::begin(block.walkable_group), std::end(block.walkable_group), 0);
    std::fill(std::begin(block.flood_label), std::end(block.flood_label), int16_t{0});
    std::fill(std::begin(block.temperature_target), std::end(block.temperature_target), uint16_t{0});
    std::fill(std::begin(block.temperature), std::end(block.temperature), uint16_t{0});
    std::fill(std::begin(block.aux_layer), std::end(block.aux_layer), int16_t{0});
    std::fill(std::begin(block.liquid_flow), std::end(block.liquid_flow), uint16_t{0});
}

void local_blockst_hide_all(local_blockst &block) {
    std::fill(std::begin(block.tile_memory), std::end(block.tile_memory), uint8_t{0});
    for (uint32_t &d : block.designation)
        d = (d & ~0xe0u) | designation_hidden;
}

bool local_blockst::write_save(compressed_filest &file, bool with_extra_layers) const {
    for (int32_t k = 0; k < map_block_tiles; ++k)
        if (!(file.write_int16(tiletype[k]) && file.write_value(designation[k]) && file.write_value(occupancy[k]) &&
              file.write_uint8(tile_memory[k]) && file.write_int16(flood_label[k])))
            return false;
    if (with_extra_layers)
        for (int32_t k = 0; k < map_block_tiles; ++k)
            if (!(file.write_value(temperature_target[k]) && file.write_value(temperature[k]) &&
                  file.write_int16(aux_layer[k]) && file.write_value(liquid_flow[k])))
                return false;
    if (!file.write_value(flags) || !map_block_write_layer(file, region_offset))
        return false;
    if (block_events.size() > UINT16_MAX || !file.write_value(static_cast<uint16_t>(block_events.size())))
        return false;
    for (const auto &event : block_events)
        if (!file.write_value(static_cast<uint16_t>(event->get_type())) || !event->write_save(file))
            return false;
    if (!(file.write_int32(local_feature) && file.write_int32(global_feature) && file.write_int32(third_index) &&
          file.write_int32(change_counter)))
        return false;
    if (!file.write_int32(static_cast<int32_t>(burrow_masks.size())))
        return false;
    for (const auto &mask : burrow_masks)
        if (!file.write_int32(mask->burrow_id) || !file_write_array(file, mask->rows))
            return false;
    return file.write_int32(mark_value);
}

bool local_blockst::read_save(compressed_filest &file, int32_t version, bool with_extra_layers) {
    for (int32_t k = 0; k < map_block_tiles; ++k)
        if (!(file.read_int16(tiletype[k]) && file.read_value(designation[k]) && file.read_value(occupancy[k]) &&
              file.read_uint8(tile_memory[k]) && file.read_int16(flood_label[k])))
            return false;
    if (with_extra_layers)
        for (int32_t k = 0; k < map_block_tiles; ++k)
            if (!(file.read_value(temperature_target[k]) && file.read_value(temperature[k]) &&
                  file.read_int16(aux_layer[k]) && file.read_value(liquid_flow[k])))
                return false;
    if (!file.read_value(flags))
        return false;
    for (uint8_t &offset : region_offset)
        if (!file.read_uint8(offset))
            return false;
    uint16_t event_count = 0;
    if (!file.read_value(event_count))
        return false;
    if (!map_block_count_fits(file, event_count, block_event_min_saved_bytes))
        return map_block_damaged(file);
    // Events arrive one by one; nothing is sized by the count.
    for (uint16_t i = 0; i < event_count; ++i) {
        auto event = block_square_event_read_new(file);
        if (!event)
            return map_block_damaged(file);
        if (!event->read_save(file, version))
            return false;
        block_events.push_back(std::move(event));
    }
    if (version <= block_save_version_before_spatter_flag && event_count > 0)
        flags |= block_flag_material_spatter;
    if (!(file.read_int32(local_feature) && file.read_int32(global_feature) && file.read_int32(third_index) &&
          file.read_int32(change_counter)))
        return false;
    int32_t mask_count = 0;
    if (!file.read_int32(mask_count))
        return false;
    if (!map_block_count_fits(file, mask_count, burrow_mask_saved_bytes))
        return map_block_damaged(file);
    // Each mask read goes in after the list head, so a save and a load
    // reverse the order: read them in turn, then put them in front reversed.
    std::vector<std::unique_ptr<burrow_maskst>> read_masks;
    for (int32_t i = 0; i < mask_count; ++i) {
        auto mask = std::make_unique<burrow_maskst>();
        if (!file.read_int32(mask->burrow_id) || !file_read_array(file, mask->rows))
            return false;
        read_masks.push_back(std::move(mask));
    }
    burrow_masks.insert(burrow_masks.begin(), std::make_move_iterator(read_masks.rbegin()),
                        std::make_move_iterator(read_masks.rend()));
    return file.read_int32(mark_value);
}

// ---- cave records

bool cave_columnst::write_save(compressed_filest &file) const {
    return file.write_int16(z1) && file.write_int16(z2) && file.write_int16(rectangle) && file.write_uint8(flags);
}
bool cave_columnst::read_save(compressed_filest &file) {
    return file.read_int16(z1) && file.read_int16(z2) && file.read_int16(rectangle) && file.read_uint8(flags);
}

bool cave_column_rectanglest::write_save(compressed_filest &file) const {
    return file.write_int32(weight) && file.write_int16(x1) && file.write_int16(x2) && file.write_int16(y1) &&
           file.write_int16(y2) && file.write_int16(z) && file_write_vector_int16(file, neighbour_x) &&
           file_write_vector_int16(file, neighbour_y) && file_write_vector_int16(file, neighbour_index);
}
bool cave_column_rectanglest::read_save(compressed_filest &file) {
    return file.read_int32(weight) && file.read_int16(x1) && file.read_int16(x2) && file.read_int16(y1) &&
           file.read_int16(y2) && file.read_int16(z) && file_read_vector_int16(file, neighbour_x) &&
           file_read_vector_int16(file, neighbour_y) && file_read_vector_int16(file, neighbour_index);
}

// ---- columns

local_columnst::local_columnst() {
    flagarray_allocate(flags, 1);
}
local_columnst::~local_columnst() = default;

bool local_columnst::write_save(compressed_filest &file, bool with_cave_data) const {
    if (!(file.write_int16(column_a) && file.write_int16(column_b) && file.write_int16(column_c) &&
          file_write_flagarray(file, flags) && map_block_write_layer(file, column_height)))
        return false;
    if (with_cave_data) {
        for (const auto &runs : cave_columns) {
            if (!file.write_int32(static_cast<int32_t>(runs.size())))
                return false;
            for (const cave_columnst &run : runs)
                if (!run.write_save(file))
                    return false;
        }
        if (!file_write_owned_list(file, cave_rectangles) || !file.write_int16(lowest_level))
            return false;
    }
    if (!file.write_int32(static_cast<int32_t>(ground_marks.size())))
        return false;
    for (const auto &mark : ground_marks)
        for (size_t i = 0; i < 4; ++i)
            if (!(file.write_int16(mark->mark_x[i]) && file.write_int16(mark->mark_y[i]) &&
                  file.write_uint8(mark->mark_char[i])))
                return false;
    return file.write_int16(ground_marks_z);
}

bool local_columnst::read_save(compressed_filest &file, bool with_cave_data) {
    if (!(file.read_int16(column_a) && file.read_int16(column_b) && file.read_int16(column_c) &&
          file_read_flagarray(file, flags)))
        return false;
    for (int16_t &height : column_height)
        if (!file.read_int16(height))
            return false;
    if (with_cave_data) {
        for (auto &runs : cave_columns) {
            int32_t count = 0;
            if (!file.read_int32(count))
                return false;
            if (!map_block_count_fits(file, count, cave_column_saved_bytes))
                return map_block_damaged(file);
            // Each run goes in at the head: a save and a load reverse each tile's list.
            std::vector<cave_columnst> read_runs;
            for (int32_t i = 0; i < count; ++i) {
                cave_columnst run;
                if (!run.read_save(file))
                    return false;
                read_runs.push_back(run);
            }
            runs.insert(runs.begin(), read_runs.rbegin(), read_runs.rend());
        }
        int32_t count = 0;
        if (!file.read_int32(count))
            return false;
        if (!map_block_count_fits(file, count, cave_rectangle_min_saved_bytes))
            return map_block_damaged(file);
        for (int32_t i = 0; i < count; ++i) {
            auto rectangle = std::make_unique<cave_column_rectanglest>();
            if (!rectangle->read_save(file))
                return false;
            cave_rectangles.push_back(std::move(rectangle));
        }
        if (!file.read_int16(lowest_level))
            return false;
        cave_rectangles_derive_flags(*this); // the run-flag bits are not saved
    } else if (!flags.bits.empty()) {
        flagarray_clear(flags, 0); // no rebuild is pending for data that was not read
    }
    int32_t mark_count = 0;
    if (!file.read_int32(mark_count))
        return false;
    if (!map_block_count_fits(file, mark_count, ground_mark_saved_bytes))
        return map_block_damaged(file);
    for (int32_t n = 0; n < mark_count; ++n) {
        auto mark = std::make_unique<ground_markst>();
        ground_mark_construct(*mark); // draws as a new record does, then is overwritten
        for (size_t i = 0; i < 4; ++i)
            if (!(file.read_int16(mark->mark_x[i]) && file.read_int16(mark->mark_y[i]) &&
                  file.read_uint8(mark->mark_char[i])))
                return false;
        ground_marks.push_back(std::move(mark));
    }
    return file.read_int16(ground_marks_z);
}

// ---- ground marks

void ground_mark_construct(ground_markst &mark) {
    for (size_t i = 0; i < 4; ++i) {
        mark.mark_x[i] = static_cast<int16_t>((random_next() % map_block_random_modulus) >> 27);
        mark.mark_y[i] = static_cast<int16_t>((random_next() % map_block_random_modulus) >> 27);
        switch ((random_next() % map_block_random_modulus) / 429496730u) {
        case 1:
            mark.mark_char[i] = 96;
            break;
        case 2:
            mark.mark_char[i] = 44;
            break;
        case 3:
            mark.mark_char[i] = 46;
            break;
        case 4:
            mark.mark_char[i] = 37;
            break;
        default:
            mark.mark_char[i] = 39;
            break;
        }
    }
}

void local_columnst_extend_ground_marks(local_columnst &column, int16_t z1, int16_t z2) {
    if (z2 < z1)
        return;
    auto &marks = column.ground_marks;
    if (column.ground_marks_z == ground_marks_none) {
        column.ground_marks_z = z1;
        marks.clear();
        marks.resize(static_cast<size_t>(z2 - z1 + 1));
        for (size_t i = marks.size(); i-- > 0;) {
            marks[i] = std::make_unique<ground_markst>();
            ground_mark_construct(*marks[i]);
        }
        return;
    }
    while (z1 < column.ground_marks_z) {
        auto mark = std::make_unique<ground_markst>();
        ground_mark_construct(*mark);
        marks.insert(marks.begin(), std::move(mark));
        --column.ground_marks_z;
    }
    const int32_t last = column.ground_marks_z + static_cast<int32_t>(marks.size()) - 1;
    for (int32_t level = last; level < z2; ++level) {
        auto mark = std::make_unique<ground_markst>();
        ground_mark_construct(*mark);
        marks.push_back(std::move(mark));
    }
}
