#include "world/world_lookups.h"

#include "core/sorted_vector.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "world/region.h"
#include "world/world.h"

namespace {
inline historical_figurest *histfig_by_id(int32_t id) {
    const auto &figures = world.historical_figures;
    // Ids are handed out from 0 up and figures stay listed, so a figure
    // usually stands at its own id; ids are unique, so a match is the answer.
    if (static_cast<uint32_t>(id) < figures.size() && figures[static_cast<size_t>(id)]->id == id)
        return figures[static_cast<size_t>(id)].get();
    return sorted_find_checked(figures, id);
}
} // namespace

historical_figurest *find_histfig_by_id(int32_t id) {
    return histfig_by_id(id);
}

int32_t find_histfig_race_by_id(int32_t id) {
    const historical_figurest *figure = histfig_by_id(id);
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
