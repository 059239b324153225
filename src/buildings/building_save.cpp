#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "buildings/building_classes.h"
#include "buildings/building_directory.h"
#include "buildings/building_factory.h"
#include "buildings/building_handler.h"
#include "buildings/building_room_type_name.h"
#include "core/compressed_file.h"
#include "core/logs.h"
#include "core/save_helpers.h"
#include "core/sorted_vector.h"
#include "items/item.h"
#include "jobs/job.h"
#include "platform/message_box.h"
#include "units/unit.h"
#include "world/general_ref.h"
#include "world/world.h"

namespace {

// Readers' version gates.
constexpr int32_t building_save_site_from = 1482;            // base: site and location ids
constexpr int32_t building_save_zone_site_until = 1502;      // zone: its own site and location pair
constexpr int32_t building_save_zone_count_from = 1465;      // zone: zone_count
constexpr int32_t building_save_zone_count_b_from = 1468;    // zone: zone_count_b
constexpr int32_t building_save_zone_list_from = 1545;       // zone: zone_list
constexpr int32_t building_save_profile_orders_after = 1546; // profile: order limits and labours

// The job index of the load in progress (load_building_bodies); without one a
// body looks its jobs up by walking the job list.
const std::vector<std::pair<int32_t, jobst *>> *building_save_job_index = nullptr;

jobst *building_save_find_job(int32_t id) {
    if (building_save_job_index != nullptr) {
        const auto &index = *building_save_job_index;
        auto it = std::lower_bound(index.begin(), index.end(), id,
                                   [](const std::pair<int32_t, jobst *> &e, int32_t v) { return e.first < v; });
        return it != index.end() && it->first == id ? it->second : nullptr;
    }
    for (const job_list_linkst *node = world.job_list.next; node != nullptr; node = node->next)
        if (node->item != nullptr && node->item->id == id)
            return node->item;
    return nullptr;
}

// An element count for a list read one element at a time. Only a count past
// a small list asks how much of the file is left (a system call on an open
// file); smaller ones fail at the first missing element instead.
bool building_save_read_count(compressed_filest &file, int32_t &count, int64_t min_bytes_each) {
    constexpr int32_t building_save_small_count = 64;
    count = 0;
    int32_t stored = 0;
    if (!file.read_int32(stored))
        return false;
    if (stored < 0)
        return file.report_damage();
    if (stored > building_save_small_count && static_cast<int64_t>(stored) > file.remaining_bound() / min_bytes_each)
        return file.report_damage();
    count = stored;
    return true;
}

unitst *building_save_find_unit(int32_t id) {
    return world.units.find(id);
}
itemst *building_save_find_item(int32_t id) {
    return world.items.find(id);
}
buildingst *building_save_find_building(int32_t id) {
    return world.buildings ? find_building_by_id_in(world.buildings->all_buildings, id) : nullptr;
}

// Writes or reads a class's own fields in save order: one visitor for both
// directions keeps the two in step.
struct building_save_writer {
    compressed_filest &file;
    static constexpr bool reading = false;
    int32_t version = 0; // writers write the newest form

    bool i32(const int32_t &v) { return file.write_int32(v); }
    bool i16(const int16_t &v) { return file.write_int16(v); }
    bool u8(const uint8_t &v) { return file.write_uint8(v); }
    bool s8(const int8_t &v) { return file.write_int8(v); }
    bool flag(const bool &v) { return file.write_uint8(v ? 1 : 0); }
    bool i16_wide(const int32_t &v) { return file.write_int16(static_cast<int16_t>(v)); }
    bool vec32(const std::vector<int32_t> &v) { return file_write_vector_int32(file, v); }
    bool vec16(const std::vector<int16_t> &v) { return file_write_vector_int16(file, v); }
    bool unit(unitst *const &u) {
        if (u == nullptr)
            return file.write_uint8(0);
        return file.write_uint8(1) && file.write_int32(u->id);
    }
    bool items(const std::vector<itemst *> &list) {
        if (!file.write_int32(static_cast<int32_t>(list.size())))
            return false;
        for (const itemst *item : list)
            if (!file.write_int32(item != nullptr ? item->id : -1))
                return false;
        return true;
    }
    bool links(const stockpile_linksst &l) { return l.write_save(file); }
    bool profile(const workshop_profilest &p) { return p.write_save(file); }
    bool settings(const stockpile_settingst &s) { return s.write_save(file); }
};

struct building_save_reader {
    compressed_filest &file;
    static constexpr bool reading = true;
    int32_t version = 0;

