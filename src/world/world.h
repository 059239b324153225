#pragma once
// The world object: owns every record of the game in id-sorted lists
// (owned_id_list.h). Members stand in the order the object is built; teardown
// runs them in reverse. Records refer to each other by id; pointers are
// rebuilt after loading.

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adventure/adventure_fwd.h"
#include "colony/colony_fwd.h"
#include "core/announcements.h"
#include "history/history_fwd.h"
#include "items/items_fwd.h"
#include "jobs/job.h"
#include "map/dungeon_flood.h"
#include "map/map_fwd.h"
#include "raws/loader/raw_store.h"
#include "raws/vocabulary/profession_tables.h"
#include "simulation/simulation_fwd.h"
#include "units/units_fwd.h"
#include "world/owned_id_list.h"
#include "world/unit_slots.h"
#include "world/world_fwd.h"
#include "world/world_groups.h"

// Records of other areas held here by pointer only.
struct artifactst;
struct effect_recordst;
struct coin_batchst;
struct population_recordst;
struct population_keyst;
struct workquotast;
struct mandatest;
struct unit_chunkst;
struct art_image_chunkst;
struct projst;
struct building_handlerst;
struct map_scratchst;
struct machine_handlerst;
struct flow_guidest;
struct plantst;
struct local_grass_populationst;
struct schedulest;
struct formationst;
struct interaction_instancest;
struct written_contentst;
struct identityst;
struct army_tracking_infost;
struct poetic_formst;
struct musical_formst;
struct dance_formst;
struct scalest;
struct rhythmst;
struct occupationst;
struct tavern_offerst;
struct relationship_summaryst;
struct abstract_buildingst;
struct world_gen_statest;
struct world_gen_param_set;
struct language_namest;
struct entity_populationst;
struct history_event_collectionst;
struct map_constructionst;
struct world_constructionst;
struct art_imagest;
struct tile_materialst;
struct map_rectst;
struct world_sitest;
struct flowst;
struct buildingst;
struct feature_initst;

// Population placements waiting for local map realisation: parallel lists,
// one entry per placement, and the flags that go with them.
struct pending_population_placementsst {
    std::vector<feature_initst *> descriptions; // borrowed; null: none
    std::vector<int16_t> x, y, a, b;            // world square, then two values
    std::vector<int16_t> feature_index;
    std::vector<int32_t> layer_index, value;
    std::array<std::vector<int16_t>, 6> tail;
    std::vector<uint8_t> flags;
};

struct worldst {
    worldst();
    ~worldst();
    worldst(const worldst &) = delete;
    worldst &operator=(const worldst &) = delete;

    world_map_objectsst map_objects;
    std::vector<std::unique_ptr<effect_recordst>> effects;
    std::vector<std::unique_ptr<coin_batchst>> coin_batches;
    std::vector<std::unique_ptr<workquotast>> work_quotas;
    int32_t next_work_quota_id = 0; // 0 again whenever the quotas are emptied
    std::vector<std::unique_ptr<mandatest>> mandates;
    owned_id_listst<entityst> entities;

    owned_id_listst<unitst> units;
    // Units on the loaded map that take part in play; borrowed. In adventure
    // play the first one is the adventurer.
    std::vector<unitst *> active_units;
    std::array<std::vector<unitst *>, 2> unit_lists; // further borrowed lists of the unit code
    owned_id_listst<unit_chunkst> unit_chunks;
    owned_id_listst<art_image_chunkst> art_image_chunks;
    world_nemesis_listsst nemesis;

    owned_id_listst<itemst> items;
    std::array<std::vector<itemst *>, world_item_list_count> item_lists; // borrowed, kept by the item code
    owned_id_listst<artifactst> artifacts;

    job_list_linkst job_list; // head node of the job list; the listed jobs are owned here
    std::vector<std::unique_ptr<job_postingst>> job_postings;
    std::array<std::array<int32_t, 3>, world_job_table_size> job_table{};
    std::vector<std::unique_ptr<projst>> projectiles; // Stand-in: a vector until the projectile code brings its list
    std::unique_ptr<building_handlerst> buildings;    // never null
    std::unique_ptr<machine_handlerst> machines;      // never null
    owned_id_listst<flow_guidest> flow_guides;
    std::array<std::vector<std::pair<int32_t, int32_t>>, 10> item_tallies;
    std::vector<std::unique_ptr<plantst>> plants;      // of the loaded map
    std::array<std::vector<plantst *>, 5> plant_lists; // borrowed sub-lists

