#include "world/general_ref.h"

#include <array>
#include <limits>
#include <string>

#include "buildings/building.h"
#include "buildings/building_handler.h"
#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "history/entity.h"
#include "items/artifact.h"
#include "items/item.h"
#include "map/map_records_standin.h"
#include "units/activity.h"
#include "units/unit.h"
#include "world/general_ref_types.h"
#include "world/world.h"
#include "world/nemesis.h"
#include "world/world_records_standin.h"

namespace {

// Smallest entry of a saved list: the type code and the two-byte sphere payload.
constexpr int64_t general_ref_min_entry_bytes = 6;

bool general_ref_put32(compressed_filest &file, int32_t value) {
    return file.write_int32(value);
}
bool general_ref_get32(compressed_filest &file, int32_t &value) {
    return file.read_int32(value);
}

// Reports the stream damaged unless that has been done already; false.
bool general_ref_damaged(compressed_filest &file) {
    if (!file.failed())
        file.report_damage();
    return false;
}

template <class T> std::unique_ptr<general_refst> general_ref_make() {
    return std::make_unique<T>();
}

std::unique_ptr<general_refst> general_ref_make_unit_itemowner() {
    auto ref = std::make_unique<general_ref_unit_itemownerst>();
    ref->id = 0;
    ref->flags = 0;
    return ref;
}

using general_ref_maker = std::unique_ptr<general_refst> (*)();

// The class of each type code, in code order.
const std::array<general_ref_maker, general_ref_type_count> general_ref_makers = {
    &general_ref_make<general_ref_artifactst>,
    &general_ref_make<general_ref_is_artifactst>,
    &general_ref_make<general_ref_nemesisst>,
    &general_ref_make<general_ref_is_nemesisst>,
    &general_ref_make<general_ref_itemst>,
    &general_ref_make<general_ref_item_typest>,
    &general_ref_make<general_ref_coinbatchst>,
    &general_ref_make<general_ref_mapsquarest>,
    &general_ref_make<general_ref_entity_art_imagest>,
    &general_ref_make<general_ref_contains_unitst>,
    &general_ref_make<general_ref_contains_itemst>,
    &general_ref_make<general_ref_contained_in_itemst>,
    &general_ref_make<general_ref_projectilest>,
    &general_ref_make<general_ref_unitst>,
    &general_ref_make<general_ref_unit_milkeest>,
    &general_ref_make<general_ref_unit_traineest>,
    &general_ref_make_unit_itemowner,
    &general_ref_make<general_ref_unit_tradebringerst>,
    &general_ref_make<general_ref_unit_holderst>,
    &general_ref_make<general_ref_unit_workerst>,
    &general_ref_make<general_ref_unit_cageest>,
    &general_ref_make<general_ref_unit_beateest>,
    &general_ref_make<general_ref_unit_foodreceiverst>,
    &general_ref_make<general_ref_unit_kidnapeest>,
    &general_ref_make<general_ref_unit_patientst>,
    &general_ref_make<general_ref_unit_infantst>,
    &general_ref_make<general_ref_unit_slaughtereest>,
    &general_ref_make<general_ref_unit_sheareest>,
    &general_ref_make<general_ref_unit_suckeest>,
    &general_ref_make<general_ref_unit_reporteest>,
    &general_ref_make<general_ref_buildingst>,
    &general_ref_make<general_ref_building_civzone_assignedst>,
    &general_ref_make<general_ref_building_triggerst>,
    &general_ref_make<general_ref_building_triggertargetst>,
    &general_ref_make<general_ref_building_chainst>,
    &general_ref_make<general_ref_building_cagedst>,
    &general_ref_make<general_ref_building_holderst>,
    &general_ref_make<general_ref_building_well_tagst>,
    &general_ref_make<general_ref_building_use_target_1st>,
    &general_ref_make<general_ref_building_use_target_2st>,
    &general_ref_make<general_ref_building_destinationst>,
    &general_ref_make<general_ref_building_nest_boxst>,
    &general_ref_make<general_ref_entityst>,
    &general_ref_make<general_ref_entity_stolenst>,
    &general_ref_make<general_ref_entity_offeredst>,
    &general_ref_make<general_ref_entity_itemownerst>,
    &general_ref_make<general_ref_locationst>,
    &general_ref_make<general_ref_interactionst>,
    &general_ref_make<general_ref_abstract_buildingst>,
    &general_ref_make<general_ref_historical_eventst>,
    &general_ref_make<general_ref_spherest>,
    &general_ref_make<general_ref_sitest>,
    &general_ref_make<general_ref_subregionst>,
    &general_ref_make<general_ref_feature_layerst>,
    &general_ref_make<general_ref_historical_figurest>,
    &general_ref_make<general_ref_entity_popst>,
    &general_ref_make<general_ref_creaturest>,
    &general_ref_make<general_ref_unit_riderst>,
    &general_ref_make<general_ref_unit_climberst>,
    &general_ref_make<general_ref_unit_geldeest>,
    &general_ref_make<general_ref_knowledge_scholar_flagst>,
    &general_ref_make<general_ref_activity_eventst>,
    &general_ref_make<general_ref_value_levelst>,
    &general_ref_make<general_ref_languagest>,
    &general_ref_make<general_ref_written_contentst>,
    &general_ref_make<general_ref_poetic_formst>,
    &general_ref_make<general_ref_musical_formst>,
    &general_ref_make<general_ref_dance_formst>,
};

// One saved entry: type code, then payload. Anything short of a whole entry
// is a damaged file.
bool general_ref_read_entry(compressed_filest &file, std::unique_ptr<general_refst> &out, int32_t version) {
    std::unique_ptr<general_refst> ref = general_ref_read_by_type(file);
    if (!ref || !ref->read_save(file, version))
        return general_ref_damaged(file);
    out = std::move(ref);
    return true;
}

bool general_ref_write_entry(compressed_filest &file, const general_refst &ref) {
    return general_ref_put32(file, ref.get_type()) && ref.write_save(file);
}

} // namespace