    bool i32(int32_t &v) { return file.read_int32(v); }
    bool i16(int16_t &v) { return file.read_int16(v); }
    bool u8(uint8_t &v) { return file.read_uint8(v); }
    bool s8(int8_t &v) { return file.read_int8(v); }
    bool flag(bool &v) { return file.read_bool(v); }
    bool i16_wide(int32_t &v) {
        int16_t narrow = 0;
        if (!file.read_int16(narrow))
            return false;
        v = narrow;
        return true;
    }
    bool vec32(std::vector<int32_t> &v) { return file_read_vector_int32(file, v); }
    bool vec16(std::vector<int16_t> &v) { return file_read_vector_int16(file, v); }
    bool unit(unitst *&u) {
        u = nullptr;
        uint8_t present = 0;
        if (!file.read_uint8(present))
            return false;
        if (present != 1)
            return true;
        int32_t id = -1;
        if (!file.read_int32(id))
            return false;
        u = building_save_find_unit(id);
        return true;
    }
    // Ids that name no item are dropped, keeping the order of the rest.
    bool items(std::vector<itemst *> &list) {
        list.clear();
        int32_t count = 0;
        if (!building_save_read_count(file, count, 4))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = -1;
            if (!file.read_int32(id))
                return false;
            if (itemst *item = building_save_find_item(id))
                list.push_back(item);
        }
        return true;
    }
    bool links(stockpile_linksst &l) { return l.read_save(file); }
    bool profile(workshop_profilest &p) { return p.read_save(file, version); }
    bool settings(stockpile_settingst &s) { return s.read_save(file, version); }
};

template <class IO, class T> bool building_save_machine(IO &io, T &b) {
    return io.i32(b.machine.machine_id) && io.i32(b.machine.machine_flags);
}

template <class IO, class U> bool building_save_users(IO &io, U &users) {
    return io.vec32(users.unit_ids) && io.vec16(users.use_kinds);
}

template <class IO, class V> bool building_save_squad_uses(IO &io, V &uses) {
    if constexpr (IO::reading) {
        uses.clear();
        int32_t count = 0;
        if (!building_save_read_count(io.file, count, 8))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            building_squad_use use;
            if (!io.i32(use.squad_id) || !io.i32(use.use_flags))
                return false;
            uses.push_back(use);
        }
        return true;
    } else {
        if (!io.file.write_int32(static_cast<int32_t>(uses.size())))
            return false;
        for (const building_squad_use &use : uses)
            if (!io.i32(use.squad_id) || !io.i32(use.use_flags))
                return false;
        return true;
    }
}

template <class IO, class T> bool building_save_trigger(IO &io, T &t) {
    return io.i32(t.unit_min) && io.i32(t.unit_max) && io.u8(t.water_min) && io.u8(t.water_max) && io.u8(t.magma_min) &&
           io.u8(t.magma_max) && io.i32(t.trigger_flags) && io.i32(t.track_min) && io.i32(t.track_max);
}

// ---- class parts

