#include "items/item_seeds.h"

#include "core/compressed_file.h"

bool item_seeds_fieldsst::write_fields(compressed_filest &file) const {
    return file.write_int16(mat_type) && file.write_int32(mat_index) && file.write_int32(seed_value) &&
           file.write_int32(seed_flags);
}

bool item_seeds_fieldsst::read_fields(compressed_filest &file) {
    return file.read_int16(mat_type) && file.read_int32(mat_index) && file.read_int32(seed_value) &&
           file.read_int32(seed_flags);
}

item_seedsst *item_seed_new() {
    return item_alloc<item_seedsst>();
}