    unit_slot_tablest unit_slots;

    owned_id_listst<schedulest> schedules;
    owned_id_listst<squadst> squads;
    owned_id_listst<formationst> formations;
    owned_id_listst<activity_entryst> activities;
    announcement_storest announcements; // reports, the announcement list and pending boxes
    owned_id_listst<interaction_instancest> interaction_instances;
    owned_id_listst<written_contentst> written_contents;
    owned_id_listst<identityst> identities;
    owned_id_listst<incidentst> incidents;
    owned_id_listst<crimest> crimes;
    owned_id_listst<vehiclest> vehicles;
    std::vector<vehiclest *> vehicles_by_id; // second sorted list, borrowed
    owned_id_listst<armyst> armies;
    owned_id_listst<army_controllerst> army_controllers;
    owned_id_listst<army_tracking_infost> army_tracking_info;
    owned_id_listst<cultural_identityst> cultural_identities;
    owned_id_listst<agreementst> agreements;
    owned_id_listst<poetic_formst> poetic_forms;
    owned_id_listst<musical_formst> musical_forms;
    owned_id_listst<dance_formst> dance_forms;
    owned_id_listst<scalest> scales;
    owned_id_listst<rhythmst> rhythms;
    owned_id_listst<occupationst> occupations;

    // The loaded local map. The grids that point into these live in loaded_map
    // (map/tile_lookups.h).
    std::vector<std::unique_ptr<local_blockst>> blocks;
    std::vector<std::unique_ptr<local_columnst>> columns;
    // Squares that local-map building marks (x, y, z and a value); owning.
    std::vector<std::unique_ptr<map_point_recordst>> map_point_records;
    std::array<std::array<std::vector<int32_t>, 129>, 2> fixed_tables;
    std::unique_ptr<int32_t[]> level_flags; // one word per z level; null without a map

    std::unique_ptr<regionst> region;                  // the generated world; null when none
    std::unique_ptr<world_gen_statest> worldgen_state; // never null

    raw_storest raws; // every definition of the raws, by kind
    // One record per batch of generated definitions, in order of generation; owning.
    std::vector<std::unique_ptr<raw_generation_recordst>> generation_records;
    // The raw loader's steps (raws/loader/raw_loader.cpp). The caller sets the
    // stage and the count to 0 before a load and calls load_raw_files once per
    // frame until the stage is 18.
    int32_t raw_load_stage = 0;              // 0 before the first step, 1-17 the file groups, 18 done
    int32_t raw_load_lists_done = 0;         // groups listed so far, and 1 more at the end (progress)
    std::vector<std::string> raw_file_names; // the current group's files, in listing order
    int32_t raw_file_cursor = 0;             // next name of raw_file_names to read
    // One step: the first empties the world and the raws and checks the book
    // text files; each later one reads one object file or moves on one group.
    // root ends with "/" ("raw/", or a save's raw folder).
    void load_raw_files(const std::string &root);
    // Lists the plain files of pattern into raw_file_names, cursor at 0.
    void list_raw_files(const std::string &pattern);
    // Empties the world, every raw list and the graphics tile pages.
    void clear_world_and_raws();
    std::string save_folder; // the world's folder under data/save/
    // Saving and loading the raws (raws/loader/save_raws.cpp). The loading
    // screen sets both counters to 0, then calls check_save_raws once per
    // frame until the stage is 41.
    int32_t save_raws_stage = 0;
    int32_t save_raws_steps_done = 0;
    void collect_raw_tokens(save_raw_tablest &table) const;
    void check_save_raws(save_raw_tablest &table);

    profession_skill_tablest profession_skill_tables; // filled once at start-up, kept by clear()
    // Inorganic materials that a tile without geology may be made of (indices into raws.inorganics).
    std::vector<int32_t> inorganic_materials;
    std::array<uint8_t, 2> raw_flags{}; // 16 flags, all clear at start
    // Set when a world is generated; written to world.dat after the parameter set.
    int32_t generated_value = 0;
    std::string generated_text;
    // Where the next unit goes in its chunk file (100 units a chunk) and the
    // next art image in its chunk (500 images a chunk).
    int32_t unit_chunk_id = 0;
    int16_t unit_chunk_slot = 0;
    int32_t art_image_chunk_id = 0;
    int16_t art_image_chunk_slot = 0;

