#pragma once
// Finding a definition by token in the lists of a raw group (first, second or
// third list). Tokens match as whole, case-sensitive strings; which end a list
// is searched from decides which of two equal tokens is found.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raws/materials/material_owner_list.h"

template <typename T> using raw_listt = std::vector<std::unique_ptr<T>>;

struct creature_rawst;

// A definition's token: its `id`, for creatures their `creature_id`.
template <typename T> const std::string &raw_token(const T &record) {
    return record.id;
}
const std::string &raw_token(const creature_rawst &creature);
struct interactionst;
const std::string &raw_token(const interactionst &interaction); // its `token`
struct building_defst;
const std::string &raw_token(const building_defst &def); // its `token`

// Index of the last record with this token, or -1.
template <typename T> int32_t raw_list_index_from_back(const raw_listt<T> &list, const std::string &token) {
    for (size_t i = list.size(); i-- > 0;) {
        if (raw_token(*list[i]) == token) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Index of the first record with this token, or -1.
template <typename T> int32_t raw_list_index_from_front(const raw_listt<T> &list, const std::string &token) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (raw_token(*list[i]) == token) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The lists that own materials read as plain lists.
template <typename T>
int32_t raw_list_index_from_back(const material_owner_listst<T> &list, const std::string &token) {
    return raw_list_index_from_back(list.items(), token);
}
template <typename T>
int32_t raw_list_index_from_front(const material_owner_listst<T> &list, const std::string &token) {
    return raw_list_index_from_front(list.items(), token);
}

// The last record of the group's first list with this token, or null.
template <typename G> auto *raw_list_find(const G &group, const std::string &token) {
    int32_t i = raw_list_index_from_back(group.first(), token);
    return i < 0 ? nullptr : group.first()[i].get();
}

// Index of the last record of the first list, as int16, or -1.
template <typename G> int16_t raw_list_index_last(const G &group, const std::string &token) {
    return static_cast<int16_t>(raw_list_index_from_back(group.first(), token));
}

// Index of the first record of the second list, or -1.
template <typename G> int32_t raw_list_index_second(const G &group, const std::string &token) {
    return raw_list_index_from_front(group.second(), token);
}

// Index of the first record of the third list, or -1.
template <typename G> int32_t token_list_index(const G &group, const std::string &token) {
    return raw_list_index_from_front(group.third(), token);
}

// The last record of the group's second list with this token, or null.
template <typename G> auto *raw_list_find_second(const G &group, const std::string &token) {
    int32_t i = raw_list_index_from_back(group.second(), token);
    return i < 0 ? nullptr : group.second()[i].get();
}

// A single list seen as a group whose first list it is.
template <typename T> struct raw_single_groupt {
    const raw_listt<T> &list;
    const raw_listt<T> &first() const { return list; }
};
template <typename T> raw_single_groupt<T> raw_group_of(const raw_listt<T> &list) { return {list}; }
template <typename T> raw_single_groupt<T> raw_group_of(const material_owner_listst<T> &list) { return {list.items()}; }

void raw_errorlog(const std::string &message, size_t line_index);

// The store never holds a token twice in one list, so indices stay the same
// across save and load. A repeated token is logged as "Duplicate Object: " +
// kind name ("creature", "word", "color" ...) + " " + token; line_index is the
// header's line in the parser's list.

// Kinds whose lookup searches from the back (the later definition wins): the
// new definition takes the earlier one's index. Returns the record now stored.
template <typename T>
T *raw_store_add_replacing(raw_listt<T> &list, std::unique_ptr<T> record, const char *kind_name, size_t line_index) {
    int32_t i = raw_list_index_from_back(list, raw_token(*record));
    if (i < 0) {
        list.push_back(std::move(record));
        return list.back().get();
    }
    raw_errorlog(std::string("Duplicate Object: ") + kind_name + " " + raw_token(*record), line_index);
    list[i] = std::move(record);
    return list[i].get();
}
template <typename T>
T *raw_store_add_replacing(material_owner_listst<T> &list, std::unique_ptr<T> record, const char *kind_name,
                           size_t line_index) {
    return list.edit([&](raw_listt<T> &items) {
        return raw_store_add_replacing(items, std::move(record), kind_name, line_index);
    });
}

// Kinds whose lookup searches from the front (the first definition wins): a
// repeated token is refused and null returned; the parser then has nothing
// current until the next header.
template <typename T>
T *raw_store_add_keeping_first(raw_listt<T> &list, std::unique_ptr<T> record, const char *kind_name,
                               size_t line_index) {
    if (raw_list_index_from_front(list, raw_token(*record)) >= 0) {
        raw_errorlog(std::string("Duplicate Object: ") + kind_name + " " + raw_token(*record), line_index);
        return nullptr;
    }
    list.push_back(std::move(record));
    return list.back().get();
}

// Takes record out of its list, searching from the back for its address, and
// closes the gap with the order of the others kept. Null when the list does
// not hold it.
template <typename T> std::unique_ptr<T> raw_store_remove(raw_listt<T> &list, const T *record) {
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].get() == record) {
            std::unique_ptr<T> taken = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return taken;
        }
    }
    return nullptr;
}
