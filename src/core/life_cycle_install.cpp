// The map code's life-cycle record gets the game's real services here, so
// the map code itself needs neither the unit nor the item headers.

#include "core/announcements.h"
#include "core/item_destruction.h"
#include "core/item_placement.h"
#include "core/unit_death.h"
#include "map/map_life_cycle.h"
#include "world/world.h"

void map_life_cycle_install() {
    map_life_cycle.kill_unit = unit_die;
    map_life_cycle.destroy_item = item_destroy_with_contents;
    map_life_cycle.resettle_items = tile_resettle_items;
    map_life_cycle.announce = [](const std::string &text, const announcement_paramsst &params) {
        add_announcement(world.announcements, text, params);
    };
}
