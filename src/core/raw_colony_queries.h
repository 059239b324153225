#pragma once
// Small queries over the creature and plant raws and the colony's tables.

#include <cstdint>
#include <vector>

struct entityst;

// True for a race without a creature record; otherwise false as soon as a
// counted caste (active now unless skip_inactive is false, with flag a unless
// a is -1) is found with b -1, or lacks flag b.
bool creature_caste_flag_test(int16_t race, int16_t world_row, bool skip_inactive, int32_t flag_a, int32_t flag_b);
// FREQUENCY; 0 for a race outside the raws.
uint16_t creature_frequency(int16_t race);
// The plant lacks the flag of the current season (an invalid plant lacks all).
bool plant_out_of_season(int16_t plant);
// The plant has SEED; false for an invalid index.
bool plant_has_seed(int32_t plant);
// Appends the indices of the non-zero values, highest value first, equal
// values in index order.
void indices_by_value_desc(std::vector<int16_t> &out, const std::vector<int32_t> &values);
// PETVALUE, doubled for trained hunting (98) and war (99) animals; 0 out of range.
int32_t caste_pet_value_for_profession(int16_t profession, int16_t race, int16_t caste);
// PETVALUE; a negative caste reads caste 0; 0 out of range.
int32_t caste_pet_value(int16_t race, int16_t caste);

// Value of a creature shown in an image, by the group's value multipliers:
// 10, then scaled by what the creature is; at least 1.
int32_t creature_image_value(const entityst &entity, int16_t race, int16_t caste);

// Releases the goods lying in the trade depots (item flag 0x20) but for the
// depots' own parts and items kept back by the flags 0x8000 and 0x80000.
void depot_goods_release();

// What a group knows of creatures and plants.
// Stand-in: the civilisation code's knowledge record replaces this one.
struct knowledge_recordst {
    std::vector<uint8_t> known_creatures;
    std::vector<uint8_t> second_creatures;
    std::vector<uint8_t> known_plants;
    std::vector<uint8_t> second_plants;
};
// Stand-in: the colony's own knowledge record, until the colony records keep it.
extern knowledge_recordst *colony_knowledge;
// Marks the plant or creature a material comes from as known (and, with
// also_second, in the second arrays). The colony's own record hands a
// creature to its first sighting instead.
void knowledge_mark_material_source(knowledge_recordst &record, int16_t mat_type, int32_t mat_index, bool also_second);

// The colony's kitchen settings: rows of (item type, subtype, material type,
// material index) with a flag byte each.
// Stand-in: the colony records keep this table once the kitchen screen exists.
struct kitchen_tablest {
    std::vector<int16_t> item_types;
    std::vector<int16_t> item_subtypes;
    std::vector<int16_t> mat_types;
    std::vector<int32_t> mat_indices;
    std::vector<uint8_t> exclusion_flags;
};
extern kitchen_tablest colony_kitchen;
// The OR of the flags of every row equal in all four columns; 0 without one.
uint8_t kitchen_exclusion_flags(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index);
