#pragma once
// Furniture and small item-built buildings: seats, beds, tables, coffins,
// containers, racks, statues, slabs, bookcases, instruments, animal homes and
// archery targets.

#include <cstdint>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_parts.h"

struct building_chairst : building_actualst {
    using building_actualst::building_actualst;
    int16_t specific_flags = 0;
    building_users users;
    int32_t get_type() const override { return building_type::chair; }
    building_users *get_users() override { return &users; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct building_tablest : building_actualst {
    using building_actualst::building_actualst;
    int16_t specific_flags = 0; // bit 0: meeting hall
    building_users users;
    int32_t get_type() const override { return building_type::table; }
    building_users *get_users() override { return &users; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct building_traction_benchst : building_actualst {
    using building_actualst::building_actualst;
    int16_t specific_flags = 0;
    building_users users;
    int32_t get_type() const override { return building_type::traction_bench; }
    building_users *get_users() override { return &users; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

// The squad-use fields that beds, boxes, cabinets and armor stands share,
// with their accessors.
struct building_squad_storest : building_actualst {
    using building_actualst::building_actualst;
    int16_t specific_flags = 0;
    std::vector<building_squad_use> squad_uses; // sorted by squad id
    int32_t assigned_squad = -1;
    int32_t assigned_position = -1;
    std::vector<building_squad_use> *get_squad_use_list() override { return &squad_uses; }
    int32_t get_assigned_squad() const override { return assigned_squad; }
    int32_t get_assigned_position() const override { return assigned_position; }
    void set_assigned_squad(int32_t squad, int32_t position) override {
        assigned_squad = squad;
        assigned_position = position;
    }
    void clear_assigned_squad() override {
        assigned_squad = -1;
        assigned_position = -1;
    }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct building_bedst : building_squad_storest {
    using building_squad_storest::building_squad_storest;
    building_users users; // specific_flags: bit 0 barracks, bit 1 dormitory
    int32_t get_type() const override { return building_type::bed; }
    building_users *get_users() override { return &users; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct building_boxst : building_squad_storest {
    using building_squad_storest::building_squad_storest;
    int32_t get_type() const override { return building_type::box; }
};
struct building_cabinetst : building_squad_storest {
    using building_squad_storest::building_squad_storest;
    int32_t get_type() const override { return building_type::cabinet; }
};
struct building_armorstandst : building_squad_storest {
    using building_squad_storest::building_squad_storest;
    int32_t get_type() const override { return building_type::armor_stand; }
};
// Keeps a squad but no position.
struct building_weaponrackst : building_actualst {
    using building_actualst::building_actualst;
    int16_t specific_flags = 0;
    std::vector<building_squad_use> squad_uses; // sorted by squad id
    int32_t assigned_squad = -1;
    int32_t get_type() const override { return building_type::weapon_rack; }
    std::vector<building_squad_use> *get_squad_use_list() override { return &squad_uses; }
    int32_t get_assigned_squad() const override { return assigned_squad; }
    void set_assigned_squad(int32_t squad, int32_t) override { assigned_squad = squad; }
    void clear_assigned_squad() override { assigned_squad = -1; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct building_coffinst : building_actualst {
    using building_actualst::building_actualst;
    int16_t burial_flags = 0;
    int32_t get_type() const override { return building_type::coffin; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void update_tick() override;
};
struct building_statuest : building_actualst {
    using building_actualst::building_actualst;
    int16_t specific_flags = 0;
    int32_t get_type() const override { return building_type::statue; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};
struct building_slabst : building_actualst {
    using building_actualst::building_actualst;
    int16_t specific_flags = 0;
    int32_t get_type() const override { return building_type::slab; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct building_bookcasest : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::bookcase; }
};
struct building_instrumentst : building_actualst {
    using building_actualst::building_actualst;
    int32_t instrument_value = 0;
    int32_t get_type() const override { return building_type::instrument; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct building_archerytargetst : building_actualst {
    using building_actualst::building_actualst;
    uint8_t facing = 2; // shooting direction
    int32_t get_type() const override { return building_type::archery_target; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
};

struct building_nestst : building_actualst {
    using building_actualst::building_actualst;
    int32_t get_type() const override { return building_type::nest; }
};
struct building_nest_boxst : building_actualst {
    using building_actualst::building_actualst;
    int32_t claimed_by = -1;
    int32_t nest_timer = 0;
    int32_t get_type() const override { return building_type::nest_box; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void update_tick() override;
};
struct building_hivest : building_actualst {
    using building_actualst::building_actualst;
    int32_t hive_flags = 3; // bit 0 install when ready, bit 1 gather, bit 2 established
    int32_t colony_age = 0;
    int32_t product_tick = 0;
    int32_t install_timer = 0;
    int32_t gather_timer = 0;
    int32_t get_type() const override { return building_type::hive; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void update_tick() override;
};
