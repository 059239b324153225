#pragma once
// Areas marked out on the map rather than built of items: activity zones and
// stockpiles. Both derive from buildingst directly.

#include <array>
#include <cstdint>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_parts.h"

inline constexpr std::array<int32_t, 16> zone_hospital_info_start = {0, 5, 75000, 50000, 5, 750, 2, 750,
                                                                     0, 0, 0,     0,     0, 0,   0, 0};

struct building_civzonest : buildingst {
    using buildingst::buildingst;
    std::vector<int32_t> assigned_units; // unit ids, in order of assignment
    std::vector<int32_t> assigned_items; // item ids
    int32_t zone_type = -1;              // set by the creator
    int32_t zone_flags = 0;
    int32_t zone_setting_a = -1;
    int32_t zone_setting_b = -1;
    int32_t zone_aux = 0; // activity zone number, set by the creator
    int32_t zone_value_a = 0;
    int32_t zone_value_b = 0;
    int16_t zone_setting = 0;
    std::array<int32_t, 16> zone_hospital_info = zone_hospital_info_start;
    // Whether the unit may be assigned to this pit or pond (buildings/building_tile_queries.cpp).
    bool accepts_pit_unit(const unitst *unit) const;
    int32_t zone_count = 7;
    int32_t zone_count_b = 0;
    std::vector<int32_t> zone_list;

    int32_t get_type() const override { return building_type::civzone; }
    int16_t get_subtype() const override { return static_cast<int16_t>(zone_type); }
    void set_subtype(int16_t subtype) override { zone_type = subtype; }
    void set_job_setting(int32_t code, int16_t value) override;
    void remove_unit(unitst *unit) override { unassign_unit(unit); }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;

    // Assignments keep ids here and a zone reference (type 31) on the unit or item.
    void assign_unit(unitst *unit);
    void assign_item(itemst *item, bool with_contents);
    void unassign_unit(unitst *unit);
    void unassign_item(itemst *item, bool with_contents);

    // Figures settling at a site (not saved).
    int32_t realization_building_id = -1;
    int32_t realization_sub_id = -1;
    std::vector<int32_t> saved_for_figures; // figure ids, ascending

    // The activity zone's chores (zone_chores.cpp).
    void update_tick() override;
};

struct building_stockpilest : buildingst {
    using buildingst::buildingst;
    stockpile_settingst settings;
    int16_t max_barrels = 0;
    int16_t max_bins = 0;
    int16_t max_wheelbarrows = 0;
    // Containers kept on the pile, four parallel lists.
    std::vector<int16_t> container_type;
    std::vector<int32_t> container_item_id;
    std::vector<int16_t> container_x;
    std::vector<int16_t> container_y;
    stockpile_linksst links;
    int32_t stockpile_flags = 0; // bit 0: take from links only
    int32_t stockpile_number = 0;

    int32_t get_type() const override { return building_type::stockpile; }
    stockpile_linksst *get_stockpile_links() override { return &links; }
    bool write_save(compressed_filest &file) override;
    bool read_save(compressed_filest &file, int32_t version) override;

    // Whether the pile wants an item and where it goes.
    // With check_position, already_here tells whether the item lies on the pile.
    uint8_t wants_item(itemst *item, bool &already_here, int32_t &category_result, bool check_position) const;
    // The nearest free tile the item can be carried to; x -30000 when none.
    void find_free_tile(itemst *item, int16_t &x, int16_t &y, int16_t &z, int32_t &best_distance,
                        int32_t &occupied) const;
    // A container holding a liquid the pile refuses.
    bool container_holds_rejected(itemst *container) const;
    // A container that is empty or holds only items the pile accepts.
    bool accepts_all_contents(itemst *container) const;
};
