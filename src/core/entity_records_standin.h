#pragma once
// Stand-in: the parts of an entity that land grants, envoy topics and nemesis
// flags read: position assignments, site links, relations and the record of a
// site. The civilisation code replaces these with its own records.

#include <cstdint>

#include "core/save_helpers.h"

// Flag 0 of an assignment: a filled land-holder post.
inline constexpr int32_t entity_assignment_flag_land_holder = 0;

struct entity_position_assignmentst {
    int32_t id = -1;
    int32_t figure_id = -1; // -1 vacant
    int32_t position_id = -1;
    flagarrayst flags;
    int16_t land_holder_level = 0; // 1 to 10 for land-holder posts
};

struct entity_site_linkst {
    int32_t site_id = -1;
    int32_t entity_id = -1;
    int32_t assignment_id = -1;
    int32_t flags = 0;
    int32_t further = 0;
};

struct entity_relationst {
    int32_t entity_id = -1; // the other entity
    int16_t state = 0;
    int32_t war_collection_id = -1;
    int32_t flags = 0;
};

// What an entity keeps about one site: the three values land-holder levels need.
struct entity_site_recordst {
    int32_t site_id = -1;
    int16_t value = 0;
    int32_t total_a = 0;
    int32_t total_b = 0;
};
