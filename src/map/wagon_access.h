#pragma once
// Wagon access: the fill that marks which squares a wagon reaches from the
// map's edge. The wagon movement test and the square tests are worldst
// members (is_removable_construction_at, is_wagon_floor_at,
// wagon_can_move_to, random_square_in_group_near; map/wagon_access.cpp).

#include <cstdint>

struct map_coordst;

// Afterwards a square a wagon can reach from the map's edge has a flood mark
// at or above world.flood_counter; every other square's mark is below it.
void evaluate_wagon_edge_access();

// The neighbour step shared by the wagon fills: expands one frontier square
// (x, y, z) at wave value wave into next (count in next_count, at most
// 120,000), taking the four straight neighbours on levels z, z - 1, z + 1
// whose mark is below counter and which a wagon can move to; a taken square
// on the map's edge ring sets took_edge_square.
void wagon_fill_expand(const map_coordst &from, int32_t counter, int32_t wave, map_coordst *next, int32_t &next_count,
                       bool &took_edge_square);
