#pragma once
// A building on the local map: the root record of the building class family
// (`buildingst`), the item-built base (`building_actualst`) and the small
// records both own. The 53 classes live in the family headers that
// building_classes.h gathers.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "buildings/buildings_fwd.h"
#include "world/general_ref.h"

class compressed_filest;
struct itemst;
struct jobst;
struct unitst;
struct building_handlerst;
struct machine_point_list;
struct building_drawbufferst;
struct building_location_tally;
struct map_viewportst;

// A unit kept away from the building's jobs until its countdown runs out.
struct building_unit_entry {
    unitst *unit = nullptr; // borrowed
    int32_t countdown = 100;
};

// An activity that uses the building.
struct building_activity_entry {
    int32_t activity_id = -1;
    int32_t event_id = -1;
};

// A typed reference from the building to another object.
// Stand-in: the type and the object's id, saved as they are; the save code's
// typed references replace it with objects resolved on load.
struct building_specific_refst {
    int32_t type = -1;
    int32_t id = -1;
};

// An item the building is made of (built-in part) or holds.
struct building_contained_item {
    itemst *item = nullptr; // borrowed: the item list owns items
    int16_t use_code = building_use_held;
};

// Design and construction of a designed building.
struct building_design {
    int32_t architect_id = -1;
    int32_t design_event_id = -1;
    int16_t architect_skill = 0;
    int32_t builder_id = -1;
    int32_t build_event_id = -1;
    int16_t builder_skill = 0;
    int16_t design_aux = 0;
    int32_t aux_id = -1;
    int16_t aux_word = 0;
    int16_t design_quality = 0; // 0-5, 5 a masterpiece
    int16_t build_quality = 0;
    int32_t design_flags = 0; // bit 0 rough, bit 1 rolled
    int32_t material_work = 0;
    int32_t material_work_copy = 0;
};

// The four int16 extents of get_extents, in this order.
struct building_extentsst {
    int16_t x1 = 0;
    int16_t x2 = 0;
    int16_t y1 = 0;
    int16_t y2 = 0;
};

struct building_door_basest;
struct building_gate_basest;

struct buildingst {
    // Takes the next building id unless loading; the loader sets the id itself.
    // Joining the world's list of all buildings is the caller's step
    // (building_handlerst::add_building, or building_create_by_type), which
    // takes ownership.
    explicit buildingst(bool loading = false);
    // Frees the jobs, entries and references the building owns; the caller has
    // taken it out of the world lists before.
    virtual ~buildingst();
    buildingst(const buildingst &) = delete;
    buildingst &operator=(const buildingst &) = delete;

    int32_t x1 = -30000;
    int32_t y1 = -30000;
    int32_t centre_x = -30000;
    int32_t x2 = -30000;
    int32_t y2 = -30000;
    int32_t centre_y = -30000;
    int32_t z = -30000;
    int32_t flags = 0;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    // Footprint or room mask: one byte per tile of the room box, row by row;
    // 0 marks a tile outside. Empty when the building has none.
    std::vector<uint8_t> room_extents;
    int32_t room_x = -30000;
    int32_t room_y = -30000;
    int32_t room_width = 0;
    int32_t room_height = 0;
    int32_t age = 0;
    int16_t extra_code = -1; // a creature race, -1 none
    int32_t id = -1;
    // Owned: a job leaves the list before it is deleted (building_delete_job).
    std::vector<jobst *> jobs;
    std::vector<building_specific_refst> specific_refs;
    general_ref_listst general_refs;
    bool is_room = false;
    std::vector<buildingst *> children; // borrowed
    std::vector<buildingst *> parents;  // borrowed
    int32_t owner_id = -1;
    unitst *owner = nullptr; // borrowed
    std::vector<building_unit_entry> unit_entries;
    std::string name;
    std::vector<building_activity_entry> activities;
    int32_t world_claim_id = -1;
    int32_t world_claim_aux = -1;
    int32_t world_claim_index = -1;
    int32_t site_id = -1;
    int32_t location_id = -1; // the site location the building serves; -1 none
    int32_t pending_owner_id = -1;

