#include "world/world.h"

#include "adventure/agreement.h"
#include "colony/squad.h"
#include "history/cultural_identity.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_event.h"
#include "history/incident.h"
#include "items/item.h"
#include "map/vehicle.h"
#include "simulation/army.h"
#include "simulation/army_controller.h"
#include "units/activity.h"
#include "core/record_init.h"
#include "world/crime.h"
#include "world/region.h"

worldst world;

worldst::worldst() = default;
worldst::~worldst() = default;

void worldst::clear() {
    vehicles.clear();
    squads.clear();
    announcements.clear();
    active_units.clear();
    map_point_records.clear();
    items.clear();
    agreements.clear();
    army_controllers.clear();
    armies.clear();
    cultural_identities.clear();
    crimes.clear();
    activities.clear();
    history_events_discounted.clear();
    history_events.clear();
    incidents.clear();
    historical_figures.clear();
    entities.clear();
    region.reset();
    generation_records.clear();
}
