#include "items/item_seeds.h"

#include "core/compressed_file.h"

bool item_seedsst::write_save(compressed_filest &file) const {
    return item_actualst::write_save(file) && file.write_int16(mat_type) && file.write_int32(mat_index) &&
           file.write_int32(seed_value) && file.write_int32(seed_flags);
}

bool item_seedsst::read_save(compressed_filest &file, int32_t version) {
    return item_actualst::read_save(file, version) && file.read_int16(mat_type) && file.read_int32(mat_index) &&
           file.read_int32(seed_value) && file.read_int32(seed_flags);
}

std::unique_ptr<item_seedsst> item_seedsst::clone(int32_t amount, bool) {
    auto copy = std::make_unique<item_seedsst>(false);
    copy->mat_type = mat_type;
    copy->mat_index = mat_index;
    copy->seed_value = seed_value;
    copy->seed_flags = seed_flags;
    split_stack_into(*copy, amount);
    return copy;
}

std::unique_ptr<item_seedsst> item_seed_new() {
    return std::make_unique<item_seedsst>(false);
}
