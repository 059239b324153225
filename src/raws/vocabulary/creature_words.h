#pragma once
// Words of creatures, interactions and music: interaction location and usage
// hints, breath attacks, lairs, habits, creature sounds and the instrument
// words (sound production, pitch choice, tuning, timbre). Parsers return -1
// for a token they do not know, after their "Unrecognized ... Token: " line.

#include <cstdint>
#include <string>

int32_t token_to_location_hint(const std::string &token);         // 0-3
int32_t token_to_usage_hint(const std::string &token);            // 0-7
int32_t token_to_breath_attack(const std::string &token);         // 0-19
int32_t token_to_lair_type(const std::string &token);             // 0-4
int32_t token_to_lair_characteristic(const std::string &token);   // 0
int32_t token_to_habit(const std::string &token);                 // 0-9
int32_t token_to_creature_sound(const std::string &token);        // 0-1; "NONE" gives -1 silently
int32_t token_to_creature_sound_method(const std::string &token); // 0; "NONE" gives -1 silently
int32_t token_to_sound_production(const std::string &token);      // 0-20
int32_t token_to_pitch_choice(const std::string &token);          // 0-11
int32_t token_to_tuning(const std::string &token);                // 0-4
int32_t token_to_timbre(const std::string &token);                // 0-62
// Replace out with the timbre's token or its lower-case word; out of range
// they leave it as it was.
void timbre_token(int32_t timbre, std::string &out);
void timbre_word(int32_t timbre, std::string &out);
