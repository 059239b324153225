#include "buildings/building_ref_record.h"

#include "buildings/building.h"
#include "core/compressed_file.h"

bool building_ref_record_write(const building_ref_recordst &record, compressed_filest &file) {
    if (!file.write_int32(record.building != nullptr ? record.building->id : -1))
        return false;
    for (int32_t w : record.words)
        if (!file.write_int32(w))
            return false;
    return true;
}
