#include "map/vehicle.h"

#include <memory>

#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "world/next_ids.h"
#include "world/world.h"

vehiclest::vehiclest(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::vehicle);
}

bool vehiclest::write_save(compressed_filest &file) const {
    return file_write_int32(file, id) && file_write_int32(file, item_id) && file_write_array(file, motion) &&
           file_write_int32(file, ref) && file_write_int16(file, last_x) && file_write_int16(file, last_y) &&
           file_write_int16(file, last_z) && file_write_int32(file, last_value);
}

bool vehiclest::read_save(compressed_filest &file) {
    return file_read_int32(file, id) && file_read_int32(file, item_id) && file_read_array(file, motion) &&
           file_read_int32(file, ref) && file_read_int16(file, last_x) && file_read_int16(file, last_y) &&
           file_read_int16(file, last_z) && file_read_int32(file, last_value);
}

vehiclest *vehicle_new() {
    auto vehicle = std::make_unique<vehiclest>(false);
    vehiclest *raw = vehicle.get();
    // A clash with a filed id (a counter set back) keeps the filed vehicle.
    if (sorted_insert(world.vehicles, std::move(vehicle)) < 0)
        return nullptr;
    return raw;
}