// ---------------------------------------------------------------- base

bool general_refst::write_save(compressed_filest &) const {
    return true;
}
bool general_refst::read_save(compressed_filest &, int32_t) {
    return true;
}

void general_refst::get_description(int32_t, std::string &out) const {
    out.clear();
}
void general_refst::get_name(std::string &out) const {
    out.clear();
}
void general_refst::get_topic_name(std::string &out) const {
    out.clear();
}
void general_refst::get_topic_path(std::string &out) const {
    out.clear();
}

// ---------------------------------------------------------------- payloads

template <bool IdOps> bool general_ref_one_idt<IdOps>::write_save(compressed_filest &file) const {
    return general_ref_put32(file, id);
}
template <bool IdOps> bool general_ref_one_idt<IdOps>::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, id);
}
template struct general_ref_one_idt<true>;
template struct general_ref_one_idt<false>;

bool general_ref_unit_itemownerst::write_save(compressed_filest &file) const {
    return general_ref_unitst::write_save(file) && general_ref_put32(file, flags);
}
bool general_ref_unit_itemownerst::read_save(compressed_filest &file, int32_t version) {
    return general_ref_unitst::read_save(file, version) && general_ref_get32(file, flags);
}

bool general_ref_building_well_tagst::write_save(compressed_filest &file) const {
    return general_ref_buildingst::write_save(file) && file.write_uint8(tag);
}
bool general_ref_building_well_tagst::read_save(compressed_filest &file, int32_t version) {
    return general_ref_buildingst::read_save(file, version) && file.read_uint8(tag);
}

bool general_ref_item_type_fieldsst::write_save(compressed_filest &file) const {
    // The save keeps 16 bits of the material index; figure ids of figure
    // materials can be wider. Such an index is saved as none rather than
    // cut down to some other figure's id.
    int16_t saved_index = -1;
    if (mat_index >= std::numeric_limits<int16_t>::min() && mat_index <= std::numeric_limits<int16_t>::max())
        saved_index = static_cast<int16_t>(mat_index);
    else
        errorlog_string("Item type reference material index " + std::to_string(mat_index) +
                        " does not fit the save and was saved as none");
    return general_ref_put32(file, item_type) && general_ref_put32(file, item_subtype) && file.write_int16(mat_type) &&
           file.write_int16(saved_index);
}
bool general_ref_item_type_fieldsst::read_save(compressed_filest &file, int32_t) {
    int16_t saved_index = -1;
    if (!(general_ref_get32(file, item_type) && general_ref_get32(file, item_subtype) && file.read_int16(mat_type) &&
          file.read_int16(saved_index)))
        return false;
    mat_index = saved_index;
    return true;
}

