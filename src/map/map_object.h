#pragma once
// Map objects: the small records that belong to places on the loaded local
// map beside its blocks (glowing barriers, hidden hollows, tombs, engravings,
// vermin groups, wet positions, campfires, hidden webs, fires, wave sources,
// waves, constructions, pools, pending placements), their save layouts, and
// what acts on all of them at once (shift with the map, trim to the loaded
// blocks, clear). The world owns them in world_map_objectsst
// (world/world_groups.h); positions are local tiles, -30000 unset.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/unit_item_queries.h" // hidden_webst
#include "map/map_object_list.h"
#include "world/population_key.h"

class compressed_filest;
struct itemst;
struct unitst;
struct plantst;
struct world_map_objectsst;

inline constexpr int16_t map_position_unset = -30000;

struct glowing_barrierst {
    uint8_t triggered = 0; // set once the barrier has gone
    int32_t age = 0;
    std::vector<int32_t> building_ids; // it goes when one is -1 or names no building
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
};

struct hidden_hollowst {
    uint8_t triggered = 0;
    int32_t age = 0;
    std::vector<int16_t> tiles_x, tiles_y, tiles_z; // the hidden squares
    // The square whose uncovering set it off, stored as x, y, z + 1.
    int16_t breach_x = map_position_unset, breach_y = map_position_unset, breach_z = map_position_unset;
};

struct tomb_boxst {
    int32_t x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};

struct tomb_recordst {
    uint8_t status = 0;
    std::vector<int32_t> ids_a;
    int32_t owner_id = -1;
    std::vector<int32_t> ids_b;
    int32_t site_id = -1;
    int32_t structure_id = -1;
    std::vector<tomb_boxst> trigger_boxes;
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
};

struct engraving_recordst {
    int32_t artist_figure_id = -1;
    int32_t masterpiece_event_id = -1; // the event that made it a masterpiece
    int32_t skill = 0;                 // the engraver's skill when made
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
    int32_t flags = 0;
    uint8_t tile = 8; // glyph shown
    int32_t art_chunk_id = -1;
    int16_t art_slot = -1;
    int16_t quality = 0; // 5 a masterwork
    int32_t entity_id = -1;
    int32_t site_id = -1;
};

// A square holding water under watch; the tick deletes it once dry.
struct wet_positionst {
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
};

struct campfirest {
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
    int32_t timer = 0;
};

struct firest {
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
    int16_t timer = 1000;
    int16_t temperature[4] = {10508, 10000, 10708, 10708};
};

struct wave_sourcest {
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
    uint8_t countdown = 0; // the maker draws 0-49
    std::vector<int16_t> from_x, from_y, to_x, to_y;
};

// to_x, to_y is the wave's square, moving a step at a time toward from_x, from_y.
struct wavest {
    int16_t from_x = map_position_unset, from_y = map_position_unset;
    int16_t to_x = map_position_unset, to_y = map_position_unset;
    int16_t z = map_position_unset;
    uint8_t on_water = 0;
    uint8_t timer = 40; // the maker adds 0-7
    uint8_t strength = 120;
};

inline constexpr uint8_t construction_flag_from_item = 0x01;
inline constexpr uint8_t construction_flag_not_removable = 0x02;

struct map_constructionst {
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
    int16_t item_type = -1; // what it was built from
    int16_t item_subtype = -1;
    int16_t material_type = -1;
    int32_t material_index = -1;
    uint8_t flags = 0;
    int16_t replaced_tile = 32; // the tile type it replaced
};

// A 13 x 13 area: x2 = x1 + 12, y2 = y1 + 12.
struct pool_areast {
    int16_t x1 = map_position_unset, y1 = map_position_unset;
    int16_t x2 = map_position_unset, y2 = map_position_unset;
    int16_t z = map_position_unset;
};

// A copy of one not-yet-done feature placement of the local map; only the
// local x, y (lead[1], lead[2] of the trailing group) are read here.
struct pending_placementst {
    int16_t head[5] = {0, 0, 0, 0, -1};
    int32_t ids[2] = {-1, -1};
    int16_t tail[5] = {-1, map_position_unset, map_position_unset, map_position_unset, map_position_unset};
    int16_t local_x() const { return tail[1]; }
    int16_t local_y() const { return tail[2]; }
};

inline constexpr int32_t vermin_flag_item_destroyed = 0x01;
inline constexpr int32_t vermin_flag_colony = 0x02;

