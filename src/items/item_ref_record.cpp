#include "items/item_ref_record.h"

#include "core/compressed_file.h"
#include "core/sorted_vector.h"
#include "items/item.h"
#include "world/world.h"

bool item_ref_record_write(const item_ref_recordst &record, compressed_filest &file) {
    if (!file.write_int32(record.item != nullptr ? record.item->id : -1))
        return false;
    for (int32_t w : record.words)
        if (!file.write_int32(w))
            return false;
    return true;
}

bool item_ref_record_read(item_ref_recordst &record, compressed_filest &file,
                          const std::vector<std::unique_ptr<itemst>> &items) {
    int32_t id = -1;
    if (!file.read_int32(id))
        return false;
    record.item = find_item_by_id_in(items, id);
    for (int32_t &w : record.words)
        if (!file.read_int32(w))
            return false;
    return true;
}

bool item_ref_record_read(item_ref_recordst &record, compressed_filest &file) {
    return item_ref_record_read(record, file, world.items);
}
