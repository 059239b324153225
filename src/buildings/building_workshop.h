#pragma once
// Buildings where work is done or goods change hands: workshops, furnaces,
// shops, trade depots, farm plots, siege engines and wells.

#include <array>
#include <cstdint>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_parts.h"

struct building_workshopst : building_actualst {
    using building_actualst::building_actualst;
    int16_t workshop_type = -1; // set by the creator
    workshop_profilest profile;
    machine_info machine; // used by the millstone
    int32_t custom_type = -1;

    int32_t get_type() const override { return building_type::workshop; }
    int16_t get_subtype() const override { return workshop_type; }
    void set_subtype(int16_t subtype) override { workshop_type = subtype; }
    int32_t get_custom_type() const override { return custom_type; }
    void set_custom_type(int32_t type) override { custom_type = type; }
    workshop_profilest *get_workshop_profile() override { return &profile; }
    stockpile_linksst *get_stockpile_links() override { return &profile.links; }
    machine_info *get_machine_info() override { return &machine; }
    std::pair<int32_t, int32_t> get_power_info() const override { return {0, 10}; }
    bool connects_to_machine(const machine_point_list &points) const override;
    int16_t get_max_build_stage() const override;
    int32_t get_clutter_level() const override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;

    bool lacks_magma() const override;
    void update_tick() override;
};

struct building_furnacest : building_actualst {
    using building_actualst::building_actualst;
    std::vector<int32_t> melt_remainder;
    int16_t furnace_aux = 0;
    int16_t furnace_type = 1;
    workshop_profilest profile;
    int32_t custom_type = -1;

    int32_t get_type() const override { return building_type::furnace; }
    int16_t get_subtype() const override { return furnace_type; }
    void set_subtype(int16_t subtype) override { furnace_type = subtype; }
    int32_t get_custom_type() const override { return custom_type; }
    void set_custom_type(int32_t type) override { custom_type = type; }
    workshop_profilest *get_workshop_profile() override { return &profile; }
    stockpile_linksst *get_stockpile_links() override { return &profile.links; }
    int32_t get_clutter_level() const override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;

    bool lacks_magma() const override;
    void update_tick() override;
};

struct building_shopst : building_actualst {
    using building_actualst::building_actualst;
    unitst *owner_unit = nullptr; // borrowed
    int32_t shop_value = 0;
    int16_t shop_flags = 1; // bit 0: for sale
    int16_t shop_type = 0;

    int32_t get_type() const override { return building_type::shop; }
    int16_t get_subtype() const override { return shop_type; }
    void set_subtype(int16_t subtype) override { shop_type = subtype; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void update_tick() override;
};

struct building_tradedepotst : building_actualst {
    using building_actualst::building_actualst;
    int32_t depot_flags = 0; // 0x1 trader requested, 0x2 anyone may trade
    uint8_t accessible = 0;  // a wagon reaches the depot from the map's edge (depot_access_evaluate); not saved
    int32_t get_type() const override { return building_type::trade_depot; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void update_tick() override;
};

struct building_farmplotst : building_actualst {
    using building_actualst::building_actualst;
    std::array<int16_t, 4> plant_ids{-1, -1, -1, -1}; // one per season
    int32_t work_size = 0;
    int32_t plot_value = 0;
    uint8_t plot_state = 255;
    int32_t plot_counter_a = 0;
    int32_t plot_counter_b = 0;
    int16_t plot_fertility = 500;

    int32_t get_type() const override { return building_type::farm_plot; }
    void set_work_size(int32_t size) override { work_size = size; }
    int32_t get_build_work() const override { return is_rough() ? work_size * 12 : work_size * 4; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void update_tick() override;
};

struct building_siegeenginest : building_actualst {
    using building_actualst::building_actualst;
    int16_t engine_type = 0; // set by the creator
    uint8_t facing = 0;
    uint8_t engine_action = 0;
    uint8_t fire_state = 0;
    int16_t engine_setting = 0;

    int32_t get_type() const override { return building_type::siege_engine; }
    int16_t get_subtype() const override { return engine_type; }
    void set_subtype(int16_t subtype) override { engine_type = subtype; }
    void set_job_setting(int32_t code, int16_t value) override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    // Load and fire jobs, reload countdown (building_bridge.cpp).
    void update_tick() override;
};

struct building_wellst : building_actualst {
    using building_actualst::building_actualst;
    int16_t well_flags = 0;
    uint8_t bucket_state = 0;
    int16_t bucket_z = 0;
    uint8_t check_state = 0;
    int16_t well_timer = 0;

    int32_t get_type() const override { return building_type::well; }
    int32_t get_build_work() const override { return is_rough() ? 150 : 50; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void update_tick() override;
};
