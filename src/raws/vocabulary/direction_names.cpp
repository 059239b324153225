#include "raws/vocabulary/direction_names.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::array<const char *, 64> direction_goods_names = {
    "Leather",
    "Cloth (Plant)",
    "Cloth (Silk)",
    "Crafts",
    "Wood",
    "Metal Bars",
    "Small Cut Gems",
    "Large Cut Gems",
    "Stone Blocks",
    "Seeds",
    "Anvils",
    "Weapons",
    "Training Weapons",
    "Ammo",
    "Trap Components",
    "Digging Implements",
    "Bodywear",
    "Headwear",
    "Handwear",
    "Footwear",
    "Legwear",
    "Shields",
    "Toys",
    "Instruments",
    "Pets",
    "Drinks",
    "Cheeses",
    "Powders",
    "Extracts",
    "Meat",
    "Fish",
    "Plants",
    "Fruit and Nuts",
    "Garden Vegetables",
    "Meat/Fish Recipes",
    "Other Recipes",
    "Stone",
    "Cages",
    "Bags (Leather)",
    "Bags (Plant)",
    "Bags (Silk)",
    "Thread (Plant)",
    "Thread (Silk)",
    "Ropes (Plant)",
    "Ropes (Silk)",
    "Barrels",
    "Flasks/Waterskins",
    "Quivers",
    "Backpacks",
    "Sand",
    "Glass",
    "Miscellaneous",
    "Buckets",
    "Splints",
    "Crutches",
    "Eggs",
    "Bags (Yarn)",
    "Ropes (Yarn)",
    "Cloth (Yarn)",
    "Thread (Yarn)",
    "Tools",
    "Clay",
    "Sheet",
    "Cups/Mugs/Goblets",
};

// Filter positions 1-64; yarn goods follow their silk form, eggs follow fish.
constexpr std::array<int16_t, 64> direction_trade_filter_order = {
    0,  1,  2,  58, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 55, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 56,
    41, 42, 59, 43, 44, 57, 45, 46, 47, 48, 51, 49, 50, 52, 53, 54, 60, 61, 62, 63,
};

} // namespace

void direction_name(int16_t fx, int16_t fy, int16_t fz, int16_t tx, int16_t ty, int16_t tz, std::string &out) {
    const bool x_differs = tx != fx;
    const bool y_differs = ty != fy;
    if (x_differs && y_differs) {
        if (ty < fy)
            out += tx < fx ? "NW" : "NE";
        else
            out += tx < fx ? "SW" : "SE";
    } else if (tx < fx) {
        out += "West";
    } else if (tx > fx) {
        out += "East";
    } else if (ty < fy) {
        out += "North";
    } else if (ty > fy) {
        out += "South";
    } else if (tz < fz) {
        out += "Below";
    } else if (tz > fz) {
        out += "Above";
    } else {
        out += "Here";
    }
    // A purely vertical offset already said so above.
    if (x_differs || y_differs) {
        if (tz < fz)
            out += "/Below";
        else if (tz > fz)
            out += "/Above";
    }
}

void goods_category_name(std::string &out, int16_t category) {
    if (category >= 0 && category < static_cast<int16_t>(direction_goods_names.size()))
        out = direction_goods_names[static_cast<size_t>(category)];
}

int16_t trade_filter_goods_category(int16_t position) {
    if (position < 1 || position > static_cast<int16_t>(direction_trade_filter_order.size()))
        return -1;
    return direction_trade_filter_order[static_cast<size_t>(position - 1)];
}

int32_t bookkeeper_precision_level(int32_t points) {
    if (points > 99999)
        return 4;
    if (points > 9999)
        return 3;
    if (points >= 1000)
        return 2;
    if (points < 100)
        return 0;
    return 1;
}

int32_t bookkeeper_precision_threshold(int32_t level) {
    switch (level) {
    case 1:
        return 100;
    case 2:
        return 1000;
    case 3:
        return 10000;
    case 4:
        return 100000;
    default:
        return 0;
    }
}

int32_t round_to_precision(int32_t value, int32_t points, int32_t wide, uint8_t &approximate) {
    approximate = 0;
    if (points >= 100000)
        return value;
    int32_t digits = points < 100 ? 1 : points < 1000 ? 2 : points < 10000 ? 3 : 4;
    if (wide == 1)
        digits += 2;

    // 64 bits: the magnitude of the lowest int32 and the powers of ten beside
    // a ten-digit value do not fit in 32.
    const bool negative = value < 0;
    const int64_t magnitude = negative ? -int64_t{value} : int64_t{value};
    int32_t length = 1;
    for (int64_t rest = magnitude / 10; rest > 0; rest /= 10)
        ++length;
    int64_t power_d = 1;
    for (int32_t i = 0; i < digits; ++i)
        power_d *= 10;
    if (length <= digits || magnitude == power_d)
        return value;

    approximate = 1;
    int64_t power_k = 1;
    for (int32_t i = digits; i < length; ++i)
        power_k *= 10;
    int64_t rounded = magnitude / power_k * power_k;
    if (magnitude - rounded >= power_k / 2)
        rounded += power_k;
    if (negative)
        rounded = -rounded;
    // Rounding up near the ends of the range would leave int32; show the end.
    if (rounded > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (rounded < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}
