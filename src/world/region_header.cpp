#include "world/region_header.h"

#include "core/compressed_file.h"

namespace {

constexpr std::array<id_kind, region_header_id_count> region_header_kinds{
    id_kind::unit,
    id_kind::unit_mind,
    id_kind::item,
    id_kind::entity,
    id_kind::nemesis,
    id_kind::artifact,
    id_kind::building,
    id_kind::machine,
    id_kind::historical_figure,
    id_kind::history_event,
    id_kind::event_collection,
    id_kind::unit_chunk,
    id_kind::art_image_chunk,
    id_kind::unused,
    id_kind::squad,
    id_kind::formation,
    id_kind::activity,
    id_kind::interaction_instance,
    id_kind::written_content,
    id_kind::identity,
    id_kind::incident,
    id_kind::crime,
    id_kind::vehicle,
    id_kind::army,
    id_kind::army_controller,
    id_kind::army_tracking_info,
    id_kind::cultural_identity,
    id_kind::agreement,
    id_kind::poetic_form,
    id_kind::musical_form,
    id_kind::dance_form,
    id_kind::scale,
    id_kind::rhythm,
    id_kind::occupation,
};

} // namespace

id_kind region_header_id_kind(int32_t index) {
    if (index < 0 || index >= region_header_id_count)
        return id_kind::unused;
    return region_header_kinds[static_cast<size_t>(index)];
}

int32_t region_header_id_count_for_version(int32_t version) {
    if (version <= region_header_art_form_ids_after_version)
        return 28;
    if (version <= region_header_scale_rhythm_ids_after_version)
        return 31;
    if (version <= region_header_occupation_id_after_version)
        return 33;
    return region_header_id_count;
}

bool region_headerst::write_save(compressed_filest &file) const {
    return file_write_array(file, last_ids) && name.write_save(file) && file_write_array(file, region_flags) &&
           file.write_string(world_name);
}

bool region_headerst::read_save(compressed_filest &file, int32_t version) {
    int32_t stored = region_header_id_count_for_version(version);
    for (int32_t i = 0; i < stored; ++i)
        if (!file.read_int32(last_ids[static_cast<size_t>(i)]))
            return false;
    return name.read_save(file) && file_read_array(file, region_flags) && file.read_string(world_name);
}