template <class IO, class T> bool building_save_seat(IO &io, T &b) {
    return io.i16(b.specific_flags) && building_save_users(io, b.users);
}
template <class IO, class T> bool building_save_store(IO &io, T &b) {
    return io.i16(b.specific_flags) && building_save_squad_uses(io, b.squad_uses) && io.i32(b.assigned_squad) &&
           io.i32(b.assigned_position);
}
template <class IO, class T> bool building_save_rack(IO &io, T &b) {
    return io.i16(b.specific_flags) && building_save_squad_uses(io, b.squad_uses) && io.i32(b.assigned_squad);
}
template <class IO, class T> bool building_save_door(IO &io, T &b) {
    return io.i16(b.door_flags) && io.i16(b.close_timer);
}
template <class IO, class T> bool building_save_gate(IO &io, T &b) {
    return io.i16(b.gate_flags) && io.u8(b.gate_timer);
}
template <class IO, class T> bool building_save_bridge(IO &io, T &b) {
    return io.i16(b.bridge_flags) && io.u8(b.bridge_timer) && io.s8(b.direction) && io.i32(b.work_size);
}
template <class IO, class T> bool building_save_screw_pump(IO &io, T &b) {
    return io.u8(b.pump_state) && io.s8(b.direction) && io.u8(b.pump_manually) && building_save_machine(io, b);
}
template <class IO, class T> bool building_save_water_wheel(IO &io, T &b) {
    return io.u8(b.is_vertical) && io.flag(b.is_turning) && building_save_machine(io, b);
}
template <class IO, class T> bool building_save_windmill(IO &io, T &b) {
    return io.i16(b.orient_x) && io.i16(b.orient_y) && io.i16(b.wind_power) && io.u8(b.is_working) &&
           io.i16(b.rotation) && io.i16(b.rotation_timer) && building_save_machine(io, b);
}
template <class IO, class T> bool building_save_siege(IO &io, T &b) {
    return io.i16(b.engine_type) && io.u8(b.facing) && io.u8(b.engine_action) && io.u8(b.fire_state) &&
           io.i16(b.engine_setting);
}
template <class IO, class T> bool building_save_well(IO &io, T &b) {
    return io.i16(b.well_flags) && io.u8(b.bucket_state) && io.i16(b.bucket_z) && io.u8(b.check_state) &&
           io.i16(b.well_timer);
}
template <class IO, class T> bool building_save_farm(IO &io, T &b) {
    for (auto &plant : b.plant_ids)
        if (!io.i16(plant))
            return false;
    return io.i32(b.work_size) && io.u8(b.plot_state) && io.i32(b.plot_counter_a) && io.i32(b.plot_counter_b) &&
           io.i32(b.plot_value) && io.i16(b.plot_fertility);
}
template <class IO, class T> bool building_save_shop(IO &io, T &b) {
    return io.unit(b.owner_unit) && io.i32(b.shop_value) && io.i16(b.shop_flags) && io.i16(b.shop_type);
}
template <class IO, class T> bool building_save_chain(IO &io, T &b) {
    return io.unit(b.assigned_unit) && io.unit(b.chained_unit) && io.i16(b.chain_flags);
}
template <class IO, class T> bool building_save_trap(IO &io, T &b) {
    return io.i16(b.trap_type) && io.u8(b.trap_state) && io.i16(b.trap_setting) && io.i16(b.trap_flags) &&
           io.items(b.linked_items) && io.vec32(b.trap_id_list) && io.profile(b.profile) &&
           building_save_trigger(io, b.trigger) && io.i32(b.friction) && io.i32(b.dump_flags) && io.i32(b.dump_x) &&
           io.i32(b.dump_y) && io.u8(b.track_flag) && io.i16(b.trap_aux);
}
template <class IO, class T> bool building_save_workshop(IO &io, T &b) {
    return io.i16(b.workshop_type) && io.profile(b.profile) && building_save_machine(io, b) && io.i32(b.custom_type);
}
template <class IO, class T> bool building_save_furnace(IO &io, T &b) {
    return io.vec32(b.melt_remainder) && io.i16(b.furnace_aux) && io.i16(b.furnace_type) && io.profile(b.profile) &&
           io.i32(b.custom_type);
}
template <class IO, class T> bool building_save_stockpile(IO &io, T &b) {
    return io.settings(b.settings) && io.i16(b.max_barrels) && io.i16(b.max_bins) && io.i16(b.max_wheelbarrows) && io.vec16(b.container_type) &&
           io.vec32(b.container_item_id) && io.vec16(b.container_x) && io.vec16(b.container_y) &&
           io.i32(b.stockpile_number) && io.i32(b.stockpile_flags) && io.links(b.links);
}
template <class IO, class T> bool building_save_zone(IO &io, T &b) {
    if (!io.i32(b.zone_type) || !io.vec32(b.assigned_units) || !io.vec32(b.assigned_items))
        return false;
    if (IO::reading && io.version <= building_save_zone_site_until)
        if (!io.i32(b.site_id) || !io.i32(b.location_id))
            return false;
    if (!io.i32(b.zone_setting_a) || !io.i32(b.zone_setting_b) || !io.i32(b.zone_flags) || !io.i32(b.zone_aux) ||
        !io.i32(b.zone_value_a) || !io.i32(b.zone_value_b) || !io.i16(b.zone_setting))
        return false;
    for (auto &v : b.zone_hospital_info)
        if (!io.i32(v))
            return false;
    const bool newest = !IO::reading;
    if ((newest || io.version >= building_save_zone_count_from) && !io.i32(b.zone_count))
        return false;
    if ((newest || io.version >= building_save_zone_count_b_from) && !io.i32(b.zone_count_b))
        return false;
    if ((newest || io.version >= building_save_zone_list_from) && !io.vec32(b.zone_list))
        return false;
    return true;
}

