#include "units/unit_inventory_item.h"

#include <algorithm>

#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/string_helpers.h"
#include "items/item.h"
#include "units/unit.h"
#include "world/world.h"

bool inventory_entryst::write_save(compressed_filest &file) const {
    if (!file.write_bool(item != nullptr))
        return false;
    if (item != nullptr && !file.write_int32(item->id))
        return false;
    return file.write_int16(mode) && file.write_int16(body_part) && file.write_int32(seed) &&
           file.write_int32(wound_id);
}

bool inventory_entryst::read_save(compressed_filest &file) {
    item = nullptr;
    bool present = false;
    if (!file.read_bool(present))
        return false;
    if (present) {
        int32_t item_id = -1;
        if (!file.read_int32(item_id))
            return false;
        item = world.items.empty() ? nullptr : world.items.find(item_id);
        if (item == nullptr) {
            std::string line = "NULL inventory item on load: id #";
            string_append_int(item_id, line);
            errorlog_string(line);
        }
    } else {
        errorlog_string("NULL inventory pointer on load");
    }
    return file.read_int16(mode) && file.read_int16(body_part) && file.read_int32(seed) && file.read_int32(wound_id);
}

int32_t unit_inventory_drop_null_entries(unitst &unit) {
    const size_t before = unit.inventory.size();
    std::erase_if(unit.inventory, [](const std::unique_ptr<inventory_entryst> &e) { return !e || e->item == nullptr; });
    return static_cast<int32_t>(before - unit.inventory.size());
}
