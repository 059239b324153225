#pragma once
// Save helpers that every record's write_save and read_save are built on:
// single values, vectors, owned record lists, byte flag arrays, language
// names, typed id records and the small records that many world records embed.
//
// Readers trust nothing: every count read from a file is checked against what
// the rest of the file can still hold before anything is allocated, and
// vectors grow only as their elements actually arrive. A count that cannot be
// right is reported as a damaged file (see compressed_file.h).

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/compressed_file.h"

// ---------------------------------------------------------------- values

bool file_read_int32(compressed_filest &file, int32_t &value);
bool file_read_int16(compressed_filest &file, int16_t &value);
bool file_write_int32(compressed_filest &file, int32_t value);
bool file_write_int16(compressed_filest &file, int16_t value);

// Reads an int32 element count. A negative count, or one whose elements
// (at least min_bytes_each bytes apiece) cannot fit in what is left of the
// file, is reported as damage: false, count 0.
bool file_read_count(compressed_filest &file, int32_t &count, int64_t min_bytes_each);

// Fixed arrays of values, element by element (e.g. seven int32 word ids).
template <class T, size_t N> bool file_write_array(compressed_filest &file, const std::array<T, N> &values) {
    for (const T &v : values)
        if (!file.write_value(v))
            return false;
    return true;
}
template <class T, size_t N> bool file_read_array(compressed_filest &file, std::array<T, N> &values) {
    for (T &v : values)
        if (!file.read_value(v))
            return false;
    return true;
}

// ---------------------------------------------------------------- vectors

// The int32 count, then each element little-endian.
template <class T> bool file_write_vector(compressed_filest &file, const std::vector<T> &values) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    if (values.size() > static_cast<size_t>(INT32_MAX))
        return false;
    if (!file.write_int32(static_cast<int32_t>(values.size())))
        return false;
    // Encode in blocks: one stream call per block rather than per element.
    uint8_t block[4096];
    size_t used = 0;
    for (const T &v : values) {
        if (used + sizeof(T) > sizeof block) {
            if (!file.write_bytes(block, static_cast<int32_t>(used)))
                return false;
            used = 0;
        }
        compressed_filest::encode_le(block + used, v);
        used += sizeof(T);
    }
    return file.write_bytes(block, static_cast<int32_t>(used));
}

// Replaces the vector with the stored elements. A vector cut short by the end
// of the file keeps the elements that were read; the result is then false.
template <class T> bool file_read_vector(compressed_filest &file, std::vector<T> &values) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    values.clear();
    int32_t count = 0;
    if (!file_read_count(file, count, sizeof(T)))
        return false;
    values.reserve(std::min<size_t>(static_cast<size_t>(count), 4096));
    uint8_t block[4096];
    int32_t left = count;
    while (left > 0) {
        int32_t take = std::min<int32_t>(left, static_cast<int32_t>(sizeof block / sizeof(T)));
        if (!file.read_bytes(block, take * static_cast<int32_t>(sizeof(T))))
            return false;
        for (int32_t i = 0; i < take; ++i)
            values.push_back(compressed_filest::decode_le<T>(block + i * sizeof(T)));
        left -= take;
    }
    return true;
}

inline bool file_write_vector_int16(compressed_filest &file, const std::vector<int16_t> &v) {
    return file_write_vector(file, v);
}
inline bool file_read_vector_int16(compressed_filest &file, std::vector<int16_t> &v) {
    return file_read_vector(file, v);
}
inline bool file_write_vector_int32(compressed_filest &file, const std::vector<int32_t> &v) {
    return file_write_vector(file, v);
}
inline bool file_read_vector_int32(compressed_filest &file, std::vector<int32_t> &v) {
    return file_read_vector(file, v);
}

// ---------------------------------------------------------------- owned record lists

// The int32 count, then each record through write(file, record).
template <class T, class Write>
bool file_write_owned_list(compressed_filest &file, const std::vector<std::unique_ptr<T>> &list, Write write) {
    if (list.size() > static_cast<size_t>(INT32_MAX) || !file.write_int32(static_cast<int32_t>(list.size())))
        return false;
    for (const auto &p : list)
        if (!write(file, *p))
            return false;
    return true;
}
template <class T> bool file_write_owned_list(compressed_filest &file, const std::vector<std::unique_ptr<T>> &list) {
    return file_write_owned_list(file, list, [](compressed_filest &f, const T &r) { return r.write_save(f); });
}

// Empties the list, reads the count (each record takes at least
// min_bytes_each bytes), then for each slot makes a new record with make()
// and reads it with read(file, record). Records are appended as they are read.
template <class T, class Make, class Read>
bool file_read_owned_list(compressed_filest &file, std::vector<std::unique_ptr<T>> &list, int64_t min_bytes_each,
                          Make make, Read read) {
    list.clear();
    int32_t count = 0;
    if (!file_read_count(file, count, min_bytes_each))
        return false;
    list.reserve(std::min<size_t>(static_cast<size_t>(count), 1024));
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<T> record = make();
        bool ok = read(file, *record);
        list.push_back(std::move(record));
        if (!ok)
            return false;
    }
    return true;
}
template <class T>
bool file_read_owned_list(compressed_filest &file, std::vector<std::unique_ptr<T>> &list, int64_t min_bytes_each) {
    return file_read_owned_list(
        file, list, min_bytes_each, [] { return std::make_unique<T>(); },
        [](compressed_filest &f, T &r) { return r.read_save(f); });
}

// ---------------------------------------------------------------- byte flag arrays

// Flag n is bit n % 8 of byte n / 8. Tests and changes outside the array are
// ignored rather than failing.
struct flagarrayst {
    std::vector<uint8_t> bits;
    int32_t byte_count() const { return static_cast<int32_t>(bits.size()); }
};

