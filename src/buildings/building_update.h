#pragma once
// The per-tick pass over the buildings: each active building's contents
// (rain, contaminants, temperature) and its own update, the deletion of
// buildings that removed themselves, the machines' tick, clothing wearing out
// in refuse piles and the recount of the site's locations.

#include <cstdint>
#include <vector>

struct buildingst;
struct building_stockpilest;
struct itemst;

// Once per game tick, from the colony tick and the adventure tick.
void buildings_update_all();

// The four content slots of item-built buildings (nothing for zones and
// stockpiles).
void wet_contents_in_rain(buildingst &building);
void update_contents(buildingst &building);
void equalize_contents_temperature(buildingst &building);
void heat_contents(buildingst &building, int32_t temperature, int32_t a, int32_t b);

// Stand-in: the item code's list of items newly put on the ground replaces this.
// (Hauling requests: colony/hauling.h.)
extern std::vector<itemst *> items_new_on_ground;

// Sets the item and what it holds to the temperature through the item
// temperature code (nothing while temperature is not simulated).
void item_set_temperature(itemst &item, int32_t temperature);
// Stand-in: the item code's holder walk replaces these.
void item_relocate_with_contents(itemst &item, int16_t x, int16_t y, int16_t z);
// 1 when the outermost holder of a contained item is a unit, else 0.
int32_t item_find_outermost_holder(const itemst &item);

// Stand-in: the site's locations and their stock recount replace these
// (subsystem 20); the recount is counted for the tests.
struct location_stockst {
    int32_t countdown = 100;
};
struct colony_locationst {
    int32_t id = -1;
    std::vector<uint8_t> flags; // bit 0, 1 or 3 of the first byte skips the recount
    location_stockst *stock = nullptr;
};
extern std::vector<colony_locationst> colony_locations;
extern int32_t location_recount_calls;
void location_recount(location_stockst &stock, int32_t location_id);

// Raised with buildings_changed_flag when the pass deletes a building: the
// colony tick then runs the unpowered-building job check and the map recheck.
extern bool building_unpowered_check_flag;
extern bool building_map_recheck_flag;