// Drops, from the last, the ids that name nothing, with one error-log line each.
template <class Find, class Line> void building_save_drop_missing(std::vector<int32_t> &ids, Find find, Line line) {
    for (size_t i = ids.size(); i-- > 0;) {
        if (find(ids[i]) != nullptr)
            continue;
        errorlog_string(line(ids[i]));
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Reads a building id list, dropping ids that name no building.
bool building_save_read_building_ids(compressed_filest &file, std::vector<buildingst *> &out) {
    out.clear();
    int32_t count = 0;
    if (!building_save_read_count(file, count, 4))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        if (!file.read_int32(id))
            return false;
        if (buildingst *b = building_save_find_building(id))
            out.push_back(b);
    }
    return true;
}

bool building_save_write_building_ids(compressed_filest &file, const std::vector<buildingst *> &list) {
    if (!file.write_int32(static_cast<int32_t>(list.size())))
        return false;
    for (const buildingst *b : list)
        if (!file.write_int32(b != nullptr ? b->id : -1))
            return false;
    return true;
}

[[noreturn]] void building_save_null_building_on_load() {
    show_message_box("NULL building pointer on load", "FATAL ERROR", message_box_buttons::ok,
                     message_box_icon::warning);
    std::exit(1);
}

} // namespace

// The members that pair the visitor with each class's save; one line each.
#define BUILDING_SAVE_CLASS(cls, base, fn)                                                                             \
    bool cls::write_save(compressed_filest &file) {                                                                    \
        building_save_writer io{file};                                                                                 \
        return base::write_save(file) && fn(io, *this);                                                                \
    }                                                                                                                  \
    bool cls::read_save(compressed_filest &file, int32_t version) {                                                    \
        building_save_reader io{file, version};                                                                        \
        return base::read_save(file, version) && fn(io, *this);                                                        \
    }

BUILDING_SAVE_CLASS(building_chairst, building_actualst, building_save_seat)
BUILDING_SAVE_CLASS(building_tablest, building_actualst, building_save_seat)
BUILDING_SAVE_CLASS(building_traction_benchst, building_actualst, building_save_seat)
BUILDING_SAVE_CLASS(building_squad_storest, building_actualst, building_save_store)
BUILDING_SAVE_CLASS(building_weaponrackst, building_actualst, building_save_rack)
BUILDING_SAVE_CLASS(building_door_basest, building_actualst, building_save_door)
BUILDING_SAVE_CLASS(building_gate_basest, building_actualst, building_save_gate)
BUILDING_SAVE_CLASS(building_bridgest, building_actualst, building_save_bridge)
BUILDING_SAVE_CLASS(building_screw_pumpst, building_actualst, building_save_screw_pump)
BUILDING_SAVE_CLASS(building_water_wheelst, building_actualst, building_save_water_wheel)
BUILDING_SAVE_CLASS(building_windmillst, building_actualst, building_save_windmill)
BUILDING_SAVE_CLASS(building_siegeenginest, building_actualst, building_save_siege)
BUILDING_SAVE_CLASS(building_wellst, building_actualst, building_save_well)
BUILDING_SAVE_CLASS(building_farmplotst, building_actualst, building_save_farm)
BUILDING_SAVE_CLASS(building_shopst, building_actualst, building_save_shop)
BUILDING_SAVE_CLASS(building_chainst, building_actualst, building_save_chain)
BUILDING_SAVE_CLASS(building_trapst, building_actualst, building_save_trap)
BUILDING_SAVE_CLASS(building_workshopst, building_actualst, building_save_workshop)
BUILDING_SAVE_CLASS(building_furnacest, building_actualst, building_save_furnace)
BUILDING_SAVE_CLASS(building_stockpilest, buildingst, building_save_stockpile)

#undef BUILDING_SAVE_CLASS

