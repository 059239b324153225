#pragma once
// Material and item references written as raw tokens, turned into numbers once
// every raw is read: one to three material words, and a reaction product's item
// token, item subtype token and material words.

#include <cstdint>
#include <string>

// Sets type and index from the words (LOCAL_CREATURE_MAT, LOCAL_PLANT_MAT,
// CREATURE_MAT, PLANT_MAT, GET_MATERIAL_FROM_REAGENT or a built-in or inorganic
// word). local_index is the creature or plant raw being finalised, -1 for none.
// A missing local, creature or plant material falls back to the owner's first
// material with an "undefined ... material set to default: " line; a reference
// that names nothing gives -1, -1.
void material_token_resolve(int16_t &material_type, int32_t &material_index, int16_t local_index,
                            const std::string &first, const std::string &second, const std::string &third,
                            const std::string &context);

// Sets all four outputs (-1 for whatever does not resolve). The creature item
// types keep a race and a caste in the material pair; a plant growth keeps the
// growth's position as its subtype.
void material_tokens_to_reference(const std::string &item_token, const std::string &item_subtype_token,
                                  const std::string &first, const std::string &second, const std::string &third,
                                  int16_t &item_type, int16_t &item_subtype, int16_t &material_type,
                                  int32_t &material_index, int16_t local_index, const std::string &context);
