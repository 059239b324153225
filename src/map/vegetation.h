#pragma once
// The plant cover of single squares: grass spreads and thickens, saplings and
// shrubs sprout, and whatever is built, farmed or walked over tramples or
// removes it. The operations are members of worldst (map/vegetation.cpp);
// taking away a worked surface defaces its engravings.

#include <cstdint>
#include <functional>
#include <vector>

// The grasses that grow on one world square of the loaded map, on its surface
// (feature and layer -1) or in one of its underground features or layers.
struct local_grass_populationst {
    int16_t region_x = -1; // world square
    int16_t region_y = -1;
    int16_t feature_index = -1;
    int32_t layer_index = -1;
    int32_t last = -1;
    std::vector<int32_t> plant_ids;
};

// What the vegetation rules ask of code that is not here yet.
struct vegetation_hooksst {
    // Stand-in: the plant code's growth potential scan replaces this; it returns
    // the potential and raises flag where the square is wet. Empty: no potential.
    std::function<int32_t(int16_t x, int16_t y, int16_t z, bool underground, bool &flag)> growth_potential;
    // Stand-in: the plant code's tree and shrub species choosers replace these;
    // a plant raw id, or -1 to stop. Empty: -1.
    std::function<int32_t(int16_t x, int16_t y, int16_t z, bool flag, bool underground, int32_t one)> choose_tree;
    std::function<int32_t(int16_t x, int16_t y, int16_t z, bool flag, bool underground, int32_t one)> choose_shrub;
    // Stand-in: the world map's region records replace this; the growth
    // suppression percentage of a world square, false when it has no record.
    std::function<bool(int16_t region_x, int16_t region_y, int8_t &percent)> region_growth_suppression;
    // Stand-in: the world tick's worldst::get_square_feature_indices replaces
    // this. Empty: (-1, -1).
    std::function<void(int16_t x, int16_t y, int16_t z, int16_t &feature, int32_t &layer)> square_feature_indices;
    // Stand-in: the mid-level map's grass-bearing layers and features of the
    // square's region tile (at most 15, as population keys feature and layer)
    // replace this. Empty: none.
    std::function<void(int16_t x, int16_t y, int16_t z, std::vector<std::pair<int16_t, int32_t>> &keys)>
        underground_grass_keys;
    // Stand-in: the job code deletes the square's Gather Plants jobs (those
    // whose first flag byte has bit 0 clear). Empty: nothing.
    std::function<void(int16_t x, int16_t y, int16_t z)> delete_gather_jobs;
    // Stand-in: the job code deletes the square's Detail Floor jobs. Empty: nothing.
    std::function<void(int16_t x, int16_t y, int16_t z)> delete_detail_floor_jobs;
};
extern vegetation_hooksst vegetation_hooks;

// Causes of clear_vegetation_at.
inline constexpr int32_t vegetation_cause_plain = 0;
inline constexpr int32_t vegetation_cause_farmer = 1;
inline constexpr int32_t vegetation_cause_surface_gone = 2;
inline constexpr int32_t vegetation_cause_builder = 3;
