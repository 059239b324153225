#include "map/map_life_cycle.h"

map_life_cyclest map_life_cycle;

itemst *map_life_cycle_kill_unit(unitst &unit, uint8_t destroy_body, int16_t cause, int32_t options) {
    if (!map_life_cycle.kill_unit)
        return nullptr;
    return map_life_cycle.kill_unit(unit, destroy_body, cause, options);
}

void map_life_cycle_destroy_item(itemst &item, bool remove_contents, int16_t x, int16_t y, int16_t z, bool announce) {
    if (map_life_cycle.destroy_item)
        map_life_cycle.destroy_item(item, remove_contents, x, y, z, announce);
}

void map_life_cycle_resettle_items(int16_t x, int16_t y, int16_t z) {
    if (map_life_cycle.resettle_items)
        map_life_cycle.resettle_items(x, y, z);
}

void map_life_cycle_announce(const std::string &text, const announcement_paramsst &params) {
    if (map_life_cycle.announce)
        map_life_cycle.announce(text, params);
}
