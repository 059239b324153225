#pragma once
// Machine parts: gear assemblies, axles, rollers, screw pumps, water wheels
// and windmills. Each carries its power network record.

#include <cstdint>
#include <utility>

#include "buildings/building.h"
#include "buildings/building_parts.h"

struct building_gear_assemblyst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t gear_flags = 0; // bit 0 disengaged by a link
    int32_t get_type() const override { return building_type::gear_assembly; }
    machine_info *get_machine_info() override { return &machine; }
    std::pair<int32_t, int32_t> get_power_info() const override { return {0, 5}; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool connects_to_machine(const machine_point_list &points) const override;
    // Every signal engages or disengages the gear (building_link.cpp).
    void trigger_link(int32_t state) override;
    void update_tick() override;
};

struct building_rollersst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t direction = 0; // 0-3, set by the creator
    int32_t speed = 50000;
    int32_t get_type() const override { return building_type::rollers; }
    machine_info *get_machine_info() override { return &machine; }
    std::pair<int32_t, int32_t> get_power_info() const override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool connects_to_machine(const machine_point_list &points) const override;
    void update_tick() override;
};

struct building_axle_horizontalst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    bool north_south = false; // runs along y
    int32_t get_type() const override { return building_type::axle_horizontal; }
    machine_info *get_machine_info() override { return &machine; }
    std::pair<int32_t, int32_t> get_power_info() const override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool connects_to_machine(const machine_point_list &points) const override;
    void update_tick() override;
};

struct building_axle_verticalst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int32_t get_type() const override { return building_type::axle_vertical; }
    machine_info *get_machine_info() override { return &machine; }
    std::pair<int32_t, int32_t> get_power_info() const override { return {0, 1}; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool connects_to_machine(const machine_point_list &points) const override;
    void update_tick() override;
};

struct building_screw_pumpst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    uint8_t pump_state = 0;
    int8_t direction = 0; // the side it pumps from: 0 north, 1 east, 2 south, 3 west
    uint8_t pump_manually = 0;
    int32_t get_type() const override { return building_type::screw_pump; }
    machine_info *get_machine_info() override { return &machine; }
    std::pair<int32_t, int32_t> get_power_info() const override { return {0, 10}; }
    bool is_blocking_tile(int32_t dx, int32_t dy) const override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool connects_to_machine(const machine_point_list &points) const override;
    void update_tick() override;
};

struct building_water_wheelst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    uint8_t is_vertical = 0;
    bool is_turning = false;
    int32_t get_type() const override { return building_type::water_wheel; }
    machine_info *get_machine_info() override { return &machine; }
    std::pair<int32_t, int32_t> get_power_info() const override { return {is_turning ? 100 : 0, 10}; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool connects_to_machine(const machine_point_list &points) const override;
    void update_tick() override;
};

struct building_windmillst : building_actualst {
    using building_actualst::building_actualst;
    machine_info machine;
    int16_t orient_x = -1;
    int16_t orient_y = 0;
    int16_t wind_power = 0;
    uint8_t is_working = 0;
    int16_t rotation = 0;
    int16_t rotation_timer = 0;
    int32_t get_type() const override { return building_type::windmill; }
    machine_info *get_machine_info() override { return &machine; }
    std::pair<int32_t, int32_t> get_power_info() const override { return {wind_power * 20, 0}; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    bool connects_to_machine(const machine_point_list &points) const override;
    void update_tick() override;
};
