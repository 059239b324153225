#include "buildings/building.h"

#include <algorithm>
#include <array>
#include <climits>

#include "buildings/building_classes.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "buildings/building_jobs.h"
#include "buildings/building_traits.h"
#include "core/compressed_file.h"
#include "items/item.h"
#include "jobs/job.h"
#include "world/general_ref.h"
#include "world/next_ids.h"
#include "world/world.h"

namespace {

// Saturates a power or size value computed from coordinates that a damaged
// file may have set anywhere.
int32_t building_clamp_int32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

bool building_has_trait(const buildingst &building, uint32_t bit) {
    return (building_type_traits(building.get_type()).bits & bit) != 0;
}

// The clutter of a workshop or furnace: the held items' volumes, each capped,
// in steps of 30,000 past the first 60,000.
int32_t building_clutter_of(const building_actualst &building) {
    constexpr int64_t cap = 1200;
    int64_t sum = -60000;
    for (const building_contained_item &entry : building.contained_items) {
        if (entry.use_code == building_use_built_in || entry.item == nullptr)
            continue;
        sum += std::min<int64_t>(entry.item->get_volume(), cap);
    }
    const int64_t level = sum / 30000 + 1; // truncates toward zero
    return static_cast<int32_t>(std::clamp<int64_t>(level, 1, 10));
}

template <class T> std::unique_ptr<buildingst> building_make(bool loading) {
    return std::make_unique<T>(loading);
}
using building_maker = std::unique_ptr<buildingst> (*)(bool);

constexpr std::array<building_maker, building_type::count> building_makers = {
    &building_make<building_chairst>,         &building_make<building_bedst>,
    &building_make<building_tablest>,         &building_make<building_coffinst>,
    &building_make<building_farmplotst>,      &building_make<building_furnacest>,
    &building_make<building_tradedepotst>,    &building_make<building_shopst>,
    &building_make<building_doorst>,          &building_make<building_floodgatest>,
    &building_make<building_boxst>,           &building_make<building_weaponrackst>,
    &building_make<building_armorstandst>,    &building_make<building_workshopst>,
    &building_make<building_cabinetst>,       &building_make<building_statuest>,
    &building_make<building_window_glassst>,  &building_make<building_window_gemst>,
    &building_make<building_wellst>,          &building_make<building_bridgest>,
    &building_make<building_road_dirtst>,     &building_make<building_road_pavedst>,
    &building_make<building_siegeenginest>,   &building_make<building_trapst>,
    &building_make<building_animaltrapst>,    &building_make<building_supportst>,
    &building_make<building_archerytargetst>, &building_make<building_chainst>,
    &building_make<building_cagest>,          &building_make<building_stockpilest>,
    &building_make<building_civzonest>,       &building_make<building_weaponst>,
    &building_make<building_wagonst>,         &building_make<building_screw_pumpst>,
    &building_make<building_constructionst>,  &building_make<building_hatchst>,
    &building_make<building_grate_wallst>,    &building_make<building_grate_floorst>,
    &building_make<building_bars_verticalst>, &building_make<building_bars_floorst>,
    &building_make<building_gear_assemblyst>, &building_make<building_axle_horizontalst>,
    &building_make<building_axle_verticalst>, &building_make<building_water_wheelst>,
    &building_make<building_windmillst>,      &building_make<building_traction_benchst>,
    &building_make<building_slabst>,          &building_make<building_nestst>,
    &building_make<building_nest_boxst>,      &building_make<building_hivest>,
    &building_make<building_rollersst>,       &building_make<building_instrumentst>,
    &building_make<building_bookcasest>,
};

} // namespace

// ---------------------------------------------------------------- construction and destruction

buildingst::buildingst(bool loading) {
    if (!loading)
        id = take_next_id(id_kind::building);
}

buildingst::~buildingst() {
    // Each delete takes the job off the list first, so the count bounds the loop.
    for (size_t n = jobs.size(); n > 0 && !jobs.empty(); --n)
        building_delete_job(*this, jobs.front());
}

