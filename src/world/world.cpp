#include "world/world.h"
#include "map/map_scratch.h"

#include "adventure/agreement.h"
#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "buildings/machine_handler.h"
#include "colony/colony_records_standin.h"
#include "colony/squad.h"
#include "colony/work_order.h"
#include "core/record_init.h"
#include "history/cultural_identity.h"
#include "history/entity.h"
#include "history/historical_figure.h"
#include "history/history_event.h"
#include "history/history_records_standin.h"
#include "history/incident.h"
#include "history/musical_form_parts.h"
#include "items/artifact.h"
#include "items/item.h"
#include "map/map_block.h"
#include "map/map_object.h"
#include "map/map_records_standin.h"
#include "world/population_key.h"
#include "map/plant.h"
#include "map/vegetation.h"
#include "map/vehicle.h"
#include "raws/materials/world_material_tables.h"
#include "simulation/army.h"
#include "simulation/army_controller.h"
#include "simulation/simulation_records_standin.h"
#include "units/activity.h"
#include "units/unit.h"
#include "world/crime.h"
#include "world/region.h"
#include "world/world_dat_pieces.h"
#include "world/world_gen_params.h"
#include "world/occupation.h"
#include "world/nemesis.h"
#include "world/schedule.h"
#include "world/unit_chunk.h"
#include "world/world_records_standin.h"

worldst world;

namespace {
inline constexpr int32_t world_flood_counter_limit = 2000000000;
inline constexpr int32_t world_flood_counter_step = 1250000;

// Deletes from the back, taking each record out of the vector first.
template <class T> void world_clear_owned(std::vector<std::unique_ptr<T>> &list) {
    while (!list.empty()) {
        std::unique_ptr<T> record = std::move(list.back());
        list.pop_back();
        record.reset();
    }
}
template <class V> void world_free_storage(V &v) {
    V().swap(v);
}
template <class T> void world_destroy_owned(std::vector<std::unique_ptr<T>> &list) {
    world_clear_owned(list);
    world_free_storage(list);
}
template <class V, size_t N> void world_free_each(std::array<V, N> &vectors) {
    for (size_t i = N; i-- > 0;)
        world_free_storage(vectors[i]);
}

// The listed jobs are owned here; each unlinks its own node when deleted. A
// node that its job does not own (never made by job_list_add) is unlinked
// here so the walk ends.
void world_clear_job_list(job_list_linkst &head) {
    while (job_list_linkst *node = head.next) {
        if (node->item && node->item->list_link.get() == node) {
            delete node->item;
            continue;
        }
        head.next = node->next;
        if (node->next)
            node->next->prev = &head;
    }
}

void world_clear_nemesis(world_nemesis_listsst &nemesis) {
    nemesis.clearing = true;
    nemesis.all.clear();
    for (auto &v : nemesis.borrowed)
        v.clear();
    nemesis.clearing = false;
}
} // namespace

worldst::worldst()
    : buildings(std::make_unique<building_handlerst>()), machines(std::make_unique<machine_handlerst>()),
      worldgen_state(std::make_unique<world_gen_statest>()), gen_params(std::make_unique<world_gen_param_set>()) {}

worldst::~worldst() {
    destroy();
}

bool worldst::advance_flood_counter() {
    if (flood_counter >= world_flood_counter_limit || flood_marks_stale) {
        flood_counter = 1;
        flood_marks_stale = false;
        return true;
    }
    flood_counter += world_flood_counter_step;
    return false;
}

