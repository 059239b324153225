#pragma once
// What item-built buildings hold and who may use them: the tallies that
// hospitals and locations count, and the hospital recount. The member
// operations are declared in building.h and defined in building_storage.cpp
// (contents, storage, access, scores, shops) and building_owner.cpp (owners,
// burial flags, squad use).

#include <cstdint>

struct buildingst;
struct building_civzonest;

// Slots of building_civzonest::zone_hospital_info: the shortage flags, seven
// desired levels, seven counts (splints, thread, cloth, crutches, cast powder,
// buckets, soap) and the recount countdown.
namespace hospital_slot {
inline constexpr int32_t flags = 0;
inline constexpr int32_t desired = 1;
inline constexpr int32_t current = 8;
inline constexpr int32_t supply_count = 7;
} // namespace hospital_slot

// What a location's furniture holds.
struct building_location_tally {
    int32_t goblets = 0;
    int32_t instruments = 0;
    int32_t writing_containers = 0;
};

// Armour category of an item type (0-5), -1 for none.
int32_t armor_stand_category_of(int16_t item_type);

// Recounts a hospital zone's supplies from its buildings and pending store
// jobs, and sets a shortage bit for each supply below its desired level.
void hospital_recount(building_civzonest &zone);

// Owner-change thought given to a unit that loses a building it owned.
inline constexpr int32_t building_owner_lost_emotion = 158;
inline constexpr int32_t building_owner_lost_strength = 75;
// The unit's counter set when it claims a building.
inline constexpr int16_t building_owner_claim_counter = 10;
inline constexpr int32_t building_owner_claim_ticks = 100800;

// A coffin's burial flags: cleared, or cleared and then set to the game's
// default (no pets when the init file asks). Other buildings are unchanged.
void clear_burial_flags(buildingst &building);
void reset_burial_flags(buildingst &building);
// A bed serving a tavern gives up its rented-room record; when someone had
// rented it, the bed loses its owner.
void check_owner_record(buildingst &building);
