#include "core/vector_helpers.h"

#include <algorithm>

#include "core/save_helpers.h"

int32_t vector_index_of_int16(const std::vector<int16_t> &v, int16_t value) {
    auto it = std::find(v.begin(), v.end(), value);
    return it == v.end() ? -1 : static_cast<int32_t>(it - v.begin());
}

int32_t vector_find_short_pair(const std::vector<int16_t> &a, const std::vector<int16_t> &b, int16_t va, int16_t vb) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] == va && b[i] == vb)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t vector_find_short_int_pair(const std::vector<int16_t> &a, const std::vector<int32_t> &b, int16_t va,
                                   int32_t vb) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] == va && b[i] == vb)
            return static_cast<int32_t>(i);
    return -1;
}

void vector_push_unique_int(std::vector<int32_t> &v, int32_t value) {
    if (std::find(v.begin(), v.end(), value) == v.end())
        v.push_back(value);
}

void vector_push_unique_short_pair(std::vector<int16_t> &a, std::vector<int16_t> &b, int16_t va, int16_t vb) {
    if (vector_find_short_pair(a, b, va, vb) != -1)
        return;
    a.push_back(va);
    b.push_back(vb);
}

void byte_vector_zero(std::vector<uint8_t> &v) {
    std::fill(v.begin(), v.end(), 0);
}

bool token_list_has_token(const string_list &list, const std::string &token) {
    return std::find(list.rbegin(), list.rend(), token) != list.rend();
}

void vector_push_new_string(string_list &list, const std::string &text) {
    list.push_back(text);
}

void vector_push_new_cstring(string_list &list, const char *text) {
    if (text)
        list.emplace_back(text);
}

void vector_insert_new_string_at(string_list &list, int32_t index, const std::string &text) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        list.push_back(text);
    else
        list.insert(list.begin() + index, text);
}

int32_t vector_string_index_or_add(string_list &list, const std::string &text) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == text)
            return static_cast<int32_t>(i);
    list.push_back(text);
    return static_cast<int32_t>(list.size() - 1);
}

int32_t string_vector_find_last(const string_list &list, const std::string &text) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == text)
            return static_cast<int32_t>(i);
    return -1;
}

void string_vector_clear(string_list &list) {
    list.clear();
}

void vector_copy_strings(string_list &target, const string_list &source) {
    if (&target != &source)
        target = source;
}

void vector_delete_strings(string_list &list) {
    list.clear();
}

void vector_free_strings(string_list &list) {
    list.clear();
    list.shrink_to_fit();
}

bool file_write_vector_strings(const string_list &list, compressed_filest &file) {
    if (list.size() > static_cast<size_t>(INT32_MAX) || !file.write_int32(static_cast<int32_t>(list.size())))
        return false;
    for (const std::string &s : list)
        if (!file.write_string(s))
            return false;
    return true;
}

bool file_read_vector_strings(string_list &list, compressed_filest &file) {
    list.clear();
    int32_t count = 0;
    // Every string takes at least its two-byte length.
    if (!file_read_count(file, count, 2))
        return false;
    list.reserve(std::min<size_t>(static_cast<size_t>(count), 4096));
    for (int32_t i = 0; i < count; ++i) {
        list.emplace_back();
        if (!file.read_string(list.back()))
            return false;
    }
    return true;
}