    // ---- Behaviour that classes change

    virtual int32_t get_type() const { return -1; }
    // The door and gate layers (null for the other classes): the passability
    // tests read their flags for every door square, where a cast would cost
    // more than the rest of the test.
    virtual const building_door_basest *as_door_base() const { return nullptr; }
    virtual const building_gate_basest *as_gate_base() const { return nullptr; }
    virtual int16_t get_subtype() const { return -1; }
    virtual void set_subtype(int16_t) {}
    virtual int32_t get_custom_type() const { return -1; }
    virtual void set_custom_type(int32_t) {}
    virtual stockpile_linksst *get_stockpile_links() { return nullptr; }
    virtual building_users *get_users() { return nullptr; }
    virtual workshop_profilest *get_workshop_profile() { return nullptr; }
    // The network record of a machine part; null for everything else.
    virtual machine_info *get_machine_info() { return nullptr; }
    // (power given, power taken).
    virtual std::pair<int32_t, int32_t> get_power_info() const { return {0, 0}; }
    // Job settings the building keeps (zones, traps, cages, siege engines,
    // animal traps); other codes change nothing.
    virtual void set_job_setting(int32_t, int16_t) {}
    virtual void set_work_size(int32_t) {}
    virtual void set_build_stage(int16_t) {}
    virtual int16_t get_build_stage() const { return 1; }
    virtual int16_t get_max_build_stage() const;
    virtual int32_t get_build_work() const { return 10; }
    virtual int32_t get_removal_work() const;
    virtual bool has_contents() const { return false; }
    virtual int32_t get_clutter_level() const { return 1; }
    virtual void update_tick() {}

    // Footprint and occupancy (building_footprint.cpp).
    virtual void shift_position(int16_t dx, int16_t dy, int16_t dz);
    virtual void set_tile_occupancy(int32_t x, int32_t y);
    virtual void refresh_tile_occupancy(int32_t x, int32_t y);
    virtual bool is_blocking_tile(int32_t dx, int32_t dy) const;
    virtual void get_extents(building_extentsst &out) const;

    // Jobs and units (building_destroy.cpp).
    virtual void queue_destroy_job();
    virtual void remove_unit(unitst *unit) { (void)unit; }

    // The adventurer's interaction panel for the building in front of the player.
    // Stand-in: the adventure screens give doors, hatches, statues and traps
    // their panels and actions; every building draws and takes nothing yet.
    virtual void render_info_panel() {}
    virtual void feed_info_panel() {}
    // Doors and hatches that are not locked shut clear the panel's pending choice.
    virtual void reset_door_state() {}

    // Squad uses of beds, boxes, cabinets, armor stands and weapon racks.
    virtual std::vector<building_squad_use> *get_squad_use_list() { return nullptr; }
    virtual int32_t get_assigned_squad() const { return -1; }
    virtual int32_t get_assigned_position() const { return -1; }
    virtual void set_assigned_squad(int32_t, int32_t) {}
    virtual void clear_assigned_squad() {}

    // Save record (building_save.cpp): the base part, then each class's own.
    virtual bool write_save(compressed_filest &file);
    virtual bool read_save(compressed_filest &file, int32_t version);

    // ---- Constant answers of the class (the per-type traits table)

    int8_t get_open_occupancy() const;
    int8_t get_solid_occupancy() const;
    bool is_workshop() const;
    bool is_machine_component() const;
    bool is_power_source() const;
    bool is_furniture() const;
    bool is_farm_plot() const;
    bool is_coffin() const;
    bool is_cage_chain_or_statue() const;
    bool is_burial_furniture() const;
    bool can_have_owner() const;
    bool is_shared_with_partner() const;
    bool occupies_tiles() const;
    bool alters_terrain() const;
    bool uses_footprint_mask() const;
    bool can_be_designed() const;        // roads: only when made of a material
    bool is_assignable() const;          // coffins: only with exactly one entry
    bool can_be_in_room() const;         // never while itself a room
    bool is_worked_from_outside() const; // constructions: fortifications and walls

    // ---- World lists (building_handler.cpp)

