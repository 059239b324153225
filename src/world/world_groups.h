#pragma once
// Small member groups of the world object, kept out of world.h so that it
// stays a list of members.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/owned_id_list.h"

#include "map/map_object_list.h"

struct nemesisst;
struct glowing_barrierst;
struct hidden_hollowst;
struct tomb_recordst;
struct engraving_recordst;
struct vermin_groupst;
struct wet_positionst;
struct campfirest;
struct hidden_webst;
struct firest;
struct wave_sourcest;
struct wavest;
struct map_constructionst;
struct pool_areast;
struct pending_placementst;

// The map-object records of the loaded map (map/map_object.h), in member order.
struct world_map_objectsst {
    map_object_list<glowing_barrierst> glowing_barriers;
    map_object_list<hidden_hollowst> hidden_hollows;
    map_object_list<tomb_recordst> tombs;
    map_object_list<engraving_recordst> engravings;
    map_object_list<vermin_groupst> all_vermin;
    std::vector<vermin_groupst *> vermin_colonies; // borrowed: the groups with the colony flag
    map_object_list<wet_positionst> wet_positions;
    map_object_list<campfirest> campfires;
    map_object_list<hidden_webst> hidden_webs;
    map_object_list<firest> fires;
    map_object_list<wave_sourcest> wave_sources;
    map_object_list<wavest> waves;
    map_object_list<map_constructionst> constructions; // sorted by (x, y, z)
    map_object_list<pool_areast> pools;
    map_object_list<pending_placementst> pending_placements;
};

// Nemesis records: the first list owns them. While `clearing` is set the whole
// list is going at once, so a record's own clean-up (taking its id out of the
// other records) is skipped.
struct world_nemesis_listsst {
    owned_id_listst<nemesisst> all;
    std::array<std::vector<nemesisst *>, 2> borrowed; // kept by the nemesis code
    bool clearing = false;
};

// One job posting: a word, an optional word and a word.
struct job_postingst {
    int32_t first = 0;
    std::unique_ptr<int32_t> optional;
    int32_t last = 0;
};

// An entry of the named list written to world.dat.
struct named_entryst {
    std::string name;
    int32_t first = 0;
    int32_t second = 0;
};

inline constexpr int32_t world_item_list_count = 133; // borrowed item lists besides the owning one and its save list
// Item list numbers run from 1; list n sits at item_lists[n - 1].
inline constexpr int32_t world_item_list_web_threads = 76; // thread items with flag 0x200: loose webs
inline constexpr int32_t world_job_table_size = 2000;
inline constexpr int32_t year_slot_part_count = 336; // parts of the year, 1,200 ticks each
inline constexpr int32_t year_slot_list_count = 6;
