#pragma once
// What plants and crafting jobs yield: seeds under the colony's seed cap,
// thread and seeds from a processed plant, and random craft items.

#include <cstdint>

struct building_actualst;
struct itemst;
struct jobst;
struct unitst;
struct world_sitest;

// Seed items of the plant on the world's list of fresh perishables.
int32_t plant_seed_count(int16_t plant);
// The seeds of units harvested units of the plant, held under SPECIFIC_SEED_CAP;
// they go into the building, else the container, else onto the square.
void plant_seeds_make(int32_t units, int16_t plant, building_actualst *building, itemst *container, int16_t x,
                      int16_t y, int16_t z);
// A processed plant item gives the workshop a thread per unit and their seeds.
void plant_item_process(building_actualst &workshop, itemst &plant_item);
// One to three craft items of the material (one of glass or gem). Without a
// building the first item is made and handed back at once; with one, every
// item goes into it and the answer is null.
itemst *craft_items_make(building_actualst *building, int16_t mat_type, int32_t mat_index, int32_t entity_id,
                         itemst *source, uint8_t entity_style, unitst *maker, jobst *job, world_sitest *site);

// Stand-in: pick_craft_item_type of the front end replaces this: a large gem
// for gem and (two times in three) glass materials eight times in nine, else
// one of the jewel and figure types the material allows.
int16_t pick_craft_item_type_standin(int16_t &subtype, int16_t mat_type, int32_t mat_index, bool no_figures);
