#pragma once
// An army on the world map and its members. Only what the shared helpers use
// so far; the army simulation grows the same records.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/coords.h"
#include "core/save_helpers.h"
#include "simulation/simulation_fwd.h"

struct nemesisst;
struct unitst;

class compressed_filest;

// Saves older than this hold no last_word.
inline constexpr int32_t army_member_last_word_version = 1490;

struct army_memberst {
    int32_t nemesis_id = -1;
    std::array<int32_t, 4> counters{}; // hunger, thirst, sleepiness and the fat store
    int32_t blood_thirst = 0; // counter 50 of a blood feeder
    int32_t flags = 0;
    std::array<int32_t, 3> coords{-1000000, -1000000, -1000000};
    int32_t score = 0;
    std::array<int32_t, 3> levels{100, 0, 0};
    std::vector<std::string> notes;
    int32_t last_word = 0;

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);
};

void army_member_init(army_memberst &member);

// The ten words that describe a group of people to be made; shared by site
// inhabitant groups and an army's unnamed troops, all -1 when made.
struct creation_templatest {
    std::array<int32_t, 10> words{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    int16_t race() const { return static_cast<int16_t>(words[0] & 0xffff); }
    // Copied into each unit made: its entity population, the second origin
    // word and the cultural identity.
    int32_t entity_population_id() const { return words[1]; }
    int32_t origin_word() const { return words[3]; }
    int32_t cultural_identity_id() const { return words[4]; }
    // An interaction effect to apply to each unit; -1 none.
    int32_t interaction_index() const { return words[5]; }
    int32_t interaction_effect() const { return words[6]; }
    // The position assignment the group serves; -1 none.
    int32_t assignment_entity_id() const { return words[7]; }
    int32_t assignment_id() const { return words[8]; }
};

// Unnamed members of an army: so many creatures of one template.
struct army_troopst {
    int32_t count = 0;
    creation_templatest creature;
};

// Army flag bits.
inline constexpr int32_t army_flag_travelling_party = 0; // the adventurer's own party
inline constexpr int32_t army_flag_camping = 2;
inline constexpr int32_t army_flag_bytes = 4;

// Where an army is headed.
struct army_travelst {
    int16_t target_x = coord_unset;
    int16_t target_y = coord_unset;
};

struct armyst {
    int32_t id = -1;
    int16_t pos_x = coord_unset; // local tiles on the world map
    int16_t pos_y = coord_unset;
    std::unique_ptr<army_travelst> travel; // null while the army is not travelling
    int32_t value = 0;                     // kept up by the army simulation
    std::vector<std::unique_ptr<army_memberst>> members;
    std::vector<std::unique_ptr<army_troopst>> troops;
    flagarrayst flags; // army_flag_bytes bytes unless loading
    // The fine path (global block units) and the coarse route (world
    // squares), first element next.
    std::vector<int32_t> path_x;
    std::vector<int32_t> path_y;
    std::vector<int32_t> route_x;
    std::vector<int32_t> route_y;

    // Takes the next army id unless loading.
    explicit armyst(bool loading = false);

    int32_t get_value() const { return value; }

    // Figures leaving the map in an army.
    int16_t layer = 0;
    int32_t controller_id = -1;
    army_controllerst *controller = nullptr; // borrowed
    // Stand-in: the army simulation's placement; sets the position and layer only.
    void set_position(int16_t x, int16_t y, int16_t new_layer);
    // Stand-in: appends a member entry for the record; the army simulation
    // adds the unit's carried goods and needs.
    void add_member(const nemesisst &nemesis, unitst &unit);
    // Stand-in: the army simulation recomputes its totals from the members.
    void recompute_totals();

    // Frees the members and troops and takes the army out of its controller
    // entity's list and the world's list. Returns the record the world held
    // (null when it held none); letting it go deletes it.
    std::unique_ptr<armyst> destroy();
};

std::unique_ptr<armyst> army_new();
