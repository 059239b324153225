#pragma once
// Buildings that open, close or shape the ground: doors, hatches, floodgates,
// grates, bars, upright weapons, bridges, windows, roads, supports,
// constructions and wagons.

#include <cstdint>

#include "buildings/building.h"

// Bits of door_flags.
inline constexpr int16_t door_flag_locked = 0x1;
inline constexpr int16_t door_flag_internal = 0x2;
inline constexpr int16_t door_flag_closed = 0x10;
inline constexpr int16_t door_flag_mechanism = 0x20;
inline constexpr int16_t door_flag_pet_passable = 0x40;
// Bit 0 of gate_flags: closed. (bridge_flag_raised is in buildings_fwd.h.)
inline constexpr int16_t gate_flag_closed = 0x1;

// The pending choice of the adventurer's building interaction panel; -1 none.
// Stand-in: the adventure screen's panel record keeps it.
extern int32_t building_panel_pending_choice;

// Doors and hatches share their fields and their destroy job.
struct building_door_basest : building_actualst {
    using building_actualst::building_actualst;
    int16_t door_flags = 0x50; // closed, pet-passable
    int16_t close_timer = 0;
    const building_door_basest *as_door_base() const override { return this; }
    // Unless a mechanism works it, the door is unlocked and its tile opened first.
    void queue_destroy_job() override;
    void reset_door_state() override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct building_doorst : building_door_basest {
    using building_door_basest::building_door_basest;
    int32_t get_type() const override { return building_type::door; }

    // Opening, closing and the per-tick close (building_link.cpp, building_doors.cpp).
    void open(bool update_map);
    void close();
    void trigger_link(int32_t state) override;
    void update_tick() override;
};
struct building_hatchst : building_door_basest {
    using building_door_basest::building_door_basest;
    int32_t get_type() const override { return building_type::hatch; }

    // Opening, closing and the per-tick close (building_link.cpp, building_doors.cpp).
    void open(bool update_map);
    void close();
    void trigger_link(int32_t state) override;
    void update_tick() override;
};

// Floodgates, grates, bars and upright weapons: a gate flags word and timer.
struct building_gate_basest : building_actualst {
    using building_actualst::building_actualst;
    int16_t gate_flags = 1; // starts closed
    uint8_t gate_timer = 0;
    const building_gate_basest *as_gate_base() const override { return this; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
// Their tile code follows the gate, not the footprint pattern.
struct building_gate_tilest : building_gate_basest {
    using building_gate_basest::building_gate_basest;
    void set_tile_occupancy(int32_t x, int32_t y) override;

    // A link asks the gate to open or close (building_link.cpp);
    // the per-tick update carries the request out (building_doors.cpp).
    void trigger_link(int32_t state) override;
    void update_tick() override;
    // The class's own opening and closing routines.
    virtual void open(bool update_map) { (void)update_map; }
    virtual void close() {}
};
struct building_floodgatest : building_gate_tilest {
    using building_gate_tilest::building_gate_tilest;
    int32_t get_type() const override { return building_type::floodgate; }

    void open(bool update_map) override;
    void close() override;
};
struct building_grate_wallst : building_gate_tilest {
    using building_gate_tilest::building_gate_tilest;
    int32_t get_type() const override { return building_type::grate_wall; }

    // The close routine serves both grates.
    void open(bool update_map) override;
    void close() override;
};
struct building_grate_floorst : building_gate_tilest {
    using building_gate_tilest::building_gate_tilest;
    int32_t get_type() const override { return building_type::grate_floor; }

    void open(bool update_map) override;
    void close() override;
};
struct building_bars_verticalst : building_gate_tilest {
    using building_gate_tilest::building_gate_tilest;
    int32_t get_type() const override { return building_type::bars_vertical; }

    // The close routine serves both kinds of bars.
    void open(bool update_map) override;
    void close() override;
};
struct building_bars_floorst : building_gate_tilest {
    using building_gate_tilest::building_gate_tilest;
    int32_t get_type() const override { return building_type::bars_floor; }

    void open(bool update_map) override;
    void close() override;
};
struct building_weaponst : building_gate_basest {
    explicit building_weaponst(bool loading = false) : building_gate_basest(loading) { gate_flags = 0; }
    int32_t get_type() const override { return building_type::weapon; }

    // Bit 0 of gate_flags retracted (building_link.cpp, building_doors.cpp).
    void trigger_link(int32_t state) override;
    void update_tick() override;
    void retract();
    void extend();
};

struct building_bridgest : building_actualst {
    using building_actualst::building_actualst;
    int16_t bridge_flags = 0; // bit 0 raised
    uint8_t bridge_timer = 0;
    int8_t direction = -1; // raise side 0-3; -1 retracting
    int32_t work_size = 0;

    int32_t get_type() const override { return building_type::bridge; }
    void set_work_size(int32_t size) override { work_size = size; }
    int32_t get_build_work() const override { return is_rough() ? work_size * 30 : work_size * 10; }
    int32_t get_removal_work() const override { return work_size * 10; }
    void refresh_tile_occupancy(int32_t x, int32_t y) override;
    bool is_blocking_tile(int32_t dx, int32_t dy) const override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;

    // A raised bridge shows only its raised side.
    void get_extents(building_extentsst &out) const override;
    // Raising and lowering (building_link.cpp, building_bridge.cpp).
    void trigger_link(int32_t state) override;
    void update_tick() override;
};

struct building_windowst : building_actualst {
    using building_actualst::building_actualst;
    int16_t specific_flags = 0;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct building_window_glassst : building_windowst {
    using building_windowst::building_windowst;
    int32_t get_type() const override { return building_type::window_glass; }
};
struct building_window_gemst : building_windowst {
    using building_windowst::building_windowst;
    int32_t get_type() const override { return building_type::window_gem; }
};

struct building_roadst : building_actualst {
    using building_actualst::building_actualst;
    int32_t work_size = 0;
    void set_work_size(int32_t size) override { work_size = size; }
    int32_t get_build_work() const override {
        int32_t base = mat_type == -1 ? work_size * 4 : work_size * 10;
        return is_rough() ? base * 3 : base;
    }
    int32_t get_removal_work() const override { return mat_type == -1 ? 0 : work_size * 10; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct building_road_dirtst : building_roadst {
    using building_roadst::building_roadst;
    int32_t get_type() const override { return building_type::road_dirt; }
    // Gone once built (building_bridge.cpp).
    void update_tick() override;
};
struct building_road_pavedst : building_roadst {
    using building_roadst::building_roadst;
    int16_t terrain_counter = 500;
    int32_t get_type() const override { return building_type::road_paved; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    // Wears engravings away (building_bridge.cpp).
    void update_tick() override;
};

struct building_supportst : building_actualst {
    using building_actualst::building_actualst;
    int16_t support_flags = 0; // bit 0 triggered
    int32_t get_type() const override { return building_type::support; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    // A link pulls the support down (building_link.cpp, building_doors.cpp).
    void trigger_link(int32_t state) override;
    void update_tick() override;
};

struct building_constructionst : building_actualst {
    using building_actualst::building_actualst;
    int32_t construction_type = 0; // set by the creator; saved as int16
    int32_t get_type() const override { return building_type::construction; }
    int16_t get_subtype() const override { return static_cast<int16_t>(construction_type); }
    void set_subtype(int16_t subtype) override { construction_type = subtype; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    // Gone once built (building_bridge.cpp).
    void update_tick() override;
};

struct building_wagonst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::wagon; }
};
