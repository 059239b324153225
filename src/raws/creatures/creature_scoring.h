#pragma once
// Choosing creatures by their creature and caste flags (prominent races, races
// for populations) and scoring castes: threat rating, attack kinds, contests
// between two castes and the material a caste strikes hardest. Races and
// castes are int16 indices; a bad one never fails.

#include <cstdint>
#include <vector>

struct caste_attackst;
struct caste_rawst;
struct creature_raw_listst;

// The creature flag that stands for "no second flag".
inline constexpr int32_t creature_population_no_flag = 137;

// What a population asks of a race.
struct creature_population_requestst {
    int32_t required_flag = -1;
    int32_t second_flag = creature_population_no_flag; // 73 also admits civilisation races
    bool savage = false;                               // only the collection takes savage races
    bool evil = false;
    bool good = false;
    uint16_t temperature_a = 60001;
    uint16_t temperature_b = 60001;
    int32_t depth_lowest = 0;
    int32_t depth_highest = 0;
};

// Appends up to five races whose average adult size lies in [lowest,
// highest], best known first; equal scores keep race order. In colony mode the
// world's player race comes first.
void creature_rank_by_prominence(const creature_raw_listst &list, std::vector<int16_t> &out, int32_t lowest,
                                 int32_t highest);
// Empties out, then appends every race that fits the request, from the last
// race to the first.
void creature_collect_for_population(const creature_raw_listst &list, std::vector<int16_t> &out,
                                     const creature_population_requestst &request);
// One race that fits the request (savage races never do), with equal chance;
// -1 when none. One fitting race is returned without a draw.
int16_t creature_pick_for_population(const creature_raw_listst &list, const creature_population_requestst &request);

// At least 1: 1 plus, for each blood-sucking special of the attack, a share of
// its amounts when the target can be sucked (target race -1 is any target).
int32_t attack_blood_suck_score(const creature_raw_listst &list, const caste_attackst &attack, int16_t target_race,
                                int16_t target_caste, int32_t target_flags);
// How dangerous the caste is to the target (race -1 for none in particular);
// at least 1.
int32_t caste_threat_rating(const creature_raw_listst &list, const caste_rawst &caste, int16_t target_race,
                            int16_t target_caste, int32_t target_flags);
// Stores the rating against no particular target in int_values slot 11.
void caste_store_threat_rating(const creature_raw_listst &list, caste_rawst &caste);

struct caste_attack_kind_requestst {
    int16_t race = -1;
    int16_t caste = -1;
    std::vector<int16_t> *out = nullptr;
    int16_t target_race = -1;
    int16_t target_caste = -1;
    int32_t target_flags = 0;
};
// Append the kind of the caste's chosen attack (the last one): 3 for an edged
// attack else 0, and 7; nothing for a bad race or caste or no attacks.
void caste_add_attack_kind_edge(const creature_raw_listst &list, const caste_attack_kind_requestst &request);
void caste_add_attack_kind_natural(const creature_raw_listst &list, const caste_attack_kind_requestst &request);

// One random contest of strength (body material and adult size); true when A
// prevails. A bad race or caste counts as the weakest side.
bool caste_contest_roll(const creature_raw_listst &list, int16_t race_a, int16_t caste_a, int16_t race_b,
                        int16_t caste_b);
// The material the caste's force multiplier is highest against, above its
// general multiplier: type -1 (index unchanged) when none is higher or the
// race or caste is bad.
void caste_best_force_material(const creature_raw_listst &list, int16_t race, int16_t caste, int16_t &mat_type,
                               int32_t &mat_index);
