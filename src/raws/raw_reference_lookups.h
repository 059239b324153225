#pragma once
// Small lookups into the raw store: a plant material by material reference, a
// plant or item definition by token, an item subtype's token, the tokens that
// write a material reference back as raw text, a caste's own profession names
// and its temperature limits. Each checks its indexes and answers none (null,
// -1, "NONE", false or 0) instead of failing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct creature_raw_listst;
struct itemdefst;
struct itemdef_kind_listsst;
struct materialst;
struct plant_rawst;

// Material (type - 419) of the plant; null when the plant or material is out of range.
materialst *plant_material_from_reference(const std::vector<std::unique_ptr<plant_rawst>> &plants, int16_t type,
                                          int32_t plant_index);
// The last plant with this token and its index; null and -1 when none.
plant_rawst *plant_raws_find_by_token(const std::vector<std::unique_ptr<plant_rawst>> &plants, const std::string &token,
                                      int16_t &index);
// The last item definition of any kind with this token; null when none.
itemdefst *itemdef_find_any_by_token(const std::vector<std::unique_ptr<itemdefst>> &definitions,
                                     const std::string &token);
// Subtype of the definition found by token in the world's item definitions; -1 when none.
int16_t itemdef_subtype_from_token(const std::string &token);
// Token of the item type's subtype definition; "NONE" when not found and for
// item types without definitions.
void item_subtype_token(const itemdef_kind_listsst &by_kind, int16_t item_type, int16_t subtype, std::string &out);
// A material reference as raw text: kind token, second and third token.
void material_reference_tokens(int16_t type, int32_t index, std::string &kind_token, std::string &second,
                               std::string &third);
// Whether the caste, or failing it the creature, has a name for the profession.
bool caste_has_profession_name(const creature_raw_listst &list, int16_t race, int16_t caste, int16_t profession);
bool caste_get_profession_name(const creature_raw_listst &list, std::string &out, int16_t race, int16_t caste,
                               int16_t profession, bool plural, bool capitalise);
// 0 fine, 1 too hot, 2 too cold, against the caste's limits; 0 for a bad race
// or caste or a temperature of 60001.
int32_t caste_temperature_check(const creature_raw_listst &list, int16_t race, int16_t caste, uint16_t temperature);