building_actualst::~building_actualst() {
    flags |= building_flag_removed;
    for (size_t i = contained_items.size(); i-- > 0;)
        release_contained_item(i);
}

bool building_actualst::is_disabled() const {
    constexpr uint32_t item_flag_disabling = 0x80000;
    return !contained_items.empty() && contained_items.front().item != nullptr &&
           (contained_items.front().item->flags & item_flag_disabling) != 0;
}

void building_actualst::release_contained_item(size_t index) {
    if (index >= contained_items.size())
        return;
    itemst *item = contained_items[index].item;
    contained_items.erase(contained_items.begin() + static_cast<std::ptrdiff_t>(index));
    if (item == nullptr)
        return;
    // Stand-in: the building side of item_detach_from_holders in the building
    // mode: the entry and the item's holder reference to this building go;
    // the item code's full detach replaces it.
    std::erase_if(item->general_refs, [this](const std::unique_ptr<general_refst> &ref) {
        return ref && ref->get_type() == building_general_ref_holder && ref->get_id() == id;
    });
}

void building_delete_job(buildingst &building, jobst *job) {
    auto it = std::find(building.jobs.begin(), building.jobs.end(), job);
    if (it != building.jobs.end())
        building.jobs.erase(it);
    delete job; // its teardown also leaves the world's job list
}

void building_forget_job(jobst &job) {
    if (!world.buildings)
        return;
    for (const auto &ref : job.general_refs) {
        if (!ref || ref->get_type() != building_general_ref_holder)
            continue;
        if (buildingst *building = ref->get_building())
            std::erase(building->jobs, &job);
    }
}

// ---------------------------------------------------------------- factories

std::unique_ptr<buildingst> building_allocate(int32_t type, bool loading) {
    if (type < 0 || type >= building_type::count)
        return nullptr;
    return building_makers[static_cast<size_t>(type)](loading);
}

buildingst *building_create_by_type(int16_t type) {
    std::unique_ptr<buildingst> building = building_allocate(type, false);
    if (!building || !world.buildings)
        return nullptr;
    return world.buildings->add_building(std::move(building));
}

std::unique_ptr<buildingst> building_read_by_type(compressed_filest &file) {
    int32_t type = -1;
    if (!file.read_int32(type))
        return nullptr;
    return building_allocate(type, true);
}

// ---------------------------------------------------------------- constant answers

int8_t buildingst::get_open_occupancy() const {
    return building_type_traits(get_type()).open_occupancy;
}
int8_t buildingst::get_solid_occupancy() const {
    return building_type_traits(get_type()).solid_occupancy;
}
bool buildingst::is_workshop() const {
    return building_has_trait(*this, building_trait::workshop);
}
bool buildingst::is_machine_component() const {
    return building_has_trait(*this, building_trait::machine_component);
}
bool buildingst::is_power_source() const {
    return building_has_trait(*this, building_trait::power_source);
}
bool buildingst::is_furniture() const {
    return building_has_trait(*this, building_trait::furniture);
}
bool buildingst::is_farm_plot() const {
    return building_has_trait(*this, building_trait::farm_plot);
}
bool buildingst::is_coffin() const {
    return building_has_trait(*this, building_trait::coffin);
}
bool buildingst::is_cage_chain_or_statue() const {
    return building_has_trait(*this, building_trait::cage_chain_statue);
}
bool buildingst::is_burial_furniture() const {
    return building_has_trait(*this, building_trait::burial);
}
bool buildingst::can_have_owner() const {
    return building_has_trait(*this, building_trait::ownable);
}
bool buildingst::is_shared_with_partner() const {
    return building_has_trait(*this, building_trait::partner_shared);
}
bool buildingst::occupies_tiles() const {
    return !building_has_trait(*this, building_trait::no_tiles);
}
bool buildingst::alters_terrain() const {
    return dynamic_cast<const building_actualst *>(this) != nullptr;
}
bool buildingst::uses_footprint_mask() const {
    return building_has_trait(*this, building_trait::footprint_mask);
}
bool building_actualst::is_equipment_store() const {
    return building_has_trait(*this, building_trait::equipment_store);
}
bool building_actualst::is_container() const {
    return building_has_trait(*this, building_trait::container);
}

