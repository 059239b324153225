#include "world/region.h"

#include "world/world.h"

world_squarest *regionst::square_at(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return nullptr;
    size_t i = static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
    return i < squares.size() ? &squares[i] : nullptr;
}

world_sitest *world_site_at_position(int32_t x, int32_t y) {
    if (!world.region)
        return nullptr;
    int32_t sx = x / 3, sy = y / 3;
    for (const auto &site : world.region->sites)
        if (sx >= site->x1 && sx <= site->x2 && sy >= site->y1 && sy <= site->y2)
            return site.get();
    return nullptr;
}

bool world_square_has_flag(const regionst &region, int32_t x, int32_t y, int32_t bit) {
    world_squarest *square = const_cast<regionst &>(region).square_at(x, y);
    return square && flagarray_is_set(square->flags, bit);
}

int32_t histfig_member_entity_id(const world_sitest &site) {
    for (const auto &link : site.entity_links)
        if ((link->flags & 1) && link->kind == 0 && link->end_year == -1)
            return link->entity_id;
    return -1;
}
