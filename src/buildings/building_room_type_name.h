#pragma once
// The names of room and zone types.

#include <cstdint>
#include <string>

// Appends the name of the zone type ("Home", "Activity Zone", ...); a code
// without a name appends "Invalid Type".
void building_room_type_name(int32_t zone_type, std::string &out);