    std::unique_ptr<world_gen_param_set> gen_params; // the set in use; never null

    // World history: figures, events (oldest first, which is also id order)
    // and event collections; owning.
    owned_id_listst<historical_figurest> historical_figures;
    owned_id_listst<history_eventst> history_events;
    // A second, id-sorted list of events that no longer count for cultures; borrowed.
    std::vector<history_eventst *> history_events_discounted;
    owned_id_listst<history_event_collectionst> history_event_collections;

    owned_id_listst<entity_populationst> entity_populations;
    // Record ids per list and per part of the year (year tick / 1,200); -1 marks an emptied entry.
    std::array<std::array<std::vector<int32_t>, year_slot_part_count>, year_slot_list_count> year_slot_lists;
    std::vector<named_entryst> named_entries;

    // Flood fills mark the tiles they reach with the counter; a mark below it
    // is unreached, so marks need clearing only when the counter runs out.
    int32_t flood_counter = 1;
    bool flood_marks_stale = true; // so the first fill clears every mark
    int16_t realise_step = 1;      // used by the local-map realisation
    bool realise_pending = true;

    int16_t player_race = -1; // the race the world records as the player's; -1 none

    // The tile's leading material spatter: the first spatter of its block that
    // lies on it; mat_type -1 when none or without a block.
    top_spatterst get_top_spatter_at(int16_t x, int16_t y, int16_t z) const;
    // Leaves the spoor entry on the tile through its block; nothing without a block.
    void set_spoor_at(int16_t x, int16_t y, int16_t z, const spoor_entryst &entry);

    // The material a material reference names, or null; never changes anything.
    // Inline below: it runs for every tile and item drawn, sorted or described.
    materialst *get_material(int16_t material_type, int32_t material_index) const;

    // Before a flood fill: when the counter has reached 2,000,000,000 or the
    // marks are stale, the counter restarts at 1, the flag clears and true is
    // returned (the caller then clears every block's marks); otherwise the
    // counter advances by 1,250,000. The fill marks with flood_counter.
    bool advance_flood_counter();

    // Replaces out with what the server can offer the customer at the
    // location under the occupation (tavern_offer.h); empty unless all four
    // are given and the location is a tavern.
    void list_tavern_offers(std::vector<std::unique_ptr<tavern_offerst>> &out, abstract_buildingst *location,
                            occupationst *occupation, unitst *server, unitst *customer,
                            const relationship_summaryst &summary);

    // Adds the amount to the square's miasma (at most 100), or makes a
    // miasma flow; nothing on a closed square, under a building or where an
    // ocean wave lies (core/unit_item_queries.cpp).
    void add_miasma_at(int16_t x, int16_t y, int16_t z, int16_t amount);

    // A name of the type whose words fit the spheres: the rear selector is
    // made from the spheres, the front one from the type's naming pattern
    // (types 18, 21, 22, 38, 41, 43, 47) or the spheres too (map/sphere_names.cpp).
    void name_generate_with_spheres(language_namest &name, int16_t type, int32_t language,
                                    const std::vector<int16_t> &spheres);

    // Empties every list (the next ids stay as they are).
    void clear();

    // The first army whose member list holds the nemesis id; null when none.
    armyst *find_army_with_member(int32_t nemesis_id) const;
    // Program exit: the full clear, then the region, then every member from
    // the last to the first, each freeing its storage. Runs again from the
    // destructor at exit, where it finds nothing left to do.
    void destroy();

    // Local map blocks (map/map_allocate.cpp). Makes the missing columns and
    // blocks of the block ranges and levels (inclusive, clipped to the
    // loaded_map grids), sets their positions, lists them in columns and
    // blocks and clears each new block.
    void allocate_map_blocks(int32_t bx1, int32_t bx2, int32_t by1, int32_t by2, int32_t z1, int32_t z2);
    // Makes the block that holds the tile when it is missing.
    void ensure_block_at(int16_t x, int16_t y, int16_t z);