bool general_ref_mapsquare_fieldsst::write_save(compressed_filest &file) const {
    return file.write_int16(tile_type) && file.write_int16(mat_type) && general_ref_put32(file, mat_index);
}
bool general_ref_mapsquare_fieldsst::read_save(compressed_filest &file, int32_t) {
    return file.read_int16(tile_type) && file.read_int16(mat_type) && general_ref_get32(file, mat_index);
}

bool general_ref_entity_art_imagest::write_save(compressed_filest &file) const {
    return general_ref_put32(file, entity_id) && general_ref_put32(file, image_index);
}
bool general_ref_entity_art_imagest::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, entity_id) && general_ref_get32(file, image_index);
}

bool general_ref_locationst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, x) && general_ref_put32(file, y) && general_ref_put32(file, z);
}
bool general_ref_locationst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, x) && general_ref_get32(file, y) && general_ref_get32(file, z);
}
void general_ref_locationst::set_location(int32_t new_x, int32_t new_y, int32_t new_z) {
    x = new_x;
    y = new_y;
    z = new_z;
}
void general_ref_locationst::get_location(int32_t &out_x, int32_t &out_y, int32_t &out_z) const {
    out_x = x;
    out_y = y;
    out_z = z;
}

bool general_ref_interactionst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, interaction_index) && general_ref_put32(file, source_index) &&
           general_ref_put32(file, extra_1) && general_ref_put32(file, extra_2);
}
bool general_ref_interactionst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, interaction_index) && general_ref_get32(file, source_index) &&
           general_ref_get32(file, extra_1) && general_ref_get32(file, extra_2);
}

bool general_ref_abstract_buildingst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, site_id) && general_ref_put32(file, building_id);
}
bool general_ref_abstract_buildingst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, site_id) && general_ref_get32(file, building_id);
}

bool general_ref_spherest::write_save(compressed_filest &file) const {
    return file.write_int16(sphere);
}
bool general_ref_spherest::read_save(compressed_filest &file, int32_t) {
    return file.read_int16(sphere);
}

bool general_ref_entity_popst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, entity_id) && general_ref_put32(file, race) && general_ref_put32(file, extra) &&
           general_ref_put32(file, flags);
}
bool general_ref_entity_popst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, entity_id) && general_ref_get32(file, race) && general_ref_get32(file, extra) &&
           general_ref_get32(file, flags);
}

bool general_ref_creaturest::write_save(compressed_filest &file) const {
    return general_ref_put32(file, race) && general_ref_put32(file, caste) && general_ref_put32(file, extra_1) &&
           general_ref_put32(file, extra_2) && general_ref_put32(file, flags);
}
bool general_ref_creaturest::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, race) && general_ref_get32(file, caste) && general_ref_get32(file, extra_1) &&
           general_ref_get32(file, extra_2) && general_ref_get32(file, flags);
}

bool general_ref_knowledge_scholar_flagst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, category) && file.write_value(flag);
}
bool general_ref_knowledge_scholar_flagst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, category) && file.read_value(flag);
}

bool general_ref_activity_eventst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, activity_id) && general_ref_put32(file, event_id);
}
bool general_ref_activity_eventst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, activity_id) && general_ref_get32(file, event_id);
}

bool general_ref_value_levelst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, value) && general_ref_put32(file, level);
}
bool general_ref_value_levelst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, value) && general_ref_get32(file, level);
}

bool general_ref_languagest::write_save(compressed_filest &file) const {
    return general_ref_put32(file, language_index);
}
bool general_ref_languagest::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, language_index);
}