// Classes with a single field or two.
bool building_coffinst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int16(burial_flags);
}
bool building_coffinst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int16(burial_flags);
}
bool building_statuest::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int16(specific_flags);
}
bool building_statuest::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int16(specific_flags);
}
bool building_slabst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int16(specific_flags);
}
bool building_slabst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int16(specific_flags);
}
bool building_supportst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int16(support_flags);
}
bool building_supportst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int16(support_flags);
}
bool building_windowst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int16(specific_flags);
}
bool building_windowst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int16(specific_flags);
}
bool building_constructionst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int16(static_cast<int16_t>(construction_type));
}
bool building_constructionst::read_save(compressed_filest &file, int32_t version) {
    int16_t narrow = 0;
    if (!building_actualst::read_save(file, version) || !file.read_int16(narrow))
        return false;
    construction_type = narrow;
    return true;
}
bool building_tradedepotst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int32(depot_flags);
}
bool building_tradedepotst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int32(depot_flags);
}
bool building_instrumentst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int32(instrument_value);
}
bool building_instrumentst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int32(instrument_value);
}
bool building_archerytargetst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_uint8(facing);
}
bool building_archerytargetst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_uint8(facing);
}
bool building_animaltrapst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int16(animal_trap_state) && file.write_int16(bait_setting);
}
bool building_animaltrapst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int16(animal_trap_state) &&
           file.read_int16(bait_setting);
}
bool building_roadst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int32(work_size);
}
bool building_roadst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int32(work_size);
}
bool building_road_pavedst::write_save(compressed_filest &file) {
    return building_roadst::write_save(file) && file.write_int16(terrain_counter);
}
bool building_road_pavedst::read_save(compressed_filest &file, int32_t version) {
    return building_roadst::read_save(file, version) && file.read_int16(terrain_counter);
}
bool building_nest_boxst::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int32(claimed_by) && file.write_int32(nest_timer);
}
bool building_nest_boxst::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int32(claimed_by) && file.read_int32(nest_timer);
}
bool building_hivest::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int32(hive_flags) && file.write_int32(colony_age) &&
           file.write_int32(product_tick) && file.write_int32(install_timer) && file.write_int32(gather_timer);
}
bool building_hivest::read_save(compressed_filest &file, int32_t version) {
    return building_actualst::read_save(file, version) && file.read_int32(hive_flags) && file.read_int32(colony_age) &&
           file.read_int32(product_tick) && file.read_int32(install_timer) && file.read_int32(gather_timer);
}
bool building_gear_assemblyst::write_save(compressed_filest &file) {
    building_save_writer io{file};
    return building_actualst::write_save(file) && building_save_machine(io, *this) && file.write_int32(gear_flags);
}
bool building_gear_assemblyst::read_save(compressed_filest &file, int32_t version) {
    building_save_reader io{file, version};
    return building_actualst::read_save(file, version) && building_save_machine(io, *this) &&
           file.read_int32(gear_flags);
}
bool building_rollersst::write_save(compressed_filest &file) {
    building_save_writer io{file};
    return building_actualst::write_save(file) && building_save_machine(io, *this) && file.write_int32(direction) &&
           file.write_int32(speed);
}
bool building_rollersst::read_save(compressed_filest &file, int32_t version) {
    building_save_reader io{file, version};
    return building_actualst::read_save(file, version) && building_save_machine(io, *this) &&
           file.read_int32(direction) && file.read_int32(speed);
}
bool building_axle_horizontalst::write_save(compressed_filest &file) {
    building_save_writer io{file};
    return building_actualst::write_save(file) && building_save_machine(io, *this) && file.write_bool(north_south);
}
bool building_axle_horizontalst::read_save(compressed_filest &file, int32_t version) {
    building_save_reader io{file, version};
    return building_actualst::read_save(file, version) && building_save_machine(io, *this) &&
           file.read_bool(north_south);
}
bool building_axle_verticalst::write_save(compressed_filest &file) {
    building_save_writer io{file};
    return building_actualst::write_save(file) && building_save_machine(io, *this);
}
bool building_axle_verticalst::read_save(compressed_filest &file, int32_t version) {
    building_save_reader io{file, version};
    return building_actualst::read_save(file, version) && building_save_machine(io, *this);
}
bool building_bedst::write_save(compressed_filest &file) {
    building_save_writer io{file};
    return building_squad_storest::write_save(file) && building_save_users(io, users);
}
bool building_bedst::read_save(compressed_filest &file, int32_t version) {
    building_save_reader io{file, version};
    return building_squad_storest::read_save(file, version) && building_save_users(io, users);
}

bool building_cagest::write_save(compressed_filest &file) {
    return building_actualst::write_save(file) && file.write_int16(cage_flags) &&
           file_write_vector_int32(file, assigned_units) && file_write_vector_int32(file, assigned_items) &&
           file.write_int16(cage_setting);
}
bool building_cagest::read_save(compressed_filest &file, int32_t version) {
    if (!building_actualst::read_save(file, version) || !file.read_int16(cage_flags) ||
        !file_read_vector_int32(file, assigned_units) || !file_read_vector_int32(file, assigned_items) ||
        !file.read_int16(cage_setting))
        return false;
    building_save_drop_missing(assigned_units, building_save_find_unit,
                               [](int32_t) { return std::string("Cage: Null Unit Assignment"); });
    building_save_drop_missing(assigned_items, building_save_find_item,
                               [](int32_t) { return std::string("Cage: Null Item Assignment"); });
    return true;
}

