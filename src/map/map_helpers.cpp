#include "map/map_helpers.h"

#include "raws/plants/plant_raw.h"

void byte_vector_free(std::vector<uint8_t> &bytes) {
    std::vector<uint8_t>().swap(bytes);
}

void coord_listst::free_vectors() {
    std::vector<int16_t>().swap(x);
    std::vector<int16_t>().swap(y);
    std::vector<int16_t>().swap(z);
}

bool plant_raws_has_flag(const std::vector<std::unique_ptr<plant_rawst>> &plants, int32_t index, int32_t flag) {
    const plant_rawst *plant = vector_ptr_at_checked(plants, index);
    if (!plant)
        return false;
    return flag == -1 || plant->has_flag(flag);
}

void plant_growth_at(const std::vector<std::unique_ptr<plant_rawst>> &plants, int32_t plant_index, int16_t slot,
                     int16_t &type, int32_t &index) {
    type = -1;
    index = -1;
    const plant_rawst *plant = vector_ptr_at_checked(plants, plant_index);
    if (!plant || slot < 0 || static_cast<size_t>(slot) >= plant->material_slot_types.size())
        return;
    type = plant->material_slot_types[static_cast<size_t>(slot)];
    index = plant->material_slot_indices[static_cast<size_t>(slot)];
}
