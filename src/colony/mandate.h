#pragma once
// A noble's mandate: an export ban or an order to make goods, one record of
// the world's mandate list, and its save record.

#include <cstdint>

class compressed_filest;
struct unitst;

// Bit of mandatest::flags: the mandate has ended (it no longer counts against the noble's limit).
inline constexpr int32_t mandate_flag_ended = 0x1;

struct mandatest {
    unitst *noble = nullptr; // borrowed; saved as its unit id
    int16_t mode = 0;        // 0 export ban, 1 make goods, 2 a work mandate
    int16_t item_type = -1;
    int16_t item_subtype = -1;
    int16_t mat_type = -1;
    int32_t mat_index = -1;
    int16_t amount_total = 1;
    int16_t amount_left = 1;
    int32_t value_a = 0;
    int32_t time_limit = 0;
    int32_t value_b = 0;
    int32_t value_c = 0;
    int32_t value_d = 0;
    uint8_t byte = 0;
    int32_t flags = 0;
};

// A new mandate with the given mode, appended to the world's mandate list.
mandatest *mandate_new(int16_t mode);
// Stand-in: the colony code's colony_add_mandate replaces this; the record is
// already in the world's list, so it only checks that it is listed.
bool colony_add_mandate(mandatest &mandate);

// Noble (present byte, unit id), mode, item type, subtype, material type,
// material index, both amounts, value a, time limit, flags, values b-d, the byte.
bool mandate_write_save(const mandatest &mandate, compressed_filest &file);
// The noble is looked up in the world's units; a missing one leaves it null.
bool mandate_read_save(mandatest &mandate, compressed_filest &file);
