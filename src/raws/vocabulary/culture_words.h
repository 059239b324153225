#pragma once
// Words of civilisations, religions and historical figures: position
// responsibilities, values, ethics, world constructions, religions, seasons,
// spheres, goals, art, sites, unit texture variants, figure links and symbol
// noun kinds. Parsers return -1 for a token they do not know, after their
// "Unrecognized ... Token: " line unless noted.

#include <cstdint>
#include <string>

int32_t token_to_position_responsibility(const std::string &token); // 0-24
int32_t token_to_value(const std::string &token);                   // 0-32, PERSEVERENCE read as 26
int32_t token_to_ethic_action(const std::string &token);            // 0-21
int32_t token_to_ethic_response(const std::string &token);          // 0-16
int32_t token_to_world_construction(const std::string &token);      // 0-3
int32_t token_to_religion_type(const std::string &token);           // 0-1
int32_t token_to_season(const std::string &token);                  // SPRING 0 to WINTER 3
int32_t token_to_sphere(const std::string &token);                  // 0-129
// Replaces out with the sphere's token; out of range leaves it as it was.
void sphere_token(int16_t sphere, std::string &out);
int32_t token_to_goal(const std::string &token);              // 0-12
int32_t token_to_art_facet(const std::string &token);         // 0-3
int32_t token_to_art_image_element(const std::string &token); // 0-4
int32_t token_to_site_type(const std::string &token);         // 0-5, 8, 10
// Unit texture variants of the graphics raws, 0-5; logs only when log is set.
int32_t token_to_creature_texture(const std::string &token, bool log);
int32_t token_to_histfig_link(const std::string &token); // 0-12
// Figure-to-entity links of the graphics raws, 0-9; -1 silently.
int32_t token_to_entity_link(const std::string &token);
// Noun kinds of symbol selection, 1-15; 0, silently, for any other token.
int32_t token_to_symbol_noun_kind(const std::string &token);
