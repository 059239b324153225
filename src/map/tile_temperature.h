#pragma once
// Tile temperatures: each tile's temperature steps towards its target; hot
// dry vegetation catches fire, water freezes below the freezing point, ice
// melts above it and water boils away. Also the check that cancels digging
// next to warm or damp rock. Block forms take the tile's coordinates inside
// the block (only their low four bits count).

#include <cstdint>

struct local_blockst;
struct block_square_event_frozen_liquidst;

inline constexpr uint16_t temperature_freezing = 10000; // a tile freezes below 10001
inline constexpr uint16_t temperature_boiling = 10180;  // a tile boils above 10179
inline constexpr uint16_t temperature_magma = 12000;

// Block flags of the temperature step: one-shot requests to recompute
// connectivity when some tile of the block freezes (0x10) or thaws (0x20).
inline constexpr uint32_t block_flag_freeze_connectivity = 0x10;
inline constexpr uint32_t block_flag_thaw_connectivity = 0x20;

// One temperature step of the whole block; clears its update flag (0x2) when
// nothing changed.
void local_blockst_update_temperatures(local_blockst &block);
// The block's items, last to first, each take their temperature step
// (weather, contaminants, temperature); true when any of them changed.
bool local_blockst_update_item_temperatures(local_blockst &block);
// Moves the tile's temperature towards goal by (difference >> shift); true
// when it changed.
bool local_blockst_nudge_temperature(local_blockst &block, int16_t x, int16_t y, uint16_t goal, int32_t shift);
void local_blockst_freeze_tile(local_blockst &block, int16_t x, int16_t y);
// event: the block's frozen-liquid event that holds what lies under the ice.
void local_blockst_melt_tile(local_blockst &block, int16_t x, int16_t y, block_square_event_frozen_liquidst &event);
// Colony mode only: drops a dig designation that cannot be carried out, and
// with check_warm_damp one next to warm (10075 and up) or damp rock.
void local_blockst_check_dig_designation(local_blockst &block, int16_t x, int16_t y, bool check_warm_damp);

// The tile types that freeze into an ice floor rather than an ice wall.
bool tiletype_takes_ice_floor(int16_t tiletype);
// The 3 x 3 tiles around the map tile and the tile above it: a wet natural
// wall (designation 0x400000) or tile 261, or water.
bool tile_is_damp(int16_t x, int16_t y, int16_t z);

// Every block of the map whose update flag is set takes one step, whatever
// its level's wake word says (the tick itself is worldst::update_local_map_timers).
void map_update_temperatures();
