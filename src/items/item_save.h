#pragma once
// The saved form of items. Callers write an item pass in two halves: ids and
// type codes first, then every item's record in the same order; loading reads
// the type code through item_read_by_type, files the empty object by id, and
// later reads its record with the file's version.

#include <cstdint>
#include <memory>
#include <vector>

class compressed_filest;
struct itemst;
struct itemdefst;
struct item_definition_indexst;

// Fields read only from these save versions on.
inline constexpr int32_t item_save_sharpness_version = 1470;
inline constexpr int32_t item_save_egg_word_version = 1512;
// The sharpness an old arrowhead or siege ammunition record is given.
inline constexpr int32_t item_save_old_sharpness = 10000;

// Reads the int32 type code and makes an empty object of its class (loading:
// no id taken, not filed). A code outside 0-90 writes "null item load --
// type: " and the code to the error log and gives none; the caller must stop
// reading, since the missing record's length is not stored.
std::unique_ptr<itemst> item_read_by_type(compressed_filest &file);

// While one lives, definition lookups of item readers go through an index of
// every kind's definitions, built when the scope starts: for each subtype the
// last definition that has it, as a scan from the end would find. Without a
// scope each lookup scans the kind's list from the end.
class item_load_scope {
public:
    item_load_scope();
    ~item_load_scope();
    item_load_scope(const item_load_scope &) = delete;
    item_load_scope &operator=(const item_load_scope &) = delete;

private:
    const item_definition_indexst *previous_;
    std::unique_ptr<item_definition_indexst> index_;
};

// The definition of the item type with that stored subtype; null when none matches.
itemdefst *item_load_find_definition(int16_t item_type, int16_t subtype);

// The two-pass item section of a file: the count, (id, type) pairs, then the
// records. The reader files each item in worldst::items before reading any
// record; false (the load must stop) on damage or a bad type code.
bool items_write_section(compressed_filest &file, const std::vector<itemst *> &items);
bool items_read_section(compressed_filest &file, int32_t version, std::vector<itemst *> *read = nullptr);
