#pragma once
// The use history of an item: attacks and blocks made with it, the figures
// that died by it, tallies of other kills and the figures that killed with it.
// Every level is made on first use; most items never have one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;

// Kills of one item. The seven other_kill_* vectors run in step, one element
// per entry in the order entries were first recorded; the two slayer vectors
// run in step, ascending by figure id.
struct item_kill_recordst {
    std::vector<int32_t> notable_kill_events; // ascending, no duplicates
    std::vector<int16_t> other_kill_races;
    std::vector<int16_t> other_kill_castes;
    std::vector<int32_t> other_kill_underground_regions; // -1 none
    std::vector<int32_t> other_kill_regions;             // -1 none
    std::vector<int32_t> other_kill_sites;               // -1 none
    std::vector<int16_t> other_kill_flags;               // bit 0 reanimated, bit 1 ghostly
    std::vector<int32_t> other_kill_counts;
    std::vector<int32_t> slayer_figures; // ascending, no duplicates
    std::vector<int32_t> slayer_kill_counts;

    // Each vector as its int32 count and elements, in member order.
    bool write_save(compressed_filest &file) const;
    // False on a short or damaged record, or vectors that do not run in step.
    bool read_save(compressed_filest &file);
    // Adds count kills to the figure, inserting it at its sorted place.
    void credit_slayer(int32_t figure_id, int32_t count);
};

struct item_historyst {
    std::unique_ptr<item_kill_recordst> kills; // made by the first kill
    int32_t offensive_uses = 0;
    int32_t defensive_uses = 0;

    item_historyst() = default;
    item_historyst(const item_historyst &other) { *this = other; }
    item_historyst &operator=(const item_historyst &other);

    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

// The holder an item keeps; copies are deep, so a split stack counts on alone.
struct item_history_infost {
    std::unique_ptr<item_historyst> history;

    item_history_infost() = default;
    item_history_infost(const item_history_infost &other) { copy_from(other); }
    item_history_infost &operator=(const item_history_infost &other) {
        copy_from(other);
        return *this;
    }
    // Drops this history and takes a deep copy of the source's.
    void copy_from(const item_history_infost &source);
};

// The first word and every letter after a blank or hyphen upper-cased
// ("Twenty-One"), or only the first letter ("Twenty-one").
std::string item_history_number_title(int32_t n);
std::string item_history_number_first_cap(int32_t n);
// ", b. 12  d. 150" and its shorter forms; nothing when no year shows.
void item_history_life_dates(std::string &out, int32_t birth_year, int32_t death_year, int32_t mode);
