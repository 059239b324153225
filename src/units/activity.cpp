#include "units/activity.h"

#include "core/sorted_vector.h"
#include "world/next_ids.h"
#include "world/world.h"

std::unique_ptr<activity_eventst> activity_event_create_by_type(int32_t type) {
    // No event classes exist yet: every type is unknown.
    return nullptr;
}

activity_entryst::activity_entryst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::activity);
}

activity_eventst *activity_entryst::add_event(int32_t event_type, int32_t value) {
    std::unique_ptr<activity_eventst> event = activity_event_create_by_type(event_type);
    if (!event)
        return nullptr;
    event->event_id = next_event_id++;
    if (activity_participantsst *participants = event->get_participants()) {
        participants->activity_id = id;
        participants->event_id = event->event_id;
    }
    event->activity_id = id;
    event->value = value;
    activity_eventst *raw = event.get();
    sorted_insert(events, std::move(event), [](const auto &e) { return e->event_id; });
    return raw;
}

activity_entryst *activity_entry_new() {
    auto entry = std::make_unique<activity_entryst>(false);
    activity_entryst *raw = entry.get();
    sorted_insert(world.activities, std::move(entry));
    return raw;
}

bool activity_eventst::has_participants() {
    const activity_participantsst *participants = get_participants();
    return participants != nullptr && !participants->lists[1].empty();
}
