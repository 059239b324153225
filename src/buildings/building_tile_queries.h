#pragma once
// Single-tile reads and writes of the loaded map (liquid, temperature,
// walk group, tile type, remembered character) and the small tests that
// buildings make on their own tiles.

#include <cstdint>
#include <vector>

struct buildingst;

// Reads give the value after "missing:" outside the map or on a missing block.
int32_t get_tile_water_level(int16_t x, int16_t y, int16_t z); // missing: 0
int32_t get_tile_magma_level(int16_t x, int16_t y, int16_t z); // missing: 0
int32_t get_tile_magma_bit(int16_t x, int16_t y, int16_t z);   // missing: 0
// Writes depth and magma (0 or 0x200000); the depth's address, or null with
// nothing written.
const uint32_t *get_tile_liquid_info(int16_t x, int16_t y, int16_t z, uint8_t &depth, int32_t &magma);
void set_tile_liquid_kind(int16_t x, int16_t y, int16_t z, uint8_t depth, int32_t magma_bit);
// Pours amount of the kind (0 water, 0x200000 magma); gives what could not be
// placed (all of it without a block, 0 for another kind).
int32_t add_tile_liquid(int32_t kind, int16_t x, int16_t y, int16_t z, int32_t amount);
uint16_t get_tile_ambient_temperature(int16_t x, int16_t y, int16_t z); // missing: 10050
int32_t get_tile_connectivity_group(int16_t x, int16_t y, int16_t z);   // missing: 0
// Gives the stored group's address, or null.
const int32_t *set_tile_connectivity_group(int16_t x, int16_t y, int16_t z, int32_t group);

// Every tile of the building's rectangle holds a building up.
bool building_footprint_is_supported(const buildingst &building);
bool archery_target_centred_at(int16_t x, int16_t y, int16_t z);

// The plant and season pairs seen (farm plots, gathering).
bool plant_season_list_contains(int16_t id, uint8_t season);
void plant_season_list_add(int16_t id, uint8_t season);

// Stand-in: the map's support test of tile types replaces this: walls,
// floors, stairs and ramps hold a building up, open space does not.
bool tiletype_supports_building(int16_t tiletype);
