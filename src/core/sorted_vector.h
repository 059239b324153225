#pragma once
// Id-sorted vectors: vectors of record pointers (raw or owning) or of plain
// integers, kept in strictly ascending order of a signed key with no duplicate
// keys and no null elements, looked up by binary search.
//
// The generic operations take a key projection; the default reads the record's
// `id` member. The named functions further down are the entry points the rest
// of the game calls; they differ only in the checks they make before searching
// (-1 and empty vectors give null or -1 either way).

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Key of a record: its `id` member.
struct record_id_key {
    template <class P> int32_t operator()(const P &record) const { return record->id; }
};
// Key of a plain integer element: the value itself.
struct value_key {
    template <class V> int32_t operator()(V value) const { return value; }
};

namespace sorted_vector_detail {
template <class E> using raw_pointer_t = decltype(std::to_address(std::declval<const E &>()));

// Binary search between lo and hi inclusive. Returns the matching index or -1;
// `last_probe` receives the last index probed (-1 when none was).
template <class E, class Key>
int32_t search(const std::vector<E> &v, int64_t lo, int64_t hi, int32_t k, Key key, int64_t *last_probe = nullptr) {
    if (last_probe)
        *last_probe = -1;
    if (lo < 0)
        lo = 0;
    if (hi > static_cast<int64_t>(v.size()) - 1)
        hi = static_cast<int64_t>(v.size()) - 1;
    while (hi >= lo) {
        int64_t mid = (lo + hi) >> 1;
        if (last_probe)
            *last_probe = mid;
        int32_t mk = key(v[mid]);
        if (mk == k)
            return static_cast<int32_t>(mid);
        if (k < mk)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

// Place for key k between lo and hi: {index, found}. Not found: the first index
// in the range whose key is greater than k.
template <class E, class Key>
std::pair<int32_t, bool> insertion_point(const std::vector<E> &v, int64_t lo, int64_t hi, int32_t k, Key key) {
    if (lo < 0)
        lo = 0;
    if (lo > static_cast<int64_t>(v.size()))
        lo = static_cast<int64_t>(v.size());
    int64_t probe;
    int32_t found = search(v, lo, hi, k, key, &probe);
    if (found >= 0)
        return {found, true};
    if (probe < 0)
        return {static_cast<int32_t>(lo), false};
    return {static_cast<int32_t>(key(v[probe]) < k ? probe + 1 : probe), false};
}
} // namespace sorted_vector_detail

// ---- Generic operations ----

// Index of the element with key k, or -1.
template <class E, class Key = record_id_key>
int32_t sorted_index_of(const std::vector<E> &v, int32_t k, Key key = {}) {
    return sorted_vector_detail::search(v, 0, static_cast<int64_t>(v.size()) - 1, k, key);
}

// The element with key k, or null.
template <class E, class Key = record_id_key>
auto sorted_find(const std::vector<E> &v, int32_t k, Key key = {}) -> sorted_vector_detail::raw_pointer_t<E> {
    int32_t i = sorted_index_of(v, k, key);
    return i < 0 ? nullptr : std::to_address(v[i]);
}

// The element with key k between indices lo and hi inclusive, or null.
template <class E, class Key = record_id_key>
auto sorted_find_in_range(const std::vector<E> &v, int32_t lo, int32_t hi, int32_t k, Key key = {})
    -> sorted_vector_detail::raw_pointer_t<E> {
    int32_t i = sorted_vector_detail::search(v, lo, hi, k, key);
    return i < 0 ? nullptr : std::to_address(v[i]);
}

// As sorted_find, answering null for id -1 or an empty vector without searching.
template <class E, class Key = record_id_key>
auto sorted_find_checked(const std::vector<E> &v, int32_t k, Key key = {}) -> sorted_vector_detail::raw_pointer_t<E> {
    if (k == -1 || v.empty())
        return nullptr;
    return sorted_find(v, k, key);
}

// Inserts element in its place between indices lo and hi; found is set (and
// nothing inserted) when an element with its key is already there. Returns the
// index where the key now stands. Null pointers are refused with -1. The element
// is moved from only when it is inserted, so a refused owning pointer stays
// with the caller.
template <class E, class U, class Key = record_id_key>
int32_t sorted_insert_in_range(std::vector<E> &v, U &&element, int32_t lo, int32_t hi, bool &found, Key key = {}) {
    found = false;
    if constexpr (requires { element == nullptr; }) {
        if (element == nullptr)
            return -1;
    }
    int32_t k = key(element);
    // Ids are handed out in increasing order, so most inserts append.
    if (v.empty() || (hi >= static_cast<int64_t>(v.size()) - 1 && key(v.back()) < k)) {
        v.push_back(std::forward<U>(element));
        return static_cast<int32_t>(v.size()) - 1;
    }
    auto [index, present] = sorted_vector_detail::insertion_point(v, lo, hi, k, key);
    if (present) {
        found = true;
        return index;
    }
    v.insert(v.begin() + index, std::forward<U>(element));
    return index;
}

// Inserts element in its place. Returns its index, or -1 when its key is
// already present or it is null.
template <class E, class U, class Key = record_id_key>
int32_t sorted_insert(std::vector<E> &v, U &&element, Key key = {}) {
    bool found;
    int32_t index =
        sorted_insert_in_range(v, std::forward<U>(element), 0, static_cast<int32_t>(v.size()) - 1, found, key);
    return found ? -1 : index;
}

// Removes the given record: the key steers the search, the pointer must match.
// Nothing changes when it is not there. For owning vectors the record is deleted.
template <class E, class T, class Key = record_id_key>
void sorted_remove(std::vector<E> &v, const T *record, Key key = {}) {
    if (record == nullptr)
        return;
    int32_t i = sorted_index_of(v, key(record), key);
    if (i >= 0 && std::to_address(v[i]) == record)
        v.erase(v.begin() + i);
}

// Removes the element whose key equals value (plain integer vectors).
template <class V> void sorted_remove_value(std::vector<V> &v, int32_t value) {
    int32_t i = sorted_index_of(v, value, value_key{});
    if (i >= 0)
        v.erase(v.begin() + i);
}

// ---- Named lookups ----

template <class E> auto find_building_by_id_in(const std::vector<E> &v, int32_t id) {
    return sorted_find_checked(v, id);
}
template <class E> auto binsearch_building_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_histfig_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto find_item_by_id_in(const std::vector<E> &v, int32_t id) {
    return sorted_find_checked(v, id);
}
template <class E> auto binsearch_item_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto find_unit_by_id_in(const std::vector<E> &v, int32_t id) {
    return id == -1 ? nullptr : sorted_find(v, id);
}
template <class E> auto binsearch_unit_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto find_by_lead_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_by_lead_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto find_in_range_by_lead_id(const std::vector<E> &v, int32_t id) {
    return sorted_find_checked(v, id);
}
template <class E> auto binsearch_range_by_lead_id(const std::vector<E> &v, int32_t lo, int32_t hi, int32_t id) {
    return sorted_find_in_range(v, lo, hi, id);
}
template <class E> auto find_history_event_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find_checked(v, id);
}
template <class E> auto binsearch_history_event_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto find_entity_in_member_vector(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_entity_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_site_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_event_collection_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_ptr_vector_by_id(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_ptr_vector_by_key(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_by_id_after_token(const std::vector<E> &v, int32_t id) {
    return sorted_find(v, id);
}
template <class E> auto binsearch_by_second_id(const std::vector<E> &v, int32_t id) {
    return sorted_find_checked(v, id);
}
// Records keyed by a 16-bit `id`.
template <class E> auto binsearch_by_lead_int16(const std::vector<E> &v, int16_t id) {
    return sorted_find(v, id);
}
template <class E> int32_t binsearch_ptr_vector_index_by_key(const std::vector<E> &v, int32_t id) {
    return sorted_index_of(v, id);
}

// ---- Named inserts (index, or -1 when the key is present) ----

template <class E, class U> int32_t sorted_vector_insert_unit(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> int32_t sorted_vector_insert_item(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> int32_t sorted_vector_insert_building(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> int32_t sorted_vector_insert_histfig(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> int32_t site_vector_insert_sorted(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> int32_t sorted_vector_insert_by_lead_id(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> int32_t army_vector_insert_sorted(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> int32_t sorted_vector_insert_keyed_entry(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
// Despite its name an insert, keyed on the record's id.
template <class E, class U> int32_t sorted_vector_find_by_member(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> int32_t sorted_vector_insert_by_record_id(std::vector<E> &v, U &&e) {
    return sorted_insert(v, std::forward<U>(e));
}
// The same without a result.
template <class E, class U> void sorted_vector_insert_ptr_by_lead_id(std::vector<E> &v, U &&e) {
    sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> void sorted_vector_add_by_lead_id(std::vector<E> &v, U &&e) {
    sorted_insert(v, std::forward<U>(e));
}
template <class E, class U> void sorted_vector_insert_by_second_id(std::vector<E> &v, U &&e) {
    sorted_insert(v, std::forward<U>(e));
}
// Searches only between lo and hi; refused when the key is found there.
template <class E, class U> void sorted_vector_insert_in_range(std::vector<E> &v, U &&e, int32_t lo, int32_t hi) {
    bool found;
    sorted_insert_in_range(v, std::forward<U>(e), lo, hi, found);
}

// ---- Named removes ----

template <class E, class T> void sorted_vector_remove_by_lead_id(std::vector<E> &v, const T *record) {
    sorted_remove(v, record);
}
template <class E, class T> void sorted_vector_remove_building(std::vector<E> &v, const T *record) {
    sorted_remove(v, record);
}
template <class E, class T> void sorted_vector_remove_by_record_id(std::vector<E> &v, const T *record) {
    sorted_remove(v, record);
}

// ---- Plain integer vectors ----

// Index of value, or -1; -1 is never looked for.
int32_t sorted_vector_index_of_int(const std::vector<int32_t> &v, int32_t value);
// Index of the inserted value, or -1 when present.
int32_t sorted_vector_insert_int(std::vector<int32_t> &v, int32_t value);
// Index where value now stands; found tells whether it was already there.
int32_t sorted_int_vector_find(std::vector<int32_t> &v, int32_t value, bool &found);
void sorted_vector_remove_int(std::vector<int32_t> &v, int32_t value);
int32_t sorted_vector_insert_int16(std::vector<int16_t> &v, int16_t value);
// Inserts at index (clamped into the vector), later values moving up.
void vector_insert_int16_at(std::vector<int16_t> &v, int32_t index, int16_t value);
