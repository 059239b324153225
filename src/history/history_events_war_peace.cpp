#include "history/history_events_war_peace.h"

#include "core/compressed_file.h"

bool history_event_war_peacest::write_save(compressed_filest &file) const {
    return history_eventst::write_save(file) && file.write_int16(topic) && file.write_int32(source_enid) &&
           file.write_int32(destination_enid) && file.write_int32(site_id);
}

bool history_event_war_peacest::read_save(compressed_filest &file, int32_t version) {
    return history_eventst::read_save(file, version) && file.read_int16(topic) && file.read_int32(source_enid) &&
           file.read_int32(destination_enid) && file.read_int32(site_id);
}
