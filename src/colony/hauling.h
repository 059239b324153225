#pragma once
// Hauling requests of the colony: which loose item somebody should carry
// where, the hauling job that makes it so, and the tick walk that asks a
// fiftieth of the loose items each tick with a growing delay per item.

#include <array>
#include <cstdint>
#include <vector>

struct itemst;
struct jobst;
struct building_stockpilest;

// Hauling categories; each has a count of pending jobs and a cap.
inline constexpr int32_t hauling_category_none = 0;
inline constexpr int32_t hauling_category_stone = 1;
inline constexpr int32_t hauling_category_wood = 2;
inline constexpr int32_t hauling_category_body = 3;
inline constexpr int32_t hauling_category_food = 4;
inline constexpr int32_t hauling_category_refuse = 5;
inline constexpr int32_t hauling_category_item = 6;
inline constexpr int32_t hauling_category_furniture = 7;
inline constexpr int32_t hauling_category_animals = 8;
inline constexpr int32_t hauling_category_count = 9;

// Job types made here.
inline constexpr int16_t job_type_store_in_stockpile = 37;
inline constexpr int16_t job_type_store_in_bag = 38;
inline constexpr int16_t job_type_store_in_hospital = 39;
inline constexpr int16_t job_type_store_in_location = 40;
inline constexpr int16_t job_type_store_in_barrel = 44;
inline constexpr int16_t job_type_store_in_bin = 45;
inline constexpr int16_t job_type_dump_item = 54;
inline constexpr int16_t job_type_store_in_vehicle = 230;

// A container job later requests may join; a job tied to links or hauled with help.
inline constexpr int32_t hauling_job_flag_joinable = 0x400;
inline constexpr int32_t hauling_job_flag_tied = 0x4000;

// Item roles of the hauling jobs.
inline constexpr int32_t hauling_role_carried = 2;
inline constexpr int32_t hauling_role_vehicle = 6;
inline constexpr int32_t hauling_role_into_container = 7;
inline constexpr int32_t hauling_role_wheelbarrow = 8;

// Stand-in: the colony's hauling job tally (colony events) replaces this
// record: pending jobs and caps by category, and every hauling job made.
struct hauling_tallyst {
    std::array<int32_t, hauling_category_count> count{};
    std::array<int32_t, hauling_category_count> cap{};
    int32_t total = 0;
};
extern hauling_tallyst hauling_tally;

// Stand-in: the colony's standing orders replace these two switches.
extern bool hauling_order_use_containers; // bags and barrels for food and seeds
extern bool hauling_order_dump_refuse;    // refuse goes to the dump

// Stand-in: the garbage dump zones offer their squares with a rank; until the
// zone code does, the squares put here are offered.
struct hauling_dump_squarest {
    int16_t x = -30000, y = -30000, z = -30000;
    int32_t rank = 0;
};
extern std::vector<hauling_dump_squarest> hauling_dump_squares;

// Stand-in: a stockpile's priority comes with the stockpile's best-square
// offer of the building code; until then it is kept here by building id (0 when absent).
int32_t hauling_stockpile_priority_standin(const building_stockpilest &pile);
void hauling_stockpile_set_priority_standin(int32_t building_id, int32_t priority);

// What a request made: the job created or joined, null when none.
struct hauling_resultst {
    jobst *job = nullptr;
    bool joined = false;
};

// The category whose count and cap a stockpile job of the item uses.
int32_t hauling_category(const itemst &item);

// Decides where the item should be carried and makes (or joins) the job.
// forced: a citizen put the item down; caps are ignored and an item in a
// container or stockpile may be reconsidered.
hauling_resultst &item_request_hauling(itemst &item, hauling_resultst &result, bool forced);
// The same, unforced, for callers that ignore the result.
void item_request_hauling(itemst &item);

// The colony tick's walk over the loose items (every fiftieth, offset by the
// tick), with the per-item delay and back-off; the tally runs on ticks where
// tick mod 50 is 45.
void colony_hauling_tick(int32_t tick);

// Stand-in: the colony events' recount replaces this least form: pending
// counts from the world's jobs, caps from the active citizens with the
// labour of each category enabled.
void hauling_job_tally();
