#include "units/unit_build.h"

#include <algorithm>

namespace {

// The band of one deviation: 10, 25 and 50 each way; 0 inside -9 .. 9.
int32_t unit_build_band(int32_t d) {
    if (d >= 50)
        return 3;
    if (d >= 25)
        return 2;
    if (d >= 10)
        return 1;
    if (d <= -50)
        return -3;
    if (d <= -25)
        return -2;
    if (d <= -10)
        return -1;
    return 0;
}

// Shapes for bands 3, 2, 1, -3, -2, -1 of one measure alone.
body_build_shape unit_build_single(int32_t d, body_build_shape big3, body_build_shape big2, body_build_shape big1,
                                   body_build_shape small3, body_build_shape small2, body_build_shape small1) {
    switch (unit_build_band(d)) {
    case 3:
        return big3;
    case 2:
        return big2;
    case 1:
        return big1;
    case -3:
        return small3;
    case -2:
        return small2;
    case -1:
        return small1;
    default:
        return body_build_shape::AVERAGE;
    }
}

body_build_shape unit_build_broadness_alone(int32_t b) {
    using s = body_build_shape;
    return unit_build_single(b, s::INCREDIBLY_BROAD, s::VERY_BROAD, s::BROAD, s::INCREDIBLY_THIN, s::VERY_THIN,
                             s::THIN);
}

body_build_shape unit_build_height_alone(int32_t h) {
    using s = body_build_shape;
    return unit_build_single(h, s::INCREDIBLY_TALL, s::VERY_TALL, s::TALL, s::INCREDIBLY_SHORT, s::VERY_SHORT,
                             s::SHORT);
}

body_build_shape unit_build_length_alone(int32_t l) {
    using s = body_build_shape;
    return unit_build_single(l, s::INCREDIBLY_LONG, s::VERY_LONG, s::LONG, s::INCREDIBLY_SHORT_BODIED,
                             s::VERY_SHORT_BODIED, s::SHORT_BODIED);
}

// Height (or length) with broadness; the slim shape differs between them.
body_build_shape unit_build_pair(int32_t h, int32_t b, body_build_shape slim, bool by_length) {
    using s = body_build_shape;
    if (h >= 50 && b >= 50)
        return s::GIGANTIC;
    if (h <= -50 && b <= -50)
        return s::TINY;
    if (h >= 10 && b >= 10)
        return s::LARGE;
    if (h >= 10 && b <= -10)
        return slim;
    if (h <= -10 && b >= 10)
        return s::STOUT;
    if (h <= -10 && b <= -10)
        return s::SMALL;
    if (unit_build_band(b) != 0)
        return unit_build_broadness_alone(b);
    return by_length ? unit_build_length_alone(h) : unit_build_height_alone(h);
}

body_build_shape unit_build_volume(int64_t p) {
    using s = body_build_shape;
    if (p < 0)
        return s::TINY;
    if (p >= 150)
        return s::GIGANTIC;
    if (p >= 125)
        return s::VERY_LARGE;
    if (p >= 110)
        return s::LARGE;
    if (p <= 50)
        return s::TINY;
    if (p <= 75)
        return s::VERY_SMALL;
    if (p <= 90)
        return s::SMALL;
    return s::AVERAGE;
}

// Column 4 of the shape table (classes 0 and 5) and column 5 (classes 6, 11
// and none); null where the row has no word.
struct unit_build_size_rowst {
    const char *strong;
    const char *plain;
};

constexpr unit_build_size_rowst unit_build_size_rows[body_build_shape_count] = {
    {"gigantic", "gigantic"}, {"very large", "very large"},
    {"large", "large"},       {"big", "lanky"},
    {"stout", "stout"},       {"broad", "broad"},
    {"broad", "broad"},       {"broad", "broad"},
    {"big", "narrow"},        {"big", "skinny"},
    {"big", "thin"},          {"big", "slim"},
    {"towering", "tall"},     {"big", "tall"},
    {"big", "tall"},          {"big", "long"},
    {"big", "long"},          {"big", "long"},
    {"squat", "short"},       {"squat", "short"},
    {"squat", "short"},       {"squat", "short"},
    {"squat", "short"},       {"squat", "short"},
    {"big", nullptr}, // AVERAGE: by class below
    {"squat", "small"},       {"squat", "small"},
    {"squat", "tiny"},
};

} // namespace

body_build_measurest body_build_measure(int32_t value, int32_t median) {
    const int64_t deviation = static_cast<int64_t>(value) - median;
    return {true, value, static_cast<int32_t>(std::clamp<int64_t>(deviation, INT32_MIN, INT32_MAX))};
}

