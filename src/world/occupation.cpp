#include "world/occupation.h"

#include <algorithm>

#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "history/abstract_building.h"
#include "units/unit.h"
#include "world/next_ids.h"
#include "world/region.h"
#include "world/world.h"

namespace {
// The smallest service record a file of any version can hold.
inline constexpr int64_t occupation_service_min_bytes = 2 * 4 + 3 * 2 + 9 * 4;
} // namespace

bool occupation_servicest::write_save(compressed_filest &file) const {
    if (!(file.write_int32(id) && file.write_int32(kind) && file.write_int16(value16_a) &&
          file.write_int16(value16_b) && file.write_int16(value16_c) && file.write_int32(value_a) &&
          file.write_int32(customer_figure_id) && file.write_int32(customer_unit_id) && file.write_int32(value_b) &&
          file.write_int32(room_id)))
        return false;
    for (int32_t v : values_c)
        if (!file.write_int32(v))
            return false;
    return file.write_int32(flags);
}

bool occupation_servicest::read_save(compressed_filest &file, int32_t version) {
    if (!(file.read_int32(id) && file.read_int32(kind) && file.read_int16(value16_a) && file.read_int16(value16_b) &&
          file.read_int16(value16_c) && file.read_int32(value_a) && file.read_int32(customer_figure_id) &&
          file.read_int32(customer_unit_id) && file.read_int32(value_b) && file.read_int32(room_id)))
        return false;
    for (int i = 0; i < 4; ++i)
        if (!file.read_int32(values_c[i]))
            return false;
    if (version >= occupation_service_middle_version)
        if (!file.read_int32(values_c[4]) || !file.read_int32(values_c[5]))
            return false;
    if (version >= occupation_service_tail_version)
        if (!file.read_int32(values_c[6]) || !file.read_int32(values_c[7]) || !file.read_int32(flags))
            return false;
    return true;
}

bool occupationst::write_save(compressed_filest &file) const {
    if (!(file.write_int32(id) && file.write_int32(occupation_type) && file.write_int32(holder_hfid) &&
          file.write_int32(holder_unit_id) && file.write_int32(location_id) && file.write_int32(site_id) &&
          file.write_int32(employer_entity_id)))
        return false;
    return file_write_owned_list(file, services) && file.write_int32(next_service_order_id);
}

bool occupationst::read_save(compressed_filest &file, int32_t version) {
    if (!(file.read_int32(id) && file.read_int32(occupation_type) && file.read_int32(holder_hfid) &&
          file.read_int32(holder_unit_id) && file.read_int32(location_id) && file.read_int32(site_id) &&
          file.read_int32(employer_entity_id)))
        return false;
    services.clear();
    if (version < occupation_services_version)
        return true;
    return file_read_owned_list(
               file, services, occupation_service_min_bytes, [] { return std::make_unique<occupation_servicest>(); },
               [version](compressed_filest &f, occupation_servicest &s) { return s.read_save(f, version); }) &&
           file.read_int32(next_service_order_id);
}

void occupationst::destroy() {
    services.clear();
    if (holder_unit_id != -1)
        if (unitst *unit = binsearch_unit_by_id(world.units, holder_unit_id))
            std::erase(unit->occupations, this);
    if (site_id != -1 && world.region)
        if (world_sitest *site = binsearch_site_by_id(world.region->sites, site_id))
            if (abstract_buildingst *location = binsearch_entity_by_id(site->buildings, location_id))
                std::erase(location->occupations, this);
    std::vector<std::unique_ptr<occupation_servicest>>().swap(services);
    // Last: the world's list owns and deletes the record.
    world.occupations.erase_id(id);
}

occupationst *occupation_new(int32_t type) {
    auto occupation = std::make_unique<occupationst>();
    occupation->id = take_next_id(id_kind::occupation);
    occupation->occupation_type = type;
    occupationst *raw = occupation.get();
    if (world.occupations.insert(std::move(occupation)) < 0)
        return nullptr; // the id was taken: the counter is out of step with the list
    return raw;
}
