#include "world/world_lookups.h"

#include "core/sorted_vector.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "world/region.h"
#include "world/world.h"

historical_figurest *find_histfig_by_id(int32_t id) {
    return sorted_find_checked(world.historical_figures, id);
}

int32_t find_histfig_race_by_id(int32_t id) {
    const historical_figurest *figure = find_histfig_by_id(id);
    return figure ? figure->race : -1;
}

entityst *find_entity_by_id(int32_t id) {
    return sorted_find_checked(world.entities, id);
}

world_sitest *find_site_by_id(int32_t id) {
    if (!world.region)
        return nullptr;
    return sorted_find_checked(world.region->sites, id);
}