body_build_class get_body_build_class(int32_t muscle, int32_t fat) {
    using c = body_build_class;
    if (muscle >= 75 && fat >= 75)
        return c::HUGE_MUSCLE_AND_FAT;
    if (muscle >= 75)
        return c::HUGE_MUSCLE;
    if (fat >= 75)
        return c::HUGE_FAT;
    if (muscle >= 50)
        return c::VERY_MUSCULAR;
    if (fat >= 50)
        return c::VERY_FAT;
    if (muscle >= 25 && fat >= 25)
        return c::MUSCULAR_AND_FAT;
    if (muscle <= -75 && fat <= -75)
        return c::NO_MUSCLE_NO_FAT;
    if (muscle <= -75)
        return c::NO_MUSCLE;
    if (fat <= -75)
        return c::NO_FAT;
    if (muscle <= -50)
        return c::VERY_WEAK;
    if (fat <= -50)
        return c::VERY_SKINNY;
    if (muscle <= -25 && fat <= -25)
        return c::WEAK_AND_SKINNY;
    if (muscle >= 25)
        return c::MUSCULAR;
    if (fat >= 25)
        return c::FAT;
    if (muscle <= -25)
        return c::WEAK;
    if (fat <= -25)
        return c::SKINNY;
    return c::NONE;
}

body_build_shape choose_body_shape(const body_build_measurest &height, const body_build_measurest &broadness,
                                   const body_build_measurest &length) {
    const bool h = height.present, b = broadness.present, l = length.present;
    if (h && b && l)
        return unit_build_volume(static_cast<int64_t>(height.value) * broadness.value * length.value / 10000);
    if (h && l)
        return unit_build_volume(static_cast<int64_t>(height.value) * length.value / 100);
    if (h && b)
        return unit_build_pair(height.deviation, broadness.deviation, body_build_shape::LANKY, false);
    if (l && b)
        return unit_build_pair(length.deviation, broadness.deviation, body_build_shape::LONG_AND_SLIM, true);
    if (l)
        return unit_build_length_alone(length.deviation);
    if (b)
        return unit_build_broadness_alone(broadness.deviation);
    if (h)
        return unit_build_height_alone(height.deviation);
    return body_build_shape::NONE;
}

void unit_describe_build(std::string &text, int32_t shape, int32_t muscle, int32_t fat) {
    if (shape < 0 || shape >= body_build_shape_count)
        return;
    const int32_t cls = static_cast<int32_t>(get_body_build_class(muscle, fat));
    const int32_t column = cls < 0 ? body_build_column_count - 1 : cls;
    text = unit_build_phrases[shape][column];
}

void unit_build_size_word(std::string &text, int32_t shape, int32_t muscle, int32_t fat) {
    if (shape < 0 || shape >= body_build_shape_count)
        return;
    if (shape <= static_cast<int32_t>(body_build_shape::VERY_LARGE)) {
        text = unit_build_size_rows[shape].plain;
        return;
    }
    using c = body_build_class;
    const c cls = get_body_build_class(muscle, fat);
    const char *word = nullptr;
    switch (cls) {
    case c::HUGE_MUSCLE:
    case c::VERY_MUSCULAR:
    case c::MUSCULAR:
        word = "muscular";
        break;
    case c::HUGE_FAT:
        word = "obese";
        break;
    case c::VERY_FAT:
        word = "fat";
        break;
    case c::NO_MUSCLE:
    case c::VERY_WEAK:
    case c::WEAK:
        word = "frail";
        break;
    case c::NO_FAT:
        word = "skinny";
        break;
    case c::VERY_SKINNY:
        word = "thin";
        break;
    case c::FAT:
        word = "chubby";
        break;
    case c::SKINNY:
        word = "slim";
        break;
    case c::HUGE_MUSCLE_AND_FAT:
    case c::MUSCULAR_AND_FAT:
        word = unit_build_size_rows[shape].strong;
        break;
    case c::NO_MUSCLE_NO_FAT:
    case c::WEAK_AND_SKINNY:
    case c::NONE:
        word = unit_build_size_rows[shape].plain;
        if (shape == static_cast<int32_t>(body_build_shape::AVERAGE))
            word = cls == c::NO_MUSCLE_NO_FAT ? "scrawny" : cls == c::WEAK_AND_SKINNY ? "skinny" : nullptr;
        break;
    }
    if (word != nullptr)
        text = word;
}
