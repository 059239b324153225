#pragma once
// Small member groups of the world object, kept out of world.h so that it
// stays a list of members.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/owned_id_list.h"

struct vermin_groupst;
struct nemesisst;

// The map-object records of the loaded map.
// Stand-in: only the vermin groups so far; the map-object code adds its other
// lists here.
struct world_map_objectsst {
    std::vector<std::unique_ptr<vermin_groupst>> vermin_groups; // owning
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
