#pragma once
// Small records that many world records embed, with their initialisers, and
// the typed id record operations and list helpers that go with them. Each
// initialiser gives the record its documented start values; the records'
// default member initialisers give the same values.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "core/save_helpers.h"
#include "core/sorted_vector.h"

// ---------------------------------------------------------------- typed id records

int32_t typed_id_record_get_type(const typed_id_recordst &record);
// Stores the type; for types 0-24 the ids the type uses become -1. Word 8 becomes 0.
void typed_id_record_set_type(typed_id_recordst &record, int32_t type);
// All ten words, except that id word 2 becomes -1 when it equals value.
void id_record_copy_clearing(typed_id_recordst &target, const typed_id_recordst &source, int32_t value);
// Equal ids and words, where id word 2 also matches when one side is -1 and
// the other is value.
bool typed_id_record_equals(const typed_id_recordst &a, const typed_id_recordst &b, int32_t value);

// ---------------------------------------------------------------- fixed-word records

struct six_int_recordst {
    std::array<int32_t, 6> words{};
};
struct five_int_recordst {
    std::array<int32_t, 5> words{};
};
bool six_int_record_write(const six_int_recordst &record, compressed_filest &file);
bool six_int_record_read(six_int_recordst &record, compressed_filest &file);
bool five_int_record_write(const five_int_recordst &record, compressed_filest &file);
bool five_int_record_read(five_int_recordst &record, compressed_filest &file);

// ---------------------------------------------------------------- id groups

struct id_group_entryst {
    int32_t kind = 0; // set by the maker (for example 8)
    std::array<int32_t, 5> ids{-1, -1, -1, -1, -1};
    int32_t flags = 0;
    std::array<int32_t, 2> more_ids{-1, -1};
};
void id_group_entry_init(id_group_entryst &entry); // kind left as it is

struct id_group_listst {
    std::vector<std::unique_ptr<id_group_entryst>> entries;
    int32_t flags = 0;
    int32_t id_a = -1;
    int32_t word_a = 0; // left as it is by the initialiser
    int32_t id_b = -1;
    int32_t word_b = 0; // left as it is by the initialiser
    std::array<int32_t, 2> ids_c{-1, -1};
};
// Deletes the entries, keeping the storage, then the start values.
void id_group_list_init(id_group_listst &list);

// ---------------------------------------------------------------- other small records

