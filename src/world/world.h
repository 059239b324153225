#pragma once
// The world object: owns every record of the game in id-sorted vectors.
// Only the lists that the shared helpers use so far; the world code grows the
// same object. Records refer to each other by id; pointers are rebuilt after
// loading.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure_fwd.h"
#include "colony/colony_fwd.h"
#include "core/announcements.h"
#include "history/history_fwd.h"
#include "items/items_fwd.h"
#include "jobs/job.h"
#include "map/map_fwd.h"
#include "raws/loader/raw_store.h"
#include "raws/vocabulary/profession_tables.h"
#include "simulation/simulation_fwd.h"
#include "units/units_fwd.h"
#include "world/world_fwd.h"

struct worldst {
    worldst();
    ~worldst();
    worldst(const worldst &) = delete;
    worldst &operator=(const worldst &) = delete;

    // Id-sorted, owning.
    std::vector<std::unique_ptr<entityst>> entities;
    std::vector<std::unique_ptr<historical_figurest>> historical_figures;
    std::vector<std::unique_ptr<incidentst>> incidents;
    std::vector<std::unique_ptr<crimest>> crimes;
    std::vector<std::unique_ptr<cultural_identityst>> cultural_identities;
    std::vector<std::unique_ptr<army_controllerst>> army_controllers;
    std::vector<std::unique_ptr<armyst>> armies;
    std::vector<std::unique_ptr<agreementst>> agreements;
    std::vector<std::unique_ptr<activity_entryst>> activities;
    std::vector<std::unique_ptr<squadst>> squads;
    std::vector<std::unique_ptr<vehiclest>> vehicles;

    // History events, oldest first (which is also id order); owning.
    std::vector<std::unique_ptr<history_eventst>> history_events;
    // A second, id-sorted list of events that no longer count for cultures; borrowed.
    std::vector<history_eventst *> history_events_discounted;

    job_list_linkst job_list; // head node of the job list

    std::vector<std::unique_ptr<itemst>> items; // id-sorted, owning

    // Squares that local-map building marks (x, y, z and a value); owning.
    std::vector<std::unique_ptr<map_point_recordst>> map_point_records;

    // Units on the loaded map that take part in play; borrowed. In adventure
    // play the first one is the adventurer.
    std::vector<unitst *> active_units;

    announcement_storest announcements; // reports, the announcement list and pending boxes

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

    std::unique_ptr<regionst> region; // the generated world; null when none

    // The tile's leading material spatter: the first spatter of its block that
    // lies on it; mat_type -1 when none or without a block.
    top_spatterst get_top_spatter_at(int16_t x, int16_t y, int16_t z) const;
    // Leaves the spoor entry on the tile through its block; nothing without a block.
    void set_spoor_at(int16_t x, int16_t y, int16_t z, const spoor_entryst &entry);

    // The material a material reference names, or null; never changes anything.
    materialst *get_material(int16_t material_type, int32_t material_index) const;

    // Empties every list (the next ids stay as they are).
    void clear();
};

extern worldst world;
