#include "colony/mandate.h"

#include <algorithm>
#include <memory>

#include "core/compressed_file.h"
#include "units/unit.h"
#include "world/world.h"

mandatest *mandate_new(int16_t mode) {
    auto made = std::make_unique<mandatest>();
    made->mode = mode;
    world.mandates.push_back(std::move(made));
    return world.mandates.back().get();
}

bool colony_add_mandate(mandatest &mandate) {
    return std::any_of(world.mandates.begin(), world.mandates.end(),
                       [&](const std::unique_ptr<mandatest> &m) { return m.get() == &mandate; });
}

bool mandate_write_save(const mandatest &m, compressed_filest &file) {
    bool ok = file.write_bool(m.noble != nullptr);
    if (m.noble)
        ok = ok && file.write_int32(m.noble->id);
    return ok && file.write_int16(m.mode) && file.write_int16(m.item_type) && file.write_int16(m.item_subtype) &&
           file.write_int16(m.mat_type) && file.write_int32(m.mat_index) && file.write_int16(m.amount_total) &&
           file.write_int16(m.amount_left) && file.write_int32(m.value_a) && file.write_int32(m.time_limit) &&
           file.write_int32(m.flags) && file.write_int32(m.value_b) && file.write_int32(m.value_c) &&
           file.write_int32(m.value_d) && file.write_uint8(m.byte);
}

bool mandate_read_save(mandatest &m, compressed_filest &file) {
    uint8_t has_noble = 0;
    if (!file.read_uint8(has_noble))
        return false;
    m.noble = nullptr;
    if (has_noble) {
        int32_t id = -1;
        if (!file.read_int32(id))
            return false;
        m.noble = id == -1 ? nullptr : world.units.find(id);
    }
    return file.read_int16(m.mode) && file.read_int16(m.item_type) && file.read_int16(m.item_subtype) &&
           file.read_int16(m.mat_type) && file.read_int32(m.mat_index) && file.read_int16(m.amount_total) &&
           file.read_int16(m.amount_left) && file.read_int32(m.value_a) && file.read_int32(m.time_limit) &&
           file.read_int32(m.flags) && file.read_int32(m.value_b) && file.read_int32(m.value_c) &&
           file.read_int32(m.value_d) && file.read_uint8(m.byte);
}