    // Joins the world lists of this building's class (and the active list when
    // asked, the located list when it has a location). Already listed: no change.
    // Stand-in: the handler argument goes once the world object owns the
    // handler and the building can reach it.
    void add_to_world_lists(building_handlerst &handler, bool also_active);
    // Leaves the active and located lists and every list its class can be in,
    // whatever its current type; raises the handler's bridge and machine flags.
    void remove_from_world_lists(building_handlerst &handler);

    // Deletes every job; at the last build stage rewrites the footprint's
    // occupancy (undoing what a door's destroy job opened).
    void cancel_jobs();

    // Active, occupying tiles, on level z, and over (x, y) by its footprint
    // mask (classes that use one) or else its rectangle; with_neighbours also
    // counts the four orthogonal neighbours.
    bool covers_tile(int32_t x, int32_t y, int32_t z, bool with_neighbours) const;

    // Calls f(x, y) on every footprint tile: the rectangle, less the mask's
    // 0 bytes for classes that use their mask.
    template <class F> void for_each_footprint_tile(F f) const {
        const bool masked = uses_footprint_mask() && !room_extents.empty();
        for (int32_t x = x1; x <= x2; ++x)
            for (int32_t y = y1; y <= y2; ++y)
                if (!masked || footprint_mask_at(x, y) != 0)
                    f(x, y);
    }
    // The mask byte of a footprint tile, indexed by the rectangle; 0 past the
    // mask's end.
    uint8_t footprint_mask_at(int32_t x, int32_t y) const;
    // A unit breaking the building (units/unit_movement_standins.cpp).
    // Stand-in: the building code's blows and names replace these two.
    bool take_unit_attack(unitst &unit);
    // Takes the building out of every structure that refers to it, then out of
    // the world (buildings/building_removal.cpp). quiet keeps contents off the
    // map; announce lets masterwork losses be told.
    void remove_from_world(bool quiet, bool announce);
    // Hands a claimed world location back (buildings/building_removal.cpp).
    void release_world_claim();
    void get_name(std::string &out) const;
    // A designed building (built-in item-made buildings keep their design record).
    virtual bool has_design() const { return false; }
    // Item-built buildings: the first part carries item flag 0x80000.
    virtual bool is_disabled() const { return false; }

    // A magma workshop or furnace without magma, a millstone without power.
    virtual bool lacks_magma() const { return false; }
    // Whether the building takes power through one of the
    // points (machine parts and the millstone; machine_points.cpp).
    virtual bool connects_to_machine(const machine_point_list &points) const {
        (void)points;
        return false;
    }
    // How the building looks, each class by its type (building_colours.cpp,
    // building_draw.cpp): the screen's current colours, the tiles of the grid
    // (view_z: the level the map view shows), the last of its jobs of a type.
    void set_draw_color() const;
    void draw_tiles(building_drawbufferst &buffer, int16_t view_z) const;
    bool find_job_of_type(int32_t job_type, int32_t &index) const;
    // Farm plots forget their four seasonal crops; other classes do nothing.
    void reset_plot_state();
    // Built-in parts: at least one and every one carrying item flag 0x1000000;
    // any one burning (item flag 0x400000).
    bool all_parts_flagged() const;
    bool has_flagged_part() const;
    // Storage, access and ownership (building_storage.cpp,
    // building_owner.cpp). Free volume of a box, cabinet or bookcase (0 for
    // the rest); whether the building takes the item now.
    int32_t get_free_capacity(bool count_pending) const;
    bool can_store_item(const itemst &item, bool count_pending) const;
    // 0 may not use, 1 may use, 2 the unit's own; deciding_type gets the
    // type of the building that decided, or -1.
    int32_t access_for_unit(const unitst *unit, int32_t &deciding_type) const;
    bool is_owned_or_in_owned_room() const;
    bool in_room_of_type(int32_t type) const;
    // 2 held here and usable, 1 loose in the unit's own room, else 0.
    int32_t holds_item_for_unit(const itemst &item, const unitst *unit) const;
    // How much the unit wants the furniture for eating, drinking, sleeping or
    // resting; 0 unusable.
    int32_t score_for_unit(const unitst *unit, int32_t job_type) const;
    bool is_used_by_stranger(const unitst *unit) const;
    void set_owner(unitst *unit, bool claimed, bool announce);
    // A bed handed to a location; its owner loses it.
    void release_assignment();
    // The entry of the squad after the change; null when there is none.
    building_squad_use *set_squad_use(int32_t squad_id, int32_t use_flags);
    bool squad_may_use(int32_t squad_id, int32_t use);
    // Whether the map view draws the building, and whether it falls into the
    // view (building_draw_view.cpp).
    bool is_shown() const;
    bool overlaps_area(const map_viewportst &view) const;
    // A linked lever or plate fires (state 0) or resets (1);
    // most classes only note a request that their update carries out.
    virtual void trigger_link(int32_t state) { (void)state; }
};