void worldst::clear() {
    world_clear_job_list(job_list);
    plant_season_ids.clear();
    plant_season_seasons.clear();
    buildings->clear(); // item-built buildings detach their items as they go, so before the items
    buildings_in_use.clear();
    local_grass_populations.clear();
    job_postings.clear();
    world_clear_owned(projectiles);
    vehicles_by_id.clear();
    vehicles.clear();
    squads.clear();
    announcements.clear();
    active_units.clear();
    for (auto &v : unit_lists)
        v.clear();
    map_point_records.clear();
    for (auto &v : item_lists)
        v.clear();
    items.clear();
    artifacts.clear();
    agreements.clear();
    army_controllers.clear();
    armies.clear();
    army_tracking_info.clear();
    cultural_identities.clear();
    crimes.clear();
    activities.clear();
    history_events_discounted.clear();
    history_events.clear();
    history_event_collections.clear();
    incidents.clear();
    historical_figures.clear();
    world_clear_nemesis(nemesis);
    entities.clear();
    entity_populations.clear();
    units.clear();
    unit_chunks.clear();
    art_image_chunks.clear();
    schedules.clear();
    formations.clear();
    interaction_instances.clear();
    written_contents.clear();
    identities.clear();
    poetic_forms.clear();
    musical_forms.clear();
    dance_forms.clear();
    scales.clear();
    rhythms.clear();
    occupations.clear();
    flow_guides.clear();
    for (auto &v : plant_lists)
        v.clear();
    world_clear_owned(plants);
    world_clear_owned(mandates);
    world_clear_owned(work_quotas);
    next_work_quota_id = 0;
    world_clear_owned(population_records);
    pending_population_placements = {};
    world_clear_owned(coin_batches);
    world_clear_owned(effects);
    clear_map_objects();
    manager_orders.clear();
    buildings->clear();
    machines->clear();
    region.reset();
    generation_records.clear();
    // The material tables stay built; only entries of raws gone by now leave.
    world_material_tables_drop_stale();
}

void worldst::destroy() {
    clear();
    region.reset();

    // Members from the last to the first. The handlers, the parameter set
    // and the generator state stay built (empty) until the destructor, so the
    // object keeps its invariants and destroy can run twice.
    world_free_storage(save_folder);
    world_free_storage(named_entries);
    for (size_t i = year_slot_lists.size(); i-- > 0;)
        world_free_each(year_slot_lists[i]);
    entity_populations.destroy();
    history_event_collections.destroy();
    world_free_storage(history_events_discounted);
    history_events.destroy();
    historical_figures.destroy();
    world_free_storage(generated_text);
    world_free_storage(inorganic_materials);
    world_free_storage(raw_file_names);
    world_destroy_owned(generation_records);
    raws.clear();
    level_flags.reset();
    for (size_t i = fixed_tables.size(); i-- > 0;)
        world_free_each(fixed_tables[i]);
    world_destroy_owned(map_point_records);
    world_destroy_owned(columns);
    world_destroy_owned(blocks);
    occupations.destroy();
    rhythms.destroy();
    scales.destroy();
    dance_forms.destroy();
    musical_forms.destroy();
    poetic_forms.destroy();
    agreements.destroy();
    cultural_identities.destroy();
    army_tracking_info.destroy();
    army_controllers.destroy();
    armies.destroy();
    world_free_storage(vehicles_by_id);
    vehicles.destroy();
    crimes.destroy();
    incidents.destroy();
    identities.destroy();
    written_contents.destroy();
    interaction_instances.destroy();
    announcements.clear();
    activities.destroy();
    formations.destroy();
    squads.destroy();
    schedules.destroy();
    unit_slots.reset();
    world_free_each(plant_lists);
    world_destroy_owned(plants);
    world_free_each(item_tallies);
    flow_guides.destroy();
    world_destroy_owned(projectiles);
    world_clear_job_list(job_list);
    world_destroy_owned(job_postings);
    artifacts.destroy();
    world_free_each(item_lists);
    items.destroy();
    world_clear_nemesis(nemesis);
    nemesis.all.destroy();
    world_free_each(nemesis.borrowed);
    art_image_chunks.destroy();
    unit_chunks.destroy();
    world_free_each(unit_lists);
    world_free_storage(active_units);
    units.destroy();
    entities.destroy();
    world_destroy_owned(mandates);
    world_destroy_owned(work_quotas);
    next_work_quota_id = 0;
    world_destroy_owned(population_records);
    world_destroy_owned(coin_batches);
    world_destroy_owned(effects);
    clear_map_objects();
}
