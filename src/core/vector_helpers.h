#pragma once
// Small operations on vectors that the whole game repeats: linear searches and
// unique appends (also over pairs of parallel vectors), clearing of owning
// vectors, and string lists with their save format. None assumes any order;
// the id-sorted vectors have helpers of their own.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class compressed_filest;

// A list of strings, owned by the list (saved with file_write_vector_strings).
using string_list = std::vector<std::string>;

// ---------------------------------------------------------------- linear searches (-1 when absent)

int32_t vector_index_of_int16(const std::vector<int16_t> &v, int16_t value);
int32_t vector_find_short_pair(const std::vector<int16_t> &a, const std::vector<int16_t> &b, int16_t va, int16_t vb);
int32_t vector_find_short_int_pair(const std::vector<int16_t> &a, const std::vector<int32_t> &b, int16_t va,
                                   int32_t vb);

template <class T> int32_t vector_index_of_ptr(const std::vector<T *> &v, const T *p) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == p)
            return static_cast<int32_t>(i);
    return -1;
}

template <class P, class Q>
int32_t vector_find_ptr_pair(const std::vector<P *> &a, const std::vector<Q *> &b, const P *p, const Q *q) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] == p && b[i] == q)
            return static_cast<int32_t>(i);
    return -1;
}

// ---------------------------------------------------------------- unique appends

void vector_push_unique_int(std::vector<int32_t> &v, int32_t value);
void vector_push_unique_short_pair(std::vector<int16_t> &a, std::vector<int16_t> &b, int16_t va, int16_t vb);

template <class T> void vector_push_unique_ptr(std::vector<T *> &v, T *p) {
    if (vector_index_of_ptr(v, p) == -1)
        v.push_back(p);
}

template <class T> void vector_push_unique_short_ptr(std::vector<int16_t> &a, std::vector<T *> &b, int16_t va, T *p) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] == va && b[i] == p)
            return;
    a.push_back(va);
    b.push_back(p);
}

// ---------------------------------------------------------------- removal and clearing

// Removes every occurrence, keeping the order of the rest.
template <class T> void vector_erase_ptr(std::vector<T *> &v, const T *p) {
    for (size_t i = v.size(); i-- > 0;)
        if (v[i] == p)
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
}

// Deletes and removes every owned entry whose pair (first, second) is (p, q),
// walking from the last entry.
template <class E, class P, class Q> void vector_delete_pair_entries(std::vector<std::unique_ptr<E>> &v, P p, Q q) {
    for (size_t i = v.size(); i-- > 0;)
        if (v[i]->first == p && v[i]->second == q)
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
}

// Deletes every owned element and releases the storage.
template <class T> void vector_free_ptrs(std::vector<std::unique_ptr<T>> &v) {
    v.clear();
    v.shrink_to_fit();
}

// As vector_free_ptrs, deleting from the last element to the first (records
// whose destructors unlink themselves from other lists rely on the order).
template <class T> void vector_delete_polymorphic(std::vector<std::unique_ptr<T>> &v) {
    while (!v.empty())
        v.pop_back();
    v.shrink_to_fit();
}

void byte_vector_zero(std::vector<uint8_t> &v);

// ---------------------------------------------------------------- string lists

// True when an equal string (same length and bytes) is in the list.
bool token_list_has_token(const string_list &list, const std::string &token);
void vector_push_new_string(string_list &list, const std::string &text);
// Nothing for a null pointer.
void vector_push_new_cstring(string_list &list, const char *text);
// Appends when the index is at or past the end (or negative).
void vector_insert_new_string_at(string_list &list, int32_t index, const std::string &text);
// Index of the last equal string; when none, appends it and returns the new last index.
int32_t vector_string_index_or_add(string_list &list, const std::string &text);
// Index of the last equal string, or -1.
int32_t string_vector_find_last(const string_list &list, const std::string &text);
void vector_copy_strings(string_list &target, const string_list &source);
// Empties the list, keeping its storage.
void vector_delete_strings(string_list &list);
// Empties the list and releases its storage.
void vector_free_strings(string_list &list);
// Empties the list, keeping its storage (the raw loader's name for it).
void string_vector_clear(string_list &list);

// The int32 count, then each string with an int16 length (a string longer than
// 9,999 bytes is saved empty).
bool file_write_vector_strings(const string_list &list, compressed_filest &file);
// Replaces the list with the stored strings; a count that cannot fit in the
// rest of the file is reported as damage.
bool file_read_vector_strings(string_list &list, compressed_filest &file);