// n zeroed bytes (none for n below 1).
void flagarray_allocate(flagarrayst &flags, int32_t bytes);
void flagarray_free(flagarrayst &flags);
bool flagarray_is_set(const flagarrayst &flags, int32_t n);
void flagarray_set(flagarrayst &flags, int32_t n);
void flagarray_clear(flagarrayst &flags, int32_t n);
// Zeroes the target, then copies a non-empty source (size and bytes); an empty
// source leaves the target all zero with its old size.
void flagarray_assign(flagarrayst &target, const flagarrayst &source);
// The int32 byte count, then the bytes.
bool file_write_flagarray(compressed_filest &file, const flagarrayst &flags);
// A count below 1 empties the array.
bool file_read_flagarray(compressed_filest &file, flagarrayst &flags);

// ---------------------------------------------------------------- language names

// A name in one of the world's languages, embedded in many records.
struct language_namest {
    std::string first_name;
    std::string nickname;
    std::array<int32_t, 7> words{-1, -1, -1, -1, -1, -1, -1}; // word ids of the language's word list
    std::array<int16_t, 7> parts_of_speech{};                 // part of speech of each word slot
    int32_t language = -1;                                    // translation the native form is written in
    int16_t type = -1;                                        // naming pattern that made it
    bool has_name = false;

    void clear();
    // A name without has_name is one zero byte.
    bool write_save(compressed_filest &file) const;
    // Stops after a zero has_name byte, leaving the other members as they were.
    bool read_save(compressed_filest &file);
};

// ---------------------------------------------------------------- typed id records

// A subject reference of 25 kinds. How many of the four ids mean anything
// depends on the type; the five words are always kept (for topic lists: the
// year and tick it became known, the year and tick it happened, and a flag
// word whose bit 0 marks a record to drop).
struct typed_id_recordst {
    std::array<int32_t, 4> ids{-1, -1, -1, -1};
    std::array<int32_t, 5> words{};
    int32_t type = -1;
};

// 2, 3 or 4 for types 0-24; 0 for any other type.
int32_t typed_id_record_id_count(int32_t type);
// int32 type, the meaningful ids, the five words: 24, 28, 32 or 36 bytes.
bool typed_id_record_write(const typed_id_recordst &record, compressed_filest &file);
// Ids beyond the type's count are left as they were.
bool typed_id_record_read(typed_id_recordst &record, compressed_filest &file);
// Copies the type, the ids the type counts and the five words.
void typed_id_record_copy(typed_id_recordst &target, const typed_id_recordst &source);
// The int32 count, then each record.
bool typed_id_record_list_write(compressed_filest &file, const std::vector<std::unique_ptr<typed_id_recordst>> &list);
bool typed_id_record_list_read(compressed_filest &file, std::vector<std::unique_ptr<typed_id_recordst>> &list);

// ---------------------------------------------------------------- small embedded records

// Version gates of the small records and of the records that hold them.
inline constexpr int32_t location_details_holder_version = 1494;      // temples, libraries, inn-taverns
inline constexpr int32_t location_details_instruments_version = 1526; // desired_instruments saved
inline constexpr int32_t library_copy_schedule_version = 1509;        // site buildings, behind a presence byte
inline constexpr int32_t location_tally_list_version = 1530;          // site buildings, behind a presence byte

// A tally kept per location (key_ids: site id and location id for a figure).
struct location_tallyst {
    std::array<int32_t, 2> key_ids{-1, -1};
    std::array<int32_t, 4> ids{-1, -1, -1, -1};
    std::array<int32_t, 8> counts{};

    bool write_save(compressed_filest &file) const; // fourteen int32
    bool read_save(compressed_filest &file);
};
bool location_tally_list_write(compressed_filest &file, const std::vector<std::unique_ptr<location_tallyst>> &list);
bool location_tally_list_read(compressed_filest &file, std::vector<std::unique_ptr<location_tallyst>> &list);

// Settings and counts of a temple, library or inn-tavern location. Only the
// first five are saved; the rest are rebuilt at run time.
struct location_detailsst {
    int32_t setting = 0;
    int32_t desired_goblets = 0;
    int32_t desired_instruments = 0;
    int32_t desired_writing_material = 0;
    int32_t copies_to_scribe = 2;
    int32_t goblet_count = 0;
    int32_t instrument_count = 0;
    int32_t writing_material_count = 0;
    int32_t value = 100;
    std::vector<int32_t> building_ids;

    void init() { *this = location_detailsst{}; }
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file, int32_t version);
};

// Counts of creatures by kind at a place; ids[0] is a creature race.
struct creature_count_entryst {
    int32_t count = 0;
    std::array<int32_t, 5> ids{-1, -1, -1, -1, -1};
    std::array<int32_t, 2> values{};

    bool write_save(compressed_filest &file) const; // eight int32
    bool read_save(compressed_filest &file);
};

struct creature_count_listst {
    std::vector<std::unique_ptr<creature_count_entryst>> entries;
    std::vector<int32_t> ids;

    void clear();
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};

struct library_copy_entryst {
    std::array<int32_t, 2> lead_words{}; // set by whoever makes the entry
    std::array<int32_t, 5> ids{-1, -1, -1, -1, -1};

    bool write_save(compressed_filest &file) const; // seven int32
    bool read_save(compressed_filest &file);
};

// The optional copying schedule of a library.
struct library_copy_schedulest {
    std::vector<std::unique_ptr<library_copy_entryst>> entries;
    int32_t entry_word = 0;
    int32_t next_check_year = -1;
    int32_t next_check_tick = 0; // year tick

    void clear();
    bool write_save(compressed_filest &file) const;
    bool read_save(compressed_filest &file);
};
