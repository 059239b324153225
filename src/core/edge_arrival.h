#pragma once
// Units that come to the local map from elsewhere wait, inactive, at their
// arrival squares on the map edge; units_enter_map_from_edge lets each
// waiting group step onto the map once its squares are free and no enemy is
// close. The arrival routines call it after placing the units and again on
// later ticks until everyone has entered.

#include <cstdint>
#include <functional>

struct unitst;

void units_enter_map_from_edge();

// Relation values of unitst::get_relation_to that keep an arrival waiting
// when such a unit stands within 5 squares on its level.
bool edge_arrival_relation_is_threat(int32_t relation);

// Stand-in: the unit operations and links this code reads, until the unit
// code brings them: the leader (link slot 5), the mount (slot 8), the second
// link (slot 7), and the unit that carries it (none until riding and
// carrying exist). The hooks answer the unit code's questions when set;
// unset, a unit is neither an enemy nor a citizen, relations are 0 and no
// chain holds anyone.
struct edge_arrival_unit_servicesst {
    std::function<int32_t(const unitst &from, const unitst &towards)> get_relation_to;
    std::function<bool(const unitst &)> is_colony_enemy;
    std::function<bool(const unitst &)> is_citizen;
    std::function<bool(const unitst &, int16_t x, int16_t y, int16_t z)> chain_blocks_move;
};
extern edge_arrival_unit_servicesst edge_arrival_unit_services;
int32_t unit_leader_id(const unitst &unit);
int32_t unit_mount_id(const unitst &unit);
int32_t unit_second_link_id(const unitst &unit);
unitst *unit_carrier(const unitst &unit);