bool building_civzonest::write_save(compressed_filest &file) {
    building_save_writer io{file};
    return buildingst::write_save(file) && building_save_zone(io, *this);
}
bool building_civzonest::read_save(compressed_filest &file, int32_t version) {
    building_save_reader io{file, version};
    if (!buildingst::read_save(file, version) || !building_save_zone(io, *this))
        return false;
    std::string prefix = "Civ Zone ";
    building_room_type_name(zone_type, prefix);
    prefix += " " + std::to_string(id);
    building_save_drop_missing(assigned_units, building_save_find_unit, [&prefix](int32_t missing) {
        return prefix + ": Null Unit Assignment (Id " + std::to_string(missing) + ")";
    });
    building_save_drop_missing(assigned_items, building_save_find_item, [&prefix](int32_t missing) {
        return prefix + ": Null Item Assignment (Id " + std::to_string(missing) + ")";
    });
    return true;
}

// ---------------------------------------------------------------- shared sub-records

bool stockpile_linksst::write_save(compressed_filest &file) const {
    return building_save_write_building_ids(file, give_to_pile) &&
           building_save_write_building_ids(file, take_from_pile) &&
           building_save_write_building_ids(file, give_to_workshop) &&
           building_save_write_building_ids(file, take_from_workshop);
}

// Ids that name no building are dropped: the link operations read every entry.
bool stockpile_linksst::read_save(compressed_filest &file) {
    return building_save_read_building_ids(file, give_to_pile) &&
           building_save_read_building_ids(file, take_from_pile) &&
           building_save_read_building_ids(file, give_to_workshop) &&
           building_save_read_building_ids(file, take_from_workshop);
}

bool workshop_profilest::write_save(compressed_filest &file) const {
    return file_write_vector_int32(file, permitted_workers) && file.write_int32(min_level) &&
           file.write_int32(max_level) && links.write_save(file) && file.write_int32(max_general_orders) &&
           file.write_int32(general_order_flags) && file.write_bytes(labours.data(), workshop_profile_labour_count);
}

bool workshop_profilest::read_save(compressed_filest &file, int32_t version) {
    if (!file_read_vector_int32(file, permitted_workers) || !file.read_int32(min_level) ||
        !file.read_int32(max_level) || !links.read_save(file))
        return false;
    if (version <= building_save_profile_orders_after)
        return true;
    return file.read_int32(max_general_orders) && file.read_int32(general_order_flags) &&
           file.read_bytes(labours.data(), workshop_profile_labour_count);
}

// ---------------------------------------------------------------- base and item-built parts

bool buildingst::write_save(compressed_filest &file) {
    if (!file.write_int32(x1) || !file.write_int32(y1) || !file.write_int32(x2) || !file.write_int32(y2) ||
        !file.write_int32(centre_x) || !file.write_int32(centre_y) || !file.write_int32(z) ||
        !file.write_int32(flags) || !file.write_int16(mat_type) || !file.write_int32(mat_index) ||
        !file.write_int32(room_x) || !file.write_int32(room_y) || !file.write_int32(room_width) ||
        !file.write_int32(room_height))
        return false;
    if (room_extents.empty()) {
        if (!file.write_uint8(0))
            return false;
    } else {
        // Exactly the box's bytes; a mask shorter than its box pads with 0.
        const int64_t area = std::max<int64_t>(0, int64_t{room_width}) * std::max<int64_t>(0, int64_t{room_height});
        if (area > INT32_MAX || !file.write_uint8(1))
            return false;
        std::vector<uint8_t> bytes(room_extents);
        bytes.resize(static_cast<size_t>(area), 0);
        if (!file.write_bytes(bytes.data(), static_cast<int32_t>(area)))
            return false;
    }
    if (!file.write_int32(age) || !file.write_int32(id) || !file.write_int32(world_claim_id) ||
        !file.write_int32(world_claim_aux) || !file.write_int32(world_claim_index))
        return false;
    // Stand-in: the typed references as (type, id) pairs until the save code's
    // specific_refs_write.
    if (!file.write_int32(static_cast<int32_t>(specific_refs.size())))
        return false;
    for (const building_specific_refst &ref : specific_refs)
        if (!file.write_int32(ref.type) || !file.write_int32(ref.id))
            return false;
    if (!general_refs_write(file, general_refs))
        return false;
    if (!file.write_int32(static_cast<int32_t>(jobs.size())))
        return false;
    for (const jobst *job : jobs)
        if (!file.write_int32(job != nullptr ? job->id : -1))
            return false;
    if (!file.write_bool(is_room) || !building_save_write_building_ids(file, children) ||
        !building_save_write_building_ids(file, parents))
        return false;
    if (owner_id == -1)
        owner_id = pending_owner_id;
    if (!file.write_int32(owner_id) || !file.write_int32(static_cast<int32_t>(unit_entries.size())))
        return false;
    for (const building_unit_entry &entry : unit_entries)
        if (!file.write_int32(entry.unit != nullptr ? entry.unit->id : -1) || !file.write_int32(entry.countdown))
            return false;
    if (!file.write_int16(extra_code) || !file.write_string(name) ||
        !file.write_int32(static_cast<int32_t>(activities.size())))
        return false;
    for (const building_activity_entry &entry : activities)
        if (!file.write_int32(entry.activity_id) || !file.write_int32(entry.event_id))
            return false;
    return file.write_int32(site_id) && file.write_int32(location_id);
}