// Where a travelling group is headed.
struct site_target_recordst {
    int16_t kind = -1;
    std::array<int32_t, 8> ids{-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t word = 0;
    uint8_t flag = 0;
    std::array<int32_t, 4> more_ids{-1, -1, -1, -1};
};
void site_target_record_init(site_target_recordst &record);

// A borrowed list of records with a count of its own.
template <class T> struct pointer_list {
    std::vector<T *> items;
    int32_t count = 0;
};
template <class T> void pointer_list_init(pointer_list<T> &list) {
    list.items.clear();
    list.count = 0;
}

struct figure_identity_infost {
    std::vector<int32_t> identity_ids;
    std::vector<int32_t> former_identity_ids;
    int32_t current_identity_id = -1;
    std::vector<int32_t> other_ids;
    int32_t word = 0;
};
void figure_identity_info_init(figure_identity_infost &info);

struct army_target_entryst {
    int32_t word = 0;
    std::array<int32_t, 10> ids{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};
void army_target_entry_init(army_target_entryst &entry);

// A list kept inline: a count, a fixed array and three words after it.
template <class T, size_t N> struct fixed_inline_list {
    int32_t count = 0;
    std::array<T, N> items{};
    std::array<int32_t, 3> tail{};
};
// The count and the three words become 0; the array is left as it is.
template <class T, size_t N> void fixed_list_clear(fixed_inline_list<T, N> &list) {
    list.count = 0;
    list.tail.fill(0);
}

// ---------------------------------------------------------------- zeroed, flagged and id records
// Records whose owners give them a role; here only their start values. The
// default member initialisers give the same values, so a new record needs no
// call; the initialisers put a used record back.

struct zero_record_40st {
    std::array<int32_t, 10> words{};
};
void zero_record_40(zero_record_40st &record);

struct zero_record_64st {
    uint8_t lead = 0;
    std::array<int32_t, 15> words{};
};
void zero_record_64(zero_record_64st &record);

struct flagged_record_72st {
    std::array<int32_t, 17> words{};
    uint8_t flag = 1;
};
// Every word 0, then the flag 1.
void zero_record_72_flagged(flagged_record_72st &record);

// A borrowed pointer with a count and an id.
struct ptr_count_id_recordst {
    void *ptr = nullptr;
    int32_t count = 0;
    int32_t id = -1;
    int32_t word = 0;
};
void ptr_count_id_init(ptr_count_id_recordst &record);

struct four_ids_recordst {
    int32_t lead = 0; // left as it is by the initialiser
    int32_t id_a = -1;
    int32_t word = 0;
    int32_t id_b = -1;
    int32_t id_c = -1;
};
void four_ids_init(four_ids_recordst &record);

struct quad_id_recordst {
    std::array<int32_t, 4> ids{-1, -1, -1, -1};
    int32_t word = 0;
    int32_t flag = 1;
};
void quad_id_record_init(quad_id_recordst &record);

// ---------------------------------------------------------------- tallies and lead-id lists

struct tally_entryst {
    int32_t total = 0;
    int32_t key_b = -1;
    int32_t key_a = -1;
    int32_t kind = -1;
    int32_t first_year = -1;
    int32_t last_year = -1;
    int32_t running = 0;
    int32_t sub_kind = -1;
};
// Adds to the entry for these keys seen within the last 20 years, or starts a new one.
void tally_list_add(std::vector<std::unique_ptr<tally_entryst>> &list, int32_t amount, int32_t key_a, int32_t kind,
                    int32_t key_b, int32_t sub_kind);

// A ten-word entry keyed by its leading id.
struct lead_id_entryst {
    int32_t id = -1;
    int16_t small = 0;
    int32_t ref_id = -1;
    std::array<int32_t, 6> words{};
    int32_t last = 0;
};
// The entry with that id, made and filed in id order when absent.
lead_id_entryst *sorted_vector_get_or_add_entry(std::vector<std::unique_ptr<lead_id_entryst>> &list, int32_t id);

// The record with that leading id in the vector the holder points to; null
// for no holder.
template <class E> auto binsearch_lead_id_in(const std::vector<E> *holder, int32_t id) {
    return holder ? sorted_find(*holder, id) : nullptr;
}
// The record with that leading id in one of the world's fixed id-sorted
// lists (the caller names the list); null when none.
template <class E> auto find_by_lead_id_in_world_list(const std::vector<E> &list, int32_t key) {
    return binsearch_by_lead_id(list, key);
}
// Null for id -1 without searching.
template <class E> auto find_by_lead_id_checked(const std::vector<E> &v, int32_t id) {
    return id == -1 ? nullptr : sorted_find(v, id);
}
// The record's index, or -1 (nothing inserted) when its id is present.
template <class E, class U> int32_t sorted_vector_insert_lead_id_entry(U &&record, std::vector<E> &v) {
    return sorted_insert(v, std::forward<U>(record));
}

int32_t bit_vector_index_of(const std::vector<bool> &bits, bool value);
int64_t vector_sum_int32(const std::vector<int32_t> &v);
void vector_zero_fill(std::vector<int32_t> &v);

// ---------------------------------------------------------------- timers

struct timer_entryst {
    int32_t counter = 0;
    int32_t rate = 0;
};
struct timer_listst {
    std::vector<std::unique_ptr<timer_entryst>> timers;
    uint32_t flags = 0; // bit 0: a timer wants looking at
};
// Counters above 0 count down by one; the others drop by their rate, not
// below -200,000. Clears bit 0 of the flags.
void timer_list_tick(timer_listst &list);

// ---------------------------------------------------------------- world list lookups

// Empties out, then appends the index of every entry whose flag array has
// flag n (entries hold a flagarrayst `flags`). A negative n matches nothing.
template <class List> void world_list_indices_with_flag(const List &list, std::vector<int16_t> &out, int32_t n) {
    out.clear();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && flagarray_is_set(list[i]->flags, n))
            out.push_back(static_cast<int16_t>(i));
}

// Two int16 bounds, inclusive.
struct int16_range_entryst {
    int16_t low = 0;
    int16_t high = 0;
};
// low + a random draw below (high - low + 1); 0 for an index outside the list.
int32_t random_in_entry_range(const std::vector<int16_range_entryst> &list, int16_t index);

// A raw's two codes: the second is used unless it is -1.
struct raw_entry_codesst {
    int16_t first = -1;
    int16_t second = -1;
};
int16_t raw_entry_code(const raw_entry_codesst &record);

// Records sorted by a second int32 (`second_id`); the record or null.
template <class E> auto find_by_second_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id, [](const auto &r) { return r->second_id; });
}

// Walking the list from the last record back, the first whose sorted id
// vector (picked by ids_of) holds the id; null for -1 or none.
template <class List, class Ids> auto record_holding_id(const List &list, int32_t id, Ids ids_of) {
    using P = decltype(std::to_address(list[0]));
    if (id == -1)
        return static_cast<P>(nullptr);
    for (size_t i = list.size(); i-- > 0;)
        if (sorted_vector_index_of_int(ids_of(*list[i]), id) >= 0)
            return static_cast<P>(std::to_address(list[i]));
    return static_cast<P>(nullptr);
}
