#pragma once
// The owning list of one kind of map object. Records join at the end when
// made and leave by a search from the end (first match), so the oldest sit at
// the front; whole-list passes walk from the last record to the first.
//
// Each record kind supplies, next to its definition (map/map_object.h):
//   map_object_shift(T &, dx, dy, dz)       moves every stored position
//   map_object_outside_map(const T &)       its square is gone from the map
//   map_object_write(compressed_filest &, const T &)
//   map_object_read(compressed_filest &, T &)
// The members that use them are instantiated only where those are visible.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class compressed_filest;

template <class T> struct map_object_list {
    std::vector<std::unique_ptr<T>> records;

    size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }
    T *operator[](size_t i) const { return records[i].get(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

    // A new record with its defaults, registered at the end.
    T *create() {
        records.push_back(std::make_unique<T>());
        return records.back().get();
    }
    // Takes over a record made elsewhere.
    T *add(std::unique_ptr<T> record) {
        records.push_back(std::move(record));
        return records.back().get();
    }
    // Deletes the record; false when the list does not hold it.
    bool remove(const T *record) {
        for (size_t i = records.size(); i-- > 0;)
            if (records[i].get() == record) {
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }
    // Deletes every record, the first one first.
    void clear() {
        for (auto &r : records)
            r.reset();
        records.clear();
    }

    void shift(int16_t dx, int16_t dy, int16_t dz) {
        for (size_t i = records.size(); i-- > 0;)
            map_object_shift(*records[i], dx, dy, dz);
    }
    // Deletes, from the last to the first, the records whose square is gone.
    // before_delete(T &) runs on each one first.
    template <class BeforeDelete> void trim_outside_map(BeforeDelete before_delete) {
        for (size_t i = records.size(); i-- > 0;)
            if (map_object_outside_map(*records[i])) {
                before_delete(*records[i]);
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            }
    }
    void trim_outside_map() {
        trim_outside_map([](T &) {});
    }

    bool write_elements(compressed_filest &file) const {
        for (const auto &r : records)
            if (!map_object_write(file, *r))
                return false;
        return true;
    }
    // Reads into the records the allocation step made.
    bool read_elements(compressed_filest &file) {
        for (auto &r : records)
            if (!map_object_read(file, *r))
                return false;
        return true;
    }
};
