#pragma once
// An army on the world map and its members. Only what the shared helpers use
// so far; the army simulation grows the same records.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/coords.h"
#include "simulation/simulation_fwd.h"

struct nemesisst;
struct unitst;

class compressed_filest;

// Saves older than this hold no last_word.
inline constexpr int32_t army_member_last_word_version = 1490;

struct army_memberst {
    int32_t nemesis_id = -1;
    std::array<int32_t, 4> counters{}; // hunger, thirst, sleepiness and one more
    int32_t carried = 0;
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
};

std::unique_ptr<armyst> army_new();
