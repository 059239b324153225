#pragma once
// What workshops and furnaces queue by themselves each tick (automatic
// reactions, gelding, slaughter, butchering, fish, webs and weaving), the
// shop, depot and coffin ticks, and the small job steps the ticking
// buildings share.

#include <cstdint>
#include <string>
#include <vector>

struct buildingst;
struct itemst;
struct jobst;
struct unitst;

// ---------------------------------------------------------------- shared steps

// At its last build stage.
bool building_is_complete(const buildingst &building);
// A destroy job, a disabling part, or a strange-mood job in front.
bool building_is_blocked(const buildingst &building);
bool building_has_job_of_type(const buildingst &building, int32_t job_type);
// A new job at (x, y, z) held by the building, listed in the world's jobs,
// with its item requirements filled.
jobst *building_add_new_job(buildingst &building, int16_t job_type, int32_t x, int32_t y, int32_t z);
// The building takes itself out of the world; the per-tick pass deletes it.
// The building takes itself out of the world (contents dropped, networks
// split); the tick driver deletes it after its update.
void building_remove_self(buildingst &building);
// The centre's walk group is not 0 and equals that of the square.
bool building_same_area(const buildingst &building, int32_t x, int32_t y, int32_t z);
// No job of the world's job list names the unit.
bool unit_is_job_target(const unitst &unit);
// Adds a unit reference of the kind naming the unit to the job.
void job_add_unit_ref(jobst &job, int32_t kind, const unitst &unit);

// ---------------------------------------------------------------- standing orders

// The colony's standing orders that the workshops read.
// Stand-in: the colony state's order bytes replace this record; all on.
struct standing_ordersst {
    uint8_t auto_kiln = 1;
    uint8_t auto_smelter = 1;
    uint8_t auto_other = 1;
    uint8_t auto_kitchen = 1;
    uint8_t tan = 1;
    uint8_t auto_fishery = 1;
    uint8_t slaughter = 1;
    uint8_t butcher = 1;
    uint8_t collect_web = 1;
    uint8_t loom = 2; // 0 off, 1 dyed thread only, 2 all thread
};
extern standing_ordersst standing_orders;

// ---------------------------------------------------------------- reactions

// A reaction as the automatic pass sees it.
// Stand-in: the reaction raws of the job code replace this record and list.
struct auto_reactionst {
    std::string name;
    std::vector<uint8_t> flags; // first byte: 0x1 FUEL, 0x2 AUTOMATIC
    int32_t index = -1;         // in the world's reaction list
    // Whether the reagents can be found for the building (the reagents'
    // own find step); null finds them all.
    bool (*reagents_found)(const buildingst &building) = nullptr;
};
extern std::vector<auto_reactionst> auto_reactions;
// The player's civilisation: present, and the reactions it knows.
// Stand-in: the civilisation record's two reaction lists replace these.
extern bool player_civ_present;
extern std::vector<int32_t> player_civ_reactions;
extern std::vector<int32_t> player_civ_reactions_second;
// Stand-in: building_can_run_reaction of the job code replaces this seam;
// null lets every building run every reaction.
extern bool (*building_can_run_reaction_seam)(const buildingst &building, const auto_reactionst &reaction);
// Stand-in: job_item_search_first of the job code replaces this seam: whether
// an item of the type is found near the building with the flag words and
// quantity. Null finds nothing.
extern bool (*job_item_search_seam)(const buildingst &building, int16_t item_type, int32_t mat_type,
                                    int32_t flags1, int32_t flags2, int32_t quantity);

// ---------------------------------------------------------------- caravans, tombs

// Stand-in: the caravan records of the trade code replace this list of states.
extern std::vector<int32_t> colony_caravan_states;
// The colony's job counts of tomb jobs and their workers.
// Stand-in: the colony's job-count record (recounted every 50 ticks) replaces these.
extern int32_t colony_tomb_job_count;
extern int32_t colony_tomb_worker_count;

// Stand-in: unitst::get_owned_item_place with the owner's room summary
// (unitst::evaluate_owned_rooms) replaces this seam; null: no owned item has
// a place in a tomb.
extern bool (*tomb_owned_item_place_seam)(const unitst &owner, const itemst &item, int16_t &x, int16_t &y,
                                          int16_t &z);

// Strikes the unit from every cage's assigned list and frees it from every
// chain that holds it.
void cage_buildings_forget_unit(const unitst &unit);
void chain_buildings_release_unit(const unitst &unit);
