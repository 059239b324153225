#pragma once
// Small records that several building classes embed: machine information,
// users, squad uses, links, workshop profiles and trap triggers. All are plain
// values so that a class copies them whole.

#include <array>
#include <cstdint>
#include <vector>

#include "buildings/buildings_fwd.h"
#include "buildings/stockpile_settings.h"

class compressed_filest;

// The power network a machine part belongs to.
struct machine_info {
    int32_t machine_id = -1; // -1 while in no network
    int32_t machine_flags = 0;
};

// The units that use a chair, table, traction bench or bed.
struct building_users {
    std::vector<int32_t> unit_ids;
    std::vector<int16_t> use_kinds; // one per unit
};

// A squad's use of a bed, box, cabinet, armor stand or weapon rack.
struct building_squad_use {
    int32_t squad_id = -1;
    int32_t use_flags = 0;
};

// The buildings a stockpile, workshop, furnace or trap gives to and takes
// from; borrowed, each sorted by id.
struct stockpile_linksst {
    std::vector<buildingst *> give_to_pile;
    std::vector<buildingst *> take_from_pile;
    std::vector<buildingst *> give_to_workshop;
    std::vector<buildingst *> take_from_workshop;

    // Four int32 id lists; ids that name no building read back as null.
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

inline constexpr int32_t workshop_profile_labour_count = 94;

// Who may work at a workshop, furnace or trap, and its links.
struct workshop_profilest {
    std::vector<int32_t> permitted_workers; // unit ids
    int32_t min_level = 0;
    int32_t max_level = 3000;
    stockpile_linksst links;
    int32_t max_general_orders = 5;
    int32_t general_order_flags = 0; // bit 0: general work orders may not task the shop
    std::array<uint8_t, workshop_profile_labour_count> labours{};

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);
};

// When a pressure plate fires.
struct trap_trigger {
    int32_t unit_min = 5000;
    int32_t unit_max = 200000;
    uint8_t water_min = 1;
    uint8_t water_max = 7;
    uint8_t magma_min = 1;
    uint8_t magma_max = 7;
    int32_t track_min = 1;
    int32_t track_max = 2000;
    int32_t trigger_flags = 16;
};

