#pragma once
// The generated world as the shared helpers see it: its size, its squares'
// flags and geology, and its sites. The world map code grows these records.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/save_helpers.h"
#include "history/abstract_building.h"
#include "world/world_construction.h"
#include "world/world_fwd.h"
#include "world/world_location_entry.h"

struct world_geology_layerst {
    int32_t mat_index = -1; // inorganic material
};

struct world_geologyst {
    std::vector<std::unique_ptr<world_geology_layerst>> layers;
};

struct world_squarest {
    flagarrayst flags;
    int32_t geology_index = -1; // into regionst::geology, -1 when none
    // Weather: bits 2-3 cumulus level, 5-6 stratus level (the rest is the
    // weather code's); breezes bits 4-7 make morning, 0-3 afternoon breezes.
    int16_t sky = 0;
    int16_t breezes = 0;
    // Climate values of the world generator (temperature may be below 0).
    int16_t temperature = 0;
    int16_t rainfall = 0;
    int16_t drainage = 0;
};

// A site's link to the entity that holds it.
struct world_site_linkst {
    int32_t entity_id = -1;
    int32_t kind = 0;
    uint32_t flags = 0; // bit 0: current
    int32_t end_year = -1;
};

inline constexpr int32_t world_site_type_player_fortress = 0;
inline constexpr int32_t world_site_type_camp = 9;

// A player fortress's record of one of its units: its home, where the unit
// is put back when the site is loaded again.
struct world_site_unit_recordst {
    int32_t unit_id = -1;
    std::array<int32_t, 3> home_pos{-1000000, -1000000, -1000000}; // world position (local tiles)
    int32_t item_id = -1; // the cage or container it waits in; -1 none
};

// People who live at a site without figures of their own (they get one when
// the site is loaded).
struct site_inhabitant_groupst {
    int32_t count = 0;
    int16_t race = -1;
    int32_t entity_population_id = -1;
    int32_t entity_id = -1;            // -1: the site's owner
    int32_t interaction_index = -1;    // an interaction effect to apply; -1 none
    int32_t interaction_effect = -1;
    int32_t assignment_entity_id = -1; // -1 none
    int32_t assignment_id = -1;
};

// An animal population of a site.
struct site_animal_populationst {
    uint8_t type = 0; // population_type
    int16_t race = -1;
    int32_t count = 0; // 10000001 never runs out
    std::array<int32_t, 3> values{-1, -1, -1};
};

// One figure living in a realised site.
struct site_realization_inhabitantst {
    int32_t nemesis_id = -1;
    int32_t value = 0;
};
// A building standing on one cell of a realised site's map.
struct site_realization_building_entryst {
    int32_t building_id = -1;
    int32_t location_id = -1;
};
inline constexpr int32_t site_realization_grid_size = 17;
// The realised site as its figures see it.
// Stand-in: only the inhabitant slots and the buildings of the site map; the
// site realisation code grows it.
struct site_realizationst {
    std::vector<site_realization_inhabitantst> inhabitants;
    std::array<std::vector<site_realization_building_entryst>, site_realization_grid_size * site_realization_grid_size>
        cells; // row by row
};

struct world_sitest {
    int32_t id = -1;
    language_namest name;
    // The site's rectangle in the units of travel positions / 3, inclusive.
    int16_t x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    std::vector<std::unique_ptr<world_site_linkst>> entity_links;
    std::vector<std::unique_ptr<abstract_buildingst>> buildings; // the site's locations, ascending id

    // Kind of the site for the reference texts. Stand-in: the site code's
    // structure details replace detail_kind (lair, fortress or monument kind).
    int16_t type = -1;
    uint8_t flag_byte = 0; // first flag byte; bit 3 large (a town, a fortress)
    bool has_details = false;
    int32_t detail_kind = -1;
    // Figures on and off the map and settling at the site (type 0: player fortress).
    int16_t pos_x = -1; // world square
    int16_t pos_y = -1;
    std::vector<int32_t> nemesis_ids; // ascending
    std::vector<std::unique_ptr<world_site_unit_recordst>> unit_records; // ascending unit id
    std::unique_ptr<site_realizationst> realization; // null until the site is realised
    // Inhabitants without figures and animals, made into units when the site is loaded.
    std::vector<std::unique_ptr<site_inhabitant_groupst>> inhabitant_groups;
    std::vector<std::unique_ptr<site_animal_populationst>> animal_populations;

