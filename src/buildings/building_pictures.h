#pragma once
// The stage-by-stage pictures of workshops, furnaces and siege engines
// (building_pictures.cpp), for the tile drawing of building_draw.cpp.

#include <cstdint>

struct building_drawbufferst;
struct building_workshopst;
struct building_furnacest;
struct building_siegeenginest;

void building_pictures_draw_workshop(const building_workshopst &workshop, building_drawbufferst &buffer);
void building_pictures_draw_furnace(const building_furnacest &furnace, building_drawbufferst &buffer);
void building_pictures_draw_siege_engine(const building_siegeenginest &engine, building_drawbufferst &buffer);