bool buildingst::read_save(compressed_filest &file, int32_t version) {
    if (!file.read_int32(x1) || !file.read_int32(y1) || !file.read_int32(x2) || !file.read_int32(y2) ||
        !file.read_int32(centre_x) || !file.read_int32(centre_y) || !file.read_int32(z) || !file.read_int32(flags) ||
        !file.read_int16(mat_type) || !file.read_int32(mat_index) || !file.read_int32(room_x) ||
        !file.read_int32(room_y) || !file.read_int32(room_width) || !file.read_int32(room_height))
        return false;
    uint8_t present = 0;
    if (!file.read_uint8(present))
        return false;
    room_extents.clear();
    if (present == 1) {
        // A box larger than what is left of the file is damage, not a size.
        if (room_width < 0 || room_height < 0)
            return file.report_damage();
        const int64_t area = int64_t{room_width} * room_height;
        if (area > INT32_MAX || area > file.remaining_bound())
            return file.report_damage();
        room_extents.resize(static_cast<size_t>(area));
        if (area > 0 && !file.read_bytes(room_extents.data(), static_cast<int32_t>(area)))
            return false;
    }
    if (!file.read_int32(age) || !file.read_int32(id) || !file.read_int32(world_claim_id) ||
        !file.read_int32(world_claim_aux) || !file.read_int32(world_claim_index))
        return false;
    int32_t count = 0;
    specific_refs.clear();
    if (!building_save_read_count(file, count, 8))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        building_specific_refst ref;
        if (!file.read_int32(ref.type) || !file.read_int32(ref.id))
            return false;
        specific_refs.push_back(ref);
    }
    general_refs.clear();
    if (!general_refs_read(file, general_refs, version))
        return false;
    // Jobs that are gone are dropped, the rest keep their order.
    if (!building_save_read_count(file, count, 4))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t job_id = -1;
        if (!file.read_int32(job_id))
            return false;
        if (jobst *job = building_save_find_job(job_id))
            jobs.push_back(job);
    }
    if (!file.read_bool(is_room) || !building_save_read_building_ids(file, children) ||
        !building_save_read_building_ids(file, parents))
        return false;
    if (!file.read_int32(owner_id))
        return false;
    owner = building_save_find_unit(owner_id);
    unit_entries.clear();
    if (!building_save_read_count(file, count, 8))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        building_unit_entry entry;
        int32_t unit_id = -1;
        if (!file.read_int32(unit_id) || !file.read_int32(entry.countdown))
            return false;
        entry.unit = building_save_find_unit(unit_id);
        if (entry.unit != nullptr) // an entry for no unit would be read later as one
            unit_entries.push_back(entry);
    }
    if (!file.read_int16(extra_code) || !file.read_string(name))
        return false;
    activities.clear();
    if (!building_save_read_count(file, count, 8))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        building_activity_entry entry;
        if (!file.read_int32(entry.activity_id) || !file.read_int32(entry.event_id))
            return false;
        activities.push_back(entry);
    }
    if (version >= building_save_site_from)
        return file.read_int32(site_id) && file.read_int32(location_id);
    return true;
}

bool building_actualst::write_save(compressed_filest &file) {
    if (!buildingst::write_save(file) || !file.write_int16(build_stage) ||
        !file.write_int32(static_cast<int32_t>(contained_items.size())))
        return false;
    for (const building_contained_item &entry : contained_items)
        if (!file.write_int32(entry.item != nullptr ? entry.item->id : -1) || !file.write_int16(entry.use_code))
            return false;
    if (!design)
        return file.write_uint8(0);
    const building_design &d = *design;
    return file.write_uint8(1) && file.write_int32(d.architect_id) && file.write_int16(d.architect_skill) &&
           file.write_int32(d.builder_id) && file.write_int16(d.builder_skill) && file.write_int16(d.design_aux) &&
           file.write_int32(d.aux_id) && file.write_int16(d.aux_word) && file.write_int16(d.design_quality) &&
           file.write_int16(d.build_quality) && file.write_int32(d.design_flags) && file.write_int32(d.material_work) &&
           file.write_int32(d.material_work_copy) && file.write_int32(d.design_event_id) &&
           file.write_int32(d.build_event_id);
}