    // Tile tests, moves, walkable groups and the shared fill scratch of the
    // local map (map/tile_tests.cpp, map/passability.cpp, map/square_tests.cpp,
    // map/map_connectivity.cpp, map/map_scratch.cpp).
    bool connectivity_dirty = false;  // the groups ran out: the next reader recomputes them
    int32_t next_walkable_group = 1;  // int32 so that it cannot wrap; not saved
    std::unique_ptr<map_scratchst> map_scratch; // made on first use (map_scratch_get)
    bool is_walkable_tile_at(int16_t x, int16_t y, int16_t z) const;
    bool can_hold_at(int16_t x, int16_t y, int16_t z, bool stairs_pass, bool special_pass, bool grates_pass,
                     bool use_building_list, uint8_t flags) const;
    bool is_tile_open_at(int16_t x, int16_t y, int16_t z) const;
    bool can_step_between_levels(int16_t x1, int16_t y1, int16_t z1, int16_t x2, int16_t y2, int16_t z2,
                                 bool special_pass, bool grates_pass, bool use_building_list, uint8_t flags) const;
    void clear_flood_marks();
    bool is_square_passable(int16_t x, int16_t y, int16_t z, bool check, uint32_t mask) const;
    // The lowest level of the column where the square is passable for the mask
    // and lit and open to the sky; -30000 when there is none
    // (simulation/surface_level.cpp).
    int16_t find_surface_level(int16_t x, int16_t y, uint32_t mask, uint32_t flags) const;
    uint8_t get_square_liquid_flags(int16_t x, int16_t y, int16_t z) const;
    bool is_open_space_beside_standable(int16_t x, int16_t y, int16_t z) const;
    bool can_move_between_squares(int16_t from_x, int16_t from_y, int16_t from_z, int16_t to_x, int16_t to_y,
                                  int16_t to_z, uint32_t mask, bool check_from, bool check_to, int16_t from_tiletype,
                                  int32_t from_magma, uint8_t from_depth) const;
    // The level-change rules of can_move_between_squares alone.
    bool level_step_allowed(int16_t from_x, int16_t from_y, int16_t from_z, int16_t to_x, int16_t to_y, int16_t to_z,
                            uint32_t mask, int16_t from_tiletype, int32_t from_magma, uint8_t from_depth) const;
    bool square_is_diggable(int16_t x, int16_t y, int16_t z, bool hidden_ok, bool stair_mode) const;
    void shift_edge_position(int16_t *x, int16_t *y, int16_t *z) const;
    bool is_square_open_for_objects(int16_t x, int16_t y, int16_t z) const;
    bool is_square_clear(int16_t x, int16_t y, int16_t z, int8_t flow_kind, bool for_units) const;
    // Whether a creature of the race (any of its castes with caste -1) may be
    // put there; an aquatic caste on dry land draws one random number.
    bool creature_can_occupy_square(int16_t race, int16_t caste, int16_t x, int16_t y, int16_t z) const;
    // The wind over the square's world square at its time of day: a east-west, b north-south.
    void get_wind_at(int16_t &a, int16_t &b, int16_t x, int16_t y, int16_t z) const;
    // Nobody but the unit itself (and units that could not step aside, with no
    // walkable neighbour) stands there among the citizens.
    bool square_free_of_other_citizens(int16_t x, int16_t y, int16_t z, int32_t unit_id);
    // Clear for units, dry, and without a loose web of that material there already.
    bool can_place_web_at(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index) const;
    int8_t get_worked_wall_kind(int16_t x, int16_t y, int16_t z, bool include_buildings) const;
    bool square_passes_reveal(int16_t x, int16_t y, int16_t z) const;

