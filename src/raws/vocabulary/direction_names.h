#pragma once
// Compass words between two map points, goods category names with the trade
// screen's filter order, and the bookkeeper's rounding of displayed counts.

#include <cstdint>
#include <string>

// Appends the word for where (tx, ty, tz) lies seen from (fx, fy, fz); x grows
// east, y south, z up. Nothing is cleared.
void direction_name(int16_t fx, int16_t fy, int16_t fz, int16_t tx, int16_t ty, int16_t tz, std::string &out);

// Replaces out with the name of goods category 0-63; any other value leaves it.
void goods_category_name(std::string &out, int16_t category);

// The category at trade filter position 1-64; -1 for 0 ("All") and outside.
int16_t trade_filter_goods_category(int16_t position);

// 0 none, 1 low, 2 medium, 3 high, 4 highest.
int32_t bookkeeper_precision_level(int32_t points);
// The points at which level 1-4 begins; 0 for anything else.
int32_t bookkeeper_precision_threshold(int32_t level);

// The value to show for the colony's record-keeping points; wide == 1 (wealth
// figures) keeps two more digits. approximate becomes 1 when it was rounded.
int32_t round_to_precision(int32_t value, int32_t points, int32_t wide, uint8_t &approximate);
