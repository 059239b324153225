#pragma once
// Words of work and things: professions, labors, skills, item types, material
// states, item improvements, tool uses and the built-in material tokens, with
// the writers back to tokens and the experience total of a skill level.
// Parsers return -1 for a token they do not know, after their
// "Unrecognized ... Token: " line unless noted.

#include <cstdint>
#include <string>
#include <vector>

int32_t profession_from_token(const std::string &token); // 0-128; logs as "Unit Type"
// Writers replace out; out of range they write "NONE".
void profession_token(int16_t profession, std::string &out);
int32_t token_to_labor(const std::string &token);   // 0-82
int32_t skill_from_token(const std::string &token); // 0-134
void skill_token(int16_t skill, std::string &out);
// 0-90, STONE read as BOULDER (4); "NONE" gives -1 silently. A non-empty
// context (the raw token being read) goes in front of the line, with ":".
int32_t token_to_item_type(const std::string &token, const std::string &context);
void item_type_token(int16_t item_type, std::string &out);
int32_t token_to_material_state(const std::string &token); // 0-5
// Empties list, then appends the states the token names (ALL_SOLID 0 3 4 5,
// ALL 0 3 4 5 1 2); a token naming none leaves it empty and is logged.
void token_to_material_state_list(const std::string &token, std::vector<int16_t> &list);
int32_t token_to_specific_item_improvement(const std::string &token); // 0-1
int32_t token_to_item_improvement(const std::string &token);          // 0-12
int32_t token_to_tool_use(const std::string &token);                  // 0-21
// Whether a material token is complete without a further field; never logs.
bool token_is_builtin_material(const std::string &token);
// Material type 0-18 of a material token (0 the inorganics); "NONE" and
// "GET_MATERIAL_FROM_REAGENT" give -1 silently; context as for item types.
int32_t token_to_builtin_material_type(const std::string &token, const std::string &context);
// Experience at which a skill reaches level; 0 for level 0 or less.
int32_t skill_level_total_experience(int32_t level);
