#pragma once
// The buildings a site's history knows before any local map exists (mead
// halls, temples, taverns, libraries ...). Only the classes the shared
// allocators make so far; the site building code adds the others with the
// save format and the factory.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save_helpers.h"
#include "history/history_fwd.h"

struct occupationst;

// Type codes of the site building classes.
enum abstract_building_type : int32_t {
    abstract_building_mead_hall = 0,
    abstract_building_keep = 1,
    abstract_building_temple = 2,
    abstract_building_dark_tower = 3,
    abstract_building_market = 4,
    abstract_building_tomb = 5,
    abstract_building_dungeon = 6,
    abstract_building_underworld_spire = 7,
    abstract_building_inn_tavern = 8,
    abstract_building_library = 9,
};

struct abstract_building_entryst {
    int16_t kind = 0;
    int32_t value = 0;
};

struct abstract_building_designst {
    std::vector<int32_t> figures; // the deity a temple was built for
    int32_t value = -1;
    std::vector<int16_t> elements;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
};

struct abstract_buildingst {
    int32_t id = -1; // handed out by the site; set by the creator or the loader
    std::vector<std::unique_ptr<abstract_building_entryst>> entries;
    flagarrayst flags; // one byte when made
    std::unique_ptr<abstract_building_designst> design;
    std::vector<int32_t> values_a;
    int32_t value_b = -1;
    std::vector<int32_t> values_c;
    int32_t entity_id = -1; // the entity that built or holds it
    int32_t site_id = -1;
    int16_t site_x = -1;
    int16_t site_y = -1;
    std::vector<occupationst *> occupations; // borrowed; the occupations held here

    abstract_buildingst();
    virtual ~abstract_buildingst() = default;
    virtual int32_t get_type() const = 0;
    // The building's own name, or null for the kinds that have none.
    virtual const language_namest *get_name_record() const { return nullptr; }
    // Stand-in: the dungeon class replaces this with its kind (0 dungeon,
    // 1 sewers, 2 catacombs); -1 for every other building.
    virtual int32_t get_dungeon_kind() const { return -1; }
};

// An item a mead hall keeps; -1 throughout when made.
struct abstract_building_item_specst {
    int32_t race = -1;
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
};

struct abstract_building_mead_hallst : abstract_buildingst {
    language_namest name;
    std::array<abstract_building_item_specst, 2> item_specs;

    int32_t get_type() const override { return abstract_building_mead_hall; }
    const language_namest *get_name_record() const override { return &name; }
};

struct abstract_building_templest : abstract_buildingst {
    int32_t deity_hfid = -1;  // the deity it is dedicated to
    int32_t religion_id = -1; // the entity it belongs to
    language_namest name;
    location_detailsst location;

    int32_t get_type() const override { return abstract_building_temple; }
    const language_namest *get_name_record() const override { return &name; }
};

// A room a tavern lets; map coordinates, -1000000 until placed.
struct abstract_building_roomst {
    int32_t id = -1;
    std::string description;
    int32_t x = -1000000;
    int32_t y = -1000000;
    int32_t z = -1000000;
};

struct abstract_building_inn_tavernst : abstract_buildingst {
    language_namest name;
    location_detailsst location;
    std::vector<std::unique_ptr<abstract_building_roomst>> rooms;
    int32_t next_room_id = 0;

    int32_t get_type() const override { return abstract_building_inn_tavern; }
    const language_namest *get_name_record() const override { return &name; }
};

struct abstract_building_libraryst : abstract_buildingst {
    language_namest name;
    std::vector<int32_t> values;
    location_detailsst location;

    int32_t get_type() const override { return abstract_building_library; }
    const language_namest *get_name_record() const override { return &name; }
};

// Made as new; the caller gives the building its id and site.
std::unique_ptr<abstract_building_mead_hallst> abstract_building_mead_hall_new();
std::unique_ptr<abstract_building_inn_tavernst> abstract_building_inn_tavern_new();
std::unique_ptr<abstract_building_templest> abstract_building_temple_new();
std::unique_ptr<abstract_building_libraryst> abstract_building_library_new();