struct vermin_groupst {
    int16_t race = 0;
    int16_t caste = 0;
    int16_t x = map_position_unset, y = map_position_unset, z = map_position_unset;
    uint8_t active = 0;
    int16_t lifetime = 0; // counted down while positive
    itemst *item = nullptr; // saved as its id
    int32_t flags = 0;
    int32_t amount = 1;
    population_keyst population;
    int16_t origin = -1;

    // The group's own operations (map/vermin_group.cpp)
    void register_colony();
    void unregister_colony();
    // The head count goes back to the population record the key names.
    void return_to_population() const;
    int32_t move_period() const;
    uint16_t penetration_value() const;
    uint16_t bite_chance() const;
    bool is_vermin_eater() const;
    bool is_catchable() const;
    bool is_webber() const;
    bool can_be_webbed() const;
    void bite(unitst &unit) const;
    // Destroys the group's item with its contents and marks it gone.
    void destroy_item();
    // Appends what the group can eat in or under item, opening the food
    // stores and boxes its penetration gets through.
    void find_food_items(std::vector<itemst *> &out, itemst &item) const;
    // Eats one unit of a random food item of item.
    void take_food(itemst &item);
};

// ---- per-kind hooks of map_object_list

#define KV_MAP_OBJECT_HOOKS(T)                                                                                         \
    void map_object_shift(T &record, int16_t dx, int16_t dy, int16_t dz);                                             \
    bool map_object_outside_map(const T &record);                                                                      \
    bool map_object_write(compressed_filest &file, const T &record);                                                   \
    bool map_object_read(compressed_filest &file, T &record);
KV_MAP_OBJECT_HOOKS(glowing_barrierst)
KV_MAP_OBJECT_HOOKS(hidden_hollowst)
KV_MAP_OBJECT_HOOKS(tomb_recordst)
KV_MAP_OBJECT_HOOKS(engraving_recordst)
KV_MAP_OBJECT_HOOKS(wet_positionst)
KV_MAP_OBJECT_HOOKS(campfirest)
KV_MAP_OBJECT_HOOKS(hidden_webst)
KV_MAP_OBJECT_HOOKS(firest)
KV_MAP_OBJECT_HOOKS(wave_sourcest)
KV_MAP_OBJECT_HOOKS(wavest)
KV_MAP_OBJECT_HOOKS(map_constructionst)
KV_MAP_OBJECT_HOOKS(pool_areast)
KV_MAP_OBJECT_HOOKS(pending_placementst)
KV_MAP_OBJECT_HOOKS(vermin_groupst)
#undef KV_MAP_OBJECT_HOOKS

// ---- vermin lists

// Lists the group among the colonies when its colony flag is set.
void vermin_register_colony(world_map_objectsst &objects, vermin_groupst &group);
// Takes the group out of both lists and deletes it.
void vermin_delete(world_map_objectsst &objects, vermin_groupst *group);
// The group's head count goes back to its population (unbounded 10000001
// stays, a sum is capped at 10000000); map/vermin_group.cpp.
void vermin_return_to_population(const vermin_groupst &group);

// ---- the (x, y, z)-sorted construction list

// Binary search between lo and hi (inclusive); index is where it ended: the
// record's index, or the insertion index when not found.
map_constructionst *position_list_find(const map_object_list<map_constructionst> &list, int16_t x, int16_t y, int16_t z,
                                       int32_t lo, int32_t hi, int32_t &index);
// Equal positions go after the ones already there.
void position_list_insert(map_object_list<map_constructionst> &list, std::unique_ptr<map_constructionst> record);
// Deletes the record at the square; false when there is none.
bool position_list_remove(map_object_list<map_constructionst> &list, int16_t x, int16_t y, int16_t z, int32_t lo,
                          int32_t hi);

// ---- the map-object step of the game save

// The allocation step: one int32 count per saved list in save order; the
// reader checks each count against what the file still holds and makes the
// records with their defaults. The world's plant list (owned) is saved among
// them, after the hidden webs.
bool map_objects_write_counts(compressed_filest &file, const world_map_objectsst &objects,
                              const std::vector<std::unique_ptr<plantst>> &plants);
bool map_objects_read_counts(compressed_filest &file, world_map_objectsst &objects,
                             std::vector<std::unique_ptr<plantst>> &plants);
// The elements, in save order. Vermin groups with the colony flag join the
// colony list as they are read.
bool map_objects_write_save(compressed_filest &file, const world_map_objectsst &objects,
                            const std::vector<std::unique_ptr<plantst>> &plants);
bool map_objects_read_save(compressed_filest &file, world_map_objectsst &objects,
                           std::vector<std::unique_ptr<plantst>> &plants);