bool general_ref_written_contentst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, written_content_id);
}
bool general_ref_written_contentst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, written_content_id);
}

bool general_ref_form_fieldst::write_save(compressed_filest &file) const {
    return general_ref_put32(file, form_id);
}
bool general_ref_form_fieldst::read_save(compressed_filest &file, int32_t) {
    return general_ref_get32(file, form_id);
}

// ---------------------------------------------------------------- lookups

itemst *general_ref_itemst::get_item() const {
    if (world.items.empty() || id == -1)
        return nullptr;
    return binsearch_item_by_id(world.items, id);
}

unitst *general_ref_unitst::get_unit() const {
    if (id == -1)
        return nullptr;
    return binsearch_unit_by_id(world.units, id);
}

projst *general_ref_projectilest::get_projectile() const {
    for (const auto &projectile : world.projectiles)
        if (projectile->id == id)
            return projectile.get();
    return nullptr;
}

buildingst *general_ref_buildingst::get_building() const {
    const auto &all = world.buildings->all_buildings;
    if (all.empty() || id == -1)
        return nullptr;
    return binsearch_building_by_id(all, id);
}

entityst *general_ref_entityst::get_entity() const {
    if (world.entities.empty() || id == -1)
        return nullptr;
    return binsearch_entity_by_id(world.entities, id);
}

artifactst *general_ref_artifactst::get_artifact() const {
    // Newest first: recent artifacts are the ones most asked for.
    for (auto it = world.artifacts.rbegin(); it != world.artifacts.rend(); ++it)
        if ((*it)->id == id)
            return it->get();
    return nullptr;
}

nemesisst *general_ref_nemesisst::get_nemesis() const {
    if (id == -1)
        return nullptr;
    return binsearch_by_lead_id(world.nemesis.all, id);
}

activity_eventst *general_ref_activity_eventst::get_activity_event() const {
    if (world.activities.empty() || activity_id == -1)
        return nullptr;
    activity_entryst *activity =
        binsearch_range_by_lead_id(world.activities, 0, static_cast<int32_t>(world.activities.size()) - 1, activity_id);
    if (!activity)
        return nullptr;
    return sorted_find(activity->events, event_id,
                       [](const std::unique_ptr<activity_eventst> &event) { return event->event_id; });
}

// ---------------------------------------------------------------- factory and save lists

std::unique_ptr<general_refst> general_ref_create_by_type(int32_t type) {
    if (type < 0 || type >= general_ref_type_count)
        return nullptr;
    return general_ref_makers[static_cast<size_t>(type)]();
}

std::unique_ptr<general_refst> general_ref_read_by_type(compressed_filest &file) {
    int32_t type = -1;
    if (!general_ref_get32(file, type))
        return nullptr;
    return general_ref_create_by_type(type);
}

bool general_refs_write(compressed_filest &file, const general_ref_listst &refs) {
    int32_t count = 0;
    for (const auto &ref : refs)
        if (ref)
            ++count;
    if (!general_ref_put32(file, count))
        return false;
    for (const auto &ref : refs)
        if (ref && !general_ref_write_entry(file, *ref))
            return false;
    return true;
}

bool general_refs_read(compressed_filest &file, general_ref_listst &refs, int32_t version) {
    int32_t count = 0;
    if (!file_read_count(file, count, general_ref_min_entry_bytes))
        return general_ref_damaged(file);
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<general_refst> ref;
        if (!general_ref_read_entry(file, ref, version))
            return false;
        refs.push_back(std::move(ref));
    }
    return true;
}

bool general_ref_write_optional(compressed_filest &file, const general_refst *ref) {
    if (!file.write_uint8(ref ? 1 : 0))
        return false;
    return !ref || general_ref_write_entry(file, *ref);
}

bool general_ref_read_optional(compressed_filest &file, std::unique_ptr<general_refst> &ref, int32_t version) {
    ref.reset();
    uint8_t present = 0;
    if (!file.read_uint8(present))
        return general_ref_damaged(file);
    if (present == 0)
        return true;
    return general_ref_read_entry(file, ref, version);
}
