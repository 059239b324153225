#pragma once
// Small routines beside the item code that serve its neighbours: colour
// names, prepared-food level names, the container material chance, the count
// of animated heads and grasps, custom building definition lookups and the
// initialisers of two search records.

#include <cstdint>
#include <string>
#include <vector>

struct building_defst;
struct creature_raw_listst;
struct body_part_rawst;

// The descriptor colour's NAME; empty for an index outside the colour list.
void descriptor_color_name(std::string &out, int32_t index);

// The name of the last food definition with that LEVEL; "Prepared Food" when none.
void food_level_name(std::string &out, int16_t level);

// 5 for WOOD or LEATHER, 10 for SILK, YARN or THREAD_PLANT, 5 for the built-in
// AMBER and CORAL, 0 otherwise (and for a material that does not exist).
int32_t material_organic_bonus(int16_t mat_type, int32_t mat_index);
// False for chance 0 or less; true when the bonus is 100 or more or when
// chance >= random_below(101 - bonus).
bool container_material_chance(int16_t mat_type, int32_t mat_index, int32_t chance);

int32_t creature_raw_count(const creature_raw_listst &list);

// Stand-in: the two counters of a unit's animation record, until the unit
// condition code owns the record.
struct unit_animationst {
    int32_t head_count = 0;
    int32_t grasp_count = 0;
};
// Recounts the heads (part flag 0) and grasping parts (flag 9) among the parts
// whose status word has neither bit 1 nor bit 21; only parts the body has count.
void unit_count_animated_parts(unit_animationst &animation, const std::vector<body_part_rawst *> *body_parts,
                               const std::vector<uint32_t> &part_status);
// The first part whose flag array has bit 1 of its first byte set; -1 when none.
int16_t body_first_flagged_part(const std::vector<body_part_rawst *> &body_parts);

// Stand-in: the raws' custom workshop and furnace definition lists, each
// sorted by definition id, until the building definitions carry their ids
// and the raws keep these lists.
struct custom_building_def_refst {
    int32_t id = -1;
    building_defst *def = nullptr;
};
struct custom_building_def_listsst {
    std::vector<custom_building_def_refst> workshops; // ascending id
    std::vector<custom_building_def_refst> furnaces;  // ascending id
};
building_defst *raws_custom_workshop_by_id(const custom_building_def_listsst &lists, int32_t id);
building_defst *raws_custom_furnace_by_id(const custom_building_def_listsst &lists, int32_t id);

// A unit's search for a position: three positions unset, two indexes -1, a byte 1.
struct unitst;
struct position_searchst {
    unitst *unit = nullptr;
    int16_t x[3] = {-30000, -30000, -30000};
    int16_t y[3] = {-30000, -30000, -30000};
    int16_t index_a = -1, index_b = -1;
    uint8_t active = 1;
};
position_searchst &position_search_init(position_searchst &record, unitst *unit);

// The world generator's working record: the first field is kept.
struct worldgen_recordst {
    int32_t first = 0;
    int32_t bound_a = 0, bound_b = 0;
    int32_t count = 0;
    int32_t refs[5] = {0, 0, 0, 0, 0};
};
worldgen_recordst &worldgen_record_init(worldgen_recordst &record);
