#pragma once
// Small questions the job code, the unit behaviours and the colony screens
// ask of buildings: which workshop may do a mood job, where a unit should
// walk in a zone, pit or pond, who trades at the depot, whether a site is
// flooded, where a clear patch of a zone lies.

#include <cstdint>
#include <vector>

struct buildingst;
struct building_farmplotst;
struct building_trapst;
struct building_stockpilest;
struct itemst;
struct unitst;

// The best square found for a unit: higher priority wins, then the smaller
// distance from the unit; with the reach switch the unit must reach it.
struct nearest_square_picker {
    const unitst *unit = nullptr;
    int16_t best_x = -30000;
    int16_t best_y = -30000;
    int16_t best_z = -30000;
    int16_t best_distance = -1;
    int16_t best_priority = -1;
    bool reach_test = true;

    void consider(int16_t x, int16_t y, int16_t z, int16_t priority);
    bool found() const { return best_x != -30000; }
};

// Strange-mood jobs (55-67) by workshop and furnace type; false otherwise.
bool building_can_do_job(const buildingst &building, int16_t job_type);

// A table of four parallel lists keyed by (type, subtype, custom type).
struct building_profile_tablest {
    std::vector<int32_t> types;
    std::vector<int32_t> subtypes;
    std::vector<int32_t> custom_types;
    std::vector<int32_t> values;
};
// The building's entry, last first; false when none.
bool building_profile_lookup(const buildingst &building, const building_profile_tablest &table, int32_t &value);

// A footprint tile without a farm-tile problem on which the plant can grow.
bool farm_plot_has_plantable_tile(const building_farmplotst &plot, int32_t plant);
// Destroys every "Fertilize Field" job of the plot.
void farm_plot_delete_fertilize_jobs(building_farmplotst &plot);

// Units kept away from the building's jobs, with their countdowns.
int32_t building_find_unit_entry(const buildingst &building, const unitst *unit); // index or -1
void building_add_unit_entry(buildingst &building, unitst *unit);
void building_remove_unit_entry(buildingst &building, const unitst *unit);
void building_count_down_unit_entries(buildingst &building);

// The worker of the first "Trade at Depot" job, when it stands inside.
unitst *depot_trader_present(const buildingst &building);
// Groups whose members know where the trap is; -1 and repeats are ignored.
void trap_add_known_group(building_trapst &trap, int32_t group_id);

// A built-in part of the building, or of a child with contents, matching the
// wanted (-1 fields match anything).
struct building_part_matchst {
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
};
bool building_has_part_matching(const buildingst &building, const building_part_matchst &wanted);

// Sets building flag bit 1 when an item still lies on the footprint; with
// push_out, items on impassable squares are first moved off the map.
void building_mark_items_on_footprint(buildingst &building, bool push_out);
// 87 ("Building site submerged") when water deeper than 1 lies on the site; else -1.
int32_t building_site_flooded(const buildingst &building);

// Stand-in: the job code's table of cancel reasons replaces this; it knows
// the two reasons the building lookups give (0, 87) and answers "" otherwise.
const char *job_cancel_reason_text(int32_t reason);

// Sets the unit's path toward the building, or cancels its job with reason 0
// ("Cannot reach site"). Always true.
bool building_send_unit(const buildingst &building, unitst &unit);
// Lets the live creatures and releasable items out of the cage item.
void building_release_cage_contents(buildingst &cage);

// Zones, pits and ponds.
bool zone_tile_usable(const buildingst &zone, int16_t x, int16_t y, int16_t z);
bool pit_edge_square(const buildingst &zone, int16_t x, int16_t y, int16_t z);
bool pond_edge_square(const buildingst &zone, int16_t x, int16_t y, int16_t z);
void zone_collect_standable(const buildingst &zone, const unitst &unit, nearest_square_picker &picker);
bool zone_any_reachable(const buildingst &zone, const unitst &unit);
bool zone_send_unit(const buildingst &zone, unitst &unit);
bool pit_send_unit(const buildingst &zone, unitst &unit);
bool pond_send_unit(const buildingst &zone, unitst &unit);

// Water poured into a pond next to (x, y, z); the marks set designation bits
// 31 and 30 of the square that takes it.
struct pond_pour_positionst {
    int16_t x = -30000;
    int16_t y = -30000;
    int16_t z = -30000;
    uint8_t mark_a = 0;
    uint8_t mark_b = 0;
};
bool pond_pour_water(const buildingst &zone, const pond_pour_positionst &at);
bool pit_drop_item(const buildingst &zone, int16_t x, int16_t y, int16_t z, itemst &item);
bool pit_drop_unit(const buildingst &zone, int16_t x, int16_t y, int16_t z, unitst &unit);
// Puts the unit on a free square of the zone beside (x, y, z), or on it, and stations it there.
bool pit_place_near(const buildingst &zone, int16_t x, int16_t y, int16_t z, unitst &unit);
bool place_item_at(int16_t x, int16_t y, int16_t z, itemst &item);

// A clear rectangle inside the zone grown from a random seed; all -30000
// when ten seeds fail.
void zone_find_clear_rectangle(const buildingst &zone, int16_t &x1, int16_t &x2, int16_t &y1, int16_t &y2);
// The next covered pile tile after (x, y) (x -30000: the first) that holds no
// container; x -30000 past the end.
void stockpile_next_free_tile(const building_stockpilest &pile, int16_t &x, int16_t &y);
