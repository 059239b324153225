#include "colony/squad.h"

void squad_orderst::copy_base_to(squad_orderst &target) const {
    target.origin_id = origin_id;
    target.origin_sub = origin_sub;
    target.year = year;
    target.year_tick = year_tick;
    target.order_flags = order_flags;
}

bool squad_orderst::write_save(compressed_filest &file) const {
    return file.write_int32(origin_id) && file.write_int32(origin_sub) && file.write_int32(year) &&
           file.write_int32(year_tick) && file.write_int32(order_flags);
}

bool squad_orderst::read_save(compressed_filest &file, int32_t) {
    return file.read_int32(origin_id) && file.read_int32(origin_sub) && file.read_int32(year) &&
           file.read_int32(year_tick) && file.read_int32(order_flags);
}

std::unique_ptr<squad_orderst> squad_order_defend_burrowsst::clone() const {
    auto copy = std::make_unique<squad_order_defend_burrowsst>();
    copy_base_to(*copy);
    copy->burrows = burrows;
    return copy;
}

bool squad_order_defend_burrowsst::write_save(compressed_filest &file) const {
    return squad_orderst::write_save(file) && file_write_vector_int32(file, burrows);
}

bool squad_order_defend_burrowsst::read_save(compressed_filest &file, int32_t version) {
    return squad_orderst::read_save(file, version) && file_read_vector_int32(file, burrows);
}

std::unique_ptr<squad_orderst> squad_order_patrol_routest::clone() const {
    auto copy = std::make_unique<squad_order_patrol_routest>();
    copy_base_to(*copy);
    copy->route_id = route_id;
    return copy;
}

bool squad_order_patrol_routest::write_save(compressed_filest &file) const {
    return squad_orderst::write_save(file) && file.write_int32(route_id);
}

bool squad_order_patrol_routest::read_save(compressed_filest &file, int32_t version) {
    return squad_orderst::read_save(file, version) && file.read_int32(route_id);
}

std::unique_ptr<squad_orderst> squad_order_create_by_type(int32_t type) {
    // Stand-in: only the defend and patrol kinds exist so far; the military
    // code adds the other seven kinds here.
    switch (type) {
    case squad_order_type_defend_burrows:
        return std::make_unique<squad_order_defend_burrowsst>();
    case squad_order_type_patrol_route:
        return std::make_unique<squad_order_patrol_routest>();
    default:
        return nullptr;
    }
}