bool building_actualst::read_save(compressed_filest &file, int32_t version) {
    if (!buildingst::read_save(file, version) || !file.read_int16(build_stage))
        return false;
    contained_items.clear();
    int32_t count = 0;
    if (!building_save_read_count(file, count, 6))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        building_contained_item entry;
        int32_t item_id = -1;
        if (!file.read_int32(item_id) || !file.read_int16(entry.use_code))
            return false;
        entry.item = building_save_find_item(item_id);
        if (entry.item != nullptr) // later code reads every entry's item
            contained_items.push_back(entry);
    }
    uint8_t present = 0;
    if (!file.read_uint8(present))
        return false;
    design.reset();
    if (present != 1)
        return true;
    design = std::make_unique<building_design>();
    building_design &d = *design;
    return file.read_int32(d.architect_id) && file.read_int16(d.architect_skill) && file.read_int32(d.builder_id) &&
           file.read_int16(d.builder_skill) && file.read_int16(d.design_aux) && file.read_int32(d.aux_id) &&
           file.read_int16(d.aux_word) && file.read_int16(d.design_quality) && file.read_int16(d.build_quality) &&
           file.read_int32(d.design_flags) && file.read_int32(d.material_work) &&
           file.read_int32(d.material_work_copy) && file.read_int32(d.design_event_id) &&
           file.read_int32(d.build_event_id);
}

// ---------------------------------------------------------------- directory and bodies

bool save_allocate_records(compressed_filest &file) {
    building_handlerst &handler = *world.buildings;
    auto &order = handler.lists[building_list::save_order_list];
    order.clear();
    if (!file.write_int32(static_cast<int32_t>(handler.all_buildings.size())))
        return false;
    for (const auto &building : handler.all_buildings) {
        if (!file.write_int32(building->id) || !file.write_int32(building->get_type()))
            return false;
        order.push_back(building.get());
    }
    return building_save_write_building_ids(file, handler.lists[building_list::active_buildings]);
}

bool save_building_bodies(compressed_filest &file) {
    for (buildingst *building : world.buildings->lists[building_list::save_order_list])
        if (!building->write_save(file))
            return false;
    world.buildings->lists[building_list::save_order_list].clear();
    return true;
}

bool load_fixup_pointers(compressed_filest &file) {
    building_handlerst &handler = *world.buildings;
    auto &order = handler.lists[building_list::save_order_list];
    order.clear();
    int32_t count = 0;
    if (!building_save_read_count(file, count, 8))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        if (!file.read_int32(id))
            return false;
        std::unique_ptr<buildingst> building = building_read_by_type(file);
        if (!building) {
            if (file.failed())
                return false;
            building_save_null_building_on_load();
        }
        building->id = id;
        buildingst *placed = handler.add_building(std::move(building));
        if (placed == nullptr) // a negative or repeated id: the bodies would not line up
            return file.report_damage();
        order.push_back(placed);
    }
    if (!building_save_read_count(file, count, 4))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        if (!file.read_int32(id))
            return false;
        if (buildingst *building = handler.find(id))
            handler.list_insert(building_list::active_buildings, building);
        else
            errorlog_string("NULL play building on load: id #" + std::to_string(id));
    }
    return true;
}

bool load_building_bodies(compressed_filest &file, int32_t version) {
    // One id-to-job index for the whole load.
    std::vector<std::pair<int32_t, jobst *>> index;
    for (const job_list_linkst *node = world.job_list.next; node != nullptr; node = node->next)
        if (node->item != nullptr)
            index.emplace_back(node->item->id, node->item);
    std::sort(
        index.begin(), index.end(),
        [](const std::pair<int32_t, jobst *> &a, const std::pair<int32_t, jobst *> &b) { return a.first < b.first; });
    building_save_job_index = &index;
    bool ok = true;
    for (buildingst *building : world.buildings->lists[building_list::save_order_list]) {
        const int32_t id = building->id;
        ok = building->read_save(file, version);
        building->id = id; // the directory's id stands
        if (!ok)
            break;
    }
    building_save_job_index = nullptr;
    world.buildings->lists[building_list::save_order_list].clear();
    return ok;
}

void world_sav_read_step() {
    building_handlerst &handler = *world.buildings;
    for (const auto &building : handler.all_buildings)
        building->add_to_world_lists(handler, false);
    handler.bridge_flag = true;
    handler.machine_flag = true;
}
