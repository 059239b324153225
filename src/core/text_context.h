#pragma once
// The context handed to every generator of history and speech text, and the
// guarded flag lookups on raw definitions that the whole game uses.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct creature_rawst;
struct creature_raw_listst;
struct inorganic_rawst;

// A plain record built on the stack by its users; every id -1 when unset.
// When the figure being named is the speaker, the name writers use "I", "me",
// "my" or "myself"; with no speaker they compare sexes with the addressed figure.
struct event_text_contextst {
    int32_t artifact_id = -1;
    int32_t entity_id = -1;
    int32_t addressed_hfid = -1; // the figure the surrounding text is about or speaks to
    int32_t speaker_hfid = -1;
    int32_t site_id = -1;
    int32_t region_id = -1;
    int32_t underground_region_id = -1;
    int32_t population_id = -1;
    int32_t structure_id = -1; // read together with site_id
    std::array<int16_t, 3> small_ids_a{-1, -1, -1};
    int32_t mode = 1;
    std::array<int16_t, 3> small_ids_b{-1, -1, -1};
    int32_t subject_id = -1; // the ninth subject
    uint8_t byte_code = 255;
    int16_t small_id_c = -1;
    int16_t count = 0;
    int16_t small_id_d = -1;
    std::array<int32_t, 24> more_ids{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Back to the defaults above.
    void construct() { *this = event_text_contextst{}; }
};

// Null when the race is negative or not below the number of creature raws.
creature_rawst *get_creature_raw(const creature_raw_listst &raws, int16_t race);
// False for a bad race or a flag above 135.
bool creature_raw_has_flag(const creature_raw_listst &raws, int16_t race, int32_t flag);
// False for a flag above 182, a bad race or a bad caste.
bool caste_has_flag(const creature_raw_listst &raws, int16_t race, int16_t caste, int32_t flag);
// False for an index outside the list.
bool inorganic_raws_has_flag(const std::vector<std::unique_ptr<inorganic_rawst>> &raws, int32_t index, int32_t flag);
// Index of the last raw whose token equals the string exactly; -1 when none.
int32_t inorganic_raws_find_by_token(const std::vector<std::unique_ptr<inorganic_rawst>> &raws,
                                     const std::string &token);
