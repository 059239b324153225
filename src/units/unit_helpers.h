#pragma once
// Helpers on records a unit owns that are not members of the unit.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "units/units_fwd.h"

struct creature_rawst;
struct itemst;
struct wound_partst;

// Adds each non-zero change, the sum kept within -20000..20000.
void add_facet_changes(std::array<int16_t, personality_facet_count> &values,
                       const std::array<int16_t, personality_facet_count> &changes);

// A caste of the creature: any caste for flag 137, else one of those with the
// caste flag (0-135). -1 for a creature without castes or without a match.
int16_t creature_pick_caste(const creature_rawst &creature, int32_t caste_flag);

// Stand-in: the caste raw's own ranged-value and flag tables replace this when
// their tokens are read; until then callers fill it per caste index.
struct caste_value_entryst {
    int16_t minimum = 0;
    int16_t maximum = 0;
    uint32_t flags = 0; // bit 3: the minimum almost always
};
inline constexpr int32_t caste_entry_flag_columns = 35;
struct caste_flag_entryst {
    bool flag = false;
};
struct caste_value_tablest {
    std::vector<std::vector<caste_value_entryst>> entries;                                        // by caste
    std::vector<std::vector<std::array<caste_flag_entryst, caste_entry_flag_columns>>> flag_rows; // by caste, row
};

// A value of the caste's ranged entry; 0 for a bad caste or entry.
int16_t caste_random_value(const caste_value_tablest &table, int32_t caste, int32_t entry);
// The flag at row and column of the caste's flag table; false out of range.
bool caste_entry_flag(const caste_value_tablest &table, int32_t caste, int32_t row, int32_t column);

// Destroys and removes the record in an id-sorted list of owned records that
// has the given record's id; nothing when the id is absent.
template <class T> void remove_record_by_id(std::vector<std::unique_ptr<T>> &list, const T *record) {
    if (record == nullptr)
        return;
    const auto at = std::lower_bound(list.begin(), list.end(), record->id,
                                     [](const std::unique_ptr<T> &r, decltype(record->id) id) { return r->id < id; });
    if (at != list.end() && (*at)->id == record->id)
        list.erase(at);
}

// Deletes the records of both owned lists, last first, and frees the lists.
template <class A, class B>
void delete_owned_lists(std::vector<std::unique_ptr<A>> &first, std::vector<std::unique_ptr<B>> &second) {
    while (!first.empty())
        first.pop_back();
    while (!second.empty())
        second.pop_back();
    std::vector<std::unique_ptr<A>>().swap(first);
    std::vector<std::unique_ptr<B>>().swap(second);
}

struct itemst;
struct general_refst;

// Hands the unit's carried containers' contents to the entity that offered the
// carried item: contained items take its offered reference, contained units are
// marked as offered (flags1 bit 0x1), or unmarked when no entity offered it.
void mark_offered_contents(unitst &unit);
// Gives the item a reference to the offering entity (its own when none is
// passed) and treats its contents the same way.
void mark_offered_item_contents(itemst &item, const general_refst *entity_ref);

// Every carried item, then the items held in collected ones (last reference
// first), each once.
std::vector<itemst *> unit_inventory_item_closure(const unitst &unit);
// Enters every carried item, with what it holds, in the world's item category lists.
void register_inventory_items(unitst &unit);
// Stand-in: the item code's category registration (its virtual operation with
// the in-play flag) replaces this; here it does nothing.
void item_register_categories(itemst &item, bool in_play);

// Stand-in: the timed change of a syndrome effect record; the effect classes
// that carry one take this over.
struct timed_changest {
    int32_t start = 0;
    int32_t end = -1; // -1: open
    int32_t change = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
};
// Within the record's time span adds its change to the value, kept to its bounds.
void apply_timed_change(const timed_changest &record, int32_t &value, int32_t time);
// A copy of a wound part whose count and value pair starts over at (1, 0).
void copy_wound_part(wound_partst &into, const wound_partst &from);

// The caste has PET or PET_EXOTIC; false for a race or caste out of range.
bool caste_can_be_pet(int32_t race, int32_t caste);

// Stand-in: the item code's put-down places the item loose on the tile with
// its map lists; until then the item takes the position only.
void item_put_down_at(itemst &item, int16_t x, int16_t y, int16_t z);
// Stand-in: the item code's own test whether the item may lie loose replaces
// this; until then every item may.
bool item_can_lie_loose(const itemst &item);
