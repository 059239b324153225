#pragma once
// Forward declarations of the world object and the world records, and the
// kinds of the next-id counters, for headers that only pass them around.

#include <cstdint>

struct worldst;
struct regionst;
struct world_squarest;
struct world_sitest;
struct world_geologyst;
struct crimest;
struct crime_reportst;
struct map_point_recordst;

// The next-id counters in the fixed order of the save header.
enum class id_kind : int32_t {
    unit = 0,
    unit_mind,
    item,
    entity,
    nemesis,
    artifact,
    job,
    schedule,
    projectile,
    building,
    machine,
    flow_guide,
    historical_figure,
    history_event,
    event_collection,
    unit_chunk,
    art_image_chunk,
    unused, // saved but never handed out
    squad,
    formation,
    activity,
    interaction_instance,
    written_content,
    identity,
    incident,
    crime,
    vehicle,
    army,
    army_controller,
    army_tracking_info,
    cultural_identity,
    agreement,
    poetic_form,
    musical_form,
    dance_form,
    scale,
    rhythm,
    occupation,
};
inline constexpr int32_t id_kind_count = 38;
