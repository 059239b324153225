#pragma once
// Traps and restraints: traps and levers, animal traps, chains and cages.

#include <cstdint>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_parts.h"

struct building_trapst : building_actualst {
    using building_actualst::building_actualst;
    int16_t trap_type = 0; // set by the creator
    uint8_t trap_state = 0;
    int16_t trap_aux = 0; // set at placement
    int16_t trap_setting = 0;
    int16_t trap_flags = 0;
    std::vector<itemst *> linked_items; // borrowed
    std::vector<int32_t> trap_id_list;
    workshop_profilest profile;
    trap_trigger trigger;
    int32_t friction = 50000;
    int32_t dump_flags = 0;
    int32_t dump_x = 0;
    int32_t dump_y = 0;
    uint8_t track_flag = 0;

    int32_t get_type() const override { return building_type::trap; }
    int16_t get_subtype() const override { return trap_type; }
    void set_subtype(int16_t subtype) override { trap_type = subtype; }
    workshop_profilest *get_workshop_profile() override { return &profile; }
    stockpile_linksst *get_stockpile_links() override { return &profile.links; }
    void set_job_setting(int32_t code, int16_t value) override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;

    // The six kinds' updates, links and who sets them off (building_traps.cpp).
    void trigger_link(int32_t state) override;
    void update_tick() override;
    // Fires every complete building linked through the mechanisms with trap_state.
    void trigger_linked_targets();
    // True when the unit does not set the trap off; learn lets a friendly
    // visitor remember the trap.
    bool unit_avoids(unitst *unit, bool learn);
    // The members of the group (a civilisation) know the trap.
    void add_known_group(int32_t group_id);
};

struct building_animaltrapst : building_actualst {
    using building_actualst::building_actualst;
    int16_t animal_trap_state = -1; // bait item type, -1 none
    int16_t bait_setting = 0;
    int32_t get_type() const override { return building_type::animal_trap; }
    void set_job_setting(int32_t code, int16_t value) override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    void update_tick() override;
};

struct building_chainst : building_actualst {
    using building_actualst::building_actualst;
    unitst *assigned_unit = nullptr; // borrowed: the unit to hold
    unitst *chained_unit = nullptr;  // borrowed: the unit held now
    int16_t chain_flags = 0;
    int32_t get_type() const override { return building_type::chain; }
    void remove_unit(unitst *unit) override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;
    // A link lets the chain go (building_link.cpp).
    void trigger_link(int32_t state) override;
    void update_tick() override;
};

inline constexpr int16_t cage_flag_release = 0x1;
inline constexpr int16_t cage_flag_aquarium = 0x2;
inline constexpr int16_t cage_flag_recheck = 0x4;

struct building_cagest : building_actualst {
    using building_actualst::building_actualst;
    std::vector<int32_t> assigned_units; // unit ids
    std::vector<int32_t> assigned_items; // item ids
    int16_t cage_flags = 0;
    int16_t cage_setting = 0;
    int32_t get_type() const override { return building_type::cage; }
    void remove_unit(unitst *unit) override;
    void set_job_setting(int32_t code, int16_t value) override;
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;

    // Whether the cage lists the unit or item; false for null.
    bool holds_unit(const unitst *unit) const;
    bool holds_item(const itemst *item) const;
    // A link opens the cage (building_link.cpp).
    void trigger_link(int32_t state) override;
    void update_tick() override;
};
