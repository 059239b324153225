#pragma once
// Stand-in: the colony state's hauling routes (the route screen's records)
// replace these least forms: a route's stops with their desired items and
// stockpile links, the cart assigned to the route and the stop it is at.

#include <cstdint>
#include <memory>
#include <vector>

#include "buildings/stockpile_settings.h"

// Modes of a stop's link to a stockpile.
inline constexpr int32_t hauling_stop_link_take_from = 0x1; // the cart is loaded from the pile
inline constexpr int32_t hauling_stop_link_give_to = 0x2;   // the cart is unloaded into the pile

struct hauling_stop_linkst {
    int32_t building_id = -1;
    int32_t mode = 0;
};

struct hauling_stopst {
    int32_t id = -1;
    int16_t x = -30000, y = -30000, z = -30000;
    stockpile_settingst settings; // the items a cart at this stop wants to carry
    std::vector<std::unique_ptr<hauling_stop_linkst>> links;
};

struct hauling_routest {
    int32_t id = -1;
    std::vector<std::unique_ptr<hauling_stopst>> stops; // in driving order
    std::vector<int32_t> vehicle_ids;                   // the first is the route's cart
    std::vector<int32_t> vehicle_stops;                 // the stop index of each vehicle
};

extern std::vector<std::unique_ptr<hauling_routest>> colony_hauling_routes;

// The route with the id, or the route a stop belongs to; null when none.
hauling_routest *hauling_route_find(int32_t id);
hauling_routest *hauling_route_of_stop(const hauling_stopst &stop);
// The stops with a link to the stockpile, in route and stop order (the
// stockpile's list of linked stops).
std::vector<hauling_stopst *> hauling_stops_linked_to(int32_t building_id);
// The stop's link to the stockpile; null when none.
const hauling_stop_linkst *hauling_stop_link_to(const hauling_stopst &stop, int32_t building_id);
