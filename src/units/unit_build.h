#pragma once
// A creature's overall body in words: its shape (height, broadness and length
// against its caste's usual) and its build (muscle and fat against its caste),
// as the build phrase of a physical description and as a single size word.
// Pure functions of their arguments.

#include <cstdint>
#include <string>

enum class body_build_class : int8_t {
    NONE = -1,
    HUGE_MUSCLE_AND_FAT = 0,
    HUGE_MUSCLE = 1,
    HUGE_FAT = 2,
    VERY_MUSCULAR = 3,
    VERY_FAT = 4,
    MUSCULAR_AND_FAT = 5,
    NO_MUSCLE_NO_FAT = 6,
    NO_MUSCLE = 7,
    NO_FAT = 8,
    VERY_WEAK = 9,
    VERY_SKINNY = 10,
    WEAK_AND_SKINNY = 11,
    MUSCULAR = 12,
    FAT = 13,
    WEAK = 14,
    SKINNY = 15,
};

enum class body_build_shape : int16_t {
    NONE = -1, // no measure to go by: nothing is written
    GIGANTIC = 0,
    VERY_LARGE,
    LARGE,
    LANKY,
    STOUT,
    INCREDIBLY_BROAD,
    VERY_BROAD,
    BROAD,
    LONG_AND_SLIM,
    INCREDIBLY_THIN,
    VERY_THIN,
    THIN,
    INCREDIBLY_TALL,
    VERY_TALL,
    TALL,
    INCREDIBLY_LONG,
    VERY_LONG,
    LONG,
    INCREDIBLY_SHORT,
    VERY_SHORT,
    SHORT,
    INCREDIBLY_SHORT_BODIED,
    VERY_SHORT_BODIED,
    SHORT_BODIED,
    AVERAGE,
    SMALL,
    VERY_SMALL,
    TINY,
};

inline constexpr int32_t body_build_shape_count = 28;
inline constexpr int32_t body_build_column_count = 17; // classes 0-15, then no class

// Rows by shape, columns by class; the last column is for no class.
extern const char *const unit_build_phrases[body_build_shape_count][body_build_column_count];

// One of HEIGHT, BROADNESS or LENGTH as the shape sees it: the creature's
// value (100 usual) and its deviation from the caste's median.
struct body_build_measurest {
    bool present = false;
    int32_t value = 0;
    int32_t deviation = 0;
};

// The measure of a value against the caste's median (the deviation held in
// 32 bits, whatever the two are).
body_build_measurest body_build_measure(int32_t value, int32_t median);

body_build_class get_body_build_class(int32_t muscle, int32_t fat);

// NONE when no measure is present.
body_build_shape choose_body_shape(const body_build_measurest &height, const body_build_measurest &broadness,
                                   const body_build_measurest &length);

// The text becomes the build phrase of the shape and the build class of
// (muscle, fat); a shape outside 0-27 leaves it as it was.
void unit_describe_build(std::string &text, int32_t shape, int32_t muscle, int32_t fat);

// The text becomes the size word of the shape and build class; a shape
// outside 0-27, or AVERAGE with no class, leaves it as it was.
void unit_build_size_word(std::string &text, int32_t shape, int32_t muscle, int32_t fat);