    // Path search, lines and track routes (map/path_search.cpp, map/path_track.cpp, map/lines.cpp).
    uint16_t path_code_base = 0;
    bool path_codes_stale = true; // so the first search clears every code
    // Stand-in: the colony's traffic weights (high, normal, low, restricted),
    // each 1-100, until the colony settings record keeps and saves them.
    std::array<int32_t, 4> traffic_weights{1, 1, 1, 1};
    void clear_path_codes();
    void path_relax_square(int16_t x, int16_t y, int16_t z, int16_t goal_x, int16_t goal_y, int16_t goal_z,
                           int16_t parent_x, int16_t parent_y, int16_t parent_z, uint32_t mask, bool jump,
                           bool double_vertical);
    int32_t find_path(int16_t start_x, int16_t start_y, int16_t start_z, int16_t goal_x, int16_t goal_y,
                      int16_t goal_z, std::vector<int16_t> &path_x, std::vector<int16_t> &path_y,
                      std::vector<int16_t> &path_z, uint32_t mask, bool avoid_standing_units, int32_t max_expansions,
                      bool allow_jumps, bool allow_climbing);
    int32_t path_search_variant(int16_t start_x, int16_t start_y, int16_t start_z, int16_t goal_x, int16_t goal_y,
                                int16_t goal_z, int32_t first_step);
    int32_t find_track_path(std::vector<int16_t> &path_x, std::vector<int16_t> &path_y, std::vector<int16_t> &path_z,
                            int16_t start_x, int16_t start_y, int16_t start_z, int16_t goal_x, int16_t goal_y,
                            int16_t goal_z, int32_t first_step);
    // Wagon access, square tests and sight lines (map/wagon_access.cpp, map/sight_line.cpp).
    bool is_removable_construction_at(int16_t x, int16_t y, int16_t z) const;
    bool is_wagon_floor_at(int16_t x, int16_t y, int16_t z) const;
    bool wagon_can_move_to(int16_t x, int16_t y, int16_t z, int16_t from_x, int16_t from_y, int16_t from_z,
                           uint8_t check_units, uint8_t may_knock_down, unitst *wagon_unit);
    void random_square_in_group_near(int16_t &out_x, int16_t &out_y, int16_t &out_z, int16_t x, int16_t y, int16_t z);
    // Horizontal sight distances from the viewer, dx and dy from -26 to 26: entry (dx + 26) * 53 + dy + 26.
    std::array<int16_t, 53 * 53> sight_distance{};
    bool is_square_see_through(int16_t x, int16_t y, int16_t z, int32_t flags) const;
    void mark_sight_line(int16_t x0, int16_t y0, int16_t z0, int16_t x1, int16_t y1, int16_t z1, int16_t range,
                         int32_t vision_options, int32_t tracking);
    // Map objects and square changes (map/map_object.cpp, map/square_placement.cpp,
    // map/square_update.cpp, core/natural_floor.cpp).
    uint8_t suppress_spatter_settling = 0; // set while the map code writes squares in bulk
    void shift_map_objects(int16_t dx, int16_t dy, int16_t dz);
    void remove_objects_outside_map();
    void clear_map_objects();
    void delete_engraving(int32_t index);
    map_constructionst *find_construction(int16_t x, int16_t y, int16_t z) const;
    bool remove_construction(int16_t x, int16_t y, int16_t z);
    // Replaces out with the construction's name; out stays as it was without one.
    void construction_name(int16_t x, int16_t y, int16_t z, std::string &out, bool capitalise) const;
    void set_tile_creating_blocks(int16_t x, int16_t y, int16_t z, int16_t kind, const tile_materialst &material,
                                  bool lit);
    void update_sky_exposure_in_rect(const map_rectst &rect);
    int32_t square_sky_cover(int16_t x, int16_t y, int16_t z) const;
    void smooth_square(int16_t x, int16_t y, int16_t z, bool fix_walls);
    void announce_located_sites_at(int16_t x, int16_t y);
    abstract_buildingst *find_site_building_at(int16_t x, int16_t y, int16_t z, bool named_only) const;
    world_sitest *find_site_at_region_tile(int16_t x, int16_t y) const;
    world_sitest *find_site_at(int16_t x, int16_t y, int16_t z, bool prefer, bool include_hidden) const;
    world_sitest *find_flagged_site_at(int16_t x, int16_t y, int16_t z) const;
    bool liquid_can_enter(int16_t x, int16_t y, int16_t z) const;
    int32_t add_spoor_at(int16_t x, int16_t y, int16_t z, const spoor_entryst &spoor);
    void set_grass_at(int16_t x, int16_t y, int16_t z, int32_t plant_index, uint8_t amount);
    void regrow_grass_at(int16_t x, int16_t y, int16_t z);
    void freeze_square_at(int16_t x, int16_t y, int16_t z, int16_t tiletype);
    void add_spatter_at(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index, int16_t mat_state,
                        int32_t amount, bool settle);
    int32_t add_spatter_at_counted(int16_t x, int16_t y, int16_t z, int16_t mat_type, int32_t mat_index,
                                   int16_t mat_state, int32_t amount, bool settle);
    // Moves 25 of each heavy liquid, powder or paste spatter of the first
    // square onto the second (map/spatter_smear.cpp).
    void smear_spatter(int16_t fx, int16_t fy, int16_t fz, int16_t tx, int16_t ty, int16_t tz);
    int32_t add_item_spatter_at(int16_t x, int16_t y, int16_t z, int16_t item_type, int16_t item_subtype,
                                int16_t mat_type, int32_t mat_index, int32_t print, int32_t amount);
    void set_vein_at(int16_t x, int16_t y, int16_t z, int32_t inorganic);
    void set_layer_at(int16_t x, int16_t y, int16_t z, int32_t layer);
    void rederive_tile_shapes_in_box(int16_t x1, int16_t x2, int16_t y1, int16_t y2, int16_t z1, int16_t z2);
    void mark_columns_changed(int16_t x1, int16_t x2, int16_t y1, int16_t y2);
    flowst *add_material_dust_at(int16_t mat_type, int32_t mat_index, int16_t x, int16_t y, int16_t z,
                                 int16_t density);
    void update_column_sky_exposure(int16_t x, int16_t y, bool update_temperature);
    void request_machine_check_near(int16_t x, int16_t y, int16_t z);
    void refresh_bridges_near(int16_t x, int16_t y, int16_t z);
    void check_bridge_support();
    void size_room(const buildingst &building);
    bool room_flood_accepts(int16_t x, int16_t y, int16_t z, const buildingst &building) const;
    // Plants on the local map (map/plant_services.cpp)
    // Stand-in: the weather at a square (1 rain) until the world tick keeps weather.
    int8_t get_weather_at(int16_t x, int16_t y, int16_t z) const;
    // Fills look_list with what lies on the square (map/look_list.cpp)
    void build_look_list_at(int16_t x, int16_t y, int16_t z);
    // World constructions on the map, machine support (map/square_support.cpp)
    world_constructionst *find_world_construction_at(int16_t x, int16_t y, int16_t z) const;
    void check_machine_support();
    // Art images (map/engraving_art.cpp)
    // Stand-in: the image code's slot allocator and generator replace these two.
    art_imagest *new_art_image_slot(int32_t &chunk_id, int16_t &slot);
    void generate_art_image(art_imagest &image, int16_t subject_kind, entityst *entity, int16_t quality, int32_t year);
    // The item list a list id (0-133) names (items/item_lists.cpp); null for id 0, which
    // names the owning items list, and for any id outside.
    std::vector<itemst *> *item_list_by_id(int16_t list_id);
    // Liquids, currents, crushing and square tests (map/liquid_*.cpp,
    // map/short_path_flood.cpp, map/square_crush.cpp, map/square_placement_tests.cpp)
    // Sources the short-path flood ran from lately, oldest first, with their remaining ticks.
    std::vector<int16_t> recent_flood_x, recent_flood_y, recent_flood_z, recent_flood_ticks;
    void short_path_flood(int16_t x, int16_t y, int16_t z);
    void mark_flow_between(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t z);
    void get_flow_direction(int16_t x, int16_t y, int16_t z, int16_t &dx, int16_t &dy, int16_t &dz) const;
    uint8_t pour_liquid_at(uint32_t kind, int16_t x, int16_t y, int16_t z, uint8_t amount);
    void wake_liquids_at(int16_t x, int16_t y, int16_t z);
    void update_column(int16_t x, int16_t y);
    void tile_cool_down(int16_t x, int16_t y, int16_t z);
    int16_t get_column_height(int16_t x, int16_t y) const;
    void add_mist_at(int16_t x, int16_t y, int16_t z, int32_t kind, int32_t density);
    void crush_square_contents(int16_t x, int16_t y, int16_t z, int32_t cause);
    bool column_in_water_or_ice_biome(int16_t x, int16_t y) const;
    int16_t check_construction_square(int16_t x, int16_t y, int16_t z, bool hidden_ok) const;
    int16_t check_ground_square(int16_t x, int16_t y, int16_t z, bool needs_soil) const;
    int16_t check_farm_square(int16_t x, int16_t y, int16_t z) const;
    bool plant_can_grow_at(int16_t x, int16_t y, int16_t z, int32_t plant) const;
    int32_t square_support_class(int16_t x, int16_t y, int16_t z) const;
    // The populations drawn onto the loaded local map (world/population_key.h)
    // and the vermin groups made from them (map/vermin_spawn.cpp)
    std::vector<std::unique_ptr<population_recordst>> population_records;
    void spawn_vermin_groups(int16_t race, int16_t x, int16_t y, int16_t z, int32_t kind, const population_keyst *key,
                             population_recordst *record);
    // Tile writes and the plant and season list (buildings/building_tile_queries.cpp)
    // Clears a frozen-liquid entry under an ice tile first; gives the new type (0 without a block).
    int16_t set_tile_type(int16_t x, int16_t y, int16_t z, int16_t tiletype);
    void set_tile_remembered_character(int16_t x, int16_t y, int16_t z, uint8_t character);
    // Unregisters and frees the vermin group at that index of the vermin list.
    void delete_vermin_group(int32_t index);
    std::vector<int16_t> plant_season_ids;
    std::vector<uint8_t> plant_season_seasons;
    // Burrow squares (map/burrow_helpers.cpp), the furniture in use
    // (buildings/building_users.cpp)
    bool square_in_burrow(int32_t burrow_id, int16_t x, int16_t y, int16_t z) const;
    std::vector<int32_t> buildings_in_use; // building ids, sorted, no repeats
    // Vegetation on single squares (map/vegetation.cpp); the grass populations are
    // made when the local map is realised.
    std::vector<std::unique_ptr<local_grass_populationst>> local_grass_populations;
    void grow_vegetation_at(int16_t x, int16_t y, int16_t z);
    void grass_over_square(int16_t x, int16_t y, int16_t z, int16_t tiletype, bool underground);
    void clear_vegetation_at(int16_t x, int16_t y, int16_t z, bool remove, int32_t cause);
    // Depth labels of a site's squares (map/dungeon_flood.cpp); the result comes zeroed.
    void dungeon_flood_fill(const world_sitest *site, dungeon_flood_resultst &result) const;
    // Site and map loading. Start-of-play fix-ups of squares, units, buildings and items
    // (map/map_start_fixups.cpp); the time a site spent away from the map, then its creatures
    // (map/site_catch_up.cpp); its people and animals as units (map/site_inhabitants.cpp);
    // its webs, vermin groups and swarms, for a site or one 48 x 48 region tile with the
    // given key (map/small_creature_placement.cpp; unused is never read).
    void prepare_map_for_play();
    void catch_up_site(world_sitest *site, bool first_time);
    void place_site_inhabitants(world_sitest *site, const dungeon_flood_resultst &depth);
    void place_small_creatures(int16_t key_x, int16_t key_y, int16_t feature_index, int32_t layer_index,
                               int32_t unused, world_sitest *site, int16_t x1, int16_t y1, int16_t zmin, int16_t zmax);
    // Re-derives the tile shapes of the squares a load marked (world/tile_shape_rederive.cpp).
    void rederive_marked_tile_shapes();
    // Read by local map realisation; a return to a site appends its stored placements.
    pending_population_placementsst pending_population_placements;
    // Dye colours of item improvements (items/item_improvement.cpp)
    // The descriptor colour of an inorganic, creature or plant material's powder dye; -1 none.
    int16_t get_material_dye_color(int16_t material_type, int32_t material_index) const;
    // The per-tick local map update and its collapse check (world/world_tick.cpp)
    uint8_t column_update_flags = 0; // bit 0: some block column is marked for the cave-in rebuild
    void update_local_map_timers();
    void check_cave_ins();
};

extern worldst world;

inline materialst *worldst::get_material(int16_t material_type, int32_t material_index) const {
    const material_lookup_tablest &table = raws.material_tables.lookup;
    const uint32_t entry = static_cast<uint32_t>(int32_t{material_type} + 1);
    const material_lookup_tablest::rowst &row =
        table.rows[entry < material_lookup_row_count ? entry : material_lookup_row_count - 1];
    if (row.column == nullptr) [[unlikely]]
        return material_lookup_off_table(raws, material_type, material_index);
    const uint32_t index = static_cast<uint32_t>(material_index);
    materialst *const answer = row.column[index < row.size ? index : row.size];
#if !defined(NDEBUG) && !defined(__OPTIMIZE__)
    // Unoptimised builds walk the raws on every lookup to check the table
    // (optimised ones keep asserts, but not this cost).
    assert(material_lookup_agrees(raws, material_type, material_index, answer));
#endif
    return answer;
}

