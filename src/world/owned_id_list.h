#pragma once
// The owning, id-sorted record list of the world object.
//
// It is the vector of owned records itself (so the sorted-vector helpers and
// plain vector reads keep working on it) plus the save list, which borrows the
// records the save step picked out. Records leave the list through the list's
// own erase and clear, which take the pointer out of the vector before the
// record is deleted: a destructor that looks at the list never sees itself or
// a half-emptied list.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/sorted_vector.h"

template <class T> struct owned_id_listst : std::vector<std::unique_ptr<T>> {
    using base_type = std::vector<std::unique_ptr<T>>;

    owned_id_listst() = default;
    // A list going out of scope empties itself the same way.
    ~owned_id_listst() { clear(); }
    owned_id_listst(const owned_id_listst &) = delete;
    owned_id_listst &operator=(const owned_id_listst &) = delete;

    // Borrowed: the records that the save writes, or that the loader read
    // before they are placed.
    std::vector<T *> save;

    T *find(int32_t id) const { return sorted_find_checked(static_cast<const base_type &>(*this), id); }

    // Places the record by its id. Returns its index, or -1 when the record is
    // null or its id is taken; a refused record stays with the caller.
    int32_t insert(std::unique_ptr<T> &&record) {
        return sorted_insert(static_cast<base_type &>(*this), std::move(record));
    }

    // Takes the record with this id out of the list (and the save list), then
    // deletes it. False when there is none.
    bool erase_id(int32_t id) {
        int32_t index = sorted_index_of(static_cast<const base_type &>(*this), id);
        if (index < 0)
            return false;
        std::unique_ptr<T> record = std::move((*this)[index]);
        base_type::erase(base_type::begin() + index);
        std::erase(save, record.get());
        record.reset();
        return true;
    }

    // Deletes every record from the last to the first, reading the bounds
    // again after each one, and empties the save list.
    void clear() {
        save.clear();
        while (!base_type::empty()) {
            std::unique_ptr<T> record = std::move(base_type::back());
            base_type::pop_back();
            record.reset();
        }
    }

    // Clear, then free the storage of both vectors.
    void destroy() {
        clear();
        base_type().swap(*this);
        std::vector<T *>().swap(save);
    }
};
