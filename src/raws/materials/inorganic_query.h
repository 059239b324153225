#pragma once
// What the finished inorganic list tells the rest of the game: which
// environment entries fall in a layer type, which inorganics a reaction can
// take, and the uses of a stone in words.

#include <cstdint>
#include <string>
#include <vector>

// Layer types of the geology code: soil 0, sedimentary 1, metamorphic 2,
// igneous extrusive 3, igneous intrusive 4, ocean soil 5, sand 6, shallow
// ocean sediment 7, deep ocean sediment 8.
constexpr int32_t inorganic_layer_type_count = 9;

// Whether ENVIRONMENT entries of the location place minerals in layers of the
// type.
bool environment_location_matches_layer(int16_t location, int32_t layer_type);

// Add the reaction-use lists of every inorganic whose material has the
// reaction class (or a reaction product with the id) to set, each list once.
void inorganic_raws_collect_by_reaction_class(const std::string &reaction_class,
                                              std::vector<std::vector<int32_t> *> &set);
void inorganic_raws_collect_by_reaction_product(const std::string &product_id,
                                                std::vector<std::vector<int32_t> *> &set);

// Appends the uses of the inorganic, one line each, with the reaction index of
// each line in ids (-1 for a line that is not a reaction): sharp blades,
// thread metals, metal ores, then the reactions.
void inorganic_raws_describe_uses(int32_t index, std::vector<std::string> &lines, std::vector<int32_t> &ids);
