#include "colony/hauling_route.h"

std::vector<std::unique_ptr<hauling_routest>> colony_hauling_routes;

hauling_routest *hauling_route_find(int32_t id) {
    for (const auto &route : colony_hauling_routes)
        if (route && route->id == id)
            return route.get();
    return nullptr;
}

hauling_routest *hauling_route_of_stop(const hauling_stopst &stop) {
    for (const auto &route : colony_hauling_routes)
        if (route)
            for (const auto &s : route->stops)
                if (s.get() == &stop)
                    return route.get();
    return nullptr;
}

const hauling_stop_linkst *hauling_stop_link_to(const hauling_stopst &stop, int32_t building_id) {
    for (const auto &link : stop.links)
        if (link && link->building_id == building_id)
            return link.get();
    return nullptr;
}

std::vector<hauling_stopst *> hauling_stops_linked_to(int32_t building_id) {
    std::vector<hauling_stopst *> stops;
    for (const auto &route : colony_hauling_routes)
        if (route)
            for (const auto &stop : route->stops)
                if (stop && hauling_stop_link_to(*stop, building_id) != nullptr)
                    stops.push_back(stop.get());
    return stops;
}
