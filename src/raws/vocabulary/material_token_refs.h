#pragma once
// Material and item references named by raw tokens: an item type, an item
// subtype and one to three material tokens ("INORGANIC:GRANITE",
// "CREATURE_MAT:TOAD:SKIN", "LOCAL_PLANT_MAT:WOOD" ...) into the numbers
// records keep, the way back for the embark profile writer, and the goods
// categories of trade and embark. Nothing here keeps state.

#include <cstdint>
#include <string>

// Sets the material pair from one to three tokens. local_index is the creature
// or plant being finalised (for LOCAL_CREATURE_MAT and LOCAL_PLANT_MAT), -1
// when none; context goes in front of the vocabulary's lines. A material not
// found in a known owner falls back to the owner's first material with a
// "... set to default: " line; an unknown owner leaves (-1, -1) silently.
void material_token_resolve(int16_t &mat_type, int32_t &mat_index, int16_t local_index, const std::string &first,
                            const std::string &second, const std::string &third, const std::string &context);

// Item type, subtype and material from their tokens. For REMAINS, FISH,
// FISH_RAW, VERMIN, PET and EGG the material pair holds a creature and caste;
// for PLANT_GROWTH the subtype is the growth's position in its plant; CORPSE,
// CORPSEPIECE and FOOD cannot be named and give -1 everywhere.
void material_tokens_to_reference(const std::string &item_type_token, const std::string &item_subtype_token,
                                  const std::string &first, const std::string &second, const std::string &third,
                                  int16_t &item_type, int16_t &item_subtype, int16_t &mat_type, int32_t &mat_index,
                                  int16_t local_index, const std::string &context);

// The reverse: all five strings are replaced.
void item_and_material_tokens(int16_t item_type, int16_t item_subtype, int16_t mat_type, int32_t mat_index,
                              std::string &item_type_token, std::string &item_subtype_token, std::string &first,
                              std::string &second, std::string &third);

// Whether the item falls in goods category 0-63 ("Leather" ... "Cups/Mugs/Goblets");
// false for any other number.
bool item_matches_goods_category(int16_t category, int16_t item_type, int16_t item_subtype, int16_t mat_type,
                                 int32_t mat_index);

// Whether the material has a reaction product with this id ("FIRED_MAT" for a clay).
bool material_has_reaction_product(const std::string &product, int16_t mat_type, int32_t mat_index);
