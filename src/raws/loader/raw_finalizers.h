#pragma once
// The finishing passes of the raw kinds that the save's raw check and the
// batches of generated definitions run, for the kinds whose own code does not
// finish them yet.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct raw_generation_recordst;
struct reaction_rawst;

// Defined with the inorganic raws.
void inorganic_raws_finalize_range(int32_t first, int32_t end);
// Defined with the plant raws.
void plant_raws_finalize_range(int32_t first, int32_t end);
void itemdef_finalize_range(int32_t first, int32_t end);
void building_defs_finalize();
void entity_raws_finalize_range(int32_t first, int32_t end);
void reaction_finalize_range(std::vector<std::unique_ptr<reaction_rawst>> &reactions, int32_t first, int32_t end);
void interaction_finalize_range(int32_t first, int32_t end, const std::string &root);
// Numbers the syndromes that the effects of every interaction carry.
void interaction_register_syndromes();
// Rebuilds the world's material tables from every finished definition.
void world_materials_finish();

// The text registry ids of the three book text files of a raw folder.
extern std::array<int32_t, 3> book_text_object_ids;
void load_book_text_objects(std::array<int32_t, 3> &ids, const std::string &root);

// Finishes exactly the definitions of one batch of generation, kind by kind.
void raws_finalize_generated_ranges(const raw_generation_recordst &record, const std::string &root);