// Buildings made of items.
struct building_actualst : buildingst {
    explicit building_actualst(bool loading = false) : buildingst(loading) {}
    // Marks the building removed and detaches its contained items.
    ~building_actualst() override;

    int16_t build_stage = 0;
    std::vector<building_contained_item> contained_items;
    std::unique_ptr<building_design> design;

    bool has_design() const override { return design != nullptr; }
    bool is_disabled() const override;

    void set_build_stage(int16_t stage) override { build_stage = stage; }
    int16_t get_build_stage() const override { return build_stage; }
    int32_t get_build_work() const override { return is_rough() ? 30 : 10; }
    bool has_contents() const override { return true; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;

    // A design record with its rough bit set.
    bool is_rough() const;
    bool is_not_farm_plot() const { return !is_farm_plot(); }
    bool is_equipment_store() const;
    bool is_container() const;
    // Detaches the item of the entry from the building.
    void release_contained_item(size_t index);
    // Contents, jobs, storage slots, shops and tallies
    // (building_storage.cpp). The entry stays valid until the list changes.
    building_contained_item &add_contained_item(itemst &item);
    void add_job(jobst &job, bool at_front);
    void delete_job_at(size_t index);
    building_contained_item *find_contained_entry(const itemst &item);
    itemst *find_part_at(int32_t x, int32_t y) const;
    bool has_destroy_job() const;
    bool first_job_is_mood() const;
    bool user_has_use_kind_6(int32_t unit_id);
    // With needed 0 the free rack slots, else 1 when that many are free.
    int32_t weapon_rack_free_slots(int32_t needed, bool count_pending) const;
    bool armor_stand_category_free(int32_t category, bool count_pending) const;
    int32_t shop_stock_value() const;
    void reset_shop();
    // Counts held supplies into a hospital record (zone_hospital_info) and
    // held goblets, instruments and writing containers into a location's.
    void tally_contents(int32_t *hospital_record);
    void tally_contents_alt(building_location_tally &record);
    // The built-in spikes strike the unit once each (hit
    // counts of trap components), stopping once it is dead.
    void strike_with_spikes(unitst *unit, int16_t bonus);
};

// The room-mask byte of the tile: 0 off the building's level, without a mask,
// or outside the mask box.
inline uint8_t building_extents_at(const buildingst *building, int32_t x, int32_t y, int32_t z) {
    if (building == nullptr || z != building->z || building->room_extents.empty())
        return 0;
    int64_t dx = int64_t{x} - building->room_x;
    int64_t dy = int64_t{y} - building->room_y;
    if (dx < 0 || dy < 0 || dx >= building->room_width || dy >= building->room_height)
        return 0;
    uint64_t index =
        static_cast<uint64_t>(dy) * static_cast<uint64_t>(building->room_width) + static_cast<uint64_t>(dx);
    // A mask shorter than its box reads as outside past its end.
    return index < building->room_extents.size() ? building->room_extents[index] : 0;
}

// Deletes the job after taking it off the building's list (its teardown also
// leaves the world's job list).
void building_delete_job(buildingst &building, jobst *job);

// The door flags of a door or hatch and the gate flags of a floodgate, grate,
// bars or upright weapon; 0 for every other building.
int16_t building_door_flags(const buildingst &building);
int16_t building_gate_flags(const buildingst &building);