    // The site's rectangle in region tiles (inclusive), its
    // depth range and its flag array (flag n: bit n % 8 of byte n / 8).
    int32_t global_min_x = -1, global_min_y = -1, global_max_x = -1, global_max_y = -1;
    int32_t min_depth = 0, max_depth = 0;
    flagarrayst site_flags;

    // The catch-up when the site comes back onto the local map: when it last
    // ran, the time (ten-tick units) not yet worth a year of moss or a century
    // of erosion, and off-site steps still owed with the value they go with.
    int32_t last_catch_up_year = 0;
    int32_t last_catch_up_tick = 0;
    int32_t moss_accumulator = 0;
    int32_t erosion_accumulator = 0;
    int32_t pending_step_count = 0;
    int32_t pending_step_value = 0;
    int16_t lair_kind = -1; // kind of the lair description; -1 without one
};

// Stand-in: a region of the world (wetland, desert ...) as the reference texts
// see it; the world generator's region record replaces it.
struct world_subregionst {
    int32_t id = -1;
    language_namest name;
    int16_t type = -1; // 0 wetland ... 9 hills
    bool evil = false;
    bool good = false;
};

// Stand-in: an underground layer of the world, likewise.
struct world_underground_layerst {
    int32_t id = -1;
    language_namest name;
    int16_t layer_type = -1; // 0 cavern, 1 magma sea, 2 underworld
};

// Stand-in: a river's path and an underground region's points as the world
// index reads them (world squares); the world map code brings the full records.
struct world_riverst {
    std::vector<int16_t> path_x;
    std::vector<int16_t> path_y;
};
struct world_underground_regionst {
    std::vector<int16_t> point_x;
    std::vector<int16_t> point_y;
    int16_t depth = 0; // 0 to 4
};

struct regionst {
    language_namest name; // the world's name
    int32_t width = 0;    // world squares
    int32_t height = 0;
    int32_t region_tiles_width = 0; // region tiles of 48 local tiles
    int32_t region_tiles_height = 0;
    std::vector<world_squarest> squares; // [x * height + y]
    std::vector<std::unique_ptr<world_geologyst>> geology;
    std::vector<std::unique_ptr<world_sitest>> sites; // ascending id

    // Regions, underground layers and site counts of the reference texts and menus.
    std::vector<std::unique_ptr<world_subregionst>> subregions;
    std::vector<std::unique_ptr<world_underground_layerst>> underground_layers;
    // Named structures over all sites.
    int32_t count_named_structures() const;
    int32_t site_count() const { return static_cast<int32_t>(sites.size()); }

    world_squarest *square_at(int32_t x, int32_t y);

    // Where the pole lies: 0 north (row 0), 1 south, 2 both, -1 none.
    int32_t pole = 0;
    int32_t reverse_sun = 0; // 1 swaps east and west
    // The prevailing east-west wind of a world row (signed, 0 near the
    // equator); latitude, when asked, gets the row's latitude on the scale of
    // a 257-row world (0 at the pole).
    int32_t latitude_of_row(int32_t row, int32_t *latitude = nullptr) const;
    // The breezes of a square at a time of day (0-2,398): each -10, 0 or +10
    // per axis; none under a storm cloud or stratus.
    void square_climate_offsets(int32_t x, int32_t y, int16_t &bx, int16_t &by, uint16_t time) const;

    // Rivers and underground regions, entered in the index cells (map/region_index_cell.h).
    std::vector<std::unique_ptr<world_riverst>> rivers;
    std::vector<std::unique_ptr<world_underground_regionst>> underground_regions;

    // The sites that carry site flag 5, borrowed (kept by the game loader).
    std::vector<world_sitest *> flagged_sites;

    // The world constructions, owned, sorted by id.
    std::vector<std::unique_ptr<world_constructionst>> world_constructions;
    // The location entries of the region tiles, owned, sorted by key (engraving images, item claims).
    std::vector<std::unique_ptr<world_location_entryst>> location_entries;
};

// The site whose rectangle holds the travel position (x, y) in local tiles,
// or null.
world_sitest *world_site_at_position(int32_t x, int32_t y);
// False outside the world; else the bit of the world square's flags.
bool world_square_has_flag(const regionst &region, int32_t x, int32_t y, int32_t bit);
// The entity of the record's first current link of kind 0 with no end; -1.
int32_t histfig_member_entity_id(const world_sitest &site);
