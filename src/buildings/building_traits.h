#pragma once
// The constant answers of each building type: tile codes, the yes/no
// questions of its class, build stages, removal work and the world lists it
// joins. One row per type code; the tables themselves are in
// building_traits.cpp.

#include <array>
#include <cstdint>

// Bits of building_type_traitsst::bits.
namespace building_trait {
inline constexpr uint32_t item_built = 1u << 0;
inline constexpr uint32_t furniture = 1u << 1;
inline constexpr uint32_t designable = 1u << 2;
inline constexpr uint32_t footprint_mask = 1u << 3;
inline constexpr uint32_t worked_from_outside = 1u << 4;
inline constexpr uint32_t ownable = 1u << 5;
inline constexpr uint32_t partner_shared = 1u << 6;
inline constexpr uint32_t room_part = 1u << 7;
inline constexpr uint32_t assignable = 1u << 8;
inline constexpr uint32_t machine_component = 1u << 9;
inline constexpr uint32_t power_source = 1u << 10;
inline constexpr uint32_t workshop = 1u << 11;
inline constexpr uint32_t equipment_store = 1u << 12;
inline constexpr uint32_t container = 1u << 13;
inline constexpr uint32_t coffin = 1u << 14;
inline constexpr uint32_t farm_plot = 1u << 15;
inline constexpr uint32_t cage_chain_statue = 1u << 16;
inline constexpr uint32_t burial = 1u << 17;
inline constexpr uint32_t no_tiles = 1u << 18;
} // namespace building_trait

struct building_type_traitsst {
    uint32_t bits = 0;
    int8_t open_occupancy = 2;
    int8_t solid_occupancy = 3;
    int8_t max_build_stage = 1;
    int8_t removal_work = 10;                    // classes with a size-based rule override get_removal_work
    std::array<int8_t, 4> lists{-1, -1, -1, -1}; // besides the item-built list; -1 none
};

// The row of a type code; a code outside 0-52 reads a row of base answers.
const building_type_traitsst &building_type_traits(int32_t type);

// The lists of a furnace or workshop type, -1 for none; a type outside the
// table has none.
std::array<int8_t, 2> building_furnace_type_lists(int32_t furnace_type);
std::array<int8_t, 3> building_workshop_type_lists(int32_t workshop_type);
inline constexpr int32_t building_furnace_type_count = 8;
inline constexpr int32_t building_workshop_type_count = 25;

// Whether footprint tile (dx, dy) of a building of that kind blocks movement.
// Custom workshops and furnaces read their definition's blocking grid.
bool building_type_blocks_tile(int32_t type, int32_t subtype, int32_t custom_type, int32_t dx, int32_t dy, int32_t x,
                               int32_t y, int32_t z);