bool buildingst::can_be_designed() const {
    const int32_t type = get_type();
    if (type == building_type::road_dirt || type == building_type::road_paved)
        return mat_type != -1;
    return building_has_trait(*this, building_trait::designable);
}

bool buildingst::is_assignable() const {
    if (get_type() == building_type::coffin) {
        const auto *actual = dynamic_cast<const building_actualst *>(this);
        return actual != nullptr && actual->contained_items.size() == 1;
    }
    return building_has_trait(*this, building_trait::assignable);
}

bool buildingst::can_be_in_room() const {
    return !is_room && building_has_trait(*this, building_trait::room_part);
}

bool buildingst::is_worked_from_outside() const {
    if (get_type() == building_type::construction) {
        const int16_t kind = get_subtype();
        return kind == 0 || kind == 1; // fortification, wall
    }
    return building_has_trait(*this, building_trait::worked_from_outside);
}

int16_t buildingst::get_max_build_stage() const {
    return building_type_traits(get_type()).max_build_stage;
}
int32_t buildingst::get_removal_work() const {
    return building_type_traits(get_type()).removal_work;
}

bool building_actualst::is_rough() const {
    return design != nullptr && (design->design_flags & 1) != 0;
}

uint8_t buildingst::footprint_mask_at(int32_t x, int32_t y) const {
    const int64_t width = int64_t{x2} - x1 + 1;
    const int64_t dx = int64_t{x} - x1, dy = int64_t{y} - y1;
    if (width <= 0 || dx < 0 || dy < 0 || dx >= width)
        return 0;
    const uint64_t index = static_cast<uint64_t>(dy) * static_cast<uint64_t>(width) + static_cast<uint64_t>(dx);
    return index < room_extents.size() ? room_extents[index] : 0;
}

// ---------------------------------------------------------------- class answers

int16_t building_workshopst::get_max_build_stage() const {
    switch (workshop_type) {
    case 17: // quern
    case workshop_type_millstone:
    case 24: // tool workshop
        return 1;
    default:
        // Stand-in: a custom workshop takes 3 stages until the custom
        // definitions carry their own count.
        return 3;
    }
}

int32_t building_workshopst::get_clutter_level() const {
    return building_clutter_of(*this);
}
int32_t building_furnacest::get_clutter_level() const {
    return building_clutter_of(*this);
}

std::pair<int32_t, int32_t> building_rollersst::get_power_info() const {
    const int64_t span = direction % 2 == 0 ? int64_t{y2} - y1 : int64_t{x2} - x1;
    return {0, building_clamp_int32(2 * span + 2)};
}

std::pair<int32_t, int32_t> building_axle_horizontalst::get_power_info() const {
    const int64_t span = north_south ? int64_t{y2} - y1 : int64_t{x2} - x1;
    return {0, building_clamp_int32(span + 1)};
}

void building_civzonest::set_job_setting(int32_t code, int16_t value) {
    if (code == 177)
        zone_setting = value;
}
void building_trapst::set_job_setting(int32_t code, int16_t value) {
    if (code >= 143 && code <= 146)
        trap_setting = value;
}
void building_cagest::set_job_setting(int32_t code, int16_t value) {
    if (code == 175 || code == 176)
        cage_setting = value;
}
void building_siegeenginest::set_job_setting(int32_t code, int16_t value) {
    if (code == 137 || code == 138)
        engine_setting = value;
}
void building_animaltrapst::set_job_setting(int32_t code, int16_t value) {
    if (code == 108)
        bait_setting = value;
}

int16_t building_door_flags(const buildingst &building) {
    const building_door_basest *door = building.as_door_base();
    return door != nullptr ? door->door_flags : 0;
}

int16_t building_gate_flags(const buildingst &building) {
    const building_gate_basest *gate = building.as_gate_base();
    return gate != nullptr ? gate->gate_flags : 0;
}
