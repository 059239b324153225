#pragma once
// Profession codes the unit's profession rules name, and the unit queries
// they lean on.

#include <cstdint>
#include <string>

struct unitst;

inline constexpr int16_t profession_recruit = 97;
inline constexpr int16_t profession_monster_slayer = 106;
inline constexpr int16_t profession_mercenary = 110;
inline constexpr int16_t profession_performer = 112;
inline constexpr int16_t profession_poet = 113;
inline constexpr int16_t profession_bard = 114;
inline constexpr int16_t profession_dancer = 115;
inline constexpr int16_t profession_sage = 116;
inline constexpr int16_t profession_scholar = 117;
inline constexpr int16_t profession_philosopher = 118;
inline constexpr int16_t profession_mathematician = 119;
inline constexpr int16_t profession_historian = 120;
inline constexpr int16_t profession_astronomer = 121;
inline constexpr int16_t profession_naturalist = 122;
inline constexpr int16_t profession_chemist = 123;
inline constexpr int16_t profession_geographer = 124;
inline constexpr int16_t profession_scribe = 125;
inline constexpr int16_t profession_tavern_keeper = 128;

// Stand-in: the job code's cancel_job (reason records, job clean-up); here
// the unit only lets go of its job.
void unit_cancel_job(unitst &unit);
// Stand-in: the unit description code's get_visible_name; until it exists
// the first name of the figure (or of the unit), empty when not set.
void unit_visible_name(const unitst &unit, std::string &out);
// Stand-in: the unit description code's get_role_title; until it exists the
// caste's profession name.
void unit_role_title(const unitst &unit, std::string &out);
