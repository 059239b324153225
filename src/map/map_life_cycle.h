#pragma once
// The one narrow way the map code kills units, destroys items, resettles the
// items of a changed square and posts announcements, without the unit and
// item headers. The game installs the real services once at start; an empty
// slot does nothing (a test swaps in its own to watch the calls).

#include <cstdint>
#include <functional>
#include <string>

struct unitst;
struct itemst;
struct announcement_paramsst;

struct map_life_cyclest {
    // unit_die: destroy_body 1 destroys the corpse at once where allowed;
    // answers the corpse or null.
    std::function<itemst *(unitst &unit, uint8_t destroy_body, int16_t cause, int32_t options)> kill_unit;
    // item_destroy_with_contents: the contents are destroyed too, or dropped at (x, y, z).
    std::function<void(itemst &item, bool remove_contents, int16_t x, int16_t y, int16_t z, bool announce)>
        destroy_item;
    // tile_resettle_items: the items lying on a changed square are placed again.
    std::function<void(int16_t x, int16_t y, int16_t z)> resettle_items;
    // add_announcement to the world's store.
    std::function<void(const std::string &text, const announcement_paramsst &params)> announce;
};
extern map_life_cyclest map_life_cycle;

// Fills every slot with the game's real service; run once at game start.
void map_life_cycle_install();

// The calls the map code makes; each does nothing while its slot is empty.
itemst *map_life_cycle_kill_unit(unitst &unit, uint8_t destroy_body, int16_t cause, int32_t options);
void map_life_cycle_destroy_item(itemst &item, bool remove_contents, int16_t x, int16_t y, int16_t z, bool announce);
void map_life_cycle_resettle_items(int16_t x, int16_t y, int16_t z);
void map_life_cycle_announce(const std::string &text, const announcement_paramsst &params);
