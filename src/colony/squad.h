#pragma once
// A squad: soldier places, orders, alert schedules, rooms, uniforms and
// ammunition of one entity's group of soldiers. The military code fills in
// the behaviour; here are the records with their start values.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "colony/colony_fwd.h"
#include "core/save_helpers.h"

// Order type codes.
inline constexpr int32_t squad_order_type_defend_burrows = 2;
inline constexpr int32_t squad_order_type_patrol_route = 3;

// Base of the squad orders; the order kinds derive from it.
struct squad_orderst {
    int32_t origin_id = -1;  // figure that gave a travelling group the order; -1 in the colony
    int32_t origin_sub = -1; // second id recorded with origin_id
    int32_t year = -1;       // when the order was issued
    int32_t year_tick = -1;
    int32_t order_flags = 0;

    virtual ~squad_orderst() = default;
    // A new order of the same kind with every member copied; null for the base.
    virtual std::unique_ptr<squad_orderst> clone() const { return nullptr; }
    // The five base words, then the kind's own members.
    virtual bool write_save(compressed_filest &file) const;
    // The mirror of write_save; the version is not used.
    virtual bool read_save(compressed_filest &file, int32_t version);
    virtual int32_t get_type() const { return -1; }

protected:
    void copy_base_to(squad_orderst &target) const;
};

struct squad_order_defend_burrowsst : squad_orderst {
    std::vector<int32_t> burrows; // burrow ids

    std::unique_ptr<squad_orderst> clone() const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    int32_t get_type() const override { return squad_order_type_defend_burrows; }
};

struct squad_order_patrol_routest : squad_orderst {
    int32_t route_id = -1; // always set by whoever issues the order

    std::unique_ptr<squad_orderst> clone() const override;
    bool write_save(compressed_filest &file) const override;
    bool read_save(compressed_filest &file, int32_t version) override;
    int32_t get_type() const override { return squad_order_type_patrol_route; }
};

// A new order of the type's kind with its start values; null for a type with
// no kind built yet or out of range.
std::unique_ptr<squad_orderst> squad_order_create_by_type(int32_t type);

// One uniform item choice; -1 means "any".
struct squad_uniform_specst {
    int32_t item = -1;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_class = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t color = -1;
    std::vector<int32_t> assigned;
    uint32_t indiv_choice = 0; // bit 0 any weapon, bit 1 melee, bit 2 ranged
};

// One soldier place of a squad.
struct squad_positionst {
    int32_t occupant = -1; // historical figure; -1 vacant
    std::vector<std::unique_ptr<squad_orderst>> orders;
    std::array<std::vector<int32_t>, 4> id_lists;
    std::array<std::vector<std::unique_ptr<squad_uniform_specst>>, squad_uniform_category_count> uniform;
    std::string label;
    uint32_t uniform_flags = 0; // bit 0 replace clothing, bit 1 exact matches only
    std::vector<int32_t> assigned_items;
    std::array<int32_t, 3> equipment_slots{-1, -1, -1};
    std::array<int32_t, 3> activities{-1, -1, -1};
    std::array<int32_t, 3> events{-1, -1, -1};
    int32_t patrol_route = -1;
    int32_t patrol_point = -1;
};

// Back to an empty place: lists, uniform and label emptied, flags and
// assigned items cleared, every id -1.
void squad_position_init(squad_positionst &position);

struct squad_ammo_specst {
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_class = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int32_t amount = 0;
    uint32_t flags = 3; // bit 0 use in combat, bit 1 use in training
    std::vector<int32_t> assigned;
};

struct squad_ammunitionst {
    std::vector<std::unique_ptr<squad_ammo_specst>> specs;
    std::vector<int32_t> training_items_free;   // ascending
    std::vector<int32_t> training_items_in_use; // ascending
    std::vector<int32_t> ammo_items;            // ascending
    std::vector<int32_t> ammo_units;            // the carrier of each ammo item
};

struct squad_roomst {
    int32_t building_id = -1;
    int32_t flags = 0; // 1 sleep, 2 train, 4 individual equipment, 8 squad equipment
};

struct squad_schedule_orderst {
    std::unique_ptr<squad_orderst> order;
    int32_t min_count = 0;
    std::vector<bool> preferred; // one per place
};

// One month of one alert.
struct squad_schedule_entryst {
    std::string name;
    int16_t sleep_mode = 0;
    int16_t uniform_mode = 0;
    std::vector<std::unique_ptr<squad_schedule_orderst>> orders;
    std::vector<std::unique_ptr<int32_t>> order_assignments; // per place: index into orders, -1 none
};

using squad_schedulest = std::array<squad_schedule_entryst, squad_schedule_months>;

struct squadst {
    int32_t id = -1;
    language_namest name;
    std::string alias;
    std::vector<std::unique_ptr<squad_positionst>> positions; // index 0 the leader's place
    std::vector<std::unique_ptr<squad_orderst>> orders;
    std::vector<std::unique_ptr<squad_schedulest>> schedule; // one per alert
    int32_t cur_alert_idx = 0;
    std::vector<std::unique_ptr<squad_roomst>> rooms; // by building id
    std::vector<int32_t> indiv_eq_racks;              // ascending
    std::vector<int32_t> training_racks;              // ascending
    int32_t uniform_priority = 0;
    int32_t activity = -1;
    squad_ammunitionst ammunition;
    int16_t carry_food = 2;
    int16_t carry_water = 2;
    int32_t entity_id = -1;
    int32_t leader_position = -1;
    int32_t leader_assignment = -1;

    // Unless loading, takes the next squad id and ranks the squad after it
    // (uniform priority id + 1). A loaded squad gets its id from the save.
    explicit squadst(bool loading = false);
};

// A new squad, filed in the world's squad list by id; the world owns it.
squadst *squad_new();
